#pragma once

#include "AppServicesFixture.h"
#include "PdfText.h"
#include "app/CExModuleManager.h"
#include "app/CMainFrame.h"
#include "app/CMenuResources.h"
#include "document/CMovrekDoc.h"
#include "document/CPrintWorkList.h"
#include "platform/CSecretStore.h"
#include "platform/CSettingsStore.h"
#include "platform/CWordApplication.h"
#include "reports/CReportAssembler.h"
#include "reports/CSelection.h"

#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// The program with PL modules as the build made them, loaded from a modules folder of the
// test's own, and a project open in its main frame: the report's module parts, joined as the
// program joins them and converted to PDF by the office program.
class ModuleReportEndToEnd : public AppServicesFixture
{
protected:
    // The module files ("PLDiagram.so") to load; then the project is the derived fixture's.
    void loadModules(const QStringList& fileNames)
    {
        ASSERT_TRUE(modules.isValid() && config.isValid() && output.isValid());
        for (const QString& fileName : fileNames) {
            const QString built = QDir(builtProgramFolder()).filePath(QStringLiteral("modulos/") + fileName);
            ASSERT_TRUE(QFile::copy(built, QDir(modules.path()).filePath(fileName)))
                << "build the module first: " << qPrintable(built);
        }
        ASSERT_EQ(manager().LoadModulesFromFolder(modules.path()), 1);
        ASSERT_EQ(manager().GetModuleCount(), int(fileNames.size()));
        logOnEditor();
        // The main menu as the program hands it to its frame, so the report is asked for there.
        host->SetMenus(mainMenu.get(), nullptr);
        frame = std::make_unique<CMainFrame>(*host, *settings, secrets, &document);
        document.SetFrame(frame.get());
    }
    void TearDown() override
    {
        document.SetFrame(nullptr);
        frame.reset();
        host->SetMenus(nullptr, nullptr);
        manager().UnloadModules();
        AppServicesFixture::TearDown();
    }

    CExModuleManager& manager() const { return host->GetModuleManager(); }

    // The main report with the Word output and the report options given.
    void chooseOptions(std::initializer_list<int> codes)
    {
        CPrintWorkList& works = document.GetPrintWork();
        works.RemoveAll();
        works.Add(std::make_unique<CPrintWorkWord>());
        for (const int option : codes)
            works.AddOption(CPrintWorkList::MainReportKind, option, QString());
    }

    static bool officeInstalled() { return !WordAutomation::CWordApplication::FindOfficeProgram().isEmpty(); }

    // The part joined into a report and converted to PDF: the text the PDF shows, one blank
    // between words whatever its layout; empty with a failure when a step fails.
    QString joinedPdfText(const QString& part)
    {
        CReportAssembler report;
        WordAutomation::CSelection selection(report);
        if (!selection.InsertFile(part)) {
            ADD_FAILURE() << qPrintable(report.ErrorString());
            return {};
        }
        const QString joined = output.filePath(QStringLiteral("report.rtf"));
        if (!report.Save(joined)) {
            ADD_FAILURE() << qPrintable(report.ErrorString());
            return {};
        }
        return ConvertedPdfText(joined, output.filePath(QStringLiteral("report.pdf")));
    }

    QTemporaryDir modules;
    QTemporaryDir config;
    QTemporaryDir output;
    std::unique_ptr<CSettingsStore> settings =
        std::make_unique<CSettingsStore>(QStringLiteral("Software\\Qentar\\Qentar"), config.path());
    CSecretStore secrets{CSecretStore::Backend::MemoryOnly};
    CMovrekDoc document;
    std::unique_ptr<QMenuBar> mainMenu = CMenuResources::BuildMainMenu();
    std::unique_ptr<CMainFrame> frame;
};
