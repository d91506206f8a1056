#pragma once

#include <QtGlobal>

#include <array>

class CRuntimeClass;

namespace CustomUICtrls {

// The kind of a layout property's value, numbered as OLE variants number their types.
enum class PropertyValueType : quint16
{
    Empty = 0,
    I4 = 3,
    BStr = 8,
    Bool = 11,
    UI2 = 18,
};

// A property of the layout property grid: its id, the kind of its value and the layout class
// that has it. The grid hangs the entry of an id on the property's last sub-item.
struct LayoutPropertyEntry
{
    int id;
    PropertyValueType type;
    const CRuntimeClass* layoutClass;
};

// The entry of property id n is entry n; the last entry is empty and ends the table.
const std::array<LayoutPropertyEntry, 19>& LayoutPropertyTable();
// The entry of a property id, or null for an id the table does not hold.
const LayoutPropertyEntry* LayoutPropertyEntryOf(int id);

} // namespace CustomUICtrls
