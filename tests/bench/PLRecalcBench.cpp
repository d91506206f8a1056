// Recalculates every safety function of a standard-model project (each of 3 subsystems of
// categories 3, 4 and 3, each with 2 channels of 6 elements in 2 blocks; elements of direct
// MTTFd, of B10d and of a measure's DC, some excluded from faults), then each function's PFH
// and PL, for 1,000 and 10,000 functions; prints the best of several runs beside the same
// arithmetic over flat arrays of the same values, checks that both give the same bits and
// exits non-zero when they differ or 10,000 functions take more than 25 ms would on the
// machine where the flat arithmetic takes 0.66 ms.
#include "plcalc/AnnexKTables.h"
#include "plcalc/FuncData.h"
#include "plcalc/PLCommonDCData.h"
#include "riskdata/CAccessPoints.h"
#include "riskdata/CRiskZone.h"

#include <QElapsedTimer>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <limits>
#include <memory>
#include <random>
#include <vector>

using namespace PerformanceLevelCalculation;
using RisksAssessmentSpace::CAccessPoints;
using RisksAssessmentSpace::CRiskZone;

namespace {

constexpr int Subsystems = 3;
constexpr int Channels = 2;
constexpr int Blocks = 2;
constexpr int ElementsPerBlock = 3;
constexpr int ElementsPerChannel = Blocks * ElementsPerBlock;
constexpr int AccessPoints = 10;
// 25 ms for 10,000 functions where the flat arithmetic takes 0.66 ms: machines differ by
// several times, so the bound holds against the flat arithmetic of the same run.
constexpr double BoundRatio = 25.0 / 0.66;
constexpr int BoundFunctions = 10000;

sbCategories categoryOf(int subsystem)
{
    return subsystem == 1 ? Category4 : Category3;
}

// ---- the project through the data classes

class Generator
{
public:
    double uniform(double low, double high) { return std::uniform_real_distribution<double>(low, high)(engine); }
    bool oneIn(int n) { return std::uniform_int_distribution<int>(0, n - 1)(engine) == 0; }
    double pick(std::initializer_list<double> values)
    {
        return values.begin()[std::uniform_int_distribution<size_t>(0, values.size() - 1)(engine)];
    }

private:
    std::mt19937_64 engine{13849};
};

// The kinds take turns along the block: direct MTTFd and DC, MTTFd from B10d, DC from a
// measure. Category 4 channels are long-lived and highly covered; a few elements of
// category 3 cannot fail, never a whole block.
BElement makeElement(Generator& random, sbCategories category, int position)
{
    const bool high = category == Category4;
    const double mttfd = high ? random.uniform(300.0, 3000.0) : random.uniform(20.0, 300.0);
    const double dc = high ? random.uniform(99.0, 99.9) : random.pick({60.0, 75.0, 90.0, 95.0, 99.0});
    BElement e;
    switch (position % ElementsPerBlock) {
    case 0:
        e.SetMTTFdFrom(ElementMTTFdDirect);
        e.SetMTTFdDirect(mttfd);
        e.SetDirectDC(dc);
        break;
    case 1: {
        const double operations = random.uniform(500.0, 20000.0);
        e.SetMTTFdFrom(ElementMTTFdFromB10d);
        e.SetB10d(mttfd * operations / 10.0);
        e.SetProcCycles(random.uniform(0.0, 1000.0));
        e.SetNop(operations);
        e.SetDirectDC(dc);
        break;
    }
    default:
        e.SetMTTFdFrom(ElementMTTFdDirect);
        e.SetMTTFdDirect(mttfd);
        e.SetDCFrom(ElementDCFromMeasure);
        e.SetDCFromMeasures(dc);
        break;
    }
    e.SetFaultExclusion(!high && position != 0 && random.oneIn(25) ? 1 : 0);
    return e;
}

std::unique_ptr<FuncData> makeFunction(Generator& random)
{
    auto function = std::make_unique<FuncData>(1);
    for (int s = 0; s < Subsystems; ++s) {
        auto* subsystem = new Subsistema();
        const sbCategories category = categoryOf(s);
        subsystem->SetCategory(category);
        subsystem->FillCategoryRequeriments(category);
        subsystem->SetMeasuresCCF(70.0);
        subsystem->SetCCFFrom(CCFFromMeasures);
        for (SCanal* channel : {&subsystem->GetFirstCanal(), &subsystem->GetSecondCanal()}) {
            for (int b = 0; b < Blocks; ++b) {
                Bloque block;
                for (int e = 0; e < ElementsPerBlock; ++e)
                    block.AddElement(makeElement(random, category, e));
                channel->AddBlock(block);
            }
        }
        function->AddSubsistema(subsystem);
    }
    return function;
}

void fillProject(CAccessPoints& points, int functions)
{
    Generator random;
    for (int p = 0; p < AccessPoints; ++p) {
        auto point = std::make_unique<CRiskZone>();
        point->SetID(p + 1);
        for (int f = p; f < functions; f += AccessPoints)
            point->GetSFList().push_back(makeFunction(random));
        points.Add(std::move(point));
    }
}

template <class Visit>
void forEachFunction(const CAccessPoints& points, Visit visit)
{
    for (int p = 0; p < points.GetSize(); ++p) {
        for (const auto& function : points.GetAt(p)->GetSFList())
            visit(*function);
    }
}

// The figures both versions give: per subsystem MTTFd, DCavg, PFH and PL, then per
// function PFH and PL.
struct Results
{
    std::vector<double> numbers;
    std::vector<char> letters;

    void clear()
    {
        numbers.clear();
        letters.clear();
    }
    // To the bit.
    bool operator==(const Results& other) const
    {
        const auto same = [](double a, double b) {
            return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
        };
        return letters == other.letters
            && std::equal(numbers.begin(), numbers.end(), other.numbers.begin(), other.numbers.end(), same);
    }
};

void recalculate(CAccessPoints& points, std::vector<char>& functionPLs)
{
    functionPLs.clear();
    points.RecalculateAllSafetyFunctions();
    forEachFunction(points, [&](FuncData& function) {
        function.ComputePFh();
        functionPLs.push_back(function.ComputePLfromPFh(function.GetPFh()));
    });
}

Results resultsOf(const CAccessPoints& points, const std::vector<char>& functionPLs)
{
    Results results;
    forEachFunction(points, [&](FuncData& function) {
        for (const auto& subsystem : *function.GetSubsistemas()) {
            results.numbers.insert(results.numbers.end(),
                                   {subsystem->GetMTTFd(), subsystem->GetDCAvg(), subsystem->GetPFh()});
            results.letters.push_back(std::as_const(*subsystem).GetPL());
        }
    });
    forEachFunction(points, [&](FuncData& function) { results.numbers.push_back(function.GetPFh()); });
    results.letters.insert(results.letters.end(), functionPLs.begin(), functionPLs.end());
    return results;
}

// ---- the same arithmetic over flat arrays

// Element values in project order: function, subsystem, channel, block, element.
struct FlatProject
{
    std::vector<double> mttfd;
    std::vector<double> dc;
    std::vector<std::uint8_t> excluded;
};

FlatProject flatten(const CAccessPoints& points)
{
    FlatProject flat;
    forEachFunction(points, [&](FuncData& function) {
        for (const auto& subsystem : *function.GetSubsistemas()) {
            for (SCanal* channel : {&subsystem->GetFirstCanal(), &subsystem->GetSecondCanal()}) {
                for (const Bloque& block : channel->GetBlockLst()) {
                    for (const BElement& element : block.GetElementList()) {
                        flat.mttfd.push_back(element.GetMTTFd());
                        flat.dc.push_back(element.GetdDC());
                        flat.excluded.push_back(std::uint8_t(element.IsFaultExclusion()));
                    }
                }
            }
        }
    });
    return flat;
}

struct FlatChannel
{
    double mttfd;
    double dc;
};

FlatChannel flatChannel(const FlatProject& flat, size_t first)
{
    double blockRate = 0.0;
    double blockWeighted = 0.0;
    for (size_t b = first; b < first + ElementsPerChannel; b += ElementsPerBlock) {
        double rate = 0.0;
        double dcRate = 0.0;
        double dcWeighted = 0.0;
        for (size_t e = b; e < b + ElementsPerBlock; ++e) {
            rate += 1.0 / flat.mttfd[e];
            if (!flat.excluded[e]) {
                dcWeighted += flat.dc[e] / flat.mttfd[e];
                dcRate += 1.0 / flat.mttfd[e];
            }
        }
        const double mttfd = 1.0 / rate;
        // Snapped to the whole percent, as the model keeps a block's DC and a DCavg.
        const double dc = dcRate > 0.0 ? WeightedDC(dcWeighted, dcRate) : 0.0;
        blockWeighted += dc / mttfd;
        blockRate += 1.0 / mttfd;
    }
    return {1.0 / blockRate, blockWeighted / blockRate};
}

double symmetrised(double first, double second)
{
    return first == second ? first : 2.0 / 3.0 * (first + second - 1.0 / (1.0 / first + 1.0 / second));
}

double annexKPFh(sbCategories category, double mttfd, double dcAvg)
{
    const PLRow* table = nullptr;
    size_t rows = 0;
    if (category == Category4 && dcAvg >= 99.0 && mttfd >= 30.0) {
        table = PLTableCat4High.data();
        rows = PLTableCat4High.size();
    } else if (category == Category3 && dcAvg >= 60.0) {
        table = dcAvg < 90.0 ? PLTableCat3Low.data() : PLTableCat3Medium.data();
        rows = PLTableCat3Low.size();
    }
    if (!table || mttfd < 3.0)
        return 0.0;
    for (size_t r = 0; r < rows; ++r) {
        if (table[r].MTTFd == mttfd)
            return table[r].PFh;
        if (table[r].MTTFd > mttfd) {
            const PLRow& lower = table[r - 1];
            return lower.PFh + (table[r].PFh - lower.PFh) / (table[r].MTTFd - lower.MTTFd) * (mttfd - lower.MTTFd);
        }
    }
    return table[rows - 1].PFh;
}

void recalculateFlat(const FlatProject& flat, int functions, Results& results)
{
    results.clear();
    std::vector<double> functionPFh(size_t(functions), 0.0);
    std::vector<char> functionPL(size_t(functions), 'z');
    size_t element = 0;
    for (int f = 0; f < functions; ++f) {
        for (int s = 0; s < Subsystems; ++s) {
            const sbCategories category = categoryOf(s);
            const FlatChannel first = flatChannel(flat, element);
            const FlatChannel second = flatChannel(flat, element + ElementsPerChannel);
            element += Channels * ElementsPerChannel;
            const double cap = category == Category4 ? 2500.0 : 100.0;
            const double mttfd = symmetrised(std::min(first.mttfd, cap), std::min(second.mttfd, cap));
            const double dc = WeightedDC(first.dc / first.mttfd + second.dc / second.mttfd,
                                         1.0 / first.mttfd + 1.0 / second.mttfd);
            const double pfh = annexKPFh(category, mttfd, dc);
            const char pl = PLCommonSubsystemData::ComputePLfromPFh(pfh);
            results.numbers.insert(results.numbers.end(), {mttfd, dc, pfh});
            results.letters.push_back(pl);
            functionPFh[size_t(f)] += pfh;
            functionPL[size_t(f)] = std::min(functionPL[size_t(f)], pl);
        }
    }
    for (size_t f = 0; f < size_t(functions); ++f) {
        results.numbers.push_back(functionPFh[f]);
        functionPL[f] = std::min(functionPL[f], PLCommonSubsystemData::ComputePLfromPFh(functionPFh[f]));
    }
    results.letters.insert(results.letters.end(), functionPL.begin(), functionPL.end());
}

// ---- timing

double bestMs(int runs, const std::function<void()>& run)
{
    double best = std::numeric_limits<double>::infinity();
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        run();
        best = std::min(best, double(timer.nsecsElapsed()) / 1e6);
    }
    return best;
}

struct Figures
{
    double modelMs;
    double flatMs;
    bool same;
};

Figures measure(int functions)
{
    CAccessPoints points;
    fillProject(points, functions);
    const FlatProject flat = flatten(points);
    const int runs = functions > 1000 ? 40 : 200;
    std::vector<char> functionPLs;
    Figures figures{};
    figures.modelMs = bestMs(runs, [&] { recalculate(points, functionPLs); });
    Results flatResults;
    figures.flatMs = bestMs(runs, [&] { recalculateFlat(flat, functions, flatResults); });
    figures.same = flatResults == resultsOf(points, functionPLs);
    return figures;
}

} // namespace

int main()
{
    bool passed = true;
    for (const int functions : {1000, BoundFunctions}) {
        const Figures figures = measure(functions);
        std::printf("%6d functions: recalculation %8.3f ms, flat arrays %7.3f ms, ratio %6.1fx%s\n", functions,
                    figures.modelMs, figures.flatMs, figures.modelMs / figures.flatMs,
                    figures.same ? "" : "  RESULTS DIFFER");
        passed = passed && figures.same;
        if (functions == BoundFunctions && figures.modelMs > BoundRatio * figures.flatMs) {
            std::printf("bound missed: %d functions must take at most %.1fx the flat arithmetic\n", functions,
                        BoundRatio);
            passed = false;
        }
    }
    return passed ? 0 : 1;
}
