#include "app/CMainFrame.h"
#include "app/CMovrekAppServices.h"
#include "layoutui/CLayoutViewBasic.h"
#include "reports/CRTFWriter.h"
#include "riskdata/CAccessPoints.h"

namespace {

LayoutMatrixUI::CLayoutViewBasic* appReportsLayoutView(QWidget* window, bool validation)
{
    auto* frame = qobject_cast<CMainFrame*>(window);
    if (!frame)
        return nullptr;
    return qobject_cast<LayoutMatrixUI::CLayoutViewBasic*>(validation ? frame->GetCheckMatrixView()
                                                                     : frame->GetReqMatrixView());
}

} // namespace

int CMovrekAppServices::GetReportModuleCount() const
{
    return m_moduleManager.GetModuleCount();
}

QString CMovrekAppServices::GetReportModuleTabName(int index) const
{
    return m_moduleManager.GetModuleTabName(index);
}

bool CMovrekAppServices::ReportModuleCanPrint(int index) const
{
    return m_moduleManager.HasPrintSetOfAP(index);
}

int CMovrekAppServices::ReportModulePrintSetOfAP(int index, CRTFWriter& file, RisksAssessmentSpace::CAccessPoints& points,
                                                 std::set<long>& accessPointIds)
{
    return m_moduleManager.DoPrintSetOfAP(index, &file, &points, &accessPointIds);
}

bool CMovrekAppServices::HasLayoutReportView() const
{
    return appReportsLayoutView(mainWindow(), false) != nullptr;
}

void CMovrekAppServices::WriteLayoutReport(CRTFWriter& file, RTF_DOCUMENT_FORMAT& format, int legendCount,
                                           double legendFraction, int newSection, int heading)
{
    if (LayoutMatrixUI::CLayoutViewBasic* view = appReportsLayoutView(mainWindow(), false))
        view->WriteLayoutToRTF(&file, format, legendCount, legendFraction, newSection, heading);
}

bool CMovrekAppServices::HasValidationReportView() const
{
    return appReportsLayoutView(mainWindow(), true) != nullptr;
}

int CMovrekAppServices::SaveValidationReport(const QString& path, const std::set<long>& accessPointIds,
                                             ZubFormatRpt& format, RTF_DOCUMENT_FORMAT& documentFormat,
                                             CPrintWorkBase& work)
{
    LayoutMatrixUI::CLayoutViewBasic* view = appReportsLayoutView(mainWindow(), true);
    return view ? view->SaveViewData(path, accessPointIds, format, documentFormat, &work, 0) : 0;
}
