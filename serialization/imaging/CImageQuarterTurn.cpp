#include "serialization/imaging/CImageQuarterTurn.h"

namespace ImageProcessors {

QSize CImageQuarterTurn::CalcDestSize(const QSize& sourceSize) const
{
    if (sourceSize.width() == 0 || sourceSize.height() == 0)
        return sourceSize;
    return QSize(sourceSize.height(), sourceSize.width());
}

} // namespace ImageProcessors
