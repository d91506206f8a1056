#include "BuiltModuleFixture.h"
#include "PLTreeProject.h"
#include "ScriptedMeasureWizard.h"
#include "app/TVisualFramework.h"
#include "platform/CRuntimeClass.h"
#include "platform/LibraryMetaTypes.h"

#include <QLibrary>
#include <QTabWidget>
#include <QTreeWidget>

namespace PLCalcModuleTest {

constexpr char ModuleGUID[] = "a9b3ca8e-44be-481e-9598-88ea28e1953d";

class PLCalcModuleTest : public BuiltModuleFixture
{
protected:
    PLCalcModuleTest() : BuiltModuleFixture(QStringLiteral("PLCalcModule.so"), CExModuleManager::KindPLTree) {}
};

int spanishCaption(const QString* section, const QString* key, QString* text)
{
    if (*section != QLatin1String("PL_UI") || *key != QLatin1String("PL_TAB_NAME"))
        return 0;
    *text = QStringLiteral("Nivel de prestaciones");
    return 1;
}

TEST_F(PLCalcModuleTest, TheEntriesAnswerBeforeAndAfterTheHostsLookup)
{
    // Straight from the library, before the program stores its lookup.
    QLibrary library(modulePath());
    ASSERT_TRUE(library.load()) << qPrintable(library.errorString());
    const auto getTabName = reinterpret_cast<decltype(&::GetTabName)>(library.resolve("GetTabName"));
    const auto setLookup = reinterpret_cast<decltype(&::SetUIGetCtrlText)>(library.resolve("SetUIGetCtrlText"));
    const auto getId = reinterpret_cast<decltype(&::GetModuleID)>(library.resolve("GetModuleID"));
    ASSERT_TRUE(getTabName && setLookup && getId);
    EXPECT_EQ(getId() ^ 0xFEFACACAu, 2u);
    EXPECT_EQ(QString::fromUtf16(getTabName()), QStringLiteral("Performance Level"));
    EXPECT_EQ(setLookup(nullptr), 0);
    EXPECT_EQ(QString::fromUtf16(getTabName()), QStringLiteral("Performance Level"));
    EXPECT_FALSE(library.resolve("CreateModuleToolBar"));

    const int index = load();
    ASSERT_GE(index, 0);
    const ExModuleInfo* info = manager().GetModuleInfo(index);
    EXPECT_EQ(info->moduleId, 0xFEFACAC8u);
    EXPECT_EQ(manager().GetModuleKind(index), 2u);
    EXPECT_EQ(manager().GetModuleGUID(index), QLatin1String(ModuleGUID));
    ASSERT_NE(manager().GetModuleRuntimeClass(index), nullptr);
    EXPECT_STREQ(manager().GetModuleRuntimeClass(index)->ClassName(), "TVisualFramework");
    EXPECT_FALSE(manager().GetModuleBitmap(index).isNull()) << "bitmap 1052 under the module's GUID";
    EXPECT_EQ(manager().GetModuleTabName(index), QStringLiteral("Performance Level"));

    // A lookup stored, a null one is refused and the stored one stays.
    EXPECT_EQ(setLookup(spanishCaption), 1);
    EXPECT_EQ(QString::fromUtf16(getTabName()), QStringLiteral("Nivel de prestaciones"));
    EXPECT_EQ(setLookup(nullptr), 0);
    EXPECT_EQ(QString::fromUtf16(getTabName()), QStringLiteral("Nivel de prestaciones"));
    ReleaseMetaTypesOfLibrary(library);
    library.unload();
}

TEST_F(PLCalcModuleTest, TheTabHoldsTheTreeFormBesideTheNodeViewOverTheLog)
{
    const int index = load();
    QWidget parent;
    EXPECT_EQ(manager().CreateModuleFrameWork(index, &parent, nullptr), nullptr);
    EXPECT_TRUE(parent.children().isEmpty());

    PLTreeProject::Fill(document);
    const ModuleCreateContext context{0xE904, &document};
    framework = manager().CreateModuleFrameWork(index, &parent, &context);
    ASSERT_NE(framework, nullptr);
    EXPECT_EQ(framework->parent(), &parent);
    EXPECT_EQ(className(framework), QStringLiteral("TVisualFramework"));
    parent.resize(1400, 1600);
    framework->resize(1400, 1600);
    parent.show();

    QWidget* form = pane(framework, 0);
    QWidget* nodeView = rightPane(framework, 0);
    QWidget* log = rightPane(framework, 1);
    EXPECT_EQ(className(form), QStringLiteral("CPSMRSTreeForm"));
    EXPECT_EQ(className(nodeView), QStringLiteral("CPerformanceLevel"));
    EXPECT_EQ(className(log), QStringLiteral("CLogView"));
    ASSERT_TRUE(form && nodeView && log);
    EXPECT_EQ(form->width(), 275);
    EXPECT_EQ(nodeView->height(), 650);
    EXPECT_EQ(TVisualFramework::ObjectWindows(framework).size(), 5) << "two splitters and three views";

    // The node view's tab control is ready for pages, with the images of its strip.
    auto* tabs = nodeView->findChild<QTabWidget*>(QStringLiteral("1004"));
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->count(), 0);
    EXPECT_EQ(tabs->iconSize(), QSize(15, 15));
}

TEST_F(PLCalcModuleTest, TheMainFrameShowsTheTabAndFindsTheTreeForm)
{
    QWidget* tab = showTabInMainFrame(QStringLiteral("Performance Level"));
    QWidget* form = frame->GetPLTreeFormView();
    EXPECT_EQ(className(form), QStringLiteral("CPSMRSTreeForm"));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form, pane(tab, 0));
    EXPECT_NE(form->findChild<QTreeWidget*>(QStringLiteral("1140")), nullptr);
    EXPECT_TRUE(form->isVisible());
    closeMainFrame();
}

// A measure edited in the review of the measures is shown at once by the PL tree, which holds
// the measures of every hazard, and by the measure tree pane.
TEST_F(PLCalcModuleTest, AMeasureEditedInTheReviewReachesTheTreeFormAndTheMeasureTree)
{
    const QString edited = QStringLiteral("Second root");
    ScriptedMeasureWizard wizard({4});
    PLTreeProject::Fill(document);
    logOnEditor();
    showTabInMainFrame(QStringLiteral("Performance Level"));
    std::optional<ScriptedMeasureWizard::Wiring> wiring(std::in_place, *frame, document, wizard);
    auto* tree = frame->GetPLTreeFormView()->findChild<QTreeWidget*>(QStringLiteral("1140"));
    ASSERT_NE(tree, nullptr);
    QTreeWidget& measures = *frame->GetMCTreePane()->GetTree();
    ASSERT_GT(ScriptedMeasureWizard::CountItems(*tree, QStringLiteral("Fixed guard")), 0);
    ASSERT_EQ(ScriptedMeasureWizard::CountItems(*tree, edited), 0);

    ScriptedMeasureWizard::ReviewRow(*frame, 0);
    EXPECT_EQ(wizard.Runs(), 1);
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(ScriptedMeasureWizard::CountItems(*tree, edited), 1) << "the PL tree shows the edited measure";
    EXPECT_EQ(ScriptedMeasureWizard::CountItems(measures, edited), 1) << "the measure tree shows it";
    wiring.reset();
    closeMainFrame();
}

} // namespace PLCalcModuleTest
