#pragma once

#include <QMainWindow>

#include <memory>

namespace Ui {
class TMainForm;
}

// The one main window: the card page built from its stored layout, and the menu.
class TMainForm : public QMainWindow
{
    Q_OBJECT

public:
    explicit TMainForm(QWidget *parent = nullptr);
    ~TMainForm() override;
    Q_DISABLE_COPY_MOVE(TMainForm)

    // The stored layout's components, by their component names.
    Ui::TMainForm &layout() const { return *ui; }

public Q_SLOTS:
    void FormCreate();
    void Exit2Click();
    void Howtousethisprogram1Click();
    void TechnicalSupport1Click();

private:
    std::unique_ptr<Ui::TMainForm> ui;
};
