#pragma once

#include "AppServicesFixture.h"
#include "BenchProject.h"
#include "DocumentTestHost.h"
#include "app/ZubLanguage.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

// The program's services over the language database of the build's program folder, with a
// user data folder of their own, and the benchmarks' large project, for the benchmarks of the
// windows, with their application.
class BenchServices
{
public:
    // The benchmark's application on the offscreen platform.
    BenchServices(int& argc, char** argv) : m_application(offscreen(argc), argv) {}

    // False, with a line on the error output, when the language database cannot be opened.
    bool Open()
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
        BenchProject::buildProject(m_project, BenchProject::SmallProject);
        return true;
    }
    CMovrekDoc& Project() { return m_project; }

private:
    static int& offscreen(int& argc)
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return argc;
    }

    QApplication m_application;
    QTemporaryDir m_userData;
    std::unique_ptr<ServicesHost> m_services;
    DocumentTestHost::FixedClock m_clock;
    CMovrekDoc m_project{&m_clock};
};
