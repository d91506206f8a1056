#include "LayoutTabsFixture.h"
#include "layout/CLayoutBridge.h"
#include "layout/CLayoutContainer.h"
#include "layout/CLayoutLink.h"
#include "layout/CLayoutLogicBlock.h"
#include "layout/CLayoutOutputElement.h"
#include "riskui/CLogView.h"

#include <QTreeWidget>

#include <functional>

using LayoutMatrixSpace::CLayoutBridge;
using LayoutMatrixSpace::CLayoutContainer;
using LayoutMatrixSpace::CLayoutInputElement;
using LayoutMatrixSpace::CLayoutLogicBlock;
using LayoutMatrixSpace::CLayoutOutputElement;
using RiskAssessmentUI::CLogView;

namespace {

using namespace FixtureTypes;

struct LoggedMessage
{
    int kind;
    QString text;
    bool operator==(const LoggedMessage&) const = default;
};

std::ostream& operator<<(std::ostream& out, const LoggedMessage& message)
{
    return out << message.kind << " " << message.text.toStdString();
}

std::vector<LoggedMessage> messagesOf(const CLogView& log)
{
    std::vector<LoggedMessage> shown;
    for (int row = 0; row < log.topLevelItemCount(); ++row)
        shown.push_back({log.GetMessage(row).kind, log.topLevelItem(row)->text(1)});
    return shown;
}

constexpr int Stop = CLogView::KindStop;
constexpr int Warning = CLogView::KindWarning;
constexpr int Info = CLogView::KindInfo;

struct LogCase
{
    const char* name;
    std::function<void(DocumentLayoutBuilder&, CMovrekDoc&)> build;
    std::vector<LoggedMessage> expected;
};

// An input on access point 1 linked into a valid logic block on a PLC: neither has a finding.
CLayoutInputElement& linkedIntoLogic(DocumentLayoutBuilder& layout, CLayoutInputElement& input)
{
    auto& block = layout.place<CLayoutLogicBlock>(401, Logic);
    block.SetAccessPointId(1, 0);
    block.SetValidStatus(1);
    block.SetPLC(701, 0);
    input.SetAccessPointId(1, 0);
    layout.link(input, block);
    return input;
}

const LogCase LogCases[] = {
    {"UnlinkedInputWithoutZoneExcluded",
     [](DocumentLayoutBuilder& layout, CMovrekDoc&) {
         layout.place<CLayoutInputElement>(1001, Input).SetExcludeFromMatrix(1);
     },
     {{Warning, "Element 1001 (Light curtain) is not linked"},
      {Warning, "Element 1001 (Light curtain) has no zone assigned"},
      {Info, "Element 1001 (Light curtain) is excluded from safety matrix"}}},
    {"LogicBlockOnPLCZero",
     [](DocumentLayoutBuilder& layout, CMovrekDoc& document) {
         linkedIntoLogic(layout, layout.place<CLayoutInputElement>(1001, Input));
         static_cast<CLayoutLogicBlock*>(document.LayoutFindElementById(401))->SetPLC(0, 0);
     },
     {{Warning, "The element L401 (PLC) has no PLC connected."}}},
    {"InvalidLogicBlockAlone",
     [](DocumentLayoutBuilder& layout, CMovrekDoc&) { layout.place<CLayoutLogicBlock>(401, Logic); },
     {{Warning, "Element L401 (Logic block) is not linked"},
      {Warning, "Element L401 (Logic block) has no zone assigned"},
      {Stop, "The expressi\u00f3n on logic block L401 is invalid"},
      {Stop, "The logic block L401 has no inputs linked to it."},
      {Warning, "The element L401 (PLC) has no PLC connected."}}},
    {"ConfiguredInputWithoutPLC",
     [](DocumentLayoutBuilder& layout, CMovrekDoc&) {
         linkedIntoLogic(layout, layout.place<PLCConfiguredInput>(1001, Input));
     },
     {{Stop, "The element 1001 (Light curtain) has no PLC connected."}}},
    {"ConfiguredInputOnPLCZero",
     [](DocumentLayoutBuilder& layout, CMovrekDoc&) {
         linkedIntoLogic(layout, layout.place<PLCConfiguredInput>(1001, Input)).SetPLC(0, 0);
     },
     {}},
    {"EmptyContainer",
     [](DocumentLayoutBuilder& layout, CMovrekDoc&) { layout.place<CLayoutContainer>(301, Container).SetAccessPointId(1, 0); },
     {{Warning, "Container element 0301 is empty"}}},
    {"ContainerWithAnUnlinkedInput",
     [](DocumentLayoutBuilder& layout, CMovrekDoc&) {
         auto& cabinet = layout.place<CLayoutContainer>(301, Container);
         layout.place<CLayoutInputElement>(1001, Input, &cabinet).SetAccessPointId(1, 0);
     },
     {{Warning, "Element 0301.1001 (Light curtain) is not linked"}}},
    {"OutputWithoutSafetyFunction",
     [](DocumentLayoutBuilder& layout, CMovrekDoc&) {
         auto& output = layout.place<CLayoutOutputElement>(2001, Output);
         output.SetAccessPointId(1, 0);
         layout.link(linkedIntoLogic(layout, layout.place<CLayoutInputElement>(1001, Input)), output);
     },
     {{Warning, "The output element 2001 has no associated Safety Function."}}},
    {"OpenBridge",
     [](DocumentLayoutBuilder& layout, CMovrekDoc&) { layout.place<CLayoutBridge>(1301, Bridge); },
     {{Warning, "The connector 1301 is not fully connected."}}},
    {"LinkToAFunctionTheDiagramLacks",
     [](DocumentLayoutBuilder& layout, CMovrekDoc&) {
         auto& output = layout.place<CLayoutOutputElement>(2001, Output);
         output.SetAccessPointId(1, 0);
         layout.link(linkedIntoLogic(layout, layout.place<CLayoutInputElement>(1001, Input)), output).SetSFRef(7);
     },
     {{Warning, "The referenced Safety Function 7 does not exist on the graphic PL."}}},
    {"LinkToAFunctionWithoutTheOutput",
     [](DocumentLayoutBuilder& layout, CMovrekDoc& document) {
         auto& output = layout.place<CLayoutOutputElement>(2001, Output);
         output.SetAccessPointId(1, 0);
         auto& input = linkedIntoLogic(layout, layout.place<CLayoutInputElement>(1001, Input));
         layout.link(input, output).SetSFRef(2);
         layout.subsystem(1, true, {&input});
         layout.safetyFunction(2, {1});
         document.GetPLGfxData().GetSafetyFunctionById(2)->SetName(QStringLiteral("Guard door"));
     },
     {{Warning, "The element 2001 does not exist on the architecture of the Safety Function: 02 - Guard door."}}},
    {"OutputInAContainerWithoutSafetyFunction",
     [](DocumentLayoutBuilder& layout, CMovrekDoc&) {
         auto& cabinet = layout.place<CLayoutContainer>(301, Container);
         cabinet.SetAccessPointId(1, 0);
         auto& output = layout.place<CLayoutOutputElement>(2002, Output, &cabinet);
         output.SetAccessPointId(1, 0);
         layout.link(linkedIntoLogic(layout, layout.place<CLayoutInputElement>(1001, Input)), output);
     },
     {{Warning, "The output element 0301.2002 has no associated Safety Function."}}},
    {"TwoLinksOfOneFunctionIntoAnOutputOffItsArchitecture",
     [](DocumentLayoutBuilder& layout, CMovrekDoc& document) {
         auto& output = layout.place<CLayoutOutputElement>(2001, Output);
         output.SetAccessPointId(1, 0);
         output.SetUserCode(QStringLiteral("KM1"));
         auto& input = linkedIntoLogic(layout, layout.place<CLayoutInputElement>(1001, Input));
         layout.link(input, output).SetSFRef(2);
         layout.link(*document.LayoutFindElementById(401), output).SetSFRef(2);
         layout.subsystem(1, true, {&input});
         layout.safetyFunction(2, {1});
         document.GetPLGfxData().GetSafetyFunctionById(2)->SetName(QStringLiteral("Guard door"));
     },
     {{Warning, "The element KM1 does not exist on the architecture of the Safety Function: 02 - Guard door."}}},
};

class LogViewTest : public LayoutTabsFixture, public ::testing::WithParamInterface<LogCase>
{
protected:
    void SetUp() override
    {
        LayoutTabsFixture::SetUp();
        view = std::make_unique<CLogView>();
    }

    // Made once the language database holds the fixture's texts.
    std::unique_ptr<CLogView> view;
};

} // namespace

TEST_P(LogViewTest, ListsTheFindingsOfTheLayoutInOrder)
{
    GetParam().build(layout, document);
    CLogView& log = *view;
    log.SetDocument(&document);
    log.SetRefreshPending();
    log.UpdateLog();
    EXPECT_EQ(messagesOf(log), GetParam().expected);
    EXPECT_FALSE(log.IsRefreshPending());
}

INSTANTIATE_TEST_SUITE_P(Layouts, LogViewTest, ::testing::ValuesIn(LogCases),
                         [](const ::testing::TestParamInfo<LogCase>& info) { return std::string(info.param.name); });

namespace {

class LogViewFollowTest : public LayoutTabsFixture
{
protected:
    void SetUp() override
    {
        LayoutTabsFixture::SetUp();
        log = std::make_unique<CLogView>();
        log->SetDocument(&document);
        log->SetViewFinder([this] { return &view; });
    }

    // Made once the language database holds the fixture's texts.
    std::unique_ptr<CLogView> log;
    SelectionRecordingView view;
};

} // namespace

TEST_F(LogViewFollowTest, ADoubleClickSelectsTheElementOrTheContainerOfAnOutput)
{
    auto& input = layout.place<CLayoutInputElement>(1001, Input);
    auto& cabinet = layout.place<CLayoutContainer>(301, Container);
    auto& output = layout.place<CLayoutOutputElement>(2001, Output, &cabinet);
    log->AddWarningMsg(&input, QStringLiteral("input"));
    log->AddWarningMsg(&output, QStringLiteral("output"));
    log->AddInfoMsg(QStringLiteral("no object"));

    log->OnNMDblclk(0);
    log->OnNMDblclk(1);
    log->OnNMDblclk(2);
    log->OnNMDblclk(3);
    EXPECT_EQ(view.selected, (std::vector<const LayoutMatrixSpace::CLayoutObject*>{&input, &cabinet}));
}

TEST_F(LogViewFollowTest, AMessageOnALinkSelectsTheLink)
{
    auto& input = layout.place<CLayoutInputElement>(1001, Input);
    auto& output = layout.place<CLayoutOutputElement>(2001, Output);
    auto& link = layout.link(input, output);
    log->AddWarningMsg(&link, QStringLiteral("link"));
    QTreeWidgetItem* row = log->topLevelItem(0);
    emit log->itemDoubleClicked(row, 1);
    EXPECT_EQ(view.selected, (std::vector<const LayoutMatrixSpace::CLayoutObject*>{&link}));
}

TEST_F(LogViewFollowTest, ADoubleClickOnAMessageWhoseElementIsGoneDoesNothing)
{
    {
        LayoutMatrixSpace::CLayoutObjectList& elements = document.GetLayoutElementLst();
        auto& input = layout.place<CLayoutInputElement>(1001, Input);
        log->AddStopMsg(&input, QStringLiteral("input"));
        elements.remove(&input);
        delete &input;
    }
    log->OnNMDblclk(0);
    log->SetViewFinder([] { return nullptr; });
    layout.place<CLayoutInputElement>(1002, Input);
    log->AddStopMsg(document.LayoutFindElementById(1002), QStringLiteral("no view"));
    log->OnNMDblclk(1);
    EXPECT_TRUE(view.selected.empty());
}

TEST_F(LogViewFollowTest, StopsAreCountedWhoeverAddedThemAndARebuildDropsThem)
{
    layout.place<CLayoutLogicBlock>(401, Logic);
    log->UpdateLog();
    ASSERT_EQ(log->GetErrorMsgCount(), 2);
    log->AddStopMsg(QStringLiteral("module's own"));
    log->AddWarningMsg(QStringLiteral("module's warning"));
    EXPECT_EQ(log->GetErrorMsgCount(), 3);
    EXPECT_EQ(log->topLevelItem(5)->text(0), QStringLiteral("Error"));
    // What the view draws comes through the model: the kind's picture, then the text.
    const QAbstractItemModel& rows = *log->model();
    EXPECT_FALSE(rows.data(rows.index(5, 0), Qt::DecorationRole).value<QIcon>().isNull());
    EXPECT_EQ(rows.data(rows.index(6, 1), Qt::DisplayRole).toString(), QStringLiteral("module's warning"));
    EXPECT_FALSE(rows.data(rows.index(6, 1), Qt::DecorationRole).isValid());

    log->OnUpdate(nullptr, 1, nullptr);
    log->OnUpdate(nullptr, 2, nullptr);
    EXPECT_EQ(log->GetMessageCount(), 7) << "hints 1 and 2 leave the log";
    log->OnUpdate(nullptr, 0, nullptr);
    EXPECT_EQ(log->GetMessageCount(), 5);
    EXPECT_EQ(log->GetErrorMsgCount(), 2);
}

TEST_F(LogViewFollowTest, WithoutADocumentTheLogStaysEmpty)
{
    log->AddStopMsg(QStringLiteral("earlier"));
    log->SetDocument(nullptr);
    log->SetRefreshPending();
    log->UpdateLog();
    EXPECT_EQ(log->topLevelItemCount(), 0);
    EXPECT_EQ(log->GetErrorMsgCount(), 0);
    EXPECT_FALSE(log->IsRefreshPending());
}
