#include "PLTreeFormFixture.h"

#include "../document/report/ReportTestSupport.h"
#include "RtfReader.h"
#include "RtfReportCells.h"

#include "app/CViewMessage.h"
#include "controls/CColorStaticST.h"
#include "controls/CMFCButtonEx.h"
#include "modules/plcalcmodule/CXPTabCtrl.h"
#include "modules/plcalcmodule/PLPageFields.h"
#include "modules/plcalcmodule/report/PLTreeReport.h"
#include "plcalc/BElement.h"
#include "plcalc/Bloque.h"
#include "plcalc/FuncData.h"
#include "plcalc/SCanal.h"
#include "plcalc/Subsistema.h"
#include "reports/CRTFWriter.h"
#include "reports/QentarPrint.h"
#include "riskdata/RiskGraph.h"

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <functional>

namespace PLTreeVerifyTest {

using namespace PerformanceLevelCalculation;

// Paths of the fixture's items (see the project's comment).
const std::initializer_list<int> DoorInterlockPath = {0, 2};
const std::initializer_list<int> DoorSwitchesPath = {0, 2, 0};
const std::initializer_list<int> S1BlockPath = {0, 2, 0, 0, 0};
const std::initializer_list<int> S1ElementPath = {0, 2, 0, 0, 0, 0};
const std::initializer_list<int> ContactorsPath = {0, 2, 2};
const std::initializer_list<int> CurtainPath = {0, 3, 0};
const std::initializer_list<int> EStopButtonPath = {1, 1, 0};
const std::initializer_list<int> CablePath = {1, 1, 1};

// Every key the checks use answers with its name and the conversions its arguments fill, so
// that a row shows which text was taken and with what.
bool s_withoutMTTFdTexts = false;

int lookup(const QString* section, const QString* key, QString* text)
{
    if (*section != QLatin1String("PL_UI"))
        return 0;
    static const QHash<QString, QString> kinds = {{QStringLiteral("IDC_LOGSTOP"), QStringLiteral("Stop")},
                                                  {QStringLiteral("IDC_LOGWARNING"), QStringLiteral("Warning")},
                                                  {QStringLiteral("IDC_LOGINFO"), QStringLiteral("Info")}};
    if (kinds.contains(*key)) {
        *text = kinds.value(*key);
        return 1;
    }
    if (key->startsWith(QLatin1String("IDC_LOGWARNING"))) {
        if (s_withoutMTTFdTexts)
            return 0;
        *text = *key + QStringLiteral(" %s");
        return 1;
    }
    if (!key->startsWith(QLatin1String("LOG_WARNING10")))
        return 0;
    const int number = key->mid(13).toInt();
    switch (number) {
    case 1:
    case 15: *text = *key + QStringLiteral(" %s %.1f"); break;
    case 16: *text = *key + QStringLiteral(" %s %.1f %.1f"); break;
    case 8:
    case 9: *text = *key; break;
    default: *text = *key + QStringLiteral(" %s"); break;
    }
    return 1;
}

// The lookup is in place before the form loads its texts.
struct WithTexts
{
    WithTexts()
    {
        s_withoutMTTFdTexts = false;
        g_pfnUIGetCtrlText = lookup;
    }
};

// The log's rows that name the key (all for none), as "kind text".
QStringList logRows(const CLogView& log, const QString& key = QString())
{
    QStringList texts;
    for (int row = 0; row < log.topLevelItemCount(); ++row) {
        const QString text = log.topLevelItem(row)->text(0) + QLatin1Char(' ') + log.topLevelItem(row)->text(1);
        if (text.contains(key))
            texts << text;
    }
    return texts;
}

struct VerifyTest : ::testing::Test, WithTexts, PLTreeFormSetup
{
    void TearDown() override
    {
        g_pfnUIGetCtrlText = nullptr;
        s_withoutMTTFdTexts = false;
    }

    PLTreeNodeObjects objects(std::initializer_list<int> path) const { return form->NodeObjects(item(path)); }
    QStringList rows() const { return logRows(*log); }
    // The log as selecting the door interlock lists it.
    QStringList doorInterlockRows()
    {
        form->GetTree()->setCurrentItem(item(DoorInterlockPath));
        return rows();
    }
    QColor colour(std::initializer_list<int> path) const
    {
        // An item no check marked shows in the tree's own text colour.
        const auto* entry = form->GetTree()->FindItemColor(item(path));
        return entry ? entry->text : form->GetTree()->palette().color(QPalette::Text);
    }
    void checkSubsystem(std::initializer_list<int> path)
    {
        log->ClearLog();
        form->VerifySubsystem(objects(path).subsystem, item(path));
    }
};

const QColor Red(255, 0, 0);
const QColor Black(0, 0, 0);

// The limits of the subsystem check, each just beyond and at its bound: the entries of the
// key, where the first leads and what the check does to the node.
// Each case on a project of its own; the lookup goes with the test.
struct VerifyLimitsTest : ::testing::Test
{
    void TearDown() override { g_pfnUIGetCtrlText = nullptr; }
};

TEST_F(VerifyLimitsTest, SubsystemLimitsGiveTheirEntriesWithTheirLinks)
{
    const struct
    {
        const char* name;
        std::initializer_list<int> path;
        std::function<void(Subsistema&)> change;
        const char* key;
        QStringList expected;
        int field;
        int page;
    } cases[] = {
        {"category 4, DCavg 98.9", CurtainPath,
         [](Subsistema& s) {
             s.SetDCFrom(DCDirect);
             s.SetDirectDCAvg(98.9);
         },
         "LOG_WARNING1014", {QStringLiteral("Stop LOG_WARNING1014 Curtain")}, PLPageFields::NoField,
         PLPageFields::SBDCAvgTab},
        {"category 4, DCavg 99", CurtainPath,
         [](Subsistema& s) {
             s.SetDCFrom(DCDirect);
             s.SetDirectDCAvg(99.0);
         },
         "LOG_WARNING1014", {}, 0, 0},
        {"category 2, test channel 49", ContactorsPath,
         [](Subsistema& s) {
             s.GetFirstCanal().SetMTTFd(100);
             s.GetTestCanal().SetMTTFd(49);
         },
         // Both fill the shared text: name, the test channel's MTTFd, the functional one's
         // (capped at 100 years in the channel's note).
         "LOG_WARNING1016",
         {QStringLiteral("Stop LOG_WARNING1016 Contactors 49.0 100.0"),
          QStringLiteral("Info LOG_WARNING1016 Channel 1 49.0 100.0")},
         PLPageFields::NoField, PLPageFields::NoPage},
        {"category 2, test channel 50", ContactorsPath,
         [](Subsistema& s) {
             s.GetFirstCanal().SetMTTFd(100);
             s.GetTestCanal().SetMTTFd(50);
         },
         "LOG_WARNING1016", {}, 0, 0},
        {"mission time 19", DoorSwitchesPath, [](Subsistema& s) { s.SetMT(19); }, "LOG_WARNING1006",
         {QStringLiteral("Warning LOG_WARNING1006 Door switches")}, PLPageFields::SubsystemPeriod,
         PLPageFields::SBMTTFdTab},
        {"CCF 64 entered", DoorSwitchesPath, [](Subsistema& s) { s.SetDirectCCF(64); }, "LOG_WARNING1010",
         {QStringLiteral("Warning LOG_WARNING1010 Door switches")}, PLPageFields::SubsystemCCFPoints,
         PLPageFields::SBCCFTab},
        {"CCF 64 from measures", DoorSwitchesPath,
         [](Subsistema& s) {
             s.SetCCFFrom(CCFFromMeasures);
             s.SetMeasuresCCF(64);
         },
         "LOG_WARNING1010", {QStringLiteral("Warning LOG_WARNING1010 Door switches")},
         PLPageFields::SubsystemCCFTotal, PLPageFields::SBCCFTab},
        {"category 3 without single-fault tolerance", DoorSwitchesPath,
         [](Subsistema& s) { s.SetRequeriment(SingleFault, 0); }, "LOG_WARNING1022",
         {QStringLiteral("Stop LOG_WARNING1022 Door switches")}, PLPageFields::SubsystemRequirements,
         PLPageFields::SBCategoryTab},
        {"category 3, DCavg 59", DoorSwitchesPath,
         [](Subsistema& s) {
             s.SetDCFrom(DCDirect);
             s.SetDirectDCAvg(59);
         },
         "LOG_WARNING1013", {QStringLiteral("Stop LOG_WARNING1013 Door switches")}, PLPageFields::NoField,
         PLPageFields::SBDCAvgTab},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WithTexts texts;
        PLTreeFormSetup setup;
        QTreeWidgetItem* node = setup.item(c.path);
        Subsistema* subsystem = setup.form->NodeObjects(node).subsystem;
        ASSERT_NE(subsystem, nullptr);
        c.change(*subsystem);
        setup.log->ClearLog();
        setup.form->VerifySubsystem(subsystem, node);
        const QString key = QString::fromLatin1(c.key);
        EXPECT_EQ(logRows(*setup.log, key), c.expected);
        if (c.expected.isEmpty())
            continue;
        int first = 0;
        while (!setup.log->topLevelItem(first)->text(1).contains(key))
            ++first;
        const errorItem& entry = setup.log->GetEntry(first);
        EXPECT_EQ(entry.valid, 1);
        EXPECT_EQ(entry.node, *setup.form->FindNodeData(node));
        EXPECT_EQ(entry.control, c.field);
        EXPECT_EQ(entry.page, c.page);
    }
}

// The door interlock's PL as the report's PLr Summary and SF Summary give it, written as the
// report command writes the module's part.
std::pair<QString, QString> reportedDoorInterlockPL(CMovrekDoc& document)
{
    QTemporaryDir folder;
    DocumentTestHost::RecordingFrame frame;
    document.SetFrame(&frame);
    ReportTest::setMainReportOptions(document, {QentarPrint::TableEN13894, QentarPrint::SFSummary, QentarPrint::PL});
    const std::set<long> selected{PLTreeProject::RobotCellId};
    const RtfReader read =
        RtfReportCells::writtenPart(document, folder.filePath(QStringLiteral("part.rtf")), [&](CRTFWriter& file) {
            EXPECT_EQ(PLTreeReport::DoPrintSetOfAP(file, &document.GetAccessPointsArray(), &selected), 1);
        });
    document.SetFrame(nullptr);
    std::pair<QString, QString> shown{QStringLiteral("<no row>"), QStringLiteral("<no row>")};
    for (const RtfReader::Row& row : read.rows())
        if (row.cells.size() == 5 && row.cells[1].text.trimmed().endsWith(QStringLiteral(" - Door interlock")))
            shown.first = row.cells[3].text.trimmed();
    // The door interlock is the first function of the SF Summary.
    if (const auto [calculated, index] = RtfReportCells::rowWithCell(read, QStringLiteral("PL CALCULATED:")); index == 0)
        shown.second = calculated.cells[1].text.trimmed();
    return shown;
}

// A subsystem does not reach its category short of 65 points against common cause failure
// (categories 2 to 4, whatever the source of its score) or with a requirement of its category
// unconfirmed: selecting its function lists the entry that names why, shows the subsystem
// faulty and leaves the function without a PL; the report gives the function the PL the tree
// gives it.
TEST_F(VerifyLimitsTest, ASubsystemThatFailsItsCategoryLeavesItsFunctionWithoutAPL)
{
    const QString ccfShort = QStringLiteral("Warning LOG_WARNING1010 Door switches");
    const struct
    {
        const char* name;
        std::function<void(Subsistema&)> change;
        QString entry;
    } cases[] = {
        {"65 points entered", [](Subsistema& s) { s.SetDirectCCF(65); }, {}},
        {"64 points entered", [](Subsistema& s) { s.SetDirectCCF(64); }, ccfShort},
        {"64 points from measures",
         [](Subsistema& s) {
             s.SetCCFFrom(CCFFromMeasures);
             s.SetMeasuresCCF(64);
         },
         ccfShort},
        {"a source the program does not know",
         [](Subsistema& s) {
             s.SetDirectCCF(80);
             s.SetCCFFrom(7);
         },
         ccfShort},
        {"single-fault tolerance not confirmed", [](Subsistema& s) { s.SetRequeriment(SingleFault, 0); },
         QStringLiteral("Stop LOG_WARNING1022 Door switches")},
        {"basic principles not confirmed", [](Subsistema& s) { s.SetRequeriment(BasicPrinciplesUsed, 0); },
         QStringLiteral("Stop LOG_WARNING1018 Door switches")},
        {"well-tried principles not confirmed", [](Subsistema& s) { s.SetRequeriment(WellTriedPrinciples, 0); },
         QStringLiteral("Stop LOG_WARNING1019 Door switches")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WithTexts texts;
        PLTreeFormSetup setup;
        QTreeWidgetItem* switches = setup.item(DoorSwitchesPath);
        c.change(*setup.form->NodeObjects(switches).subsystem);
        setup.form->GetTree()->setCurrentItem(setup.item(DoorInterlockPath));
        const auto* colour = setup.form->GetTree()->FindItemColor(switches);
        const QString pl = setup.form->GetValueField(CPSMRSTreeForm::SFPL)->text();
        EXPECT_EQ(reportedDoorInterlockPL(setup.document), std::make_pair(pl, pl));
        const QStringList entries = logRows(*setup.log, QStringLiteral("Door switches"));
        if (c.entry.isEmpty()) {
            EXPECT_TRUE(entries.isEmpty()) << qPrintable(entries.join(QLatin1Char('|')));
            EXPECT_TRUE(!colour || colour->text == Black);
            EXPECT_NE(pl, QStringLiteral("-"));
        } else {
            EXPECT_EQ(entries, QStringList{c.entry});
            ASSERT_NE(colour, nullptr);
            EXPECT_EQ(colour->text, Red);
            EXPECT_EQ(pl, QStringLiteral("-"));
        }
    }
}

// The category 1 case in its order: the missing requirement, the category's MTTFd, the note on
// diagnostics, the MTTFd below the tables and the PFH of 0; the channel, block and element below
// add nothing.
TEST_F(VerifyTest, CategoryOneEntriesComeInTheirOrder)
{
    Subsistema& button = *objects(EStopButtonPath).subsystem;
    button.SetRequeriment(WellTriedComponents, 0);
    button.SetMTTFdFrom(MTTFdFromChannels);
    button.SetChannelsMTTFd(2.0);
    button.SetChannelsPFh(0.0);
    checkSubsystem(EStopButtonPath);
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("Stop LOG_WARNING1020 E-stop button"),
                                   QStringLiteral("Stop IDC_LOGWARNING26 E-stop button"),
                                   QStringLiteral("Info LOG_WARNING1011 E-stop button"),
                                   QStringLiteral("Stop LOG_WARNING1025 E-stop button"),
                                   QStringLiteral("Stop LOG_WARNING1026 E-stop button")}));
    EXPECT_EQ(colour(EStopButtonPath), Red);
    EXPECT_EQ(button.IsCorrect(), 0);

    // Without the category's text the MTTFd check adds nothing, and still marks the node.
    s_withoutMTTFdTexts = true;
    button.SetRequeriment(WellTriedComponents, 1);
    button.SetChannelsMTTFd(20.0);
    button.SetChannelsPFh(1e-6);
    checkSubsystem(EStopButtonPath);
    EXPECT_EQ(rows(), QStringList{QStringLiteral("Info LOG_WARNING1011 E-stop button")});
    EXPECT_EQ(colour(EStopButtonPath), Red);
    EXPECT_EQ(button.IsCorrect(), 0);

    button.SetChannelsMTTFd(30.0);
    checkSubsystem(EStopButtonPath);
    EXPECT_EQ(colour(EStopButtonPath), Black);
    EXPECT_EQ(button.IsCorrect(), 1);
}

// A fault-excluded subsystem gets the mission-time warning at most, and nothing of its channels.
TEST_F(VerifyTest, FaultExcludedSubsystemStopsAfterTheMissionTime)
{
    Subsistema& cable = *objects(CablePath).subsystem;
    cable.SetMT(10);
    cable.SetRequeriment(BasicPrinciplesUsed, 0);
    cable.GetFirstCanal().SetTrimmed(1);
    cable.GetFirstCanal().SetTest(1);
    checkSubsystem(CablePath);
    EXPECT_EQ(rows(), QStringList{QStringLiteral("Warning LOG_WARNING1006 Cable")});
    EXPECT_EQ(colour(CablePath), Black);
}

// A channel's notes name its item: a trimmed MTTFd with its figure, the test channel; a channel
// excluded from faults gets no MTTFd note. Without an item the selected channel is checked on
// an emptied log.
TEST_F(VerifyTest, ChannelNotesNameTheirItem)
{
    const std::initializer_list<int> firstChannel = {0, 2, 0, 0};
    const std::initializer_list<int> testChannel = {0, 2, 2, 1};
    SCanal& first = *objects(firstChannel).channel;
    first.SetTrimmed(1);
    first.SetMTTFd(100);
    log->ClearLog();
    form->VerifyChannel(&first, item(firstChannel));
    EXPECT_EQ(logRows(*log, QStringLiteral("LOG_WARNING1015")),
              QStringList{QStringLiteral("Info LOG_WARNING1015 Channel 1 100.0")});
    EXPECT_EQ(log->GetEntry(0).page, PLPageFields::ChannelTab);
    EXPECT_EQ(log->GetEntry(0).node, *form->FindNodeData(item(firstChannel)));

    objects(S1BlockPath).block->SetFaultExclusion(1);
    objects(S1BlockPath).block->SetMTTFdFrom(BlockMTTFdDirect);
    log->ClearLog();
    form->VerifyChannel(&first, item(firstChannel));
    EXPECT_TRUE(logRows(*log, QStringLiteral("LOG_WARNING1015")).isEmpty());

    SCanal& test = *objects(testChannel).channel;
    test.SetTest(1);
    log->AddLogEntry(nullptr, QStringLiteral("earlier"), CLogView::Information);
    {
        const QSignalBlocker quiet(form->GetTree());
        form->GetTree()->setCurrentItem(item(testChannel));
    }
    form->VerifyChannel(&test);
    EXPECT_EQ(logRows(*log).first(), QStringLiteral("Info LOG_WARNING1012 Test Channel"));
    EXPECT_TRUE(logRows(*log, QStringLiteral("earlier")).isEmpty());
}

// The element's checks with their figures and links, and an element without a name turning its
// block red at the block's next check, through the element's mark.
TEST_F(VerifyTest, ElementFaultsReachTheirBlock)
{
    BElement& contact = *objects(S1ElementPath).element;
    Bloque& block = *objects(S1BlockPath).block;
    contact.SetNop(200000); // T10d 2E6 / 200000 = 10 years
    contact.SetMT(19);
    log->ClearLog();
    form->VerifyElement(&contact, item(S1ElementPath));
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("Warning LOG_WARNING1001 S1 contact 10.0"),
                                   QStringLiteral("Warning LOG_WARNING1007 S1 contact")}));
    EXPECT_EQ(log->GetEntry(0).control, PLPageFields::ElementT10d);
    EXPECT_EQ(log->GetEntry(1).control, PLPageFields::ElementPeriod);
    EXPECT_EQ(log->GetEntry(1).page, PLPageFields::ElementMTTFdTab);
    EXPECT_EQ(colour(S1ElementPath), Red);
    EXPECT_EQ(contact.IsCorrect(), 0);

    contact.SetNop(52800);
    contact.SetMT(20);
    contact.SetName(QString());
    block.SetMT(19);
    // The block's first check still sees the element's mark of its last check.
    contact.SetCorrect(1);
    log->ClearLog();
    form->VerifyBlock(&block, item(S1BlockPath));
    EXPECT_EQ(rows(),
              (QStringList{QStringLiteral("Warning LOG_WARNING1006 S1"), QStringLiteral("Warning LOG_WARNING1008")}));
    EXPECT_EQ(log->GetEntry(1).page, PLPageFields::ElementInfoTab);
    EXPECT_EQ(log->GetEntry(1).control, PLPageFields::ElementName);
    EXPECT_EQ(log->GetEntry(1).node, *form->FindNodeData(item(S1ElementPath)));
    block.SetMT(20);
    log->ClearLog();
    form->VerifyBlock(&block, item(S1BlockPath));
    EXPECT_EQ(rows(), QStringList{QStringLiteral("Warning LOG_WARNING1008")});
    EXPECT_EQ(colour(S1BlockPath), Red);

    contact.SetName(QStringLiteral("S1 contact"));
    form->VerifyElement(&contact, item(S1ElementPath));
    form->VerifyBlock(&block, item(S1BlockPath));
    EXPECT_EQ(colour(S1BlockPath), Black);
    EXPECT_EQ(colour(S1ElementPath), Black);
}

// A block's own checks: an MTTFd entered below 3 and a DC from elements it does not have.
TEST_F(VerifyTest, BlockWithoutElementsOrWithATooLowMTTFd)
{
    Bloque& block = *objects(S1BlockPath).block;
    block.SetMTTFdFrom(BlockMTTFdDirect);
    block.SetMTTFdDirect(2.5);
    block.DeleteElements();
    block.SetName(QString());
    log->ClearLog();
    form->VerifyBlock(&block, item(S1BlockPath));
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("Stop LOG_WARNING1003 "), QStringLiteral("Info LOG_WARNING1004 "),
                                   QStringLiteral("Stop LOG_WARNING1005 "),
                                   QStringLiteral("Warning LOG_WARNING1009")}));
    EXPECT_EQ(log->GetEntry(0).control, PLPageFields::BlockDirectMTTFd);
    EXPECT_EQ(log->GetEntry(2).page, PLPageFields::BlockDCTab);
    EXPECT_EQ(log->GetEntry(3).control, PLPageFields::BlockName);
    EXPECT_EQ(colour(S1BlockPath), Red);

    block.SetMTTFdFrom(BlockMTTFdFromElements);
    block.SetName(QStringLiteral("S1"));
    log->ClearLog();
    form->VerifyBlock(&block, item(S1BlockPath));
    EXPECT_EQ(rows(),
              (QStringList{QStringLiteral("Info LOG_WARNING1002 S1"), QStringLiteral("Info LOG_WARNING1004 S1")}));
    EXPECT_EQ(colour(S1BlockPath), Black);
}

// The log says what holds after the user adds an element to a block that had none with the
// add button, and after the element is deleted again with the delete button: what a check of
// the block's function, selected again, lists.
TEST_F(VerifyTest, AddingOrDeletingAnElementLogsTheFunctionAsItIsNow)
{
    objects(S1BlockPath).block->DeleteElements();
    form->BuildPLTree();
    form->show();
    const QStringList withoutElements{QStringLiteral("Info LOG_WARNING1002 S1"),
                                      QStringLiteral("Info LOG_WARNING1004 S1")};
    const auto blockRows = [this] { return logRows(*log, QStringLiteral(" S1")); };
    doorInterlockRows();
    ASSERT_EQ(blockRows(), withoutElements);
    form->GetTree()->setCurrentItem(item(S1BlockPath));
    ASSERT_TRUE(form->GetAddButton()->isVisible());
    QTest::mouseClick(form->GetAddButton(), Qt::LeftButton);
    ASSERT_EQ(objects(S1BlockPath).block->GetElementCount(), 1);
    EXPECT_EQ(blockRows(), QStringList());
    const QStringList afterAdding = rows();
    EXPECT_EQ(afterAdding, doorInterlockRows());

    form->GetTree()->setCurrentItem(item(S1ElementPath));
    ASSERT_TRUE(form->GetDeleteButton()->isVisible());
    QTest::mouseClick(form->GetDeleteButton(), Qt::LeftButton);
    ASSERT_EQ(objects(S1BlockPath).block->GetElementCount(), 0);
    EXPECT_EQ(blockRows(), withoutElements);
    const QStringList afterDeleting = rows();
    EXPECT_EQ(afterDeleting, doorInterlockRows());
}

// Deleting a block with the delete button, once a second block was added, leaves the log as a
// check of the function lists it: the deleted block's entries go, and those of the block now
// in its place come once.
TEST_F(VerifyTest, DeletingABlockLogsTheFunctionAsItIsNow)
{
    objects(S1BlockPath).block->DeleteElements();
    form->BuildPLTree();
    form->show();
    const std::initializer_list<int> channelPath = {0, 2, 0, 0};
    doorInterlockRows();
    form->GetTree()->setCurrentItem(item(channelPath));
    ASSERT_TRUE(form->GetAddButton()->isVisible());
    QTest::mouseClick(form->GetAddButton(), Qt::LeftButton);
    ASSERT_EQ(item(channelPath)->childCount(), 2);
    EXPECT_EQ(logRows(*log, QStringLiteral("LOG_WARNING1002 S1")).size(), 1);

    form->GetTree()->setCurrentItem(item(S1BlockPath));
    ASSERT_TRUE(form->GetDeleteButton()->isVisible());
    QTest::mouseClick(form->GetDeleteButton(), Qt::LeftButton);
    ASSERT_EQ(item(channelPath)->childCount(), 1);
    EXPECT_EQ(logRows(*log, QStringLiteral(" S1")), QStringList());
    const QStringList afterDeleting = rows();
    EXPECT_EQ(afterDeleting, doorInterlockRows());
}

// A safety function checks its subsystems in tree order, each entry with its own node.
TEST_F(VerifyTest, SafetyFunctionChecksItsSubsystemsInTreeOrder)
{
    FuncData& sf = *objects(DoorInterlockPath).sf;
    for (const auto& subsystem : *sf.GetSubsistemas())
        subsystem->SetMT(19);
    document.SetModifiedFlag(false);
    log->ClearLog();
    form->VerifySF(&sf, item(DoorInterlockPath));
    const QStringList expected = {QStringLiteral("Warning LOG_WARNING1006 Door switches"),
                                  QStringLiteral("Warning LOG_WARNING1006 Safety PLC"),
                                  QStringLiteral("Warning LOG_WARNING1006 Contactors")};
    EXPECT_EQ(logRows(*log, QStringLiteral("LOG_WARNING1006")), expected);
    std::vector<int> positions;
    for (int row = 0; row < log->GetEntryCount(); ++row)
        if (log->topLevelItem(row)->text(1).contains(QStringLiteral("LOG_WARNING1006")))
            positions.push_back(log->GetEntry(row).node.subsystemPosition);
    EXPECT_EQ(positions, (std::vector<int>{0, 1, 2}));
    // Each level held the log's redrawing only while adding its own entries.
    EXPECT_TRUE(log->updatesEnabled());
    // The marks are the checks' own bookkeeping, not the user's change.
    EXPECT_FALSE(document.IsModified());
}

// The PL of a function the value panel does not show is held against its PLr from the model,
// as the panel would decide it.
TEST_F(VerifyTest, SafetyFunctionPLIsDecidedFromTheModel)
{
    FuncData& sf = *objects(DoorInterlockPath).sf;
    // Subsystems computed and checked on their computed values: the function's PL is d, its
    // contactors' category 2 with a DCavg of 90 reaching no more.
    sf.RecalculateAllSubsystems();
    form->VerifySF(&sf, item(DoorInterlockPath));
    form->SetValueField(CPSMRSTreeForm::SFPL, QStringLiteral("-"), CPSMRSTreeForm::ErrorColor);
    sf.SetDirectPLr('d');
    log->ClearLog();
    form->VerifySF(&sf, item(DoorInterlockPath));
    EXPECT_TRUE(logRows(*log, QStringLiteral("LOG_WARNING1024")).isEmpty());
    EXPECT_EQ(colour(DoorInterlockPath), Black);

    form->SetValueField(CPSMRSTreeForm::SFPL, QStringLiteral("e"), CPSMRSTreeForm::ShownColor);
    sf.SetDirectPLr('e');
    log->ClearLog();
    form->VerifySF(&sf, item(DoorInterlockPath));
    EXPECT_EQ(logRows(*log, QStringLiteral("LOG_WARNING1024")),
              QStringList{QStringLiteral("Stop LOG_WARNING1024 Door interlock")});
    EXPECT_EQ(log->GetEntry(0).page, PLPageFields::SFPLrTab);
    EXPECT_EQ(log->GetEntry(0).control, PLPageFields::NoField);
    EXPECT_EQ(colour(DoorInterlockPath), Red);

    // A PL that cannot be determined fails whatever the PLr: a subsystem found not correct
    // leaves the function without one at its next check.
    sf.SetDirectPLr('a');
    objects(ContactorsPath).subsystem->SetDirectCCF(60);
    log->ClearLog();
    form->VerifySF(&sf, item(DoorInterlockPath));
    log->ClearLog();
    form->VerifySF(&sf, item(DoorInterlockPath));
    EXPECT_EQ(logRows(*log, QStringLiteral("LOG_WARNING1024")),
              QStringList{QStringLiteral("Stop LOG_WARNING1024 Door interlock")});
}

// The stop says what the panel shows, and both judge the subsystems as they compute now: a PFH
// stored before an edit of their blocks neither shows nor stops.
TEST_F(VerifyTest, ValuePanelAndStopAgreeOnAFunctionsStalePFH)
{
    const std::initializer_list<int> emergencyStop = {1, 1};
    const struct
    {
        const char* name;
        std::function<void()> road;
    } cases[] = {
        {"the host's update rebuilds the tree",
         [&] { CViewMessage::Send(form.get(), CViewMessage::UpdateView, nullptr, 1); }},
        {"the function is selected", [&] { form->GetTree()->setCurrentItem(item(emergencyStop)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FuncData& sf = *objects(emergencyStop).sf;
        sf.SetPLrOption(PLrDirect);
        sf.SetDirectPLr('c');
        form->GetTree()->setCurrentItem(item({1}));
        // Stored before its block changed: PL b against the PLr c, where it computes c.
        objects(EStopButtonPath).subsystem->SetChannelsPFh(5e-6);
        c.road();
        EXPECT_EQ(form->GetValueField(CPSMRSTreeForm::SFPLr)->text(), QStringLiteral("c"));
        EXPECT_EQ(form->GetValueField(CPSMRSTreeForm::SFPL)->text(), QStringLiteral("c"));
        EXPECT_FALSE(form->ShowsErrorColor(CPSMRSTreeForm::SFPL));
        EXPECT_TRUE(logRows(*log, QStringLiteral("LOG_WARNING1024 Emergency stop")).isEmpty());
    }
}

// A project file of the standard model whose norm is IEC 62061 (the project form refuses the
// pair, an older file still holds it) stores each function's SIL as a letter, c for SIL 3.
// Selecting the function judges its PL d against the PL the SIL needs, not against the letter.
TEST_F(VerifyTest, AFileOfIEC62061JudgesEachFunctionAgainstThePLItsSILNeeds)
{
    const struct
    {
        char stored;
        const char* level;
        bool fails;
    } cases[] = {
        {'a', "SIL 1", false},
        {'b', "SIL 2", false},
        {'c', "SIL 3", true},
        {'d', "SIL 4", true},
    };
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("iec62061.zub"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        // Away from the function, so that selecting it runs its check.
        form->GetTree()->setCurrentItem(item({1}));
        document.SetNormativeGraph(RisksAssessmentSpace::RiskGraph::IEC62061);
        objects(DoorInterlockPath).sf->SetDirectPLr(c.stored);
        ASSERT_TRUE(document.OnSaveDocument(path));
        ASSERT_TRUE(document.OnOpenDocument(path));
        ASSERT_EQ(document.GetPLCalculationModule(), int(CMovrekDoc::StandardPLModel));
        CViewMessage::Send(form.get(), CViewMessage::UpdateView, nullptr, 1);

        form->GetTree()->setCurrentItem(item(DoorInterlockPath));
        EXPECT_EQ(form->GetValueField(CPSMRSTreeForm::SFPLr)->text(), QLatin1String(c.level));
        EXPECT_EQ(form->GetValueField(CPSMRSTreeForm::SFPL)->text(), QStringLiteral("d"));
        EXPECT_EQ(form->ShowsErrorColor(CPSMRSTreeForm::SFPL), c.fails);
        EXPECT_EQ(logRows(*log, QStringLiteral("LOG_WARNING1024")),
                  c.fails ? QStringList{QStringLiteral("Stop LOG_WARNING1024 Door interlock")} : QStringList{});
        EXPECT_EQ(colour(DoorInterlockPath) == Red, c.fails);
    }
}

// A check without an item works on the selection and starts on an empty log.
TEST_F(VerifyTest, CheckFromTheUserInterfaceStartsOnAnEmptyLog)
{
    log->AddLogEntry(nullptr, QStringLiteral("earlier"), CLogView::Information);
    Subsistema& switches = *objects(DoorSwitchesPath).subsystem;
    switches.SetMT(19);
    {
        const QSignalBlocker quiet(form->GetTree());
        form->GetTree()->setCurrentItem(item(DoorSwitchesPath));
    }
    form->VerifySubsystem(&switches);
    ASSERT_FALSE(rows().isEmpty());
    EXPECT_EQ(rows().first(), QStringLiteral("Warning LOG_WARNING1006 Door switches"));
    EXPECT_EQ(log->GetEntry(0).node, *form->FindNodeData(item(DoorSwitchesPath)));
    EXPECT_TRUE(logRows(*log, QStringLiteral("earlier")).isEmpty());

    // A missing object changes nothing, not even the log.
    form->VerifySubsystem(nullptr);
    form->VerifyBlock(nullptr, item(S1BlockPath));
    EXPECT_FALSE(rows().isEmpty());
}

// The log's rows: kind text and picture in the first column, the text in the second, the
// entry's position as the row's data; an entry without a node leads nowhere.
TEST_F(VerifyTest, LogRowsKeepTheirRecords)
{
    log->ClearLog();
    EXPECT_EQ(log->headerItem()->text(0), QStringLiteral("!"));
    EXPECT_EQ(log->headerItem()->text(1), QStringLiteral("Description"));
    log->AddWarningMsg(item(S1BlockPath), PLPageFields::BlockPeriod, PLPageFields::BlockMTTFdTab, QStringLiteral("a"));
    log->AddLogEntry(nullptr, QStringLiteral("b"), CLogView::Stop);
    log->AddInfoMsg(nullptr, 0, 0, QStringLiteral("c"));
    ASSERT_EQ(log->topLevelItemCount(), 3);
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("Warning a"), QStringLiteral("Stop b"), QStringLiteral("Info c")}));
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(log->topLevelItem(row)->data(0, CLogView::EntryRole).toInt(), row);
        EXPECT_FALSE(log->topLevelItem(row)->icon(0).isNull());
    }
    for (int bitmap : CLogView::KindBitmaps)
        EXPECT_EQ(PLTree::Image(bitmap).size(), QSize(16, 16)) << bitmap;
    const errorItem linked = log->GetEntry(0);
    EXPECT_EQ(linked.valid, 1);
    EXPECT_EQ(linked.node, *form->FindNodeData(item(S1BlockPath)));
    EXPECT_EQ(linked.control, PLPageFields::BlockPeriod);
    EXPECT_EQ(linked.page, PLPageFields::BlockMTTFdTab);
    EXPECT_EQ(log->GetEntry(1).valid, 0);
    EXPECT_EQ(log->GetEntry(1).page, -1);
    EXPECT_EQ(log->GetEntry(2).valid, 0);

    // The record outlives the item: after a rebuild it names the new item of the same node.
    form->BuildPLTree();
    log->AddWarningMsg(item(S1BlockPath), 0, 0, QStringLiteral("again"));
    const errorItem& again = log->GetEntry(log->GetEntryCount() - 1);
    EXPECT_EQ(again.node, linked.node);
    EXPECT_EQ(form->FindItem(again.node), item(S1BlockPath));
    log->ClearLog();
    EXPECT_EQ(log->topLevelItemCount(), 0);
    EXPECT_EQ(log->GetEntryCount(), 0);
}

// The node view's pages replaced by plain pages holding an edit for every field a check points
// at; the registered pages come back after the test.
struct DoubleClickTest : VerifyTest
{
    using View = CPerformanceLevel;

    void SetUp() override
    {
        for (int slot = 0; slot < View::PageSlotCount; ++slot) {
            savedFactories[size_t(slot)] = View::GetPageFactory(View::PageSlot(slot));
            savedDeciders[size_t(slot)] = View::GetTabsDecider(View::PageSlot(slot));
            View::SetPageFactory(View::PageSlot(slot), [](QWidget* parent) {
                auto* page = new QWidget(parent);
                for (int field : {PLPageFields::SubsystemPeriod, PLPageFields::SubsystemCCFPoints,
                                  PLPageFields::SubsystemRequirements})
                    (new QLineEdit(page))->setObjectName(QString::number(field));
                return page;
            });
            View::SetTabsDecider(View::PageSlot(slot), nullptr);
        }
        nodeView->resize(500, 400);
        nodeView->show();
        QApplication::setActiveWindow(nodeView.get());
    }
    void TearDown() override
    {
        nodeView->RemoveAllPages();
        for (int slot = 0; slot < View::PageSlotCount; ++slot) {
            View::SetPageFactory(View::PageSlot(slot), savedFactories[size_t(slot)]);
            View::SetTabsDecider(View::PageSlot(slot), savedDeciders[size_t(slot)]);
        }
        VerifyTest::TearDown();
    }
    // Double-clicks the first row that names the key.
    void doubleClick(const QString& key)
    {
        for (int row = 0; row < log->topLevelItemCount(); ++row) {
            if (log->topLevelItem(row)->text(1).contains(key)) {
                emit log->itemDoubleClicked(log->topLevelItem(row), 1);
                return;
            }
        }
        ADD_FAILURE() << "no row names " << qPrintable(key);
    }
    QWidget* focused() const { return QApplication::focusWidget(); }

    std::array<View::PageFactory, View::PageSlotCount> savedFactories;
    std::array<View::TabsDecider, View::PageSlotCount> savedDeciders;
};

// A double click selects the entry's node, its page and its field.
TEST_F(DoubleClickTest, LeadsToTheNodeItsPageAndItsField)
{
    objects(DoorSwitchesPath).subsystem->SetMT(19);
    checkSubsystem(DoorSwitchesPath);
    form->GetTree()->setCurrentItem(item(S1ElementPath));
    ASSERT_EQ(nodeView->GetTabCtrl()->count(), 3);

    doubleClick(QStringLiteral("LOG_WARNING1006"));
    EXPECT_EQ(form->GetTree()->currentItem(), item(DoorSwitchesPath));
    CXPTabCtrl& tabs = *nodeView->GetTabCtrl();
    ASSERT_EQ(tabs.count(), 6);
    EXPECT_EQ(tabs.currentIndex(), PLPageFields::SBMTTFdTab);
    QWidget* period =
        tabs.widget(PLPageFields::SBMTTFdTab)->findChild<QWidget*>(QString::number(PLPageFields::SubsystemPeriod));
    ASSERT_NE(period, nullptr);
    EXPECT_EQ(focused(), period);

    // An entry without a node leads nowhere.
    form->GetTree()->setCurrentItem(item(S1ElementPath));
    log->AddLogEntry(nullptr, QStringLiteral("nowhere"), CLogView::Information);
    doubleClick(QStringLiteral("nowhere"));
    EXPECT_EQ(form->GetTree()->currentItem(), item(S1ElementPath));
}

// An entry whose page is beyond the node's tabs only selects the node.
TEST_F(DoubleClickTest, PageBeyondTheTabsSelectsTheNodeOnly)
{
    View::SetPageFactory(View::SBDCAvgPage, nullptr);
    View::SetPageFactory(View::SBCCFPage, nullptr);
    objects(DoorSwitchesPath).subsystem->SetDirectCCF(64);
    checkSubsystem(DoorSwitchesPath);
    form->GetTree()->setCurrentItem(item(S1ElementPath));
    QWidget* before = focused();

    doubleClick(QStringLiteral("LOG_WARNING1010"));
    EXPECT_EQ(form->GetTree()->currentItem(), item(DoorSwitchesPath));
    CXPTabCtrl& tabs = *nodeView->GetTabCtrl();
    ASSERT_EQ(tabs.count(), 4);
    EXPECT_EQ(tabs.currentIndex(), 0);
    EXPECT_EQ(focused(), before);
    ASSERT_GT(log->GetEntryCount(), 0);
    EXPECT_EQ(log->GetEntry(0).page, PLPageFields::SBCCFTab);
}

// A whole build checks each node once, as each function's own check does, with a function's
// own finding after its branch's, whose correct marks decide it; selecting a function again
// lists its findings afresh, not twice.
TEST_F(VerifyTest, BuildAndReselectionListEachFindingOnce)
{
    form->BuildPLTree();
    QStringList built = rows();
    ASSERT_FALSE(built.isEmpty());
    log->ClearLog();
    for (int point = 0; point < form->GetTree()->topLevelItemCount(); ++point) {
        QTreeWidgetItem* pointItem = form->GetTree()->topLevelItem(point);
        for (int child = 0; child < pointItem->childCount(); ++child)
            if (PerformanceLevelCalculation::FuncData* sf = form->NodeObjects(pointItem->child(child)).sf;
                sf && form->FindNodeData(pointItem->child(child))->kind == PLTreeNodeData::NODE_ZONEFUNC)
                form->VerifySF(sf, pointItem->child(child));
    }
    QStringList checked = rows();
    built.sort();
    checked.sort();
    EXPECT_EQ(built, checked);

    QTreeWidgetItem* door = item({0, 2});
    form->GetTree()->setCurrentItem(door);
    const QStringList once = rows();
    ASSERT_FALSE(once.isEmpty());
    form->GetTree()->setCurrentItem(item({0}));
    form->GetTree()->setCurrentItem(door);
    EXPECT_EQ(rows(), once);
}

} // namespace PLTreeVerifyTest
