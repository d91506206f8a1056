#include "modules/common/ModuleLayoutView.h"

#include "controls/CMultiTabDlg.h"
#include "document/CMovrekDoc.h"
#include "layoutui/CLayoutViewBasic.h"
#include "modules/common/ModuleSupport.h"
#include "platform/MessageBoxStyles.h"
#include "riskui/CLogView.h"
#include "riskui/CTabbedViewView.h"
#include "riskui/CZoneSelectorDlg.h"
#include "riskui/measures/CGenericaDataMappingDlg.h"
#include "riskui/measures/CValMappingManagerDlg.h"

namespace ModuleLayoutView {

void SelectZone(LayoutMatrixUI::CLayoutViewBasic& view)
{
    CMovrekDoc* document = view.GetDocument();
    if (!document || document->GetAccessPointsArray().GetSize() == 0)
        return;
    RiskAssessmentUI::CZoneSelectorDlg selector(&view);
    selector.m_accessPoints = &document->GetAccessPointsArray();
    if (ModuleSupport::RunModal(selector) == MsgBox::IDOK && selector.m_selected)
        view.ChangeSelAccessPoint(selector.m_selected);
}

void UpdateTabs(LayoutMatrixUI::CLayoutViewBasic& view)
{
    if (RiskAssessmentUI::CTabbedViewView* tabs = view.GetTabsView())
        tabs->UpdateTabs(nullptr);
}

void RefreshLog(LayoutMatrixUI::CLayoutViewBasic& view)
{
    RiskAssessmentUI::CTabbedViewView* tabs = view.GetTabsView();
    if (RiskAssessmentUI::CLogView* log = tabs ? tabs->GetSRSLogView() : nullptr)
        log->UpdateLog();
}

void RunDataMappingManager(LayoutMatrixUI::CLayoutViewBasic& view,
                           const std::function<void(CustomUICtrls::CMultiTabDlg&)>& firstTabs)
{
    using RiskAssessmentUI::CGenericaDataMappingDlg;
    using RiskAssessmentUI::CValMappingManagerDlg;
    CMovrekDoc* document = view.GetDocument();
    IDocumentDialogs* files = document ? document->GetDialogs() : nullptr;
    CustomUICtrls::CMultiTabDlg dialog(&view, 16);
    if (firstTabs)
        firstTabs(dialog);
    // These pages apply to the view and leave closing to the dialog.
    const auto thisView = [&view] { return &view; };
    auto* validations = new CValMappingManagerDlg(files);
    validations->EnableOkCancelButtons(false);
    validations->SetViewFinder(thisView);
    dialog.AddTabDialog(validations, int(CValMappingManagerDlg::GetDlgResourceIDD()),
                        int(CValMappingManagerDlg::GetIconResId()), QString(),
                        ModuleSupport::Text(QStringLiteral("CHECKMATRIX_UI"), QStringLiteral("TAB_NAME"),
                                            QStringLiteral("Validation")),
                        true);
    auto* elementData = new CGenericaDataMappingDlg(files);
    elementData->EnableOkCancelButtons(false);
    elementData->SetViewFinder(thisView);
    dialog.AddTabDialog(elementData, int(CGenericaDataMappingDlg::GetDlgResourceIDD()),
                        int(CGenericaDataMappingDlg::GetIconResId()), QString(),
                        ModuleSupport::Text(QStringLiteral("MOVREK_UI"), QStringLiteral("TAB_GENELDATA"),
                                            QStringLiteral("Element Data")),
                        true);
    dialog.SetTitle(ModuleSupport::Text(QStringLiteral("PL_UI"), QStringLiteral("DLG_GLOBALDATAMAP"),
                                        QStringLiteral("Global Template and Data Assignation Manager")));
    ModuleSupport::RunModal(dialog);
}

} // namespace ModuleLayoutView
