#include "reports/workbooks/ReqMatrix.h"

#include "services/IAppInterface.h"
#include "document/CMovrekDoc.h"
#include "document/IDocumentFrame.h"
#include "platform/CWaitCursor.h"
#include "platform/MessageBoxStyles.h"
#include "reports/spreadsheets/XlsWorkbook.h"
#include "reports/workbooks/MatrixRoutes.h"
#include "reports/workbooks/WorkbookSheetNames.h"
#include "riskdata/CRiskZone.h"
#include "serialization/PathUtils.h"

#include <QBuffer>
#include <QScopeGuard>

namespace LayoutMatrixSpace {

namespace {

const QString workbookSection = QStringLiteral("RODEDEZAV_UI");

QString workbookText(const char* key, const char* englishDefault)
{
    return IAppInterface::TextOf(workbookSection, QString::fromLatin1(key), QString::fromUtf8(englishDefault));
}

ReqMatrix::ColorMap workbookColorMap()
{
    std::map<int16_t, uint32_t> colours;
    if (IAppInterface* app = IAppInterface::instance())
        app->GetLayoutElementsColorMapping(colours);
    ReqMatrix::ColorMap colorMap;
    for (const auto& [type, colour] : colours)
        colorMap.emplace(type, int(colour));
    return colorMap;
}

void workbookError(const QString& message)
{
    if (IAppInterface* app = IAppInterface::instance())
        app->DoMessageBox(message, MsgBox::MB_OK | MsgBox::MB_ICONERROR);
}

// The PL sheet's name has room for 23 characters of the description.
QString workbookPLDescription(QString description)
{
    constexpr int room = 23;
    if (description.size() >= room)
        description.remove(QLatin1Char(' '));
    return description.left(room);
}

// A sheet under a name of project data or of a translation made valid and, when a sheet
// already has it, numbered.
XlsWorksheet* workbookNamedSheet(XlsWorkbook& workbook, const QString& name)
{
    return workbook.AddSheet(UniqueSheetName(workbook, MakeValidExcelSheetName(name, true)));
}

} // namespace

int ReqMatrix::SaveSafetyMatrixXLS(int printing, const QString& file, CMovrekDoc* doc, const QImage& layoutPicture,
                                   std::set<long> accessPoints, GroupIOBy groupBy, int showModuleIO, int sortByAP,
                                   int splitZones, int omitNonLinkedInputs, int printPLMatrix, int printLayoutSheet)
{
    if (!doc)
        return 0;
    const CWaitCursor wait;
    XlsWorkbook workbook;
    m_nPrinting = printing;
    m_pDoc = doc;
    m_routes = std::make_shared<const MatrixRoutes>(*doc);
    const auto forgetRoutes = qScopeGuard([this] { m_routes.reset(); });
    PrepareFonts(workbook);
    const ColorMap colorMap = workbookColorMap();

    const QString matrixName = workbookText("XLS_SHEETNAME", "SAFETY MATRIX");
    m_strNoUserCode = IAppInterface::TextOf(QStringLiteral("CHECKMATRIX_UI"), QStringLiteral("LABEL_NOUSERCODE"),
                                            m_strNoUserCode);
    const QString logic = workbookText("XLS_LOGIC", "Logic");

    if (splitZones) {
        for (long id : accessPoints) {
            const RisksAssessmentSpace::CRiskZone* accessPoint = doc->GetAccesPointById(int(id));
            if (!accessPoint)
                continue;
            const QString tag = accessPoint->GetAccessPointTag();
            const QString description = accessPoint->GetDescription();
            const std::set<long> shown{id};

            XlsWorksheet* matrix = workbookNamedSheet(workbook, QStringLiteral("%1-%2").arg(tag, description));
            const QString matrixSheetName = matrix ? matrix->Name() : QString();
            EmitSafetyMatrixForZones(matrix, matrixSheetName, colorMap, shown, groupBy, showModuleIO, sortByAP,
                                     omitNonLinkedInputs, splitZones);
            EmitLogic(workbook, matrix,
                      UniqueSheetName(workbook, MakeValidExcelSheetName(
                                                    QStringLiteral("%1-%2-%3").arg(tag, description, logic), true)),
                      colorMap, shown, groupBy);
            if (printPLMatrix) {
                XlsWorksheet* pl = workbookNamedSheet(
                    workbook, QStringLiteral("%1-%2-PLr").arg(tag, workbookPLDescription(description)));
                EmitSpansOfControlPLForZones(pl, pl ? pl->Name() : QString(), colorMap, shown, groupBy,
                                             showModuleIO, sortByAP, omitNonLinkedInputs, splitZones);
            }
        }
    } else {
        // A translated name is taken as it stands.
        XlsWorksheet* matrix = workbook.AddSheet(matrixName);
        EmitSafetyMatrixForZones(matrix, matrixName, colorMap, accessPoints, groupBy, showModuleIO, sortByAP,
                                 omitNonLinkedInputs, 0);
        EmitLogic(workbook, matrix, UniqueSheetName(workbook, MakeValidExcelSheetName(logic, true)), colorMap,
                  accessPoints, groupBy);
        if (printPLMatrix) {
            // The PL calculation names its own matrix.
            const QString plName =
                IAppInterface::TextOf(QStringLiteral("PL_UI"), QStringLiteral("XLS_PLMATRIX"), QStringLiteral("PL MATRIX"));
            EmitSpansOfControlPLForZones(workbook.AddSheet(plName), plName, colorMap, accessPoints, groupBy,
                                         showModuleIO, sortByAP, omitNonLinkedInputs, 0);
        }
    }

    EmitPLCTables(workbook, m_xfHeaderCenter, QString(), QString(), &colorMap);
    EmitSafetyRelayMatrix(workbook, m_xfHeaderCenter, QString(), QString(), &colorMap);
    EmitSafetyRelayInfo(workbook, m_xfHeaderCenter, &colorMap);
    EmitIOModulesInfo(workbook, m_xfHeaderCenter, &colorMap);

    const QString listName = workbookText("XLS_ELEMENTLISTTAB", "ELEMENT LIST");
    EmitElementList(workbook.AddSheet(listName), m_xfHeaderCenter, listName, &colorMap, 1, 1);
    const QString bomName = QStringLiteral("BOM");
    if (!EmitBOM(workbook.AddSheet(bomName), bomName, &colorMap, 1, 1))
        workbookError(QStringLiteral("ERROR: Could not create BOM table."));
    const QString codesName = workbookText("XLS_CODELTABHDR", "ELEMENT CODIFICATION TABLE");
    if (!EmitElementCodeTable(workbook.AddSheet(codesName), codesName, &colorMap, 1, 1))
        workbookError(QStringLiteral("ERROR: Could not output element codification table."));

    if (m_nPrinting && !doc->GetLayoutElementLst().empty()) {
        const QString testsName = workbookText("XLS_TESTVALIDATIONS", "TEST VALIDATIONS");
        XlsWorksheet* tests = workbookNamedSheet(workbook, testsName);
        if (doc->GetValidationMethod() == 0)
            EmitElementTest(tests, tests ? tests->Name() : testsName, &colorMap, 1, 1);
        else
            EmitElementTestValidationsStepByStep(tests, &colorMap, 1, 1);
    }
    if (printLayoutSheet)
        EmitLayout(workbook, layoutPicture);

    if (!workbook.SaveAs(file))
        return 0;
    if (IDocumentFrame* frame = doc->GetFrame())
        frame->SetProgressBar(0);
    return 1;
}

int ReqMatrix::EmitLayout(XlsWorkbook& workbook, const QImage& layoutPicture)
{
    if (layoutPicture.isNull())
        return 0;
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !layoutPicture.save(&buffer, "PNG"))
        return 0;
    XlsWorksheet* sheet = workbookNamedSheet(workbook, QStringLiteral("Layout"));
    if (!sheet)
        return 0;
    sheet->InsertPicture(0, 0, std::move(png));
    return 1;
}

} // namespace LayoutMatrixSpace
