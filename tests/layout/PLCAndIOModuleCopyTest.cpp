#include "layout/CLayoutIOModule.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutPLC.h"

#include <gtest/gtest.h>

using namespace LayoutMatrixSpace;
using Flags = CLayoutElement::copyFlags;

namespace {

CLayoutPLC sourcePLC()
{
    CLayoutPLC plc;
    plc.SetCallTime(20);
    plc.SetMSCT(45);
    plc.SetUserCode("PLC1");
    plc.SetLabelOpt(2);
    plc.SetLabelBkColor(0x00102030);
    plc.SetDescription("main PLC");
    plc.SetFuncValidation(1);
    plc.AddParam("Address", CParamData::InputParams);
    return plc;
}

CLayoutIOModule sourceModule()
{
    CLayoutIOModule module(32);
    module.SetMaxInputs(16);
    module.SetMaxOutputs(4);
    module.SetPLC(3);
    module.SetModule("DI16");
    module.SetSlot("2");
    module.SetUserCode("K1");
    module.SetLabelOpt(1);
    module.SetLabelBkColor(0x00102030);
    return module;
}

TEST(PLCCopyInfo, TakesTimesAndParametersButNotTheUserCodeOrValidation)
{
    const CLayoutPLC source = sourcePLC();
    for (const Flags flags : {Flags::CopyNothing, Flags::CopyLabelColor}) {
        SCOPED_TRACE(flags);
        CLayoutPLC target;
        target.SetUserCode("own");
        target.AddParam("own output", CParamData::OutputParams);
        target.CopyInfo(&source, flags);
        QString description;
        EXPECT_EQ(target.GetParam(1, CParamData::InputParams, description), 1);
        EXPECT_EQ(description, "Address");
        EXPECT_EQ(target.GetNumOfParams(CParamData::OutputParams), 0) << "both maps replaced";
        EXPECT_EQ(target.GetCallTime(), 20u);
        EXPECT_EQ(target.GetMSCT(), 45u);
        EXPECT_EQ(target.GetLabelOpt(), 2);
        EXPECT_EQ(target.GetUserCode(), "own");
        EXPECT_EQ(target.GetFuncvalidation(), 0);
        EXPECT_EQ(target.GetLabelColor() == 0x00102030u, flags == Flags::CopyLabelColor);
    }
}

TEST(PLCCopyInfo, FromAnotherClassTakesOnlyTheElementInfo)
{
    CLayoutInputElement input;
    input.SetDescription("door");
    input.SetLabelOpt(1);
    CLayoutPLC target;
    target.SetCallTime(7);
    target.CopyInfo(&input, Flags::CopyAll);
    EXPECT_EQ(target.GetDescription(), "door");
    EXPECT_EQ(target.GetCallTime(), 7u);
    EXPECT_EQ(target.GetLabelOpt(), 0);
}

TEST(IOModuleCopyInfo, TakesCodeAndCapacitiesAndThePLCByFlagButNeverModuleAndSlot)
{
    const CLayoutIOModule source = sourceModule();
    for (const Flags flags : {Flags::CopyNothing, Flags::CopyPLCConfig | Flags::CopyLabelColor}) {
        SCOPED_TRACE(flags);
        CLayoutIOModule target;
        target.CopyInfo(&source, flags);
        EXPECT_EQ(target.GetUserCode(), "K1");
        EXPECT_EQ(target.GetLabelOpt(), 1);
        EXPECT_EQ(target.GetMaxInputs(), 16);
        EXPECT_EQ(target.GetMaxOutputs(), 4);
        EXPECT_EQ(target.GetModule(), QString());
        EXPECT_EQ(target.GetSlot(), QString());
        EXPECT_EQ(target.GetPLC() == 3, flags != Flags::CopyNothing);
        EXPECT_EQ(target.GetLabelColor() == 0x00102030u, flags != Flags::CopyNothing);
    }
}

TEST(PLCAndIOModuleCopies, AssignmentCopiesEverythingButIdAndSubsystems)
{
    const CLayoutPLC plc = sourcePLC();
    CLayoutPLC plcCopy;
    plcCopy.IdRefAdd(5);
    plcCopy = plc;
    EXPECT_EQ(plcCopy.GetMSCT(), 45u);
    EXPECT_EQ(plcCopy.GetFuncvalidation(), 1);
    EXPECT_EQ(plcCopy.GetLabelColor(), 0x00102030u);
    EXPECT_EQ(plcCopy.IdRefGetcount(), 1u) << "the subsystem list is the copy's own";

    const CLayoutIOModule module = sourceModule();
    CLayoutIOModule moduleCopy;
    moduleCopy = module;
    EXPECT_EQ(moduleCopy.GetModule(), "DI16");
    EXPECT_EQ(moduleCopy.GetSlot(), "2");
    EXPECT_EQ(moduleCopy.GetPLC(), 3);
    EXPECT_EQ(moduleCopy.GetType(), 32);
}

} // namespace
