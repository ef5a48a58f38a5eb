#pragma once

#include <QLabel>

// The page's caption label. With AutoSize on (the default) it takes the size of its caption,
// keeping its left and top, so that a substituted font wider than the layout's own never
// clips a caption; with AutoSize off it keeps the size the layout gives it.
class TLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE setAutoSize)

public:
    explicit TLabel(QWidget *parent = nullptr);
    Q_DISABLE_COPY_MOVE(TLabel)

    bool AutoSize() const;
    void setAutoSize(bool value);

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void fitCaption();

    bool autoSize = true;
};
