#include "AppServicesFixture.h"
#include "ScopedClockAndGuids.h"
#include "SaveDialogScript.h"
#include "SistemaExportProject.h"

#include "app/CMenuResources.h"
#include "app/MenuTranslator.h"
#include "document/CMovrekDoc.h"
#include "platform/CSettingsStore.h"

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>

namespace {

// The File menu's item of the command; null when the menu lacks it.
QAction* fileMenuItem(const QMenuBar& bar, int command)
{
    const QList<QAction*> menus = bar.actions();
    if (menus.isEmpty() || !menus.front()->menu())
        return nullptr;
    for (QAction* item : menus.front()->menu()->actions())
        if (MenuTranslator::CommandId(item) == command)
            return item;
    return nullptr;
}

class SistemaExportRoad : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        logOnEditor();
        document = std::make_unique<CMovrekDoc>();
        SistemaExportProject::Fill(*document);
        document->SetDialogs(&dialogs);
        program = QDir(folder.path()).filePath(QStringLiteral("sistema"));
        QFile file(program);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\nexit 1\n");
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
        // The fixture's small language database lacks the tables a new document reads.
        host->boxes.clear();
    }
    void TearDown() override
    {
        CSettingsStore().DeleteKey(QStringLiteral("SISTEMA"));
        document->SetDialogs(nullptr);
        document.reset();
        AppServicesFixture::TearDown();
    }

    const ScopedClockAndGuids stamps;
    QTemporaryDir folder;
    QString program;
    SaveDialogScript dialogs;
    std::unique_ptr<CMovrekDoc> document;
};

} // namespace

TEST_F(SistemaExportRoad, FileMenuExportWritesTheChosenFileAndOffersItToTheRecordedHandler)
{
    const std::unique_ptr<QMenuBar> menu = CMenuResources::BuildMainMenu();
    QAction* item = fileMenuItem(*menu, CMovrekDoc::ExportToSISTEMACommand);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("Export to &SISTEMA..."));

    ASSERT_TRUE(CSettingsStore().WriteString(QStringLiteral("SISTEMA"), QStringLiteral("ProgramPath"), program));
    const QString chosen = QDir(folder.path()).filePath(QStringLiteral("press line.ssm"));
    dialogs.answer = chosen;
    // OK to where the file went, then Yes to opening it.
    host->boxAnswers = {MsgBox::IDOK, MsgBox::IDYES};
    EXPECT_TRUE(document->OnCommand(MenuTranslator::CommandId(item)));

    EXPECT_EQ(dialogs.asked.size(), 3);
    QFile written(chosen);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().contains("<table table_name=\"dcmeasureops\">"));
    ASSERT_EQ(host->boxes.size(), 2u);
    EXPECT_EQ(host->boxes[0].prompt, QStringLiteral("The file was written to:\n") + QDir::toNativeSeparators(chosen)) << "where the file went";
    EXPECT_EQ(host->boxes[1].prompt, QStringLiteral("File generated, do you want to open it?"));
    EXPECT_EQ(host->startedPrograms, (std::vector<QStringList>{{program, chosen}})) << "the path as one argument";
    EXPECT_FALSE(document->GetProjectUUID().isEmpty());
}

TEST_F(SistemaExportRoad, WithoutAProgramForSISTEMANothingIsAsked)
{
    // A setting that names no program counts as none.
    ASSERT_TRUE(CSettingsStore().WriteString(QStringLiteral("SISTEMA"), QStringLiteral("ProgramPath"),
                                             QDir(folder.path()).filePath(QStringLiteral("missing"))));
    const QString chosen = QDir(folder.path()).filePath(QStringLiteral("x.ssm"));
    dialogs.answer = chosen;
    document->OnExportToSISTEMA();
    EXPECT_TRUE(QFile::exists(chosen));
    ASSERT_EQ(host->boxes.size(), 1u) << "only where the file went";
    EXPECT_EQ(host->boxes[0].prompt, QStringLiteral("The file was written to:\n") + QDir::toNativeSeparators(chosen));
    EXPECT_TRUE(host->startedPrograms.empty());
    host->boxes.clear();

    host->boxAnswers = {MsgBox::IDNO};
    ASSERT_TRUE(CSettingsStore().WriteString(QStringLiteral("SISTEMA"), QStringLiteral("ProgramPath"), program));
    EXPECT_EQ(host->OpenFileWithSISTEMA(chosen, true), 0);
    EXPECT_EQ(host->boxes.size(), 1u);
    EXPECT_TRUE(host->startedPrograms.empty()) << "No does not start it";
    EXPECT_EQ(host->OpenFileWithSISTEMA(chosen, false), 1);
    EXPECT_EQ(host->boxes.size(), 1u) << "nothing asked without the flag";
}
