#pragma once

#include <QRect>

class QStyleOptionComboBox;
class QStylePainter;
class QWidget;

namespace CustomUICtrls {

// Draws a closed combo box's frame and arrow without its text or icon, for boxes that draw
// their selection field themselves; gives the field's rectangle.
QRect DrawComboBoxFrame(QStylePainter& painter, QStyleOptionComboBox& option, const QWidget* box);

} // namespace CustomUICtrls
