#pragma once

#include "ModalWait.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QObject>
#include <QStringList>
#include <QTest>

#include <functional>

// Once a popup menu is up, picks the first item the chooser takes, with the keyboard as a user
// would, or dismisses the menu when it takes none; a submenu taken is opened and answered the
// same way. Keeps the menu, its default item and the data of its items ("|" for a separator)
// as they were shown. A submenu taken that does not come up within ModalWait's time fails the
// test, and the menus are closed.
class PopupMenuAnswer : public QObject
{
public:
    using Chooser = std::function<bool(const QAction&)>;
    explicit PopupMenuAnswer(Chooser choose) : m_choose(std::move(choose)) { m_timer = startTimer(0); }

    QMenu* shown = nullptr;
    QAction* defaultAction = nullptr;
    QStringList items;

protected:
    void timerEvent(QTimerEvent*) override
    {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // Until the submenu taken is up, the menu that opened it stays the active one.
        if (menu && menu == m_answered && m_submenuDeadline.hasExpired()) {
            killTimer(m_timer);
            ADD_FAILURE() << "waited " << ModalWait::timeoutSeconds() << " s for a submenu of "
                          << menu->title().toStdString() << "; closed " << ModalWait::dismissOpen();
            return;
        }
        if (!menu || menu == m_answered)
            return;
        m_answered = menu;
        m_submenuDeadline = ModalWait::deadline();
        if (!shown) {
            shown = menu;
            defaultAction = menu->defaultAction();
            for (const QAction* action : menu->actions())
                items << (action->isSeparator() ? QStringLiteral("|") : action->data().toString());
        }
        for (QAction* action : menu->actions())
            if (!action->isSeparator() && m_choose && m_choose(*action)) {
                menu->setActiveAction(action);
                QTest::keyClick(menu, Qt::Key_Return);
                if (!action->menu())
                    killTimer(m_timer);
                return;
            }
        killTimer(m_timer);
        if (menu == shown)
            QTest::keyClick(menu, Qt::Key_Escape);
        else
            shown->close();
    }

private:
    Chooser m_choose;
    int m_timer = 0;
    QMenu* m_answered = nullptr;
    QDeadlineTimer m_submenuDeadline;
};
