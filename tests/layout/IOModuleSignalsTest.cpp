#include "layout/CLayoutIOModule.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLink.h"
#include "layout/CLayoutOutputElement.h"

#include <gtest/gtest.h>

#include <memory>

using namespace LayoutMatrixSpace;

namespace {

// A module wired into a link list the way the document does it: each link is in the
// list, and the module records its position.
class WiredModule
{
public:
    explicit WiredModule(elementDbTypes type) : module(type) {}

    // A link from an input element into the module.
    void enter(quint32 inputs) { add(&input, &module, inputs, 0); }
    // A link from the module to an output element.
    void leave(quint32 outputs) { add(&module, &output, 0, outputs); }
    void add(CLayoutElement* source, CLayoutElement* target, quint32 inputs, quint32 outputs)
    {
        auto link = std::make_unique<CLayoutLink>();
        link->SetInputElement(source);
        link->SetOutputElement(target);
        link->SetIOInConsume(inputs);
        link->SetIOOutConsume(outputs);
        module.AddLink(links.insert(links.end(), link.get()));
        owned.push_back(std::move(link));
    }

    CLayoutIOModule module;
    CLayoutInputElement input;
    CLayoutOutputElement output;
    CLayoutObjectList links;

private:
    std::vector<std::unique_ptr<CLayoutLink>> owned;
};

struct TypeChange
{
    const char* name;
    elementDbTypes from;
    quint32 inputsInUse;  // by one link entering the module, when not 0
    quint32 outputsInUse; // by one link leaving it, when not 0
    bool unconsumingLink; // a link that occupies no signal
    elementDbTypes to;
    int accepted;
    quint8 maxInputs; // afterwards
    quint8 maxOutputs;
};

class IOModuleTypeBySignalsInUse : public testing::TestWithParam<TypeChange>
{
};

TEST_P(IOModuleTypeBySignalsInUse, TakesOnlyTypesThatKeepTheSignals)
{
    const TypeChange& c = GetParam();
    WiredModule wired(c.from);
    if (c.inputsInUse)
        wired.enter(c.inputsInUse);
    if (c.outputsInUse)
        wired.leave(c.outputsInUse);
    if (c.unconsumingLink)
        wired.enter(0);
    const elementDbTypes before = wired.module.GetType();

    EXPECT_EQ(wired.module.SetType(c.to, &wired.links), c.accepted);
    EXPECT_EQ(wired.module.GetType(), c.accepted ? c.to : before);
    EXPECT_EQ(wired.module.GetMaxInputs(), c.maxInputs);
    EXPECT_EQ(wired.module.GetMaxOutputs(), c.maxOutputs);
}

// A new module has 1 input and 1 output and type 0; 33 is no module type.
INSTANTIATE_TEST_SUITE_P(
    Cases, IOModuleTypeBySignalsInUse,
    testing::Values(TypeChange{"FreeTo54", 0, 0, 0, false, 54, 1, 8, 8},
                    TypeChange{"FreeTo32", 0, 0, 0, false, 32, 1, 8, 8},
                    TypeChange{"FreeTo49", 0, 0, 0, false, 49, 1, 8, 0},
                    TypeChange{"FreeTo52", 0, 0, 0, false, 52, 1, 8, 0},
                    TypeChange{"FreeTo50", 0, 0, 0, false, 50, 1, 0, 8},
                    TypeChange{"FreeTo53", 0, 0, 0, false, 53, 1, 0, 8},
                    TypeChange{"FreeTo33", 0, 0, 0, false, 33, 0, 1, 1},
                    TypeChange{"FreeInputModuleTo53", 49, 0, 0, false, 53, 1, 0, 8},
                    TypeChange{"InputsTo52", 32, 3, 0, false, 52, 1, 8, 8},
                    TypeChange{"InputsTo49", 32, 3, 0, false, 49, 1, 8, 8},
                    TypeChange{"InputsTo53", 32, 3, 0, false, 53, 0, 8, 8},
                    TypeChange{"InputsTo54", 32, 3, 0, false, 54, 0, 8, 8},
                    TypeChange{"InputsTo32", 32, 3, 0, false, 32, 0, 8, 8},
                    TypeChange{"OutputsTo53", 54, 0, 2, false, 53, 1, 8, 8},
                    TypeChange{"OutputsTo50", 54, 0, 2, false, 50, 1, 8, 8},
                    TypeChange{"OutputsTo52", 54, 0, 2, false, 52, 0, 8, 8},
                    TypeChange{"OutputsTo54", 54, 0, 2, false, 54, 0, 8, 8},
                    TypeChange{"BothTo54", 32, 1, 1, false, 54, 1, 8, 8},
                    TypeChange{"BothTo32", 54, 1, 1, false, 32, 0, 8, 8},
                    TypeChange{"BothTo52", 32, 1, 1, false, 52, 0, 8, 8},
                    TypeChange{"BothTo53", 32, 1, 1, false, 53, 0, 8, 8},
                    TypeChange{"LinkedWithoutSignalsTo54", 49, 0, 0, true, 54, 0, 8, 0},
                    TypeChange{"LinkedWithoutSignalsTo52", 49, 0, 0, true, 52, 0, 8, 0}),
    [](const testing::TestParamInfo<TypeChange>& info) { return std::string(info.param.name); });

TEST(IOModule, LinkedModuleRefusesAnyTypeWithoutTheLinkList)
{
    WiredModule wired(32);
    wired.enter(3);
    EXPECT_EQ(wired.module.SetType(52, nullptr), 0);
    EXPECT_EQ(wired.module.GetType(), 32);
}

TEST(IOModule, CountsTheSignalsOfItsOwnLinksEnteringOrLeavingIt)
{
    WiredModule wired(54);
    wired.enter(3);
    wired.enter(2);
    wired.leave(4);
    // Signals counted only on the side where the other end is another element.
    wired.add(&wired.module, &wired.output, 5, 0);
    wired.add(&wired.input, &wired.module, 0, 6);
    wired.add(nullptr, &wired.module, 7, 0);
    wired.add(&wired.module, nullptr, 0, 7);

    EXPECT_EQ(wired.module.GetUsedInputs(&wired.links), 5u);
    EXPECT_EQ(wired.module.GetUsedOutputs(&wired.links), 4u);
    EXPECT_EQ(wired.module.GetUsedInputs(nullptr), 0u);
    EXPECT_EQ(wired.module.GetUsedOutputs(nullptr), 0u);
}

TEST(IOModule, DamagedCountsAddUpToNoMoreThan32Bits)
{
    WiredModule wired(54);
    wired.enter(0xFFFFFFFFu);
    wired.enter(2);
    EXPECT_EQ(wired.module.GetUsedInputs(&wired.links), 0xFFFFFFFFu);
    EXPECT_EQ(wired.module.AllInputsInUse(&wired.links), 1);
}

struct Occupation
{
    const char* name;
    quint32 inputsInUse;
    quint32 outputsInUse;
    int allInputs;
    int allOutputs;
    int fully;
};

class IOModuleOccupation : public testing::TestWithParam<Occupation>
{
};

// A module of 8 inputs and 2 outputs.
TEST_P(IOModuleOccupation, ComparesTheSignalsInUseWithTheCapacities)
{
    const Occupation& c = GetParam();
    WiredModule wired(54);
    wired.module.SetMaxOutputs(2);
    wired.enter(c.inputsInUse);
    wired.leave(c.outputsInUse);
    EXPECT_EQ(wired.module.AllInputsInUse(&wired.links), c.allInputs);
    EXPECT_EQ(wired.module.AllOutputsInUse(&wired.links), c.allOutputs);
    EXPECT_EQ(wired.module.IsFullyConnected(&wired.links), c.fully);
}

INSTANTIATE_TEST_SUITE_P(Cases, IOModuleOccupation,
                         testing::Values(Occupation{"None", 0, 0, 0, 0, 0}, Occupation{"AllInputs", 8, 0, 1, 0, 0},
                                         Occupation{"AllOutputs", 0, 2, 0, 1, 0},
                                         Occupation{"Everything", 8, 2, 1, 1, 1},
                                         Occupation{"OutputsMakeUpForInputs", 7, 3, 0, 1, 1},
                                         Occupation{"Beyond", 9, 0, 1, 0, 0}),
                         [](const testing::TestParamInfo<Occupation>& info) { return std::string(info.param.name); });

} // namespace
