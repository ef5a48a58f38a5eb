#include "BoardHighlight.h"

#include "AccessibleControl.h"
#include "BoardImage.h"
#include "ClassName.h"
#include "DesignMode.h"
#include "ErrorReport.h"
#include "GrabEndWaiter.h"
#include "HighlightMenu.h"
#include "MessageDialog.h"
#include "PointerFollower.h"
#include "PopupForm.h"
#include "RadioPanel.h"
#include "RingBlend.h"

#include <QAccessible>
#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

namespace {

// Assistive technology hears a ring as a button named after its option, described by its state,
// whose press is the user's click: it opens the option's popup and pins it.
QAccessibleInterface *accessibleHighlight(const QString &, QObject *object)
{
    if (auto *highlight = qobject_cast<TBoardHighlight *>(object))
        return new AccessibleControl(highlight, QAccessible::Button, [highlight] { highlight->Click(); });
    return nullptr;
}

} // namespace

TBoardHighlight::TBoardHighlight(QWidget *parent)
    : QWidget(parent), m_style(Highlight::styleOf(Highlight::htSettings))
{
    resize(65, 65);
    // Installing the same factory again is ignored.
    QAccessible::installFactory(accessibleHighlight);
    UpdateAccessibleState();
}

TBoardHighlight::~TBoardHighlight() = default;

TPopupForm *TBoardHighlight::Popup() const
{
    return m_popup;
}

void TBoardHighlight::setHighlightType(Highlight::THighlightType type)
{
    if (m_type == type)
        return;
    m_type = type;
    m_style = Highlight::styleOf(type);
    update();
}

void TBoardHighlight::setTitle(const QString &title)
{
    if (m_title == title)
        return;
    m_title = title;
    m_popupCaption = QString(title).remove(u'&');
    m_entryName = HighlightMenu::MakeEntryName(title);
    if (m_popupCaption != accessibleName())
        setAccessibleName(m_popupCaption);
}

void TBoardHighlight::setRadioPanel(TRadioPanel *panel)
{
    if (panel == m_radioPanel)
        return;
    if (!panel) {
        m_radioPanel = nullptr;
        return;
    }
    // One panel is shown by one group only: a panel already named by a highlight of another
    // group stays with that group.
    if (parentWidget()) {
        for (QObject *child : parentWidget()->children()) {
            if (child == this || !IsClass(child, "TBoardHighlight"))
                continue;
            const auto *other = static_cast<TBoardHighlight *>(child);
            if (other->RadioPanel() == panel && (other->Title() != m_title || other->HighlightType() != m_type)) {
                if (DesignMode::isOn())
                    MessageDialog::ask(QMessageBox::Critical, QString(),
                                       panel->objectName() + QStringLiteral(" has already been assigned to ") +
                                           other->objectName() + u'.',
                                       QMessageBox::Ok);
                return;
            }
        }
    }
    m_radioPanel = panel;
    if (!DesignMode::isOn())
        return;
    for (TBoardHighlight *other : LinkedHighlights()) {
        if (other == this || other->RadioPanel() == panel)
            continue;
        const auto answer = MessageDialog::ask(
            QMessageBox::Question, QString(),
            objectName() + QStringLiteral("'s RadioPanel property changed. Synchronize linked component ") +
                other->objectName() + u'?',
            QMessageBox::Yes | QMessageBox::No);
        if (answer == QMessageBox::Yes)
            other->m_radioPanel = panel;
    }
}

bool TBoardHighlight::OnBoardImage() const
{
    return IsClass(parentWidget(), "TBoardImage");
}

QList<TBoardHighlight *> TBoardHighlight::LinkedHighlights() const
{
    QList<TBoardHighlight *> group;
    if (!OnBoardImage())
        return group;
    for (QObject *child : parentWidget()->children()) {
        if (!IsClass(child, "TBoardHighlight"))
            continue;
        auto *member = static_cast<TBoardHighlight *>(child);
        if (member->m_title == m_title && member->m_type == m_type)
            group.append(member);
    }
    return group;
}

void TBoardHighlight::paintEvent(QPaintEvent *)
{
    if (DesignMode::isOn()) {
        RenderImages();
    } else if (!m_prepared) {
        PrepareHighlight();
        m_prepared = true;
    }
    QPainter painter(this);
    painter.drawImage(0, 0, ShownImage());
}

const QImage &TBoardHighlight::ShownImage()
{
    const bool bright = m_popupActive && m_lit;
    if (!bright && !m_popupActive && !m_lit)
        return m_idleImage;
    QImage &image = bright ? m_brightImage : m_litImage;
    if (image.isNull())
        image = RingImage(bright, bright ? m_imageStyle.brightStrength : m_imageStyle.litStrength);
    return image;
}

QImage TBoardHighlight::RingImage(bool whiteCore, float strength) const
{
    // Blended over the picture as it was when the images were made, at the size it had then.
    QImage image = m_beneath;
    if (image.width() > 1 && image.height() > 1)
        BlendRing(image, image.width() - 1, image.height() - 1, whiteCore, m_imageStyle.ringColor, strength);
    return image;
}

void TBoardHighlight::PrepareHighlight()
{
    RenderImages();
    if (OnBoardImage()) {
        m_boardMenu = static_cast<TBoardImage *>(parentWidget())->Menu();
        HighlightMenu::AddMenuEntry(this);
    } else {
        m_boardMenu = nullptr;
    }
}

void TBoardHighlight::RenderImages()
{
    if (const auto *board = qobject_cast<const TBoardImage *>(parentWidget())) {
        m_beneath = board->RenderArea(geometry());
        // Highlights painted before this one have already blended their idle rings into
        // what lies beneath where they overlap.
        QPainter painter(&m_beneath);
        for (QObject *child : board->children()) {
            if (child == this)
                break;
            const auto *earlier = qobject_cast<const TBoardHighlight *>(child);
            if (earlier && earlier->m_prepared && earlier->isVisible() && earlier->geometry().intersects(geometry()))
                painter.drawImage(earlier->pos() - pos(), earlier->m_idleImage);
        }
    } else {
        m_beneath = QImage(size(), QImage::Format_RGB32);
        m_beneath.fill(parentWidget() ? parentWidget()->palette().color(QPalette::Window) : QColor(Qt::white));
    }

    m_imageStyle = m_style;
    m_idleImage = RingImage(false, m_imageStyle.idleStrength);
    m_brightImage = QImage();
    m_litImage = QImage();
}

void TBoardHighlight::enterEvent(QEnterEvent *)
{
    ErrorReport::guard([this] { MouseEnter(false); });
    FollowPointer();
}

void TBoardHighlight::leaveEvent(QEvent *)
{
    // Qt also reports a leave when a list or menu opening elsewhere grabs the pointer; the pointer
    // has only left when something else lies under it. While the grab lasts no real leave comes,
    // so where the pointer went is looked at again when it ends. The grab is known once the turn
    // that opens it is over. Without a grab the leave counts unless an enter has come since:
    // the pointer seen back over the ring may have come back with moves that reach the program
    // merged with later ones, bringing no enter and no leave of their own.
    FollowPointer();
    if (!UnderPointer()) {
        ErrorReport::guard([this] { MouseLeave(false); });
        return;
    }
    QTimer::singleShot(0, this, [this] {
        ErrorReport::guard([this] {
            if (QApplication::activePopupWidget()) {
                GrabEndWaiter::Await(this, [this] {
                    if (!UnderPointer())
                        MouseLeave(false);
                });
            } else if (!underMouse()) {
                MouseLeave(false);
            }
        });
    });
}

// An enter or a leave may come late or out of order; the board looks where the pointer is
// once the events at hand are handled, and the rings end as the pointer's place says.
void TBoardHighlight::FollowPointer()
{
    if (OnBoardImage())
        PointerFollower::Schedule(parentWidget());
}

bool TBoardHighlight::UnderPointer() const
{
    return QApplication::widgetAt(QCursor::pos()) == this;
}

void TBoardHighlight::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
}

void TBoardHighlight::mouseReleaseEvent(QMouseEvent *event)
{
    const bool clicked = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (clicked)
        ErrorReport::guard([this] { Click(); });
}

void TBoardHighlight::MouseEnter(bool relayed)
{
    if (m_lit)
        return;
    m_lit = true;
    UpdateAccessibleState();
    update();
    if (m_createPopup)
        ShowPopup();
    if (relayed)
        return;
    for (TBoardHighlight *member : LinkedHighlights())
        member->MouseEnter(true);
}

void TBoardHighlight::MouseLeave(bool relayed)
{
    if (!m_lit)
        return;
    if (m_popup && !m_pinned) {
        if (!m_popup->PointerOutside()) {
            m_popup->setEnteredFromHighlight(true);
            PinPopup();
        } else {
            m_popup->ClosePopup();
        }
    }
    if (relayed)
        return;
    for (TBoardHighlight *member : LinkedHighlights())
        member->MouseLeave(true);
}

void TBoardHighlight::Click()
{
    Q_EMIT OnClick(this);
    // A ring left dark under a resting pointer (its popup closed from the keyboard) is entered
    // by the click, so that the popup it pins is shown.
    if (!m_lit)
        OpenPinned();
    else
        PinPopup();
}

void TBoardHighlight::OpenPinned()
{
    // Shown as the window the user asked for, not as one opened in passing: a window manager
    // told at mapping that a window refuses the focus does not take the change back reliably
    // (fluxbox then leaves the keyboard nowhere once the popup closes).
    m_openingPinned = true;
    MouseEnter(false);
    m_openingPinned = false;
    PinPopup();
}

void TBoardHighlight::PinPopup()
{
    if (m_popup) {
        m_pinned = true;
        UpdateAccessibleState();
        HighlightMenu::CheckEntry(this, true);
    }
    for (TBoardHighlight *member : LinkedHighlights())
        member->PinAndFocus();
}

void TBoardHighlight::PinAndFocus()
{
    if (!m_popup)
        return;
    m_pinned = true;
    UpdateAccessibleState();
    HighlightMenu::CheckEntry(this, true);
    m_popup->Activate();
    m_popup->FocusFirstControl();
}

// Qt announces every description it is given, so an unchanged one is not set again.
void TBoardHighlight::UpdateAccessibleState()
{
    const QString state = !m_lit ? QStringLiteral("idle") : m_pinned ? QStringLiteral("pinned") : QStringLiteral("lit");
    if (state != accessibleDescription())
        setAccessibleDescription(state);
}

void TBoardHighlight::SetPopupActive(bool active, bool relay)
{
    // Activated or not, the group comes to the front: the group whose popup was active last lies
    // above the rings it overlaps.
    m_popupActive = active;
    raise();
    update();
    if (!relay)
        return;
    for (TBoardHighlight *member : LinkedHighlights()) {
        if (member != this)
            member->SetPopupActive(active, false);
    }
}

void TBoardHighlight::Unlight()
{
    m_lit = false;
    UpdateAccessibleState();
    update();
}

void TBoardHighlight::ShowPopup()
{
    if (m_popup) {
        if (m_popup->isHidden())
            m_pinned = false;
        UpdateAccessibleState();
        m_popup->ShowAgain();
        return;
    }
    const int tag = static_cast<int>(m_type);
    const auto isGroupPopup = [this, tag](const QWidget *window) {
        return window->windowTitle() == m_popupCaption && window->property("Tag").toInt() == tag;
    };
    // A member of the group that owns the popup is found at once; only otherwise is every window
    // of the application looked at (which walks every widget it has).
    for (const TBoardHighlight *member : LinkedHighlights()) {
        if (member->m_popup && isGroupPopup(member->m_popup))
            return;
    }
    for (const QWidget *window : QApplication::topLevelWidgets()) {
        if (isGroupPopup(window))
            return;
    }
    m_popup = new TPopupForm(this);
    m_pinned = false;
    UpdateAccessibleState();
    const auto *board = qobject_cast<const TBoardImage *>(parentWidget());
    m_popup->Build(m_radioPanel, board, parentWidget() ? parentWidget()->geometry() : QRect());
}

void TBoardHighlight::PopupClosed()
{
    HighlightMenu::CheckEntry(this, false);
    if (m_popup)
        m_popup->setEnteredFromHighlight(false);
    Unlight();
    for (TBoardHighlight *member : LinkedHighlights())
        member->Unlight();
}

void TBoardHighlight::DoneClick()
{
    if (m_popup)
        m_popup->ClosePopup();
    // The keyboard goes back to the board, not to a window where Tab finds nothing.
    if (auto *board = qobject_cast<TBoardImage *>(parentWidget()))
        board->TakeKeyboard();
}

void TBoardHighlight::NextClick()
{
    Walk(+1);
}

void TBoardHighlight::PreviousClick()
{
    Walk(-1);
}

void TBoardHighlight::Walk(int step)
{
    if (!m_boardMenu)
        return;
    const HighlightMenu::EntryPlace place =
        HighlightMenu::FindEntry(m_boardMenu, m_style.menuCaption, m_title);
    if (!place.menu)
        return;
    const QList<QAction *> entries = place.menu->actions();
    const int count = entries.size();
    const int target = (place.index + step + count) % count;
    QPointer<QAction> entry = entries.at(target);
    if (m_popup)
        m_popup->ClosePopup();
    if (!entry)
        return;
    // Each entry carries the highlight that added it; its click handler opens that group.
    if (auto *owner = HighlightMenu::EntryOwner(entry))
        owner->EntryClick(this);
}

void TBoardHighlight::EntryClick(QObject *Sender)
{
    if (IsClass(Sender, "QAction") && static_cast<QAction *>(Sender)->isChecked()) {
        if (m_popup) {
            m_popup->ClosePopup();
            return;
        }
        for (TBoardHighlight *member : LinkedHighlights()) {
            if (member->m_popup)
                member->EntryClick(Sender);
        }
        return;
    }
    OpenPinned();
    MouseLeave(false);
}
