#pragma once

#include "AppServicesFixture.h"
#include "BenchProject.h"
#include "DocumentTestHost.h"
#include "app/ZubLanguage.h"

#include <QApplication>
#include <QGuiApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

// The program's services over the build's shipped English language database, with a user data
// folder of their own, as the benchmarks of windows need them.
class BenchServices
{
public:
    // False, with a line on stderr, when the language database cannot be opened.
    bool Start()
    {
        const QString programFolder =
            QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("../../bin"));
        {
            DocumentTestHost::DocumentApp opener;
            opener.programFolder = programFolder;
            opener.userDataFolder = m_userData.path();
            ZubLanguage english;
            if (!GetLanguageDb().Open(english)) {
                std::fprintf(stderr, "the language database of %s could not be opened\n", qPrintable(programFolder));
                return false;
            }
        }
        m_services = std::make_unique<ServicesHost>(&GetLanguageDb());
        m_services->SetProgramFolder(programFolder);
        m_services->SetUserDataFolder(m_userData.path());
        m_services->LoadReferenceCaches();
        return true;
    }

private:
    QTemporaryDir m_userData;
    std::unique_ptr<ServicesHost> m_services;
};

// An offscreen run of a window benchmark: the application, the program's services and the small
// project of the benchmarks.
struct BenchWindowRun
{
    BenchWindowRun(int& argc, char** argv) : application((qputenv("QT_QPA_PLATFORM", "offscreen"), argc), argv) {}

    // False, with a line on stderr, when the services cannot start.
    bool Start()
    {
        if (!services.Start())
            return false;
        BenchProject::buildProject(project, BenchProject::SmallProject);
        return true;
    }

    QApplication application;
    BenchServices services;
    DocumentTestHost::FixedClock clock;
    CMovrekDoc project{&clock};
};

// An offscreen run of a data benchmark: the application without windows, the program's services
// and an empty project on a clock that stands still.
struct BenchDocumentRun
{
    BenchDocumentRun(int& argc, char** argv) : application((qputenv("QT_QPA_PLATFORM", "offscreen"), argc), argv) {}

    QGuiApplication application;
    BenchServices services;
    DocumentTestHost::FixedClock clock;
    CMovrekDoc project{&clock};
};
