#include "layout/CLayoutAuxRelay.h"
#include "layout/CLayoutBridgeParalel.h"
#include "layout/CLayoutEMSElement.h"
#include "layout/CLayoutIOModule.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLegend.h"
#include "layout/CLayoutLink.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutPLC.h"
#include "layout/CLayoutPictogram.h"
#include "layout/CLayoutResetElement.h"
#include "layout/CLayoutResetLogicBlock.h"
#include "layout/CLayoutSafetyRelay.h"
#include "layout/CLayoutShape.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>

using namespace LayoutMatrixSpace;

namespace {

using KindNames = std::set<std::string>;

// The names of the kind tests that answer true for the object.
KindNames trueKinds(const CLayoutObject& object)
{
    const std::pair<const char*, int> kinds[] = {
        {"Element", object.IsLayoutElement()},       {"Label", object.IsElementWithLabel()},
        {"Typed", object.IsTypedElement()},          {"Input", object.IsInput()},
        {"Output", object.IsOutput()},               {"AuxRelay", object.IsAuxRelay()},
        {"Reset", object.IsReset()},                 {"LogicBlock", object.IsLogicBlock()},
        {"ResetLogicBlock", object.IsResetLogicBlock()}, {"Bridge", object.IsBridge()},
        {"BridgeParalel", object.IsBridgeParalel()}, {"SafetyRelay", object.IsSafetyRelay()},
        {"PLC", object.IsPLC()},                     {"IOModule", object.IsIOModule()},
        {"Container", object.IsContainer()},         {"ESS", object.IsESSElement()},
        {"EMS", object.IsEMSElement()},              {"Pictogram", object.IsPictogram()},
        {"Link", object.IsLayoutLink()},             {"LogicSB", object.IsLogicSB()},
        {"Validable", object.IsValidable()},         {"Subsystem", object.CouldBeSubsystem()},
    };
    KindNames names;
    for (const auto& [name, value] : kinds) {
        if (value)
            names.insert(name);
    }
    return names;
}

struct KindCase
{
    const char* className;
    std::function<CLayoutObject*()> create;
    const char* baseName;
    quint16 schema;
    KindNames kinds;
};

class LayoutObjectKinds : public testing::TestWithParam<KindCase>
{
};

TEST_P(LayoutObjectKinds, AnswerTheirKindsAndRuntimeClass)
{
    const KindCase& c = GetParam();
    const std::unique_ptr<CLayoutObject> object(c.create());
    EXPECT_EQ(trueKinds(*object), c.kinds);

    const CRuntimeClass* runtimeClass = object->GetRuntimeClass();
    EXPECT_STREQ(runtimeClass->ClassName(), c.className);
    EXPECT_STREQ(runtimeClass->BaseClass()->ClassName(), c.baseName);
    EXPECT_EQ(runtimeClass->StoredSchema(), c.schema);
    const std::unique_ptr<CObject> created(CRuntimeClass::FromName(c.className)->CreateObject());
    EXPECT_EQ(created->GetRuntimeClass(), runtimeClass) << "created by name when read";
}

const KindNames typed = {"Element", "Label", "Typed"};

KindNames with(KindNames names, const KindNames& more)
{
    names.insert(more.begin(), more.end());
    return names;
}

INSTANTIATE_TEST_SUITE_P(
    AllClasses, LayoutObjectKinds,
    testing::Values(
        KindCase{"CLayoutObject", [] { return new CLayoutObject; }, "CObject", 3, {}},
        KindCase{"CLayoutElement", [] { return new CLayoutElement; }, "CLayoutObject", 5, {"Element", "Label"}},
        KindCase{"CLayoutTypedElement", [] { return new CLayoutTypedElement; }, "CLayoutElement", 5,
                 with(typed, {"Validable"})},
        KindCase{"CLayoutInputElement", [] { return new CLayoutInputElement; }, "CLayoutTypedElement", 7,
                 with(typed, {"Input", "Validable", "Subsystem"})},
        KindCase{"CLayoutOutputElement", [] { return new CLayoutOutputElement; }, "CLayoutTypedElement", 7,
                 with(typed, {"Output", "Validable", "Subsystem"})},
        KindCase{"CLayoutAuxRelay", [] { return new CLayoutAuxRelay; }, "CLayoutTypedElement", 4,
                 with(typed, {"AuxRelay", "Validable", "Subsystem"})},
        KindCase{"CLayoutResetElement", [] { return new CLayoutResetElement; }, "CLayoutTypedElement", 4,
                 with(typed, {"Reset", "Validable"})},
        KindCase{"CLayoutLogicBlock", [] { return new CLayoutLogicBlock; }, "CLayoutTypedElement", 2,
                 with(typed, {"LogicBlock", "Validable"})},
        KindCase{"CLayoutResetLogicBlock", [] { return new CLayoutResetLogicBlock; }, "CLayoutLogicBlock", 2,
                 with(typed, {"LogicBlock", "ResetLogicBlock", "Validable"})},
        KindCase{"CLayoutBridge", [] { return new CLayoutBridge; }, "CLayoutTypedElement", 2,
                 with(typed, {"Bridge", "Validable"})},
        KindCase{"CLayoutBridgeParalel", [] { return new CLayoutBridgeParalel; }, "CLayoutBridge", 2,
                 with(typed, {"Bridge", "BridgeParalel", "Validable"})},
        KindCase{"CLayoutSafetyRelay", [] { return new CLayoutSafetyRelay; }, "CLayoutElement", 8,
                 {"Element", "Label", "SafetyRelay", "LogicSB", "Validable", "Subsystem"}},
        KindCase{"CLayoutPLC", [] { return new CLayoutPLC; }, "CLayoutElement", 6,
                 {"Element", "Label", "PLC", "LogicSB", "Validable", "Subsystem"}},
        KindCase{"CLayoutIOModule", [] { return new CLayoutIOModule; }, "CLayoutElement", 6,
                 {"Element", "Label", "IOModule", "LogicSB", "Subsystem"}},
        KindCase{"CLayoutContainer", [] { return new CLayoutContainer; }, "CLayoutElement", 4,
                 {"Element", "Label", "Container"}},
        KindCase{"CLayoutESSElement", [] { return new CLayoutESSElement; }, "CLayoutContainer", 2,
                 {"Element", "Label", "Container", "ESS", "LogicSB", "Validable", "Subsystem"}},
        KindCase{"CLayoutEMSElement", [] { return new CLayoutEMSElement; }, "CLayoutESSElement", 1,
                 {"Element", "Label", "Container", "ESS", "EMS", "LogicSB", "Validable", "Subsystem"}},
        KindCase{"CLayoutPictogram", [] { return new CLayoutPictogram; }, "CLayoutElement", 2,
                 {"Element", "Label", "Pictogram"}},
        KindCase{"CLayoutLink", [] { return new CLayoutLink; }, "CLayoutObject", 7, {"Link"}},
        KindCase{"CLayoutShape", [] { return new CLayoutShape; }, "CLayoutObject", 1, {}},
        KindCase{"CLayoutLegend", [] { return new CLayoutLegend; }, "CLayoutObject", 2, {}}),
    [](const testing::TestParamInfo<KindCase>& info) { return std::string(info.param.className); });

TEST(LayoutObjectKinds, ConstructionDefaults)
{
    CLayoutElement element;
    EXPECT_EQ(*element.GetRect(), QRect());
    EXPECT_EQ(element.IsVisible(), 1);
    EXPECT_EQ(element.GetId(), -1);
    EXPECT_EQ(element.GetAccessPointId(), -1);
    EXPECT_EQ(element.GetStateFlags(), 0u);
    EXPECT_EQ(element.GetContainer(), nullptr);
    EXPECT_EQ(element.GetLabelColor(), 0x00FFFFFFu);
    EXPECT_EQ(element.GetUserCode(), QString());
    // Set by the factory, the archive and the XML reader; defined until then.
    EXPECT_EQ(element.GetType(), 0);
    EXPECT_EQ(element.GetAngle(), 0.0);

    CLayoutTypedElement typedElement;
    EXPECT_EQ(typedElement.GetLabelOpt(), 0);
    EXPECT_EQ(typedElement.GetLabelColor(), 0x00FFFFFFu);
    EXPECT_EQ(typedElement.GetLabelFont(), nullptr);
    EXPECT_EQ(typedElement.GetPLC(), -1);
    EXPECT_EQ(typedElement.IsPLCConfig(), 0);
    EXPECT_EQ(typedElement.IsLinkageAllowed(), 1);
    EXPECT_EQ(typedElement.CanBeLinked(), 1);
    EXPECT_EQ(typedElement.GetMaxInputs(), 0xFFFFFFFFu);

    CLayoutContainer container;
    EXPECT_EQ(container.GetLabelColor(), 0x00FFFFFFu);
    EXPECT_EQ(container.GetBkColor(), 0x00A4A4A4u);
    EXPECT_EQ(container.IsLinkageAllowed(), 0);
    EXPECT_EQ(container.AllowExtractAndInsert(), 1);
    EXPECT_EQ(CLayoutESSElement().AllowExtractAndInsert(), 0);
    EXPECT_TRUE(CLayoutESSElement().GetCatalogGUID().isNull());

    CLayoutIOModule module;
    EXPECT_EQ(module.GetMaxInputs(), 1);
    EXPECT_EQ(module.GetMaxOutputs(), 1);
    EXPECT_EQ(module.GetPLC(), -1);
    EXPECT_EQ(module.GetLabelColor(), 0x00FFFFFFu);
    EXPECT_EQ(CLayoutPLC().GetLabelColor(), 0x00FFFFFFu);
    EXPECT_EQ(CLayoutSafetyRelay().GetLabelColor(), 0x00FFFFFFu);

    EXPECT_EQ(CLayoutBridge().GetMaxInputs(), 1u);
    EXPECT_EQ(CLayoutBridgeParalel().GetMaxInputs(), 2u);
    EXPECT_EQ(CLayoutBridgeParalel().GetmaxOutputs(), 1u);
    EXPECT_EQ(CLayoutLink().AllowTrackerMove(), 0);

    const CLayoutElement described(12, 3, 20, "door switch", "hall", "SW-1");
    EXPECT_EQ(described.GetId(), 12);
    EXPECT_EQ(described.GetAccessPointId(), 3);
    EXPECT_EQ(described.GetType(), 20);
    EXPECT_EQ(described.GetDescription(), "door switch");
    EXPECT_EQ(described.GetLocationName(), "hall");
    EXPECT_EQ(described.GetProductRef(), "SW-1");
}

TEST(LayoutObjectKinds, SubsystemRefsOfElementsThatCarryThem)
{
    CLayoutInputElement input;
    EXPECT_EQ(input.HasSBRefs(), 0);
    input.IdRefAdd(4);
    input.IdRefAdd(9);
    EXPECT_EQ(input.HasSBRefs(), 1);
    EXPECT_EQ(input.GetSBRefs(), static_cast<CIdRefList*>(&input));
    EXPECT_EQ(input.RemoveAllSBRefs(), 2);
    EXPECT_EQ(input.IdRefGetcount(), 0u);

    CLayoutResetElement reset;
    EXPECT_EQ(reset.GetSBRefs(), nullptr);
    EXPECT_EQ(reset.HasSBRefs(), 0);
    EXPECT_EQ(reset.RemoveAllSBRefs(), 0);
}

TEST(LayoutObjectKinds, ElementTypeRules)
{
    for (elementDbTypes type : {7, 15, 16, 21, 24, 26, 27, 28, 29, 34})
        EXPECT_EQ(CLayoutElement::CouldBeSubsystem(type), 0) << type;
    for (elementDbTypes type : {1, 8, 20, 22, 35})
        EXPECT_EQ(CLayoutElement::CouldBeSubsystem(type), 1) << type;
    EXPECT_EQ(CLayoutElement::CouldHaveAccesoryList(26), 0);
    EXPECT_EQ(CLayoutElement::CouldHaveAccesoryList(3), 1);
    EXPECT_EQ(CLayoutElement::CouldBeValidated(21), 1);
    EXPECT_EQ(CLayoutElement::CouldBeValidated(34), 0);
}

TEST(LayoutObjectKinds, FilterMatch)
{
    CLayoutInputElement input;
    input.SetType(20, nullptr);
    input.SetAccessPointId(-1, 0);
    EXPECT_FALSE(input.FilterMatch(nullptr, -1, -2)) << "a null class never matches";
    EXPECT_TRUE(input.FilterMatch(CLayoutTypedElement::staticClass(), -1, -2));
    EXPECT_FALSE(input.FilterMatch(CLayoutOutputElement::staticClass(), -1, -2));
    EXPECT_TRUE(input.FilterMatch(CLayoutElement::staticClass(), 20, -1));
    EXPECT_FALSE(input.FilterMatch(CLayoutElement::staticClass(), 21, -2));
    input.SetAccessPointId(5, 0);
    EXPECT_FALSE(input.FilterMatch(CLayoutElement::staticClass(), -1, -1)) << "-1 selects no access point";
    EXPECT_TRUE(input.FilterMatch(CLayoutElement::staticClass(), -1, 5));
    EXPECT_TRUE(input.FilterMatch(CLayoutElement::staticClass(), -1, -2));
}

} // namespace
