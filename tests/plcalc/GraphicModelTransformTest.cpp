#include "GraphicModelFixture.h"
#include "PLTestObjects.h"

#include "layout/drawing/CElementImage.h"
#include "plcalc/Subsistema.h"
#include "platform/MessageBoxStyles.h"

#include <map>

using namespace PerformanceLevelCalculation;
using PLTestObjects::block;

namespace {

std::vector<QString> blockNames(SCanal& channel)
{
    std::vector<QString> names;
    for (const Bloque& b : channel.GetBlockLst())
        names.push_back(b.GetName());
    return names;
}

std::vector<QString> elementNames(SCanal& channel)
{
    std::vector<QString> names;
    for (const Bloque& b : channel.GetBlockLst()) {
        for (const BElement& element : b.GetElementList())
            names.push_back(element.GetName());
    }
    return names;
}

} // namespace

// The fixture's model with every id in use in its sequence and a free output 33 on the
// layout; a standard category 2 subsystem whose first channel holds a block with a new
// element on 33 and one with the input 10 (the model's element 1), whose test channel
// holds the input 11 (element 2), and whose unused second channel holds a block too.
class GraphicModelTransformTest : public GraphicModelTest
{
protected:
    GraphicModelTransformTest()
    {
        place(new LayoutMatrixSpace::CLayoutOutputElement, 33, 60);
        markIdsInUse();

        standard.SetName(QStringLiteral("Guard door"));
        standard.SetCategory(Category2);
        standard.GetFirstCanal().AddBlock(block(QStringLiteral("Valve"), {onLayout("Valve A", 33)}));
        standard.GetFirstCanal().AddBlock(block(QStringLiteral("Switch"), {onLayout("Switch S1", 10)}));
        standard.GetTestCanal().AddBlock(block(QStringLiteral("Test"), {onLayout("Switch S2", 11)}));
        standard.GetRealSecondCanal().AddBlock(block(QStringLiteral("Unused"), {onLayout("Other", 31)}));
    }

    std::map<long, QString> elementNamesById() const
    {
        std::map<long, QString> names;
        for (const auto& [id, element] : model.GetMapOfElements())
            names[id] = element.GetName() + QStringLiteral("@%1").arg(element.GetLayoutElementId());
        return names;
    }

    std::set<long> subsystemsOn(long layoutId) const { return idsIn(layoutElement(layoutId)->GetSBRefs()); }

    Subsistema standard;
};

TEST_F(GraphicModelTransformTest, StandardCategory2SubsystemBecomesGraphicAndBack)
{
    const long id = model.TransformSBToPLGfxData(33, &standard, 0, 0);
    ASSERT_EQ(id, 9);
    const SubsistemaPLGfx& converted = *model.GetSBById(id);
    EXPECT_EQ(converted.GetName(), QStringLiteral("Guard door"));
    EXPECT_EQ(converted.GetCategory(), Category2);
    // The new element joins the map; the one on input 10 is the model's element 1, updated.
    ASSERT_EQ(model.GetElCount(), 11);
    EXPECT_EQ(model.GetElById(11)->GetName(), QStringLiteral("Valve A"));
    EXPECT_EQ(model.GetElById(11)->GetLayoutElementId(), 33);
    EXPECT_EQ(model.GetElById(1)->GetName(), QStringLiteral("Switch S1"));
    EXPECT_EQ(model.GetElById(2)->GetName(), QStringLiteral("Switch S2"));
    EXPECT_EQ(model.GetElRefByLayoutId(31), 7);
    EXPECT_EQ(model.GetElById(7)->GetName(), QStringLiteral("E7"));

    std::list<long> ids;
    converted.GetFirstChannelGfx()->GetElementsRefs(ids, 0);
    EXPECT_EQ(ids, (std::list<long>{11, 1}));
    converted.GetTestChannelGfx()->GetElementsRefs(ids, 0);
    EXPECT_EQ(ids, (std::list<long>{2}));
    EXPECT_EQ(converted.GetRealSecondChannel()->GetBlockCount(), 0);
    // Every layout element it stands on records it.
    for (long layoutId : {33, 10, 11})
        EXPECT_TRUE(subsystemsOn(layoutId).count(id)) << layoutId;
    EXPECT_FALSE(subsystemsOn(31).count(id));
    EXPECT_TRUE(app.boxes.empty());

    // Back: the second channel of category 2 is not read.
    model.GetSBById(id)->GetRealSecondChannel()->AddBlock(BloquePLGfx());
    Subsistema back;
    ASSERT_EQ(model.TransformToOldSubsystem(id, back), 1);
    EXPECT_EQ(back.GetName(), QStringLiteral("Guard door"));
    EXPECT_EQ(blockNames(back.GetFirstCanal()), (std::vector<QString>{"Valve", "Switch"}));
    EXPECT_EQ(elementNames(back.GetFirstCanal()), (std::vector<QString>{"Valve A", "Switch S1"}));
    EXPECT_EQ(elementNames(back.GetTestCanal()), (std::vector<QString>{"Switch S2"}));
    EXPECT_EQ(back.GetRealSecondCanal().GetBlockCount(), 0);
    // Three layout elements: no layout id.
    EXPECT_EQ(back.GetLayoutId(), -1);
}

TEST_F(GraphicModelTransformTest, ChannelsOfTheCategory)
{
    const struct
    {
        int category;
        int first;
        int second;
        int test;
    } cases[] = {{CategoryB, 2, 0, 0}, {Category1, 2, 0, 0}, {Category2, 2, 0, 1}, {Category3, 2, 1, 0}, {Category4, 2, 1, 0}};
    standard.GetTestCanal().DeleteBlocks();
    standard.GetTestCanal().AddBlock(block(QStringLiteral("Test"), {onLayout("Switch S2", 11)}));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.category);
        standard.SetCategory(c.category);
        const long id = model.TransformSBToPLGfxData(33, &standard, 0, 0);
        ASSERT_GT(id, 0);
        const SubsistemaPLGfx& converted = *model.GetSBById(id);
        EXPECT_EQ(converted.GetFirstChannelGfx()->GetBlockCount(), c.first);
        EXPECT_EQ(converted.GetRealSecondChannel()->GetBlockCount(), c.second);
        EXPECT_EQ(converted.GetTestChannelGfx()->GetBlockCount(), c.test);
    }
    // The elements on a layout element already in the model were updated, never added again.
    EXPECT_EQ(model.GetElCount(), 11);
}

TEST_F(GraphicModelTransformTest, ARefusedConversionLeavesTheModelAsItWas)
{
    // The last block of the test channel holds an element on no layout element: the
    // earlier blocks would add one element and update another.
    standard.GetTestCanal().AddBlock(block(QStringLiteral("Loose"), {onLayout("Loose", BElement::NoLayoutElement)}));
    const std::map<long, QString> before = elementNamesById();
    EXPECT_EQ(model.TransformSBToPLGfxData(33, &standard, 0, 0), 0);
    EXPECT_EQ(elementNamesById(), before);
    EXPECT_EQ(model.GetSBCount(), 8);
    EXPECT_TRUE(subsystemsOn(33).empty());
    ASSERT_EQ(app.boxes.size(), 1u);
    EXPECT_EQ(app.boxes[0].prompt, QStringLiteral("ERROR: Could not create subsystem for PL Diagram"));
    EXPECT_EQ(app.boxes[0].style & MsgBox::MB_ICONMASK, unsigned(MsgBox::MB_ICONEXCLAMATION));

    // One channel alone: refused the same way, and for channel numbers that do not exist.
    SubsistemaPLGfx target;
    target.SetCategory(Category2);
    EXPECT_EQ(model.TransformSBChToSBPLGfxCh(&standard, &target, 3), 0);
    EXPECT_EQ(elementNamesById(), before);
    EXPECT_EQ(target.GetTestChannelGfx()->GetBlockCount(), 0);
    for (int channel : {0, 4})
        EXPECT_EQ(model.TransformSBChToSBPLGfxCh(&standard, &target, channel), 0) << channel;
    EXPECT_EQ(model.TransformSBChToSBPLGfxCh(nullptr, &target, 1), 0);
    EXPECT_EQ(model.TransformSBChToSBPLGfxCh(&standard, nullptr, 1), 0);
    EXPECT_EQ(model.TransformSBToPLGfxData(33, nullptr, 0, 0), 0);

    // The first channel converts alone.
    EXPECT_EQ(model.TransformSBChToSBPLGfxCh(&standard, &target, 1), 1);
    EXPECT_EQ(target.GetFirstChannelGfx()->GetBlockCount(), 2);
    EXPECT_EQ(model.GetElCount(), 11);
}

TEST_F(GraphicModelTransformTest, DirectPLOnALayoutElementWithAnElement)
{
    standard.SetPLFrom(PLDirect);
    // The PLC 20 carries element 3.
    EXPECT_EQ(model.TransformSBToPLGfxData(20, &standard, 0, 0), 0);
    ASSERT_EQ(app.boxes.size(), 1u);
    EXPECT_EQ(app.boxes[0].prompt, QStringLiteral("ERROR: Layout element is already defined 20"));
    EXPECT_EQ(model.GetSBCount(), 8);

    const long reused = model.TransformSBToPLGfxData(20, &standard, 1, 0);
    ASSERT_GT(reused, 0);
    EXPECT_EQ(model.GetSBById(reused)->GetDirectElementRef(), 3);
    EXPECT_TRUE(model.GetSBById(reused)->GetFirstChannelGfx()->IsEmpty());
    EXPECT_TRUE(subsystemsOn(20).count(reused));
    EXPECT_EQ(model.GetElCount(), 10);

    // A free layout element gets an empty element named by its layout id, and shows the
    // subsystem's picture only when asked.
    QImage red(8, 8, QImage::Format_RGB32);
    red.fill(Qt::red);
    standard.SetPictureFromHBitmap(&red);
    const auto* image = dynamic_cast<const LayoutMatrixSpace::CElementImage*>(layoutElement(33));
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(image->IsBitmapGeneric());
    const long fresh = model.TransformSBToPLGfxData(33, &standard, 0, 1);
    ASSERT_GT(fresh, 0);
    const BElement* element = model.GetElById(model.GetSBById(fresh)->GetDirectElementRef());
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->GetName(), QStringLiteral("Empty_0033"));
    EXPECT_EQ(element->GetLayoutElementId(), 33);
    EXPECT_TRUE(subsystemsOn(33).count(fresh));
    ASSERT_FALSE(image->IsBitmapGeneric());
    EXPECT_EQ(image->GetImage()->pixelColor(4, 4), QColor(Qt::red));
    EXPECT_TRUE(model.GetSBById(fresh)->GetPicture() == nullptr);
    // The picture goes to no layout element without the flag.
    EXPECT_GT(model.TransformSBToPLGfxData(31, &standard, 1, 0), 0);
    EXPECT_TRUE(dynamic_cast<const LayoutMatrixSpace::CElementImage*>(layoutElement(31))->IsBitmapGeneric());
}

TEST_F(GraphicModelTransformTest, BackToStandardTakesTheTextsOfItsOneLayoutElement)
{
    CLayoutElement& output = *layoutElement(30);
    output.SetReference(QStringLiteral("REF-30"));
    output.SetManufacturer(QStringLiteral("Maker"));
    output.SetDocumentation(QStringLiteral("Manual"));
    model.GetSBById(5)->SetName(QStringLiteral("Contactor"));
    Subsistema back;
    back.SetLayoutId(77);
    // The subsystem's own texts come first; only the empty ones are taken.
    model.GetSBById(5)->SetReference(QStringLiteral("Own"));
    ASSERT_EQ(model.TransformToOldSubsystem(5, back), 1);
    EXPECT_EQ(back.GetName(), QStringLiteral("Contactor"));
    EXPECT_EQ(back.GetReference(), QStringLiteral("Own"));
    EXPECT_EQ(back.GetManufacturer(), QStringLiteral("Maker"));
    EXPECT_EQ(back.GetDocumentation(), QStringLiteral("Manual"));
    EXPECT_EQ(back.GetLayoutId(), 30);
    EXPECT_EQ(elementNames(back.GetFirstCanal()), (std::vector<QString>{"E6"}));

    // Unknown subsystems and channels naming missing elements leave the target as it was.
    addSubsystem(9, Category3, {6}, {77});
    for (long refused : {9L, 78L}) {
        EXPECT_EQ(model.TransformToOldSubsystem(refused, back), 0) << refused;
        EXPECT_EQ(back.GetName(), QStringLiteral("Contactor"));
        EXPECT_EQ(back.GetLayoutId(), 30);
        EXPECT_EQ(elementNames(back.GetFirstCanal()), (std::vector<QString>{"E6"}));
    }
}
