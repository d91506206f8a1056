#include "controls/SystemColors.h"

namespace CustomUICtrls {

QColor SystemColor(int index, const QPalette& palette)
{
    switch (index) {
    case ColorWindow: return palette.color(QPalette::Base);
    case ColorWindowFrame: return palette.color(QPalette::Shadow);
    case ColorMenuText:
    case ColorWindowText: return palette.color(QPalette::WindowText);
    case ColorAppWorkspace: return palette.color(QPalette::Mid);
    case ColorHighlight: return palette.color(QPalette::Highlight);
    case ColorHighlightText: return palette.color(QPalette::HighlightedText);
    case ColorBtnFace: return palette.color(QPalette::Button);
    case ColorBtnShadow: return palette.color(QPalette::Dark);
    case ColorBtnText: return palette.color(QPalette::ButtonText);
    case ColorBtnHighlight: return palette.color(QPalette::Light);
    case ColorInfoText: return palette.color(QPalette::ToolTipText);
    case ColorInfoBk: return palette.color(QPalette::ToolTipBase);
    default: return palette.color(QPalette::Window);
    }
}

} // namespace CustomUICtrls
