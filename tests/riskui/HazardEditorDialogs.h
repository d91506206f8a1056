#pragma once

#include "../document/HazardDocument.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/HRNGapData.h"
#include "riskdata/RiskGenData.h"
#include "riskdata/userDefHRN.h"

#include <map>
#include <optional>
#include <vector>

// The editors of the table, scripted: each answers OK with what the test set, Cancel without
// it, and records what it was asked.
struct HazardEditorDialogs : DocumentTestHost::ScriptedDialogs
{
    std::optional<QString> text;
    QStringList textRequests;
    bool AskText(QWidget* parent, const TextInputRequest& request, QString& entered) override
    {
        textRequests << QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
                            .arg(request.caption, request.prompt)
                            .arg(request.limit)
                            .arg(request.emptyAllowed)
                            .arg(request.newLines)
                            .arg(request.text)
                            .arg(parent != nullptr);
        if (!text)
            return false;
        entered = *text;
        return true;
    }

    struct References
    {
        unsigned group;
        QString message;
    };
    std::vector<References> references;
    void ShowHazardReferences(QWidget*, RisksAssessmentSpace::CRiskZone&, unsigned group, int, const QString& message) override
    {
        references.push_back({group, message});
    }

    // The HRN dialog: the factor map and HRN it answers with, and the factor sets it was opened for.
    std::optional<std::pair<std::map<int, int>, int>> hrn;
    std::vector<int> hrnSets;
    bool EditHazardHRN(QWidget*, const RisksAssessmentSpace::userDefHRN&, const RisksAssessmentSpace::RiskData&, int factorSet, std::map<int, int>& factors,
                       int& value) override
    {
        hrnSets.push_back(factorSet);
        if (!hrn)
            return false;
        factors = hrn->first;
        value = hrn->second;
        return true;
    }

    // The gap status dialog: the statuses the user leaves.
    std::optional<QStringList> statuses;
    std::vector<int> gapCopyFlags;
    bool EditGapStatuses(QWidget*, CMovrekDoc&, int copyFlag, int, const RisksAssessmentSpace::HRNGapData&, RisksAssessmentSpace::HRNGapData& edited) override
    {
        gapCopyFlags.push_back(copyFlag);
        if (!statuses)
            return false;
        edited.ClearStatusList();
        for (const QString& status : *statuses)
            edited.AddStatus(status);
        return true;
    }

    // The measure list and wizard: the list's report, whether it answers OK, the wizard's answer.
    IDocumentDialogs::HazardMeasureChoice measureChoice;
    bool listOk = false;
    bool wizardOk = false;
    QStringList measureSteps;
    bool SelectHazardMeasure(QWidget*, bool byTasks, RisksAssessmentSpace::RiskData& hazard, RisksAssessmentSpace::RiskGenData&, RisksAssessmentSpace::CRiskZone&, int number,
                             HazardMeasureChoice& choice) override
    {
        measureSteps << QStringLiteral("list %1 %2").arg(byTasks).arg(number);
        if (measureChoice.created) {
            // The list makes the hazard's first measure array, as the program's does.
            if (!hazard.GetMCData())
                hazard.AllocateMCArray(0);
            hazard.GetMCData()->push_back(std::make_unique<RisksAssessmentSpace::MCData>(HazardTest::measure({1})));
            measureChoice.measure = hazard.GetMCCount() - 1;
        }
        choice = measureChoice;
        return listOk;
    }
    bool EditHazardMeasure(QWidget*, RisksAssessmentSpace::CRiskZone&, RisksAssessmentSpace::RiskData&, int measure, RisksAssessmentSpace::RiskGenData&) override
    {
        measureSteps << QStringLiteral("wizard %1").arg(measure);
        return wizardOk;
    }
};
