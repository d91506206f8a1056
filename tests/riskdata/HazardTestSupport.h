#pragma once

#include "RiskRecordTestSupport.h"
#include "plcalc/FuncData.h"
#include "riskdata/ModeData.h"
#include "riskdata/RiskDataServices.h"
#include "riskdata/RiskGenData.h"

#include <deque>
#include <map>

// Shared helpers of the tests of hazards, modes and hazard entries.
namespace HazardTest {

using namespace RisksAssessmentSpace;

// The program's services as the test sets them: hazard types and norms from tables, the
// active project's scoring template, and picture dialogs answered from a script.
class ScriptedServices : public RiskDataServices
{
public:
    std::map<int, int> riskTypes;
    std::map<int, std::pair<QString, QString>> norms;
    const userDefHRN* scoring = nullptr;
    std::deque<QString> openAnswers; // empty answers cancel
    std::deque<QString> saveAnswers;
    QString lastFolder;
    std::map<int, QString> modeNames;
    int implSameVal = 0;
    // Safety-function templates by path; a path not listed fails to read.
    std::map<QString, PerformanceLevelCalculation::FuncData> sfTemplates;

    int GetRiskTypeByCode(int code, int& type) const override
    {
        const auto it = riskTypes.find(code);
        if (it == riskTypes.end())
            return 0;
        type = it->second;
        return 1;
    }
    int GetNormById(int id, QString& code, QString& title) const override
    {
        const auto it = norms.find(id);
        if (it == norms.end())
            return 0;
        code = it->second.first;
        title = it->second.second;
        return 1;
    }
    const userDefHRN* GetActiveScoringTemplate() const override { return scoring; }
    QString AskPictureToOpen(const QString&, const QString&) override { return next(openAnswers); }
    QString AskPictureToSave(const QString&) override { return next(saveAnswers); }
    QString GetLastUsedImageFolder() const override { return lastFolder; }
    void SetLastUsedImageFolder(const QString& path) override { lastFolder = path; }
    int GetModeDesc(int modeId, QString& text) const override
    {
        const auto it = modeNames.find(modeId);
        if (it == modeNames.end())
            return 0;
        text = it->second;
        return 1;
    }
    int IsImplSameVal() const override { return implSameVal; }
    int ImportSafetyFunctionTemplate(const QString& path, PerformanceLevelCalculation::FuncData& function) override
    {
        const auto it = sfTemplates.find(path);
        if (it == sfTemplates.end())
            return 0;
        function = it->second;
        return 1;
    }

private:
    static QString next(std::deque<QString>& answers)
    {
        if (answers.empty())
            return {};
        const QString answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

// A measure with the given option path, PLr, safety function and category.
inline MCData measure(std::vector<int> options, int PLr = 0, quint32 sf = 0, int category = 0)
{
    MCData m;
    m.ReplaceOptions(options);
    m.SetPlrOrSIL(PLr, 0);
    m.SetSFId(sf);
    m.SetCategory(category);
    return m;
}

// A hazard holding copies of the measures.
inline void giveMeasures(RiskData& hazard, const std::vector<MCData>& measures)
{
    hazard.AllocateMCArray(0);
    for (const MCData& m : measures)
        hazard.GetMCData()->push_back(std::make_unique<MCData>(m));
}

// A scoring template with the four classic factors and no function factor.
inline std::unique_ptr<userDefHRN> fourFactorTemplate()
{
    auto scoring = std::make_unique<userDefHRN>();
    for (int id = 1; id <= 4; ++id)
        scoring->AddFactorMap(id, mapOfFactors());
    return scoring;
}

// A hazard's current-version form, for comparing whole hazards.
inline QByteArray formOf(RiskData& hazard)
{
    return storedBytes([&](CArchive& ar) { hazard.Serialize(ar, RiskRecordTest::CurrentVersion, 0); });
}

} // namespace HazardTest
