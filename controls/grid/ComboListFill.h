#pragma once

#include <QString>
#include <QtGlobal>

#include <utility>
#include <vector>

class QComboBox;

namespace CustomUICtrls {

// The list of a drop-down cell as its filler callback makes it: the items with their data, the
// first item carrying current selected. The number of items; 0 without a list.
int FillComboList(QComboBox* combo, const std::vector<std::pair<QString, quint32>>& items, quint32 current);
// Names whose item data is their position.
int FillComboListOfNames(QComboBox* combo, const std::vector<QString>& names, quint32 current);

} // namespace CustomUICtrls
