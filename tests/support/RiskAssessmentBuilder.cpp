#include "RiskAssessmentBuilder.h"

#include "document/CMovrekDoc.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/MCData.h"
#include "riskdata/ModeData.h"
#include "riskdata/RiskData.h"

#include <memory>

namespace RiskAssessmentBuilder {

using RisksAssessmentSpace::CRiskZone;
using RisksAssessmentSpace::MCData;
using RisksAssessmentSpace::ModeData;
using RisksAssessmentSpace::RiskData;

void AddAccessPoint(CMovrekDoc& document, int id, const QString& description, const QString& uuid, int column)
{
    auto point = std::make_unique<CRiskZone>(CRiskZone::Rectangle, 40 + column * 500, 40, 480 + column * 500, 600);
    point->SetID(id);
    point->SetDescription(description);
    point->SetUUID(uuid);
    document.AddAccessPoint(std::move(point));
}

ModeData& AddTask(CRiskZone& point, int modeId, const QString& name, std::initializer_list<int> codes)
{
    for (int code : codes)
        point.AddRiskCode(code, 1);
    point.AddMode(modeId, -1, name, nullptr, 0, 0, 0, 0, nullptr);
    ModeData& task = *point.GetModesLst().back();
    for (int index = 0; index < task.GetCount(); ++index) {
        task.GetAt(index)->SetApplied(1);
        task.GetAt(index)->AllocateMCArray(0);
    }
    return task;
}

MCData& AddMeasure(RiskData& hazard, long safetyFunction, std::initializer_list<int> options, int plr)
{
    auto measure = std::make_unique<MCData>();
    measure->SetSFId(quint32(safetyFunction));
    for (int option : options)
        measure->AddOption(option);
    measure->SetPlrOrSIL(plr, 1);
    hazard.GetMCData()->push_back(std::move(measure));
    return *hazard.GetMCData()->back();
}

} // namespace RiskAssessmentBuilder
