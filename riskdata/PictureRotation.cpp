#include "riskdata/PictureRotation.h"

#include "plcalc/PLPictureForm.h"
#include "serialization/CEnBitmap.h"
#include "serialization/CPicture.h"

namespace RisksAssessmentSpace {

namespace {
constexpr quint32 White = 0x00FFFFFF;
}

int RotatePicture(std::unique_ptr<CPicture>& picture, int clockwise)
{
    if (!PerformanceLevelCalculation::HoldsImage(picture.get()) || !picture->IsBitmap())
        return 0;
    CEnBitmap bitmap(White);
    if (!bitmap.CopyImage(picture->GetBitmap()) || !(clockwise ? bitmap.RotateCW90() : bitmap.RotateCCW90()))
        return 0;
    picture->Free();
    if (!picture->CreateFromTrueColorBitmap(bitmap.Detach())) {
        picture.reset();
        return 0;
    }
    return 1;
}

} // namespace RisksAssessmentSpace
