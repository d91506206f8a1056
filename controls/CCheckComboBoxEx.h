#pragma once

#include "controls/CCheckComboBox.h"

#include <unordered_map>

namespace CustomUICtrls {

// A check combo box that keeps checks and colours per item in a table of its own, may allow
// only one checked item and lets a derived class veto a change. The table follows its items
// when items are inserted or removed.
class CCheckComboBoxEx : public CCheckComboBox
{
    Q_OBJECT
public:
    explicit CCheckComboBoxEx(QWidget* parent = nullptr);

    // -1 for an index outside the items, a second check where only one is allowed, or a veto.
    int SetCheck(int index, int check) override;
    int GetCheck(int index) const override;
    // Exactly 1 accepts the change.
    virtual int OnItemCheckStateChanged(int index, int newCheck, int oldCheck);

    int GetCheckedCount() const;
    // False for an index outside the items.
    bool SetItemBkColor(int index, quint32 colour);
    quint32 GetItemBkColor(int index);
    void SetAllowMultipleCheck(bool allow) { m_allowMultipleCheck = allow; }
    bool GetAllowMultipleCheck() const { return m_allowMultipleCheck; }
    // The number of items left, or -1 for an index outside the items.
    int DeleteString(int index);
    void ResetContent();

    void DrawItem(QPainter& painter, const QRect& rect, int index, bool selected, bool focused) override;

private:
    struct ItemState
    {
        int check = 0;
        quint32 background = 0;
        quint32 text = 0;
    };
    // 32-bit FNV-1a over the index's bytes.
    struct IndexHash
    {
        size_t operator()(int index) const;
    };

    ItemState& state(int index);
    // Re-keys the states of the items from first on by the given number of places.
    void moveStatesFrom(int first, int by);

    bool m_allowMultipleCheck = true;
    std::unordered_map<int, ItemState, IndexHash> m_states;
};

} // namespace CustomUICtrls
