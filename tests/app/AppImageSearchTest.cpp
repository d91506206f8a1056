#include "AppServicesFixture.h"
#include "NextModalDialog.h"
#include "controls/IPictureSources.h"
#include "document/CMovrekDoc.h"
#include "media/dialogs/CImgGoogleSearchDlg.h"

#include <QLineEdit>

#include <gtest/gtest.h>

TEST_F(AppServicesFixture, TheImageSearchCommandOpensTheSearchAsAToolAndOtherLaterCommandsAreSkipped)
{
    QStringList shown;
    host->modal = [&](QDialog& dialog) {
        shown << QString::fromLatin1(dialog.metaObject()->className());
        return MsgBox::IDCANCEL;
    };
    host->RunDocumentCommand(CMovrekDoc::ImageSearchCommand);
    host->RunDocumentCommand(CMovrekDoc::ExportToJEXCommand);
    EXPECT_EQ(shown, QStringList{"CImgGoogleSearchDlg"});
}

TEST_F(AppServicesFixture, ThePictureMenusOfTheControlsReachTheSearchThroughTheApplication)
{
    // The size list's first text lives in the risk views' section.
    exec(QStringLiteral("CREATE TABLE [RODEDEZAV_UI_EN] (CtrlID TEXT, Descripcion TEXT);"));
    QWidget parent;
    QImage chosen;
    {
        NextModalDialog<CImgGoogleSearchDlg> search([&](CImgGoogleSearchDlg& dialog) {
            EXPECT_EQ(dialog.parentWidget(), &parent);
            dialog.reject();
        });
        EXPECT_EQ(CustomUICtrls::IPictureSources::Program().SearchWebImage(&parent, chosen), 0);
    }
    EXPECT_TRUE(chosen.isNull());
    EXPECT_EQ(host->prompts(), std::vector<QString>{}) << "no query, no search";
}
