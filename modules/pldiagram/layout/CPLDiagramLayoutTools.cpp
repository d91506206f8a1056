#include "modules/pldiagram/layout/CPLDiagramLayout.h"

#include "app/CMovrekAppServices.h"
#include "document/CMovrekDoc.h"
#include "document/IDocumentDialogs.h"
#include "modules/common/ModuleLayoutView.h"
#include "modules/pldiagram/MakeValidFileName.h"
#include "modules/pldiagram/PLDiagramModule.h"
#include "modules/pldiagram/dialogs/CCalculateSFArchitecturesDlg.h"
#include "platform/CWaitCursor.h"
#include "platform/MessageBoxStyles.h"
#include "plcalc/FuncDataPLGfx.h"
#include "plcalc/diagram/CPLDiagramData.h"
#include "riskui/CLogView.h"
#include "riskui/CTabbedViewView.h"
#include "riskui/CZoneFilterDlg.h"
#include "serialization/SafeFormat.h"

using namespace LayoutMatrixSpace;
using PerformanceLevelCalculation::CPLGfxGrid;
using RiskAssessmentUI::CZoneFilterDlg;

namespace {

// The application's text of the key; the default outside the program.
QString applicationText(const QString& section, const QString& key, const QString& defaultText)
{
    CMovrekAppServices* services = PLDiagram::Services();
    return services ? services->Text(section, key, defaultText) : defaultText;
}

} // namespace

void CPLDiagramLayout::OnResetSFArchitecture()
{
    CMovrekDoc* document = GetDocument();
    if (!PLDiagram::EditAllowed(document))
        return;
    const QString question = PLDiagram::Text(QStringLiteral("PL_UI"), QStringLiteral("MSG_ASKRESTARTPL"),
                                             QStringLiteral("Reset safety function architecture to its initial state? "));
    if (PLDiagram::MessageBox(question, MsgBox::MB_YESNOCANCEL | MsgBox::MB_ICONQUESTION) == MsgBox::IDYES)
        document->ReStartPLCalculation(this);
}

void CPLDiagramLayout::OnGenerateSafetyMatrix()
{
    CMovrekDoc* document = GetDocument();
    RiskAssessmentUI::CTabbedViewView* tabs = GetTabsView();
    const RiskAssessmentUI::CLogView* log = tabs ? tabs->GetSRSLogView() : nullptr;
    IDocumentDialogs* dialogs = document ? document->GetDialogs() : nullptr;
    if (!log || !dialogs)
        return;
    if (const int errors = log->GetErrorMsgCount(); errors > 0) {
        const QString format = applicationText(QStringLiteral("RODEDEZAV_UI"), QStringLiteral("MSG_ERRLAYOUT"),
                                               QStringLiteral("Could not generate matrix. There are %d errors on the "
                                                              "layout. Verify the error report and correct them"));
        PLDiagram::MessageBox(SafeFormat(format, {errors}), MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
        return;
    }
    const QString filter = PLDiagram::Text(QStringLiteral("MOVREK_UI"), QStringLiteral("FILE_FILTER_XLS"), QString());
    // The workbook is an Office Open XML one, whatever the filter's language text says.
    const QString path = dialogs->AskSaveFileName(QString(), QStringLiteral("*.xlsx"), filter);
    if (path.isEmpty())
        return;
    CZoneFilterDlg zones(window());
    zones.SetDocument(document, applicationText(QStringLiteral("MOVREK_UI"), QStringLiteral("MSG_PRINTZONESPLIT"),
                                                QStringLiteral("Choose the access points whose safety requirements "
                                                               "the matrix lists, and how its sheets are split and "
                                                               "grouped.")));
    if (PLDiagram::RunModal(zones) != QDialog::Accepted)
        return;
    std::set<long> accessPoints;
    zones.GetSetOfSelected(accessPoints);
    const QImage layoutPicture = CZoneFilterDlg::m_bPrintLayoutSheet ? RenderPageAtScreenScale() : QImage();
    const int written = SaveSafetyMatrixXLS(0, path, document, layoutPicture, accessPoints,
                                            GroupIOBy(CZoneFilterDlg::m_nRadioGroupIOBy), CZoneFilterDlg::m_bShowModuleIO,
                                            CZoneFilterDlg::m_bSortByAP, CZoneFilterDlg::m_bSplitZones,
                                            CZoneFilterDlg::m_bPrintNonLinkedInputs ? 0 : 1,
                                            CZoneFilterDlg::m_bPrintPLMatrix, CZoneFilterDlg::m_bPrintLayoutSheet);
    if (written == 1) {
        if (CMovrekAppServices* services = PLDiagram::Services())
            services->OpenFileWithExcel(path, true);
    } else if (written == 0) {
        PLDiagram::MessageBox(applicationText(QStringLiteral("MOVREK_UI"), QStringLiteral("MSG_ERR_FILESAVE"),
                                              QStringLiteral("Could not open file for writing, check you've writting "
                                                             "permissions")),
                              MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
    }
}

void CPLDiagramLayout::OnAutoArchitecture()
{
    CMovrekDoc* document = GetDocument();
    if (!PLDiagram::EditAllowed(document))
        return;
    PerformanceLevelCalculation::CCalculateSFArchitecturesDlg dialog(
        document, document->GetSafetyFunctionsWithMatrixLink(), this);
    if (PLDiagram::RunModal(dialog) != QDialog::Accepted)
        return;
    const CWaitCursor wait;
    PerformanceLevelCalculation::CPLDiagramData& model = document->GetPLGfxData();
    int total = 0;
    for (const auto& [id, record] : dialog.GetResult()) {
        total += AttachElementsToSF(id, record.outputs);
        total += AttachElementsToSF(id, record.logic);
        total += AttachElementsToSF(id, record.inputs);
        const FuncDataPLGfx* function = model.GetSafetyFunctionById(id);
        if (!function)
            continue;
        model.UpdateSFNop(id);
        model.ReCalculate(id);
        SelectSafetyFunctionInTree(id);
        RefreshSubsystemAlerts(*function->GetPLGfxSubsystems());
    }
    if (total < 1)
        return;
    ModuleLayoutView::UpdateTabs(*this);
    document->SetModifiedFlag(true);
}

int CPLDiagramLayout::AttachElementsToSF(long safetyFunctionId, const CPLGfxGrid::RelationMap& elements)
{
    CMovrekDoc* document = GetDocument();
    if (!document)
        return 0;
    int attached = 0;
    for (const auto& entry : elements)
        if (const auto* references = dynamic_cast<const CIdRefList*>(entry.second.pElement))
            attached += document->GetPLGfxData().AttachSBRefListToSF(references, safetyFunctionId);
    return attached;
}

void CPLDiagramLayout::OnGenerateLayoutRTF()
{
    CMovrekDoc* document = GetDocument();
    IDocumentDialogs* dialogs = document ? document->GetDialogs() : nullptr;
    if (!dialogs)
        return;
    const QString filter = applicationText(QStringLiteral("MOVREK_UI"), QStringLiteral("FILE_FILTER_RTF"), QString());
    const QString path = dialogs->AskSaveFileName(QString(), QStringLiteral("*.rtf"), filter);
    if (!path.isEmpty())
        SaveLayoutToRTF(path);
}

void CPLDiagramLayout::OnSavePLAsXML()
{
    CMovrekDoc* document = GetDocument();
    IDocumentDialogs* dialogs = document ? document->GetDialogs() : nullptr;
    if (!dialogs)
        return;
    // The whole path flattened into one proposed name, as the module has always proposed it.
    QString proposed = document->GetPathName();
    proposed.replace(QStringLiteral(".zub"), QStringLiteral(".xml"));
    PLDiagram::MakeValidFileName(proposed);
    QString filter;
    if (CMovrekAppServices* services = PLDiagram::Services())
        services->GetFileFilter(filter, QStringLiteral("FILE_FILTER_XML"));
    const QString path = dialogs->AskSaveFileName(proposed, QStringLiteral("*.xml"), filter);
    if (path.isEmpty())
        return;
    if (!document->SavePLAsXML(path, 1))
        PLDiagram::MessageBox(PLDiagram::Text(QStringLiteral("PL_UI"), QStringLiteral("MSG_ERR_SAVEXML"),
                                              QStringLiteral("ERROR: Could not save XML file.")),
                              MsgBox::MB_OK | MsgBox::MB_ICONERROR);
}
