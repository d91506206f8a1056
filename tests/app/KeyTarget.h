#pragma once

#include <QWidget>

// Counts the keys it receives.
class KeyTarget : public QWidget
{
public:
    using QWidget::QWidget;
    int received = 0;

protected:
    void keyPressEvent(QKeyEvent*) override { ++received; }
};
