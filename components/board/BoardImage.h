#pragma once

#include "BoardHighlight.h"

#include <QMenuBar>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QWidget>

// The picture of the card, holding the highlight rings as its children. At run time it keeps
// itself centred in its window and remembers where the layout first put it, which is what the
// highlights' popups are placed from.
//
// When an option's window is closed with Done or Escape the keyboard comes back here; Enter or
// Space then opens the first option again, as the help window's Start does. It takes no focus
// from Tab or a click and draws no focus mark.
class TBoardImage : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(TBoardHighlight *First READ First WRITE setFirst)
    Q_PROPERTY(QMenuBar *Menu READ Menu WRITE setMenu)
    Q_PROPERTY(bool CenterOnForm READ CenterOnForm WRITE setCenterOnForm)
    Q_PROPERTY(bool Scale READ Scale WRITE setScale)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE setAutoSize)
    Q_PROPERTY(bool Center READ Center WRITE setCenter)
    Q_PROPERTY(QPixmap Picture READ Picture WRITE setPicture)
    Q_PROPERTY(bool Stretch READ Stretch WRITE setStretch)
    Q_PROPERTY(bool Transparent READ Transparent WRITE setTransparent)

public:
    explicit TBoardImage(QWidget *parent = nullptr);
    Q_DISABLE_COPY_MOVE(TBoardImage)

    TBoardHighlight *First() const { return m_first; }
    void setFirst(TBoardHighlight *first) { m_first = first; }
    QMenuBar *Menu() const { return m_menu; }
    void setMenu(QMenuBar *menu) { m_menu = menu; }
    bool CenterOnForm() const { return m_centerOnForm; }
    void setCenterOnForm(bool center) { m_centerOnForm = center; }
    bool Scale() const { return m_scale; }
    void setScale(bool scale);
    bool AutoSize() const { return m_autoSize; }
    void setAutoSize(bool autoSize) { m_autoSize = autoSize; }
    bool Center() const { return m_center; }
    void setCenter(bool center);
    QPixmap Picture() const { return m_picture; }
    void setPicture(const QPixmap &picture);
    bool Stretch() const { return m_stretch; }
    void setStretch(bool stretch);
    bool Transparent() const { return m_transparent; }
    void setTransparent(bool transparent);

    // The top strip of the parent that the centred board keeps clear of (the page's heading), as
    // far as the parent leaves room beneath it for the picture's drawn part; 0 clears nothing.
    int ClearTop() const { return m_clearTop; }
    void setClearTop(int top);

    double AspectRatio() const { return m_aspectRatio; }
    int DesignLeft() const { return m_designLeft; }
    int DesignTop() const { return m_designTop; }
    bool IsOpaque() const { return testAttribute(Qt::WA_OpaquePaintEvent); }

    // Where the picture is drawn inside the control.
    QRect PictureRect() const;

    // What the control itself (not its children) draws over `area`, in its own coordinates:
    // what a highlight blends its rings into.
    QImage RenderArea(const QRect &area) const;

    // Gives the keyboard to the picture's window and the picture.
    void TakeKeyboard();

    // Stacks the rings in the order the layout made them, with `onTop`'s group (if any) above.
    void StackHighlights(const TBoardHighlight *onTop);

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void HandlePictureChange();
    void ShowFirstPopup();
    void DrawBoard(QPainter &painter) const;
    QSize ParentOuterSize() const;
    void SavePosition();
    void CenterOnParent();

    QPixmap m_picture;
    bool m_stretch = false;
    bool m_center = false;
    bool m_transparent = false;
    bool m_drawing = false;
    double m_aspectRatio = 1.0;
    bool m_scale = true;
    QPointer<QMenuBar> m_menu;
    bool m_centerOnForm = true;
    bool m_autoSize = true;
    bool m_positionSaved = false;
    bool m_watchingParent = false;
    QPointer<TBoardHighlight> m_first;
    QList<QPointer<TBoardHighlight>> m_layoutOrder;
    QTimer m_frameSettle;
    int m_clearTop = 0;
    // Rows at the picture's bottom that hold only its ground colour.
    int m_emptyBottom = 0;
    int m_designLeft = 0;
    int m_designTop = 0;
};
