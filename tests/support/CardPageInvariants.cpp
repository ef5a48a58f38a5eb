/*
 * Checks a card page's widgets against each other and describes the first disagreement as text, an
 * empty string meaning none. firstBrokenRule() compares combo box indexes with their texts, then
 * runs the protocol, two-pin, IRQ and base address rules in turn. What a jumper rule expects
 * depends on the window its panel is in. The notation from irqRow() and column() serves both the
 * comparisons and the messages.
 */
#include "CardPageInvariants.h"

#include "BaseAddress.h"
#include "ComboBox.h"
#include "KeyEdit.h"
#include "Label.h"
#include "RadioPanel.h"
#include "TMainForm.h"
#include "ThreeJumper.h"
#include "TwoJumper.h"
#include "ui_TMainForm.h"

namespace CardPageInvariants {
namespace {

using Orientation::jsLeft;
using Orientation::jsRight;

// window() gives the top-level widget a panel sits in, so this turns false once the panel has
// moved to a window of its own.
bool onPageLayout(const TMainForm &form, const QWidget *panel)
{
    return panel->window() == &form;
}

// The choice a panel's jumpers must show: a panel never shown keeps the stored jumpers of its
// first choice, and its combo box must have no selection yet.
int shownChoice(const TMainForm &form, const QWidget *panel, const QComboBox *box, QString &broken)
{
    if (!onPageLayout(form, panel))
        return box->currentIndex();
    if (box->currentIndex() != -1)
        broken = box->objectName() + QStringLiteral(" has a choice before its panel was shown");
    return 0;
}

QString protocolRule(const TMainForm &form)
{
    const Ui::TMainForm &ui = form.layout();
    if (onPageLayout(form, ui.ComProtPanel)) {
        // The first jumper stands for the whole column: a null pointer means it is not built yet.
        if (form.ComProtJumpers()[0] || ui.COMBox->currentIndex() != -1)
            return QStringLiteral("protocol panel built or chosen before it was shown");
        return {};
    }
    // This has to precede column(), which dereferences the jumpers.
    if (!form.ComProtJumpers()[0])
        return QStringLiteral("protocol panel shown without its jumpers");
    const int com = ui.COMBox->currentIndex();
    // Index 0 wants all right and index 1 all left; another index, -1 for no choice included,
    // wants all open.
    const QString expected = com == 0 ? QStringLiteral("RRRRR") : com == 1 ? QStringLiteral("LLLLL") : ".....";
    const QString shown = column(form.ComProtJumpers());
    if (shown != expected)
        return QStringLiteral("COMBox index %1 but protocol column %2").arg(com).arg(shown);
    return {};
}

// A jumper mismatch is returned at once, so it outranks what shownChoice() wrote to broken, which
// is returned only when the jumpers agree.
QString twoPinRules(const TMainForm &form)
{
    const Ui::TMainForm &ui = form.layout();
    QString broken;
    const bool autoOn = shownChoice(form, ui.RTSPanel, ui.AutoBox, broken) == 0;
    // AUTO and RTS are opposites: index 0 needs AUTO closed and RTS open, another index the
    // reverse.
    if (ui.AutoJumper->Closed() != autoOn || ui.RTSJumper->Closed() == autoOn)
        return QStringLiteral("AUTO and RTS against AutoBox");
    if (!ui.EchoJumper->Closed())
        return QStringLiteral("ECHO in the RTS panel open");
    if (ui.Echo2Jumper->Closed() != (shownChoice(form, ui.EchoPanel, ui.EchoBox, broken) == 0))
        return QStringLiteral("ECHO against EchoBox");
    if (!ui.Auto2Jumper->Closed() || ui.RTS2Jumper->Closed())
        return QStringLiteral("AUTO and RTS in the echo panel");
    const bool bias = shownChoice(form, ui.BiasPanel, ui.BiasBox, broken) == 0;
    if (ui.BiasJumper->Closed() != bias || ui.Bias2Jumper->Closed() != bias)
        return QStringLiteral("BIAS jumpers against BiasBox");
    if (ui.Term2Jumper->Closed() != (shownChoice(form, ui.TermPanel, ui.TermBox, broken) == 0))
        return QStringLiteral("TERM against TermBox");
    return broken;
}

QString irqRule(const TMainForm &form)
{
    const Ui::TMainForm &ui = form.layout();
    const int portA = ui.IRQBoxA->currentIndex();
    const int portB = ui.IRQBoxB->currentIndex();
    if (onPageLayout(form, ui.IRQPanel)) {
        if (form.IRQJumpers()[1] || portA != -1 || portB != -1)
            return QStringLiteral("IRQ panel built or chosen before it was shown");
        return {};
    }
    if (!form.IRQJumpers()[1])
        return QStringLiteral("IRQ panel shown without its jumpers");
    const QString row = irqRow(form.IRQJumpers());
    // Needed before the indexOf() comparison below, which finds only the first mark of a port.
    if (row.count(u'A') > 1 || row.count(u'B') > 1)
        return QStringLiteral("IRQ row %1 gives a port two levels").arg(row);
    // Index 0 means no level, so both ports may have it at once.
    if (portA == portB && portA != 0)
        return QStringLiteral("both ports on IRQ index %1").arg(portA);
    // Position 0 in the row is level 1, hence the + 1: with "..A.B......" port A must be on index
    // 3 and port B on index 5. A port without a mark gives -1 + 1 = 0.
    if (portA != row.indexOf(u'A') + 1 || portB != row.indexOf(u'B') + 1)
        return QStringLiteral("IRQBoxA %1 and IRQBoxB %2 against row %3").arg(portA).arg(portB).arg(row);
    return {};
}

// Blanks and control characters are trimmed as the platform trims: every character up to the space.
QString trimmedAsThePlatformTrims(const QString &text)
{
    // QString::trimmed() would differ: it also drops a no-break space and keeps control characters
    // such as U+0001. Text of blanks alone ends with first == end and gives an empty string.
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && text.at(first).unicode() <= u' ')
        ++first;
    while (end > first && text.at(end - 1).unicode() <= u' ')
        --end;
    return text.mid(first, end - first);
}

// Counted by hand: a regular expression matches nothing in text with a lone surrogate.
qsizetype significantHexDigits(const QString &text)
{
    qsizetype digits = 0;
    for (const QChar character : text) {
        const char16_t code = character.unicode();
        const bool hex =
            (code >= u'0' && code <= u'9') || (code >= u'A' && code <= u'F') || (code >= u'a' && code <= u'f');
        // Leading zeros do not count but later ones do: "0x1F0" gives 3, as the first zero and the
        // x are skipped.
        if (hex && (digits > 0 || code != u'0'))
            ++digits;
    }
    return digits;
}

// The label names the switch's address whenever the switch shows anything but the text; the
// edit takes its panel's colour exactly while its text has more digits than 32 bits hold.
QString baseAddressRule(const TMainForm &form)
{
    const Ui::TMainForm &ui = form.layout();
    const QString text = ui.BaseEdit->text();
    const QString shown = ui.BaseBA->BaseAddressStr();
    const QString label = ui.BaseFeedbackLabel->text();
    const bool refused = ui.BaseEdit->palette().color(QPalette::Base) == ui.BasePanel->Color();
    const qsizetype digits = significantHexDigits(text);
    // Eight hex digits fill 32 bits, so eight must be taken and nine refused; a mismatch either
    // way breaks the rule.
    if (refused != (digits > 8))
        return (refused ? QStringLiteral("edit refused %1 digits in %2") : QStringLiteral("edit took %1 digits in %2"))
            .arg(digits)
            .arg(text.left(40));
    if (!label.isEmpty() && label != shown)
        return QStringLiteral("label %1 but switch %2").arg(label, shown);
    const QString typed = trimmedAsThePlatformTrims(text).toUpper();
    // Without a label the text itself must be the address: " 3f8 " becomes "3F8" and has to equal
    // the switch. Refused text is exempt.
    if (label.isEmpty() && !refused && typed != shown)
        return QStringLiteral("no label, text %1 but switch %2").arg(typed.left(40), shown);
    return {};
}

} // namespace

QString irqRow(const JumperGrid::IrqJumpers &jumpers)
{
    QString row;
    // Entry 0 is skipped, so the jumper of level n lands at position n - 1. The jumpers from entry
    // 1 up must exist by now.
    for (int level = 1; level < int(jumpers.size()); ++level) {
        const Orientation::TJumperState state = jumpers[level]->JumperState();
        row += state == jsRight ? u'A' : state == jsLeft ? u'B' : u'.';
    }
    return row;
}

QString column(const JumperGrid::ProtocolJumpers &jumpers)
{
    QString text;
    for (const TThreeJumper *jumper : jumpers)
        text += jumper->JumperState() == jsRight ? u'R' : jumper->JumperState() == jsLeft ? u'L' : u'.';
    return text;
}

QString firstBrokenRule(const TMainForm &form)
{
    const Ui::TMainForm &ui = form.layout();
    // An editable combo box's index is the item its text names, or none.
    for (const QComboBox *box : {static_cast<QComboBox *>(ui.COMBox), static_cast<QComboBox *>(ui.AutoBox),
                                 static_cast<QComboBox *>(ui.EchoBox), static_cast<QComboBox *>(ui.BiasBox),
                                 static_cast<QComboBox *>(ui.TermBox)}) {
        if (box->currentIndex() != box->findText(box->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive))
            return box->objectName() + QStringLiteral(" index against its text");
    }
    // The order decides which message is reported when several rules are broken.
    for (const auto &rule : {protocolRule, twoPinRules, irqRule, baseAddressRule}) {
        const QString broken = rule(form);
        if (!broken.isEmpty())
            return broken;
    }
    return {};
}

} // namespace CardPageInvariants
