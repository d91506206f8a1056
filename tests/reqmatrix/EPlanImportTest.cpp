#include "AppServicesFixture.h"
#include "ArchiveBytes.h"
#include "MatrixLayoutFixture.h"
#include "ScriptedFileChooser.h"
#include "TestData.h"
#include "ZipPackage.h"

#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutResetElement.h"
#include "modules/reqmatrix/CMatrixView.h"
#include "modules/reqmatrix/dialogs/COutputXLSImport.h"
#include "platform/CWordApplication.h"
#include "platform/CXlsxReader.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace EPlanImportTest {

using namespace LayoutMatrixSpace;

// The contactor and the reset button take the identifiers the I/O list names them by.
constexpr long Contactor = 12;
constexpr long ResetButton = 31;

QString ioList()
{
    return testDataPath(QStringLiteral("eplan/io-list.xlsx"));
}

// What the dialog showed when the script left it.
struct Shown
{
    QStringList sheets;
    QString status;
    QStringList messages;
    bool okEnabled = false;
    size_t records = 0;
};

class EPlanImport : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        logOnEditor();
        layout = std::make_unique<MatrixLayout>();
        layout->contactor->SetId(Contactor);
        layout->resetButton->SetId(ResetButton);
        layout->document.SetModifiedFlag(false);
        view.SetDocument(&layout->document);
    }

    // The dialog's controls.
    template <class Control>
    static Control& control(COutputXLSImport& dialog, const char* name)
    {
        auto* found = dialog.findChild<Control*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }

    // Browses to the file and picks the sheet (none for an empty name).
    Shown choose(COutputXLSImport& dialog, const QString& path, const QString& sheet)
    {
        chooser.answers = {path};
        control<QPushButton>(dialog, "browse").click();
        auto& sheets = control<QComboBox>(dialog, "sheets");
        Shown shown;
        for (int i = 0; i < sheets.count(); ++i)
            shown.sheets << sheets.itemText(i);
        EXPECT_EQ(sheets.currentIndex(), -1);
        if (!sheet.isEmpty())
            sheets.setCurrentIndex(sheets.findText(sheet));
        shown.status = control<QLabel>(dialog, "status").text();
        const auto& messages = control<QListWidget>(dialog, "messages");
        for (int i = 0; i < messages.count(); ++i)
            shown.messages << messages.item(i)->text();
        shown.okEnabled = control<QPushButton>(dialog, "1").isEnabled();
        shown.records = dialog.GetRecords().size();
        return shown;
    }

    // The matrix view's import, its dialog scripted to the file and the sheet, then OK.
    Shown importThroughView(const QString& path, const QString& sheet = QStringLiteral("IO list"), bool accept = true)
    {
        Shown shown;
        host->modal = [&](QDialog& dialog) {
            auto* import = dynamic_cast<COutputXLSImport*>(&dialog);
            EXPECT_NE(import, nullptr);
            if (!import)
                return int(MsgBox::IDCANCEL);
            shown = choose(*import, path, sheet);
            return accept && shown.okEnabled ? int(MsgBox::IDOK) : int(MsgBox::IDCANCEL);
        };
        view.OnImportEPlanData();
        return shown;
    }

    QByteArray projectBytes()
    {
        return storedBytes([this](CArchive& ar) { layout->document.SerializeLayoutMatrix(ar); });
    }

    // The values the I/O list gives the layout's elements.
    void expectImported()
    {
        const elementAddInfo& contactor = *layout->contactor->GetAddInfo();
        EXPECT_EQ(contactor.GetIOModule(), QStringLiteral("%QX1.0"));
        EXPECT_EQ(contactor.GetChNumber(), 3);
        EXPECT_EQ(contactor.GetModule(), QStringLiteral("A3"));
        EXPECT_EQ(contactor.GetSlot(), QStringLiteral("2"));
        EXPECT_EQ(contactor.GetAutomatismPage(), QStringLiteral("20"));
        EXPECT_EQ(contactor.GetElectricalPage(), QStringLiteral("21.4"));
        EXPECT_EQ(layout->contactor->GetUserCode(), QStringLiteral("-K1"));
        EXPECT_EQ(layout->contactor->GetLocationName(), QStringLiteral("+CAB1"));
        EXPECT_EQ(layout->contactor->GetManufacturer(), QStringLiteral("Eaton"));
        EXPECT_EQ(layout->contactor->GetProductRef(), QStringLiteral("DILM12"));
        EXPECT_EQ(layout->contactor->GetDescription(), QStringLiteral("Main contactor"));
        // The last of the feedback rows.
        const elementAddInfo& feedback = *layout->contactor->GetAddFbInfo();
        EXPECT_EQ(feedback.GetIOModule(), QStringLiteral("%IX2.1"));
        EXPECT_EQ(feedback.GetChNumber(), 5);
        EXPECT_EQ(feedback.GetModule(), QStringLiteral("A5"));
        EXPECT_EQ(feedback.GetSlot(), QStringLiteral("6"));
        EXPECT_EQ(feedback.GetAutomatismPage(), QStringLiteral("32"));
        EXPECT_EQ(feedback.GetElectricalPage(), QStringLiteral("33"));

        const elementAddInfo& reset = *layout->resetButton->GetAddInfo();
        EXPECT_EQ(reset.GetIOModule(), QStringLiteral("%IX0.7"));
        EXPECT_EQ(reset.GetChNumber(), 7);
        EXPECT_EQ(layout->resetButton->GetUserCode(), QStringLiteral("-S31"));
        EXPECT_EQ(layout->resetButton->GetDescription(), QStringLiteral("Reset press"));

        // The input's second row gives only its second channel.
        const elementAddInfo& door = *layout->doorSwitch->GetAddInfo();
        EXPECT_EQ(door.GetIOModule(), QStringLiteral("%IX0.0"));
        EXPECT_EQ(door.GetChNumber(), 0);
        EXPECT_EQ(door.GetIOModule2(), QStringLiteral("%IX0.1"));
        EXPECT_EQ(door.GetChNumber2(), 1);
        EXPECT_EQ(door.GetModule(), QStringLiteral("A1"));
        EXPECT_EQ(door.GetSlot(), QStringLiteral("1"));
        EXPECT_EQ(door.GetAutomatismPage(), QStringLiteral("12"));
        EXPECT_EQ(door.GetElectricalPage(), QStringLiteral("12.3"));
        EXPECT_EQ(layout->doorSwitch->GetUserCode(), QStringLiteral("-S1"));
        EXPECT_EQ(layout->doorSwitch->GetManufacturer(), QStringLiteral("Schmersal"));
        EXPECT_EQ(layout->doorSwitch->GetProductRef(), QStringLiteral("AZM300"));
        EXPECT_EQ(layout->doorSwitch->GetLocationName(), QStringLiteral("+DOOR"));
        EXPECT_EQ(layout->doorSwitch->GetDescription(), QStringLiteral("Door switch"));

        const elementAddInfo& curtain = *layout->lightCurtain->GetAddInfo();
        EXPECT_EQ(curtain.GetIOModule(), QStringLiteral("%IX1.0"));
        EXPECT_EQ(curtain.GetChNumber(), -1);
        EXPECT_EQ(curtain.GetAutomatismPage(), QString());
        EXPECT_EQ(layout->lightCurtain->GetLocationName(), QStringLiteral("  +CELL  "));
        EXPECT_EQ(layout->lightCurtain->GetDescription(),
                  QStringLiteral("Lichtgitter \u00d8 14 \u2013 \u5b89\u5168 \u2713"));
        EXPECT_TRUE(layout->document.IsModified());
    }

    std::unique_ptr<MatrixLayout> layout;
    CMatrixView view;
    ScriptedFileChooser chooser;
};

const QString ReadStatus = QStringLiteral("Readed 11 records of 13 (Outputs 10, Feedbacks 2, Resets 1)");
const QStringList MatchMessages = {
    QStringLiteral("Unable to identify element 3001, input and output columns are both filled or empty."),
    QStringLiteral("Identifier 4242 not found on project"), QStringLiteral("Element 9002 is not an input."),
    QStringLiteral("WARNING: Not all elements were matched, 3 elements are not found. Proceed at your own risk.")};

TEST_F(EPlanImport, ReadsTheSheetIntoRecordsAndListsWhatDoesNotMatch)
{
    COutputXLSImport dialog;
    dialog.SetDocument(&layout->document);
    EXPECT_FALSE(control<QPushButton>(dialog, "1").isEnabled());
    const Shown shown = choose(dialog, ioList(), QStringLiteral("IO list"));
    EXPECT_EQ(shown.sheets, QStringList({QStringLiteral("IO list"), QStringLiteral("Notes")}));
    EXPECT_EQ(shown.status, ReadStatus);
    EXPECT_EQ(shown.messages, MatchMessages);
    EXPECT_TRUE(shown.okEnabled);
    EXPECT_EQ(dialog.GetFilePath(), ioList());

    struct Expected
    {
        int kind;
        int id;
        int channel;
        QString automatism;
        CLayoutElement* element;
    };
    const Expected expected[] = {
        {EPlanRecord::Output, 12, 3, QStringLiteral("20"), layout->contactor},
        {EPlanRecord::Output, 12, 9, {}, layout->contactor},
        {EPlanRecord::Feedback, 12, 4, QStringLiteral("30"), layout->contactor},
        {EPlanRecord::Feedback, 12, 5, QStringLiteral("32"), layout->contactor},
        {EPlanRecord::Reset, 31, 7, {}, layout->resetButton},
        {EPlanRecord::Input, 1001, 0, QStringLiteral("12"), layout->doorSwitch},
        {EPlanRecord::Input, 1001, 1, {}, layout->doorSwitch},
        {EPlanRecord::Input, 2001, -1, {}, layout->lightCurtain},
        {EPlanRecord::Unidentified, 3001, -1, {}, nullptr},
        {EPlanRecord::Output, 4242, -1, {}, nullptr},
        {EPlanRecord::Input, 9002, -1, {}, nullptr},
    };
    const std::vector<EPlanRecord>& records = dialog.GetRecords();
    ASSERT_EQ(records.size(), std::size(expected));
    for (size_t i = 0; i < records.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(records[i].kind, expected[i].kind);
        EXPECT_EQ(records[i].id, expected[i].id);
        EXPECT_EQ(records[i].channelNumber, expected[i].channel);
        EXPECT_EQ(records[i].automatismPage, expected[i].automatism);
        EXPECT_EQ(records[i].element, expected[i].element);
    }

    // A sheet without the columns fails and leaves OK disabled.
    auto& sheets = control<QComboBox>(dialog, "sheets");
    sheets.setCurrentIndex(sheets.findText(QStringLiteral("Notes")));
    EXPECT_TRUE(control<QLabel>(dialog, "status").text().contains(QStringLiteral("[ID]")));
    EXPECT_FALSE(control<QPushButton>(dialog, "1").isEnabled());
    EXPECT_EQ(control<QListWidget>(dialog, "messages").count(), 0);
    EXPECT_TRUE(dialog.GetRecords().empty());
}

TEST_F(EPlanImport, WritesTheMatchedRowsIntoTheElementsAndMarksTheProjectModified)
{
    const QString emergencyStopCode = layout->emergencyStop->GetUserCode();
    const QString emergencyStopModule = layout->emergencyStop->GetAddInfo()->GetIOModule();
    const QString cellContactorCode = layout->cellContactor->GetUserCode();
    const QString cellContactorModule = layout->cellContactor->GetAddInfo()->GetIOModule();
    const Shown shown = importThroughView(ioList());
    EXPECT_EQ(shown.status, ReadStatus);
    expectImported();
    // Rows that did not match change nothing.
    EXPECT_EQ(layout->emergencyStop->GetUserCode(), emergencyStopCode);
    EXPECT_EQ(layout->emergencyStop->GetAddInfo()->GetIOModule(), emergencyStopModule);
    EXPECT_EQ(layout->cellContactor->GetUserCode(), cellContactorCode);
    EXPECT_EQ(layout->cellContactor->GetAddInfo()->GetIOModule(), cellContactorModule);
}

TEST_F(EPlanImport, CancelOrARefusedEditLeavesTheProjectAsItWas)
{
    const QByteArray before = projectBytes();
    importThroughView(ioList(), QStringLiteral("IO list"), false);
    EXPECT_EQ(projectBytes(), before);
    EXPECT_FALSE(layout->document.IsModified());

    asEachWhoMayNotEdit(layout->document, [&] {
        const QByteArray locked = projectBytes();
        int opened = 0;
        host->modal = [&](QDialog&) {
            ++opened;
            return int(MsgBox::IDOK);
        };
        view.OnImportEPlanData();
        EXPECT_EQ(opened, 0);
        EXPECT_EQ(projectBytes(), locked);
    });
}

TEST_F(EPlanImport, ASheetWithoutRowsReadsAndImportsNothing)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("header-only.xlsx"));
    ASSERT_TRUE(writeZipVariant(ioList(), path, "xl/worksheets/sheet2.xml", [](const QByteArray& bytes) {
        return bytes.left(bytes.indexOf("</row>") + 6) + "</sheetData></worksheet>";
    }));
    const QByteArray before = projectBytes();
    const Shown shown = importThroughView(path);
    EXPECT_EQ(shown.status, QStringLiteral("Readed 0 records of 0 (Outputs 0, Feedbacks 0, Resets 0)"));
    EXPECT_EQ(shown.messages, QStringList(QStringLiteral("All elements matched correctly, is safe to import the data.")));
    EXPECT_TRUE(shown.okEnabled);
    EXPECT_EQ(projectBytes(), before);
    EXPECT_FALSE(layout->document.IsModified());
}

TEST_F(EPlanImport, ACancelledFileChoiceLeavesNoWorkbookToRead)
{
    COutputXLSImport dialog;
    dialog.SetDocument(&layout->document);
    choose(dialog, ioList(), {});
    control<QPushButton>(dialog, "browse").click();
    EXPECT_EQ(control<QLineEdit>(dialog, "inputFile").text(), ioList());
    auto& sheets = control<QComboBox>(dialog, "sheets");
    EXPECT_EQ(sheets.count(), 2);
    sheets.setCurrentIndex(0);
    EXPECT_EQ(control<QLabel>(dialog, "status").text(), QStringLiteral("ERROR: Can not open recordset"));
    EXPECT_FALSE(control<QPushButton>(dialog, "1").isEnabled());
    EXPECT_TRUE(dialog.GetRecords().empty());
}

TEST_F(EPlanImport, RefusesDamagedWorkbooksWithoutCrashingOrWriting)
{
    QTemporaryDir folder;
    const QByteArray whole = fileBytes(ioList());
    const auto damaged = [&](const QString& name, const QByteArray& member,
                             const std::function<QByteArray(const QByteArray&)>& edit) {
        const QString path = folder.filePath(name);
        EXPECT_TRUE(writeZipVariant(ioList(), path, member, edit));
        return path;
    };
    struct Case
    {
        const char* name;
        QString path;
        bool listed;
        QString status;
    };
    const Case cases[] = {
        {"truncated zip",
         writeFileBytes(folder.path(), QStringLiteral("truncated.xlsx"), whole.left(whole.size() - 100)),
         false, {}},
        {"oversized entry",
         damaged(QStringLiteral("oversized.xlsx"), "xl/media/padding.bin",
                 [](const QByteArray&) { return QByteArray(CXlsxReader::MaxPartSize + 1, '\0'); }),
         false, {}},
        {"sheet without SLOT",
         damaged(QStringLiteral("noslot.xlsx"), "xl/sharedStrings.xml",
                 [](const QByteArray& bytes) { return QByteArray(bytes).replace(">SLOT<", ">SLOTS<"); }),
         true, QStringLiteral("[SLOT]")},
        {"channel that is no number",
         damaged(QStringLiteral("channel.xlsx"), "xl/worksheets/sheet2.xml",
                 [](const QByteArray& bytes) {
                     return QByteArray(bytes).replace("<c r=\"H2\"><v>3</v></c>",
                                                      "<c r=\"H2\" t=\"inlineStr\"><is><t>three</t></is></c>");
                 }),
         true, QStringLiteral("three")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray before = projectBytes();
        host->boxes.clear();
        const Shown shown = importThroughView(c.path);
        EXPECT_EQ(shown.sheets.isEmpty(), !c.listed);
        if (c.listed) {
            EXPECT_TRUE(host->boxes.empty());
            EXPECT_TRUE(shown.status.contains(c.status)) << shown.status.toStdString();
        } else {
            ASSERT_EQ(host->boxes.size(), 1u);
            EXPECT_TRUE(host->boxes.front().style & MsgBox::MB_ICONEXCLAMATION);
        }
        EXPECT_FALSE(shown.okEnabled);
        EXPECT_TRUE(shown.messages.isEmpty());
        EXPECT_EQ(projectBytes(), before);
        EXPECT_FALSE(layout->document.IsModified());
    }
}

TEST_F(EPlanImport, AnXlsWorkbookImportsAsTheSameXlsxDoes)
{
    const QString soffice = WordAutomation::CWordApplication::FindOfficeProgram();
    if (soffice.isEmpty())
        GTEST_SKIP() << "no office program to convert .xls workbooks";
    QTemporaryDir folder;
    const QString xls = folder.filePath(QStringLiteral("io-list.xls"));
    WordAutomation::CWordApplication office;
    office.AttachDispatch(soffice);
    ASSERT_TRUE(office.ConvertDocument(ioList(), xls)) << office.ErrorString().toStdString();
    ASSERT_TRUE(fileBytes(xls).startsWith("\xD0\xCF\x11\xE0"));

    const Shown shown = importThroughView(xls);
    EXPECT_EQ(shown.sheets, QStringList({QStringLiteral("IO list"), QStringLiteral("Notes")}));
    EXPECT_EQ(shown.status, ReadStatus);
    EXPECT_EQ(shown.messages, MatchMessages);
    expectImported();
}

} // namespace EPlanImportTest
