#pragma once

class QFont;

namespace LayoutMatrixSpace {

// A label font's character height in layout units: its pixel height at the screen's 96 dpi,
// as the project stores label fonts.
int LayoutFontHeight(const QFont& font);

// The height of the label strip under an element's picture: the label font's character
// height in layout units and one unit more, or 0 without a label font.
int LabelStripHeight(const QFont* font);

} // namespace LayoutMatrixSpace
