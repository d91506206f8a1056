#include "riskui/hazards/CSortHazardsDlg.h"

#include "app/CMovrekAppServices.h"
#include "app/LanguageSections.h"
#include "controls/CListBoxST.h"
#include "platform/CImageList.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/RiskGenData.h"
#include "riskui/DialogControls.h"

namespace RiskAssessmentUI {

namespace {
// "tag.number - hazard\ntype" of the hazard at the index.
QString sortedHazardText(const RisksAssessmentSpace::CRiskZone& point, size_t index)
{
    const RisksAssessmentSpace::RiskGenData& entry = *point.GetGenericRiskData()[index];
    QString hazard;
    QString type;
    if (auto* services = dynamic_cast<CMovrekAppServices*>(IAppInterface::instance())) {
        services->GetRiskDescByCode(entry.GetCode(), hazard);
        services->GetRiskTypeDescByCode(entry.GetType(), type);
    }
    return QStringLiteral("%1.%2 - %3\n%4").arg(point.GetAccessPointTag()).arg(index + 1).arg(hazard, type);
}
} // namespace

CSortHazardsDlg::CSortHazardsDlg(QWidget* parent)
    : CManualSortDlg(IDD, MovrekUi, QStringLiteral("DLG_SORTHAZARDSM"), QStringLiteral("Short hazards manually"),
                     parent)
    , m_pictures(std::make_unique<CImageList>())
{
}

CSortHazardsDlg::~CSortHazardsDlg() = default;

void CSortHazardsDlg::FillList()
{
    if (!m_point)
        return;
    m_point->BuildImageListForHazards(RisksAssessmentSpace::CRiskZone::InitialImage, PictureSize, 1, *m_pictures,
                                      qRgb(0, 255, 0));
    CustomUICtrls::CListBoxST& list = GetList();
    list.SetImageList(m_pictures.get());
    const size_t hazards = m_point->GetGenericRiskData().size();
    // A picture missing anywhere would put the others against the wrong hazards.
    const bool withPictures = size_t(m_pictures->GetImageCount()) == hazards;
    for (size_t index = 0; index < hazards; ++index) {
        const int item = list.AddString(sortedHazardText(*m_point, index), withPictures ? int(index) : -1);
        list.SetItemData(item, qintptr(index));
    }
}

} // namespace RiskAssessmentUI
