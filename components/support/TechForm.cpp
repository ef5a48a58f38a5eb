#include "TechForm.h"

#include "Anchors.h"
#include "CentreOnOwner.h"
#include "FitToControls.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>

TTechForm::TTechForm(QWidget *owner) : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("TechForm"));
    setWindowTitle(QStringLiteral("Technical Support"));

    m_techMemo = new QPlainTextEdit(this);
    m_techMemo->setObjectName(QStringLiteral("TechMemo"));
    m_techMemo->setGeometry(8, 8, 305, 89);
    m_techMemo->setReadOnly(true);
    m_techMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_techMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    m_closeButton = new QPushButton(QStringLiteral("Close"), this);
    m_closeButton->setObjectName(QStringLiteral("CloseButton"));
    m_closeButton->setGeometry(165, 105, 73, 25);
    setTabOrder(m_closeButton, m_techMemo);
    m_closeButton->setFocus();

    FitToControls(this);
    Anchor::setAnchors(m_techMemo, Anchor::akLeft | Anchor::akTop | Anchor::akRight | Anchor::akBottom);
    m_closeButton->move((width() - m_closeButton->width()) / 2, m_closeButton->y());
    Anchor::setAnchors(m_closeButton, Anchor::akBottom);
}

void TTechForm::keyPressEvent(QKeyEvent *event)
{
    // Close is the cancel button.
    if (event->key() == Qt::Key_Escape)
        m_closeButton->click();
    else
        QWidget::keyPressEvent(event);
}

void TTechForm::showEvent(QShowEvent *event)
{
    // A window never placed goes where the system puts it: on a bare X server, and under
    // window managers that find no free room beside a maximised main window, that is the
    // screen's corner, over the main window's menu. Opened from the menu, the window is where
    // the user's next key goes: Escape closes it.
    QWidget::showEvent(event);
    ShowOverOwner(this, m_placed);
}
