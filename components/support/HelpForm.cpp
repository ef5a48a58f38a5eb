#include "HelpForm.h"

#include "AccessibleControl.h"
#include "Anchors.h"
#include "CentreOnOwner.h"
#include "ErrorReport.h"
#include "FitToControls.h"
#include "LayoutFont.h"
#include "ShowFirstPopup.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QTextEdit>

namespace {

// The controls a board picture sits among: on a main window that is its central widget.
QList<QWidget *> controlsOf(QWidget *window)
{
    QList<QWidget *> controls;
    const auto addChildrenOf = [&controls](QWidget *parent) {
        for (QObject *child : parent->children()) {
            if (auto *control = qobject_cast<QWidget *>(child); control && !control->isWindow())
                controls.append(control);
        }
    };
    if (auto *mainWindow = qobject_cast<QMainWindow *>(window); mainWindow && mainWindow->centralWidget())
        addChildrenOf(mainWindow->centralWidget());
    addChildrenOf(window);
    return controls;
}

// Assistive technology hears the help window as a dialog named by its title.
QAccessibleInterface *accessibleHelp(const QString &, QObject *object)
{
    if (auto *help = qobject_cast<THelpForm *>(object))
        return new AccessibleControl(help, QAccessible::Dialog);
    return nullptr;
}

} // namespace

THelpForm::THelpForm(QWidget *owner) : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("HelpForm"));
    setWindowTitle(QStringLiteral("Instructions for Settings utility"));
    // Installing the same factory again is ignored.
    QAccessible::installFactory(accessibleHelp);

    m_helpLabel = new QLabel(QStringLiteral("How to use this program"), this);
    m_helpLabel->setObjectName(QStringLiteral("HelpLabel"));
    m_helpLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_helpLabel->setFont(LayoutFont::make(QStringLiteral("Verdana"), 16, true)); // 12 points at 96 pixels per inch

    m_helpRich = new QTextEdit(this);
    m_helpRich->setObjectName(QStringLiteral("HelpRich"));
    m_helpRich->setGeometry(0, 24, 305, 73);
    m_helpRich->setReadOnly(true);
    // A caret lets a screen reader read the help line by line with the arrow keys.
    m_helpRich->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_helpRich->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_helpRich->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QPalette richPalette = m_helpRich->palette();
    richPalette.setColor(QPalette::Base, QColor(0xDD, 0xDD, 0xDD));
    m_helpRich->setPalette(richPalette);

    m_startButton = new QPushButton(QStringLiteral("Start"), this);
    m_startButton->setObjectName(QStringLiteral("StartButton"));
    m_startButton->setGeometry(0, 105, 173, 25);
    m_startButton->setDefault(true);
    setTabOrder(m_startButton, m_helpRich);
    m_startButton->setFocus();
    connect(m_startButton, &QPushButton::clicked, this, [this] { StartButtonClick(m_startButton); });

    // The label runs across the top of the client area, which is as wide as the text.
    resize(m_helpRich->width(), height());
    m_helpLabel->setGeometry(0, 0, width(), m_helpLabel->sizeHint().height());
    FitToControls(this);
    resize(width(), height() + 8);

    Anchor::setAnchors(m_helpLabel, Anchor::akLeft | Anchor::akTop | Anchor::akRight);
    Anchor::setAnchors(m_helpRich, Anchor::akLeft | Anchor::akTop | Anchor::akRight | Anchor::akBottom);
    m_startButton->move((width() - m_startButton->width()) / 2, m_startButton->y());
    Anchor::setAnchors(m_startButton, Anchor::akBottom);
}

void THelpForm::StartButtonClick(QObject *Sender)
{
    Q_UNUSED(Sender)
    ErrorReport::guard([&] {
        hide();
        QWidget *owner = parentWidget();
        if (!owner)
            return;
        for (QWidget *control : controlsOf(owner)) {
            if (control->inherits("TBoardImage")) {
                QEvent showFirst(WM_SHOWFIRSTPOPUP);
                QCoreApplication::sendEvent(control, &showFirst);
                return;
            }
        }
    });
}

void THelpForm::keyPressEvent(QKeyEvent *event)
{
    // Start is both the default and the cancel button.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        m_startButton->click();
        break;
    default:
        QWidget::keyPressEvent(event);
        break;
    }
}

void THelpForm::PrepareFirstShow()
{
    if (m_prepared)
        return;
    m_prepared = true;
    if (!isVisible()) {
        // The window system's window too, so that showing it only maps it.
        create();
        QImage scratch(size(), QImage::Format_RGB32);
        render(&scratch);
    }
    // A reader opens the help at its title, not where filling the document left the view.
    m_helpRich->moveCursor(QTextCursor::Start);
    // The focus rests on Start; a screen reader hears the help text as its description and as
    // the window's, so the instructions are read when the window opens.
    const QString help = m_helpRich->toPlainText().simplified();
    setAccessibleDescription(help);
    m_startButton->setAccessibleDescription(help);
}

void THelpForm::showEvent(QShowEvent *event)
{
    PrepareFirstShow();
    QWidget::showEvent(event);
    // Whoever shows the help, the timer or the menu, the reader's next key is for it: Escape or
    // Enter starts the walk at once.
    ShowOverOwner(this, m_placed);
}
