#include "ArchiveBytes.h"
#include "BuiltModuleFixture.h"
#include "DocumentLayoutBuilder.h"
#include "PLDiagramProject.h"
#include "PopupMenuAnswer.h"
#include "ScriptedMeasureWizard.h"
#include "TestData.h"
#include "app/CExModuleManager.h"
#include "app/CMainFrame.h"
#include "document/CMovrekDoc.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutPLC.h"
#include "layout/CLayoutSafetyRelay.h"
#include "controls/CMFCPropertyGridCtrl.h"
#include "controls/CMultiLineCheckListBox.h"
#include "layoutui/CLayoutViewBasic.h"
#include "plcalc/diagram/CPLDiagramData.h"
#include "plcalc/pages/CSBCategoryDlg.h"
#include "platform/CRuntimeClass.h"
#include "platform/CSecretStore.h"
#include "platform/CSettingsStore.h"
#include "platform/LibraryMetaTypes.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QFile>
#include <QLibrary>
#include <QScreen>
#include <QSplitter>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

constexpr char ModuleGUID[] = "edae8eac-77d4-42cc-8905-6375834dda56";

class PLDiagramModuleTest : public BuiltModuleFixture
{
protected:
    PLDiagramModuleTest() : BuiltModuleFixture(QStringLiteral("PLDiagram.so"), CExModuleManager::KindPLDiagram) {}

    // The tab's tree of safety functions.
    QTreeWidget* diagramTree() const
    {
        for (QTreeWidget* candidate : frame->GetPLDiagramFormView()->findChildren<QTreeWidget*>())
            if (className(candidate) == QStringLiteral("CTreeCtrlPL"))
                return candidate;
        return nullptr;
    }

    // The tab built on the document in the parent (none: no main window, so no screen), shown
    // in a window of the size.
    QWidget* buildTab(QWidget* parent)
    {
        const ModuleCreateContext context{0xE904, &document};
        framework = manager().CreateModuleFrameWork(load(), parent, &context);
        if (framework) {
            QWidget* shown = parent ? parent : framework.data();
            // Room for the layout pane over the tabbed view's least height on any screen.
            shown->resize(1400, 1600);
            framework->resize(1400, 1600);
            shown->show();
        }
        return framework;
    }

    // An editor opens the test project, changed by the preparation and saved in the test's
    // folder, in a main window of a 1366 x 768 screen and goes to the PL diagram tab.
    void openProjectInTab(const std::function<void(CMovrekDoc&)>& prepare)
    {
        // The program knows every element type the project uses.
        std::vector<QVariantList> types;
        for (int type : {6, 9, 11, 15, 30, 31, 32, 34, 47})
            types.push_back({type, 100 + type, 0, 0, 0, 0, QStringLiteral("Type %1").arg(type), QStringLiteral("T")});
        insert("MATRIX_ELEMENTS", types);
        host->LoadReferenceCaches();
        ASSERT_TRUE(files.isValid());
        const QString opened = files.filePath(QStringLiteral("press.zub"));
        {
            CMovrekDoc project;
            ASSERT_TRUE(PLDiagramProject::Open(project));
            if (prepare)
                prepare(project);
            ASSERT_TRUE(project.OnSaveDocument(opened));
        }
        logOnEditor();
        load();
        openMainFrame();
        document.SetFrame(frame.get());
        frame->resize(1366, 768);
        frame->show();
        ASSERT_TRUE(document.OnOpenDocument(opened));
        frame->OnSelectView(manager().GetModuleCommandId(0));
        ASSERT_EQ(frame->GetShownViewIndex(), 3);
    }

    // The first node of the tree that is wanted; null when none is.
    static QTreeWidgetItem* findNode(QTreeWidget& tree, const std::function<bool(const QTreeWidgetItem&)>& wanted)
    {
        for (QTreeWidgetItemIterator it(&tree); *it; ++it)
            if (wanted(**it))
                return *it;
        return nullptr;
    }

    QTemporaryDir files;
};

TEST_F(PLDiagramModuleTest, TheEntriesAnswerBeforeAndAfterTheHostsLookup)
{
    // Straight from the library, before the program stores its lookup.
    QLibrary library(modulePath());
    ASSERT_TRUE(library.load()) << qPrintable(library.errorString());
    const auto getTabName = reinterpret_cast<decltype(&::GetTabName)>(library.resolve("GetTabName"));
    const auto setLookup = reinterpret_cast<decltype(&::SetUIGetCtrlText)>(library.resolve("SetUIGetCtrlText"));
    ASSERT_TRUE(getTabName && setLookup);
    EXPECT_EQ(QString::fromUtf16(getTabName()), QStringLiteral("PL Diagram"));
    EXPECT_EQ(setLookup(nullptr), 0);
    EXPECT_TRUE(library.resolve("DoPrintSetOfAP")) << "the report part is exported";
    EXPECT_FALSE(library.resolve("CreateModuleToolBar"));

    insert("PL_UI", {{"PLGFX_TAB_NAME", "Diagrama PL"}});
    const int index = load();
    ASSERT_GE(index, 0);
    const ExModuleInfo* info = manager().GetModuleInfo(index);
    EXPECT_EQ(info->moduleId, 0xFEFACACDu);
    EXPECT_EQ(manager().GetModuleKind(index), 7u);
    EXPECT_EQ(manager().GetModuleGUID(index), QLatin1String(ModuleGUID));
    ASSERT_NE(manager().GetModuleRuntimeClass(index), nullptr);
    EXPECT_STREQ(manager().GetModuleRuntimeClass(index)->ClassName(), "TVisualFramework");
    EXPECT_FALSE(manager().GetModuleBitmap(index).isNull());
    EXPECT_EQ(manager().GetModuleTabName(index), QStringLiteral("Diagrama PL"));

    // A null lookup keeps the program's.
    EXPECT_EQ(setLookup(nullptr), 0);
    EXPECT_EQ(QString::fromUtf16(getTabName()), QStringLiteral("Diagrama PL"));
    ReleaseMetaTypesOfLibrary(library);
    library.unload();
}

TEST_F(PLDiagramModuleTest, ATabWithoutScreenStartsWithPanesOf41And487PixelsAndTheLogActive)
{
    const int index = load();
    QWidget parent;
    EXPECT_EQ(manager().CreateModuleFrameWork(index, &parent, nullptr), nullptr);
    EXPECT_TRUE(parent.children().isEmpty());

    ASSERT_NE(buildTab(nullptr), nullptr);
    QWidget* form = pane(framework, 0);
    QWidget* layout = rightPane(framework, 0);
    QWidget* tabbed = rightPane(framework, 1);
    EXPECT_EQ(className(form), QStringLiteral("CPlDiagramForm"));
    EXPECT_EQ(className(layout), QStringLiteral("CPLDiagramLayout"));
    EXPECT_EQ(className(tabbed), QStringLiteral("CPLGfxTabbedView"));
    ASSERT_TRUE(form && layout);
    EXPECT_EQ(form->width(), 41);
    EXPECT_EQ(layout->height(), 487);

    auto* tabs = tabbed->findChild<QTabWidget*>();
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->tabText(tabs->count() - 1), QStringLiteral("PL Error Log"));
    EXPECT_EQ(tabs->currentIndex(), tabs->count() - 1);
    EXPECT_EQ(className(tabs->currentWidget()), QStringLiteral("CPLLogView"));
}

TEST_F(PLDiagramModuleTest, PanesStartFromTheWorkAreaOfTheMainWindowsScreen)
{
    QWidget window;
    ASSERT_NE(window.screen(), nullptr);
    const QSize area = window.screen()->availableGeometry().size();
    ASSERT_NE(buildTab(&window), nullptr);
    EXPECT_EQ(framework->parent(), &window);
    EXPECT_EQ(pane(framework, 0)->width(), int(0.15 * area.width()));
    EXPECT_EQ(rightPane(framework, 0)->height(), int(0.75 * area.height()));
    delete framework.data();
}

TEST_F(PLDiagramModuleTest, TheMainFrameShowsTheTabAndFindsTheModulesViews)
{
    QWidget* tab = showTabInMainFrame(QStringLiteral("PL Diagram"));
    QWidget* form = frame->GetPLDiagramFormView();
    QWidget* layout = frame->GetPLDiagramLayoutView();
    EXPECT_EQ(className(form), QStringLiteral("CPlDiagramForm"));
    EXPECT_EQ(className(layout), QStringLiteral("CPLDiagramLayout"));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form, pane(tab, 0));
    EXPECT_TRUE(form->isVisible());
    closeMainFrame();
}


// The main road: a user opens a project, goes to the PL diagram tab, and gives an input that
// has no PL data a two-channel subsystem entered by hand from the layout's context menu.
TEST_F(PLDiagramModuleTest, AnInputGetsATwoChannelSubsystemByHandThatTheTabShowsAndTheFileKeeps)
{
    constexpr long LightCurtain = 1003;
    openProjectInTab([](CMovrekDoc& project) {
        auto& input = DocumentLayoutBuilder(project).place<LayoutMatrixSpace::CLayoutInputElement>(
            LightCurtain, PLDiagramProject::GuardSwitchType);
        input.SetDescription(QStringLiteral("Light curtain"));
        input.SetAccessPointId(PLDiagramProject::PressId, 0);
    });
    ASSERT_FALSE(HasFatalFailure());

    QWidget* layoutWindow = frame->GetPLDiagramLayoutView();
    ASSERT_TRUE(layoutWindow && layoutWindow->inherits("LayoutMatrixUI::CLayoutViewBasic"));
    auto* layout = static_cast<LayoutMatrixUI::CLayoutViewBasic*>(layoutWindow);
    LayoutMatrixSpace::CLayoutElement* input = document.LayoutFindElementById(LightCurtain);
    ASSERT_NE(input, nullptr);
    ASSERT_TRUE(input->GetSBRefs()->IdRefGetSet().empty()) << "the input starts without PL data";
    const QByteArray before = storedBytes([this](CArchive& ar) { document.GetPLGfxData().Serialize(ar); });
    constexpr quint8 Incomplete = 1; // the alert of an element whose PL data serve no function yet
    EXPECT_NE(document.GetAlertManagerPL().GetStatus(LightCurtain), Incomplete);
    layout->UnSelectAll();
    layout->SelectElement(input, 1);

    std::vector<std::string> met;
    host->modal = [&met](QDialog& dialog) {
        met.emplace_back(dialog.metaObject()->className());
        dialog.show();
        // The dialog's own button, not one of the same id on a page it holds.
        const auto click = [&dialog](const char* name) {
            auto* button = dialog.findChild<QPushButton*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
            if (!button)
                button = dialog.findChild<QPushButton*>(QLatin1String(name));
            if (button)
                button->click();
            else
                ADD_FAILURE() << dialog.metaObject()->className() << " has no button " << name;
            return dialog.result();
        };
        if (met.back() == "CSelectElementTypeDlg") {
            auto* sources = dialog.findChild<QComboBox*>(QStringLiteral("3008"));
            auto* points = dialog.findChild<QComboBox*>(QStringLiteral("1013"));
            if (!sources || !points)
                return 2;
            sources->setCurrentIndex(sources->findData(0)); // entered manually
            points->setCurrentIndex(points->findText(QStringLiteral("Press"), Qt::MatchContains));
            // An electromechanical component, whose PL is computed from its channels.
            dialog.findChild<QRadioButton*>(QStringLiteral("3003"))->setChecked(true);
            dialog.findChild<QRadioButton*>(QStringLiteral("1560"))->setChecked(true); // two signals
            return click("1");
        }
        if (met.back() == "CSelectSensorsDlg") {
            dialog.findChild<QRadioButton*>(QStringLiteral("3036"))->setChecked(true);
            return click("1");
        }
        if (met.back() == "CSBTabDlg") {
            auto* page = dialog.findChild<PerformanceLevelCalculation::CSBCategoryDlg*>();
            auto* category3 = page ? page->findChild<QRadioButton*>(QStringLiteral("1131")) : nullptr;
            // The user confirms every requirement the category lists, as its menu's "check all" does.
            auto* requirements =
                page ? page->findChild<CustomUICtrls::CMultiLineCheckListBox*>(QStringLiteral("1227")) : nullptr;
            if (!category3 || !requirements) {
                ADD_FAILURE() << "the subsystem dialog has no category page";
                return 2;
            }
            category3->click();
            requirements->OnMenuCommand(CustomUICtrls::CMultiLineCheckListBox::SelectAllCommand);
            return click("1");
        }
        if (met.back() == "CChannelsDlg")
            return click("1");
        ADD_FAILURE() << "unexpected dialog " << met.back();
        return 2;
    };

    std::set<int> enabled;
    {
        PopupMenuAnswer answer([&enabled](const QAction& action) {
            if (action.isEnabled())
                enabled.insert(action.data().toInt());
            return action.data().toInt() == 32811 && action.isEnabled();
        });
        layout->OnContextMenu(layout, layout->mapToGlobal(QPoint(5, 5)));
        ASSERT_NE(answer.shown, nullptr);
    }
    EXPECT_TRUE(enabled.count(32811)) << "\"Edit PL Properties\" is offered for the input";
    ASSERT_GE(met.size(), 3u);
    EXPECT_EQ(met.front(), "CSelectElementTypeDlg");
    EXPECT_EQ(met[met.size() - 2], "CSBTabDlg");
    EXPECT_EQ(met.back(), "CChannelsDlg");

    // The model holds the new subsystem of category 3 on the input.
    const std::set<long>& refs = input->GetSBRefs()->IdRefGetSet();
    ASSERT_EQ(refs.size(), 1u);
    const auto* made = document.GetPLGfxData().GetSBById(*refs.begin());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetCategory(), PerformanceLevelCalculation::Category3);
    EXPECT_EQ(input->GetAccessPointId(), PLDiagramProject::PressId);
    EXPECT_NE(storedBytes([this](CArchive& ar) { document.GetPLGfxData().Serialize(ar); }), before);

    // The tree shows the subsystems of safety functions; the user puts the new one into the
    // guard door's function, whose tree the tab then shows with it and its two channels.
    PerformanceLevelCalculation::CPLDiagramData& model = document.GetPLGfxData();
    ASSERT_NE(model.AttachSBRefToSF(*refs.begin(), PLDiagramProject::GuardDoorSF), 0);
    model.ReCalculateSetOfSF({PLDiagramProject::GuardDoorSF});
    frame->UpdateModuleViews(nullptr, 0, false);
    QTreeWidget* tree = diagramTree();
    ASSERT_NE(tree, nullptr);
    QTreeWidgetItem* node = findNode(*tree, [made](const QTreeWidgetItem& item) {
        return item.text(0).contains(made->GetName()) && item.childCount() == 2;
    });
    ASSERT_NE(node, nullptr) << "no node of subsystem " << qPrintable(made->GetName());
    EXPECT_EQ(node->child(0)->text(0), QStringLiteral("Channel 1"));
    EXPECT_EQ(node->child(1)->text(0), QStringLiteral("Channel 2"));
    tree->setCurrentItem(node);
    auto* grid = frame->GetPLDiagramFormView()->findChild<CustomUICtrls::CMFCPropertyGridCtrl*>();
    ASSERT_NE(grid, nullptr);
    QTreeWidgetItem* group = nullptr;
    for (int i = 0; i < grid->topLevelItemCount() && !group; ++i)
        if (!grid->topLevelItem(i)->isHidden() && grid->topLevelItem(i)->text(0).contains(made->GetName()))
            group = grid->topLevelItem(i);
    ASSERT_NE(group, nullptr) << "the grid shows the subsystem";
    QStringList values;
    for (int i = 0; i < group->childCount(); ++i)
        values << group->child(i)->text(1);
    EXPECT_TRUE(values.contains(QStringLiteral("3"))) << qPrintable(values.join(u'|'));

    // The layout marks the input: its subsystem serves no safety function yet.
    EXPECT_EQ(document.GetAlertManagerPL().GetStatus(LightCurtain), Incomplete);

    // Saved and read back, the model is the same.
    const QString saved = files.filePath(QStringLiteral("saved.zub"));
    ASSERT_TRUE(document.OnSaveDocument(saved));
    const auto store = [](CMovrekDoc& project) {
        const auto write = [&project](CArchive& ar) { project.GetPLGfxData().Serialize(ar); };
        storedBytes(write);
        return storedBytes(write);
    };
    CMovrekDoc reread;
    ASSERT_TRUE(reread.OnOpenDocument(saved));
    EXPECT_EQ(store(reread), store(document));
    document.SetFrame(nullptr);
}

// Under the graphic model a measure edited in the review of the measures is shown at once by the
// PL diagram's tree, which lists the measures of each safety function, and by the measure tree.
TEST_F(PLDiagramModuleTest, AMeasureEditedInTheReviewReachesTheDiagramTreeAndTheMeasureTree)
{
    const QString edited = QStringLiteral("Second root");
    ScriptedMeasureWizard wizard({4});
    PLDiagramProject::Fill(document);
    logOnEditor();
    showTabInMainFrame(QStringLiteral("PL Diagram"));
    std::optional<ScriptedMeasureWizard::Wiring> wiring(std::in_place, *frame, document, wizard);
    QTreeWidget* tree = diagramTree();
    ASSERT_NE(tree, nullptr);
    QTreeWidget& measures = *frame->GetMCTreePane()->GetTree();
    ASSERT_EQ(ScriptedMeasureWizard::CountItems(*tree, edited), 0);

    ScriptedMeasureWizard::ReviewRow(*frame, 0);
    EXPECT_EQ(wizard.Runs(), 1);
    EXPECT_EQ(ScriptedMeasureWizard::CountItems(*tree, edited), 1) << "the diagram's tree shows the edited measure";
    EXPECT_EQ(ScriptedMeasureWizard::CountItems(measures, edited), 1) << "the measure tree shows it";
    wiring.reset();
    closeMainFrame();
}

} // namespace

namespace {

// The grid row's value and whether it is drawn in the error colour.
struct GridValue
{
    QString text;
    bool red;
};

// Red is told from the grid's pixels: the row's colour is the module's own drawing.
bool drawnRed(QTreeWidget& grid, QTreeWidgetItem* row)
{
    const QImage line = grid.viewport()->grab(grid.visualItemRect(row)).toImage();
    for (int y = 0; y < line.height(); ++y)
        for (int x = 0; x < line.width(); ++x)
            if (const QColor pixel = line.pixelColor(x, y); pixel.red() > 200 && pixel.green() < 80 && pixel.blue() < 80)
                return true;
    return false;
}

GridValue gridValue(QTreeWidget& grid, const QTreeWidgetItem* group, const QString& row)
{
    for (int i = 0; group && i < group->childCount(); ++i)
        if (group->child(i)->text(0) == row)
            return {group->child(i)->text(1), drawnRed(grid, group->child(i))};
    ADD_FAILURE() << "no row " << qPrintable(row);
    return {};
}

void clickNode(QTreeWidget& tree, QTreeWidgetItem* node)
{
    tree.scrollToItem(node);
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(node).center());
}

} // namespace

// While designing, the engineer reads the selected function's PLr, PL and PFh in the grid under
// the tree on a 1366 x 768 screen, and the grid follows an edit of the function's PLC.
TEST_F(PLDiagramModuleTest, TheGridUnderTheTreeShowsTheFunctionsPLBesideItsPLrAndFollowsAnEdit)
{
    openProjectInTab({});
    ASSERT_FALSE(HasFatalFailure());
    QWidget* form = frame->GetPLDiagramFormView();
    ASSERT_NE(form, nullptr);
    QTreeWidget* tree = diagramTree();
    auto* grid = form->findChild<CustomUICtrls::CMFCPropertyGridCtrl*>();
    ASSERT_TRUE(tree && grid);

    // Only the Cell's function in the tree: the one that uses the safety PLC.
    auto* filter = form->findChild<QComboBox*>();
    ASSERT_NE(filter, nullptr);
    const int cell = filter->findText(QStringLiteral("Cell"), Qt::MatchContains);
    ASSERT_GE(cell, 0);
    filter->setCurrentIndex(cell);
    emit filter->activated(cell);
    QTreeWidgetItem* function =
        findNode(*tree, [](const QTreeWidgetItem& item) { return item.text(0) == QStringLiteral("02 - Emergency stop"); });
    ASSERT_NE(function, nullptr);
    clickNode(*tree, function);

    QTreeWidgetItem* group = grid->topLevelItem(0);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->text(0), QStringLiteral("02 - Emergency stop"));
    const QRect gridArea(grid->mapTo(form, QPoint()), grid->size());
    EXPECT_TRUE(form->rect().contains(gridArea)) << "the grid lies in the pane";
    EXPECT_GT(gridArea.top(), tree->mapTo(form, QPoint()).y() + tree->height() - 1) << "under the tree";
    for (int row = 0; row < group->childCount(); ++row) {
        const QRect line = grid->visualItemRect(group->child(row));
        EXPECT_TRUE(line.top() >= 0 && line.bottom() < grid->viewport()->height())
            << qPrintable(group->child(row)->text(0)) << " is in sight";
    }
    PerformanceLevelCalculation::CPLDiagramData& model = document.GetPLGfxData();
    const auto* emergencyStop = model.GetSafetyFunctionById(PLDiagramProject::EmergencyStopSF);
    ASSERT_NE(emergencyStop, nullptr);
    EXPECT_EQ(gridValue(*grid, group, QStringLiteral("PLr")).text, QStringLiteral("b"));
    const GridValue before = gridValue(*grid, group, QStringLiteral("PL"));
    EXPECT_GE(before.text, QStringLiteral("b")) << "the function passes";
    EXPECT_FALSE(before.red);
    EXPECT_EQ(gridValue(*grid, group, QStringLiteral("PFh [1/h]")).text, QString::asprintf("%.2e", emergencyStop->GetPFh()));

    // The PLC's datasheet PL becomes 'a', entered in its subsystem from the layout's "Edit PL
    // Properties".
    std::vector<std::string> met;
    host->modal = [&met](QDialog& dialog) {
        met.emplace_back(dialog.metaObject()->className());
        dialog.show();
        if (met.back() == "CPLAndSFEditDlg") {
            auto* table = dialog.findChild<QTreeView*>(QStringLiteral("1037"));
            if (!table || table->model()->rowCount() != 1) {
                ADD_FAILURE() << "the PLC's one subsystem is listed";
                return 2;
            }
            const QPoint row = table->visualRect(table->model()->index(0, 1)).center();
            QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, row);
            QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, row);
            if (dialog.isVisible())
                dialog.findChild<QPushButton*>(QStringLiteral("1"))->click();
            return dialog.result();
        }
        if (met.back() == "CSBTabDlg") {
            auto* pl = dialog.findChild<QComboBox*>(QStringLiteral("1032"));
            if (!pl || !pl->isEnabled()) {
                ADD_FAILURE() << "the PLC's PL is entered directly";
                return 2;
            }
            pl->setCurrentIndex(pl->findText(QStringLiteral("a")));
            dialog.findChild<QPushButton*>(QStringLiteral("1"), Qt::FindDirectChildrenOnly)->click();
            return dialog.result();
        }
        ADD_FAILURE() << "unexpected dialog " << met.back();
        return 2;
    };
    auto* layoutWindow = frame->GetPLDiagramLayoutView();
    ASSERT_TRUE(layoutWindow && layoutWindow->inherits("LayoutMatrixUI::CLayoutViewBasic"));
    auto* layout = static_cast<LayoutMatrixUI::CLayoutViewBasic*>(layoutWindow);
    layout->UnSelectAll();
    layout->SelectElement(document.LayoutFindElementById(PLDiagramProject::SafetyPlc), 1);
    {
        PopupMenuAnswer answer([](const QAction& action) { return action.data().toInt() == 32811 && action.isEnabled(); });
        layout->OnContextMenu(layout, layout->mapToGlobal(QPoint(5, 5)));
        ASSERT_NE(answer.shown, nullptr);
    }
    ASSERT_EQ(met, (std::vector<std::string>{"CPLAndSFEditDlg", "CSBTabDlg"}));
    EXPECT_EQ(model.GetSBById(PLDiagramProject::PlcSB)->GetPL(), 'a');

    // What the grid shows is the function as it is now: its PL 'a' is below its PLr, in red.
    group = grid->topLevelItem(0);
    EXPECT_EQ(group->text(0), QStringLiteral("02 - Emergency stop"));
    const GridValue after = gridValue(*grid, group, QStringLiteral("PL"));
    EXPECT_EQ(after.text, QStringLiteral("a"));
    EXPECT_TRUE(after.red);
    EXPECT_EQ(gridValue(*grid, group, QStringLiteral("PFh [1/h]")).text, QString::asprintf("%.2e", emergencyStop->GetPFh()));
    document.SetFrame(nullptr);
}

namespace {

// The modal answers of the element wizard's steps, run as the user clicks them.
QPushButton* button(QDialog& dialog, const char* id)
{
    auto* found = dialog.findChild<QPushButton*>(QLatin1String(id), Qt::FindDirectChildrenOnly);
    return found ? found : dialog.findChild<QPushButton*>(QLatin1String(id));
}

} // namespace

// A safety relay and a safety PLC take the PL and PFHd of their data sheets as electronic
// components. The new user first keeps "Electromechanic component or mixed", finds PL and PFHd
// greyed with the log saying why, goes back and takes the electronic type; a function of the two
// has the sum of their PFHd.
TEST_F(PLDiagramModuleTest, ASafetyRelayAndAPLCTakeTheirDataSheetsPLAndPFHdAsElectronicComponents)
{
    constexpr long Relay = 6001;
    constexpr long Plc = 30002;
    constexpr long DoorSF = 4;
    openProjectInTab([](CMovrekDoc& project) {
        DocumentLayoutBuilder builder(project);
        auto& relay = builder.place<LayoutMatrixSpace::CLayoutSafetyRelay>(Relay, 6);
        relay.SetDescription(QStringLiteral("Safety relay"));
        relay.SetAccessPointId(PLDiagramProject::PressId, 0);
        auto& plc = builder.place<LayoutMatrixSpace::CLayoutPLC>(Plc, PLDiagramProject::PlcType);
        plc.SetDescription(QStringLiteral("Safety PLC 2"));
        plc.SetAccessPointId(PLDiagramProject::PressId, 0);
        PerformanceLevelCalculation::FuncDataPLGfx door;
        door.SetName(QStringLiteral("Door"));
        door.SetPLrOption(PerformanceLevelCalculation::PLrDirect);
        door.SetDirectPLr('d');
        door.SetAccessPointId(PLDiagramProject::PressId);
        project.GetPLGfxData().InsertSFPair(DoorSF, door);
    });
    ASSERT_FALSE(HasFatalFailure());
    auto* layout = static_cast<LayoutMatrixUI::CLayoutViewBasic*>(frame->GetPLDiagramLayoutView());
    const auto editPL = [&](long id) {
        layout->UnSelectAll();
        layout->SelectElement(document.LayoutFindElementById(id), 1);
        PopupMenuAnswer answer([](const QAction& action) { return action.data().toInt() == 32811 && action.isEnabled(); });
        layout->OnContextMenu(layout, layout->mapToGlobal(QPoint(5, 5)));
        EXPECT_NE(answer.shown, nullptr);
    };

    // The data sheet's figures of the element being edited.
    QString pl, pfh;
    std::vector<std::string> met;
    QStringList greyedLog;
    std::vector<std::string> remembered;
    host->modal = [&](QDialog& dialog) {
        met.emplace_back(dialog.metaObject()->className());
        dialog.show();
        if (met.back() == "CSelectElementTypeDlg") {
            auto* electronic = dialog.findChild<QRadioButton*>(QStringLiteral("3002"));
            auto* mixed = dialog.findChild<QRadioButton*>(QStringLiteral("3003"));
            auto* sources = dialog.findChild<QComboBox*>(QStringLiteral("3008"));
            auto* points = dialog.findChild<QComboBox*>(QStringLiteral("1013"));
            if (!electronic || !mixed || !sources || !points)
                return 2;
            sources->setCurrentIndex(sources->findData(0)); // entered manually
            points->setCurrentIndex(points->findText(QStringLiteral("Press"), Qt::MatchContains));
            // First the type the user left as it was; after coming back, the electronic one,
            // which the next element's wizard opens with.
            remembered.push_back(electronic->isChecked() ? "electronic" : "mixed");
            (remembered.size() == 1 ? mixed : electronic)->click();
            button(dialog, "1")->click();
            return dialog.result();
        }
        if (met.back() == "CSBTabDlg") {
            auto* plChoice = dialog.findChild<QComboBox*>(QStringLiteral("1032"));
            auto* pfhEdit = dialog.findChild<QLineEdit*>(QStringLiteral("1031"));
            auto* log = dialog.findChild<QTreeWidget*>(QStringLiteral("1036"));
            if (!plChoice || !pfhEdit || !log)
                return 2;
            if (!plChoice->isEnabled()) {
                EXPECT_FALSE(pfhEdit->isEnabled());
                for (int row = 0; row < log->topLevelItemCount(); ++row)
                    greyedLog << log->topLevelItem(row)->text(1);
                button(dialog, "3016")->click(); // << Back
                return dialog.result();
            }
            plChoice->setCurrentIndex(plChoice->findText(pl));
            pfhEdit->setText(pfh);
            EXPECT_TRUE(button(dialog, "1")->isEnabled()) << qPrintable(pl) << " " << qPrintable(pfh);
            button(dialog, "1")->click();
            return dialog.result();
        }
        ADD_FAILURE() << "unexpected dialog " << met.back();
        return 2;
    };
    pl = QStringLiteral("e");
    pfh = QStringLiteral("2.3e-9");
    editPL(Relay);
    EXPECT_EQ(met, (std::vector<std::string>{"CSelectElementTypeDlg", "CSBTabDlg", "CSelectElementTypeDlg", "CSBTabDlg"}));
    EXPECT_TRUE(greyedLog.contains(QStringLiteral(
        "PL and PFHd are greyed: the PL of an electromechanic or mixed component is computed from its category, MTTFd, "
        "DCavg and CCF. The PL and PFHd of a data sheet (a safety relay, a safety PLC) are entered for an \"Electronic "
        "component\", the type of component chosen before this step.")))
        << qPrintable(greyedLog.join(u'|'));
    met.clear();
    pl = QStringLiteral("d");
    pfh = QStringLiteral("1.5e-7");
    editPL(Plc);
    EXPECT_EQ(met, (std::vector<std::string>{"CSelectElementTypeDlg", "CSBTabDlg"}));
    EXPECT_EQ(remembered.back(), "electronic") << "the choice of the relay is kept";

    PerformanceLevelCalculation::CPLDiagramData& model = document.GetPLGfxData();
    // The subsystem the wizard made for the element: its only one.
    const auto madeFor = [&](long id) {
        const std::set<long>& refs = document.LayoutFindElementById(id)->GetSBRefs()->IdRefGetSet();
        return refs.size() == 1 ? *refs.begin() : 0L;
    };
    const long relayId = madeFor(Relay), plcId = madeFor(Plc);
    const auto* relaySB = model.GetSBById(relayId);
    const auto* plcSB = model.GetSBById(plcId);
    ASSERT_TRUE(relaySB && plcSB);
    EXPECT_TRUE(relaySB->IsPLDirect());
    EXPECT_EQ(relaySB->GetPL(), 'e');
    EXPECT_DOUBLE_EQ(relaySB->GetPFh(), 2.3e-9);
    EXPECT_TRUE(plcSB->IsPLDirect());
    EXPECT_EQ(plcSB->GetPL(), 'd');
    EXPECT_DOUBLE_EQ(plcSB->GetPFh(), 1.5e-7);

    // The door's function made of the two: 2.3e-9 + 1.5e-7 = 1.523e-7 per hour, PL d.
    ASSERT_NE(model.AttachSBRefToSF(relayId, DoorSF), 0);
    ASSERT_NE(model.AttachSBRefToSF(plcId, DoorSF), 0);
    model.ReCalculateSetOfSF({DoorSF});
    frame->UpdateModuleViews(nullptr, 0, false);
    QTreeWidget* tree = diagramTree();
    ASSERT_NE(tree, nullptr);
    QTreeWidgetItem* node =
        findNode(*tree, [](const QTreeWidgetItem& item) { return item.text(0) == QStringLiteral("04 - Door"); });
    ASSERT_NE(node, nullptr);
    clickNode(*tree, node);
    auto* grid = frame->GetPLDiagramFormView()->findChild<CustomUICtrls::CMFCPropertyGridCtrl*>();
    EXPECT_EQ(gridValue(*grid, grid->topLevelItem(0), QStringLiteral("PFh [1/h]")).text, QStringLiteral("1.52e-07"));
    EXPECT_EQ(gridValue(*grid, grid->topLevelItem(0), QStringLiteral("PL")).text, QStringLiteral("d"));
    EXPECT_NEAR(model.GetSafetyFunctionById(DoorSF)->GetPFh(), 1.523e-7, 1e-16);
    document.SetFrame(nullptr);
}
