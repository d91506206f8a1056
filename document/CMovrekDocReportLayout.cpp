#include "document/CMovrekDoc.h"

#include "services/IAppInterface.h"
#include "document/CPrintWorkList.h"
#include "reports/CRTFWriter.h"
#include "reports/QentarPrint.h"

namespace {

// What the layout part hands the view: no legend column, a tenth of the width per legend
// column, a section of its own, with its heading.
constexpr int LayoutPartLegendCount = 0;
constexpr double LayoutPartLegendFraction = 0.1;
constexpr int LayoutPartNewSection = 1;
constexpr int LayoutPartHeading = 1;

} // namespace

int CMovrekDoc::DoPrintLayout(const QString& baseName, const ZubFormatRpt& format, QString& fileName)
{
    const QByteArray colours = BuildColorList();
    IAppInterface* app = IAppInterface::instance();
    if (!app || !app->HasLayoutReportView())
        return 0;
    RTF_DOCUMENT_FORMAT documentFormat = ReportPartFormat();
    documentFormat.paperWidth = GetLayoutWidth();
    documentFormat.paperHeight = GetLayoutHeight();
    fileName = baseName + QStringLiteral("_Layout.rtf");
    CRTFWriter file;
    if (file.Open(fileName, QStringLiteral("Times New Roman;") + format.Font, colours, documentFormat)
        != CRTFWriter::Success)
        return 0;
    GenerateListTable(&file, GetAddTabulationOnHeadings(), GetAddNumberingOnHeadings());
    app->WriteLayoutReport(file, documentFormat, LayoutPartLegendCount, LayoutPartLegendFraction,
                           LayoutPartNewSection, LayoutPartHeading);
    return file.Close() == CRTFWriter::Success ? 1 : 0;
}

int CMovrekDoc::DoPrintValidationWork(const QString& name, const std::set<long>& accessPointIds, ZubFormatRpt& format,
                                      int kind, std::initializer_list<int> options, QString& fileName)
{
    IAppInterface* app = IAppInterface::instance();
    if (!app || !app->HasValidationReportView())
        return 0;
    RTF_DOCUMENT_FORMAT documentFormat = ReportPartFormat();
    fileName = name;
    // A work of this run only: the module reads what to write from its options.
    CPrintWorkWord work;
    work.SetKind(kind);
    work.SetParam(0);
    for (const int option : options)
        if (m_printWork.ExistOption(CPrintWorkList::MainReportKind, option))
            work.AddOption(option, QString());
    return app->SaveValidationReport(fileName, accessPointIds, format, documentFormat, work) ? 1 : 0;
}

int CMovrekDoc::DoPrintCorrectiveMeasures(const QString& baseName, const std::set<long>& accessPointIds,
                                          ZubFormatRpt& format, QString& fileName)
{
    return DoPrintValidationWork(baseName + QStringLiteral("_CM.rtf"), accessPointIds, format,
                                 QentarPrint::CorrectiveMeasures, {QentarPrint::CorrectiveMeasuresOpt}, fileName);
}

int CMovrekDoc::DoPrintStepByStep(const QString& baseName, const std::set<long>& accessPointIds, ZubFormatRpt& format,
                                  QString& fileName)
{
    return DoPrintValidationWork(baseName + QStringLiteral("_SBS.rtf"), accessPointIds, format,
                                 QentarPrint::StepByStep,
                                 {QentarPrint::StepByStepElements, QentarPrint::StepByStepSF,
                                  QentarPrint::StepByStepElementsAlt, QentarPrint::StepByStepSFAlt},
                                 fileName);
}
