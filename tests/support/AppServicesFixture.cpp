#include "AppServicesFixture.h"

#include "TestData.h"
#include "app/dbUserData.h"
#include "document/CMovrekDoc.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

void AppServicesFixture::SetUp()
{
    LanguageDbFixture::SetUp();
    exec(QStringLiteral("CREATE TABLE [EN-1394-F1-TIPOS_EN] (ID INTEGER, Descripcion TEXT);"
                        "CREATE TABLE [EN-1394-E1-TIPOS_EN] (ID INTEGER, Descripcion TEXT);"
                        "CREATE TABLE [D_TECHNOLOGY_EN] (ID INTEGER, Descripcion TEXT, Val INTEGER);"
                        "CREATE TABLE [EN-1394-FTIPO_EN] (ID INTEGER, Descripcion TEXT);"
                        "CREATE TABLE [PSMRS_SIMB_EN] (ID TEXT, Descripcion TEXT);"));
    insert("EN-1394-F1-TIPOS", {{2, "Separation"}, {1, "Diversity"}});
    insert("EN-1394-E1-TIPOS", {{3, "Input"}, {1, "Logic"}});
    insert("D_TECHNOLOGY", {{1, "Electrical", 0}, {2, "Pneumatic", 0}, {1, "Electrical (second)", 0}});
    insert("EN-1394-FTIPO", {{1, "Stop function"}, {2, "Reset function"}});
    insert("PSMRS_SIMB", {{"A", "x"}, {"B", "y"}});
    insert("EN-1394-F1", {{3, 3, "Separation", 20}, {2, 5, "Separation", 15}});
    insert("MOVREK_STRTABLE", {{33001, "More buttons"}, {40, QString(300, QLatin1Char('t'))}});
    insert("MOVREK_UI", {{"FILTER_259", QString(259, QLatin1Char('f'))}, {"FILTER_260", QString(260, QLatin1Char('f'))},
                         {"LABEL_EVERYTHING", "All"}});
    ZubLanguage english;
    ASSERT_EQ(db.Open(english), 1);
    host = std::make_unique<ServicesHost>(&db);
    host->SetProgramFolder(dir.path());
    host->SetUserDataFolder(app.userDataFolder);
    host->LoadReferenceCaches();
}

QString AppServicesFixture::builtProgramFolder()
{
    return ::builtProgramFolder();
}

void AppServicesFixture::copyBundle(const QString& name) const
{
    const QString from = QDir(builtProgramFolder()).filePath(name);
    ASSERT_TRUE(QFile::exists(from)) << "build the resource bundles first: " << qPrintable(from);
    ASSERT_TRUE(QFile::copy(from, QDir(dir.path()).filePath(name)));
}

void AppServicesFixture::logOnEditor() const
{
    dbUserData user;
    user.Perfil = 1;
    host->SetLoggedUser(user, true);
}

void AppServicesFixture::logOnViewer() const
{
    dbUserData user;
    user.Perfil = 2;
    host->SetLoggedUser(user, true);
}

void AppServicesFixture::knowOnlyElementTypes(const std::vector<qint16>& types) const
{
    exec(QStringLiteral("DELETE FROM [MATRIX_ELEMENTS_EN];"));
    std::vector<QVariantList> rows;
    for (qint16 type : types)
        rows.push_back({type, type * 1000, 0, 0, 0, 0, QStringLiteral("Type %1").arg(type), QStringLiteral("T")});
    insert(QStringLiteral("MATRIX_ELEMENTS"), rows);
    host->LoadReferenceCaches();
}

void AppServicesFixture::lockProject(CMovrekDoc& document, bool certified) const
{
    if (certified) {
        logOnEditor();
        document.GetCertificate().fingerprint[0] = 1;
    } else {
        logOnViewer();
    }
}

void AppServicesFixture::asEachWhoMayNotEdit(CMovrekDoc& document, const std::function<void()>& attempt) const
{
    {
        SCOPED_TRACE("read-only user");
        lockProject(document, false);
        attempt();
    }
    {
        SCOPED_TRACE("certified project");
        lockProject(document, true);
        attempt();
    }
}
