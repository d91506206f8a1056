#pragma once

// A project of the standard PL model for the PL tree benchmarks: access points of safety
// functions, each of category 3 subsystems whose two channels hold blocks of elements, every
// function computed.
#include "RiskAssessmentBuilder.h"
#include "document/CMovrekDoc.h"
#include "plcalc/BElement.h"
#include "plcalc/Bloque.h"
#include "plcalc/FuncData.h"
#include "plcalc/SCanal.h"
#include "plcalc/Subsistema.h"
#include "riskdata/CAccessPoints.h"
#include "riskdata/CRiskZone.h"

#include <QUuid>

namespace PLTreeBenchModel {

struct Shape
{
    int accessPoints = 0;
    int functionsPerAccessPoint = 0;
    int subsystemsPerFunction = 0;
    int blocksPerChannel = 0;
    int elementsPerBlock = 0;
};

inline PerformanceLevelCalculation::Subsistema* subsystem(const Shape& shape, int number)
{
    auto* made = new PerformanceLevelCalculation::Subsistema();
    made->SetName(QStringLiteral("SB %1").arg(number));
    made->SetCategory(PerformanceLevelCalculation::Category3);
    made->FillCategoryRequeriments(PerformanceLevelCalculation::Category3);
    made->SetMT(20);
    made->SetCCFFrom(PerformanceLevelCalculation::CCFFromDirect);
    made->SetDirectCCF(70);
    int element = 0;
    for (PerformanceLevelCalculation::SCanal* channel : {&made->GetFirstCanal(), &made->GetSecondCanal()})
        for (int b = 0; b < shape.blocksPerChannel; ++b) {
            PerformanceLevelCalculation::Bloque block;
            block.SetName(QStringLiteral("BL%1").arg(b));
            block.SetMT(20);
            for (int e = 0; e < shape.elementsPerBlock; ++e) {
                PerformanceLevelCalculation::BElement part;
                part.SetName(QStringLiteral("Element %1").arg(++element));
                part.SetMTTFdFrom(PerformanceLevelCalculation::ElementMTTFdDirect);
                // Some elements wear within their mission time, so the checks have findings.
                part.SetMTTFdDirect(e == 0 ? 150 : 30);
                part.SetDCFrom(PerformanceLevelCalculation::ElementDCDirect);
                part.SetDirectDC(90);
                part.SetMT(20);
                block.AddElement(part);
            }
            channel->AddBlock(block);
        }
    return made;
}

inline void buildProject(CMovrekDoc& project, const Shape& shape)
{
    project.SetPLCalculationModule(CMovrekDoc::StandardPLModel);
    int subsystems = 0;
    for (int id = 1; id <= shape.accessPoints; ++id) {
        RiskAssessmentBuilder::AddAccessPoint(project, id, QStringLiteral("Access point %1").arg(id),
                                              QUuid::createUuidV5(QUuid(), QString::number(id)).toString(), id % 4);
        RisksAssessmentSpace::CRiskZone& point = *project.GetAccesPointById(id);
        for (unsigned f = 1; f <= unsigned(shape.functionsPerAccessPoint); ++f) {
            PerformanceLevelCalculation::FuncData sf(1);
            sf.SetName(QStringLiteral("Safety function %1").arg(f));
            sf.SetPLrOption(PerformanceLevelCalculation::PLrDirect);
            sf.SetDirectPLr('d');
            for (int s = 0; s < shape.subsystemsPerFunction; ++s)
                sf.AddSubsistema(subsystem(shape, ++subsystems));
            point.AddSF(f, sf);
        }
    }
    project.GetAccessPointsArray().RecalculateAllSafetyFunctions();
}

} // namespace PLTreeBenchModel
