#pragma once

#include <QString>

class CMovrekDoc;

namespace LayoutMatrixSpace {

class CLayoutElement;
class elementAddInfo;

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
// "07-Press": the access point's number and name; empty when the project has no access point
// of that id.
QString AccessPoint(const CMovrekDoc* document, int accessPointId);
// The channel numbers, "3,4"; ",4" with the second alone, empty with neither.
QString Channels(const elementAddInfo& info);
// Upper-cased by the rules of the user's language, whatever the process locale.
QString UpperCase(const QString& text);

} // namespace MatrixElementTexts

} // namespace LayoutMatrixSpace
