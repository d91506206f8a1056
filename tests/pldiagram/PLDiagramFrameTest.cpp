#include "ModuleFrameFixture.h"
#include "UpperPaneChecks.h"
#include "app/ExModuleExports.h"
#include "app/TVisualFramework.h"
#include "document/CMovrekDoc.h"
#include "modules/pldiagram/CPLGfxTabbedView.h"
#include "modules/pldiagram/CPLLogView.h"
#include "modules/pldiagram/CPlDiagramForm.h"
#include "modules/pldiagram/PLDiagramFrame.h"
#include "modules/pldiagram/PLDiagramModule.h"
#include "modules/pldiagram/layout/CPLDiagramLayout.h"
#include "platform/CRuntimeClass.h"
#include "riskui/CMyViewToolBar.h"

#include <QScreen>
#include <QSplitter>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

// The host's lookup as the module receives it: a long tab caption and the log tab's label.
int translatedTexts(const QString* section, const QString* key, QString* text)
{
    if (*section != QLatin1String("PL_UI"))
        return 0;
    if (*key == QLatin1String("PLGFX_TAB_NAME")) {
        *text = QString(300, QLatin1Char('d'));
        return 1;
    }
    if (*key == QLatin1String("PL_TABLOGERR")) {
        *text = QStringLiteral("Registro de errores PL");
        return 1;
    }
    return 0;
}

int otherLookup(const QString*, const QString*, QString*)
{
    return 0;
}

std::optional<QRect> noScreen(const QWidget*)
{
    return std::nullopt;
}

std::optional<QRect> wideScreen(const QWidget*)
{
    return QRect(10, 20, 1000, 800);
}

class PLDiagramFrameTest : public ModuleFrameFixture
{
protected:
    void forgetPanes() override { g_pfnUIGetCtrlText = nullptr; }

    QSplitter* root() const { return framework->findChild<QSplitter*>(QStringLiteral("Splitter1")); }
};

TEST_F(PLDiagramFrameTest, TheEntriesNameTheModuleToTheHost)
{
    EXPECT_EQ(GetModuleID(), 0xFEFACACDu);
    EXPECT_EQ(GetModuleID() ^ 0xFEFACACAu, 7u);
    EXPECT_EQ(QString::fromUtf16(GetModuleGUID()), QStringLiteral("edae8eac-77d4-42cc-8905-6375834dda56"));
    EXPECT_EQ(GetBmpResId(), 1052u);
    EXPECT_FALSE(PLDiagram::Bitmap(int(GetBmpResId())).isNull());

    const CRuntimeClass* mainClass = nullptr;
    EXPECT_EQ(InitZubModule(&mainClass), 0);
    ASSERT_NE(mainClass, nullptr);
    EXPECT_STREQ(mainClass->ClassName(), "TVisualFramework");
    EXPECT_EQ(mainClass->CreateObject(), nullptr) << "the host builds the tab through CreateUIFrameWork";
}

TEST_F(PLDiagramFrameTest, TheTabNameIsTheLookupsWholeAndANullLookupKeepsTheStoredOne)
{
    EXPECT_EQ(QString::fromUtf16(GetTabName()), QStringLiteral("PL Diagram"));
    EXPECT_EQ(SetUIGetCtrlText(translatedTexts), 1);
    EXPECT_EQ(QString::fromUtf16(GetTabName()), QString(300, QLatin1Char('d')));
    EXPECT_EQ(SetUIGetCtrlText(nullptr), 0);
    EXPECT_EQ(g_pfnUIGetCtrlText, translatedTexts);
    EXPECT_EQ(SetUIGetCtrlText(otherLookup), 1);
    EXPECT_EQ(QString::fromUtf16(GetTabName()), QStringLiteral("PL Diagram"));
}

TEST_F(PLDiagramFrameTest, ANullContextBuildsNothing)
{
    QWidget parent;
    EXPECT_EQ(CreateUIFrameWork(&parent, nullptr), nullptr);
    EXPECT_TRUE(parent.children().isEmpty());
    EXPECT_EQ(g_pFormObj, nullptr);
    EXPECT_EQ(g_pLayoutObj, nullptr);
    EXPECT_EQ(g_pTabbedObj, nullptr);
}

TEST_F(PLDiagramFrameTest, TheFormIsLeftOfTheLayoutOverTheTabbedViewAllOnTheContextsDocument)
{
    ASSERT_NE(build(noScreen, 1000), nullptr);
    EXPECT_EQ(framework->parent(), &window);
    QSplitter* splitter = root();
    ASSERT_NE(splitter, nullptr);
    EXPECT_EQ(splitter->orientation(), Qt::Horizontal);
    ASSERT_EQ(splitter->count(), 2);
    auto* right = qobject_cast<QSplitter*>(splitter->widget(1));
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(right->orientation(), Qt::Vertical);
    ASSERT_EQ(right->count(), 2);

    CPlDiagramForm* form = PLDiagram::FormView();
    CPLDiagramLayout* layout = PLDiagram::LayoutView();
    CPLGfxTabbedView* tabbed = PLDiagram::TabbedView();
    ASSERT_TRUE(form && layout && tabbed);
    EXPECT_EQ(splitter->widget(0), form);
    EXPECT_EQ(right->widget(0), layout);
    EXPECT_EQ(right->widget(1), tabbed);
    EXPECT_EQ(TVisualFramework::ObjectWindows(framework.get()),
              (QWidgetList{splitter, form, right, layout, tabbed}));

    EXPECT_EQ(form->GetDocument(), &document);
    EXPECT_EQ(layout->GetDocument(), &document);
    EXPECT_EQ(tabbed->GetDocument(), &document);
    EXPECT_TRUE(form->IsInitialUpdateDone());
    ASSERT_NE(tabbed->GetViewToolBar(), nullptr) << "the tabbed view's initial update makes its toolbar";
    EXPECT_EQ(tabbed->GetViewToolBar()->objectName(), QStringLiteral("3061"));

    framework.reset();
    EXPECT_EQ(PLDiagram::FormView(), nullptr) << "the entries follow the windows";
    EXPECT_EQ(PLDiagram::LogView(), nullptr);
}

TEST_F(PLDiagramFrameTest, TheErrorLogIsTheTabbedViewsLastAndActiveTab)
{
    SetUIGetCtrlText(translatedTexts);
    ASSERT_NE(build(noScreen, 1000), nullptr);
    QTabWidget* tabs = PLDiagram::TabbedView()->GetTabControl();
    CPLLogView* log = PLDiagram::LogView();
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(tabs->count(), 4);
    EXPECT_EQ(tabs->indexOf(log), tabs->count() - 1);
    EXPECT_EQ(tabs->currentWidget(), log);
    EXPECT_EQ(tabs->tabText(tabs->count() - 1), QStringLiteral("Registro de errores PL"));
    EXPECT_FALSE(tabs->tabIcon(tabs->count() - 1).isNull());
}

TEST_F(PLDiagramFrameTest, PanesStartFromTheWorkAreaOrFrom275By650WithoutAScreen)
{
    ASSERT_NE(build(noScreen, 1000), nullptr);
    EXPECT_EQ(PLDiagram::FormView()->width(), 41);
    EXPECT_EQ(PLDiagram::LayoutView()->height(), 487);
    framework.reset();

    // Tall enough for the layout's 600 pixels over the tabbed view's least height.
    ASSERT_NE(build(wideScreen, 1400), nullptr);
    EXPECT_EQ(PLDiagram::FormView()->width(), 150);
    EXPECT_EQ(PLDiagram::LayoutView()->height(), 600);

    // The tab grows on the right and below: the form and the layout keep their sizes.
    window.resize(1600, 1500);
    framework->resize(1600, 1500);
    QCoreApplication::processEvents();
    EXPECT_EQ(PLDiagram::FormView()->width(), 150);
    EXPECT_EQ(PLDiagram::LayoutView()->height(), 600);
}

TEST_F(PLDiagramFrameTest, InAWindowTooShortForTheLayoutOverTheTabbedViewTheyShareItsRoom3To1)
{
    ASSERT_NE(build(wideScreen, 700), nullptr);
    auto* right = qobject_cast<QSplitter*>(root()->widget(1));
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(right->widget(0), PLDiagram::LayoutView());
    UpperPaneChecks::ExpectTheRoomSharedThreeToOne(*right);
}

TEST(PLDiagramWorkArea, IsTheScreensAvailableGeometryAndFallsBackWithoutOne)
{
    QWidget shown;
    ASSERT_NE(shown.screen(), nullptr);
    EXPECT_EQ(PLDiagramFrame::WorkAreaSize(&shown), shown.screen()->availableGeometry().size());
    EXPECT_EQ(PLDiagramFrame::WorkAreaSize(nullptr), QSize(275, 650));
    EXPECT_EQ(PLDiagramFrame::FormWidth(QSize(1921, 1)), 288);
    EXPECT_EQ(PLDiagramFrame::LayoutHeight(QSize(1, 1081)), 810);
}

} // namespace
