#pragma once

#include <iterator>
#include <vector>

namespace RiskAssessmentUI {

// What a view's own context menu dispatches: the commands it runs when one is chosen there,
// apart from what the frame's handlers answer. A view whose menu depends on what a right click
// is over (a tree's node kind) answers for the menu of the place the last right click made
// current.
class IContextCommands
{
public:
    virtual ~IContextCommands() = default;
    virtual std::vector<int> ContextCommandIds() = 0;
};

// The entry of the command in a table of context commands, each naming its command in
// `command`; null when the table has none, so that nothing else runs from the menu.
template <class Table>
auto ContextCommandOf(const Table& table, int command) -> decltype(&*std::begin(table))
{
    for (const auto& entry : table)
        if (int(entry.command) == command)
            return &entry;
    return nullptr;
}

// The commands of such a table, in its order.
template <class Table>
std::vector<int> ContextCommandIdsOf(const Table& table)
{
    std::vector<int> ids;
    for (const auto& entry : table)
        ids.push_back(int(entry.command));
    return ids;
}

} // namespace RiskAssessmentUI
