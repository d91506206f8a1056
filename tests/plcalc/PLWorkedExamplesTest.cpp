#include "plcalc/FuncData.h"

#include "PLTestObjects.h"

#include <gtest/gtest.h>

#include <vector>

using namespace PLTestObjects;

// Safety functions worked through by hand with ISO 13849-1's formulas:
//   channel MTTFd   = 1 / sum(1 / MTTFd) over its blocks (and a block's over its elements)
//   two channels    = 2/3 (A + B - 1 / (1/A + 1/B)), each channel capped at 100 years
//                     (2500 in category 4)
//   DCavg           = sum(DC / MTTFd) / sum(1 / MTTFd), weighted with the uncapped MTTFd
//   subsystem PFH   = Table K.1 by category, DCavg band and MTTFd, linear between rows
//   function PFH    = sum of the subsystems' PFH
//   function PL     = the lower of the lowest subsystem PL and the PL of that sum
//                     (a >= 1E-5, b >= 3E-6, c >= 1E-6, d >= 1E-7, e below)
// Each function is the subsystem of the row followed by a logic unit whose PL is entered
// and bound to a PFH of 4E-8 (PL e).
namespace {

constexpr double LogicPFh = 4e-8;

struct Part
{
    double mttfd;
    double dc;
};
using Blocks = std::vector<std::vector<Part>>;

struct WorkedExample
{
    const char* name;
    sbCategories category;
    Blocks first;
    Blocks second; // the test channel in category 2
    int demandRateLow;
    int faultExcluded; // every element
    double missionTime;
    // by hand
    double mttfd;
    double dcAvg;
    double pfh;
    char pl;
    double sfPFh;
    char sfPL;
};

void fill(SCanal& channel, const Blocks& blocks, int faultExcluded)
{
    for (const std::vector<Part>& parts : blocks) {
        Bloque b = block(QStringLiteral("block"), {});
        for (const Part& part : parts)
            b.AddElement(element(QStringLiteral("element"), part.mttfd, part.dc, faultExcluded));
        channel.AddBlock(b);
    }
}

// second is the test channel in category 2.
Subsistema* subsystem(sbCategories category, const Blocks& first, const Blocks& second, int demandRateLow = 1,
                      int faultExcluded = 0, double missionTime = 20)
{
    auto* s = new Subsistema();
    s->SetCategory(category);
    s->FillCategoryRequeriments(category);
    s->SetRequeriment(DemandRateLow, quint8(demandRateLow));
    s->SetMT(missionTime);
    fill(s->GetFirstCanal(), first, faultExcluded);
    fill(category == Category2 ? s->GetTestCanal() : s->GetSecondCanal(), second, faultExcluded);
    return s;
}

Subsistema* subsystem(const WorkedExample& example)
{
    return subsystem(example.category, example.first, example.second, example.demandRateLow, example.faultExcluded,
                     example.missionTime);
}

Subsistema* logicUnit()
{
    auto* s = new Subsistema();
    s->SetCategory(Category4);
    s->SetPLFrom(PLDirect);
    s->EnablePLPFhBind(1);
    s->SetDirectPFh(LogicPFh);
    return s;
}

TEST(PLWorkedExamples, FromElementsToTheSafetyFunction)
{
    const WorkedExample examples[] = {
        // 1 / (1/20 + 1/30) = 12; K.1 B @ 12 = 9.51E-06 (b); 9.51E-06 + 4E-08 = 9.55E-06 (b)
        {"category B, one channel", CategoryB, {{{20, 0}, {30, 0}}}, {}, 0, 0, 20, 12, 0, 9.51e-6, 'b', 9.55e-6, 'b'},
        // each channel 1 / (2/60) = 30, DC (99/60 + 90/60) / (2/60) = 94.5 (medium);
        // equal channels: 30; K.1 3 medium @ 30 = 2.65E-07 (d); + 4E-08 = 3.05E-07 (d)
        {"category 3, symmetric channels", Category3, {{{60, 99}, {60, 90}}}, {{{60, 99}, {60, 90}}}, 0, 0, 20, 30,
         94.5, 2.65e-7, 'd', 3.05e-7, 'd'},
        // 2/3 (30 + 60 - 1 / (1/30 + 1/60)) = 2/3 (90 - 20) = 46.667;
        // DCavg (90/30 + 60/60) / (1/30 + 1/60) = 4 / 0.05 = 80 (low);
        // K.1 3 low: 3.87E-07 @ 43, 3.35E-07 @ 47: 3.87E-07 - 0.52E-07 x 3.667 / 4 = 3.3933E-07 (d);
        // + 4E-08 = 3.7933E-07 (d)
        {"category 3, asymmetric channels", Category3, {{{30, 90}}}, {{{60, 60}}}, 0, 0, 20, 140.0 / 3, 80,
         3.87e-7 - 0.52e-7 * (140.0 / 3 - 43) / 4, 'd', 3.87e-7 - 0.52e-7 * (140.0 / 3 - 43) / 4 + LogicPFh, 'd'},
        // 150 is capped at 100: 2/3 (100 + 50 - 1 / (1/100 + 1/50)) = 2/3 (150 - 33.333) = 77.778;
        // DCavg (99/150 + 90/50) / (1/150 + 1/50) = 2.46 / 0.026667 = 92.25 (medium);
        // K.1 3 medium: 6.62E-08 @ 75, 5.79E-08 @ 82: 6.62E-08 - 0.83E-08 x 2.778 / 7 = 6.2906E-08 (e);
        // + 4E-08 = 1.0291E-07: two subsystems of PL e make a function of PL d
        {"category 3, asymmetric channels, one above 100 years", Category3, {{{150, 99}}}, {{{50, 90}}}, 0, 0, 20,
         700.0 / 9, 92.25, 6.62e-8 - 0.83e-8 * (700.0 / 9 - 75) / 7, 'e',
         6.62e-8 - 0.83e-8 * (700.0 / 9 - 75) / 7 + LogicPFh, 'd'},
        // DCavg 89.95 stays in the low band: K.1 3 low @ 30 = 6.94E-07 (d); + 4E-08 = 7.34E-07 (d)
        {"category 3, DCavg just below 90", Category3, {{{30, 89.95}}}, {{{30, 89.95}}}, 0, 0, 20, 30, 89.95, 6.94e-7,
         'd', 7.34e-7, 'd'},
        // first channel 1 / (2/120) = 60, DC (99 + 99.5) / 2 = 99.25; second 60, 99.25;
        // equal channels: 60, DCavg 99.25 (high);
        // K.1 4 high: 4.73E-08 @ 56, 4.22E-08 @ 62: 4.73E-08 - 0.51E-08 x 4 / 6 = 4.39E-08 (e);
        // + 4E-08 = 8.39E-08 (e)
        {"category 4, DCavg high", Category4, {{{120, 99}, {120, 99.5}}}, {{{60, 99.25}}}, 0, 0, 20, 60, 99.25,
         4.39e-8, 'e', 8.39e-8, 'e'},
        // test channel 11 >= 22 / 2; DCavg of the functional channel 70 (low);
        // K.1 2 low @ 22 = 2.93E-06 (c); + 4E-08 = 2.97E-06 (c)
        {"category 2, demand rate low", Category2, {{{22, 70}}}, {{{11, 0}}}, 1, 0, 20, 22, 70, 2.93e-6, 'c', 2.97e-6,
         'c'},
        // as above, the PFH x 1.1: 3.223E-06 (b); + 4E-08 = 3.263E-06 (b)
        {"category 2, demand rate not low", Category2, {{{22, 70}}}, {{{11, 0}}}, 0, 0, 20, 22, 70, 3.223e-6, 'b',
         3.263e-6, 'b'},
        // nothing computed: category 3 gives PL e with no PFH; the function: 4E-08 (e)
        {"category 3, fault exclusion", Category3, {{{30, 90}}}, {{{30, 90}}}, 0, 1, 20, 0, 0, 0, 'e', LogicPFh, 'e'},
        // two blocks in series: 1 / (1/64 + 1/64) = 32; the tables do not read the mission time;
        // K.1 1: 3.80E-06 @ 30, 3.46E-06 @ 33: 3.80E-06 - 0.34E-06 x 2 / 3 = 3.5733E-06 (b);
        // + 4E-08 = 3.6133E-06 (b)
        {"category 1, mission time of 10 years", Category1, {{{64, 0}}, {{64, 0}}}, {}, 0, 0, 10, 32, 0,
         3.80e-6 - 0.34e-6 * 2 / 3, 'b', 3.80e-6 - 0.34e-6 * 2 / 3 + LogicPFh, 'b'},
    };
    for (const WorkedExample& example : examples) {
        FuncData sf;
        Subsistema* s = subsystem(example);
        sf.AddSubsistema(s);
        sf.AddSubsistema(logicUnit());
        sf.RecalculateAllSubsystems();
        EXPECT_NEAR(s->GetMTTFd(), example.mttfd, 1e-9) << example.name;
        EXPECT_NEAR(s->GetDCAvg(), example.dcAvg, 1e-9) << example.name;
        EXPECT_NEAR(s->GetPFh(), example.pfh, 1e-15) << example.name;
        EXPECT_EQ(std::as_const(*s).GetPL(), example.pl) << example.name;
        EXPECT_EQ(sf.ComputePFh(), 1) << example.name;
        EXPECT_NEAR(sf.GetPFh(), example.sfPFh, 1e-15) << example.name;
        EXPECT_EQ(sf.ComputePLfromPFh(sf.GetPFh()), example.sfPL) << example.name;
    }
}

// n equal parts in series have 1 / n of the MTTFd of one part; where that lands on a limit of
// a band or of a category, the sum of their rates must not leave it a rounding unit below.
struct SeriesOnALimit
{
    const char* name;
    sbCategories category;
    int parts;
    Part part;
    double mttfd; // the limit, exactly
    double pfh;   // K.1 at the limit
    char pl;
};

Blocks inOneBlock(const SeriesOnALimit& c)
{
    return {std::vector<Part>(size_t(c.parts), c.part)};
}

Blocks oneBlockEach(const SeriesOnALimit& c)
{
    return Blocks(size_t(c.parts), std::vector<Part>{c.part});
}

TEST(PLWorkedExamples, PartsInSeriesOnALimitReachIt)
{
    const SeriesOnALimit cases[] = {
        // 1 / (6 / 18) = 3, the lowest MTTFd the tables hold; K.1 B @ 3 = 3.80E-05 (a)
        {"category B, six parts of 18 years", CategoryB, 6, {18, 0}, 3, 3.80e-5, 'a'},
        // 1 / (11 / 110) = 10, low to medium; K.1 2 low @ 10 = 7.18E-06 (b)
        {"category 2, eleven parts of 110 years", Category2, 11, {110, 70}, 10, 7.18e-6, 'b'},
        // 1 / (7 / 210) = 30, the high MTTFd category 1 needs; K.1 1 @ 30 = 3.80E-06 (b)
        {"category 1, seven parts of 210 years", Category1, 7, {210, 0}, 30, 3.80e-6, 'b'},
        // each channel 30, as category 4 needs; K.1 4 high @ 30 = 9.54E-08 (e)
        {"category 4, seven parts of 210 years a channel", Category4, 7, {210, 99}, 30, 9.54e-8, 'e'},
        // 1 / (10 / 1000) = 100, the cap of a channel; K.1 3 medium @ 100 = 4.29E-08 (e)
        {"category 3, ten parts of 1000 years a channel", Category3, 10, {1000, 95}, 100, 4.29e-8, 'e'},
    };
    for (const SeriesOnALimit& c : cases) {
        for (const auto& arrange : {inOneBlock, oneBlockEach}) {
            const bool twoChannels = c.category >= Category3;
            const Blocks test{{{2 * c.mttfd, 0}}};
            FuncData sf;
            Subsistema* s = subsystem(c.category, arrange(c), twoChannels ? arrange(c) : test);
            s->SetDirectCCF(65);
            sf.AddSubsistema(s);
            sf.RecalculateAllSubsystems();
            const std::string name = std::string(c.name) + (arrange == inOneBlock ? ", one block" : ", a block each");
            EXPECT_EQ(s->GetMTTFd(), c.mttfd) << name;
            EXPECT_DOUBLE_EQ(s->GetPFh(), c.pfh) << name;
            EXPECT_EQ(std::as_const(*s).GetPL(), c.pl) << name;
            std::vector<SBError> errors;
            EXPECT_EQ(s->Verify(*s, VerifyAll, errors, 0), 1)
                << name << ": " << (errors.empty() ? std::string() : errors.front().text.toStdString());
        }
    }
}

} // namespace
