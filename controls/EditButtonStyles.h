#pragma once

#include <QIcon>
#include <QString>
#include <QtGlobal>

class QPainter;
class QRect;

namespace CustomUICtrls::spaceEditStyles {

// The looks of the button inside an edit; -1 shows an icon, the others a glyph.
enum enumStyle : int
{
    Icon = -1,
    HelpButton = 0,
    CloseButton = 1,
    SmallCloseButton = 2,
    MdiCloseButton = 3,
    Tooltip = 4,
    Spin = 5,
    DatePicker = 6,
    DragDrop = 7,
};

// The icons the edits show, by the ids callers know them by.
enum IconId : unsigned
{
    FolderIcon = 5,
    ComputerIcon = 18,
    ErrorIcon = 161,
    CorrectIcon = 253,
};

// What a style draws: a glyph of a class and part in four states, with or without a push
// button under it.
struct StyleLook
{
    QString themeClass;
    quint8 part = 0;
    quint8 pressedState = 0;
    quint8 normalState = 0;
    quint8 hotState = 0;
    quint8 disabledState = 0;
    bool noBackground = false;
};

// The look of a style; an unknown style gives the look of style -1.
StyleLook LookOfStyle(int style);

// The program's own picture of the icon id at size × size pixels; null for an unknown id.
QIcon LoadIconFromDLL(unsigned iconId, int size);

// Draws the glyph of a class and part (a help mark, a cross, a spin arrow, a tip, a drop
// arrow, a restore arrow) centred in the rectangle.
void DrawGlyph(QPainter& painter, const QRect& rect, const QString& themeClass, int part, bool enabled);

} // namespace CustomUICtrls::spaceEditStyles
