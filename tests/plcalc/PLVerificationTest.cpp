#include "plcalc/PLWarningTexts.h"
#include "plcalc/Subsistema.h"

#include "FindingLines.h"
#include "PLTestObjects.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace PLTestObjects;

namespace {

const QString Guard = QStringLiteral("Guard");
const QString B = QStringLiteral("B");
const QString E = QStringLiteral("E");

SBError stop(int text, std::initializer_list<QVariant> arguments = {})
{
    return {0, PLWarningTexts::Format(text, arguments)};
}

SBError warning(int text, std::initializer_list<QVariant> arguments = {})
{
    return {1, PLWarningTexts::Format(text, arguments)};
}

SBError note(int text, std::initializer_list<QVariant> arguments = {})
{
    return {2, PLWarningTexts::Format(text, arguments)};
}

Bloque oneElement(double mttfd, double dc = 90)
{
    return block(B, {element(E, mttfd, dc)});
}

void replaceBlocks(SCanal& channel, const Bloque& only)
{
    channel.DeleteBlocks();
    channel.AddBlock(only);
}

struct BlockVerifyCase
{
    const char* name;
    std::function<void(Bloque&)> setUp; // on a named block of one element
    std::vector<SBError> findings;
    int result;
};

TEST(PLVerification, Block)
{
    const BlockVerifyCase cases[] = {
        {"sound", [](Bloque&) {}, {}, 1},
        {"direct MTTFd below 3 years",
         [](Bloque& b) {
             b.SetMTTFdFrom(BlockMTTFdDirect);
             b.SetMTTFdDirect(2);
         },
         {stop(BlockMTTFdBelow3, {B})}, 0},
        {"no elements", [](Bloque& b) { b.DeleteElements(); },
         {note(BlockWithoutElementsForMTTFd, {B}), note(BlockWithoutElementsForDC, {B})}, 1},
        {"no elements for the DC of a direct MTTFd",
         [](Bloque& b) {
             b.DeleteElements();
             b.SetMTTFdFrom(BlockMTTFdDirect);
             b.SetMTTFdDirect(10);
         },
         {note(BlockWithoutElementsForDC, {B}), stop(BlockWithoutElementsForDCWithDirectMTTFd, {B})}, 0},
        {"no name and a short mission time",
         [](Bloque& b) {
             b.SetName(QString());
             b.SetMT(15);
         },
         {warning(MissionTimeBelow20, {QString()}), warning(BlockWithoutName)}, 0},
        {"an element with a short mission time", [](Bloque& b) { b.GetElementList().front().SetMT(10); },
         {warning(7, {E})}, 0},
    };
    for (const BlockVerifyCase& c : cases) {
        Bloque b = oneElement(30);
        c.setUp(b);
        std::vector<SBError> errors;
        EXPECT_EQ(b.Verify(errors, 0), c.result) << c.name;
        EXPECT_EQ(listed(errors), listed(c.findings)) << c.name;
    }
}

struct SubsystemCase
{
    const char* name;
    // On a category 3 subsystem of two channels of 30 years and DC 90 that meets every
    // requirement with a CCF score of 65.
    std::function<void(Subsistema&)> setUp;
    sbVerifyFlags flags;
    std::vector<SBError> findings;
    int result;
    int correct;
    int warnings;
};

TEST(PLVerification, SubsystemFindingsInOrder)
{
    const auto category = [](sbCategories value) {
        return [value](Subsistema& s) {
            s.SetCategory(value);
            s.FillCategoryRequeriments(value);
        };
    };
    const auto unconfirmed = [](Subsistema& s) {
        s.ClearCategoryRequeriments();
        s.SetDirectCCF(64);
        replaceBlocks(s.GetFirstCanal(), oneElement(30, 59));
        replaceBlocks(s.GetSecondCanal(), oneElement(30, 59));
    };
    const SubsystemCase cases[] = {
        {"sound", [](Subsistema&) {}, VerifyAll, {}, 1, 1, 0},
        {"requirements only, without flags", unconfirmed, 0, {stop(18, {Guard}), stop(19, {Guard}), stop(22, {Guard})},
         0, 0, 0},
        {"requirements, CCF and DCavg",
         unconfirmed,
         VerifyAll,
         {stop(18, {Guard}), stop(19, {Guard}), stop(22, {Guard}), stop(CCFBelow65, {Guard}), stop(DCAvgBelowLow, {Guard})},
         0, 0, 0},
        {"category B below 3 years",
         [&](Subsistema& s) {
             category(CategoryB)(s);
             replaceBlocks(s.GetFirstCanal(), oneElement(2.5));
         },
         VerifyAll,
         {stop(CatBMTTFdTooLow, {Guard}), note(NoDiagnostics, {Guard}), stop(ChannelsMTTFdBelow3, {Guard}), stop(ZeroPFh, {Guard})},
         0, 0, 0},
        {"category 1 below 30 years",
         [&](Subsistema& s) {
             category(Category1)(s);
             replaceBlocks(s.GetFirstCanal(), oneElement(20));
         },
         VerifyAll, {stop(CatBMTTFdTooLow + 1, {Guard}), note(NoDiagnostics, {Guard}), stop(ZeroPFh, {Guard})}, 0, 0, 0},
        {"category 2, test channel below half the functional one",
         [&](Subsistema& s) {
             category(Category2)(s);
             replaceBlocks(s.GetFirstCanal(), oneElement(40));
             replaceBlocks(s.GetTestCanal(), oneElement(15, 0));
         },
         VerifyAll,
         {stop(CatBMTTFdTooLow + 2, {Guard}), stop(TestChannelMTTFdBelowHalf, {QStringLiteral("Test"), 15.0, 20.0}),
          note(TestChannel, {QStringLiteral("Test")})},
         0, 0, 0},
        {"category 4 below 30 years and no DCavg source",
         [&](Subsistema& s) {
             category(Category4)(s);
             s.SetDCFrom(7);
             replaceBlocks(s.GetFirstCanal(), oneElement(20, 99));
             replaceBlocks(s.GetSecondCanal(), oneElement(20, 99));
         },
         VerifyAll, {stop(CatBMTTFdTooLow + 4, {Guard}), stop(DCAvgBelowHigh, {Guard})}, 0, 0, 0},
        {"channels above 100 years",
         [](Subsistema& s) {
             replaceBlocks(s.GetFirstCanal(), oneElement(130));
             replaceBlocks(s.GetSecondCanal(), oneElement(130));
         },
         VerifyAll,
         {note(ChannelMTTFdTrimmed, {QStringLiteral("Ch1"), 130.0}), note(ChannelMTTFdTrimmed, {QStringLiteral("Ch2"), 130.0})},
         1, 1, 0},
        {"PL entered without a PFH", [](Subsistema& s) { s.SetPLFrom(PLDirect); }, VerifyAll, {stop(ZeroPFh, {Guard})},
         0, 0, 0},
        {"excluded from faults with a short mission time",
         [](Subsistema& s) {
             s.SetFaultExclusion(1);
             s.SetMT(10);
             s.ClearCategoryRequeriments();
         },
         VerifyAll, {warning(MissionTimeBelow20, {Guard})}, 1, 1, 1},
        {"a block's warnings mark the subsystem",
         [](Subsistema& s) {
             Bloque unnamed = oneElement(30);
             unnamed.SetName(QString());
             unnamed.SetMT(15);
             replaceBlocks(s.GetFirstCanal(), unnamed);
         },
         VerifyAll, {warning(MissionTimeBelow20, {QString()}), warning(BlockWithoutName)}, 0, 0, 1},
    };
    for (const SubsystemCase& c : cases) {
        Subsistema s;
        s.SetName(Guard);
        category(Category3)(s);
        s.SetDirectCCF(65);
        s.GetFirstCanal().AddBlock(oneElement(30));
        s.GetSecondCanal().AddBlock(oneElement(30));
        c.setUp(s);
        s.ReCalculate(s, 1, 0);
        std::vector<SBError> errors{SBError(2, QStringLiteral("kept"))};
        EXPECT_EQ(s.Verify(s, c.flags, errors, 0), c.result) << c.name;
        std::vector<SBError> expected{SBError(2, QStringLiteral("kept"))};
        expected.insert(expected.end(), c.findings.begin(), c.findings.end());
        EXPECT_EQ(listed(errors), listed(expected)) << c.name;
        EXPECT_EQ(s.IsCorrect(), c.correct) << c.name;
        EXPECT_EQ(s.HasWarnings(), c.warnings) << c.name;
    }
}

} // namespace
