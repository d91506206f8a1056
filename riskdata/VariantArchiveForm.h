#pragma once

#include <QVariant>

class CArchive;

namespace RisksAssessmentSpace {

// The archive form of the framework's variant: the 16-bit variant type, then the value.
// Only the scalar and text kinds that dialog controls give are kept: 8-, 16-, 32- and
// 64-bit integers, bool, float, double and text, each tied to one QVariant type so that a
// value reads back as the type it was written with, and the list of unsigned 32-bit values a
// check list keeps (QList<quint32>: type 0x2013, a 32-bit count, the values).
namespace VariantArchiveForm {

// Whether a value has a stored form; an invalid (empty) value has none.
bool IsStorable(const QVariant& value);
// The value must be storable.
void Write(CArchive& ar, const QVariant& value);
// Any other variant type, or a malformed text, fails the read with CArchiveException
// (its payload length is unknown, so nothing after it can be read).
QVariant Read(CArchive& ar);

} // namespace VariantArchiveForm

} // namespace RisksAssessmentSpace
