#pragma once

#include "plcalc/diagram/CPLDiagramData.h"
#include "riskdata/CAccessPoints.h"
#include "riskdata/MCData.h"
#include "riskdata/RiskData.h"

#include <QString>

#include <initializer_list>
#include <memory>
#include <vector>

// Subsystems and safety functions of the graphic PL model built from their numbers.
namespace GraphicModelTestSupport {

using namespace PerformanceLevelCalculation;

// The ids of a model map in their order.
inline std::vector<long> mapKeys(const auto& map)
{
    std::vector<long> ids;
    for (const auto& entry : map)
        ids.push_back(entry.first);
    return ids;
}

// A subsystem whose PL and PFH were entered directly.
inline SubsistemaPLGfx directSubsystem(const QString& name, char pl, double pfh)
{
    SubsistemaPLGfx s;
    s.SetName(name);
    s.SetPLFrom(PLDirect);
    s.SetPL(pl);
    s.SetDirectPFh(pfh);
    return s;
}

// A category B subsystem from the tables with a direct MTTFd, its basic safety
// principles confirmed and a PFH as from an earlier computation: it passes, with the
// note that category B has no diagnostics.
inline SubsistemaPLGfx categoryBSubsystem(const QString& name, double mttfd)
{
    SubsistemaPLGfx s;
    s.SetChannelsPFh(5e-6);
    s.SetName(name);
    s.SetCategory(CategoryB);
    s.SetPLFrom(PLFromCategory);
    s.SetMTTFdFrom(MTTFdDirect);
    s.SetDirectMTTFd(mttfd);
    s.SetRequeriment(BasicPrinciplesUsed, 1);
    return s;
}

inline FuncDataPLGfx safetyFunction(const QString& name, char plr, double nop, std::initializer_list<long> subsystems,
                                    qint32 accessPoint = 0)
{
    FuncDataPLGfx f;
    f.SetName(name);
    f.SetPLrOption(PLrDirect);
    f.SetDirectPLr(plr);
    f.SetNop(nop);
    f.SetAccessPointId(accessPoint);
    for (long id : subsystems)
        f.GetPLGfxSubsystems()->IdRefAdd(id);
    return f;
}

// A block of the graphic model referring to the elements by id.
inline BloquePLGfx gfxBlock(const QString& name, std::initializer_list<long> elements)
{
    BloquePLGfx b;
    b.SetName(name);
    for (long id : elements)
        b.AddElementRefToBl(id);
    return b;
}

// Gives the access point one hazard in a mode "Normal", with a measure for each safety function given.
inline void addHazardWithMeasures(RisksAssessmentSpace::CRiskZone& point, std::initializer_list<quint32> functions)
{
    point.AddRiskCode(1, 1);
    point.AddMode(1, -1, QStringLiteral("Normal"), nullptr, 0, 0, 0, 0, nullptr);
    RisksAssessmentSpace::RiskData& hazard = *point.GetModesLst().front()->GetAt(0);
    hazard.SetApplied(1);
    hazard.AllocateMCArray(0);
    for (quint32 function : functions) {
        auto measure = std::make_unique<RisksAssessmentSpace::MCData>();
        measure->SetSFId(function);
        hazard.GetMCData()->push_back(std::move(measure));
    }
}

// An access point whose one hazard has a measure for each safety function given.
inline std::unique_ptr<RisksAssessmentSpace::CRiskZone> pointWithMeasures(int id, std::initializer_list<quint32> functions)
{
    auto point = std::make_unique<RisksAssessmentSpace::CRiskZone>();
    point->SetID(id);
    addHazardWithMeasures(*point, functions);
    return point;
}

// The safety-function ids of the measures of the first hazard of pointWithMeasures.
inline std::vector<quint32> measureSFIds(RisksAssessmentSpace::CRiskZone& point)
{
    std::vector<quint32> ids;
    for (const auto& measure : *point.GetModesLst().front()->GetAt(0)->GetMCData())
        ids.push_back(measure->GetSFId());
    return ids;
}

// A model of the export's cases, lent the access points given: access point 1 holds a
// function with a direct-PL, a category 2 and a category 3 subsystem and a missing
// subsystem id, one whose only subsystem is excluded from faults and one without
// subsystems; access point 2 holds none; a function of access point 9 has no place.
inline void buildExportModel(CPLDiagramData& model, RisksAssessmentSpace::CAccessPoints& accessPoints)
{
    const auto addPoint = [&](int id, const QString& name) {
        auto point = std::make_unique<RisksAssessmentSpace::CRiskZone>();
        point->SetID(id);
        point->SetDescription(name);
        accessPoints.Add(std::move(point));
    };
    addPoint(1, QStringLiteral("Zugang T\u00fcr \u00e9"));
    addPoint(2, QStringLiteral("Hopper"));
    model.SetAccessPointArray(&accessPoints);

    ElementMap& elements = model.GetMapOfElements();
    BElement& fromB10d = elements[1];
    fromB10d.SetName(QStringLiteral("Valve"));
    fromB10d.SetMTTFdFrom(ElementMTTFdFromB10d);
    fromB10d.SetB10d(1999999.9);
    fromB10d.SetNop(3600.7);
    BElement& excluded = elements[2];
    excluded.SetName(QStringLiteral("Cam"));
    excluded.SetMTTFdDirect(40);
    excluded.SetFaultExclusion(1);
    BElement& direct = elements[3];
    direct.SetName(QStringLiteral("Switch"));
    direct.SetMTTFdDirect(50);
    direct.SetMT(15);

    SubsistemaPLGfx directPL = directSubsystem(QStringLiteral("Logic"), 'e', 2.47e-8);
    directPL.SetReference(QStringLiteral("PNOZ <1> & \"2\""));
    directPL.SetManufacturer(QStringLiteral("Maker"));
    directPL.SetCategory(Category4);
    model.InsertSBPair(4, directPL);

    SubsistemaPLGfx category2;
    category2.SetName(QStringLiteral("Valves"));
    category2.SetCategory(Category2);
    category2.SetChannelsMTTFd(100);
    category2.SetChannelsPFh(1.2345e-6);
    category2.GetFirstChannelGfx()->AddBlock(gfxBlock(QStringLiteral("V1"), {1}));
    category2.GetTestChannelGfx()->AddBlock(gfxBlock(QStringLiteral("T1"), {2, 77}));
    category2.GetTestChannelGfx()->SetTest(1);
    model.InsertSBPair(5, category2);

    SubsistemaPLGfx category3;
    category3.SetName(QStringLiteral("Doors"));
    category3.SetCategory(Category3);
    category3.SetChannelsMTTFd(62.5);
    category3.GetFirstChannelGfx()->AddBlock(gfxBlock(QStringLiteral("D1"), {3}));
    category3.GetRealSecondChannel()->AddBlock(gfxBlock(QStringLiteral("D2"), {3}));
    category3.GetTestChannelGfx()->AddBlock(gfxBlock(QStringLiteral("unused"), {1}));
    model.InsertSBPair(6, category3);

    SubsistemaPLGfx faultExcluded = directSubsystem(QStringLiteral("Guard lock"), 'e', 0.0);
    faultExcluded.SetFaultExclusion(1);
    model.InsertSBPair(7, faultExcluded);

    FuncDataPLGfx stop = safetyFunction(QStringLiteral("Stop"), 'd', 1000, {6, 5, 4, 99}, 1);
    stop.SetType(QStringLiteral("STO"));
    model.InsertSFPair(10, stop);
    model.InsertSFPair(11, safetyFunction(QStringLiteral("Locked"), 'c', 1000, {7}, 1));
    model.InsertSFPair(12, safetyFunction(QStringLiteral("Nothing"), '-', 1000, {}, 1));
    model.InsertSFPair(13, safetyFunction(QStringLiteral("Nowhere"), 'a', 1000, {4}, 9));
}

} // namespace GraphicModelTestSupport
