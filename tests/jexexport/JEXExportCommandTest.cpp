#include "JEXExportFixture.h"
#include "PLDiagramProject.h"
#include "TestData.h"
#include "ZipPackage.h"
#include "app/CMenuResources.h"
#include "app/MenuTranslator.h"
#include "layout/CLayoutAuxRelay.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLogicBlock.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutPLC.h"
#include "layout/CLayoutSafetyRelay.h"
#include "platform/MessageBoxStyles.h"

#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QXmlStreamReader>

using namespace LayoutMatrixSpace;

namespace {

constexpr int ExportToJEX = 32922;
const QString FailureHeading =
    QStringLiteral("The current project could not be exported to JEX due to the following reasons:\n\n");
const QString NoPLCText =
    QStringLiteral("Logic blocks are defined but at least one programmable logic device is required.");
const QString InvalidLogicText = QStringLiteral(
    "Not all logic expressions are correct, check the tab 'Error log' on the layout matrix for details.");

constexpr qint16 InputType = 1;
constexpr qint16 OutputType = 9;
constexpr qint16 LogicType = 15;
constexpr qint16 RelayType = 25;
constexpr qint16 PLCType = 30;
constexpr qint16 AuxRelayType = 31;

// An input, the PLC 12 "Press" and three valid logic blocks that no PLC has, none of them
// standing for an element of the graphic PL model.
class JEXExportCommand : public JEXExportFixture
{
protected:
    JEXExportCommand()
    {
        layout.place<CLayoutInputElement>(1001, InputType);
        layout.place<CLayoutPLC>(12, PLCType).SetDescription(QStringLiteral("Press"));
        for (long id : {15001L, 15002L, 15003L})
            blocks.push_back(&layout.place<CLayoutLogicBlock>(id, LogicType));
        for (CLayoutLogicBlock* block : blocks)
            block->SetValidStatus(1);
        document.SetModifiedFlag(false);
    }

    std::vector<long> blockPLCs() const
    {
        std::vector<long> plcs;
        for (const CLayoutLogicBlock* block : blocks)
            plcs.push_back(block->GetPLC());
        return plcs;
    }
    bool exported() const { return QFileInfo::exists(target()); }

    std::vector<CLayoutLogicBlock*> blocks;
};

} // namespace

TEST_F(JEXExportCommand, WithYesTheBlocksAreLinkedToTheOnePLCAndTheProjectIsExported)
{
    document.SetPrjName(QStringLiteral("A/B:C"));
    app.boxAnswers = {MsgBox::IDYES};
    app.texts[{QStringLiteral("MOVREK_UI"), QStringLiteral("FILE_FILTER_JEX")}] = QStringLiteral("JEX (*.jex)|*.jex||");
    ASSERT_EQ(document.GetCommandEnabled(ExportToJEX), 1);
    EXPECT_TRUE(document.OnCommand(ExportToJEX));

    ASSERT_EQ(app.boxes.size(), 2u) << "the question, then where the file went";
    EXPECT_TRUE(app.boxes[1].prompt.startsWith(QStringLiteral("The file was written to:\n")));
    EXPECT_EQ(app.boxes[0].prompt,
              FailureHeading
                  + QStringLiteral("Not all the logic blocks are linked to a programmable logic device.\nDo you want to "
                                   "assign all the non linked logic blocks to the PLC '0012 - Press'?"));
    EXPECT_EQ(app.boxes[0].style, unsigned(MsgBox::MB_YESNO | MsgBox::MB_ICONQUESTION));
    EXPECT_EQ(dialogs.asked, (QStringList{"A-B C", "*.jex", "JEX (*.jex)|*.jex||"}));
    EXPECT_EQ(blockPLCs(), (std::vector<long>{12, 12, 12}));
    EXPECT_TRUE(document.IsModified());
    const ZipMembers members = readZipMembers(target());
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(members[1].first, QByteArray("layout.xml"));
    EXPECT_EQ(members[1].second.count("<PLCId>12</PLCId>"), 3) << "the archive holds the project as linked";
}

TEST_F(JEXExportCommand, WithoutAProjectNameTheTitleWithoutItsExtensionIsProposed)
{
    document.SetTitle(QStringLiteral("Line 4.v2.zub"));
    for (CLayoutLogicBlock* block : blocks)
        block->SetPLC(12, 1);
    document.OnFileExporttojex();
    ASSERT_FALSE(dialogs.asked.isEmpty());
    EXPECT_EQ(dialogs.asked.front(), QStringLiteral("Line 4.v2"));
    ASSERT_EQ(app.boxes.size(), 1u) << "nothing to ask with every block linked, only where the file went";
    EXPECT_TRUE(app.boxes[0].prompt.startsWith(QStringLiteral("The file was written to:\n")));
    EXPECT_FALSE(document.IsModified()) << "nothing was linked";
    EXPECT_TRUE(exported());
}

TEST_F(JEXExportCommand, TheLinksAreTakenBackWhenTheExportStops)
{
    const struct
    {
        const char* name;
        std::function<void()> stop;
        QStringList prompts;
    } cases[] = {
        {"No to the question", [this] { app.boxAnswers = {MsgBox::IDNO}; }, {}},
        {"an invalid logic expression",
         [this] { blocks[1]->SetValidStatus(0); },
         {FailureHeading + InvalidLogicText}},
        {"Cancel in the save dialog", [this] { dialogs.answer.clear(); }, {}},
        {"a file that cannot be written",
         [this] { dialogs.answer = QDir(output.path()).filePath(QStringLiteral("none/line.jex")); },
         {QStringLiteral("ERROR: Could not package data on file. Reason: Not enough memory or file to compress was "
                         "invalid.")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        app.boxes.clear();
        app.boxAnswers = {MsgBox::IDYES};
        dialogs.answer = target();
        c.stop();
        document.OnFileExporttojex();
        QStringList shown;
        for (const auto& box : app.boxes)
            shown << box.prompt;
        // The first box is the question whose answer was given.
        EXPECT_EQ(shown.mid(1), c.prompts);
        EXPECT_EQ(blockPLCs(), (std::vector<long>{-1, -1, -1}));
        EXPECT_FALSE(document.IsModified());
        EXPECT_FALSE(exported());
        EXPECT_TRUE(temporaryEntries().isEmpty());
        blocks[1]->SetValidStatus(1);
    }
}

TEST_F(JEXExportCommand, ALinkedBlockKeepsItsOwnPLCSettingsWhenTheExportStops)
{
    blocks[0]->SetPLCConfig(1);
    blocks[0]->GetPLCParams()->Add(3, QStringLiteral("I0.4"));
    app.boxAnswers = {MsgBox::IDYES};
    dialogs.answer.clear();
    document.OnFileExporttojex();
    EXPECT_EQ(blocks[0]->GetPLC(), -1);
    EXPECT_EQ(blocks[0]->IsPLCConfig(), 1);
    ASSERT_NE(blocks[0]->GetPLCParams()->Get(3), nullptr);
    EXPECT_EQ(*blocks[0]->GetPLCParams()->Get(3), QStringLiteral("I0.4"));
}

TEST_F(JEXExportCommand, UnlinkedBlocksWithoutExactlyOnePLCStopTheExportAndLinkNothing)
{
    layout.place<CLayoutPLC>(13, PLCType);
    document.OnFileExporttojex();
    ASSERT_EQ(app.boxes.size(), 1u);
    EXPECT_EQ(app.boxes[0].prompt, FailureHeading + NoPLCText);
    EXPECT_EQ(app.boxes[0].style, unsigned(MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION));
    EXPECT_EQ(blockPLCs(), (std::vector<long>{-1, -1, -1}));
    EXPECT_TRUE(dialogs.asked.isEmpty());
}

TEST_F(JEXExportFixture, ALayoutOfOnlyLogicBlocksAndRelaysHasNothingToExport)
{
    layout.place<CLayoutLogicBlock>(15001, LogicType).SetValidStatus(1);
    layout.place<CLayoutSafetyRelay>(25001, RelayType);
    layout.place<CLayoutAuxRelay>(31001, AuxRelayType);
    document.OnFileExporttojex();
    ASSERT_EQ(app.boxes.size(), 1u);
    EXPECT_EQ(app.boxes[0].prompt,
              FailureHeading + QStringLiteral("There are no valid elements to export to JEX in the current layout"));
    EXPECT_EQ(app.boxes[0].style, unsigned(MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION));
    EXPECT_TRUE(dialogs.shownSets.empty());
    EXPECT_TRUE(dialogs.asked.isEmpty());
}

TEST_F(JEXExportFixture, ElementsThatTheGraphicModelLacksAreShownAndCancelStops)
{
    using namespace PLDiagramProject;
    Fill(document);
    document.SetDialogs(&dialogs);
    layout.place<CLayoutInputElement>(1099, GuardSwitchType);
    auto& container = *static_cast<CLayoutContainer*>(document.LayoutFindElementById(Container));
    layout.place<CLayoutOutputElement>(9099, ContactorType, &container);
    dialogs.goOn = false;
    document.OnFileExporttojex();
    EXPECT_EQ(dialogs.shownSets, (std::vector<std::set<long>>{{1099, 9099}}));
    EXPECT_TRUE(dialogs.shownMessage.startsWith(QStringLiteral("The following layout elements have no PL data.")));
    EXPECT_TRUE(app.boxes.empty());
    EXPECT_TRUE(dialogs.asked.isEmpty());

    // Going on reaches the project's one unlinked block.
    dialogs.goOn = true;
    document.OnFileExporttojex();
    ASSERT_EQ(app.boxes.size(), 1u);
    EXPECT_TRUE(app.boxes[0].prompt.contains(QStringLiteral("'30001 - ")));
}

TEST_F(JEXExportFixture, TheFileMenuItemRunsTheExport)
{
    const std::unique_ptr<QMenuBar> bar = CMenuResources::BuildMainMenu();
    ASSERT_FALSE(bar->actions().isEmpty());
    QMenu* file = bar->actions().front()->menu();
    ASSERT_NE(file, nullptr);
    QAction* item = nullptr;
    for (QAction* action : file->actions())
        if (MenuTranslator::CommandId(action) == ExportToJEX)
            item = action;
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("Export to &JEX..."));

    EXPECT_TRUE(document.OnCommand(MenuTranslator::CommandId(item)));
    ASSERT_EQ(app.boxes.size(), 1u) << "the document's own export ran on the empty layout";
    EXPECT_TRUE(app.boxes[0].prompt.startsWith(FailureHeading));
}

// Texts pasted from elsewhere bring controls that XML cannot hold even as references; a
// reader of the exchanged file must still get a well-formed file with every other character
// as it was.
TEST_F(JEXExportCommand, AwkwardTextsReachTheReaderOfTheFileAsTheyCan)
{
    struct Case
    {
        QString written;
        QString read;
    };
    const QString longText = QString(70000, QChar(u'\u00e9'));
    const std::vector<Case> names = {
        {QStringLiteral("Press\u0001line"), QStringLiteral("Press line")},
        {QStringLiteral("\u001b[31mred & <b>\"bold\"</b> 'x'"), QStringLiteral(" [31mred & <b>\"bold\"</b> 'x'")},
        {QStringLiteral("page\u000cbreak\ttab\r\nnext\u0000"), QStringLiteral("page break\ttab\r\nnext ")},
        {QStringLiteral("Пресс 压力机 \U0001F527"), QStringLiteral("Пресс 压力机 \U0001F527")},
        {longText, longText},
    };
    document.SetPrjName(names[0].written);
    document.SetProjectDescription(names[1].written);
    document.SetProjectNotes(names[2].written);
    document.SetPrjCompany(names[3].written);
    document.LayoutGetPLCById(12)->SetDescription(names[4].written);
    app.boxAnswers = {MsgBox::IDYES};

    const std::unique_ptr<QMenuBar> bar = CMenuResources::BuildMainMenu();
    QAction* item = nullptr;
    for (QAction* action : bar->actions().front()->menu()->actions())
        if (MenuTranslator::CommandId(action) == ExportToJEX)
            item = action;
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(document.OnCommand(MenuTranslator::CommandId(item)));
    ASSERT_TRUE(exported());

    QByteArray xml;
    for (const auto& [name, bytes] : readZipMembers(target()))
        if (name == "layout.xml")
            xml = bytes;
    ASSERT_FALSE(xml.isEmpty());
    // Read as a conforming reader reads it: the text of every element without children, by name.
    std::map<QString, QStringList> texts;
    QXmlStreamReader conforming(xml);
    QString leaf;
    QString text;
    while (!conforming.atEnd()) {
        switch (conforming.readNext()) {
        case QXmlStreamReader::StartElement:
            leaf = conforming.name().toString();
            text.clear();
            break;
        case QXmlStreamReader::Characters: text += conforming.text(); break;
        case QXmlStreamReader::EndElement:
            if (!leaf.isEmpty())
                texts[leaf].append(text);
            leaf.clear();
            break;
        default: break;
        }
    }
    ASSERT_FALSE(conforming.hasError()) << conforming.errorString().toStdString() << " at line "
                                        << conforming.lineNumber();
    EXPECT_EQ(texts["ProjectName"], QStringList{names[0].read});
    EXPECT_EQ(texts["ProjectDescription"], QStringList{names[1].read});
    EXPECT_EQ(texts["ProjectNotes"], QStringList{names[2].read});
    EXPECT_EQ(texts["CompanyName"], QStringList{names[3].read});
    EXPECT_TRUE(texts["Description"].contains(names[4].read)) << "the PLC's description";
}
