#include "layoutui/CDetailImgFinalPane.h"

using RisksAssessmentSpace::RiskGenData;

namespace PropertyPanels {

CDetailImgFinalPane::~CDetailImgFinalPane() = default;

CPicture* CDetailImgFinalPane::ownPicture(const RiskGenData& hazard) const
{
    return hazard.GetFinalImg();
}

const CPicture* CDetailImgFinalPane::shownPicture(const RiskGenData& hazard) const
{
    return hazard.GetUseInitialImg() ? hazard.GetInitialImg() : hazard.GetFinalImg();
}

int CDetailImgFinalPane::loadPicture(RiskGenData& hazard) const
{
    return hazard.LoadFinalDetailImg();
}

// Deleting also ends the use of the initial picture, so the pane shows nothing after it.
bool CDetailImgFinalPane::deletePicture(RiskGenData& hazard) const
{
    const bool changed = hazard.GetFinalImg() || hazard.GetUseInitialImg();
    hazard.DeleteFinalImg();
    hazard.SetUseInitialImg(0);
    return changed;
}

int CDetailImgFinalPane::savePicture(const RiskGenData& hazard) const
{
    return hazard.SaveFinalDetailPicture();
}

int CDetailImgFinalPane::setBitmap(RiskGenData& hazard, const QImage& bitmap, int maxX, int maxY) const
{
    return hazard.SetFinalDetailPicture(bitmap, maxX, maxY);
}

int CDetailImgFinalPane::adoptPicture(RiskGenData& hazard, CPicture* picture) const
{
    return hazard.SetFinalDetailPicture(picture);
}

} // namespace PropertyPanels
