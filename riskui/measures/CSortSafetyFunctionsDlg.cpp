#include "riskui/measures/CSortSafetyFunctionsDlg.h"

#include "app/LanguageSections.h"
#include "controls/CListBoxST.h"
#include "document/CMovrekDoc.h"
#include "platform/CImageList.h"
#include "plcalc/FuncDataPLGfx.h"
#include "plcalc/diagram/CPLDiagramData.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/SafetyFunctionTag.h"

namespace RiskAssessmentUI {

CSortSafetyFunctionsDlg::CSortSafetyFunctionsDlg(CMovrekDoc* document, const RisksAssessmentSpace::CRiskZone* point,
                                                 QWidget* parent)
    : CManualSortDlg(IDD, PlUi, QStringLiteral("LABEL_SORTSFMAN"), QStringLiteral("Short Safety Functions Manually"),
                     parent)
    , m_document(document)
    , m_point(point)
    , m_pictures(std::make_unique<CImageList>())
{
}

CSortSafetyFunctionsDlg::~CSortSafetyFunctionsDlg() = default;

void CSortSafetyFunctionsDlg::FillList()
{
    if (!m_document || !m_point)
        return;
    const PerformanceLevelCalculation::CPLDiagramData& diagram = m_document->GetPLGfxData();
    const std::set<long> ids = diagram.GetSafetyFunctionsbyAPId(m_point->GetID());
    CustomUICtrls::CListBoxST& list = GetList();
    // A picture missing anywhere would put the others against the wrong functions.
    const bool withPictures = !ids.empty()
        && m_document->BuildImageListForSafetyFunctionSet(PictureSize, 1, *m_pictures, qRgb(0, 255, 0), ids)
            == int(ids.size());
    if (withPictures)
        list.SetImageList(m_pictures.get());
    int position = 0;
    for (const long id : ids) {
        const PerformanceLevelCalculation::FuncDataPLGfx* function = diagram.GetSafetyFunctionById(id);
        const QString name = function ? function->GetName() : QString();
        // Every function listed is one of the access point's.
        const int item = list.AddString(RisksAssessmentSpace::SafetyFunctionTag(m_point, id) + QStringLiteral(" - ") + name,
                                        withPictures ? position : -1);
        list.SetItemData(item, qintptr(position));
        ++position;
    }
}

} // namespace RiskAssessmentUI
