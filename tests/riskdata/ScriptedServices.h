#pragma once

#include "plcalc/FuncData.h"
#include "riskdata/RiskDataServices.h"

#include <deque>
#include <map>

namespace HazardTest {

using namespace RisksAssessmentSpace;

// The program's services as the test sets them: hazard types and norms from tables, the
// active project's scoring template, and picture dialogs answered from a script.
class ScriptedServices : public RiskDataServices
{
public:
    std::map<int, int> riskTypes;
    std::map<int, QString> riskDescriptions;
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
    int GetRiskDescByCode(int code, QString& text) const override
    {
        const auto it = riskDescriptions.find(code);
        if (it == riskDescriptions.end())
            return 0;
        text = it->second;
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
    int ReadFactorTable(int, const FactorSink&) const override { return 0; }
    int ReadHRNBands(const BandSink&) const override { return 0; }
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

} // namespace HazardTest
