#pragma once

#include <QString>

namespace NormativeDialogs {

// One row of the crushing-gap table: the body part, the least gap a that keeps it from being
// crushed, in mm, and the figure's file in the image folder.
struct EN349Data
{
    int nId = 0;
    QString strPart;
    int nGap = 0;
    QString strFigure;
};

} // namespace NormativeDialogs
