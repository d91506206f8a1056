#pragma once

#include "CommandEffectProbe.h"
#include "MenuCommandChooser.h"
#include "PopupMenuAnswer.h"

#include <QAction>
#include <QMenu>
#include <QStringList>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <vector>

// One command of a menu or toolbar as its audit tries it: the states (bits of the test's own)
// in which its rule enables it and what it does, chosen in the first of them.
struct CommandCase
{
    int command;
    unsigned enabledIn;
    int effects;        // any of the probe's effects; 0 for a command that keeps what it asks for
    int before = 0;     // a command chosen first, whose result it works on (the test's own codes below 0)
    unsigned runIn = 0; // the state it is chosen in; the first it is enabled in for 0

    unsigned RunState() const
    {
        const unsigned states = runIn ? runIn : enabledIn;
        return states & (~states + 1);
    }
};

// The command items of the menu and of its submenus, each with whether it is enabled.
inline void CollectMenuCommands(const QMenu& menu, std::map<int, bool>& items)
{
    for (const QAction* action : menu.actions()) {
        if (action->menu())
            CollectMenuCommands(*action->menu(), items);
        else if (!action->isSeparator())
            items[action->data().toInt()] = action->isEnabled();
    }
}

// The command items, with whether each is enabled, of the popup menu that opening shows (read
// while it is up, since a menu may live only as long as it is shown), then dismissed.
inline std::map<int, bool> ShownMenuCommands(const std::function<void()>& open)
{
    std::map<int, bool> items;
    PopupMenuAnswer answer([&items](const QAction& action) {
        if (action.menu())
            CollectMenuCommands(*action.menu(), items);
        else
            items[action.data().toInt()] = action.isEnabled();
        return false;
    });
    open();
    EXPECT_NE(answer.shown, nullptr) << "no menu shown";
    return items;
}

// Picks the command in the popup menu that opening shows, as a user does; while it is up the
// probe takes that menu for the one the command is chosen from.
inline void ChooseMenuCommand(int command, const std::function<void()>& open, CommandEffectProbe* probe = nullptr)
{
    MenuCommandChooser chooser(command);
    if (probe)
        probe->ownMenuWhile([&chooser] { return !chooser.done; });
    open();
    EXPECT_TRUE(chooser.chosen) << "command " << command << " was not in the menu";
}

// The commands shown are exactly those of the table, each enabled as its rule says in the state.
inline void ExpectCommandStates(const std::map<int, bool>& shown, const std::vector<CommandCase>& cases,
                                unsigned state, const char* where)
{
    std::set<int> listed;
    for (const CommandCase& item : cases)
        listed.insert(item.command);
    std::set<int> commands;
    for (const auto& [command, enabled] : shown)
        commands.insert(command);
    EXPECT_EQ(commands, listed) << where << " in state " << state;
    for (const CommandCase& item : cases) {
        const auto found = shown.find(item.command);
        if (found != shown.end()) {
            EXPECT_EQ(found->second, (item.enabledIn & state) != 0)
                << where << ": command " << item.command << " enabled in state " << state;
        }
    }
}

// The command, chosen, did what its case says and owned up to nothing left undone.
inline void ExpectCommandDidItsWork(const CommandCase& item, int kinds, const QStringList& seen)
{
    if (item.effects) {
        EXPECT_NE(kinds & item.effects, 0) << "command " << item.command << " did " << qPrintable(seen.join(", "));
    }
    const QStringList refused = CommandEffectProbe::refusals();
    EXPECT_TRUE(refused.isEmpty()) << "command " << item.command << ": " << qPrintable(refused.join(" | "));
}
