// Edits in the element property grid: validated, written into the element, refreshed.
#include "ElementPropertyGridFixture.h"

#include "layout/CLayoutContainer.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLogicBlock.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutPictogram.h"
#include "layoutui/CComboBoxExProp.h"
#include "layoutui/CComponentsGrid.h"
#include "layoutui/CMFCPropertyGridImage.h"
#include "layoutui/CMFCPropertyGridPropertyEx.h"
#include "controls/grid/base_cell_table.h"
#include "riskui/CTabbedViewView.h"

#include <QImage>
#include <QTemporaryDir>

using namespace LayoutMatrixSpace;
using namespace ElementSceneFixture;
using namespace ElementGridRows;

namespace {


// A module layout view with its tabbed bottom view.
class TabbedLayoutView : public LayoutMatrixUI::CLayoutViewBasic
{
public:
    RiskAssessmentUI::CTabbedViewView tabs;
    RiskAssessmentUI::CTabbedViewView* GetTabsView() override { return &tabs; }
};

class ElementPropertyEdits : public ElementPropertyGridFixture
{
protected:
    ElementPropertyEdits() { input.SetRect(QRect(100, 200, 300, 150)); }

    CLayoutInputElement& input = layout.place<CLayoutInputElement>(110, PaletteInput);
};

TEST_F(ElementPropertyEdits, TheMatrixCodeTakesOnlyAFreeIdOfTheElementsRange)
{
    long first = 0;
    long last = 0;
    ASSERT_TRUE(document.GetLayoutIdGenerator().GetRangeForId(PaletteInput, first, last));
    layout.place<CLayoutInputElement>(first + 5, PaletteInput);
    // The graphic PL model refers to an id no element has.
    document.GetPLGfxData().GetMapOfElements()[1].SetLayoutElementId(first + 6);
    struct Case
    {
        const char* name;
        long typed;
        bool taken;
    };
    const Case cases[] = {
        {"own id", 110, false},           {"above the range", last + 1, false}, {"in use", first + 5, false},
        {"used by the PL model", first + 6, false}, {"upper end", last, true},  {"lower end", first, true},
    };
    grid.SetLayoutElement(&input, 0xFF);
    for (const Case& c : cases) {
        const long before = input.GetId();
        view.invalidated.clear();
        ASSERT_TRUE(typeInto(generic(Matrix), QString::number(c.typed))) << c.name;
        EXPECT_EQ(input.GetId(), c.taken ? c.typed : before) << c.name;
        EXPECT_EQ(generic(Matrix)->GetValue(), QVariant(int(input.GetId()))) << c.name << ": the row shows the id";
        EXPECT_EQ(document.GetLayoutIdGenerator().FindId(c.typed) != 0, c.taken || c.typed == first + 5 || c.typed == before)
            << c.name;
        if (c.taken) {
            EXPECT_FALSE(document.GetLayoutIdGenerator().FindId(before)) << c.name << ": the old id is free";
            EXPECT_EQ(view.invalidated, std::vector<QRect>{*input.GetRect()}) << c.name;
        } else {
            EXPECT_TRUE(view.invalidated.empty()) << c.name;
        }
    }
}

TEST_F(ElementPropertyEdits, ABoxRowMovesOrSizesTheElementAndRedrawsIt)
{
    grid.SetLayoutElement(&input, 0xFF);
    ASSERT_TRUE(typeInto(graphic(XPos), QStringLiteral("400")));
    EXPECT_EQ(*input.GetRect(), QRect(400, 200, 300, 150));
    ASSERT_TRUE(typeInto(graphic(Width), QStringLiteral("500")));
    EXPECT_EQ(*input.GetRect(), QRect(400, 200, 500, 150));
    EXPECT_EQ(view.invalidated.size(), 2u);
    ASSERT_TRUE(typeInto(graphic(Height), QStringLiteral("0")));
    EXPECT_EQ(input.GetRect()->height(), 150) << "no box of no height";
    EXPECT_EQ(graphic(Height)->GetValue(), QVariant(150)) << "the row shows the height kept";
}

TEST_F(ElementPropertyEdits, TextRowsWriteTheirTextAndADescriptionRefreshesWhatShowsIt)
{
    CLayoutPLC& plc = plcWith(806, QStringLiteral("Old name"), {}, {});
    auto& logic = layout.place<CLayoutLogicBlock>(403, PaletteLogic);
    grid.UpdatePLCs();
    ASSERT_EQ(grid.GetPLCCombo().GetOption(0), "0806 - Old name");

    grid.SetLayoutElement(&plc, 0xFF);
    ASSERT_TRUE(typeInto(generic(Description), QStringLiteral("New name")));
    EXPECT_EQ(plc.GetDescription(), "New name");
    EXPECT_EQ(grid.GetPLCCombo().GetOption(0), "0806 - New name") << "the PLC list follows";
    EXPECT_TRUE(view.invalidated.empty());

    grid.SetLayoutElement(&logic, 0xFF);
    ASSERT_TRUE(typeInto(generic(Description), QStringLiteral("AND")));
    EXPECT_EQ(logic.GetDescription(), "AND");
    EXPECT_EQ(view.invalidated, std::vector<QRect>{*logic.GetRect()}) << "a logic block shows its description";

    grid.SetLayoutElement(&input, 0xFF);
    ASSERT_TRUE(typeInto(generic(Location), QStringLiteral("Cabinet 2")));
    ASSERT_TRUE(typeInto(generic(UserCode), QStringLiteral("B12")));
    EXPECT_EQ(input.GetLocationName(), "Cabinet 2");
    EXPECT_EQ(input.GetUserCode(), "B12");
}

TEST_F(ElementPropertyEdits, ClearingTheExclusionRewritesTheElementsRowInTheComponentsGrid)
{
    TabbedLayoutView module;
    module.tabs.SetDocument(&document);
    CustomUICtrls::CComponentsGrid* components = module.tabs.GetComponentsGrid();
    ASSERT_NE(components, nullptr);
    components->Init(&document, CustomUICtrls::CComponentsGrid::AllColumnsMask);
    components->Populate(true, nullptr);
    const int row = components->FindElementRow(&input);
    ASSERT_GT(row, 0);
    const unsigned descriptionColumn = unsigned(components->GetColumnIndexById(CustomUICtrls::CComponentsGrid::colFuncDesc));
    grid.SetModuleViewsFinder([&] { return std::vector<LayoutMatrixUI::CLayoutViewBasic*>{nullptr, &module}; });
    input.SetExcludeFromMatrix(1);
    input.SetDescription(QStringLiteral("Light curtain 1"));

    grid.SetLayoutElement(&input, 0xFF);
    grid.setCurrentItem(generic(Exclusion));
    QTest::keyClick(&grid, Qt::Key_Space);
    EXPECT_EQ(input.GetStateFlags() & 1u, 0u);
    EXPECT_EQ(components->GetCell(unsigned(row), descriptionColumn)->GetText(), "Light curtain 1");
    EXPECT_EQ(generic(Exclusion)->GetValue(), QVariant(false));
}

TEST_F(ElementPropertyEdits, TheDropDownsSetTheAccessPointAndThePLC)
{
    accessPoint(3, QStringLiteral("Press"));
    accessPoint(8, QStringLiteral("Robot"));
    plcWith(807, QStringLiteral("Main"), {"I-A", "I-B"}, {});
    plcWith(808, QStringLiteral("Line"), {"I-X"}, {});
    input.SetPLC(807, 0);
    input.GetPLCParams()->Add(1, QStringLiteral("a"));
    input.GetPLCParams()->Add(2, QStringLiteral("b"));
    grid.UpdateGridPropiertiesContents();
    grid.SetLayoutElement(&input, 0xFF);
    ASSERT_EQ(grid.GetPLCInputProps().GetSubItemsCount(), 2);

    ASSERT_TRUE(choose(generic(Zone), 1));
    EXPECT_EQ(input.GetAccessPointId(), 8);
    ASSERT_TRUE(choose(&grid.GetPLCCombo(), 1));
    EXPECT_EQ(input.GetPLC(), 808);
    EXPECT_EQ(input.GetPLCParams()->GetCount(), 0) << "the old PLC's values go";
    ASSERT_EQ(grid.GetPLCInputProps().GetSubItemsCount(), 1) << "the element is shown anew";
    EXPECT_EQ(grid.GetPLCInputProps().GetSubItem(0)->GetName(), "I-X");
}

TEST_F(ElementPropertyEdits, APictureChosenForAPictogramIsLoadedAndDrawn)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("sign.png"));
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(Qt::yellow);
    ASSERT_TRUE(picture.save(path));
    auto& pictogram = layout.place<CLayoutPictogram>(503, PalettePictogram);
    pictogram.SetRect(QRect(0, 0, 100, 100));
    grid.SetFileChooser([&](const CustomUICtrls::CMFCPropertyGridCtrl::FileRequest&, QWidget*) { return path; });
    grid.SetLayoutElement(&pictogram, 0xFF);
    auto* row = static_cast<PropertyPanels::CMFCPropertyGridImage*>(graphic(Picture));
    EXPECT_TRUE(row->GetValue().toString().isEmpty());

    EXPECT_TRUE(row->OnDblClk(valuePoint(row)));
    EXPECT_NE(pictogram.GetPicture(), nullptr);
    EXPECT_EQ(view.invalidated, std::vector<QRect>{*pictogram.GetRect()});
    EXPECT_FALSE(row->GetValue().toString().isEmpty()) << "shown as present";
}

TEST_F(ElementPropertyEdits, RowsTheElementDoesNotOwnAreRefused)
{
    auto& container = s.containerAt(303, QRect(0, 0, 100, 100));
    grid.SetLayoutElement(&container, 0xFF);
    Row* userCode = generic(UserCode);
    userCode->SetValue(QVariant(QStringLiteral("C1")));
    EXPECT_FALSE(grid.ValidateItemData(userCode)) << "a container has no user code";
    EXPECT_FALSE(grid.ValidateItemData(&grid.GetContainerProps())) << "no descriptor";
    grid.SetLayoutElement(&input, 0xFF);
    Row* wrongType = generic(Description);
    wrongType->SetValue(QVariant(5));
    EXPECT_FALSE(grid.ValidateItemData(wrongType)) << "a number for a text";
}

TEST_F(ElementPropertyEdits, AUserWhoMayNotEditChangesNothing)
{
    accessPoint(3, QStringLiteral("Press"));
    grid.UpdateGridPropiertiesContents();
    input.SetDescription(QStringLiteral("kept"));
    input.SetExcludeFromMatrix(1);
    grid.SetLayoutElement(&input, 0xFF);
    const int accessPointBefore = input.GetAccessPointId();
    app.canEdit = false;

    EXPECT_TRUE(typeInto(generic(Description), QStringLiteral("changed")));
    EXPECT_EQ(input.GetDescription(), "kept");
    EXPECT_EQ(generic(Description)->FormatProperty(), "kept");
    EXPECT_TRUE(typeInto(graphic(XPos), QStringLiteral("900")));
    EXPECT_EQ(input.GetRect()->left(), 100);

    grid.setCurrentItem(generic(Exclusion));
    QTest::keyClick(&grid, Qt::Key_Space);
    EXPECT_TRUE(input.IsExcludedFromMatrix());
    EXPECT_EQ(generic(Exclusion)->GetValue(), QVariant(true)) << "the row shows the element again";

    EXPECT_FALSE(choose(generic(Zone), 0)) << "the drop-down does not open";
    EXPECT_EQ(input.GetAccessPointId(), accessPointBefore);
    EXPECT_TRUE(view.invalidated.empty());
}

} // namespace

namespace {

TEST_F(ElementPropertyEdits, AnEditLeftOpenNeverReachesTheNextElementShown)
{
    auto& other = layout.place<CLayoutInputElement>(111, PaletteInput);
    other.SetDescription(QStringLiteral("other's"));
    grid.SetLayoutElement(&input, 0xFF);
    grid.scrollToItem(generic(Description));
    click(generic(Description));
    auto* edit = qobject_cast<QLineEdit*>(generic(Description)->GetInPlaceWidget());
    ASSERT_NE(edit, nullptr);
    edit->setText(QStringLiteral("typed for the first"));

    grid.SetLayoutElement(&other, 0xFF);
    EXPECT_EQ(grid.GetEditedProperty(), nullptr) << "the edit is closed untaken";
    EXPECT_EQ(generic(Description)->GetInPlaceWidget(), nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(other.GetDescription(), "other's");
    EXPECT_EQ(input.GetDescription(), "");
    EXPECT_EQ(generic(Description)->FormatProperty(), "other's");
}

} // namespace
