#include "plcalc/FuncData.h"
#include "plcalc/SubsistemaPLGfx.h"

#include "PLTestObjects.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <sstream>
#include <vector>

using namespace PLTestObjects;

// The numbers of the recalculation of both models, pinned to the bit: a PFH or PL that
// moves by a rounding unit is a different result for the engineer who signs it off. The
// values were taken from the recalculation as it stood; the worked examples check the
// arithmetic itself by hand.
namespace {

using Builder = std::function<void(FuncData&)>;

struct SubsystemPin
{
    double mttfd;
    double t10d;
    double dcAvg;
    double pfh;
    char pl;
    double firstChannelMTTFd;
    double secondChannelMTTFd; // the test channel in category 2
};

struct FunctionPin
{
    const char* name;
    Builder build;
    int recalculated;
    std::vector<SubsystemPin> subsystems;
    double pfh;
    char pl;
};

std::uint64_t bits(double value)
{
    return std::bit_cast<std::uint64_t>(value);
}

// Equal to the bit, NaN included; the message gives both as hexadecimal floats.
::testing::AssertionResult sameBits(const char* what, double actual, double pinned)
{
    if (bits(actual) == bits(pinned))
        return ::testing::AssertionSuccess();
    std::ostringstream message;
    message << what << ": " << std::hexfloat << actual << ", pinned " << pinned;
    return ::testing::AssertionFailure() << message.str();
}

BElement measured(const QString& name, double mttfd, double dc)
{
    BElement e = element(name, mttfd);
    e.SetDCFrom(ElementDCFromMeasure);
    e.SetDCFromMeasures(dc);
    return e;
}

BElement b10d(const QString& name, double cycles, double sfNop, double processCycles, double dc)
{
    BElement e = fromB10d(name, cycles, sfNop, processCycles);
    e.SetDirectDC(dc);
    return e;
}

Bloque directBlock(double mttfd, double dc)
{
    Bloque b = block(A, {element(A, 10.0, 0.0)});
    b.SetMTTFdFrom(BlockMTTFdDirect);
    b.SetMTTFdDirect(mttfd);
    b.SetDCFrom(BlockDCDirect);
    b.SetDirectDC(dc);
    return b;
}

Subsistema* subsystem(sbCategories category, std::initializer_list<Bloque> first, std::initializer_list<Bloque> second)
{
    auto* s = new Subsistema();
    s->SetCategory(category);
    s->FillCategoryRequeriments(category);
    s->SetMeasuresCCF(65.0);
    s->SetCCFFrom(CCFFromMeasures);
    for (const Bloque& b : first)
        s->GetFirstCanal().AddBlock(b);
    for (const Bloque& b : second)
        s->GetSecondCanal().AddBlock(b);
    return s;
}

const QString S = QStringLiteral("S");

void sensorLogicActuator(FuncData& sf)
{
    sf.AddSubsistema(subsystem(Category3,
                               {block(S, {element(S, 150, 99), b10d(S, 2e6, 1200, 300, 90), measured(S, 80, 60)}),
                                block(S, {element(S, 210, 90), element(S, 75, 99), b10d(S, 5e5, 3600, 0, 60)})},
                               {block(S, {element(S, 110, 90), b10d(S, 1.3e6, 2400, 150, 99), element(S, 95, 90)}),
                                block(S, {measured(S, 330, 99), element(S, 48, 60), element(S, 170, 90)})}));
    sf.AddSubsistema(subsystem(Category4,
                               {block(S, {element(S, 1200, 99), element(S, 900, 99.5), element(S, 2400, 99)}),
                                block(S, {element(S, 600, 99), element(S, 1500, 99.9), element(S, 800, 99)})},
                               {block(S, {element(S, 1100, 99.2), element(S, 700, 99), element(S, 2600, 99.4)}),
                                block(S, {element(S, 650, 99.7), element(S, 1800, 99), element(S, 950, 99.1)})}));
    sf.AddSubsistema(subsystem(Category3,
                               {block(S, {b10d(S, 4e6, 8000, 2000, 99), b10d(S, 2e7, 8000, 0, 90)}),
                                block(S, {element(S, 260, 60), element(S, 90, 90), element(S, 400, 99),
                                          element(S, 120, 60)})},
                               {block(S, {b10d(S, 4e6, 8000, 2000, 99), b10d(S, 2e7, 8000, 0, 90)}),
                                block(S, {element(S, 260, 60), element(S, 90, 90), element(S, 400, 99),
                                          element(S, 120, 60)})}));
}

void lowerCategories(FuncData& sf)
{
    Subsistema* monitored = subsystem(Category2, {block(S, {element(S, 45, 90), b10d(S, 1e6, 5000, 1000, 60)})}, {});
    monitored->GetTestCanal().AddBlock(block(S, {element(S, 35, 0), element(S, 120, 0)}));
    monitored->SetRequeriment(DemandRateLow, 0);
    sf.AddSubsistema(monitored);
    Subsistema* lowDemand = subsystem(Category2, {block(S, {element(S, 33, 70)})}, {});
    lowDemand->GetTestCanal().AddBlock(block(S, {element(S, 16.5, 0)}));
    sf.AddSubsistema(lowDemand);
    sf.AddSubsistema(subsystem(Category1, {block(S, {element(S, 160, 0)}), block(S, {b10d(S, 3e6, 900, 0, 0)})}, {}));
    sf.AddSubsistema(subsystem(CategoryB, {block(S, {element(S, 14, 0), element(S, 26, 0)})}, {}));
}

void faultExclusions(FuncData& sf)
{
    // One element excluded, one whole block excluded, a block of direct values.
    sf.AddSubsistema(subsystem(
        Category3,
        {block(S, {element(S, 60, 99), element(S, 90, 90, 1)}),
         block(S, {element(S, 40, 60, 1), element(S, 70, 90, 1)})},
        {directBlock(55, 92), block(S, {element(S, 85, 99), measured(S, 40, 90)})}));
    // Every element excluded: the category's letter and no PFH.
    sf.AddSubsistema(subsystem(Category4, {block(S, {element(S, 100, 99, 1)})}, {block(S, {element(S, 100, 99, 1)})}));
    // Excluded as a whole, keeping a PFH the user entered.
    Subsistema* whole = subsystem(Category2, {block(S, {element(S, 30, 90)})}, {});
    whole->SetFaultExclusion(1);
    whole->SetChannelsPFh(4e-7);
    sf.AddSubsistema(whole);
}

void directEntries(FuncData& sf)
{
    Subsistema* direct = subsystem(Category3, {block(S, {element(S, 20, 60)})}, {block(S, {element(S, 20, 60)})});
    direct->SetMTTFdFrom(MTTFdDirect);
    direct->SetDirectMTTFd(52.5);
    direct->SetDirectDCAvg(93.25);
    sf.AddSubsistema(direct);
    Subsistema* bound = subsystem(Category4, {}, {});
    bound->SetPLFrom(PLDirect);
    bound->EnablePLPFhBind(1);
    bound->SetDirectPFh(2.47e-8);
    sf.AddSubsistema(bound);
    Subsistema* entered = subsystem(Category3, {block(S, {element(S, 30, 90)})}, {block(S, {element(S, 30, 90)})});
    entered->SetPLFrom(PLDirect);
    entered->SetPLDirectNoBind(QStringLiteral("c"));
    entered->SetDirectPFh(1.5e-6);
    sf.AddSubsistema(entered);
    // Channels above the caps: category 3 trims at 100 years, category 4 at 2500.
    sf.AddSubsistema(subsystem(Category3, {block(S, {element(S, 400, 99), element(S, 900, 90)})},
                               {block(S, {element(S, 130, 90)})}));
    sf.AddSubsistema(subsystem(Category4, {block(S, {element(S, 5200, 99.5)}), block(S, {element(S, 9100, 99)})},
                               {block(S, {element(S, 3300, 99.9)})}));
    // A direct MTTFd beyond the last row of the table, and one on a row.
    Subsistema* beyond = subsystem(Category2, {block(S, {element(S, 20, 60)})}, {});
    beyond->SetMTTFdFrom(MTTFdDirect);
    beyond->SetDirectMTTFd(150.0);
    beyond->SetDirectDCAvg(95.0);
    beyond->SetRequeriment(DemandRateLow, 0);
    sf.AddSubsistema(beyond);
    Subsistema* onARow = subsystem(Category3, {block(S, {element(S, 20, 60)})}, {block(S, {element(S, 20, 60)})});
    onARow->SetMTTFdFrom(MTTFdDirect);
    onARow->SetDirectMTTFd(47.0);
    onARow->SetDirectDCAvg(75.0);
    sf.AddSubsistema(onARow);
}

void noLookUp(FuncData& sf)
{
    // DCavg below high in category 4, MTTFd below 30 in category 1: no table applies.
    sf.AddSubsistema(subsystem(Category4, {block(S, {element(S, 100, 95)})}, {block(S, {element(S, 100, 95)})}));
    sf.AddSubsistema(subsystem(Category1, {block(S, {element(S, 25, 0)})}, {}));
    // An element never operated has no MTTFd; a channel without blocks gives none, nor does
    // one whose block takes its MTTFd from elements and holds none.
    sf.AddSubsistema(subsystem(Category3, {block(S, {b10d(S, 1e6, 0, 0, 90), element(S, 50, 90)})}, {}));
    sf.AddSubsistema(subsystem(Category3, {block(S, {element(S, 50, 90)})}, {block(S, {})}));
}

// Subsystems: MTTFd, T10d, DCavg, PFH, PL, first and second channel MTTFd.
const FunctionPin Pins[] = {
    {"sensor, logic and actuator of mixed elements",
     sensorLogicActuator,
     1,
     {
         {0x1.75c4e5754cc98p+4, 0x1.2b03eb0efe68bp+1, 0x1.42e752e3ea36dp+6, 0x1.08c3bb8280657p-20, 'd',
          0x1.a46c4d0ce28d1p+4, 0x1.42d859a06e821p+4},
         {0x1.529e29dfc2179p+7, 0x1.0ee4ee905481ap+4, 0x1.8ce7bc14e2d8cp+6, 0x1.e8356b6f58bfbp-27, 'e',
          0x1.5072d753bd026p+7, 0x1.54c71fd9eb0c4p+7},
         {0x1.32bdce51aa47ep+5, 0x1.eac94a96f5f8cp+1, 0x1.33c1b236d2744p+6, 0x1.f53a0981b50b3p-22, 'd',
          0x1.32bdce51aa47ep+5, 0x1.32bdce51aa47ep+5},
     },
     0x1.89e2a8b9cc59cp-20,
     'c'},
    {"categories 2, 1 and B",
     lowerCategories,
     1,
     {
         {0x1.5e89192d1e296p+5, 0x1.186dae03cd262p+2, 0x1.64d85db9b4b87p+6, 0x1.8cb14053e99afp-20, 'c',
          0x1.5e89192d1e296p+5, 0x1.b18c6318c6319p+4},
         {0x1.08p+5, 0x1.a66666dp+1, 0x1.18p+6, 0x1.f09b082ea2aacp-20, 'c',
          0x1.08p+5, 0x1.08p+4},
         {0x1.9p+6, 0x1.fd8ddca000001p+3, 0x0p+0, 0x1.3204341733ce4p-20, 'c',
          0x1.3e78a99461d5ap+7, 0x1.8p+1},
         {0x1.2333333333333p+3, 0x1.d1eb859333333p-1, 0x0p+0, 0x1.a36e2eb1c432dp-17, 'a',
          0x1.2333333333333p+3, 0x1.8p+1},
     },
     0x1.1cac1f227e1aap-16,
     'a'},
    {"fault exclusions",
     faultExclusions,
     1,
     {
         {0x1.5697036abc9e4p+5, 0x1.12126966b518ep+2, 0x1.7852d66c01e96p+6, 0x1.4cfbce1707cb1p-23, 'd',
          0x1.ep+5, 0x1.233134f1ac89p+4},
         {0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 'e',
          0x1.8p+1, 0x1.8p+1},
         {0x0p+0, 0x0p+0, 0x1.68p+6, 0x0p+0, 'd',
          0x1.ep+4, 0x1.8p+1},
     },
     0x1.4cfbce1707cb1p-23,
     'd'},
    {"direct entries and trimmed channels",
     directEntries,
     1,
     {
         {0x1.a4p+5, 0x0p+0, 0x1.75p+6, 0x1.ea7c3a5721a17p-24, 'd',
          0x1.8p+1, 0x1.8p+1},
         {0x0p+0, 0x0p+0, 0x0p+0, 0x1.a857bfb2f280fp-26, 'e',
          0x1.8p+1, 0x1.8p+1},
         {0x0p+0, 0x0p+0, 0x0p+0, 0x1.92a737110e454p-20, 'c',
          0x1.8p+1, 0x1.8p+1},
         {0x1.9p+6, 0x1.53af3f27f0b68p+4, 0x1.6ff65244b7e4ep+6, 0x1.7082190074479p-25, 'e',
          0x1.14ec4ec4ec4edp+8, 0x1.04p+7},
         {0x1.388p+11, 0x1.4a746b1273722p+8, 0x1.8e701e6c98f75p+6, 0x1.f2142a1963f3p-31, 'e',
          0x1.9da2e8ba2e8bap+11, 0x1.9c8p+11},
         {0x1.2cp+7, 0x0p+0, 0x1.7cp+6, 0x1.0e79bea889dbfp-22, 'd',
          0x1.8p+1, 0x1.8p+1},
         {0x1.78p+5, 0x0p+0, 0x1.2cp+6, 0x1.67b4194cad2cdp-22, 'd',
          0x1.8p+1, 0x1.8p+1},
     },
     0x1.309f117ff05d3p-19,
     'c'},
    {"nothing to look up",
     noLookUp,
     0,
     {
         {0x1.9p+6, 0x1.4000005p+3, 0x1.7cp+6, 0x0p+0, '-',
          0x1.9p+6, 0x1.9p+6},
         {0x1.9p+4, 0x1.4000005p+1, 0x0p+0, 0x0p+0, '-',
          0x1.9p+4, 0x1.8p+1},
         {0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, '-',
          0x0p+0, 0x1.8p+1},
         {0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, '-',
          0x1.9p+5, 0x0p+0},
     },
     0x0p+0,
     '-'},
};

void expectPinned(const SubsystemBase& s, const SubsystemPin& expected)
{
    EXPECT_TRUE(sameBits("MTTFd", s.GetMTTFd(), expected.mttfd));
    EXPECT_TRUE(sameBits("T10d", s.GetT10d(), expected.t10d));
    EXPECT_TRUE(sameBits("DCavg", s.GetDCAvg(), expected.dcAvg));
    EXPECT_TRUE(sameBits("PFH", s.GetPFh(), expected.pfh));
    EXPECT_EQ(s.GetPL(), expected.pl);
    EXPECT_TRUE(sameBits("first channel", s.GetFirstChannel()->GetMTTFd(), expected.firstChannelMTTFd));
    EXPECT_TRUE(sameBits("second channel", s.GetSecondChannel()->GetMTTFd(), expected.secondChannelMTTFd));
}

void expectPinned(FuncData& sf, const FunctionPin& pin, int recalculated)
{
    EXPECT_EQ(recalculated, pin.recalculated);
    sf.ComputePFh();
    EXPECT_TRUE(sameBits("function PFH", sf.GetPFh(), pin.pfh));
    EXPECT_EQ(sf.ComputePLfromPFh(sf.GetPFh()), pin.pl);
    ASSERT_EQ(sf.GetSubsistemas()->size(), pin.subsystems.size());
    size_t index = 0;
    for (const auto& held : *sf.GetSubsistemas()) {
        SCOPED_TRACE(index);
        expectPinned(*held, pin.subsystems[index++]);
    }
}

TEST(StandardRecalculation, PinnedToTheBit)
{
    for (const FunctionPin& pin : Pins) {
        SCOPED_TRACE(pin.name);
        FuncData sf;
        pin.build(sf);
        expectPinned(sf, pin, sf.RecalculateAllSubsystems());
        // A second recalculation starts from the values of the first.
        expectPinned(sf, pin, sf.RecalculateAllSubsystems());
    }
}

// The graphic model takes its elements from the model's map by id, skipping ids the map
// lacks.
BloquePLGfx graphicBlock(std::initializer_list<long> ids)
{
    BloquePLGfx b;
    for (long id : ids)
        b.AddElementRefToBl(id);
    return b;
}

TEST(GraphicRecalculation, PinnedToTheBit)
{
    ElementMap elements;
    elements[1] = element(S, 150, 99);
    elements[2] = b10d(S, 2e6, 1200, 300, 90);
    elements[3] = measured(S, 80, 60);
    elements[4] = element(S, 210, 90, 1);
    elements[5] = element(S, 75, 99);
    elements[6] = element(S, 45, 90);
    elements[7] = element(S, 120, 0);
    const long context = BloquePLGfx::ContextOf(elements);

    SubsistemaPLGfx guard;
    guard.SetCategory(Category3);
    guard.GetFirstChannelGfx()->AddBlock(graphicBlock({1, 2}));
    guard.GetFirstChannelGfx()->AddBlock(graphicBlock({3, 99}));
    guard.GetSecondChannelGfx()->AddBlock(graphicBlock({4, 5}));
    BloquePLGfx direct = graphicBlock({6});
    direct.SetMTTFdFrom(BlockMTTFdDirect);
    direct.SetMTTFdDirect(140.0);
    guard.GetSecondChannelGfx()->AddBlock(direct);
    SubsistemaPLGfx monitored;
    monitored.SetCategory(Category2);
    monitored.GetFirstChannelGfx()->AddBlock(graphicBlock({6, 2}));
    monitored.GetTestChannelGfx()->AddBlock(graphicBlock({7}));
    // Every element its block names has gone from the model: nothing gives the channel an MTTFd.
    SubsistemaPLGfx orphaned;
    orphaned.SetCategory(Category1);
    orphaned.GetFirstChannelGfx()->AddBlock(graphicBlock({98, 99}));

    const std::pair<SubsistemaPLGfx*, SubsystemPin> pins[] = {
        {&guard,
         {0x1.935c6376bdc5dp+5, 0x1.42b04fe2dd7efp+2, 0x1.545c89d74166p+6, 0x1.4124e93f59472p-22, 'd',
          0x1.9fc3afbad11a1p+5, 0x1.86b29aca6b29ap+5}},
        {&monitored,
         {0x1.66ca019838e56p+5, 0x1.1f08018e55ebp+2, 0x1.68p+6, 0x1.9a4537c148b0fp-21, 'd', 0x1.66ca019838e56p+5,
          0x1.ep+6}},
        {&orphaned, {0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, '-', 0x0p+0, 0x1.8p+1}},
    };
    for (const auto& [subsystem, pin] : pins) {
        for (int pass = 0; pass < 2; ++pass) {
            SCOPED_TRACE(pass);
            subsystem->ReCalculate(*subsystem, 1, context);
            expectPinned(*subsystem, pin);
        }
    }
}

} // namespace
