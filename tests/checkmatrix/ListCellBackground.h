#pragma once

#include "controls/CListCtrlEx.h"
#include "platform/ColorRef.h"

#include <QBrush>

// The background a list cell is painted on, as a stored colour.
inline quint32 ListCellBackground(const CustomUICtrls::CListCtrlEx& list, int row, int column)
{
    return fromQColor(list.model()->data(list.model()->index(row, column), Qt::BackgroundRole).value<QBrush>().color());
}
