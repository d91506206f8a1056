#include "RecordingApp.h"

#include <gtest/gtest.h>

TEST(AppInterface, CurrentApplicationFollowsTheLivingHost)
{
    EXPECT_EQ(IAppInterface::instance(), nullptr);
    {
        RecordingApp app;
        EXPECT_EQ(IAppInterface::instance(), &app);
    }
    EXPECT_EQ(IAppInterface::instance(), nullptr);
}

TEST(AppInterface, TextFallsBackToTheEnglishDefault)
{
    RecordingApp app;
    app.texts[{QStringLiteral("MOVREK_UI"), QStringLiteral("OK_BUTTON")}] = QStringLiteral("Aceptar");
    EXPECT_EQ(app.Text(QStringLiteral("MOVREK_UI"), QStringLiteral("OK_BUTTON"), QStringLiteral("Ok")),
              QStringLiteral("Aceptar"));
    EXPECT_EQ(app.Text(QStringLiteral("MOVREK_UI"), QStringLiteral("MISSING"), QStringLiteral("Ok")),
              QStringLiteral("Ok"));
}

TEST(AppInterface, ErrorBoxShowsTranslatedTextOrDefaultWithItsStyle)
{
    RecordingApp app;
    app.texts[{QStringLiteral("PL_UI"), QStringLiteral("MSG_X")}] = QStringLiteral("translated");
    app.ShowErrorMsgBox(QStringLiteral("MSG_X"), QStringLiteral("PL_UI"), MsgBox::MB_ICONERROR, QStringLiteral("default"));
    app.ShowErrorMsgBox(QStringLiteral("MSG_Y"), QStringLiteral("PL_UI"), MsgBox::MB_ICONEXCLAMATION, QStringLiteral("default"));
    ASSERT_EQ(app.boxes.size(), 2u);
    EXPECT_EQ(app.boxes[0].prompt, QStringLiteral("translated"));
    EXPECT_EQ(app.boxes[0].style, 16u);
    EXPECT_EQ(app.boxes[1].prompt, QStringLiteral("default"));
    EXPECT_EQ(app.boxes[1].style, 48u);
}

TEST(AppInterface, FileVersionBeingReadIsKeptUntilReset)
{
    RecordingApp app;
    EXPECT_EQ(app.GetDocVersion(), 0x00010067u);
    app.SetFileVersionBeingRead(0x0001004F);
    EXPECT_EQ(IAppInterface::instance()->GetDocVersion(), 0x0001004Fu);
    app.SetFileVersionBeingRead(IAppInterface::CurrentDocVersion);
    EXPECT_EQ(app.GetDocVersion(), 0x00010067u);
}

TEST(AppInterface, ProgramFoldersLieBelowTheProgramFolder)
{
    RecordingApp app;
    app.programFolder = QStringLiteral("/opt/qentar");
    EXPECT_EQ(app.GetImagePath(), QStringLiteral("/opt/qentar/imagenes/"));
    EXPECT_EQ(app.GetESSCatalogPath(), QStringLiteral("/opt/qentar/essd_catalogs/"));
    EXPECT_EQ(app.GetUserImageFolder(), app.GetImagePath());
}

TEST(AppInterface, AHostWithoutElementTypesHasNoneStoresNoneAndCancelsTheirEditor)
{
    RecordingApp app;
    EXPECT_TRUE(app.GetLayoutElementsMap().empty());
    EXPECT_EQ(app.UpdateMatrixElementData({1, 1500, 0, 0, QStringLiteral("Switch")}), 0);
    EXPECT_EQ(app.DoElementEditorDlg(), MsgBox::IDCANCEL);
    EXPECT_TRUE(app.boxes.empty());
}
