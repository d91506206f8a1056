#include "reports/workbooks/WorkbookLabels.h"

#include "services/IAppInterface.h"
#include "reports/spreadsheets/ExcelWorkbook.h"
#include "serialization/PathUtils.h"

namespace {

QString workbookSheetName(const QString& section, const QString& key, const QString& english)
{
    const QString text = IAppInterface::TextOf(section, key, english);
    return ExcelSheets::IsValidName(text) ? text : MakeValidExcelSheetName(text, false);
}

} // namespace

QStringList WorkbookLabelTexts(std::initializer_list<WorkbookLabel> labels)
{
    QStringList texts;
    for (const WorkbookLabel& label : labels)
        texts << IAppInterface::TextOf(QString::fromLatin1(label.section), QString::fromLatin1(label.key),
                                       QString::fromLatin1(label.english));
    return texts;
}

QString SafetyFunctionsSheetName()
{
    return workbookSheetName(QStringLiteral("MOVREK_UI"), QStringLiteral("IDC_DLGSFEDIT"),
                             QStringLiteral("Safety Functions"));
}

QString CorrectiveMeasuresSheetName()
{
    return workbookSheetName(QStringLiteral("REPORT_MSG"), QStringLiteral("MC_LABEL"),
                             QStringLiteral("Corrective Measures"));
}
