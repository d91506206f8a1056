#pragma once

#include "AppServicesFixture.h"

#include "app/ZubLanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

// The application's services over a copy of the English language database the build made from
// the shipped SQL, so that the calculators read the shipped norm tables; a test may change its
// copy (exec, which runs on the file read) to make edge rows.
class BuiltLanguageDb : public LanguageDbFixture
{
protected:
    void SetUp() override
    {
        LanguageDbFixture::SetUp();
        const QString built = QDir(QCoreApplication::applicationDirPath())
                                  .absoluteFilePath(QStringLiteral("../bin/databases/MOVREKDATA_EN.DB"));
        ASSERT_TRUE(QFile::exists(built)) << "build the QentarDatabases target first";
        QFile::remove(databasePath());
        ASSERT_TRUE(QFile::copy(built, databasePath()));
        QFile::setPermissions(databasePath(), QFile::ReadOwner | QFile::WriteOwner);
        ZubLanguage english;
        ASSERT_EQ(db.Open(english), 1);
        host = std::make_unique<ServicesHost>(&db);
        host->SetProgramFolder(dir.path());
        host->SetUserDataFolder(app.userDataFolder);
        host->LoadReferenceCaches();
    }
    // Marks every reference table the database lists as checked against its standard, or as
    // provisional, as the shipped rows are.
    void markReferenceTables(bool checked) const
    {
        exec(QStringLiteral("UPDATE [REFERENCE_CHECKS_EN] SET Verificada=%1;").arg(checked ? 1 : 0));
    }
    std::unique_ptr<ServicesHost> host;
};
