#include "layout/CLayoutESSElement.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLogicBlock.h"
#include "layout/CLayoutPLC.h"
#include "serialization/CIdGenerator.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <functional>
#include <memory>

using namespace LayoutMatrixSpace;

namespace {

struct PropertyCase
{
    const char* name;
    std::function<CLayoutElement*()> create;
    int propertyId;
    QVariant value;
    int valid;
    int changed;
    quint32 mask;
    std::function<bool(const CLayoutElement&)> applied;
};

class ElementProperty : public testing::TestWithParam<PropertyCase>
{
};

TEST_P(ElementProperty, ValidatesAndChanges)
{
    const PropertyCase& c = GetParam();
    const std::unique_ptr<CLayoutElement> element(c.create());
    element->SetRect(QRect(10, 10, 20, 20));
    QVariant value = c.value;
    const int type = value.typeId();
    EXPECT_EQ(element->ValidatePropertyID(c.propertyId, &value, type, nullptr), c.valid);
    quint32 mask = 0;
    EXPECT_EQ(element->ChangePropertyID(c.propertyId, &value, type, mask, nullptr), c.changed);
    EXPECT_EQ(mask, c.mask);
    EXPECT_TRUE(c.applied(*element));
}

CLayoutElement* input() { return new CLayoutInputElement; }

bool unchanged(const CLayoutElement& element)
{
    return *element.GetRect() == QRect(10, 10, 20, 20) && element.IsVisible() && element.GetDescription().isEmpty();
}

INSTANTIATE_TEST_SUITE_P(
    Ids, ElementProperty,
    testing::Values(
        PropertyCase{"Visible", input, 1, QVariant::fromValue<short>(0), 1, 1, 1,
                     [](const CLayoutElement& e) { return e.IsVisible() == 0; }},
        PropertyCase{"VisibleWrongType", input, 1, QVariant(0), 0, 0, 0, unchanged},
        PropertyCase{"XPos", input, 2, QVariant(50), 1, 1, 1,
                     [](const CLayoutElement& e) { return *e.GetRect() == QRect(50, 10, 20, 20); }},
        PropertyCase{"YPos", input, 3, QVariant(60), 1, 1, 1,
                     [](const CLayoutElement& e) { return *e.GetRect() == QRect(10, 60, 20, 20); }},
        PropertyCase{"Width", input, 4, QVariant(5), 1, 1, 1,
                     [](const CLayoutElement& e) { return *e.GetRect() == QRect(10, 10, 5, 20); }},
        PropertyCase{"ZeroHeightRefused", input, 5, QVariant(0), 1, 0, 0, unchanged},
        PropertyCase{"LabelColor", input, 6, QVariant(0x00123456u), 1, 1, 0x11,
                     [](const CLayoutElement& e) { return e.GetLabelColor() == 0x00123456u; }},
        PropertyCase{"AccessPointIsAppliedByThePane", input, 8, QVariant(3), 1, 0, 0,
                     [](const CLayoutElement& e) { return e.GetAccessPointId() == -1; }},
        PropertyCase{"Description", input, 9, QVariant(QString("d")), 1, 1, 0x10,
                     [](const CLayoutElement& e) { return e.GetDescription() == "d"; }},
        PropertyCase{"DescriptionOfPLC", [] { return new CLayoutPLC; }, 9, QVariant(QString("d")), 1, 1, 0x18,
                     [](const CLayoutElement& e) { return e.GetDescription() == "d"; }},
        PropertyCase{"DescriptionOfLogicBlock", [] { return new CLayoutLogicBlock; }, 9, QVariant(QString("d")), 1,
                     1, 0x11, [](const CLayoutElement& e) { return e.GetDescription() == "d"; }},
        PropertyCase{"DescriptionWrongType", input, 9, QVariant(9), 0, 0, 0, unchanged},
        PropertyCase{"Location", input, 10, QVariant(QString("l")), 1, 1, 0x10,
                     [](const CLayoutElement& e) { return e.GetLocationName() == "l"; }},
        PropertyCase{"Reference", input, 11, QVariant(QString("r")), 1, 1, 0x10,
                     [](const CLayoutElement& e) { return e.GetProductRef() == "r"; }},
        PropertyCase{"Manufacturer", input, 12, QVariant(QString("m")), 1, 1, 0,
                     [](const CLayoutElement& e) { return e.GetManufacturer() == "m"; }},
        PropertyCase{"TypeIsNeverChanged", input, 13, QVariant::fromValue<short>(4), 1, 0, 0,
                     [](const CLayoutElement& e) { return e.GetType() == 0; }},
        PropertyCase{"Exclude", input, 14, QVariant(true), 1, 1, 0,
                     [](const CLayoutElement& e) { return e.IsExcludedFromMatrix() == 1; }},
        PropertyCase{"UserCode", input, 15, QVariant(QString("K2")), 1, 1, 0x11,
                     [](const CLayoutElement& e) { return e.GetUserCode() == "K2"; }},
        PropertyCase{"UserCodeOfPlainElement", [] { return new CLayoutElement; }, 15, QVariant(QString("K2")), 0, 0,
                     0, [](const CLayoutElement& e) { return e.GetUserCode().isEmpty(); }},
        PropertyCase{"BackgroundOfContainer", [] { return new CLayoutContainer; }, 16, QVariant(0x00010203u), 1, 1,
                     1,
                     [](const CLayoutElement& e) {
                         return static_cast<const CLayoutContainer&>(e).GetBkColor() == 0x00010203u;
                     }},
        PropertyCase{"BackgroundOfInput", input, 16, QVariant(0x00010203u), 0, 0, 0, unchanged},
        PropertyCase{"PLCIsAppliedByThePane", input, 17, QVariant(3), 0, 0, 0,
                     [](const CLayoutElement& e) { return static_cast<const CLayoutInputElement&>(e).GetPLC() == -1; }},
        PropertyCase{"PictureOfInput", input, 18, QVariant(QString("x.png")), 0, 0, 0, unchanged},
        PropertyCase{"Unknown", input, 99, QVariant(1), 0, 0, 0, unchanged}),
    [](const testing::TestParamInfo<PropertyCase>& info) { return std::string(info.param.name); });

TEST(ElementProperty, IdChangesOnlyToAFreeIdOfTheElementsType)
{
    struct Case
    {
        const char* name;
        QVariant value;
        bool withGenerator;
        int valid;
        int changed;
        long idAfter;
        QVariant valueAfter;
    };
    const Case cases[] = {
        {"free id of the range", QVariant(1005), true, 1, 1, 1005, QVariant(1005)},
        {"last id of the range", QVariant(1199), true, 1, 1, 1199, QVariant(1199)},
        {"current id", QVariant(1000), true, 0, 0, 1000, QVariant(1000)},
        {"id in use", QVariant(1001), true, 0, 0, 1000, QVariant(1000)},
        {"id of another type", QVariant(1200), true, 0, 0, 1000, QVariant(1000)},
        {"id below the range", QVariant(999), true, 0, 0, 1000, QVariant(1000)},
        {"no generator", QVariant(1005), false, 0, 0, 1000, QVariant(1005)},
        {"wrong variant type", QVariant(QStringLiteral("1005")), true, 0, 0, 1000, QVariant(QStringLiteral("1005"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CIdGenerator generator;
        generator.AddGenForType(12, 1000);
        generator.AddGenForType(13, 1200);
        CLayoutInputElement element;
        element.SetType(12, nullptr);
        element.SetId(generator.GetId(12));
        generator.MarkID(12, 1001);
        CIdGenerator* given = c.withGenerator ? &generator : nullptr;

        QVariant value = c.value;
        const int type = value.typeId();
        EXPECT_EQ(element.ValidatePropertyID(7, &value, type, given), c.valid);
        quint32 mask = 0;
        EXPECT_EQ(element.ChangePropertyID(7, &value, type, mask, given), c.changed);
        EXPECT_EQ(mask, c.changed ? 0x11u : 0u);
        EXPECT_EQ(element.GetId(), c.idAfter);
        EXPECT_EQ(value, c.valueAfter);
        // The generator follows the element: its old id is free again, its new one in use.
        EXPECT_EQ(generator.FindId(1000), c.changed ? 0 : 1);
        EXPECT_EQ(generator.FindId(c.idAfter), 1);
    }
}

TEST(ElementProperty, ExcludeFlagLeavesOtherStateFlags)
{
    CLayoutContainer container;
    EXPECT_EQ(container.GetStateFlags(), CLayoutElement::LinkageNotAllowedFlag);
    QVariant on(true);
    quint32 mask = 0;
    container.ChangePropertyID(14, &on, QMetaType::Bool, mask, nullptr);
    EXPECT_EQ(container.GetStateFlags(), CLayoutElement::LinkageNotAllowedFlag | CLayoutElement::ExcludedFromMatrixFlag);
    QVariant off(false);
    container.ChangePropertyID(14, &off, QMetaType::Bool, mask, nullptr);
    EXPECT_EQ(container.GetStateFlags(), CLayoutElement::LinkageNotAllowedFlag);
}

TEST(ElementProperty, VariantTypeMustMatchTheGivenType)
{
    CLayoutInputElement element;
    QVariant value(QString("text"));
    quint32 mask = 0;
    EXPECT_EQ(element.ValidatePropertyID(9, &value, QMetaType::Int, nullptr), 0);
    EXPECT_EQ(element.ValidatePropertyID(9, nullptr, QMetaType::QString, nullptr), 0);
    EXPECT_EQ(element.ChangePropertyID(9, nullptr, QMetaType::QString, mask, nullptr), 0);
    EXPECT_EQ(mask, 0u);
}

TEST(ElementProperty, PictureOfEmbeddedSolution)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("solution.png");
    QImage picture(6, 4, QImage::Format_RGB32);
    picture.fill(Qt::green);
    ASSERT_TRUE(picture.save(path));

    CLayoutESSElement solution;
    QVariant value(path);
    quint32 mask = 0;
    EXPECT_EQ(solution.ValidatePropertyID(18, &value, QMetaType::QString, nullptr), 1);
    EXPECT_EQ(solution.ChangePropertyID(18, &value, QMetaType::QString, mask, nullptr), 1);
    EXPECT_EQ(mask, 1u);
    ASSERT_NE(solution.GetImage(), nullptr);
    EXPECT_EQ(solution.GetImage()->size(), QSize(6, 4));

    QVariant missing(folder.filePath("none.png"));
    mask = 0;
    EXPECT_EQ(solution.ChangePropertyID(18, &missing, QMetaType::QString, mask, nullptr), 0);
    EXPECT_EQ(mask, 1u) << "the element is redrawn without its picture";
    EXPECT_EQ(solution.GetImage(), nullptr);
}

} // namespace
