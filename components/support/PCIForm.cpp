#include "PCIForm.h"

#include "Anchors.h"
#include "FitToControls.h"
#include "LayoutFont.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>

TPCIForm::TPCIForm(QWidget *owner) : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("PCIForm"));
    // The size every window built in code starts from; the Close button is placed from it.
    resize(320, 240);

    m_pciMemo = new QPlainTextEdit(this);
    m_pciMemo->setObjectName(QStringLiteral("PCIMemo"));
    m_pciMemo->setGeometry(8, 8, 305, 89);
    m_pciMemo->setFont(LayoutFont::make(QStringLiteral("Tahoma"), 13, true)); // 10 points at 96 pixels per inch
    m_pciMemo->setReadOnly(true);
    m_pciMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pciMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    m_closeButton = new QPushButton(QStringLiteral("Close"), this);
    m_closeButton->setObjectName(QStringLiteral("CloseButton"));
    m_closeButton->setGeometry((frameGeometry().width() - 73) / 2, 105, 73, 25);
    setTabOrder(m_closeButton, m_pciMemo);
    m_closeButton->setFocus();

    // Unlike the support window, the button is not centred again after the fit.
    FitToControls(this);
    Anchor::setAnchors(m_pciMemo, Anchor::akLeft | Anchor::akTop | Anchor::akRight | Anchor::akBottom);
    Anchor::setAnchors(m_closeButton, Anchor::akBottom);
}

void TPCIForm::keyPressEvent(QKeyEvent *event)
{
    // Close is the cancel button.
    if (event->key() == Qt::Key_Escape)
        m_closeButton->click();
    else
        QWidget::keyPressEvent(event);
}
