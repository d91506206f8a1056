#pragma once

#include "modules/pldiagram/mapping/IMappingModel.h"

namespace PerformanceLevelCalculation {
class CPLDiagramData;
}

// The document's graphic PL model as the target of a mapping application.
class CPLDiagramMappingModel : public IMappingModel
{
public:
    explicit CPLDiagramMappingModel(PerformanceLevelCalculation::CPLDiagramData& model) : m_model(model) {}

    long CreateSubsystem(long layoutId, PerformanceLevelCalculation::Subsistema& data) override;
    bool ReplaceSubsystem(long subsystemId, PerformanceLevelCalculation::Subsistema& data, long layoutId,
                          int copyName) override;

private:
    PerformanceLevelCalculation::CPLDiagramData& m_model;
};
