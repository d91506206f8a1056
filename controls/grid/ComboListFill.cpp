#include "controls/grid/ComboListFill.h"

#include <QComboBox>

namespace CustomUICtrls {

int FillComboList(QComboBox* combo, const std::vector<std::pair<QString, quint32>>& items, quint32 current)
{
    if (!combo)
        return 0;
    for (const auto& [text, data] : items)
        combo->addItem(text, data);
    if (const int selected = combo->findData(current); selected >= 0)
        combo->setCurrentIndex(selected);
    return combo->count();
}

int FillComboListOfNames(QComboBox* combo, const std::vector<QString>& names, quint32 current)
{
    std::vector<std::pair<QString, quint32>> items;
    items.reserve(names.size());
    for (std::size_t index = 0; index < names.size(); ++index)
        items.emplace_back(names[index], quint32(index));
    return FillComboList(combo, items, current);
}

} // namespace CustomUICtrls
