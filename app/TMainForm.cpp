#include "TMainForm.h"

#include "ui_TMainForm.h"

#include "LayoutReferences.h"

TMainForm::TMainForm(QWidget *parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::TMainForm>())
{
    ui->setupUi(this);
    LayoutReferences::Resolve(this);

    // The layout's font is 8 points at 96 pixels per inch: a pixel size of 11.
    QFont pageFont(QStringLiteral("MS Sans Serif"));
    pageFont.setPixelSize(11);
    setFont(pageFont);

    QPalette page = palette();
    page.setColor(QPalette::Window, Qt::white);
    setPalette(page);
    setAutoFillBackground(true);

    FormCreate();
}

TMainForm::~TMainForm() = default;

void TMainForm::FormCreate()
{
}

void TMainForm::Exit2Click()
{
    close();
}

void TMainForm::Howtousethisprogram1Click()
{
}

void TMainForm::TechnicalSupport1Click()
{
}
