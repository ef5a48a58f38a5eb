#pragma once

#include <QMargins>
#include <QPointer>
#include <QWidget>

class QPlainTextEdit;
class QPushButton;
class QStatusBar;
class TBoardHighlight;
class TBoardImage;
class TRadioPanel;

// The small stay-on-top window a highlight group opens: the group's panel, its description
// and the Previous / Next / Done buttons of the guided walk. Built once, then hidden and shown.
class TPopupForm : public QWidget
{
    Q_OBJECT

public:
    // The smallest outer size a popup may have, also the size of one without a panel.
    static constexpr int MinimumWidth = 194;
    static constexpr int MinimumHeight = 122;

    explicit TPopupForm(TBoardHighlight *owner);
    Q_DISABLE_COPY_MOVE(TPopupForm)

    TBoardHighlight *OwnerHighlight() const { return m_owner; }
    QStatusBar *PopupStatus() const { return m_status; }
    bool EnteredFromHighlight() const { return m_enteredFromHighlight; }
    void setEnteredFromHighlight(bool entered) { m_enteredFromHighlight = entered; }

    // Hides the popup and tells its owner, also when it is hidden already: a close that
    // arrives twice leaves the group dark either way.
    void ClosePopup();
    // Raises the popup and gives it the keyboard, as the user's pinning it asks.
    void Activate();
    // Whether the pointer is off the window's own area, its frame counting as off.
    bool PointerOutside() const;

    // Takes `panel` in for good (may be null), sizes and places the window from where the panel
    // and the board stand, builds its controls and shows it with the focus on its first control.
    void Build(TRadioPanel *panel, const TBoardImage *board, const QRect &boardBounds);
    // Shows the popup again; a hidden one first moves as far as the board has moved on the screen
    // (with its window, or in it) since the popup was last placed, and is kept on the screen.
    void ShowAgain();

    // Puts the keyboard focus on the option's first control: the panel's list or edit field,
    // else its first control that takes the focus, else Done. The panel's own controls come
    // first in the Tab order, then the description and the walk's buttons.
    void FocusFirstControl();

    // Shows or hides the window; a window shown again is mapped before its controls are shown.
    void setVisible(bool visible) override;

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    int HostPanel(TRadioPanel *panel);
    void BuildControls(int memoHeight);
    QMargins ExpectedFrame() const;
    QSize ClientSize(const QMargins &frame) const;
    void FitFrame();
    void TakeKeyboardBack();
    void KeepOnScreen();
    // Where the main window's frame stands on the screen: the board's places in the window are
    // taken from there.
    QPoint MainWindowOrigin() const;
    // The board's place counted as the popup's places are: from the main window's frame corner.
    QPoint BoardPlace() const;
    QList<QWidget *> PanelTabStops() const;
    // Chains the panel's controls, the description and the walk's buttons in the Tab order.
    void OrderTabStops();

    QPointer<TBoardHighlight> m_owner;
    QPointer<TRadioPanel> m_panel;
    QStatusBar *m_status = nullptr;
    QPushButton *m_done = nullptr;
    QPlainTextEdit *m_memo = nullptr;
    bool m_enteredFromHighlight = false;
    bool m_frameKnown = false;
    bool m_steppedAside = false;
    bool m_keyboardBeforeDialog = false;
    QMetaObject::Connection m_keyboardWatch;
    // The inside a hosted panel asks for: the panel with the memo, buttons and status bar below.
    QSize m_hostedSize;
    // Where the popup's frame stands before it is kept on the screen, and where the board stood
    // when it was placed.
    QPoint m_place;
    QPoint m_boardPlace;
    // The controls hidden with the window, shown again right after it.
    QList<QPointer<QWidget>> m_controlsShownAfterWindow;
};
