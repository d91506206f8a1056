#pragma once

#include "services/IAppInterface.h"

#include <QIcon>
#include <QString>

#include <functional>
#include <map>
#include <unordered_map>

namespace UniversalDbUI {

// The icons the accessory grids draw, by their picture ids.
enum UDMAccessoryIcon : int {
    EditIcon = 585,
    EmptyEditIcon = 586,
    DropDownIcon = 560,
    ViewIcon = 576,
    ValueFilterIcon = 589,
    TextSearchIcon = 686,
};

// A column of an accessory grid as its table lists it: the title's text by section and key.
struct UDMAccessoryColumnText
{
    const char* section;
    const char* key; // null: the English title stands
    const char* english;
    float widthShare;
    int headerIcon; // 0: none
};

// A column as the grid shows it.
struct UDMAccessoryColumn
{
    QString title;
    bool hidden = false;
    float widthShare = 0.0f;
    QIcon headerIcon;
};

// The columns of the table in key order, with each key's position.
template <size_t Count>
void BuildAccessoryColumns(const UDMAccessoryColumnText (&texts)[Count], const std::function<QIcon(int)>& icon,
                           std::map<int, UDMAccessoryColumn>& columns, std::unordered_map<int, int>& positions)
{
    columns.clear();
    positions.clear();
    for (int key = 0; key < int(Count); ++key) {
        const UDMAccessoryColumnText& column = texts[key];
        const QString english = QString::fromUtf8(column.english);
        columns[key] = {column.key ? IAppInterface::TextOf(QLatin1String(column.section), QLatin1String(column.key),
                                                           english)
                                   : english,
                        false, column.widthShare, column.headerIcon ? icon(column.headerIcon) : QIcon()};
    }
    int position = 0;
    for (const auto& entry : columns)
        positions[entry.first] = position++;
}

} // namespace UniversalDbUI
