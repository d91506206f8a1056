#pragma once

#include "layoutui/CDetailImgPane.h"

namespace PropertyPanels {

// The detail picture of the current hazard after protection. A hazard that uses its initial
// picture for both shows that one here; a final picture of its own ends that use.
class CDetailImgFinalPane : public CDetailImgPane
{
    Q_OBJECT
public:
    using CDetailImgPane::CDetailImgPane;
    ~CDetailImgFinalPane() override;

protected:
    RisksAssessmentSpace::RiskGenData::PictureKind pictureKind() const override
    {
        return RisksAssessmentSpace::RiskGenData::FinalPicture;
    }
    CPicture* ownPicture(const RisksAssessmentSpace::RiskGenData& hazard) const override;
    const CPicture* shownPicture(const RisksAssessmentSpace::RiskGenData& hazard) const override;
    int loadPicture(RisksAssessmentSpace::RiskGenData& hazard) const override;
    bool deletePicture(RisksAssessmentSpace::RiskGenData& hazard) const override;
    int savePicture(const RisksAssessmentSpace::RiskGenData& hazard) const override;
    int setBitmap(RisksAssessmentSpace::RiskGenData& hazard, const QImage& bitmap, int maxX, int maxY) const override;
    int adoptPicture(RisksAssessmentSpace::RiskGenData& hazard, CPicture* picture) const override;
};

} // namespace PropertyPanels
