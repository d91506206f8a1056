#include "controls/CCheckComboBoxEx.h"

#include "platform/ColorRef.h"

#include <QAbstractItemView>
#include <QPainter>
#include <algorithm>
#include <vector>

namespace CustomUICtrls {

size_t CCheckComboBoxEx::IndexHash::operator()(int index) const
{
    quint32 hash = 2166136261u;
    const auto bytes = reinterpret_cast<const unsigned char*>(&index);
    for (size_t i = 0; i < sizeof index; ++i) {
        hash ^= bytes[i];
        hash *= 16777619u;
    }
    return hash;
}

CCheckComboBoxEx::CCheckComboBoxEx(QWidget* parent)
    : CCheckComboBox(parent)
{
    connect(model(), &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) { moveStatesFrom(first, last - first + 1); });
    connect(model(), &QAbstractItemModel::rowsAboutToBeRemoved, this, [this](const QModelIndex&, int first, int last) {
        for (int i = first; i <= last; ++i)
            m_states.erase(i);
        moveStatesFrom(last + 1, -(last - first + 1));
    });
    connect(model(), &QAbstractItemModel::modelAboutToBeReset, this, [this] { m_states.clear(); });
}

void CCheckComboBoxEx::moveStatesFrom(int first, int by)
{
    std::vector<std::pair<int, ItemState>> moved;
    for (auto it = m_states.begin(); it != m_states.end();) {
        if (it->first >= first) {
            moved.emplace_back(it->first + by, it->second);
            it = m_states.erase(it);
        } else {
            ++it;
        }
    }
    for (const auto& [index, itemState] : moved)
        m_states[index] = itemState;
}

CCheckComboBoxEx::ItemState& CCheckComboBoxEx::state(int index)
{
    auto it = m_states.find(index);
    if (it == m_states.end())
        it = m_states.emplace(index, ItemState{0, fromQColor(palette().color(QPalette::Base)),
                                               fromQColor(palette().color(QPalette::Text))})
                 .first;
    return it->second;
}

int CCheckComboBoxEx::SetCheck(int index, int check)
{
    if (index < 0 || index >= count())
        return -1;
    // Clearing stays possible where only one check is allowed, else the box could never change again.
    if (!m_allowMultipleCheck && check != 0 && GetCheckedCount() > 0)
        return -1;
    if (OnItemCheckStateChanged(index, check, GetCheck(index)) != 1)
        return -1;
    state(index).check = check;
    CheckChanged();
    return index;
}

int CCheckComboBoxEx::GetCheck(int index) const
{
    const auto it = m_states.find(index);
    return it == m_states.end() ? 0 : it->second.check;
}

int CCheckComboBoxEx::OnItemCheckStateChanged(int, int, int)
{
    return 1;
}

int CCheckComboBoxEx::GetCheckedCount() const
{
    return int(std::count_if(m_states.begin(), m_states.end(), [](const auto& entry) { return entry.second.check != 0; }));
}

bool CCheckComboBoxEx::SetItemBkColor(int index, quint32 colour)
{
    if (index < 0 || index >= count())
        return false;
    state(index).background = colour;
    CheckChanged();
    return true;
}

quint32 CCheckComboBoxEx::GetItemBkColor(int index)
{
    return state(index).background;
}

int CCheckComboBoxEx::DeleteString(int index)
{
    if (index < 0 || index >= count())
        return -1;
    removeItem(index);
    return count();
}

void CCheckComboBoxEx::ResetContent()
{
    m_states.clear();
    clear();
}

void CCheckComboBoxEx::DrawItem(QPainter& painter, const QRect& rect, int index, bool selected, bool focused)
{
    // The item's own colours always; the selection shows only as the focus rectangle.
    const ItemState& colours = state(index);
    PaintItem(painter, rect, index, colours.check != 0, toQColor(colours.background), toQColor(colours.text),
              focused && selected);
}

} // namespace CustomUICtrls
