#include "controls/CModeless.h"
#include "controls/CModelessWithMenu.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QVBoxLayout>

namespace {

// An owner that records what its modeless dialogs tell it.
struct Owner : QWidget
{
    std::vector<std::pair<unsigned, QDialog*>> closed;
    bool event(QEvent* event) override
    {
        if (event->type() == CModelessClosedEvent::EventType) {
            const auto* notice = static_cast<CModelessClosedEvent*>(event);
            closed.emplace_back(notice->TemplateId(), notice->Dialog());
            return true;
        }
        return QWidget::event(event);
    }
};

void pressKey(QWidget* widget, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
}

TEST(Modeless, EscapeClosesNotifiesTheOwnerAndDeletes)
{
    Owner owner;
    auto* dialog = new CModeless(0, nullptr);
    ASSERT_TRUE(dialog->Create(512, &owner));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->isModal());
    const QPointer<CModeless> alive(dialog);
    pressKey(dialog, Qt::Key_Escape);
    ASSERT_EQ(owner.closed.size(), 1u);
    EXPECT_EQ(owner.closed[0].first, 512u);
    EXPECT_EQ(owner.closed[0].second, dialog);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull());
}

TEST(Modeless, OkClosesOnceAndAnOwnerlessDialogStillDeletes)
{
    Owner owner;
    auto* dialog = new CModeless(600, &owner);
    dialog->Create(600, &owner);
    dialog->accept();
    dialog->reject();
    EXPECT_EQ(owner.closed.size(), 1u);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    auto* lone = new CModeless(601);
    lone->Create(601, nullptr);
    const QPointer<CModeless> alive(lone);
    lone->reject();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull());
}

QAction* addItem(QMenu* menu, int id)
{
    QAction* action = menu->addAction(QStringLiteral("item %1").arg(id));
    action->setData(id);
    return action;
}

TEST(ModelessWithMenu, UpdatesSkipNoItemWhenAHandlerRemovesItems)
{
    auto* dialog = new CModelessWithMenu(700);
    new QVBoxLayout(dialog);
    auto* bar = new QMenuBar(dialog);
    QMenu* popup = bar->addMenu(QStringLiteral("File"));
    for (int id : {101, 102, 103, 104})
        addItem(popup, id);
    dialog->SetMenu(bar);
    EXPECT_EQ(dialog->GetMenu(), bar);

    std::vector<int> updated;
    for (int id : {101, 102, 103, 104})
        dialog->OnUpdateCommand(id, [&updated](CCmdUI& state) {
            updated.push_back(state.m_nID);
            state.Enable();
        });
    // 102 removes itself; 103 removes the item before it.
    dialog->OnUpdateCommand(102, [&updated](CCmdUI& state) {
        updated.push_back(state.m_nID);
        state.m_pMenu->removeAction(state.m_pAction);
    });
    dialog->OnUpdateCommand(103, [&updated, popup](CCmdUI& state) {
        updated.push_back(state.m_nID);
        popup->removeAction(popup->actions().first());
        state.Enable(false);
    });
    emit popup->aboutToShow();
    EXPECT_EQ(updated, (std::vector<int>{101, 102, 103, 104}));
    ASSERT_EQ(popup->actions().size(), 2);
    EXPECT_FALSE(popup->actions()[0]->isEnabled());
    EXPECT_TRUE(popup->actions()[1]->isEnabled());
    delete dialog;
}

TEST(ModelessWithMenu, ItemsWithoutHandlersAreDisabledButSystemCommandsAndSubMenusAreNot)
{
    CModelessWithMenu dialog(701);
    auto* bar = new QMenuBar(&dialog);
    QMenu* popup = bar->addMenu(QStringLiteral("Edit"));
    QAction* handled = addItem(popup, 201);
    QAction* unhandled = addItem(popup, 202);
    popup->addSeparator();
    QAction* system = addItem(popup, 0xF060);
    QMenu* sub = popup->addMenu(QStringLiteral("More"));
    QAction* inner = addItem(sub, 203);
    QMenu* empty = popup->addMenu(QStringLiteral("Empty"));
    QAction* checked = addItem(popup, 204);
    dialog.SetMenu(bar);

    int commands = 0;
    dialog.OnCommand(201, [&commands] { ++commands; });
    std::vector<int> updated;
    dialog.OnUpdateCommand(203, [&updated](CCmdUI& state) {
        updated.push_back(state.m_nID);
        state.Enable(false);
    });
    dialog.OnUpdateCommand(204, [](CCmdUI& state) {
        state.SetCheck();
        state.SetText(QStringLiteral("Checked"));
    });
    emit popup->aboutToShow();
    EXPECT_TRUE(handled->isEnabled());
    EXPECT_FALSE(unhandled->isEnabled());
    EXPECT_TRUE(system->isEnabled());
    EXPECT_EQ(updated, std::vector<int>{203}); // the sub-menu's item goes by its first command
    EXPECT_FALSE(sub->menuAction()->isEnabled());
    EXPECT_TRUE(empty->menuAction()->isEnabled());
    EXPECT_TRUE(checked->isChecked());
    EXPECT_EQ(checked->text(), QStringLiteral("Checked"));
    // An enabled state set by the update handler of 204 was not, so it has no command: disabled.
    EXPECT_FALSE(checked->isEnabled());

    emit sub->aboutToShow();
    EXPECT_FALSE(inner->isEnabled());
    handled->trigger();
    EXPECT_EQ(commands, 1);
}
} // namespace
