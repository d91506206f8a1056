#include "app/CMovrekAppServices.h"

#include "exchange/ExchangeXMLHeader.h"
#include "platform/CSettingsStore.h"

#include <QDir>

int CMovrekAppServices::ReadExchangeXMLHeader(const QString& path, QString& projectFile, QString& projectName,
                                              QString& projectDescription, int& minimumLevel, int& minimumCategory)
{
    ExchangeXMLHeader header{projectFile, projectName, projectDescription, minimumLevel, minimumCategory};
    if (!header.Read(path))
        return 0;
    projectFile = header.projectFile;
    projectName = header.projectName;
    projectDescription = header.projectDescription;
    minimumLevel = header.minimumLevel;
    minimumCategory = header.minimumCategory;
    return 1;
}

namespace {

const QString CorvaneKey = QStringLiteral("Corvane");
const QString InstallationPathValue = QStringLiteral("InstallationPath");
// The longest installation path the tool's installer records.
constexpr int LongestInstallationPath = 519;

} // namespace

bool CMovrekAppServices::IsCorvaneInstalled() const
{
    return CSettingsStore().KeyExists(CorvaneKey);
}

int CMovrekAppServices::GetCorvaneProjectInstallPath(QString& path) const
{
    const CSettingsStore settings;
    if (!settings.ValueExists(CorvaneKey, InstallationPathValue))
        return 0;
    const QString value = settings.GetString(CorvaneKey, InstallationPathValue);
    if (value.size() > LongestInstallationPath)
        return 0;
    path = value;
    return 1;
}

int CMovrekAppServices::OpenCorvaneXML(const QString& path)
{
    QString folder;
    if (!IsCorvaneInstalled() || path.isEmpty() || !GetCorvaneProjectInstallPath(folder))
        return 0;
    return startProgram(QDir(folder).filePath(QStringLiteral("Corvane")), {path}) ? 1 : 0;
}
