#pragma once

#include <memory>

class CPicture;

namespace RisksAssessmentSpace {

// Turns a bitmap by 90 degrees on a white background, clockwise when clockwise is
// non-zero. 0 and nothing changed for no picture, an empty one or one that is not a
// bitmap; a picture that cannot be rebuilt from the turned bitmap is freed (0).
int RotatePicture(std::unique_ptr<CPicture>& picture, int clockwise);

} // namespace RisksAssessmentSpace
