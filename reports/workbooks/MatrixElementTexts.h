#pragma once

#include <QString>

namespace LayoutMatrixSpace {

class CLayoutElement;

// How the matrix sheets name the layout's elements and word their headers.
namespace MatrixElementTexts {

// The element's code: a contained element under its container's tag
// ("0005.12"), any other its own tag id.
QString Code(const CLayoutElement& element);
// The code of an output column, on two lines after its first dot so that the
// rotated column stays narrow; a code without a dot, or ending with it, stays
// on one line.
QString OutputCode(const CLayoutElement& element);
// The description, or the manufacturer's description when it is empty.
QString Description(const CLayoutElement& element);
// Upper-cased by the rules of the user's language, whatever the process locale.
QString UpperCase(const QString& text);

} // namespace MatrixElementTexts

} // namespace LayoutMatrixSpace
