#include "PLTreeFormFixture.h"

#include "AppServicesFixture.h"
#include "ArchiveBytes.h"
#include "PopupMenuAnswer.h"
#include "app/dbUserData.h"
#include "controls/CColorStaticST.h"
#include "controls/CMFCButtonEx.h"
#include "modules/plcalcmodule/CDeleteSFDlgPL.h"
#include "modules/plcalcmodule/CTreeCtrlSFCheck.h"
#include "modules/plcalcmodule/PLClipboardData.h"
#include "plcalc/BElement.h"
#include "plcalc/Bloque.h"
#include "plcalc/FuncData.h"
#include "plcalc/SCanal.h"
#include "plcalc/Subsistema.h"
#include "riskdata/CAccessPoints.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/MCData.h"
#include "riskdata/ModeData.h"
#include "riskdata/RiskData.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QTreeWidgetItemIterator>

#include <functional>
#include <set>

namespace PLTreeCommandsTest {

using namespace PerformanceLevelCalculation;
using RisksAssessmentSpace::CRiskZone;
using RisksAssessmentSpace::MCData;
using Node = PLTreeNodeData;
using Form = CPSMRSTreeForm;

// Paths of the test project's items.
const std::initializer_list<int> RobotCell = {0};
const std::initializer_list<int> DoorInterlock = {0, 2};
const std::initializer_list<int> DoorSwitches = {0, 2, 0};
const std::initializer_list<int> Contactors = {0, 2, 2};
const std::initializer_list<int> ContactorsChannel1 = {0, 2, 2, 0};
const std::initializer_list<int> K1 = {0, 2, 2, 0, 0};
const std::initializer_list<int> K1Coil = {0, 2, 2, 0, 0, 0};
const std::initializer_list<int> LightCurtain = {0, 3};
const std::initializer_list<int> Motor = {0, 3, 1};
const std::initializer_list<int> MotorChannel = {0, 3, 1, 0};
const std::initializer_list<int> M1 = {0, 3, 1, 0, 0};
const std::initializer_list<int> Conveyor = {1};
const std::initializer_list<int> EmergencyStop = {1, 1};
const std::initializer_list<int> E1 = {1, 1, 0, 0, 0};

// The tree form over the test project, with the program's services (scripted dialogs, an
// editor logged on) and a main frame that writes down what it is told.
class PLTreeCommands : public PLTreeFormSetup, public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        // The function pages' tooltips are read from the language database by control id.
        exec(QStringLiteral("ALTER TABLE [MOVREK_UI_EN] ADD COLUMN NumID INTEGER;"));
        logOnEditor();
        document.SetFrame(&frame);
        document.SetModifiedFlag(false);
        QGuiApplication::clipboard()->clear();
    }
    void TearDown() override
    {
        QGuiApplication::clipboard()->clear();
        document.SetFrame(nullptr);
        AppServicesFixture::TearDown();
    }

    // Every access point's archive form: the model with its measures.
    QByteArray modelBytes()
    {
        return storedBytes([this](CArchive& ar) { document.GetAccessPointsArray().Serialize(ar); });
    }
    QTreeWidgetItem* select(std::initializer_list<int> path)
    {
        QTreeWidgetItem* found = item(path);
        form->GetTree()->setCurrentItem(found);
        return found;
    }
    PLTreeNodeObjects objectsAt(std::initializer_list<int> path) const { return form->NodeObjects(item(path)); }
    CRiskZone& point(int index) { return *document.GetAccessPointsArray().GetAt(index); }
    static QStringList subsystemNames(const FuncData& sf)
    {
        QStringList names;
        for (const auto& subsystem : *sf.GetSubsistemas())
            names << subsystem->GetName();
        return names;
    }
    static QStringList blockNames(const SCanal& channel)
    {
        QStringList names;
        for (const Bloque& block : channel.GetBlockLst())
            names << block.GetName();
        return names;
    }
    static QStringList elementNames(const Bloque& block)
    {
        QStringList names;
        for (const BElement& element : block.GetElementList())
            names << element.GetName();
        return names;
    }
    // Every item of the tree resolves to the object of its own text.
    void expectRecordsMatchTexts(const QTreeWidgetItem* parent = nullptr)
    {
        const int count = parent ? parent->childCount() : form->GetTree()->topLevelItemCount();
        for (int i = 0; i < count; ++i) {
            const QTreeWidgetItem* child = parent ? parent->child(i) : form->GetTree()->topLevelItem(i);
            const PLTreeNodeData* record = form->FindNodeData(child);
            ASSERT_NE(record, nullptr) << qPrintable(child->text(0));
            const PLTreeNodeObjects objects = form->NodeObjects(child);
            QString name;
            switch (record->kind) {
            case Node::NODE_SUBSYSTEM: name = objects.subsystem ? objects.subsystem->GetName() : QString(); break;
            case Node::NODE_BLOCK: name = objects.block ? objects.block->GetName() : QString(); break;
            case Node::NODE_ELEMENT: name = objects.element ? objects.element->GetName() : QString(); break;
            default: name = child->text(0); break;
            }
            EXPECT_EQ(name, child->text(0));
            expectRecordsMatchTexts(child);
        }
    }
    QStringList boxTexts() const
    {
        QStringList texts;
        for (const auto& box : host->boxes)
            texts << box.prompt;
        return texts;
    }
    // The relations dialog's modal run does what the script does and ends as the dialog closed.
    void scriptRelations(const std::function<void(CDeleteSFDlgPL&)>& script)
    {
        host->modal = [script](QDialog& shown) {
            auto* relations = dynamic_cast<CDeleteSFDlgPL*>(&shown);
            EXPECT_NE(relations, nullptr);
            if (relations)
                script(*relations);
            return relations && shown.result() == QDialog::Accepted ? int(MsgBox::IDOK) : int(MsgBox::IDCANCEL);
        };
    }
    void putOnClipboard(const QByteArray& bytes)
    {
        auto* data = new QMimeData;
        data->setData(QString::fromLatin1(PLClipboardData::MimeType), bytes);
        QGuiApplication::clipboard()->setMimeData(data);
    }
    QByteArray clipboardBytes() const
    {
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        return data ? data->data(QString::fromLatin1(PLClipboardData::MimeType)) : QByteArray();
    }

    DocumentTestHost::RecordingFrame frame;
};

// ---------------------------------------------------------------- add

// New nodes are numbered from the count their list holds, whatever the names already there.
TEST_F(PLTreeCommands, AddNamesNewNodesByTheirListsCount)
{
    ASSERT_TRUE(form->AddSubsystem(item(LightCurtain)));
    EXPECT_EQ(subsystemNames(*objectsAt(LightCurtain).sf),
              QStringList({QStringLiteral("Curtain"), QStringLiteral("Motor"), QStringLiteral("SB3")}));

    ASSERT_TRUE(form->AddSafetyFunction(0, QStringLiteral("Guard"), item(Conveyor)));
    QTreeWidgetItem* guard = form->SelectedItem();
    ASSERT_EQ(guard, item({1, 2}));
    EXPECT_EQ(guard->text(0), QStringLiteral("Guard"));
    EXPECT_EQ(form->GetSelectedSF(), point(1).GetSFByPos(1));

    select({1, 2});
    form->OnAddNode();
    ASSERT_EQ(childTexts(guard), QStringList(QStringLiteral("SB1")));
    const Subsistema* sb1 = objectsAt({1, 2, 0}).subsystem;
    ASSERT_NE(sb1, nullptr);
    EXPECT_EQ(sb1->GetName(), QStringLiteral("SB1"));

    QTreeWidgetItem* channel = select({1, 2, 0, 0});
    SCanal* modelChannel = form->GetSelectedChannel();
    ASSERT_NE(modelChannel, nullptr);
    form->OnAddNode();
    form->OnAddNode();
    EXPECT_EQ(childTexts(channel), QStringList({QStringLiteral("BL0"), QStringLiteral("BL1")}));
    for (Bloque& block : modelChannel->GetBlockLst())
        block.SetName(QStringLiteral("renamed"));
    ASSERT_TRUE(form->AddBlock(modelChannel));
    EXPECT_EQ(blockNames(*modelChannel).last(), QStringLiteral("BL2"));
    EXPECT_EQ(channel->child(2)->text(0), QStringLiteral("BL2"));

    select({1, 2, 0, 0, 0});
    form->OnAddNode();
    EXPECT_EQ(childTexts(item({1, 2, 0, 0, 0})), QStringList(QStringLiteral("EL0")));
    EXPECT_EQ(elementNames(*objectsAt({1, 2, 0, 0, 0}).block), QStringList(QStringLiteral("EL0")));
    EXPECT_TRUE(document.IsModified());
}

// The copies the libraries and templates hand in land at the end of their lists.
TEST_F(PLTreeCommands, CopiesOfGivenObjectsAreAppended)
{
    const Subsistema motor = *objectsAt(Motor).subsystem;
    ASSERT_TRUE(form->AddSubsystemCopyToSF(item(EmergencyStop), motor));
    const FuncData& stop = *objectsAt(EmergencyStop).sf;
    ASSERT_EQ(subsystemNames(stop).last(), QStringLiteral("Motor"));
    const Subsistema* copy = stop.GetSubsistemas()->back().get();
    EXPECT_NE(copy, objectsAt(Motor).subsystem);
    EXPECT_EQ(childTexts(item({1, 1, 2, 0})), QStringList(QStringLiteral("M1")));
    PLTreeNodeObjects original, copied;
    original.subsystem = objectsAt(Motor).subsystem;
    copied.subsystem = const_cast<Subsistema*>(copy);
    EXPECT_EQ(PLClipboardData::Write(Node::NODE_SUBSYSTEM, copied),
              PLClipboardData::Write(Node::NODE_SUBSYSTEM, original));

    const BElement coil = *objectsAt(K1Coil).element;
    EXPECT_FALSE(form->AddElementCopy(objectsAt(E1).block, coil)) << "the block must be the selected one";
    select(E1);
    ASSERT_TRUE(form->AddElementCopy(objectsAt(E1).block, coil));
    EXPECT_EQ(childTexts(item(E1)), QStringList({QStringLiteral("E1 contact"), QStringLiteral("K1 coil")}));

    EXPECT_FALSE(form->AppendSubsystemCopy(nullptr, motor));
    EXPECT_FALSE(form->AddSubsystemCopyToSF(item(Motor), motor));
    EXPECT_TRUE(document.IsModified());
}

// Adding a subsystem needs a function item; the refusals say why.
TEST_F(PLTreeCommands, AddSubsystemRefusesOtherItems)
{
    const QByteArray before = modelBytes();
    QTreeWidgetItem stray;
    EXPECT_FALSE(form->AddSubsystem(&stray));
    EXPECT_FALSE(form->AddSubsystem(item(Motor)));
    EXPECT_EQ(boxTexts(), QStringList({QStringLiteral("ERROR: invalid pNodeData pointer."),
                                        QStringLiteral("ERROR: Node is a correction measure")}));
    EXPECT_EQ(modelBytes(), before);
}

// ---------------------------------------------------------------- delete

// After a deletion every item still leads to the object it shows.
TEST_F(PLTreeCommands, DeletesKeepTheRecordsInStep)
{
    select(DoorSwitches);
    form->OnDeleteNode();
    EXPECT_EQ(subsystemNames(*objectsAt(DoorInterlock).sf),
              QStringList({QStringLiteral("Safety PLC"), QStringLiteral("Contactors")}));
    EXPECT_EQ(childTexts(item(DoorInterlock)),
              QStringList({QStringLiteral("Safety PLC"), QStringLiteral("Contactors")}));
    expectRecordsMatchTexts();
    EXPECT_TRUE(document.IsModified());

    // Contactors is now the second subsystem: its block K1 at {0, 2, 1, 0, 0}.
    select({0, 2, 1, 0, 0, 0});
    form->OnDeleteNode();
    EXPECT_TRUE(objectsAt({0, 2, 1, 0, 0}).block->GetElementList().empty());
    EXPECT_EQ(item({0, 2, 1, 0, 0})->childCount(), 0);

    // The block page deletes an element of the selected block.
    select(E1);
    EXPECT_FALSE(form->DeleteElement(objectsAt(E1).block, item(E1)));
    ASSERT_TRUE(form->DeleteElement(objectsAt(E1).block, item({1, 1, 0, 0, 0, 0})));
    EXPECT_TRUE(objectsAt(E1).block->GetElementList().empty());
    EXPECT_EQ(item(E1)->childCount(), 0);
    expectRecordsMatchTexts();
}

// Deleting the only block of a channel leaves no block values to show.
TEST_F(PLTreeCommands, DeletingTheOnlyBlockResetsTheBlockFields)
{
    form->SetValueField(Form::BLMTTFd, QStringLiteral("20"), Form::ShownColor);
    form->SetValueField(Form::BLDC, QStringLiteral("0"), Form::ShownColor);
    select(M1);
    form->OnDeleteNode();
    EXPECT_TRUE(objectsAt(MotorChannel).channel->GetBlockLst().empty());
    EXPECT_EQ(item(MotorChannel)->childCount(), 0);
    EXPECT_EQ(form->GetValueField(Form::BLMTTFd)->text(), QStringLiteral("-"));
    EXPECT_EQ(form->GetValueField(Form::BLDC)->text(), QStringLiteral("-"));
}

// A function no measure names goes at once; the other views and the measure pane follow.
TEST_F(PLTreeCommands, DeleteFunctionWithoutMeasures)
{
    select(LightCurtain);
    form->OnDeleteNode();
    ASSERT_EQ(point(0).GetSFCount(), 1);
    EXPECT_EQ(point(0).GetSFByPos(0)->GetName(), QStringLiteral("Door interlock"));
    EXPECT_EQ(item(RobotCell)->childCount(), 3);
    EXPECT_TRUE(frame.steps.contains(QStringLiteral("UpdateModuleViews 1 1 0")));
    EXPECT_TRUE(frame.steps.contains(QStringLiteral("PopulateMCTree")));
    EXPECT_TRUE(document.IsModified());
    EXPECT_TRUE(host->boxes.empty());
}

// A function that measures name asks which measures go with it; Cancel, or OK without a
// measure ticked, keeps everything.
TEST_F(PLTreeCommands, DeleteFunctionWithMeasuresAsksAndCancelKeepsAll)
{
    const QByteArray before = modelBytes();
    const int items = form->NodeCount();
    const std::function<void(CDeleteSFDlgPL&)> closings[] = {
        [](CDeleteSFDlgPL& shown) { shown.GetCancelButton()->click(); },
        [](CDeleteSFDlgPL& shown) { shown.GetOkButton()->click(); },
    };
    for (const auto& close : closings) {
        int asked = 0;
        scriptRelations([&](CDeleteSFDlgPL& shown) {
            ++asked;
            close(shown);
        });
        EXPECT_FALSE(form->DeleteFunc(item(DoorInterlock)));
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(modelBytes(), before);
        EXPECT_EQ(form->NodeCount(), items);
    }
    EXPECT_FALSE(document.IsModified());
    EXPECT_TRUE(frame.steps.isEmpty());
}

// The measures ticked go with the function; the others stay, no longer naming it.
TEST_F(PLTreeCommands, DeleteFunctionTakesTheTickedMeasuresAlong)
{
    const quint32 code = objectsAt(DoorInterlock).sf->GetCode();
    std::vector<RisksAssessmentSpace::ModeData*> tasks;
    std::vector<RisksAssessmentSpace::MCData*> measures;
    std::vector<int> hazards;
    ASSERT_EQ(point(0).GetMCListForSFId(code, tasks, measures, hazards, 1), 4);
    std::vector<int> counts;
    for (size_t i = 0; i < tasks.size(); ++i)
        counts.push_back(tasks[i]->GetAt(hazards[i])->GetMCCount());
    const std::set<RisksAssessmentSpace::MCData*> ticked = {measures[1], measures[2]};
    scriptRelations([&](CDeleteSFDlgPL& shown) {
        // A measure's items hold its address.
        for (QTreeWidgetItemIterator it(shown.GetTree()); *it; ++it)
            if (ticked.count(reinterpret_cast<MCData*>((*it)->data(0, Qt::UserRole).toULongLong())))
                (*it)->setCheckState(0, Qt::Checked);
        shown.OnOK();
    });
    ASSERT_TRUE(form->DeleteFunc(item(DoorInterlock)));
    EXPECT_EQ(point(0).GetSFCount(), 1);
    EXPECT_EQ(point(0).GetSFByPos(0)->GetName(), QStringLiteral("Light curtain"));
    for (size_t i = 0; i < tasks.size(); ++i) {
        const RisksAssessmentSpace::RiskData& hazard = *tasks[i]->GetAt(hazards[i]);
        const bool gone = ticked.count(measures[i]) != 0;
        EXPECT_EQ(hazard.GetMCCount(), counts[i] - (gone ? 1 : 0)) << i;
        if (!gone) {
            EXPECT_EQ(measures[i]->GetSFId(), 0u) << i;
        }
    }
    EXPECT_EQ(form->SelectedItem(), item(RobotCell));
    EXPECT_EQ(childTexts(item(RobotCell)).last(), QStringLiteral("Light curtain"));
    expectRecordsMatchTexts();
    EXPECT_TRUE(document.IsModified());
    EXPECT_TRUE(frame.steps.contains(QStringLiteral("UpdateModuleViews 1 1 0")));
    EXPECT_TRUE(frame.steps.contains(QStringLiteral("PopulateMCTree")));
}

// The node page's deletion: the model lost the n-th function, the tree follows.
TEST_F(PLTreeCommands, DeleteFuncAndSelectParentRemovesTheNthFunctionItem)
{
    point(0).DeleteSFByPos(1, 0, 1);
    form->DeleteFuncAndSelectParent(item(RobotCell), 2);
    EXPECT_EQ(childTexts(item(RobotCell)).size(), 3);
    EXPECT_EQ(form->SelectedItem(), item(RobotCell));
    expectRecordsMatchTexts();
    EXPECT_TRUE(document.IsModified());

    form->DeleteFuncAndSelectParent(item(RobotCell), 5);
    EXPECT_EQ(boxTexts(), QStringList(QStringLiteral("ERROR: DeleteFuncAndSelectParent, could not delete child.")));
    EXPECT_EQ(childTexts(item(RobotCell)).size(), 3);
}

// ---------------------------------------------------------------- copy and paste

// A function pasted while a block of another access point is selected lands in that access
// point, whole, with a code of its own.
TEST_F(PLTreeCommands, PastedFunctionLandsInTheSelectedItemsAccessPoint)
{
    select(DoorInterlock);
    form->OnCopyNode();
    ASSERT_FALSE(clipboardBytes().isEmpty());
    select(E1);
    form->OnPasteNode();
    ASSERT_EQ(point(1).GetSFCount(), 2);
    const FuncData& pasted = *point(1).GetSFByPos(1);
    EXPECT_EQ(pasted.GetName(), QStringLiteral("Door interlock"));
    EXPECT_EQ(subsystemNames(pasted), subsystemNames(*point(0).GetSFByPos(0)));
    EXPECT_EQ(point(0).GetSFCount(), 2);
    EXPECT_EQ(form->SelectedItem(), item({1, 2}));
    EXPECT_EQ(childTexts(item({1, 2})), subsystemNames(pasted));
    expectRecordsMatchTexts();
    EXPECT_TRUE(document.IsModified());
}

// Subsystems go onto functions, blocks onto channels, elements onto blocks.
TEST_F(PLTreeCommands, PastedNodesJoinTheirTargets)
{
    select(Motor);
    form->OnCopyNode();
    select(EmergencyStop);
    form->OnPasteNode();
    EXPECT_EQ(childTexts(item(EmergencyStop)).last(), QStringLiteral("Motor"));

    select(K1);
    form->OnCopyNode();
    select(MotorChannel);
    form->OnPasteNode();
    EXPECT_EQ(blockNames(*objectsAt(MotorChannel).channel), QStringList({QStringLiteral("M1"), QStringLiteral("K1")}));
    EXPECT_EQ(childTexts(item(MotorChannel)), QStringList({QStringLiteral("M1"), QStringLiteral("K1")}));
    EXPECT_EQ(childTexts(item({0, 3, 1, 0, 1})), QStringList(QStringLiteral("K1 coil")));

    select(K1Coil);
    form->OnCopyNode();
    select(E1);
    form->OnPasteNode();
    EXPECT_EQ(elementNames(*objectsAt(E1).block),
              QStringList({QStringLiteral("E1 contact"), QStringLiteral("K1 coil")}));
    EXPECT_EQ(childTexts(item(E1)), QStringList({QStringLiteral("E1 contact"), QStringLiteral("K1 coil")}));
    expectRecordsMatchTexts();
}

// A record on the wrong target, a damaged record or a clipboard of other data paste nothing.
TEST_F(PLTreeCommands, PasteWithoutMatchingTargetOrWholeRecordChangesNothing)
{
    select(K1);
    form->OnCopyNode();
    const QByteArray block = clipboardBytes();
    const QByteArray before = modelBytes();
    const int items = form->NodeCount();
    select(Motor);
    form->OnPasteNode();
    EXPECT_EQ(modelBytes(), before);

    select(MotorChannel);
    const QByteArray damagedRecords[] = {block.left(block.size() / 2), block + "x",
                                         QByteArray("\x09\0\0\0\xff\xff\xff\x7f", 8)};
    for (const QByteArray& damaged : damagedRecords) {
        putOnClipboard(damaged);
        form->OnPasteNode();
        EXPECT_EQ(modelBytes(), before);
    }
    QGuiApplication::clipboard()->setText(QStringLiteral("K1"));
    form->OnPasteNode();
    EXPECT_EQ(modelBytes(), before);
    EXPECT_EQ(form->NodeCount(), items);
    EXPECT_FALSE(document.IsModified());
}

// ---------------------------------------------------------------- moves

// A node moves among its siblings and stays selected; at either end nothing moves.
TEST_F(PLTreeCommands, MovesReorderSiblingsUpToTheEnds)
{
    const QByteArray before = modelBytes();
    const int items = form->NodeCount();
    const struct
    {
        std::initializer_list<int> path;
        void (CPSMRSTreeForm::*move)();
    } ends[] = {{DoorSwitches, &Form::OnMoveUp}, {Contactors, &Form::OnMoveDown}, {K1, &Form::OnMoveUp},
                {K1, &Form::OnMoveDown},         {K1Coil, &Form::OnMoveUp},    {K1Coil, &Form::OnMoveDown}};
    for (const auto& end : ends) {
        select(end.path);
        (form.get()->*end.move)();
    }
    EXPECT_EQ(modelBytes(), before);
    EXPECT_EQ(form->NodeCount(), items);
    EXPECT_FALSE(document.IsModified());

    select(DoorSwitches);
    form->OnMoveDown();
    const QStringList moved = {QStringLiteral("Safety PLC"), QStringLiteral("Door switches"),
                               QStringLiteral("Contactors")};
    EXPECT_EQ(subsystemNames(*objectsAt(DoorInterlock).sf), moved);
    EXPECT_EQ(childTexts(item(DoorInterlock)), moved);
    ASSERT_EQ(form->SelectedItem(), item({0, 2, 1}));
    form->OnMoveDown();
    EXPECT_EQ(form->SelectedItem()->text(0), QStringLiteral("Door switches"));
    EXPECT_EQ(childTexts(item(DoorInterlock)).last(), QStringLiteral("Door switches"));
    EXPECT_TRUE(document.IsModified());

    select(MotorChannel);
    form->AddBlock(objectsAt(MotorChannel).channel);
    select({0, 3, 1, 0, 1});
    form->OnMoveUp();
    EXPECT_EQ(blockNames(*objectsAt(MotorChannel).channel), QStringList({QStringLiteral("BL1"), QStringLiteral("M1")}));
    EXPECT_EQ(form->SelectedItem(), item({0, 3, 1, 0, 0}));

    select({0, 3, 1, 0, 1});
    form->AddElement(form->GetSelectedBlock());
    select({0, 3, 1, 0, 1, 1});
    form->OnMoveUp();
    EXPECT_EQ(elementNames(*objectsAt({0, 3, 1, 0, 1}).block),
              QStringList({QStringLiteral("EL1"), QStringLiteral("M1 drive")}));
    EXPECT_EQ(form->SelectedItem()->text(0), QStringLiteral("EL1"));
    expectRecordsMatchTexts();
}

// ---------------------------------------------------------------- menu and rights

// The menu opens on an item with the commands its kind allows, and runs the one chosen.
TEST_F(PLTreeCommands, ContextMenuOffersTheSelectedKindsCommands)
{
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    select(K1);
    const QPoint onItem = form->GetTree()->visualItemRect(item(K1)).center();
    PopupMenuAnswer answer([](const QAction& action) { return action.data().toInt() == Form::ID_PL_COPY; });
    form->OnTreeContextMenu(onItem);
    ASSERT_NE(answer.shown, nullptr);
    std::map<int, bool> enabled;
    for (const QAction* action : form->GetContextMenu()->actions())
        if (!action->isSeparator())
            enabled[action->data().toInt()] = action->isEnabled();
    EXPECT_EQ(enabled, (std::map<int, bool>{{Form::ID_PL_ADD, true}, {Form::ID_PL_DELETE, true},
                                            {Form::ID_PL_COPY, true}, {Form::ID_PL_PASTE, true},
                                            {Form::ID_PL_MOVEUP, true}, {Form::ID_PL_MOVEDOWN, true},
                                            {Form::ID_PL_LOADSISTEMA, true}, {Form::ID_PL_LOADVDMA, false},
                                            {Form::ID_PL_SAVETEMPLATE, false}, {Form::ID_PL_LOADTEMPLATE, false},
                                            {Form::ID_PL_EXPORTXML, true}}));
    EXPECT_EQ(PLClipboardData::Read(clipboardBytes()).Block()->GetName(), QStringLiteral("K1"));

    // Not on empty space, nor for a user who may only read.
    PopupMenuAnswer none([](const QAction&) { return false; });
    form->GetTree()->collapseAll();
    form->OnTreeContextMenu(QPoint(5, form->GetTree()->viewport()->height() - 2));
    dbUserData reader;
    reader.Perfil = 2;
    host->SetLoggedUser(reader, true);
    form->OnTreeContextMenu(onItem);
    QCoreApplication::processEvents();
    EXPECT_EQ(none.shown, nullptr);
}

// The host's menu table translates the menu; an item without a row keeps its English text.
TEST_F(PLTreeCommands, ContextMenuTakesTheHostsTexts)
{
    insert("MOVREK_MNU", {{Form::ID_PL_COPY, -1, 170, "Kopieren"}});
    CPSMRSTreeForm translated;
    translated.CreateContextMenu();
    QStringList texts;
    for (const QAction* action : translated.GetContextMenu()->actions())
        if (action->data().toInt() == Form::ID_PL_COPY || action->data().toInt() == Form::ID_PL_PASTE)
            texts << action->text();
    EXPECT_EQ(texts, QStringList({QStringLiteral("Kopieren"), QStringLiteral("Paste")}));
}

// Past add and delete, which follow the form's buttons, the selected kind decides.
TEST_F(PLTreeCommands, EnablingFollowsTheSelectedKind)
{
    using F = Form;
    const std::set<int> always = {F::ID_PL_EXPORTXML};
    const struct
    {
        std::initializer_list<int> path;
        std::set<int> enabled;
    } cases[] = {
        {RobotCell, {F::ID_PL_PASTE, F::ID_PL_LOADTEMPLATE}},
        {{0, 0}, {}},
        {DoorInterlock, {F::ID_PL_COPY, F::ID_PL_PASTE, F::ID_PL_LOADSISTEMA, F::ID_PL_SAVETEMPLATE, F::ID_PL_LOADTEMPLATE}},
        {DoorSwitches, {F::ID_PL_COPY, F::ID_PL_PASTE, F::ID_PL_MOVEUP, F::ID_PL_MOVEDOWN, F::ID_PL_SAVETEMPLATE}},
        {ContactorsChannel1, {F::ID_PL_PASTE, F::ID_PL_LOADSISTEMA}},
        {{0, 2, 2, 1}, {F::ID_PL_PASTE, F::ID_PL_LOADSISTEMA}},
        {K1, {F::ID_PL_COPY, F::ID_PL_PASTE, F::ID_PL_MOVEUP, F::ID_PL_MOVEDOWN, F::ID_PL_LOADSISTEMA}},
        {K1Coil, {F::ID_PL_COPY, F::ID_PL_MOVEUP, F::ID_PL_MOVEDOWN}},
    };
    for (const auto& c : cases) {
        QTreeWidgetItem* selected = select(c.path);
        SCOPED_TRACE(selected->text(0).toStdString());
        std::set<int> enabled;
        for (int command : {F::ID_PL_COPY, F::ID_PL_PASTE, F::ID_PL_MOVEUP, F::ID_PL_MOVEDOWN, F::ID_PL_LOADSISTEMA,
                            F::ID_PL_LOADVDMA, F::ID_PL_SAVETEMPLATE, F::ID_PL_LOADTEMPLATE,
                            F::ID_PL_EXPORTXML})
            if (form->IsCommandEnabled(command))
                enabled.insert(command);
        std::set<int> expected = c.enabled;
        expected.insert(always.begin(), always.end());
        EXPECT_EQ(enabled, expected);
        EXPECT_EQ(form->IsCommandEnabled(F::ID_PL_ADD), form->GetAddButton()->isEnabled());
    }
}

// Without the right to edit, neither a user who may only read nor anyone in a certified
// project changes anything through a command.
TEST_F(PLTreeCommands, NoCommandChangesAProjectTheUserMayNotEdit)
{
    const QByteArray before = modelBytes();
    const int items = form->NodeCount();
    host->modal = [](QDialog&) { return int(MsgBox::IDOK); };
    // A block on the clipboard, which a paste on a channel would take and a copy would replace.
    const QByteArray clipped = PLClipboardData::Write(Node::NODE_BLOCK, objectsAt(K1));
    putOnClipboard(clipped);
    const auto tryEverything = [&] {
        for (const auto& path : {RobotCell, DoorInterlock, DoorSwitches, ContactorsChannel1, K1, K1Coil}) {
            select(path);
            for (int command : {Form::ID_PL_ADD, Form::ID_PL_DELETE, Form::ID_PL_COPY, Form::ID_PL_PASTE,
                                Form::ID_PL_MOVEUP, Form::ID_PL_MOVEDOWN, Form::ID_PL_LOADSISTEMA,
                                Form::ID_PL_LOADVDMA, Form::ID_PL_SAVETEMPLATE,
                                Form::ID_PL_LOADTEMPLATE, Form::ID_PL_EXPORTXML}) {
                EXPECT_FALSE(form->IsCommandEnabled(command)) << command;
                form->OnCommand(command);
            }
        }
        EXPECT_FALSE(form->AddSafetyFunction(0, QStringLiteral("X"), item(RobotCell)));
        EXPECT_FALSE(form->AddSubsystem(item(DoorInterlock)));
        select(ContactorsChannel1);
        EXPECT_FALSE(form->AddBlock(form->GetSelectedChannel()));
        select(K1);
        EXPECT_FALSE(form->AddElement(form->GetSelectedBlock()));
        EXPECT_FALSE(form->AddElementCopy(form->GetSelectedBlock(), BElement()));
        EXPECT_FALSE(form->AppendSubsystemCopy(objectsAt(DoorInterlock).sf, Subsistema()));
        EXPECT_FALSE(form->AddSubsystemCopyToSF(item(DoorInterlock), Subsistema()));
        EXPECT_FALSE(form->DeleteFunc(item(LightCurtain)));
        EXPECT_FALSE(form->DeleteSubsystem(item(Motor), 1));
        EXPECT_FALSE(form->DeleteBlock(objectsAt(MotorChannel).channel, item(M1)));
        EXPECT_FALSE(form->DeleteElement(objectsAt(K1).block, item(K1Coil)));
        EXPECT_EQ(modelBytes(), before);
        EXPECT_EQ(form->NodeCount(), items);
        EXPECT_FALSE(document.IsModified());
        EXPECT_EQ(clipboardBytes(), clipped);
    };
    asEachWhoMayNotEdit(document, tryEverything);
}

} // namespace PLTreeCommandsTest
