#include "AppServicesFixture.h"
#include "DocumentLayoutBuilder.h"
#include "GoldenFile.h"
#include "RtfReader.h"
#include "RtfReportCells.h"
#include "ValidationProject.h"

#include "document/CMovrekDoc.h"
#include "document/CPrintWorkList.h"
#include "layout/CLayoutContainer.h"
#include "layout/CLayoutESSElement.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLink.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutPLC.h"
#include "layout/CLayoutTypedElement.h"
#include "layout/CValidableElement.h"
#include "modules/checkmatrix/CValidationView.h"
#include "modules/checkmatrix/reports/CElementSheetWriter.h"
#include "modules/checkmatrix/reports/CValidationReport.h"
#include "modules/checkmatrix/reports/ReportPartFlags.h"
#include "modules/checkmatrix/reports/StatusMarking.h"
#include "modules/common/ModuleTexts.h"
#include "platform/MessageBoxStyles.h"
#include "reports/CRTFWriter.h"
#include "reports/QentarPrint.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

namespace ElementSheetTest {

using namespace LayoutMatrixSpace;

int hostLookup(const QString* section, const QString* key, QString* text)
{
    return IAppInterface::instance()->GetUICtrlTxt(*section, *key, *text);
}

// The validation project with the report's status texts in the language database, a report
// run over it and the sheet writer of that run.
class ElementSheet : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        exec(QStringLiteral("CREATE TABLE [RODEDEZAV_UI_EN] (CtrlID TEXT, Descripcion TEXT);"
                            "CREATE TABLE [CHECKMATRIX_UI_EN] (CtrlID TEXT, Descripcion TEXT);"
                            "CREATE TABLE [REPORT_MSG_EN] (CtrlID TEXT, Descripcion TEXT);"));
        insert("RODEDEZAV_UI", {{"LABEL_PASS", "Pass"}, {"LABEL_FAIL", "Fail"}});
        g_pfnUIGetCtrlText = hostLookup;
        knowOnlyElementTypes(ValidationProject::ElementTypes());
        project = ValidationProject::Open();
        ASSERT_NE(project, nullptr);
        StatusMarking::SetMarked(true);
        report = std::make_unique<CValidationReport>(*project, ZubFormatRpt{});
        ASSERT_TRUE(report->IsValid());
        writer = std::make_unique<CElementSheetWriter>(*report);
    }
    void TearDown() override
    {
        StatusMarking::SetMarked(true);
        g_pfnUIGetCtrlText = nullptr;
    }

    template <class Element = CLayoutElement>
    Element* element(long id)
    {
        for (CLayoutObject* object : project->GetLayoutElementLst()) {
            auto* found = dynamic_cast<CLayoutElement*>(object);
            if (found && found->GetId() == id)
                return dynamic_cast<Element*>(found);
            if (auto* container = dynamic_cast<CLayoutContainer*>(object))
                if (CLayoutElement* inside = container->FindById(id))
                    return dynamic_cast<Element*>(inside);
        }
        return nullptr;
    }

    // A portrait part written by write and read back.
    RtfReader part(const std::function<void(CRTFWriter&, int width)>& write)
    {
        const QString path = report->PartPath(QStringLiteral("sheet%1.rtf").arg(++parts));
        CRTFWriter file;
        const int width = report->OpenReportPart(file, path, false);
        EXPECT_EQ(width, CValidationReport::PortraitWidth);
        write(file, width);
        EXPECT_EQ(file.Close(), CRTFWriter::Success);
        return RtfReader::fromFile(path);
    }

    RtfReader completion(CLayoutElement* of, bool withSignature)
    {
        return part([&](CRTFWriter& file, int width) {
            writer->WriteTestCompletionBlock(file, of, 2835, 3969, 6804, 9072, width, withSignature);
        });
    }

    static void addTest(CValidableElement& data, ValidationParam::testType type, int passed)
    {
        auto test = std::make_unique<ValidationParam>();
        test->SetType(type);
        test->SetPassed(passed);
        test->SetTestNum(long(data.GetValidationParams().size()) + 1);
        test->SetDescription(QStringLiteral("Test %1").arg(data.GetValidationParams().size() + 1));
        data.GetValidationParams().push_back(std::move(test));
    }

    // The background colour index of a cell: its clcbpat word.
    static int background(const RtfReader::Cell& cell)
    {
        for (const QByteArray& word : cell.format)
            if (word.startsWith("clcbpat"))
                return word.mid(7).toInt();
        return -1;
    }

    std::unique_ptr<CMovrekDoc> project;
    std::unique_ptr<CValidationReport> report;
    std::unique_ptr<CElementSheetWriter> writer;
    int parts = 0;
};

TEST_F(ElementSheet, CompletionBlockColumnsMoveIntoTheMissingSignatureColumn)
{
    CLayoutElement* doorSwitch = element(1001);
    ASSERT_NE(doorSwitch, nullptr);
    const std::vector<int> signed_{2835, 3969, 6804, 9072, 10207};
    const std::vector<int> unsigned_{3969, 5387, 9072, 10207};

    for (const auto& [withSignature, edges] : {std::pair{true, signed_}, std::pair{false, unsigned_}}) {
        const RtfReader read = completion(doorSwitch, withSignature);
        ASSERT_EQ(read.rows().size(), 4u) << withSignature;
        for (const RtfReader::Row& row : read.rows())
            EXPECT_EQ(row.edges(), edges) << withSignature;
        EXPECT_EQ(read.rows()[0].cells[2].text.contains(QStringLiteral("Signed:")), withSignature);
    }
}

TEST_F(ElementSheet, CompletionCountsArePassedOnlyWhenAllOfTheirTypePassed)
{
    auto* output = element<CLayoutOutputElement>(ValidationProject::ConveyorId);
    ASSERT_NE(output, nullptr);
    output->ClearValidationParams();
    addTest(*output, ValidationParam::Normal, 1);
    addTest(*output, ValidationParam::Normal, 1);
    addTest(*output, ValidationParam::Normal, 0);
    addTest(*output, ValidationParam::Abnormal, 1);

    const RtfReader read = completion(output, false);

    ASSERT_EQ(read.rows().size(), 4u);
    struct Expected
    {
        QString text;
        int colour;
    };
    // IO-Check has no test: 0 of 0 counts as passed.
    const Expected expected[] = {{QStringLiteral("0 of 0"), 4}, {QStringLiteral("2 of 3"), 1},
                                 {QStringLiteral("1 of 1"), 4}, {QStringLiteral("4"), 3}};
    for (size_t row = 0; row < 4; ++row) {
        const RtfReader::Cell cell = read.rows()[row].cells[1];
        EXPECT_EQ(cell.text.trimmed(), expected[row].text) << row;
        EXPECT_EQ(background(cell), expected[row].colour) << row;
    }
    const RtfReader::Cell failures = read.rows()[3].cells[3];
    EXPECT_EQ(failures.text.trimmed(), QStringLiteral("1"));
    EXPECT_EQ(background(failures), 1);
}

TEST_F(ElementSheet, LogicRowNamesTheElementsPLCOrItsAbsence)
{
    auto* unassigned = element<CLayoutTypedElement>(ValidationProject::ConveyorId);
    auto* wired = element<CLayoutTypedElement>(1001);
    auto* kit = element(ValidationProject::KitId);
    auto* plc = element<CLayoutPLC>(30001);
    ASSERT_TRUE(unassigned && wired && kit && plc);
    unassigned->SetPLC(-1, 1);
    plc->SetFuncValidation(0);
    auto* lostPLC = element<CLayoutTypedElement>(ValidationProject::VentValveId);
    ASSERT_NE(lostPLC, nullptr);
    lostPLC->SetPLC(39999, 0);

    struct Case
    {
        CLayoutElement* element;
        QString text;
        int colour;
    };
    const Case cases[] = {{unassigned, QStringLiteral("Not assigned"), 3},
                          {lostPLC, QStringLiteral("Invalid ID"), 1},
                          {wired, QStringLiteral("Fail"), 1},
                          {kit, QStringLiteral("2"), 3}};
    for (const Case& c : cases) {
        const RtfReader read = completion(c.element, true);
        ASSERT_EQ(read.rows().size(), 4u);
        const RtfReader::Cell logic = read.rows()[2].cells[4];
        EXPECT_EQ(logic.text.trimmed(), c.text) << c.element->GetId();
        EXPECT_EQ(background(logic), c.colour) << c.element->GetId();
    }
}

TEST_F(ElementSheet, BlankFormsLeaveStatusCellsWhiteAndEmpty)
{
    StatusMarking::SetMarked(false);
    auto* output = element<CLayoutOutputElement>(ValidationProject::ConveyorId);
    ASSERT_NE(output, nullptr);
    output->SetPLC(-1, 1);

    const RtfReader read = completion(output, false);

    ASSERT_EQ(read.rows().size(), 4u);
    EXPECT_EQ(read.rows()[2].cells[3].text.trimmed(), QStringLiteral("Not assigned"));
    for (size_t row = 0; row < 2; ++row) {
        const RtfReader::Cell status = read.rows()[row].cells[3];
        EXPECT_EQ(status.text.trimmed(), QString()) << row;
        EXPECT_EQ(background(status), 3) << row;
    }
    EXPECT_FALSE(read.text().contains(QStringLiteral("Pass")) || read.text().contains(QStringLiteral("Fail")));
}

TEST_F(ElementSheet, CompletionBlockKeepsItsBytes)
{
    CLayoutElement* cord = element(ValidationProject::PullCordId);
    ASSERT_NE(cord, nullptr);
    const RtfReader read = completion(cord, true);
    EXPECT_TRUE(GoldenFile::Matches(RtfReportCells::goldenFragment(read), QStringLiteral("rtf/val-completion.rtf")));
}

// An input of its own document with one test per step of the outputs it drives.
struct WideInput
{
    explicit WideInput(int outputs, int tests = 2)
    {
        document.SetValidationMethod(1);
        DocumentLayoutBuilder layout(document);
        input = &layout.place<CLayoutInputElement>(1, FixtureTypes::Input);
        for (int t = 0; t < tests; ++t) {
            auto test = std::make_unique<ValidationParam>();
            test->SetTestNum(t + 1);
            test->SetType(ValidationParam::Normal);
            test->SetPassed(1);
            test->SetMethod(QStringLiteral("Method %1").arg(t + 1));
            input->GetValidationParams().push_back(std::move(test));
        }
        for (int o = 0; o < outputs; ++o) {
            auto& output = layout.place<CLayoutOutputElement>(4001 + o, FixtureTypes::Output);
            layout.link(*input, output).GetStepbyStepValParams(output.GetId(), 1)->push_back(
                std::make_unique<ValidationParam>(*input->GetValidationParams().front()));
        }
    }
    CMovrekDoc document;
    CLayoutInputElement* input = nullptr;
};

// The step-by-step report of the document with the one option, written in the folder as the
// validation view writes it when the host asks; empty when the view refused to write it.
QString writeStepByStepReport(CMovrekDoc& document, int option, const QTemporaryDir& out)
{
    CValidationView view;
    view.SetDocument(&document);
    CPrintWorkWord work;
    work.SetKind(QentarPrint::StepByStep);
    work.AddOption(option, QString());
    const QString target = out.filePath(QStringLiteral("report.rtf"));
    ZubFormatRpt format;
    RTF_DOCUMENT_FORMAT paper;
    return view.SaveViewData(target, {}, format, paper, &work, 0) == 1 ? target : QString();
}

TEST_F(ElementSheet, TenOutputsShareOneTableAndElevenGetTheTestListAndStatusTable)
{
    for (const int outputs : {10, 11}) {
        WideInput wide(outputs);
        CValidationReport run(wide.document, ZubFormatRpt{});
        CElementSheetWriter sheets(run);
        int result = -1;
        const QString path = run.PartPath(QStringLiteral("wide.rtf"));
        CRTFWriter file;
        const int width = run.OpenReportPart(file, path, false);
        OutLinkPairs pairs;
        ResetLinkPairs resets;
        LogicBlockList blocks;
        result = sheets.WriteTestValidationTable(file, wide.input, &pairs, &resets, &blocks, 283, 3402, 1134, 1134,
                                                 width);
        ASSERT_EQ(file.Close(), CRTFWriter::Success);
        const RtfReader read = RtfReader::fromFile(path);

        EXPECT_EQ(result, outputs);
        const QString text = read.text();
        if (outputs == 10) {
            // Title, header with four columns and ten outputs, two tests.
            ASSERT_EQ(read.rows().size(), 4u);
            EXPECT_EQ(read.rows()[1].cells.size(), 14u);
            // Status ends at 3402 + 1134 + 1134; the outputs share the rest in whole twips.
            const int column = (width - 5670) / 10;
            EXPECT_EQ(read.rows()[1].edges()[4], 5670 + column);
            EXPECT_EQ(read.rows()[1].edges().back(), 5670 + 10 * column);
            EXPECT_FALSE(text.contains(QStringLiteral("Test 1")));
        } else {
            // The list: title, header, two tests; the status table: tests, statuses, one row per output.
            ASSERT_EQ(read.rows().size(), 4u + 2u + 11u);
            EXPECT_EQ(read.rows()[4].cellTexts().mid(1), (QStringList{QStringLiteral("Test 1"), QStringLiteral("Test 2")}));
            EXPECT_EQ(read.rows()[5].cells.size(), 3u);
        }
    }
}

// In fast mode the status of each test over an input's many outputs stands for the test itself as
// well as for the links: a test the engineer recorded as failed does not read Pass in the report
// the host asks the tab's view for, because the input's links were validated.
TEST_F(ElementSheet, FastModeStatusOfAFailedTestOverElevenOutputsIsFail)
{
    WideInput wide(11);
    wide.document.SetValidationMethod(CValidableElement::FastMethod);
    wide.input->GetValidationParams().back()->SetPassed(0);
    for (CLayoutObject* link : wide.document.GetLayoutLinkLst())
        static_cast<CLayoutLink*>(link)->SetValidation(1);

    QTemporaryDir out;
    const QString target = writeStepByStepReport(wide.document, QentarPrint::StepByStepElements, out);
    ASSERT_FALSE(target.isEmpty());

    const RtfReader read = RtfReader::fromFile(target);
    ASSERT_TRUE(read.isWellFormed());
    std::vector<QStringList> statusRows;
    for (const RtfReader::Row& row : read.rows())
        if (row.cells.size() == 3u && row.cells.front().text.trimmed() == QStringLiteral("Status"))
            statusRows.push_back(row.cellTexts());
    ASSERT_EQ(statusRows.size(), 1u);
    EXPECT_EQ(statusRows[0].mid(1), (QStringList{QStringLiteral("Pass"), QStringLiteral("Fail")}));
}

// An input kept out of the matrix is passed by the report's reconciliation of steps, yet its
// safety function gives it a sheet. Of its eleven outputs one never had its steps recorded: the
// signed sheet must fail each of that output's tests, not leave them blank as if nothing were due.
TEST_F(ElementSheet, AnOutputWithoutStepsFailsEachTestInTheSafetyFunctionsReport)
{
    constexpr long Untested = 4005;
    WideInput wide(11);
    {
        DocumentLayoutBuilder layout(wide.document);
        layout.subsystem(101, true, {wide.input});
        layout.safetyFunction(1, {101});
    }
    wide.input->SetExcludeFromMatrix(1);
    for (CLayoutObject* object : wide.document.GetLayoutLinkLst()) {
        auto* link = static_cast<CLayoutLink*>(object);
        const long output = link->GetOutputElement()->GetId();
        if (output == Untested)
            link->DeleteValidationForOutput(output);
        else
            link->ReplaceStepByStepValParams(output, wide.input->GetValidationParams());
    }

    QTemporaryDir out;
    const QString target = writeStepByStepReport(wide.document, QentarPrint::StepByStepSF, out);
    ASSERT_FALSE(target.isEmpty());
    EXPECT_TRUE(host->boxes.empty());

    const RtfReader read = RtfReader::fromFile(target);
    ASSERT_TRUE(read.isWellFormed());
    std::map<QString, QStringList> outputRows;
    for (const RtfReader::Row& row : read.rows())
        if (row.cells.size() == 4u && row.cells[1].text.trimmed().startsWith(QStringLiteral("40")))
            outputRows[row.cells[1].text.trimmed()] = row.cellTexts().mid(2);
    ASSERT_EQ(outputRows.size(), 11u);
    for (const auto& [output, statuses] : outputRows) {
        SCOPED_TRACE(qPrintable(output));
        const QString expected = output == QString::number(Untested) ? QStringLiteral("Fail") : QStringLiteral("Pass");
        EXPECT_EQ(statuses, (QStringList{expected, expected}));
    }
    for (const RtfReader::Row& row : read.rows())
        if (row.cells.size() == 4u && row.cells[1].text.trimmed() == QString::number(Untested)) {
            EXPECT_EQ(background(row.cells[2]), StatusMarking::FailColour());
            EXPECT_EQ(background(row.cells[3]), StatusMarking::FailColour());
        }
}

TEST_F(ElementSheet, StatusColumnsNarrowerThanAQuarterInchWarnButTheTableIsWritten)
{
    for (const auto& [width, warned] : {std::pair{1134 + 2 * 567, false}, std::pair{1134 + 2 * 566, true}}) {
        WideInput wide(11);
        CValidationReport run(wide.document, ZubFormatRpt{});
        CElementSheetWriter sheets(run);
        OutLinkPairs pairs;
        ResetLinkPairs resets;
        LogicBlockList blocks;
        SeenOutLinks seen;
        CollectOutLinkPairs(&wide.document, seen, wide.input, pairs, resets, blocks);
        host->boxes.clear();
        const QString path = run.PartPath(QStringLiteral("status.rtf"));
        CRTFWriter file;
        run.OpenReportPart(file, path, false);

        EXPECT_EQ(sheets.WriteOutputTestStatusTable(file, wide.input, &pairs, 1134, width), 11);

        ASSERT_EQ(file.Close(), CRTFWriter::Success);
        const std::vector<QString> expected =
            warned ? std::vector<QString>{QStringLiteral("WARNING: Too many test types, table could be incomplete")}
                   : std::vector<QString>{};
        EXPECT_EQ(host->prompts(), expected) << width;
        EXPECT_EQ(RtfReader::fromFile(path).rows().size(), 13u) << width;
    }
}

TEST_F(ElementSheet, ReportWritesTheKindsInOrderAndAnInputInAPlainContainerGetsItsSheet)
{
    // An input in the valve island, a container that is no ESSD.
    auto* island = element<CLayoutContainer>(34001);
    ASSERT_NE(island, nullptr);
    DocumentLayoutBuilder layout(*project);
    auto& boxed = layout.place<CLayoutInputElement>(1099, MatrixTypes::GuardSwitch, island);
    boxed.SetDescription(QStringLiteral("Island guard"));
    addTest(boxed, ValidationParam::Normal, 1);
    auto* vent = element(ValidationProject::VentValveId);
    ASSERT_NE(vent, nullptr);
    layout.link(boxed, *vent).GetStepbyStepValParams(vent->GetId(), 1)->push_back(
        std::make_unique<ValidationParam>(*boxed.GetValidationParams().front()));
    // Every kind carries a test.
    for (long id : {21001L, 31001L, 30001L, 25001L})
        if (auto* device = element<CValidableElement>(id); device && device->GetValidationParams().empty())
            addTest(*device, ValidationParam::Normal, 1);
    // The project's stale step counts are reassigned once the user agrees.
    host->boxAnswers.push_back(MsgBox::IDYES);

    QTemporaryDir out;
    const QString target = out.filePath(QStringLiteral("report.rtf"));
    int flags = ReportPartFlags::ReportStart;
    writer->WriteElementsReport(target, true, flags);

    const RtfReader read = RtfReader::fromFile(target);
    ASSERT_TRUE(read.isWellFormed()) << (host->prompts().empty() ? QString() : host->prompts().back()).toStdString();
    QStringList headings;
    for (const RtfReader::Paragraph& heading : read.headings())
        headings << heading.text.trimmed();
    // The header part's heading, then the report's and one for each kind.
    EXPECT_EQ(headings, (QStringList{QStringLiteral("Step by Step validation"), QStringLiteral("Validation report"),
                                     QStringLiteral("Reset"),
                                     QStringLiteral("Inputs"), QStringLiteral("Outputs"),
                                     QStringLiteral("Auxiliary Relay"), QStringLiteral("PLC"),
                                     QStringLiteral("Safety Relay"), QStringLiteral("ESSD")}));
    EXPECT_TRUE(read.text().contains(QStringLiteral("Island guard")));
    EXPECT_EQ(flags & ReportPartFlags::ReportHeadingPending, 0);
}

} // namespace ElementSheetTest
