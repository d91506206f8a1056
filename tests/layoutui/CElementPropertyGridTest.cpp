// What the element property grid shows of each kind of element.
#include "ElementPropertyGridFixture.h"

#include "layout/CLayoutContainer.h"
#include "layout/CLayoutESSElement.h"
#include "layout/CLayoutIOModule.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLink.h"
#include "layout/CLayoutLogicBlock.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutPictogram.h"
#include "layoutui/CComboBoxExProp.h"

#include <functional>

using namespace LayoutMatrixSpace;
using namespace ElementSceneFixture;
using namespace ElementGridRows;

namespace {


// Which rows and groups a class of element shows.
struct ClassCase
{
    const char* name;
    std::function<CLayoutElement&(DocumentLayoutBuilder&)> place;
    bool userCode, matrix, exclusion, plcGroup, addInfo, container, plcElement, labelColour, background, picture;
};

class ElementPropertyGridRows : public ElementPropertyGridFixture
{
};

TEST_F(ElementPropertyGridRows, TheRowsFollowTheClassOfTheElement)
{
    const ClassCase cases[] = {
        {"input", [](DocumentLayoutBuilder& l) -> CLayoutElement& { return l.place<CLayoutInputElement>(101, PaletteInput); },
         true, true, true, false, true, false, false, true, false, false},
        {"logic block",
         [](DocumentLayoutBuilder& l) -> CLayoutElement& { return l.place<CLayoutLogicBlock>(401, PaletteLogic); },
         true, true, false, false, false, false, false, true, false, false},
        {"PLC", [](DocumentLayoutBuilder& l) -> CLayoutElement& { return l.place<CLayoutPLC>(801, PalettePLC); },
         true, true, true, false, false, false, true, false, false, false},
        {"IO module",
         [](DocumentLayoutBuilder& l) -> CLayoutElement& { return l.place<CLayoutIOModule>(1201, PaletteIOModule); },
         true, true, true, false, false, false, false, false, false, false},
        {"empty container",
         [](DocumentLayoutBuilder& l) -> CLayoutElement& { return l.place<CLayoutContainer>(301, PaletteContainer); },
         false, true, true, false, false, false, false, true, true, false},
        {"embedded device",
         [](DocumentLayoutBuilder& l) -> CLayoutElement& { return l.place<CLayoutESSElement>(901, 26); },
         false, true, true, false, false, false, false, true, false, true},
        {"pictogram",
         [](DocumentLayoutBuilder& l) -> CLayoutElement& { return l.place<CLayoutPictogram>(501, PalettePictogram); },
         false, false, false, false, false, false, false, false, false, true},
    };
    for (const ClassCase& c : cases) {
        CLayoutElement& element = c.place(layout);
        ASSERT_TRUE(grid.SetLayoutElement(&element, 0xFF)) << c.name;
        EXPECT_TRUE(grid.isEnabled());
        EXPECT_EQ(grid.GetSelObject(), &element);
        EXPECT_EQ(generic(UserCode)->IsVisible(), c.userCode) << c.name;
        for (int row : {Matrix, Reference, Manufacturer})
            EXPECT_EQ(generic(row)->IsVisible(), c.matrix) << c.name << row;
        EXPECT_EQ(generic(Exclusion)->IsVisible(), c.exclusion) << c.name;
        EXPECT_EQ(grid.GetPLCProps().IsVisible(), c.plcGroup) << c.name;
        EXPECT_EQ(grid.GetAddInfoProps().IsVisible(), c.addInfo) << c.name;
        EXPECT_EQ(grid.GetContainerProps().IsVisible(), c.container) << c.name;
        EXPECT_EQ(grid.GetPLCElementProps().IsVisible(), c.plcElement) << c.name;
        EXPECT_EQ(graphic(LabelColour)->IsVisible(), c.labelColour) << c.name;
        EXPECT_EQ(graphic(Background)->IsVisible(), c.background) << c.name;
        EXPECT_EQ(graphic(Picture)->IsVisible(), c.picture) << c.name;
        EXPECT_EQ(generic(Matrix)->GetValue(), QVariant(int(element.GetId()))) << c.name;
    }
}

TEST_F(ElementPropertyGridRows, TheGeneralAndGraphicRowsShowTheElementsData)
{
    accessPoint(4, QStringLiteral("Press"));
    auto& input = layout.place<CLayoutInputElement>(103, PaletteInput);
    input.SetAccessPointId(4, 0);
    input.SetDescription(QStringLiteral("Door switch"));
    input.SetManufacturer(QStringLiteral("Maker"));
    input.SetUserCode(QStringLiteral("S1"));
    input.SetExcludeFromMatrix(1);
    input.SetLabelBkColor(0x123456);
    input.SetRect(QRect(40, 50, 300, 200));
    grid.SetLayoutElement(&input, 0xFF);
    EXPECT_EQ(values(grid.GetGenericProps()),
              (QStringList{"103", "Press", "Door switch", "", "", "Maker", "Light curtain", "S1", "Yes"}));
    EXPECT_EQ(values(grid.GetGfxProps()).mid(0, 4), (QStringList{"40", "50", "300", "200"}));
    EXPECT_EQ(graphic(LabelColour)->GetValue().toUInt(), 0x123456u);
    EXPECT_TRUE(generic(Type)->IsAllowEdit());
}

TEST_F(ElementPropertyGridRows, APictogramHidesItsCodesUntilTheNextInputShowsThemAgain)
{
    auto& pictogram = layout.place<CLayoutPictogram>(502, PalettePictogram);
    auto& input = layout.place<CLayoutInputElement>(102, PaletteInput);
    grid.SetLayoutElement(&pictogram, 0xFF);
    for (int row : {Matrix, Reference, Manufacturer, UserCode})
        EXPECT_FALSE(generic(row)->IsVisible()) << row;
    grid.SetLayoutElement(&input, 0xFF);
    for (int row : {Matrix, Reference, Manufacturer, UserCode})
        EXPECT_TRUE(generic(row)->IsVisible()) << row;
}

TEST_F(ElementPropertyGridRows, AContainerCountsWhatItHolds)
{
    auto& container = s.containerAt(302, QRect(0, 0, 1000, 1000));
    layout.place<CLayoutInputElement>(104, PaletteInput, &container);
    layout.place<CLayoutInputElement>(105, PaletteInput, &container);
    layout.place<CLayoutIOModule>(1202, PaletteIOModule, &container);
    grid.SetLayoutElement(&container, 0xFF);
    EXPECT_TRUE(grid.GetContainerProps().IsVisible());
    EXPECT_EQ(values(grid.GetContainerProps()), (QStringList{"3", "2", "0", "1"}));
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(grid.GetContainerProps().GetSubItem(i)->IsAllowEdit());
}

TEST_F(ElementPropertyGridRows, AnythingButAnElementEmptiesAndDisablesTheGrid)
{
    auto& input = layout.place<CLayoutInputElement>(106, PaletteInput);
    input.SetDescription(QStringLiteral("shown"));
    CLayoutLink link;
    CLayoutObject shape;
    for (CLayoutObject* object : {static_cast<CLayoutObject*>(&link), &shape, static_cast<CLayoutObject*>(nullptr)}) {
        grid.SetLayoutElement(&input, 0xFF);
        EXPECT_FALSE(grid.SetLayoutElement(object, 0xFF));
        EXPECT_EQ(grid.GetSelObject(), nullptr);
        EXPECT_FALSE(grid.isEnabled());
        EXPECT_EQ(generic(Description)->FormatProperty(), "") << "rows back to their first values";
        EXPECT_EQ(generic(Matrix)->GetValue(), QVariant(0));
    }
}

TEST_F(ElementPropertyGridRows, AnOutputListsItsPLCsParametersAndFeedbackWithTheirValues)
{
    CLayoutPLC& plc = plcWith(801, QStringLiteral("Main PLC"), {"I-A", "I-B"}, {"O-A", "O-B", "O-C"});
    auto& output = layout.place<CLayoutOutputElement>(201, PaletteOutput);
    output.SetPLC(801, 0);
    for (quint32 id : {1u, 2u, 3u})
        output.GetPLCParams()->Add(id, QStringLiteral("v%1").arg(id));
    output.GetPLCFeedbackParams()->Add(1, QStringLiteral("f1"));
    output.GetPLCFeedbackParams()->Add(2, QStringLiteral("f2"));

    grid.SetLayoutElement(&output, 0xFF);
    EXPECT_TRUE(grid.GetPLCProps().IsVisible());
    EXPECT_EQ(grid.GetPLCCombo().FormatProperty(), "0801 - Main PLC");
    EXPECT_EQ(grid.GetLastPopulatedPLC(), &plc);
    ASSERT_EQ(grid.GetPLCInputProps().GetSubItemsCount(), 3);
    ASSERT_EQ(grid.GetPLCOutputProps().GetSubItemsCount(), 2);
    EXPECT_EQ(grid.GetPLCInputProps().GetSubItem(2)->GetName(), "O-C");
    EXPECT_EQ(grid.GetPLCOutputProps().GetSubItem(1)->GetName(), "I-B");
    EXPECT_EQ(values(grid.GetPLCInputProps()), (QStringList{"v1", "v2", "v3"}));
    EXPECT_EQ(values(grid.GetPLCOutputProps()), (QStringList{"f1", "f2"}));
    EXPECT_FALSE(grid.GetPLCInputProps().GetSubItem(0)->IsAllowEdit()) << "values are shown only";

    output.GetPLCParams()->Delete(3);
    grid.SetLayoutElement(&output, 0xFF);
    EXPECT_EQ(grid.GetPLCInputProps().GetSubItemsCount(), 3);
    EXPECT_EQ(values(grid.GetPLCInputProps()), (QStringList{"", "", ""})) << "counts differ: rows stay empty";
}

TEST_F(ElementPropertyGridRows, ALogicBlockOnAPLCShowsNoParameters)
{
    plcWith(802, QStringLiteral("Line"), {"I-A"}, {"O-A"});
    auto& logic = layout.place<CLayoutLogicBlock>(402, PaletteLogic);
    logic.SetPLC(802, 0);
    grid.SetLayoutElement(&logic, 0xFF);
    EXPECT_FALSE(grid.GetPLCProps().IsVisible());
    EXPECT_EQ(grid.GetPLCInputProps().GetSubItemsCount(), 0);
    EXPECT_EQ(grid.GetPLCOutputProps().GetSubItemsCount(), 0);
    EXPECT_FALSE(generic(Exclusion)->IsVisible());
}

TEST_F(ElementPropertyGridRows, APLCShowsItsTimingAndNoConfiguration)
{
    CLayoutPLC& plc = plcWith(803, QStringLiteral("Safety PLC"), {}, {});
    plc.SetMSCT(25);
    plc.SetCallTime(10);
    grid.SetLayoutElement(&plc, 0xFF);
    EXPECT_EQ(values(grid.GetPLCElementProps()), (QStringList{"25", "10"}));
    EXPECT_FALSE(grid.GetPLCProps().IsVisible());
    EXPECT_FALSE(grid.GetPLCElementProps().GetSubItem(0)->IsAllowEdit());
}

TEST_F(ElementPropertyGridRows, TheAdditionalInformationOfAnOutputShowsBothSubgroupsReadOnly)
{
    auto& output = layout.place<CLayoutOutputElement>(202, PaletteOutput);
    elementAddInfo own;
    own.SetIOModule(QStringLiteral("Q0.1"));
    own.SetChNumber(3);
    own.SetCtrlStopTime(120);
    output.SetAddInfo(&own);
    elementAddInfo feedback;
    feedback.SetSlot(QStringLiteral("S4"));
    output.SetAddFbInfo(&feedback);
    grid.SetLayoutElement(&output, 0xFF);

    const Row& io = grid.GetAddInfoIOProps();
    const Row& fb = grid.GetAddInfoFbProps();
    EXPECT_TRUE(io.IsVisible() && fb.IsVisible());
    EXPECT_EQ(io.GetSubItem(0)->FormatProperty(), "Q0.1");
    EXPECT_EQ(io.GetSubItem(2)->FormatProperty(), "3");
    EXPECT_EQ(io.GetSubItem(3)->FormatProperty(), "") << "no second channel";
    EXPECT_EQ(io.GetSubItem(6)->FormatProperty(), "120");
    EXPECT_TRUE(io.GetSubItem(6)->IsVisible());
    EXPECT_FALSE(fb.GetSubItem(6)->IsVisible()) << "feedback has no stop time";
    EXPECT_EQ(fb.GetSubItem(5)->FormatProperty(), "S4");
    EXPECT_FALSE(io.GetSubItem(0)->IsEnabled());

    auto& input = layout.place<CLayoutInputElement>(107, PaletteInput);
    grid.SetLayoutElement(&input, 0xFF);
    EXPECT_TRUE(io.IsVisible());
    EXPECT_FALSE(fb.IsVisible());
    EXPECT_FALSE(io.GetSubItem(6)->IsVisible());
}

TEST_F(ElementPropertyGridRows, TheListsOfAccessPointsAndPLCsFollowTheProject)
{
    EXPECT_EQ(grid.UpdateZones(), 0);
    EXPECT_FALSE(grid.GetZoneCombo().IsAllowEdit()) << "nothing to choose";
    EXPECT_EQ(grid.UpdatePLCs(), 0);
    EXPECT_FALSE(grid.GetPLCCombo().IsAllowEdit());

    const QString press = accessPoint(3, QStringLiteral("Press")).GetAccessPointTag();
    const QString robot = accessPoint(7, QStringLiteral("Robot")).GetAccessPointTag();
    plcWith(804, QStringLiteral("Main"), {}, {});
    grid.UpdateGridPropiertiesContents();
    const PropertyPanels::CComboBoxExProp& zones = grid.GetZoneCombo();
    ASSERT_EQ(zones.GetOptionCount(), 2);
    EXPECT_EQ(zones.GetOption(0), press + " - Press");
    EXPECT_EQ(zones.GetOption(1), robot + " - Robot");
    EXPECT_EQ(zones.GetItemData(), (std::vector<quint32>{3, 7}));
    EXPECT_TRUE(zones.IsAllowEdit());
    EXPECT_EQ(grid.GetPLCCombo().GetOption(0), "0804 - Main");
    EXPECT_EQ(grid.GetPLCCombo().GetItemData(), std::vector<quint32>{804});
}

TEST_F(ElementPropertyGridRows, DeletingAnotherElementLeavesTheGridButDropsThePLCCache)
{
    plcWith(805, QStringLiteral("Main"), {"I"}, {});
    auto& input = layout.place<CLayoutInputElement>(108, PaletteInput);
    auto& other = layout.place<CLayoutInputElement>(109, PaletteInput);
    input.SetPLC(805, 0);
    grid.SetLayoutElement(&input, 0xFF);
    ASSERT_NE(grid.GetLastPopulatedPLC(), nullptr);
    grid.UnSelectIfSelected(&other);
    grid.InvalidateLastPopulatedPLC();
    EXPECT_EQ(grid.GetSelObject(), &input);
    EXPECT_EQ(grid.GetLastPopulatedPLC(), nullptr);
    grid.UnSelectIfSelected(&input);
    EXPECT_EQ(grid.GetSelObject(), nullptr);
    EXPECT_FALSE(grid.isEnabled());
}

} // namespace
