#pragma once

#include <QColor>
#include <QPalette>

namespace CustomUICtrls {

// Windows system colour indexes that callers pass to controls as their colour settings.
enum SystemColorIndex : int {
    ColorMenu = 4,
    ColorWindow = 5,
    ColorWindowFrame = 6,
    ColorMenuText = 7,
    ColorWindowText = 8,
    ColorAppWorkspace = 12,
    ColorHighlight = 13,
    ColorHighlightText = 14,
    ColorBtnFace = 15,
    ColorBtnShadow = 16,
    ColorBtnText = 18,
    ColorBtnHighlight = 20,
    ColorInfoText = 23,
    ColorInfoBk = 24,
};

// The palette's colour that plays the part of the system colour; an index without a
// counterpart gives the window colour.
QColor SystemColor(int index, const QPalette& palette);

} // namespace CustomUICtrls
