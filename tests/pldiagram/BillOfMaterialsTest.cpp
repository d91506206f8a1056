#include "../document/DocumentTestHost.h"
#include "AppServicesFixture.h"
#include "CsvFormulaCells.h"
#include "DialogControl.h"
#include "GoldenFile.h"
#include "OpsTestSupport.h"
#include "PLDiagramProject.h"
#include "TestData.h"

#include "tests/layoutui/ShownLayoutView.h"

#include "controls/CListCtrlExMultiLine.h"
#include "controls/CListCtrlExModel.h"
#include "document/CMovrekDoc.h"
#include "modules/pldiagram/ExportListCtrlToXML.h"
#include "modules/pldiagram/layout/CPLDiagramLayout.h"
#include "modules/pldiagram/mapping/CBillOfMaterials.h"
#include "modules/pldiagram/mapping/CListOfPLComponentsDlg.h"
#include "platform/MessageBoxStyles.h"
#include "plcalc/BElement.h"
#include "plcalc/BloquePLGfx.h"
#include "plcalc/SubsistemaPLGfx.h"
#include "plcalc/diagram/CPLDiagramData.h"

#include <QDir>
#include <QPushButton>
#include <QFile>
#include <QTemporaryDir>
#include <QToolTip>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace BillOfMaterialsTest {

using namespace PLDiagramProject;
using PLDiagram::CBillOfMaterials;

// A subsystem of the shared fixture's model that the bill of materials needs beyond it: the
// first guard switch used a second time, by the function without access point.
constexpr long SecondUseSB = 9;

class BillOfMaterials : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        logOnEditor();
        Fill(document);
        document.SetDialogs(&dialogs);
        document.SetTitle(QStringLiteral("Plant.zub"));
        useGuardSwitchTwice();
        // Texts an XML file must escape, and a direct subsystem of category B.
        PerformanceLevelCalculation::BElement& k1 = model().GetMapOfElements()[ElementK1];
        k1.SetName(QStringLiteral("K1 & <main>"));
        k1.SetReference(QStringLiteral("LC1-D09"));
        k1.SetManufacturer(QStringLiteral("Relay & Co"));
        LayoutMatrixSpace::CLayoutElement* contactor = document.LayoutFindElementById(Contactor1);
        contactor->SetUserCode(QStringLiteral("-K1"));
        contactor->SetDescription(QStringLiteral("Main contactor; left"));
        contactor->SetManufacturer(QStringLiteral("Relay & Co"));
        model().GetMapOfSubsystems()[SolutionSB].SetCategory(PerformanceLevelCalculation::CategoryB);
        model().GetMapOfSubsystems()[AuxRelaySB].SetCategory(PerformanceLevelCalculation::CategoryB);
    }
    void TearDown() override { document.SetDialogs(nullptr); }

    PerformanceLevelCalculation::CPLDiagramData& model() { return document.GetPLGfxData(); }

    void useGuardSwitchTwice()
    {
        PerformanceLevelCalculation::SubsistemaPLGfx second;
        second.SetName(QStringLiteral("Second use"));
        PerformanceLevelCalculation::BloquePLGfx block;
        block.AddElementRefToBl(ElementS1);
        second.GetFirstChannelGfx()->AddBlock(block);
        model().GetMapOfSubsystems()[SecondUseSB] = second;
        model().GetSafetyFunctionMap()[UnassignedSF].GetPLGfxSubsystems()->IdRefAdd(SecondUseSB);
    }

    std::unique_ptr<CListOfPLComponentsDlg> shownDialog()
    {
        auto dialog = std::make_unique<CListOfPLComponentsDlg>(&document);
        dialog->show();
        return dialog;
    }
    QString path(const QString& name) const { return QDir(folder.path()).filePath(name); }

    CMovrekDoc document;
    DocumentTestHost::ScriptedDialogs dialogs;
    QTemporaryDir folder;
};

const CBillOfMaterials::Row* rowNamed(const std::vector<CBillOfMaterials::Row>& rows, const QString& name)
{
    for (const CBillOfMaterials::Row& row : rows)
        if (row.cells[CBillOfMaterials::ColumnName].endsWith(QStringLiteral(" - ") + name))
            return &row;
    return nullptr;
}
// The row points into the list: a list that ends with the statement would leave it dangling.
const CBillOfMaterials::Row* rowNamed(std::vector<CBillOfMaterials::Row>&& rows, const QString& name) = delete;

TEST_F(BillOfMaterials, ListsDirectSubsystemsAndElementsOnceWithTheirUses)
{
    const std::vector<CBillOfMaterials::Row> rows = CBillOfMaterials::Build(document);
    ASSERT_EQ(rows.size(), 10u) << "8 elements of computed subsystems and 2 direct subsystems";
    const struct
    {
        const char* name;
        const char* refCount;
        const char* nop;
        const char* pl;
        const char* category;
        const char* matrixCode;
        bool highlighted;
        const char* why;
    } cases[] = {
        {"Guard switch S1", "2", "8760", "e", "3", "1001", true, "used by two subsystems"},
        {"Guard switch S2", "1", "8760", "e", "3", "1002", false, "used once"},
        {"Safety PLC", "2", "-", "e", "4", "30001", true, "a direct subsystem shared by two functions"},
        {"Safety solution", "1", "-", "d", "B", "47001", false, "a direct subsystem of category B"},
        {"Auxiliary relay", "1", "8760", "c", "b", "31001", false, "an element of a category B subsystem"},
        {"K1 & <main>", "1", "8760", "c", "2", "9001", false, "texts kept as they are"},
    };
    for (const auto& c : cases) {
        const CBillOfMaterials::Row* row = rowNamed(rows, QString::fromUtf8(c.name));
        ASSERT_NE(row, nullptr) << c.name;
        EXPECT_EQ(row->cells[CBillOfMaterials::ColumnRefCount], QLatin1String(c.refCount)) << c.why;
        EXPECT_EQ(row->cells[CBillOfMaterials::ColumnNop], QLatin1String(c.nop)) << c.why;
        EXPECT_EQ(row->cells[CBillOfMaterials::ColumnPL], QLatin1String(c.pl)) << c.why;
        EXPECT_EQ(row->cells[CBillOfMaterials::ColumnCategory], QLatin1String(c.category)) << c.why;
        EXPECT_EQ(row->cells[CBillOfMaterials::ColumnMatrixCode], QLatin1String(c.matrixCode)) << c.why;
        EXPECT_EQ(row->highlighted, c.highlighted) << c.why;
    }
    EXPECT_EQ(rowNamed(rows, QStringLiteral("Guard switch S1"))->elementType, GuardSwitchType);
    EXPECT_EQ(rowNamed(rows, QStringLiteral("Safety PLC"))->elementType, PlcType);
}

TEST_F(BillOfMaterials, AnElementWithoutLayoutElementLeavesTheLayoutColumnsEmpty)
{
    PerformanceLevelCalculation::BElement& valve = model().GetMapOfElements()[ElementValve];
    valve.SetReference(QStringLiteral("V-200"));
    valve.SetLayoutElementId(99999);
    const std::vector<CBillOfMaterials::Row> rows = CBillOfMaterials::Build(document);
    const CBillOfMaterials::Row* row = rowNamed(rows, QStringLiteral("Valve"));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->cells[CBillOfMaterials::ColumnPLProductRef], QStringLiteral("V-200"));
    for (int column : {CBillOfMaterials::ColumnMatrixCode, CBillOfMaterials::ColumnUserCode,
                       CBillOfMaterials::ColumnMatrixElementName, CBillOfMaterials::ColumnMatrixManufacturer,
                       CBillOfMaterials::ColumnMatrixProductRef})
        EXPECT_TRUE(row->cells[size_t(column)].isEmpty()) << column;
    EXPECT_EQ(row->elementType, -1);
}

TEST_F(BillOfMaterials, TheDialogShowsTheRowsAndHighlightsRepeatedComponents)
{
    auto dialog = shownDialog();
    CustomUICtrls::CListCtrlExMultiLine& list = *dialog->List();
    ASSERT_EQ(list.GetItemCount(), 10);
    ASSERT_EQ(list.GetColumnCount(), CBillOfMaterials::ColumnCount);
    EXPECT_EQ(list.GetColumnHeading(CBillOfMaterials::ColumnName), QStringLiteral("PL Component Name"));
    EXPECT_EQ(list.GetColumnHeading(CBillOfMaterials::ColumnCategory), QStringLiteral("Cat."));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Bill Of Materials"));
    const QColor highlight = QToolTip::palette().color(QPalette::ToolTipBase);
    for (int row = 0; row < list.GetItemCount(); ++row) {
        const QColor background =
            list.model()->index(row, CBillOfMaterials::ColumnName).data(Qt::BackgroundRole).value<QBrush>().color();
        EXPECT_EQ(background == highlight, list.GetItemText(row, CBillOfMaterials::ColumnRefCount) == QLatin1String("2"))
            << list.GetItemText(row, 0).toStdString();
    }
}

TEST_F(BillOfMaterials, ExportsWriteTheGoldenFilesUnderTheProposedNames)
{
    auto dialog = shownDialog();
    dialogs.saveFile = path("bom.csv");
    dialog->OnExportCSV();
    EXPECT_TRUE(GoldenFile::Matches(fileBytes(path("bom.csv")), QStringLiteral("pldiagram/bom.csv")));
    ASSERT_EQ(host->prompts().size(), 1u);
    EXPECT_EQ(host->prompts().front(), QStringLiteral("File exported successfully"));

    dialogs.saveFile = path("bom.xml");
    dialog->OnExportXML();
    EXPECT_TRUE(GoldenFile::Matches(fileBytes(path("bom.xml")), QStringLiteral("pldiagram/bom.xml")));
    EXPECT_EQ(host->prompts().size(), 1u) << "a written XML file is not announced";

    ASSERT_EQ(dialogs.saveFileRequests.size(), 2);
    EXPECT_TRUE(dialogs.saveFileRequests[0].section(QLatin1Char('|'), 0, 0).endsWith(QStringLiteral("BOM_Plant.csv")));
    EXPECT_EQ(dialogs.saveFileRequests[0].section(QLatin1Char('|'), 1, 1), QStringLiteral("*.csv"));
    EXPECT_EQ(dialogs.saveFileRequests[1].section(QLatin1Char('|'), 0, 1), QStringLiteral("BOM_Plant.xml|*.xml"));
    EXPECT_EQ(dialog->ProposedCSVName(), QStringLiteral("BOM_Plant.csv"));
}

TEST_F(BillOfMaterials, TheCSVExportWritesCodesThatLookLikeFormulasAsText)
{
    LayoutMatrixSpace::CLayoutElement* contactor = document.LayoutFindElementById(Contactor1);
    QString written;
    for (const QString& code : CsvFormulaCells::Texts()) {
        contactor->SetUserCode(code);
        auto dialog = shownDialog();
        dialogs.saveFile = path("codes.csv");
        DialogControl::control<QPushButton>(*dialog, CListOfPLComponentsDlg::IDC_EXPORTCSV)->click();
        written += QString::fromUtf8(fileBytes(dialogs.saveFile));
    }
    CsvFormulaCells::ExpectWrittenInert(written);
}

TEST_F(BillOfMaterials, ExportsFollowTheSortedList)
{
    auto dialog = shownDialog();
    CustomUICtrls::CListCtrlExMultiLine& list = *dialog->List();
    ASSERT_TRUE(list.SortOnColumn(CBillOfMaterials::ColumnMatrixCode, true));
    QStringList shown;
    for (int row = 0; row < list.GetItemCount(); ++row)
        shown << list.GetItemText(row, CBillOfMaterials::ColumnMatrixCode);
    QStringList sorted = shown;
    std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
    if (shown != sorted)
        std::reverse(sorted.begin(), sorted.end());
    ASSERT_EQ(shown, sorted) << "the list is sorted by its matrix codes";

    dialogs.saveFile = path("sorted.csv");
    dialog->OnExportCSV();
    QStringList written;
    const QList<QByteArray> lines = fileBytes(path("sorted.csv")).split('\n');
    for (qsizetype line = 1; line < lines.size(); ++line)
        if (!lines[line].isEmpty())
            written << QString::fromUtf8(lines[line]).section(QLatin1Char(';'), CBillOfMaterials::ColumnMatrixCode,
                                                              CBillOfMaterials::ColumnMatrixCode);
    EXPECT_EQ(written, shown);

    dialogs.saveFile = path("sorted.xml");
    dialog->OnExportXML();
    const QString xml = QString::fromUtf8(fileBytes(path("sorted.xml")));
    qsizetype from = 0;
    for (const QString& code : shown) {
        const qsizetype at = xml.indexOf(QStringLiteral("<MatrixCode>%1</MatrixCode>").arg(code), from);
        ASSERT_GT(at, from) << code.toStdString();
        from = at;
    }
}

TEST_F(BillOfMaterials, AnEmptyModelWritesOnlyTheTitlesAndAnEmptyRoot)
{
    model().DeleteAll();
    auto dialog = shownDialog();
    EXPECT_EQ(dialog->List()->GetItemCount(), 0);
    dialogs.saveFile = path("empty.csv");
    dialog->OnExportCSV();
    EXPECT_EQ(fileBytes(path("empty.csv")),
              QByteArray("PL Component Name;Ref. Count;Nop;PL;Cat.;Mission Time;Matrix Code;User Code;Matrix Element "
                         "Name;PL Manufacturer;Matrix Manufacturer;PL Product Ref.;Matrix Product Ref.\r\n"));
    EXPECT_TRUE(host->prompts().empty()) << "no rows, no announcement";
    dialogs.saveFile = path("empty.xml");
    dialog->OnExportXML();
    EXPECT_EQ(fileBytes(path("empty.xml")),
              QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<ListCtrlContents/>\r\n\r\n"));
}

TEST_F(BillOfMaterials, AFailedXMLExportKeepsTheOldFileAndTellsSo)
{
    auto dialog = shownDialog();
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("taken.xml")));
    dialogs.saveFile = path("taken.xml");
    dialog->OnExportXML();
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_EQ(host->boxes.front().prompt, QStringLiteral("ERROR: Could not save XML file."));
    EXPECT_EQ(host->boxes.front().style & MsgBox::MB_ICONERROR, unsigned(MsgBox::MB_ICONERROR));
    EXPECT_TRUE(QFileInfo(path("taken.xml")).isDir());

    host->boxes.clear();
    dialogs.saveFile.clear();
    dialog->OnExportCSV();
    dialog->OnExportXML();
    EXPECT_TRUE(host->boxes.empty()) << "a cancelled file dialog writes and tells nothing";
}

TEST_F(BillOfMaterials, ACSVExportThatCannotBeWrittenTellsSoAndNeverThatItWasExported)
{
    auto dialog = shownDialog();
    // A folder that is not there, and a disk that is full once the rows reach it.
    for (const QString& target : {path("missing/bom.csv"), QStringLiteral("/dev/full")}) {
        SCOPED_TRACE(target.toStdString());
        host->boxes.clear();
        dialogs.saveFile = target;
        DialogControl::control<QPushButton>(*dialog, CListOfPLComponentsDlg::IDC_EXPORTCSV)->click();
        ASSERT_EQ(host->boxes.size(), 1u);
        EXPECT_EQ(host->boxes.front().prompt,
                  QStringLiteral("Could not open file for writing, check you've writting permissions"));
        EXPECT_EQ(host->boxes.front().style & MsgBox::MB_ICONERROR, unsigned(MsgBox::MB_ICONERROR));
    }
    EXPECT_FALSE(QFile::exists(path("missing/bom.csv")));
}

TEST_F(BillOfMaterials, TheLayoutCommandShowsTheListAlsoToAReader)
{
    CPLDiagramLayout view;
    ShowWholeLayoutPage(view, document, QSize(400, 300));
    dbUserData reader;
    reader.Perfil = 2;
    host->SetLoggedUser(reader, true);
    const QByteArray before = OpsTestSupport::projectBytes(document);
    int rows = -1;
    host->modal = [&rows](QDialog& dialog) {
        auto* list = dynamic_cast<CListOfPLComponentsDlg*>(&dialog);
        if (!list)
            return int(MsgBox::IDCANCEL);
        list->show();
        rows = list->List()->GetItemCount();
        return int(MsgBox::IDOK);
    };
    view.OnBillOfMaterials();
    EXPECT_EQ(rows, 10);
    EXPECT_EQ(OpsTestSupport::projectBytes(document), before);
}

// A component name pasted from elsewhere may bring a control character, and names may run
// over lines: the XML file stays readable and its lines come back as they were.
TEST_F(BillOfMaterials, TheXMLFileHoldsPastedAndMultiLineNamesAsAReaderCanTakeThem)
{
    model().GetMapOfElements()[ElementK1].SetName(QStringLiteral("K1\u0001\u001b & <main>\r\nspare\tpart"));
    auto dialog = shownDialog();
    dialogs.saveFile = path("pasted.xml");
    DialogControl::control<QPushButton>(*dialog, CListOfPLComponentsDlg::IDC_EXPORTXML)->click();

    QStringList names;
    QXmlStreamReader conforming(fileBytes(path("pasted.xml")));
    while (!conforming.atEnd())
        if (conforming.readNext() == QXmlStreamReader::StartElement && conforming.name() == QLatin1String("PLComponentName"))
            names << conforming.readElementText();
    ASSERT_FALSE(conforming.hasError()) << conforming.errorString().toStdString() << " at line "
                                        << conforming.lineNumber();
    EXPECT_EQ(names.filter(QStringLiteral("K1")).size(), 1) << names.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(names.filter(QStringLiteral("K1")).value(0).endsWith(QStringLiteral(" - K1   & <main>\r\nspare\tpart")))
        << names.filter(QStringLiteral("K1")).value(0).toStdString();
}

} // namespace BillOfMaterialsTest
