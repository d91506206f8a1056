#include "document/CMovrekDoc.h"

#include "ElementScene.h"
#include "layout/CIdRefList.h"
#include "layout/CLayoutAuxRelay.h"
#include "layout/CLayoutBridge.h"
#include "layout/CLayoutEMSElement.h"
#include "layout/CLayoutIOModule.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLogicBlock.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutPLC.h"
#include "layout/CLayoutPictogram.h"
#include "layout/CLayoutResetElement.h"
#include "layout/CLayoutResetLogicBlock.h"
#include "layout/CLayoutSafetyRelay.h"
#include "platform/ColorRef.h"

#include <QImage>
#include <QSize>
#include <QWidget>

#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <vector>

using namespace LayoutMatrixSpace;

using namespace ElementSceneFixture;

namespace {

struct LayoutElements : ElementFixture
{
};

} // namespace

// ---------------------------------------------------------------- sizes and drops

TEST_F(LayoutElements, NewElementsAreSizedByTheirKindAndNeverVanish)
{
    const struct
    {
        double scale;
        functionType kind;
        QSize size;
    } cases[] = {
        {1.0, 0, {150, 150}}, {1.0, 2, {300, 150}}, {1.0, 12, {300, 150}}, {1.0, 13, {300, 150}},
        {0.5, 7, {75, 75}},   {0.0, 0, {1, 1}},     {0.0, 2, {2, 1}},      {0.001, 4, {1, 1}},
    };
    for (const auto& c : cases) {
        document.LayoutSetDefElementScaleSize(c.scale);
        EXPECT_EQ(document.CalculateLayoutElementSize(c.kind), c.size) << c.scale << " kind " << c.kind;
    }
}

TEST_F(LayoutElements, EachKindIsDroppedAtThePointWithItsClassSizeAndId)
{
    const struct
    {
        elementDbTypes type;
        const CRuntimeClass* runtimeClass;
        bool hasPosition;
    } cases[] = {
        {3, CLayoutInputElement::staticClass(), true},     {4, CLayoutOutputElement::staticClass(), true},
        {7, CLayoutContainer::staticClass(), true},        {5, CLayoutLogicBlock::staticClass(), true},
        {40, CLayoutPictogram::staticClass(), false},      {14, CLayoutResetElement::staticClass(), true},
        {15, CLayoutResetLogicBlock::staticClass(), true}, {8, CLayoutPLC::staticClass(), true},
        {26, CLayoutBridge::staticClass(), true},          {6, CLayoutSafetyRelay::staticClass(), true},
        {12, CLayoutAuxRelay::staticClass(), true},        {32, CLayoutIOModule::staticClass(), true},
        {11, CLayoutESSElement::staticClass(), true},      {16, CLayoutEMSElement::staticClass(), true},
    };
    document.LayoutSetLabelDisplayOpt(1);
    int place = 0;
    for (const auto& c : cases) {
        // Apart, so that no element lands in a container dropped before; the client point lies
        // (10, 20) from its layout point.
        const QPoint at(1000 * ++place, 2000);
        const PaletteType& entry = *std::find_if(std::begin(Palette), std::end(Palette),
                                                 [&](const PaletteType& p) { return p.type == c.type; });
        document.SetModifiedFlag(false);
        const auto [element, position] = s.drop(c.type, at + QPoint(10, 20));
        ASSERT_NE(element, nullptr) << c.type;
        EXPECT_EQ(element->GetRuntimeClass(), c.runtimeClass) << c.type;
        EXPECT_EQ(bool(position), c.hasPosition) << c.type;
        if (c.hasPosition) {
            EXPECT_EQ(position.container, nullptr) << c.type;
            EXPECT_EQ(*position.inList, element) << c.type;
        }
        EXPECT_EQ(document.GetLayoutElementLst().back(), element) << c.type;
        EXPECT_EQ(element->GetId(), entry.firstId) << c.type;
        EXPECT_TRUE(s.idInUse(entry.firstId)) << c.type;
        const QSize half = document.CalculateLayoutElementSize(entry.kind);
        EXPECT_EQ(*element->GetRect(), QRect(at - QPoint(half.width(), half.height()), 2 * half))
            << c.type;
        EXPECT_TRUE(document.IsModified()) << c.type;
        if (auto* labelled = dynamic_cast<CLayoutElementWithLabel*>(element)) {
            EXPECT_EQ(labelled->GetLabelOpt(), 1) << c.type;
        }
    }
    document.LayoutSetLabelDisplayOpt(0);
    EXPECT_EQ(frame.steps.count(QStringLiteral("ActivateView 1")), int(std::size(cases)));
    EXPECT_TRUE(app.boxes.empty());
}

TEST_F(LayoutElements, ADroppedElementTakesTheAccessPointUnderItWhenAskedTo)
{
    auto point = std::make_unique<RisksAssessmentSpace::CRiskZone>(RisksAssessmentSpace::CRiskZone::Rectangle, 900,
                                                                    1900, 1100, 2100);
    point->SetID(7);
    document.GetAccessPointsArray().Add(std::move(point));
    document.RestoreLayoutAPGeometryFromDesign();

    const struct
    {
        int autoUpdate;
        QPoint client;
        int accessPoint;
    } cases[] = {{1, {1010, 2020}, 7}, {1, {3010, 2020}, -1}, {0, {1010, 2020}, -1}};
    for (const auto& c : cases) {
        document.EnableLayoutAutoUpdateAccessPoints(c.autoUpdate);
        CLayoutElement* element = s.drop(3, c.client).first;
        ASSERT_NE(element, nullptr);
        EXPECT_EQ(element->GetAccessPointId(), c.accessPoint) << c.autoUpdate << " at " << c.client.x();
    }
}

TEST_F(LayoutElements, OnlyTheYellowContainerTypeIsYellow)
{
    auto* yellow = static_cast<CLayoutContainer*>(s.drop(34).first);
    auto* grey = static_cast<CLayoutContainer*>(s.drop(PaletteContainer, QPoint(5010, 5020)).first);
    ASSERT_TRUE(yellow && grey);
    EXPECT_EQ(yellow->GetBkColor(), RGBValue(255, 255, 0));
    EXPECT_EQ(grey->GetBkColor(), RGBValue(164, 164, 164));
}

TEST_F(LayoutElements, ADropThatCannotBeMadeLeavesNothing)
{
    const struct
    {
        const char* name;
        std::function<void(LayoutElements&, ElementScene&)> arrange;
        elementDbTypes type;
        size_t messages;
    } cases[] = {
        {"a type of no kind", [](LayoutElements&, ElementScene&) {}, 99, 1},
        {"without edit rights", [](LayoutElements& f, ElementScene&) { f.app.canEdit = false; }, PaletteInput, 0},
        {"a certified project",
         [](LayoutElements&, ElementScene& t) { t.document.GetCertificate().fingerprint[3] = 1; }, PaletteInput, 0},
        {"a view that is no layout view", [](LayoutElements&, ElementScene& t) { t.frame.layoutViews.clear(); },
         PaletteInput, 0},
    };
    for (const auto& c : cases) {
        ElementScene t;
        app.canEdit = true;
        app.boxes.clear();
        c.arrange(*this, t);
        const auto [element, position] = t.drop(c.type);
        EXPECT_EQ(element, nullptr) << c.name;
        EXPECT_FALSE(position) << c.name;
        EXPECT_TRUE(t.document.GetLayoutElementLst().empty()) << c.name;
        EXPECT_FALSE(t.document.IsModified()) << c.name;
        EXPECT_FALSE(t.idInUse(100)) << c.name;
        ASSERT_EQ(app.boxes.size(), c.messages) << c.name;
        if (c.messages) {
            EXPECT_EQ(app.boxes[0].prompt,
                      QStringLiteral("Unrecognized element type, maybe you're using a deprecated element type."));
            EXPECT_EQ(app.boxes[0].style & MsgBox::MB_ICONMASK, unsigned(MsgBox::MB_ICONEXCLAMATION));
        }
    }
}

TEST_F(LayoutElements, AFailedPlacementGivesTheIdBack)
{
    // The pictogram's own check of the view refuses it after the drop's check passed.
    frame.layoutViewAnswers = {true, false};
    const auto failed = s.drop(PalettePictogram);
    EXPECT_EQ(failed.first, nullptr);
    EXPECT_TRUE(document.GetLayoutElementLst().empty());
    EXPECT_FALSE(document.IsModified());
    EXPECT_FALSE(s.idInUse(500));
    const auto placed = s.drop(PalettePictogram);
    ASSERT_NE(placed.first, nullptr);
    EXPECT_EQ(placed.first->GetId(), 500);
}

TEST_F(LayoutElements, ADropOntoAnAcceptingContainerGoesIntoIt)
{
    CLayoutContainer& container = s.containerAt(300, QRect(900, 1900, 400, 400));
    container.SetAccessPointId(7, 0);
    const auto [plc, position] = s.drop(PalettePLC);
    ASSERT_NE(plc, nullptr);
    EXPECT_EQ(position.container, &container);
    EXPECT_EQ(position.inContainer->get(), plc);
    EXPECT_EQ(plc->GetContainer(), &container);
    EXPECT_EQ(container.GetContainedElements(), std::vector<CLayoutElement*>{plc});
    EXPECT_EQ(plc->GetLabelColor(), RGBValue(215, 215, 215));
    EXPECT_EQ(plc->GetAccessPointId(), 7);
    EXPECT_FALSE(s.inLayout(plc));
    EXPECT_TRUE(frame.steps.contains(QStringLiteral("SelectLayoutObject 300 1 1")));
    EXPECT_EQ(frame.steps.last(), QStringLiteral("ReturnToSelectTool"));

    const auto [beside, besidePosition] = s.drop(PalettePLC, QPoint(5010, 5020));
    ASSERT_NE(beside, nullptr);
    EXPECT_EQ(besidePosition.container, nullptr);
    EXPECT_TRUE(s.inLayout(beside));
    EXPECT_EQ(beside->GetContainer(), nullptr);
}

TEST_F(LayoutElements, TheEditorOfADroppedInputMayRenumberIt)
{
    frame.editElement = [](CLayoutElement* element) { element->SetId(150); };
    const auto [input, position] = s.drop(PaletteInput, QPoint(1010, 2020), 1);
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->GetId(), 150);
    EXPECT_TRUE(s.idInUse(150));
    EXPECT_TRUE(frame.steps.contains(QStringLiteral("EditLayoutElement 100")));
    EXPECT_EQ(frame.steps.last(), QStringLiteral("ReturnToSelectTool"));

    // A logic block opens no editor and the view keeps its tool.
    frame.steps.clear();
    ASSERT_NE(s.drop(PaletteLogic, QPoint(1010, 2020), 1).first, nullptr);
    EXPECT_FALSE(frame.steps.join(' ').contains(QStringLiteral("EditLayoutElement")));
    EXPECT_FALSE(frame.steps.contains(QStringLiteral("ReturnToSelectTool")));
}

// ---------------------------------------------------------------- creation and queries

TEST_F(LayoutElements, ContainersAreFoundUnderAPointButSafetySolutionDevices)
{
    auto& device = layout.place<CLayoutESSElement>(1300, 11);
    device.SetRect(QRect(0, 0, 100, 100));
    CLayoutContainer& container = s.containerAt(300, QRect(0, 0, 200, 200));
    EXPECT_EQ(document.GetContainerInPt(QPoint(50, 50), 1), &container);
    EXPECT_EQ(document.GetContainerInPt(QPoint(150, 150), 0), &container);
    EXPECT_EQ(document.GetContainerInPt(QPoint(500, 500), 0), nullptr);
}

TEST_F(LayoutElements, IdsOfExactClassesComeFromTheLayoutAndItsContainers)
{
    CLayoutContainer& container = s.containerAt(300, QRect(0, 0, 200, 200));
    layout.place<CLayoutInputElement>(100, PaletteInput);
    layout.place<CLayoutInputElement>(101, PaletteInput, &container);
    layout.place<CLayoutOutputElement>(200, PaletteOutput, &container);
    layout.place<CLayoutResetElement>(600, 14);
    std::set<long> ids{7};
    EXPECT_EQ(document.GetAllLayoutsIdsOfClass(ids, {CLayoutInputElement::staticClass(),
                                                     CLayoutResetElement::staticClass()}),
              4);
    EXPECT_EQ(ids, (std::set<long>{7, 100, 101, 600}));
}

TEST_F(LayoutElements, AnElementCreatedByTypeTakesASecondIdAndStaysOutOfTheLayout)
{
    std::unique_ptr<CLayoutElement> element(document.CreateElementFromType(PaletteOutput));
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->GetId(), 201);
    EXPECT_TRUE(s.idInUse(200));
    EXPECT_TRUE(document.GetLayoutElementLst().empty());
    EXPECT_EQ(document.CreateElementFromType(99), nullptr);
}

TEST_F(LayoutElements, TemplateElementsLoseTheirAccessPoint)
{
    CLayoutObjectList elements;
    auto input = std::make_unique<CLayoutInputElement>();
    input->SetType(PaletteInput, nullptr);
    input->SetAccessPointId(4, 0);
    elements.push_back(input.get());
    document.InitializeElements(elements);
    EXPECT_EQ(input->GetAccessPointId(), -1);
    EXPECT_EQ(input->GetLabelFont(), &document.GetLayoutElementsFont());
}
