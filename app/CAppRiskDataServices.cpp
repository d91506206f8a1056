#include "app/CAppRiskDataServices.h"

#include "app/CMovrekAppServices.h"
#include "app/CQentarLanguageDb.h"

#include <QFileDialog>

CAppRiskDataServices::CAppRiskDataServices(CMovrekAppServices& app)
    : m_app(app)
{
}

int CAppRiskDataServices::GetRiskTypeByCode(int code, int& type) const
{
    return m_app.GetRiskTypeByCode(code, type);
}

int CAppRiskDataServices::GetRiskDescByCode(int code, QString& text) const
{
    return m_app.GetRiskDescByCode(code, text);
}

int CAppRiskDataServices::GetNormById(int id, QString& code, QString& title) const
{
    return m_app.GetNormById(id, code, title);
}

const RisksAssessmentSpace::userDefHRN* CAppRiskDataServices::GetActiveScoringTemplate() const
{
    return nullptr;
}

QString CAppRiskDataServices::AskPictureToOpen(const QString& filter, const QString& folder)
{
    return QFileDialog::getOpenFileName(m_app.mainWindow(), {}, folder, CMovrekAppServices::QtFileFilter(filter));
}

QString CAppRiskDataServices::AskPictureToSave(const QString& folder)
{
    return QFileDialog::getSaveFileName(m_app.mainWindow(), {}, folder, QStringLiteral("PNG (*.png)"));
}

QString CAppRiskDataServices::GetLastUsedImageFolder() const
{
    return m_app.GetLastUsedImageFolder();
}

void CAppRiskDataServices::SetLastUsedImageFolder(const QString& filePath)
{
    m_app.SetLastUsedImageFolder(filePath);
}

int CAppRiskDataServices::ReadFactorTable(int factorId, const FactorSink& add) const
{
    return m_app.GetLanguageDb().GetStandardFactorMap(factorId, add);
}

int CAppRiskDataServices::ReadHRNBands(const BandSink& add) const
{
    return m_app.GetLanguageDb().GetHRNMap(add);
}

int CAppRiskDataServices::GetModeDesc(int modeId, QString& text) const
{
    return m_app.GetModeDesc(modeId, text);
}

int CAppRiskDataServices::IsImplSameVal() const
{
    return 0;
}

int CAppRiskDataServices::ImportSafetyFunctionTemplate(const QString& path, PerformanceLevelCalculation::FuncData& function)
{
    return m_app.ImportSafetyFunctionTemplate(path, function);
}
