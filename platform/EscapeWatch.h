#pragma once

#include <QObject>

// While a long operation blocks the program, the user's input is held back from every window; an
// Escape among it is remembered until the operation asks, between two of its steps. A question
// to the user needs the watch gone while it is shown.
class EscapeWatch : public QObject
{
public:
    EscapeWatch();
    ~EscapeWatch() override;

    bool PressedSinceLastAsk();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_pressed = false;
};
