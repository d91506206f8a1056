#include "modules/pldiagram/mapping/CPLDiagramMappingModel.h"

#include "plcalc/diagram/CPLDiagramData.h"

long CPLDiagramMappingModel::CreateSubsystem(long layoutId, PerformanceLevelCalculation::Subsistema& data)
{
    return m_model.TransformSBToPLGfxData(layoutId, &data, 0, 1);
}

bool CPLDiagramMappingModel::ReplaceSubsystem(long subsystemId, PerformanceLevelCalculation::Subsistema& data,
                                              long layoutId, int copyName)
{
    return m_model.ReplaceSubsystem(subsystemId, &data, layoutId, copyName) != 0;
}
