#include "PopupForm.h"

#include "AccessibleControl.h"
#include "Anchors.h"
#include "BoardHighlight.h"
#include "BoardImage.h"
#include "ErrorReport.h"
#include "GrabEndWaiter.h"
#include "PassingWindow.h"
#include "RadioPanel.h"
#include "WindowFrame.h"
#include "WorkAreaKeeper.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStatusBar>
#include <QTimer>
#include <QWindow>

#include <utility>

namespace {

constexpr int ButtonWidth = 58;
constexpr int ButtonHeight = 25;
constexpr int StatusHeight = 19;
// Memo, gap, buttons and status bar below a panel: 1 + 6 + 25 + 19 pixels.
constexpr int BelowPanel = 51;
constexpr int PanellessHeight = 141;
constexpr int PanellessMemoHeight = 58;
// A popup without a panel stands this far below the board's bottom edge.
constexpr int PanellessGap = 38;
// How long after a dialog a window manager's own choice of the keyboard is taken for its reply
// to the dialog's going, in milliseconds.
constexpr int KeyboardReturnWait = 1000;

// Assistive technology hears a popup as a dialog: its title names the option, its description
// says what the option does, so a screen reader introduces the window when it opens.
QAccessibleInterface *accessiblePopup(const QString &, QObject *object)
{
    if (auto *popup = qobject_cast<TPopupForm *>(object))
        return new AccessibleControl(popup, QAccessible::Dialog);
    return nullptr;
}

// Where the user sets the option: a list or an edit field of the panel's own (not the edit
// field inside a list).
bool isEntryControl(const QWidget *control)
{
    return qobject_cast<const QComboBox *>(control) ||
           (qobject_cast<const QLineEdit *>(control) && !qobject_cast<QComboBox *>(control->parentWidget()));
}

} // namespace

// A sizeable tool window with a title and a close box only: no minimise or maximise button
// takes room from the caption.
TPopupForm::TPopupForm(TBoardHighlight *owner)
    : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint),
      m_owner(owner)
{
    // A window does not inherit its owner's font; the panel it takes in was laid out in the
    // page's font, so the popup uses that font too.
    setFont(owner->font());
    // Installing the same factory again is ignored.
    QAccessible::installFactory(accessiblePopup);
    // A popup the pointer opens in passing must leave the keyboard where the user is typing; the
    // one the user pins is activated by its owner.
    PassingWindow::prepareShow(this, true);
}

void TPopupForm::Build(TRadioPanel *panel, const TBoardImage *board, const QRect &boardBounds)
{
    // Sizes below are outer sizes, the window manager's frame included.
    const QMargins frame = ExpectedFrame();
    int memoHeight = PanellessMemoHeight;
    QPoint panelPlace;
    if (panel) {
        panelPlace = panel->pos();
        memoHeight = HostPanel(panel);
    }

    setWindowTitle(m_owner->PopupCaption());
    resize(ClientSize(frame));
    setMinimumSize(size());
    setProperty("Tag", static_cast<int>(m_owner->HighlightType()));

    // With a panel the popup opens where the panel stands in the page layout, moved as far as
    // the board has moved since the layout placed it; without one, just below the board. The
    // places are the window's own, counted from its frame's corner: where the window stands
    // maximised at the screen's origin they are screen places, elsewhere they move with it.
    QPoint shift;
    if (board)
        shift = QPoint(board->DesignLeft(), board->DesignTop()) - panelPlace;
    if (!panel)
        shift = QPoint(0, -(boardBounds.height() + PanellessGap));
    m_place = boardBounds.topLeft() - shift + MainWindowOrigin();
    m_boardPlace = BoardPlace();

    BuildControls(memoHeight);
    // The panel's first entry builds what some panels make only then (the jumper grids) and
    // selects the first choice. A popup shown in passing does not take the keyboard, so the
    // focus would never enter the panel: it is entered here, before the first frame is drawn.
    if (m_panel)
        Q_EMIT m_panel->OnEnter(m_panel);
    KeepOnScreen();

    show();
    raise();
    FocusFirstControl();
}

void TPopupForm::ShowAgain()
{
    if (isHidden()) {
        const QPoint board = BoardPlace();
        m_place = pos() + board - std::exchange(m_boardPlace, board);
        KeepOnScreen();
    }
    show();
}

QPoint TPopupForm::BoardPlace() const
{
    const QWidget *board = m_owner ? m_owner->parentWidget() : nullptr;
    return board ? MainWindowOrigin() + board->pos() : QPoint();
}

QPoint TPopupForm::MainWindowOrigin() const
{
    const QWidget *main = m_owner ? m_owner->window() : nullptr;
    if (!main)
        return {};
    const QMargins frame = frameOf(main);
    return main->geometry().topLeft() - QPoint(frame.left(), frame.top());
}

QList<QWidget *> TPopupForm::PanelTabStops() const
{
    QList<QWidget *> entries;
    QList<QWidget *> others;
    if (!m_panel)
        return entries;
    // In the order the panel's controls were made, which is the layout's order.
    for (QWidget *control : m_panel->findChildren<QWidget *>()) {
        if (!(control->focusPolicy() & Qt::TabFocus) || control->focusProxy() || !control->isEnabled() ||
            !control->isVisibleTo(this))
            continue;
        (isEntryControl(control) ? entries : others).append(control);
    }
    return entries + others;
}

void TPopupForm::FocusFirstControl()
{
    // The panel's first entry builds the controls some panels make only then (the IRQ grid),
    // so the panel is entered first and its Tab order set after. A window that is not active yet
    // enters the panel only when the window manager activates it: OrderTabStops runs again then.
    QList<QWidget *> panelStops = PanelTabStops();
    if (!panelStops.isEmpty())
        panelStops.first()->setFocus(Qt::OtherFocusReason);
    OrderTabStops();
    panelStops = PanelTabStops();
    QWidget *first = panelStops.isEmpty() ? m_done : panelStops.first();
    if (first)
        first->setFocus(Qt::OtherFocusReason);
}

void TPopupForm::OrderTabStops()
{
    QList<QWidget *> stops = PanelTabStops();
    stops << m_memo << findChild<QWidget *>(QStringLiteral("PreviousButton"))
          << findChild<QWidget *>(QStringLiteral("NextButton")) << m_done;
    stops.removeAll(nullptr);
    for (int i = 1; i < stops.size(); ++i)
        setTabOrder(stops.at(i - 1), stops.at(i));
}

int TPopupForm::HostPanel(TRadioPanel *panel)
{
    m_panel = panel;
    panel->move(0, 0);
    panel->setParent(this);
    panel->show();
    m_hostedSize = QSize(panel->width(), panel->height() + panel->MemoHeight() + BelowPanel);
    resize(m_hostedSize);
    Anchor::setAnchors(panel, panel->FinalAnchors());
    panel->setHosted();
    // Connected after the page's own handlers, so this runs once they have built what they build.
    connect(panel, &TRadioPanel::OnEnter, this, &TPopupForm::OrderTabStops, Qt::UniqueConnection);
    return panel->MemoHeight();
}

void TPopupForm::BuildControls(int memoHeight)
{
    using namespace Anchor;
    const int cw = width();
    const int ch = height();
    const int buttonTop = ch - StatusHeight - ButtonHeight;

    m_status = new QStatusBar(this);
    m_status->setObjectName(QStringLiteral("PopupStatus"));
    m_status->setSizeGripEnabled(false);
    m_status->setGeometry(0, ch - StatusHeight, cw, StatusHeight);
    setAnchors(m_status, akLeft | akRight | akBottom);

    const auto addButton = [this, buttonTop](const QString &caption, const QString &name, int left, Anchors anchors,
                                             void (TBoardHighlight::*handler)()) {
        auto *button = new QPushButton(caption, this);
        button->setObjectName(name);
        button->setGeometry(left, buttonTop, ButtonWidth, ButtonHeight);
        setAnchors(button, anchors);
        connect(button, &QPushButton::clicked, this, [this, handler] {
            ErrorReport::guard([&] {
                if (m_owner)
                    (m_owner->*handler)();
            });
        });
        return button;
    };
    addButton(QStringLiteral("Previous"), QStringLiteral("PreviousButton"), 6, akLeft | akBottom,
              &TBoardHighlight::PreviousClick);
    addButton(QStringLiteral("Next"), QStringLiteral("NextButton"), (cw - ButtonWidth) / 2, akBottom,
              &TBoardHighlight::NextClick);
    m_done = addButton(QStringLiteral("Done"), QStringLiteral("DoneButton"), cw - 64, akRight | akBottom,
                       &TBoardHighlight::DoneClick);

    m_memo = new QPlainTextEdit(this);
    m_memo->setObjectName(QStringLiteral("StatusMemo"));
    m_memo->setReadOnly(true);
    m_memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_memo->setGeometry(6, buttonTop - 6 - memoHeight, cw - 12, memoHeight);
    setAnchors(m_memo, akLeft | akTop | akRight | akBottom);
    // A caret lets a screen reader read the description line by line with the arrow keys.
    m_memo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    if (m_panel) {
        m_memo->setPlainText(m_panel->Lines().join(u'\n'));
        setAccessibleDescription(m_panel->Lines().join(u' ').simplified());
    }
}

QMargins TPopupForm::ExpectedFrame() const
{
    // Before its first showing a window knows no frame; a tool window already on the screen has
    // the one the window manager gives this kind of window.
    if (m_frameKnown)
        return frameOf(this);
    // The native windows, not every widget of the application: this runs at every showing.
    for (const QWindow *window : QGuiApplication::topLevelWindows()) {
        if (window != windowHandle() && window->isVisible() && window->type() == Qt::Tool) {
            if (const QMargins frame = frameOf(window); !frame.isNull())
                return frame;
        }
    }
    return {};
}

QSize TPopupForm::ClientSize(const QMargins &frame) const
{
    // The hosted panel sets the inside; the smallest size and a popup without a panel are outer sizes.
    const QSize outer = m_panel ? m_hostedSize.grownBy(frame) : QSize(MinimumWidth, PanellessHeight);
    return outer.expandedTo(QSize(MinimumWidth, MinimumHeight)).shrunkBy(frame);
}

// A popup built before any frame was known took the frame for none; with the real one it gets
// the size it has when built beside a framed window, whatever was open before it.
void TPopupForm::FitFrame()
{
    const QSize client = ClientSize(frameOf(this));
    if (client == size())
        return;
    setMinimumSize(client);
    resize(client);
}

// Placed from where it was meant to stand, not from where it stands: while the window manager
// frames the window, its position passes through values of the reframing. The screen is the
// main window's, the area the one the desktop's panels leave free there, and the frame stays
// inside it too.
void TPopupForm::KeepOnScreen()
{
    const QWidget *main = m_owner ? m_owner->window() : nullptr;
    const QScreen *screen = main ? main->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect area = screen->availableGeometry();
    const QSize outer = size().grownBy(ExpectedFrame());
    QPoint place = WorkAreaKeeper::PlaceInside(m_place, outer, area);
    // The main window's menu bar stays within reach: a popup that would cover it stands below it.
    const QMenuBar *menu = m_owner ? m_owner->BoardMenu() : nullptr;
    if (menu && menu->isVisible()) {
        const QRect band(menu->mapToGlobal(QPoint()), menu->size());
        if (QRect(place, outer).intersects(band) && band.bottom() < area.bottom()) {
            area.setTop(band.bottom() + 1);
            place = WorkAreaKeeper::PlaceInside(place, outer, area);
        }
    }
    move(place);
}

bool TPopupForm::event(QEvent *event)
{
    // The window manager adds its frame after the window is mapped; once it is known the popup
    // is kept on the screen with it. Without a window manager no frame ever comes.
    if (!m_frameKnown && (event->type() == QEvent::Move || event->type() == QEvent::Resize) && isVisible() &&
        !frameOf(this).isNull()) {
        m_frameKnown = true;
        ErrorReport::guard([this] {
            FitFrame();
            KeepOnScreen();
        });
    }
    // A modal dialog blocks the popups, which stand above every window: a pinned one steps aside
    // until the dialog is gone, one opened in passing closes.
    // The one that had the keyboard takes it back when the dialog is gone, as the user left it.
    if (event->type() == QEvent::WindowBlocked && isVisible()) {
        ErrorReport::guard([this] {
            if (m_owner && m_owner->Pinned()) {
                m_steppedAside = true;
                m_keyboardBeforeDialog = isActiveWindow();
                hide();
            } else {
                ClosePopup();
            }
        });
    } else if (event->type() == QEvent::WindowUnblocked && std::exchange(m_steppedAside, false)) {
        show();
        if (std::exchange(m_keyboardBeforeDialog, false))
            TakeKeyboardBack();
    }
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate) {
        const bool active = event->type() == QEvent::WindowActivate;
        ErrorReport::guard([&] {
            if (m_owner)
                m_owner->SetPopupActive(active, true);
            if (m_panel)
                Q_EMIT(active ? m_panel->OnActivate(this) : m_panel->OnDeactivate(this));
        });
    }
    return QWidget::event(event);
}

// Qt shows a window's controls before it asks the window system to map the window, and showing
// a popup's thirty-odd widgets again put a quarter more between the pointer's entry into a ring and
// the popup on the screen than an empty window takes. So the controls shown when the window is
// hidden are hidden after it, and shown again right after the window's map request: still before
// its first frame is drawn, which waits for the window system's expose. Only the popup's own
// children are hidden this way; what they hold keeps its state.
void TPopupForm::setVisible(bool visible)
{
    QWidget::setVisible(visible);
    if (visible) {
        for (const QPointer<QWidget> &control : std::exchange(m_controlsShownAfterWindow, {})) {
            if (control && control->parentWidget() == this)
                control->show();
        }
        return;
    }
    if (!isHidden())
        return;
    // The window is hidden: its controls are no longer visible, so hiding them moves no focus.
    for (QObject *child : children()) {
        auto *control = qobject_cast<QWidget *>(child);
        if (control && !control->isWindow() && !control->isHidden()) {
            control->hide();
            m_controlsShownAfterWindow.append(control);
        }
    }
}

void TPopupForm::keyPressEvent(QKeyEvent *event)
{
    // Escape closes the window as Done does; Enter presses the walk's focused button,
    // which outside a dialog takes only Space.
    switch (event->key()) {
    case Qt::Key_Escape:
        ErrorReport::guard([this] {
            if (m_owner)
                m_owner->DoneClick();
            else
                ClosePopup();
        });
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (auto *button = qobject_cast<QPushButton *>(focusWidget()); button && button->parentWidget() == this) {
            button->click();
            return;
        }
        break;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

void TPopupForm::showEvent(QShowEvent *event)
{
    // Shown by the program, not mapped again by the window manager: the window is still unmapped.
    // Some window managers focus every new window whatever it asks; one that refuses the focus
    // is left alone until the user pins it (Activate).
    if (!event->spontaneous()) {
        // A pinned popup shown again after a dialog is the user's, not one shown in passing.
        PassingWindow::prepareShow(this, !(m_owner && (m_owner->Pinned() || m_owner->OpeningPinned())));
    }
    QWidget::showEvent(event);
}

// Some window managers give the keyboard to the dialog's parent, the main window, once the dialog
// has gone, after the popup has asked for it: the popup asks again if that comes in a moment.
void TPopupForm::TakeKeyboardBack()
{
    Activate();
    QObject::disconnect(m_keyboardWatch);
    const QWidget *mainWindow = m_owner ? m_owner->window() : nullptr;
    if (!mainWindow)
        return;
    m_keyboardWatch = connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this, mainWindow](QWindow *now) {
        QObject::disconnect(m_keyboardWatch);
        if (now && now == mainWindow->windowHandle() && isVisible())
            Activate();
    });
    QTimer::singleShot(KeyboardReturnWait, this, [this] { QObject::disconnect(m_keyboardWatch); });
}

void TPopupForm::Activate()
{
    if (QWindow *native = windowHandle())
        native->setFlag(Qt::WindowDoesNotAcceptFocus, false);
    raise();
    activateWindow();
}

void TPopupForm::leaveEvent(QEvent *event)
{
    // Leaving a control inside the popup reaches here too; only leaving the window counts. A list
    // dropped down from the popup reports a leave while the pointer stays inside, and none when
    // it moves out during the grab: the pointer's place is looked at again when the list closes.
    // The grab is known once the turn that opens it is over. Without one the leave counts unless
    // an enter has come since, wherever the pointer is seen by then (see TBoardHighlight).
    if (m_enteredFromHighlight) {
        if (PointerOutside()) {
            ClosePopup();
            return;
        }
        QTimer::singleShot(0, this, [this] {
            ErrorReport::guard([this] {
                if (!m_enteredFromHighlight || !isVisible())
                    return;
                if (QApplication::activePopupWidget()) {
                    GrabEndWaiter::Await(this, [this] {
                        if (m_enteredFromHighlight && isVisible() && PointerOutside())
                            ClosePopup();
                    });
                } else if (!underMouse()) {
                    ClosePopup();
                }
            });
        });
    }
    QWidget::leaveEvent(event);
}

// The window's own area, not its frame: the window system reports the pointer crossing into and
// out of that area only, so a popup kept open while the pointer is on its title bar would never
// hear that the pointer has gone.
bool TPopupForm::PointerOutside() const
{
    return !geometry().contains(QCursor::pos());
}

void TPopupForm::ClosePopup()
{
    // Hiding first: hiding may hand the pointer back to a ring at once, and the group must end
    // dark after that, as the owner's close handling leaves it.
    hide();
    if (m_owner)
        m_owner->PopupClosed();
}

void TPopupForm::closeEvent(QCloseEvent *event)
{
    // The accepted close only hides the window, as a popup's close should; a refused one would
    // also stop the application from closing its windows when the program ends.
    event->accept();
    ErrorReport::guard([this] { ClosePopup(); });
}
