#pragma once

#include "UdmManagerFixture.h"
#include "VdmaLibraryXml.h"
#include "VdmaTestFiles.h"

#include "complib/CVDMALibManager.h"
#include "productdb/manager/CUDMCrossVDMARefsDlg.h"
#include "productdb/manager/CUDMVDMAPickerDlg.h"
#include "productdb/manager/IUDMManagerDialogs.h"

#include <QDir>

// The manager's services with an editor logged on and a component-library folder of the
// test's own; the choices the library dialogs keep for the run start afresh.
class VdmaToolsFixture : public UdmManagerFixture
{
protected:
    void SetUp() override
    {
        UdmManagerFixture::SetUp();
        exec(QStringLiteral("CREATE TABLE [REPORT_MSG_EN] (CtrlID TEXT, Descripcion TEXT);"));
        UniversalDbUI::CUDMCrossVDMARefsDlg::ForgetChoices();
        UniversalDbUI::CUDMVDMAPickerDlg::ForgetChoices();
        // The user's folders come with the user: an editor first.
        logOnEditor();
        host->SetUserUDMFolder(udmFolder());
        ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("vdma"))));
        host->SetUserVDMAFolder(dir.filePath(QStringLiteral("vdma")));
    }
    void TearDown() override
    {
        UniversalDbUI::IUDMManagerDialogs::Install(nullptr);
        UniversalDbUI::CUDMCrossVDMARefsDlg::ForgetChoices();
        UniversalDbUI::CUDMVDMAPickerDlg::ForgetChoices();
        UdmManagerFixture::TearDown();
    }

    void addLibrary(const QString& fileName, const QString& text)
    {
        VdmaTestFiles::Write(dir, QStringLiteral("vdma/") + fileName, text);
    }
    void addFixtureLibrary(const QString& name) { addLibrary(name, VdmaTestFiles::ReadFixture(name)); }
    // The folder's libraries, loaded as the program loads them.
    vdml::CVDMALibManager& loadLibraries()
    {
        EXPECT_EQ(host->LoadVDMALibraries(0, nullptr, 0), 1);
        EXPECT_NE(host->GetVDMALibraryManager(), nullptr);
        return *host->GetVDMALibraryManager();
    }
    const vdml::CVDMALib* library(const QString& fileName)
    {
        std::vector<vdml::CVDMALibManager::libraryInformation> loaded;
        host->GetVDMALibraryManager()->GetInformation(loaded, QString());
        for (const auto& entry : loaded)
            if (entry.library->GetVDMAData()->GetFileName() == fileName)
                return entry.library;
        ADD_FAILURE() << "no library " << fileName.toStdString();
        return nullptr;
    }
};
