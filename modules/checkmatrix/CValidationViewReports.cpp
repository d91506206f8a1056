#include "modules/checkmatrix/CValidationView.h"

#include "modules/checkmatrix/CheckMatrixModule.h"
#include "modules/checkmatrix/reports/CElementSheetWriter.h"
#include "modules/checkmatrix/reports/CMValidationReport.h"
#include "modules/checkmatrix/reports/CMValidationWorkbook.h"
#include "modules/checkmatrix/reports/CSafetyFunctionReport.h"
#include "modules/checkmatrix/reports/CValidationReport.h"
#include "modules/checkmatrix/reports/ReportPartFlags.h"

#include "services/IAppInterface.h"
#include "controls/IBrowseDialogs.h"
#include "document/CMovrekDoc.h"
#include "document/CPrintWorkList.h"
#include "platform/MessageBoxStyles.h"
#include "reports/QentarPrint.h"

namespace {

// The works the host's report writer hands the view, and their options.
constexpr int StepValidationWork = QentarPrint::StepByStep;
constexpr int ElementsMarked = QentarPrint::StepByStepElements;
constexpr int SafetyFunctionsMarked = QentarPrint::StepByStepSF;
constexpr int ElementsBlank = QentarPrint::StepByStepElementsAlt;
constexpr int SafetyFunctionsBlank = QentarPrint::StepByStepSFAlt;
constexpr int MeasuresWork = QentarPrint::CorrectiveMeasures;
constexpr int MeasuresPerMeasure = QentarPrint::CorrectiveMeasuresOpt;
constexpr int ValidationWorkbookWork = QentarPrint::ValidationWorkbook;
constexpr int GroupByAccessPoint = 410;
constexpr int GroupByModule = 414;

// The switches of the matrix workbook as the work's options choose them.
struct WorkbookSwitches
{
    LayoutMatrixSpace::GroupIOBy grouping = LayoutMatrixSpace::GROUP_IO_BY_ACCESS_POINT;
    int a = 0, b = 0, c = 0, d = 0, e = 0, f = 0;
};

// Grouping by access point wins; with neither grouping chosen the grouped switches stay off.
WorkbookSwitches workbookSwitches(const CPrintWorkBase& work)
{
    WorkbookSwitches s;
    if (work.ExistOption(GroupByAccessPoint)) {
        s.a = work.ExistOption(412);
        s.b = work.ExistOption(411);
        s.c = work.ExistOption(413);
    } else if (work.ExistOption(GroupByModule)) {
        s.grouping = LayoutMatrixSpace::GROUP_IO_BY_MODULE;
        s.a = work.ExistOption(416);
        s.b = work.ExistOption(415);
        s.c = work.ExistOption(417);
    }
    s.d = work.ExistOption(418);
    s.e = work.ExistOption(419);
    s.f = work.ExistOption(420);
    return s;
}

void warnFileNotSaved()
{
    CheckMatrixModule::MessageBox(
        CheckMatrixModule::Text(CheckMatrixModule::MovrekUi, QStringLiteral("MSG_ERR_FILESAVE"),
                                QStringLiteral("Could not open file for writing, check you've writting permissions")),
        MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
}

} // namespace

int CValidationView::SaveViewData(const QString& file, const std::set<long>& accessPoints, ZubFormatRpt& format,
                                  RTF_DOCUMENT_FORMAT&, CPrintWorkBase* work, int)
{
    auto* word = dynamic_cast<CPrintWorkWord*>(work);
    CMovrekDoc* document = GetDocument();
    if (!word || !document)
        return 0;
    CValidationReport report(*document, format);
    if (word->GetKind() == StepValidationWork) {
        // The map walks its codes in ascending order, whatever order they were added in.
        for (const auto& option : word->GetMapOptions())
            if (option.first >= ElementsMarked && option.first <= SafetyFunctionsBlank)
                RunStepValidationReport(report, file, option.first);
        return 1;
    }
    if (word->GetKind() == MeasuresWork) {
        int flags = ReportPartFlags::ReportStart;
        CMValidationReport(report).WriteCMValidationReport(file, accessPoints, word->ExistOption(MeasuresPerMeasure),
                                                           flags, document->GetRptStyle() == 0);
        return 1;
    }
    return 0;
}

void CValidationView::RunStepValidationReport(CValidationReport& report, const QString& target, int option)
{
    int flags = ReportPartFlags::ReportStart;
    if (option == ElementsMarked || option == ElementsBlank)
        CElementSheetWriter(report).WriteElementsReport(target, option == ElementsMarked, flags);
    else
        CSafetyFunctionReport(report).WriteSafetyFunctionReport(target, option == SafetyFunctionsMarked, flags);
}

int CValidationView::SaveViewDataExcel(const QString& file, const std::set<long>& accessPoints, CPrintWorkBase* work,
                                       int)
{
    if (!work || work->GetKind() != ValidationWorkbookWork || !dynamic_cast<CPrintWorkExcel*>(work))
        return 0;
    const WorkbookSwitches s = workbookSwitches(*work);
    const QImage layoutPicture = s.c ? RenderPageAtScreenScale() : QImage();
    const int written = SaveSafetyMatrixXLS(XLS_PRINT_VALIDATION, file, GetDocument(), layoutPicture, accessPoints,
                                            s.grouping, s.a, s.d, s.e, s.f, s.b, s.c);
    if (written == 1)
        return 1;
    if (written == 0)
        warnFileNotSaved();
    return 0;
}

void CValidationView::OnGenerateCMValidationWorkbook()
{
    const CMovrekDoc* document = GetDocument();
    if (!document)
        return;
    CustomUICtrls::IBrowseDialogs::FileRequest request;
    request.defaultExtension = QStringLiteral("xlsx");
    if (IAppInterface* app = IAppInterface::instance())
        app->GetFileFilter(request.filter, QStringLiteral("FILE_FILTER_XLS"));
    const QString path = CustomUICtrls::IBrowseDialogs::Current().AskSaveFile(this, request);
    if (path.isEmpty())
        return;
    if (!CMValidationWorkbook(*document).SaveCMValidationToXLS(path)) {
        warnFileNotSaved();
        return;
    }
    if (IAppInterface* app = IAppInterface::instance())
        app->OpenFileWithExcel(path, true);
}
