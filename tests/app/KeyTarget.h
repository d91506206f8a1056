#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>

// Counts the keys it receives; one that does not use them leaves them to its parent.
class KeyTarget : public QWidget
{
public:
    using QWidget::QWidget;
    int received = 0;
    bool usesKeys = true;

    // Sends the press as a program does, then releases the key with no modifier held: Qt takes
    // the modifiers of a sent press for the keyboard's and keeps them until a release says
    // otherwise, so a start-up run later in the process would find Ctrl still down.
    void PressAndRelease(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text = {})
    {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(this, &press);
        QTest::keyRelease(this, key);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        ++received;
        event->setAccepted(usesKeys);
    }
};
