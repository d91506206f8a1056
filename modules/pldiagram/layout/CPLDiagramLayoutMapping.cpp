#include "modules/pldiagram/layout/CPLDiagramLayout.h"

#include "controls/CMultiTabDlg.h"
#include "document/CMovrekDoc.h"
#include "modules/pldiagram/PLDiagramModule.h"
#include "modules/pldiagram/mapping/CMappingManagerDlg.h"
#include "riskui/measures/CGenericaDataMappingDlg.h"
#include "riskui/measures/CValMappingManagerDlg.h"

void CPLDiagramLayout::OnGlobalDataMapping()
{
    using RiskAssessmentUI::CGenericaDataMappingDlg;
    using RiskAssessmentUI::CValMappingManagerDlg;
    CMovrekDoc* document = GetDocument();
    IDocumentDialogs* files = document ? document->GetDialogs() : nullptr;
    CustomUICtrls::CMultiTabDlg dialog(this, 16);
    auto* mappings = new CMappingManagerDlg;
    mappings->SetStandAlone(false);
    dialog.AddTabDialog(mappings, CMappingManagerDlg::IDD, CMappingManagerDlg::PageBitmap,
                        QString::fromUtf16(PLDiagram::ModuleGUID), QStringLiteral("PL"), false);
    // The other two pages apply to this view and leave closing to the dialog.
    const auto thisView = [this] { return static_cast<LayoutMatrixUI::CLayoutViewBasic*>(this); };
    auto* validations = new CValMappingManagerDlg(files);
    validations->EnableOkCancelButtons(false);
    validations->SetViewFinder(thisView);
    dialog.AddTabDialog(validations, int(CValMappingManagerDlg::GetDlgResourceIDD()),
                        int(CValMappingManagerDlg::GetIconResId()), QString(),
                        PLDiagram::Text(QStringLiteral("CHECKMATRIX_UI"), QStringLiteral("TAB_NAME"),
                                        QStringLiteral("Validation")),
                        true);
    auto* elementData = new CGenericaDataMappingDlg(files);
    elementData->EnableOkCancelButtons(false);
    elementData->SetViewFinder(thisView);
    dialog.AddTabDialog(elementData, int(CGenericaDataMappingDlg::GetDlgResourceIDD()),
                        int(CGenericaDataMappingDlg::GetIconResId()), QString(),
                        PLDiagram::Text(QStringLiteral("MOVREK_UI"), QStringLiteral("TAB_GENELDATA"),
                                        QStringLiteral("Element Data")),
                        true);
    dialog.SetTitle(PLDiagram::Text(QStringLiteral("PL_UI"), QStringLiteral("DLG_GLOBALDATAMAP"),
                                    QStringLiteral("Global Template and Data Assignation Manager")));
    PLDiagram::RunModal(dialog);
}
