#pragma once

#include <QObject>

class QKeyEvent;

// Which keys are held down right now, for the tools that change behaviour while a key is held
// (Space pans, Space moves a rubber band). Qt has no such query: the state is kept from the key
// events the application delivers, and is dropped when the application loses the focus.
class CKeyState : public QObject
{
public:
    // Starts watching the application's key events; later calls do nothing.
    static void Install();
    static bool IsDown(int key);
    // For event filters that swallow key events before they reach the application's watch.
    static void Record(const QKeyEvent& event);
    static void Clear();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
