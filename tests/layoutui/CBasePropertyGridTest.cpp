#include "tests/support/RecordingApp.h"

#include "layoutui/CBasePropertyGrid.h"
#include "layoutui/CElementPropPane.h"
#include "layoutui/CElementPropertyGrid.h"
#include "layoutui/CMFCPropertyGridImage.h"
#include "layoutui/CMFCPropertyGridPropertyBase.h"
#include "layoutui/CPLPropPane.h"
#include "layoutui/PropIdDescriptor.h"
#include "layout/CLayoutInputElement.h"

#include <QMainWindow>

#include <gtest/gtest.h>

using CustomUICtrls::CMFCPropertyGridProperty;
using namespace PropertyPanels;

namespace {

// The picture rows' texts are process-wide: each test leaves them as it found them.
struct KeepPictureTexts
{
    QString yes = CMFCPropertyGridImage::m_strYes;
    QString no = CMFCPropertyGridImage::m_strNo;
    ~KeepPictureTexts() { CMFCPropertyGridImage::SetValuesForDisplay(yes, no); }
};

// A group of two rows and a subgroup of one row.
struct GroupTree
{
    GroupTree()
    {
        grid.AddProperty(group);
        group->AddSubItem(first);
        group->AddSubItem(sub);
        sub->AddSubItem(inner);
    }
    CBasePropertyGrid grid;
    CMFCPropertyGridPropertyBase* group = new CMFCPropertyGridPropertyBase(QStringLiteral("group"));
    CMFCPropertyGridProperty* first = new CMFCPropertyGridProperty(QStringLiteral("a"), QVariant(1));
    CMFCPropertyGridPropertyBase* sub = new CMFCPropertyGridPropertyBase(QStringLiteral("sub"));
    CMFCPropertyGridProperty* inner = new CMFCPropertyGridProperty(QStringLiteral("b"), QVariant(2));
};

TEST(BasePropertyGrid, EnablingAGroupReachesEveryRowBelowIt)
{
    GroupTree tree;
    tree.grid.EnableGroup(nullptr, false);
    for (bool enable : {false, true}) {
        tree.grid.EnableGroup(tree.group, enable);
        for (CMFCPropertyGridProperty* row : {static_cast<CMFCPropertyGridProperty*>(tree.group), tree.first,
                                              static_cast<CMFCPropertyGridProperty*>(tree.sub), tree.inner})
            EXPECT_EQ(row->IsEnabled(), enable) << row->GetName().toStdString() << enable;
        EXPECT_EQ(tree.group->IsExpanded(), enable);
        EXPECT_EQ(tree.sub->IsExpanded(), enable);
    }
}

TEST(BasePropertyGrid, TheLastRowOfAGroupGetsTheDescriptorOfItsId)
{
    GroupTree tree;
    CMFCPropertyGridPropertyBase empty(QStringLiteral("empty"));
    EXPECT_FALSE(tree.grid.SetLastSubItemToPropIndex(nullptr, 3));
    EXPECT_FALSE(tree.grid.SetLastSubItemToPropIndex(&empty, 3));
    EXPECT_FALSE(tree.grid.SetLastSubItemToPropIndex(tree.group, 20));
    EXPECT_EQ(tree.sub->GetData(), 0u);
    EXPECT_TRUE(tree.grid.SetLastSubItemToPropIndex(tree.group, 19));
    EXPECT_TRUE(tree.grid.SetLastSubItemToPropIndex(tree.group, 7));
    const auto* descriptor = reinterpret_cast<const PropIdDescriptor*>(tree.sub->GetData());
    ASSERT_NE(descriptor, nullptr);
    EXPECT_EQ(descriptor->nPropId, 7);
    EXPECT_EQ(descriptor->vtType, QMetaType::Int);
    EXPECT_EQ(tree.first->GetData(), 0u) << "only the last row";
}

TEST(BasePropertyGrid, DescriptorsNameTheirIdTypeAndOwnerClass)
{
    for (int id = 1; id <= 18; ++id) {
        EXPECT_EQ(PropIdDescriptors[id].nPropId, id);
        EXPECT_NE(PropIdDescriptors[id].pClass, nullptr) << id;
    }
    EXPECT_EQ(PropIdDescriptors[19].pClass, nullptr);
    LayoutMatrixSpace::CLayoutInputElement input;
    for (int id : {1, 2, 7, 14, 17})
        EXPECT_TRUE(input.IsKindOf(PropIdDescriptors[id].pClass)) << id;
}

struct LabelCase
{
    const char* name;
    std::vector<std::pair<const char*, const char*>> texts;
    bool found;
    QString yes, no, pictureYes, pictureNo;
};

TEST(BasePropertyGrid, BooleanLabelsComeFromTheLanguageDatabase)
{
    const LabelCase cases[] = {
        {"none", {}, false, "Yes", "No", "keep yes", "keep no"},
        {"yes only", {{"IDC_YES", "Ja"}}, false, "Ja", "No", "keep yes", "keep no"},
        {"both", {{"IDC_YES", "Ja"}, {"IDC_NO", "Nein"}}, true, "Ja", "Nein", "Ja", "Nein"},
    };
    for (const LabelCase& c : cases) {
        KeepPictureTexts keep;
        CMFCPropertyGridImage::SetValuesForDisplay(QStringLiteral("keep yes"), QStringLiteral("keep no"));
        RecordingApp app;
        for (const auto& [key, text] : c.texts)
            app.texts[{QStringLiteral("MOVREK_UI"), QString::fromLatin1(key)}] = QString::fromLatin1(text);
        CBasePropertyGrid grid;
        EXPECT_EQ(grid.SetBoolLabelsToLanguage(), c.found) << c.name;
        EXPECT_EQ(grid.GetBoolLabel(true), c.yes) << c.name;
        EXPECT_EQ(grid.GetBoolLabel(false), c.no) << c.name;
        EXPECT_EQ(CMFCPropertyGridImage::m_strYes, c.pictureYes) << c.name;
        EXPECT_EQ(CMFCPropertyGridImage::m_strNo, c.pictureNo) << c.name;
    }
}

TEST(BasePropPane, APaneWithoutAGridTakesEveryCallWithoutEffect)
{
    CPLPropPane pane;
    LayoutMatrixSpace::CLayoutInputElement input;
    EXPECT_FALSE(pane.SetLayoutElement(&input, 0xFF));
    pane.UnSelectLayoutElement();
    pane.UnSelectIfSelected(&input);
    pane.UpdatePropierties();
    pane.InvalidateLastPopulatedPLC();
    EXPECT_FALSE(pane.HasGrid());
}

TEST(BasePropPane, TheElementPaneHostsTheElementGridOverItsWholeClientArea)
{
    RecordingApp app;
    app.texts[{QStringLiteral("MOVREK_UI"), QStringLiteral("IDC_YES")}] = QStringLiteral("Oui");
    app.texts[{QStringLiteral("MOVREK_UI"), QStringLiteral("IDC_NO")}] = QStringLiteral("Non");
    KeepPictureTexts keep;
    QMainWindow frame;
    auto* pane = new CElementPropPane(&frame);
    frame.addDockWidget(Qt::RightDockWidgetArea, pane);
    ASSERT_TRUE(pane->Create());
    EXPECT_FALSE(pane->Create()) << "one grid";
    auto* grid = qobject_cast<CElementPropertyGrid*>(pane->GetPropertyGrid());
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->GetBoolLabel(true), "Oui") << "labels translated when the grid is made";
    EXPECT_FALSE(grid->isEnabled());
    // The dock's own widget: the dock sizes it to its client area.
    EXPECT_EQ(pane->widget(), grid);
}

} // namespace
