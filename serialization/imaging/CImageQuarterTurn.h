#pragma once

#include "serialization/imaging/C32BitImageProcessor.h"

namespace ImageProcessors {

// What both quarter turns share: the picture's sides change places.
class CImageQuarterTurn : public C32BitImageProcessor
{
public:
    QSize CalcDestSize(const QSize& sourceSize) const override;
};

} // namespace ImageProcessors
