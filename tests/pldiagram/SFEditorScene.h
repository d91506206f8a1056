#pragma once

#include "AppServicesFixture.h"
#include "ArchiveBytes.h"
#include "PLDiagramProject.h"

#include "document/CMovrekDoc.h"
#include "modules/pldiagram/PLDiagramModule.h"
#include "plcalc/diagram/CPLDiagramData.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QStringList>

#include <string>

// The PL diagram project with an editor logged on, the module's texts from the language
// database with the safety-function editor's questions and messages, and the clipboard empty.
class SFEditorScene : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        // The pages' tooltips are read from the language database by control id.
        exec(QStringLiteral("ALTER TABLE [MOVREK_UI_EN] ADD COLUMN NumID INTEGER;"));
        insert("PL_UI", {{"MSG_INVALIDID", "Invalid id"},
                         {"MSG_ASKUSERSHAREDCOMPLESS", "Fewer operations for shared inputs?"},
                         {"MSG_ASKUSERSHAREDCOMPGREAT", "More operations for shared inputs?"},
                         {"ERROR_IMAGELOAD", "Cannot show the picture"},
                         {"ERROR_IMAGELOAD2", "Cannot read the picture"}});
        logOnEditor();
        PLDiagramProject::Fill(document);
        g_pfnUIGetCtrlText = hostLookup;
        QGuiApplication::clipboard()->clear();
    }
    void TearDown() override
    {
        g_pfnUIGetCtrlText = nullptr;
        QGuiApplication::clipboard()->clear();
    }

    static int hostLookup(const QString* section, const QString* key, QString* text)
    {
        return IAppInterface::instance()->GetUICtrlTxt(*section, *key, *text);
    }

    PerformanceLevelCalculation::CPLDiagramData& model() { return document.GetPLGfxData(); }
    PerformanceLevelCalculation::FuncDataPLGfx& function(long id) { return *model().GetSafetyFunctionById(id); }

    // The model's archive record; storing settles what the model computes on its first store,
    // so the second store is the one that compares.
    QByteArray modelBytes()
    {
        const auto store = [this](CArchive& ar) { model().Serialize(ar); };
        storedBytes(store);
        return storedBytes(store);
    }

    // The texts of the message boxes shown, one a line.
    std::string shownBoxes() const
    {
        QStringList texts;
        for (const QString& prompt : host->prompts())
            texts << prompt;
        return texts.join(QLatin1Char('\n')).toStdString();
    }

    void logOnViewer() const
    {
        dbUserData user;
        user.Perfil = 2;
        host->SetLoggedUser(user, true);
    }
    void certify() { document.GetCertificate().fingerprint[0] = 1; }

    CMovrekDoc document;
};
