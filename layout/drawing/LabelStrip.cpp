#include "layout/drawing/LabelStrip.h"

#include "platform/CLogFont.h"

#include <cstdlib>

namespace LayoutMatrixSpace {

int LabelStripHeight(const QFont* font)
{
    return font ? std::abs(CLogFont::fromQFont(*font).lfHeight) + 1 : 0;
}

} // namespace LayoutMatrixSpace
