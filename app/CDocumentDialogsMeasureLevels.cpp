// The dialogs that revise the required levels of a hazard's measures and settle the safety
// functions of copied measures.
#include "app/CDocumentDialogs.h"

#include "platform/MessageBoxStyles.h"
#include "riskui/measures/CChangeMCPLr.h"
#include "riskui/measures/CCopySFFilterDlg.h"
#include "riskui/measures/CSFAndPLrModidyDlg.h"

namespace {
// The definition carries the level its measure is to take, as the document reads it back.
void giveDefinitionLevel(PerformanceLevelCalculation::CommonSFData& definition,
                         const RiskAssessmentUI::MeasureLevelAnswer& level)
{
    const char letter = level.level > 0 ? char('a' + level.level - 1) : PerformanceLevelCalculation::NoPL;
    definition.SetAnalisysPLr(letter);
    definition.SetDirectPLr(letter);
    definition.SetPLrOption(level.direct ? PerformanceLevelCalculation::PLrDirect
                                         : PerformanceLevelCalculation::PLrFromAnalysis);
    definition.SetFreq(level.frequency);
    definition.SetLesion(level.lesion);
    definition.SetProb(level.probability);
    definition.SetCategory(level.category);
}
} // namespace

bool CDocumentDialogs::ChangeMeasurePLrs(QWidget* parent, CMovrekDoc& document, RisksAssessmentSpace::CRiskZone& point,
                                         RisksAssessmentSpace::RiskData& hazard, std::vector<MeasurePLrRecord>& records)
{
    RiskAssessmentUI::CChangeMCPLr dialog(dialogParent(parent));
    dialog.SetDocument(&document);
    dialog.SetAccessPoint(&point);
    dialog.SetHazard(&hazard);
    if (dialog.DoModal() != MsgBox::IDOK)
        return false;
    records.clear();
    for (const RiskAssessmentUI::CChangeMCPLr::PLrData& entry : dialog.GetPLrData()) {
        MeasurePLrRecord record;
        record.Level = {entry.finalLevel, entry.frequency,   entry.lesion,
                        entry.probability, entry.category, entry.probabilityW};
        record.SILKind = entry.direct;
        record.Position = entry.position;
        records.push_back(record);
    }
    return true;
}

bool CDocumentDialogs::FilterCopiedMeasures(QWidget* parent, const CMovrekDoc& document,
                                            RisksAssessmentSpace::CRiskZone* point, RisksAssessmentSpace::RiskData& hazard,
                                            const std::vector<int>& positions, bool otherAccessPoint,
                                            std::vector<int>& duplicated, std::vector<int>& newPLr)
{
    RiskAssessmentUI::CCopySFFilterDlg dialog(dialogParent(parent));
    dialog.SetDocument(&document);
    dialog.SetCopyData(point, &hazard, positions);
    dialog.m_otherAccessPoint = otherAccessPoint ? 1 : 0;
    if (dialog.DoModal() != MsgBox::IDOK)
        return false;
    dialog.GetNewSFPositions(duplicated);
    dialog.GetNewPLrPositions(newPLr);
    return true;
}

bool CDocumentDialogs::ModifyCopiedMeasures(QWidget* parent, const RisksAssessmentSpace::userDefHRN& scoring,
                                            RisksAssessmentSpace::CRiskZone* point, CMovrekDoc& document,
                                            RisksAssessmentSpace::RiskData& hazard, const std::vector<int>& duplicated,
                                            const std::vector<int>& newPLr, CopiedMeasureEdits& edits)
{
    RiskAssessmentUI::CSFAndPLrModidyDlg dialog(&scoring, dialogParent(parent));
    dialog.SetDocument(&document);
    dialog.SetAccessPoint(point);
    dialog.SetHazard(&hazard);
    dialog.SetMCsForPLr(newPLr);
    dialog.SetMCsForSF(duplicated);
    if (dialog.DoModal() != MsgBox::IDOK)
        return false;
    edits = {};
    for (const RiskAssessmentUI::CSFAndPLrModidyDlg::SFAndPLrData& entry : dialog.GetSFAndPLrData()) {
        edits.standard.push_back(entry.standard);
        giveDefinitionLevel(edits.standard.back(), entry);
        edits.graphic.push_back(entry.graphic);
        giveDefinitionLevel(edits.graphic.back(), entry);
        edits.graphic.back().SetProbSILW(entry.probabilityW);
    }
    for (const RiskAssessmentUI::MeasureLevelAnswer& level : dialog.GetPLrData())
        edits.levels.push_back({{level.level, level.frequency, level.lesion, level.probability, level.category,
                                 level.probabilityW},
                                level.direct});
    return true;
}
