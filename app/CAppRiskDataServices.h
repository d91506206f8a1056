#pragma once

#include "riskdata/RiskDataServices.h"

class CMovrekAppServices;

// The program's answers to the hazards' questions: the language database's hazard and norm
// tables, the picture folder remembered by the application, and the file dialogs over the
// main window. Installed for the life of the application.
class CAppRiskDataServices : public RisksAssessmentSpace::RiskDataServices
{
public:
    explicit CAppRiskDataServices(CMovrekAppServices& app);

    int GetRiskTypeByCode(int code, int& type) const override;
    int GetRiskDescByCode(int code, QString& text) const override;
    int GetNormById(int id, QString& code, QString& title) const override;
    // No project document exists in the program yet: no scoring template.
    const RisksAssessmentSpace::userDefHRN* GetActiveScoringTemplate() const override;
    QString AskPictureToOpen(const QString& filter, const QString& folder) override;
    QString AskPictureToSave(const QString& folder) override;
    QString GetLastUsedImageFolder() const override;
    void SetLastUsedImageFolder(const QString& filePath) override;
    int ReadFactorTable(int factorId, const FactorSink& add) const override;
    int ReadHRNBands(const BandSink& add) const override;
    int GetModeDesc(int modeId, QString& text) const override;
    // Without a project document the measures carry their own implementation data.
    int IsImplSameVal() const override;
    // Reads the file through the application services.
    int ImportSafetyFunctionTemplate(const QString& path, PerformanceLevelCalculation::FuncData& function) override;

private:
    CMovrekAppServices& m_app;
};
