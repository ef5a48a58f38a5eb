#pragma once

#include "HighlightType.h"
#include "RadioPanel.h"

#include <QImage>
#include <QMenuBar>
#include <QPointer>
#include <QWidget>

class TPopupForm;

// A ring over one site of the board picture. Highlights with the same Title and kind on one
// board form a group: they light together and share one popup and one menu entry.
// Assistive technology hears it by its popup caption, described as "idle", "lit" or "pinned".
class TBoardHighlight : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool CreatePopup READ CreatePopup WRITE setCreatePopup)
    Q_PROPERTY(Highlight::THighlightType HighlightType READ HighlightType WRITE setHighlightType)
    Q_PROPERTY(TRadioPanel *RadioPanel READ RadioPanel WRITE setRadioPanel)
    Q_PROPERTY(QString Title READ Title WRITE setTitle)

public:
    explicit TBoardHighlight(QWidget *parent = nullptr);
    ~TBoardHighlight() override;
    Q_DISABLE_COPY_MOVE(TBoardHighlight)

    bool CreatePopup() const { return m_createPopup; }
    void setCreatePopup(bool create) { m_createPopup = create; }
    Highlight::THighlightType HighlightType() const { return m_type; }
    void setHighlightType(Highlight::THighlightType type);
    TRadioPanel *RadioPanel() const { return m_radioPanel; }
    void setRadioPanel(TRadioPanel *panel);
    QString Title() const { return m_title; }
    void setTitle(const QString &title);

    QString PopupCaption() const { return m_popupCaption; }
    QString EntryName() const { return m_entryName; }
    QMenuBar *BoardMenu() const { return m_boardMenu; }
    TPopupForm *Popup() const;
    bool Lit() const { return m_lit; }
    bool Pinned() const { return m_pinned; }
    bool PopupActive() const { return m_popupActive; }
    bool Prepared() const { return m_prepared; }
    const QImage &IdleImage() const { return m_idleImage; }

    // The members of this highlight's group, itself included, in the board's child order.
    QList<TBoardHighlight *> LinkedHighlights() const;

    // Mouse entry and leave; `relayed` marks a notification passed on from a linked highlight,
    // which is not passed on again.
    void MouseEnter(bool relayed);
    void MouseLeave(bool relayed);
    // A click: OnClick, then the popup is pinned.
    void Click();
    void PinPopup();
    // Lights the group and opens its popup pinned, as a click or a menu entry does.
    void OpenPinned();
    bool OpeningPinned() const { return m_openingPinned; }
    void SetPopupActive(bool active, bool relay);
    void Unlight();
    void ShowPopup();
    void PopupClosed();
    void PreviousClick();
    void NextClick();
    void DoneClick();
    void EntryClick(QObject *Sender);

Q_SIGNALS:
    void OnClick(QObject *Sender);

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool OnBoardImage() const;
    bool UnderPointer() const;
    void FollowPointer();
    void PrepareHighlight();
    void RenderImages();
    const QImage &ShownImage();
    QImage RingImage(bool whiteCore, float strength) const;
    void PinAndFocus();
    void UpdateAccessibleState();
    void Walk(int step);

    // The picture beneath the ring as it was when the images were made; the lit and bright rings
    // are blended from it when first shown (most rings are never lit before the user points).
    QImage m_beneath;
    Highlight::Style m_imageStyle{};
    QImage m_idleImage;
    QImage m_brightImage;
    QImage m_litImage;
    Highlight::Style m_style;
    Highlight::THighlightType m_type = Highlight::htSettings;
    bool m_lit = false;
    QPointer<TPopupForm> m_popup;
    QString m_title;
    QString m_popupCaption;
    QString m_entryName;
    QPointer<QMenuBar> m_boardMenu;
    bool m_prepared = false;
    bool m_createPopup = true;
    bool m_pinned = false;
    QPointer<TRadioPanel> m_radioPanel;
    bool m_popupActive = false;
    bool m_pressed = false;
    bool m_openingPinned = false;
};
