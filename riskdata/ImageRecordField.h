#pragma once

#include <QImage>

class CArchive;

namespace RisksAssessmentSpace {

// The pictures of the measure records (evidence pictures, signatures): bitmaps held by
// value and copied onto white.
namespace ImageRecordField {

// From a bitmap: a null bitmap gives 0 and keeps the held image; otherwise the held image
// is replaced by a copy on white, 1 (0 and unchanged when no copy could be made).
int SetFromBitmap(QImage& held, const QImage& bitmap);
// From an image that may be absent: the held image goes first, so a null pointer or an
// empty image gives 0 and leaves none.
int SetFromImage(QImage& held, const QImage* image);

// Signed 32-bit 1, a signed 32-bit byte count and the picture's PNG file; 0 alone when
// there is no image or it cannot be encoded.
void Store(CArchive& ar, const QImage& image);
// Reads that form into image; bytes that do not decode leave no image.
void Load(CArchive& ar, QImage& image);

} // namespace ImageRecordField

} // namespace RisksAssessmentSpace
