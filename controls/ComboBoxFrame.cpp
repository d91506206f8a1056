#include "controls/ComboBoxFrame.h"

#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace CustomUICtrls {

QRect DrawComboBoxFrame(QStylePainter& painter, QStyleOptionComboBox& option, const QWidget* box)
{
    option.currentText.clear();
    option.currentIcon = QIcon();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    return box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
}

} // namespace CustomUICtrls
