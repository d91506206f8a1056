#pragma once

#include "ModalWait.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QObject>
#include <QTest>

// Once a popup menu is up, picks the command as a user does with the keys, opening the submenu
// that holds it first; a menu without it is dismissed. A submenu that does not come up within
// ModalWait's time fails the test, and the menus are closed.
class MenuCommandChooser : public QObject
{
public:
    explicit MenuCommandChooser(int command) : m_command(command) { m_timer = startTimer(0); }
    bool chosen = false;
    bool done = false; // the menu was answered

protected:
    void timerEvent(QTimerEvent*) override
    {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu && menu == m_opened && m_submenuDeadline.hasExpired()) {
            killTimer(m_timer);
            done = true;
            ADD_FAILURE() << "waited " << ModalWait::timeoutSeconds() << " s for the submenu holding command "
                          << m_command << "; closed " << ModalWait::dismissOpen();
            return;
        }
        if (!menu || menu == m_opened)
            return;
        for (QAction* action : menu->actions()) {
            if (action->isSeparator() || !action->isEnabled())
                continue;
            if (action->data().toInt() == m_command && !action->menu()) {
                killTimer(m_timer);
                chosen = done = true;
                menu->setActiveAction(action);
                QTest::keyClick(menu, Qt::Key_Return);
                return;
            }
            if (action->menu() && holds(*action->menu())) {
                m_opened = menu;
                m_submenuDeadline = ModalWait::deadline();
                menu->setActiveAction(action);
                QTest::keyClick(menu, Qt::Key_Right);
                return;
            }
        }
        killTimer(m_timer);
        done = true;
        QTest::keyClick(menu, Qt::Key_Escape);
    }

private:
    bool holds(const QMenu& menu) const
    {
        for (const QAction* action : menu.actions())
            if (action->data().toInt() == m_command || (action->menu() && holds(*action->menu())))
                return true;
        return false;
    }

    int m_command;
    int m_timer = 0;
    QMenu* m_opened = nullptr;
    QDeadlineTimer m_submenuDeadline;
};
