#pragma once

#include "Anchors.h"

#include <QColor>
#include <QStringList>
#include <QWidget>

class TTwoJumper;

// The container of one option's controls, shown inside a highlight's popup. It keeps the
// option's description lines for the popup, waits with its final anchors until the popup
// hosts it, and can make its two-pin jumpers a radio group.
//
// Focus policy: Qt::NoFocus. The panel is no tab stop and a click on its background takes
// no focus; the popup's setFocus() still gives it the focus (programmatic focus ignores the
// policy), and that is what fires OnEnter.
class TRadioPanel : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool RadioEnabled READ RadioEnabled WRITE setRadioEnabled)
    Q_PROPERTY(QStringList Lines READ Lines WRITE setLines)
    Q_PROPERTY(int MemoHeight READ MemoHeight WRITE setMemoHeight)
    Q_PROPERTY(Anchor::Anchors FinalAnchors READ FinalAnchors WRITE setFinalAnchors)
    Q_PROPERTY(QColor Color READ Color WRITE setColor)
    Q_PROPERTY(TBevelCut BevelOuter READ BevelOuter WRITE setBevelOuter)

public:
    enum TBevelCut : quint8 { bvNone, bvLowered, bvRaised };
    Q_ENUM(TBevelCut)

    explicit TRadioPanel(QWidget *parent = nullptr);
    ~TRadioPanel() override;
    Q_DISABLE_COPY_MOVE(TRadioPanel)

    bool RadioEnabled() const;
    void setRadioEnabled(bool value);
    QStringList Lines() const;
    void setLines(const QStringList &value);
    int MemoHeight() const;
    void setMemoHeight(int value);
    Anchor::Anchors FinalAnchors() const;
    // Once hosted the panel takes the new anchors at once.
    void setFinalAnchors(Anchor::Anchors value);
    QColor Color() const;
    void setColor(const QColor &value);
    TBevelCut BevelOuter() const;
    void setBevelOuter(TBevelCut value);

    // Set by the popup that has taken the panel in; nothing clears it.
    bool Hosted() const;
    void setHosted();

    // Makes `Jumper` the only closed two-pin jumper among the panel's children; other
    // controls are left alone. OnRadioChange tells whether any jumper had to change.
    void SelectJumper(TTwoJumper *Jumper);

Q_SIGNALS:
    void OnRadioChange(QObject *Sender);
    void OnActivate(QObject *Sender);
    void OnDeactivate(QObject *Sender);
    void OnEnter(QObject *Sender);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void focusChanged(QWidget *old, QWidget *now);
    bool contains(const QWidget *widget) const;

    bool radioEnabled = false;
    QStringList lines;
    int memoHeight = 58;
    Anchor::Anchors finalAnchors = Anchor::akLeft | Anchor::akTop;
    QColor color;
    TBevelCut bevelOuter = bvNone;
    bool hosted = false;
    bool designHidden = false;
};
