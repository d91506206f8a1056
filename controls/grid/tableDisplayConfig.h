#pragma once

#include <QtGlobal>

namespace CustomUICtrls {

// The colours every table and cell of the program draws with, filled by the light or the dark
// colour schema. Colours are COLORREF values (0x00BBGGRR, platform/ColorRef.h).
struct tableDisplayConfig
{
    quint32 cellBkColor = 0;
    quint32 tooltipBkColor = 0;
    quint32 tooltipTxtColor = 0;
    quint32 cellTxtColor = 0;
    quint32 disabledTxtColor = 0;
    quint32 progressTxtColor = 0;
    quint32 progressBarColor = 0;
    quint32 progressBkColor = 0;
    quint32 balloonBorderColor = 0;
    quint32 headerProtoBkColor = 0;
    quint32 menuButtonBkColor = 0;
    quint32 tooltipBorderColor = 0;
    quint32 fixedBkColor = 0;
    quint32 fixedTxtColor = 0;
    quint32 workspaceColor = 0;
    quint32 gridLineColor = 0;
    quint32 selectionColor = 0;
    quint8 selectionAlpha = 0;
    // Picture cells inset their balloon box by a third of it.
    int imageMargin = 0;

    bool operator==(const tableDisplayConfig&) const = default;
};

} // namespace CustomUICtrls
