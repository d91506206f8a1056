#include "layout/drawing/LabelStrip.h"

#include "platform/CLogFont.h"

#include <cstdlib>

namespace LayoutMatrixSpace {

int LayoutFontHeight(const QFont& font)
{
    return std::abs(CLogFont::fromQFont(font).lfHeight);
}

int LabelStripHeight(const QFont* font)
{
    return font ? LayoutFontHeight(*font) + 1 : 0;
}

} // namespace LayoutMatrixSpace
