#pragma once

#include "document/CMovrekDoc.h"
#include "riskdata/CRiskZone.h"

#include <functional>
#include <memory>

// The graphic PL model of the PL diagram benchmarks: access points 1 to accessPoints, and
// safety functions spread over them, each of category 3 subsystems whose two channels hold one
// block of elements.
namespace PLBenchModel {

struct Shape
{
    int functions = 0;
    int subsystemsPerFunction = 0;
    int elementsPerChannel = 0;
    int accessPoints = 0;
    char plr = 'c';
};

// Finishes the element of the id, at the position given in the block of the function's
// subsystem (counted from 0), and answers the layout element the subsystem stands on (-1: none).
using ElementShaper = std::function<long(PerformanceLevelCalculation::BElement& element, long id, long function,
                                         int subsystem, int position)>;

inline void build(CMovrekDoc& project, const Shape& shape, const ElementShaper& shapeElement)
{
    using namespace PerformanceLevelCalculation;
    project.SetPLCalculationModule(CMovrekDoc::PLDiagramModel);
    for (int id = 1; id <= shape.accessPoints; ++id) {
        auto point = std::make_unique<RisksAssessmentSpace::CRiskZone>();
        point->SetID(id);
        point->SetAccessPointType(2);
        point->SetDescription(QStringLiteral("Access point %1").arg(id));
        project.GetAccessPointsArray().Add(std::move(point));
    }
    CPLDiagramData& model = project.GetPLGfxData();
    long element = 0;
    long subsystemId = 0;
    for (long function = 1; function <= shape.functions; ++function) {
        FuncDataPLGfx safetyFunction;
        safetyFunction.SetName(QStringLiteral("Safety function %1").arg(function));
        safetyFunction.SetAccessPointId(qint32(1 + function % shape.accessPoints));
        safetyFunction.SetPLrOption(PLrDirect);
        safetyFunction.SetDirectPLr(shape.plr);
        safetyFunction.SetNop(1000);
        for (int s = 0; s < shape.subsystemsPerFunction; ++s) {
            SubsistemaPLGfx subsystem;
            subsystem.SetName(QStringLiteral("Subsystem %1").arg(++subsystemId));
            subsystem.SetCategory(Category3);
            subsystem.SetPLFrom(PLFromCategory);
            long standing = -1;
            for (SCanalPLGfx* channel : {subsystem.GetFirstChannelGfx(), subsystem.GetRealSecondChannel()}) {
                BloquePLGfx block;
                block.SetName(QStringLiteral("Block"));
                for (int e = 0; e < shape.elementsPerChannel; ++e) {
                    BElement part;
                    part.SetName(QStringLiteral("Element %1").arg(element + 1));
                    standing = shapeElement(part, ++element, function, s, e);
                    model.GetMapOfElements()[element] = part;
                    block.AddElementRefToBl(element);
                }
                channel->AddBlock(block);
            }
            model.InsertSBPair(subsystemId, subsystem);
            if (LayoutMatrixSpace::CLayoutElement* onLayout = project.LayoutFindElementById(standing))
                onLayout->GetSBRefs()->IdRefAdd(subsystemId);
            safetyFunction.GetPLGfxSubsystems()->IdRefAdd(subsystemId);
        }
        model.InsertSFPair(function, safetyFunction);
    }
}

} // namespace PLBenchModel
