#pragma once

class QFont;

namespace LayoutMatrixSpace {

// The height of the label strip under an element's picture: the label font's character
// height in layout units and one unit more, or 0 without a label font.
int LabelStripHeight(const QFont* font);

} // namespace LayoutMatrixSpace
