#include "modules/checkmatrix/dialogs/DropDownWidth.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QStyle>

#include <algorithm>

void FitDropDownWidth(QComboBox& list, int firstItem)
{
    const QFontMetrics metrics(list.font());
    int widest = 0;
    for (int item = firstItem; item < list.count(); ++item)
        widest = std::max(widest, metrics.horizontalAdvance(list.itemText(item)));
    const QStyle* style = list.style();
    list.view()->setMinimumWidth(widest + metrics.averageCharWidth() + style->pixelMetric(QStyle::PM_ScrollBarExtent)
                                 + 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth));
}
