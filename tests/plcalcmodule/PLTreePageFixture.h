#pragma once

#include "AppServicesFixture.h"
#include "PLTreeFormFixture.h"

#include "app/IAppInterface.h"

// A node page's test: the PL tree of the test project with the program's services over a
// language database, host texts looked up through them, an editor logged on and the
// document unmodified.
class PLTreePageFixture : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        // The tree's test application came last and so is the one the language database is
        // found through until the services take over.
        tree.app.programFolder = dir.path();
        tree.app.userDataFolder = dir.filePath(QStringLiteral("data"));
        AppServicesFixture::SetUp();
        // The pages' tooltips are read from the language database by control id.
        exec(QStringLiteral("ALTER TABLE [MOVREK_UI_EN] ADD COLUMN NumID INTEGER;"));
        logOnEditor();
        g_pfnUIGetCtrlText = hostLookup;
        tree.document.SetModifiedFlag(false);
    }
    void TearDown() override { g_pfnUIGetCtrlText = nullptr; }

    static int hostLookup(const QString* section, const QString* key, QString* text)
    {
        return IAppInterface::instance()->GetUICtrlTxt(*section, *key, *text);
    }

    PLTreeFormSetup tree;
};
