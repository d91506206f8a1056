#pragma once

#include "DocumentLayoutBuilder.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutOutputElement.h"
#include "../riskdata/ZoneTestSupport.h"

#include <memory>
#include <vector>

// The large project of the benchmarks: access points of 25 hazard entries in the modes
// "Normal" and "Setting" (50 hazards), each hazard applied with one measure whose option is its
// code, and a layout that grows with the access points.
namespace BenchProject {

constexpr int SmallProject = 200; // access points
constexpr int EntriesPerAccessPoint = 25;
constexpr int ElementPairs = 1000; // for the small project

inline std::unique_ptr<RisksAssessmentSpace::CRiskZone> accessPoint(int id)
{
    using namespace RisksAssessmentSpace;
    auto zone = std::make_unique<CRiskZone>();
    zone->SetID(id);
    zone->SetDescription(QStringLiteral("Access point %1").arg(id));
    for (int code = 1; code <= EntriesPerAccessPoint; ++code)
        zone->AddRiskCode(code, code % 3 + 1);
    zone->AddMode(1, -1, QStringLiteral("Normal"), nullptr, 0, 0, 0, 0, nullptr);
    zone->AddMode(2, -1, QStringLiteral("Setting"), nullptr, 0, 0, 0, 0, nullptr);
    for (const auto& mode : zone->GetModesLst()) {
        for (int i = 0; i < mode->GetCount(); ++i) {
            RiskData& hazard = *mode->GetAt(i);
            const int code = zone->GetGenericRiskData()[size_t(i)]->GetCode();
            hazard.SetDescription(QStringLiteral("Hazard %1 in %2").arg(code).arg(mode->GetDescription()));
            hazard.SetApplied(1);
            HazardTest::giveMeasures(hazard, {HazardTest::measure({code})});
        }
    }
    return zone;
}

// 2,000 layout elements and 2,000 links for 200 access points.
inline void buildProject(CMovrekDoc& document, int accessPoints)
{
    using namespace LayoutFixtureTypes;
    using LayoutMatrixSpace::CLayoutInputElement;
    using LayoutMatrixSpace::CLayoutOutputElement;
    for (int id = 1; id <= accessPoints; ++id)
        document.GetAccessPointsArray().Add(accessPoint(id));
    DocumentLayoutBuilder layout(document);
    std::vector<CLayoutOutputElement*> outputs;
    std::vector<CLayoutInputElement*> inputs;
    const int pairs = ElementPairs * accessPoints / SmallProject;
    for (int i = 0; i < pairs; ++i) {
        inputs.push_back(&layout.place<CLayoutInputElement>(3000 + i, InputType));
        outputs.push_back(&layout.place<CLayoutOutputElement>(3000 + pairs + i, OutputType));
    }
    for (int i = 0; i < pairs; ++i) {
        layout.link(*inputs[size_t(i)], *outputs[size_t(i)]);
        layout.link(*inputs[size_t(i)], *outputs[size_t((i + 1) % pairs)]);
    }
}

} // namespace BenchProject
