#include "DocumentTestHost.h"

#include "riskdata/CRiskZone.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <gtest/gtest.h>

using namespace DocumentTestHost;

namespace {

using Context = CMovrekDoc::CommandContext;

Context everythingOn()
{
    Context context;
    context.accessPointCount = 1;
    context.canChangeLanguage = true;
    context.corvaneInstalled = true;
    context.mayEdit = true;
    context.plModule = CMovrekDoc::PLDiagramModel;
    context.imageSearchConfigured = true;
    context.internetConnection = true;
    return context;
}

struct CommandCase
{
    const char* name;
    int command;
    void (*change)(Context&);
    int enabled;
};

const CommandCase commandCases[] = {
    {"report with access points", 32855, [](Context&) {}, 1},
    {"report without access points", 32855, [](Context& c) { c.accessPointCount = 0; }, 0},
    {"language when allowed", 32870, [](Context&) {}, 1},
    {"language when not allowed", 32870, [](Context& c) { c.canChangeLanguage = false; }, 0},
    {"notes always", 32895, [](Context& c) { c = Context{}; }, 1},
    {"SISTEMA always", 32897, [](Context& c) { c = Context{}; }, 1},
    {"Corvane installed", 32898, [](Context&) {}, 1},
    {"Corvane missing", 32898, [](Context& c) { c.corvaneInstalled = false; }, 0},
    {"catalog editor always", 32916, [](Context& c) { c = Context{}; }, 1},
    {"HRN change", 32921, [](Context&) {}, 1},
    {"HRN change may not edit", 32921, [](Context& c) { c.mayEdit = false; }, 0},
    {"HRN change without access points", 32921, [](Context& c) { c.accessPointCount = 0; }, 0},
    {"JEX with the PL diagram", 32922, [](Context&) {}, 1},
    {"JEX with the standard model", 32922, [](Context& c) { c.plModule = CMovrekDoc::StandardPLModel; }, 0},
    {"XML always", 32936, [](Context& c) { c = Context{}; }, 1},
    {"image search", 33062, [](Context&) {}, 1},
    {"image search without keys", 33062, [](Context& c) { c.imageSearchConfigured = false; }, 0},
    {"image search offline", 33062, [](Context& c) { c.internetConnection = false; }, 0},
    {"not the document's", 57600, [](Context&) {}, -1},
};

} // namespace

TEST(CMovrekDocCommandRules, EachCommandIsEnabledByItsRule)
{
    for (const CommandCase& c : commandCases) {
        Context context = everythingOn();
        c.change(context);
        EXPECT_EQ(CMovrekDoc::CommandEnabled(c.command, context), c.enabled) << c.name;
    }
}

TEST(CMovrekDocCommandRules, HazardGridMenu)
{
    using GridContext = CMovrekDoc::GridMenuContext;
    struct Case
    {
        const char* name;
        GridContext context;
        std::map<int, bool> expected;
    };
    const GridContext all{true, true, true, true, true, 2, 2};
    GridContext readOnly = all;
    readOnly.mayEdit = false;
    GridContext noPoint{true, true, true, true, false, 0, 0};
    GridContext oneHazard = all;
    oneHazard.sortableCount = 1;
    oneHazard.row = false;
    oneHazard.hazardOnClipboard = false;
    const Case cases[] = {
        {"everything", all,
         {{32905, true}, {32906, true}, {32908, true}, {32909, true}, {32910, true}, {32911, true},
          {32912, true}, {32913, true}, {32915, true}}},
        {"read only", readOnly,
         {{32905, false}, {32906, false}, {32908, false}, {32909, false}, {32910, true}, {32911, true},
          {32912, false}, {32913, false}, {32915, false}}},
        {"no access point", noPoint,
         {{32905, true}, {32906, false}, {32908, true}, {32909, false}, {32910, false}, {32911, false},
          {32912, false}, {32913, false}, {32915, false}}},
        {"one hazard, no row, empty clipboard", oneHazard,
         {{32905, false}, {32906, false}, {32908, false}, {32909, true}, {32910, true}, {32911, true},
          {32912, false}, {32913, false}, {32915, false}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CMovrekDoc::GridMenuEnabled(c.context), c.expected) << c.name;
}

struct DocumentCommands : ::testing::Test
{
    DocumentApp app;
    FixedClock clock;
    CMovrekDoc document{&clock};
    RecordingFrame frame;

    DocumentCommands() { document.SetFrame(&frame); }
};

TEST_F(DocumentCommands, TheDocumentRulesOnlyItsCommands)
{
    EXPECT_EQ(document.GetCommandEnabled(32855), 0);
    document.GetAccessPointsArray().Add(std::make_unique<RisksAssessmentSpace::CRiskZone>());
    EXPECT_EQ(document.GetCommandEnabled(32855), 1);
    EXPECT_EQ(document.GetCommandEnabled(32921), 1);
    app.canEdit = false;
    EXPECT_EQ(document.GetCommandEnabled(32921), 0);
    EXPECT_EQ(document.GetCommandEnabled(33062), 0);
    app.googleKey = QStringLiteral("key");
    app.searchEngine = QStringLiteral("engine");
    EXPECT_EQ(document.GetCommandEnabled(33062), 1);
    app.internet = false;
    EXPECT_EQ(document.GetCommandEnabled(33062), 0);
    EXPECT_EQ(document.GetCommandEnabled(57601), -1);
}

// The frame asks for every command in one pass; the settings behind the context are read once
// for it, and the next pass, or a question outside any, reads them afresh.
TEST_F(DocumentCommands, ACommandPassReadsTheContextOnceForAllItsCommands)
{
    app.corvaneInstalled = true;
    {
        const CMovrekDoc::CommandPass pass(&document);
        const CMovrekDoc::CommandPass inner(&document);
        EXPECT_EQ(document.GetCommandEnabled(32898), 1);
        EXPECT_EQ(document.GetCommandEnabled(32855), 0);
        app.corvaneInstalled = false;
        EXPECT_EQ(document.GetCommandEnabled(32898), 1) << "the pass's context";
        EXPECT_EQ(document.GetCommandEnabled(57601), -1);
        EXPECT_EQ(app.corvaneAsked, 1);
    }
    EXPECT_EQ(document.GetCommandEnabled(32898), 0);
    EXPECT_EQ(app.corvaneAsked, 2);
    {
        const CMovrekDoc::CommandPass pass(&document);
        EXPECT_EQ(document.GetCommandEnabled(32898), 0);
    }
    EXPECT_EQ(app.corvaneAsked, 3);
}

TEST_F(DocumentCommands, CommandsRunTheirHandlerOrReachTheApplication)
{
    document.SetProjectNotes(QStringLiteral("Check the guards"));
    EXPECT_TRUE(document.OnCommand(32895));
    EXPECT_EQ(frame.steps.last(), QStringLiteral("ShowProjectNotes Check the guards 1"));

    // The SISTEMA export is the document's own: without safety functions it says so.
    EXPECT_TRUE(document.OnCommand(32897));
    ASSERT_FALSE(app.boxes.empty());
    EXPECT_EQ(app.boxes.back().prompt, QStringLiteral("Cannot export to SISTEMA if there are no safety functions."));
    // So is the JEX export: an empty layout has nothing to export.
    EXPECT_TRUE(document.OnCommand(32922));
    EXPECT_TRUE(app.boxes.back().prompt.endsWith(QStringLiteral("no valid elements to export to JEX in the current layout")));
    // Disabled: Corvane is not installed, and no access point makes a report.
    EXPECT_TRUE(document.OnCommand(32898));
    EXPECT_TRUE(document.OnCommand(32855));
    EXPECT_TRUE(app.documentCommands.empty());

    // The application changes the language itself; other commands are not the document's.
    EXPECT_FALSE(document.OnCommand(32870));
    EXPECT_FALSE(document.OnCommand(57600));
}

TEST_F(DocumentCommands, TheGridMenuIsShownWithTheDocumentsState)
{
    auto point = std::make_unique<RisksAssessmentSpace::CRiskZone>();
    document.SetWorkingAccessPoint(point.get());
    QGuiApplication::clipboard()->clear();
    auto* data = new QMimeData;
    data->setData(QString::fromLatin1(CMovrekDoc::HazardMimeType), QByteArray("hazard"));
    QGuiApplication::clipboard()->setMimeData(data);
    frame.menuAnswer = 32906;

    EXPECT_EQ(document.CreateMenuLeftButtonForGrid(nullptr, QPoint(3, 4), false, false), 32906);
    EXPECT_TRUE(frame.shownMenu.at(32906));
    EXPECT_TRUE(frame.shownMenu.at(32909));
    EXPECT_FALSE(frame.shownMenu.at(32905));
    // The working access point has no hazards to sort.
    EXPECT_FALSE(frame.shownMenu.at(32912));
    QGuiApplication::clipboard()->clear();
    EXPECT_FALSE(CMovrekDoc::IsHazardDataOnClipBoard());
}

TEST_F(DocumentCommands, ViewUpdatesGoThroughTheFrame)
{
    document.UpdateAllViews(nullptr, 2);
    document.RedrawLayoutViews();
    document.OnRepaintAllViews();
    EXPECT_EQ(frame.steps, (QStringList{"UpdateDocumentViews 0 2", "UpdateElementPropPane", "UpdateZoneViewReport",
                                        "RedrawLayoutViews", "RepaintAllViews"}));
}
