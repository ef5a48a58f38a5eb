#include "ComboBox.h"

#include "AccessibleComboBox.h"
#include "Announcer.h"
#include "ErrorReport.h"
#include "SpokenText.h"

#include <QAccessible>
#include <QLineEdit>

#include <utility>

namespace {

QAccessibleInterface *accessibleComboBox(const QString &, QObject *object)
{
    if (auto *combo = qobject_cast<TComboBox *>(object))
        return new AccessibleComboBox(combo);
    return nullptr;
}

} // namespace

TComboBox::TComboBox(QWidget *parent) : QComboBox(parent)
{
    // Installing the same factory again is ignored.
    QAccessible::installFactory(accessibleComboBox);
    setInsertPolicy(QComboBox::NoInsert);
    connect(this, &QComboBox::activated, this, &TComboBox::userChanged);
    // A choice shows its text from the start, not scrolled to the caret at its end.
    connect(this, &QComboBox::currentIndexChanged, this, [this] {
        if (lineEdit())
            lineEdit()->setCursorPosition(0);
        else
            shownTextChanged();
    });
}

void TComboBox::userChanged()
{
    Q_EMIT OnChange(this);
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent described(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&described);
}

// A pick-only list's shown text is its read-only text; a new choice is sent as that text inserted
// anew, which is how a screen reader follows the value of a focused box.
void TComboBox::shownTextChanged()
{
    const QString shown = currentText();
    if (std::exchange(m_heardText, shown) != shown)
        SpokenText::Speak(this, shown);
}

void TComboBox::setEditable(bool editable)
{
    if (m_editable == editable)
        return;
    m_editable = editable;
    if (!editable)
        QComboBox::setEditable(false);
    else if (isVisible())
        makeEditField();
}

void TComboBox::showEvent(QShowEvent *event)
{
    if (m_editable && !lineEdit())
        makeEditField();
    QComboBox::showEvent(event);
}

void TComboBox::makeEditField()
{
    QComboBox::setEditable(true);
    // Inline completion would rewrite what the user types; the text stays as typed.
    setCompleter(nullptr);
    lineEdit()->setCursorPosition(0);
    // The field is the setting, not the text it holds.
    lineEdit()->setAccessibleName(accessibleName());
    // The field is where the user types, so a screen reader's focus is there when it speaks.
    new Announcer(lineEdit());
    connect(lineEdit(), &QLineEdit::textEdited, this, &TComboBox::textTyped);
}

void TComboBox::textTyped(const QString &text)
{
    ErrorReport::guard([&] {
        const int named = findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        const bool moved = named != currentIndex();
        if (moved) {
            // Changing the index rewrites the edit field; give the user's text and caret back.
            QLineEdit *edit = lineEdit();
            const int caret = edit->cursorPosition();
            setCurrentIndex(named);
            if (edit->text() != text)
                edit->setText(text);
            edit->setCursorPosition(caret);
        }
        userChanged();
        // The field's own echo says what was typed; what the drawing now asks for is spoken after it,
        // once per change of the choice, not for every key of a text that names none.
        if (moved)
            Announcer::Of(lineEdit())->Say(AccessibleComboBox::DrawingText(this));
    });
}
