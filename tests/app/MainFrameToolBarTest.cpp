// The main tool bar's buttons: prompts from the shipped language database and their pictures.
#include "MainFrameFixture.h"
#include "app/CCommandPictures.h"
#include "app/CUserToolBars.h"
#include "app/MenuTranslator.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QToolBar>
#include <map>
#include <vector>

class MainFrameToolBarTest : public MainFrameFixture
{
protected:
    void SetUp() override
    {
        MainFrameFixture::SetUp();
        // The prompts the program ships, in place of the fixture's few.
        const QString shipped = QDir(builtProgramFolder()).filePath(QStringLiteral("databases/MOVREKDATA_EN.DB"));
        ASSERT_TRUE(QFileInfo::exists(shipped)) << "build the QentarDatabases target first";
        exec(QStringLiteral("ATTACH DATABASE '%1' AS shipped;"
                            "DELETE FROM [MOVREK_STRTABLE_EN];"
                            "INSERT INTO [MOVREK_STRTABLE_EN] SELECT Id, Descripcion FROM shipped.[MOVREK_STRTABLE_EN];"
                            "DETACH DATABASE shipped;")
                 .arg(shipped));
        host->LoadReferenceCaches();
        makeFrame();
    }
};

TEST_F(MainFrameToolBarTest, EveryButtonHasItsPromptTipAndPicture)
{
    // The standard actions look as on the rest of the desktop; the others are the program's own.
    const std::map<int, QString> themed = {
        {57600, "document-new"}, {57601, "document-open"}, {57603, "document-save"}, {57634, "edit-copy"},
        {57637, "edit-paste"},   {32772, "zoom-in"},       {32774, "zoom-out"},      {32781, "zoom-fit-best"}};
    int buttons = 0;
    int own = 0;
    for (const QAction* action : frame->GetMainToolBar()->actions()) {
        if (action->isSeparator())
            continue;
        ++buttons;
        const int command = MenuTranslator::CommandId(action);
        SCOPED_TRACE(command);
        EXPECT_FALSE(action->statusTip().isEmpty());
        EXPECT_FALSE(action->statusTip().contains(QLatin1Char('\n'))) << "the status bar shows the prompt alone";
        EXPECT_TRUE(action->toolTip().startsWith(action->statusTip() + QLatin1Char('\n')))
            << "the tip shows the prompt over the short name";
        ASSERT_FALSE(action->icon().isNull());
        if (const auto found = themed.find(command); found != themed.end()) {
            EXPECT_EQ(action->icon().name(), found->second);
            continue;
        }
        ++own;
        const QString drawn = CCommandPictures::ResourcePath(command);
        ASSERT_TRUE(drawn.startsWith(QLatin1String(":/")));
        EXPECT_TRUE(action->icon().name().isEmpty());
        EXPECT_EQ(action->icon().pixmap(16, 16).toImage(), QIcon(drawn).pixmap(16, 16).toImage());
    }
    EXPECT_EQ(buttons, 23);
    EXPECT_EQ(own, 15);
}

TEST_F(MainFrameToolBarTest, UserToolBarButtonsTakeTheSamePictures)
{
    QToolBar* mine = frame->GetUserToolBars().AddToolBar(QStringLiteral("Mine"));
    for (int command : {57607, 32895, 32823})
        frame->GetUserToolBars().AddCommand(mine, command);
    const QList<QAction*> actions = mine->actions();
    ASSERT_EQ(actions.size(), 3);
    EXPECT_EQ(actions[0]->icon().name(), QStringLiteral("document-print"));
    EXPECT_FALSE(actions[0]->icon().isNull());
    EXPECT_EQ(actions[1]->icon().pixmap(16, 16).toImage(),
              QIcon(CCommandPictures::ResourcePath(32895)).pixmap(16, 16).toImage());
    EXPECT_TRUE(actions[2]->icon().isNull()) << "a command without a picture of its own";
}

TEST_F(MainFrameToolBarTest, ThemedButtonsShowWhatALookupFromTheDefaultThemeFinds)
{
    // However the lookup starts, a button shows the file a lookup from the freedesktop default
    // theme finds.
    std::vector<std::pair<QString, QImage>> shown;
    for (const QAction* action : frame->GetMainToolBar()->actions())
        if (!action->icon().name().isEmpty())
            shown.emplace_back(action->icon().name(), action->icon().pixmap(16, 15).toImage());
    ASSERT_EQ(shown.size(), 8u);
    const QString theme = QIcon::themeName();
    QIcon::setThemeName(QStringLiteral("hicolor"));
    for (const auto& [name, image] : shown)
        EXPECT_EQ(QIcon::fromTheme(name).pixmap(16, 15).toImage(), image) << qPrintable(name);
    QIcon::setThemeName(theme);
}

TEST_F(MainFrameToolBarTest, TheFirstShownWindowsButtonsHaveTheirStatesBeforeTheProgramIdles)
{
    setUserCanEdit(false);
    const auto button = [this](int command) -> QWidget* {
        for (QAction* action : frame->GetMainToolBar()->actions())
            if (MenuTranslator::CommandId(action) == command)
                return frame->GetMainToolBar()->widgetForAction(action);
        return nullptr;
    };
    // No event is handled in between: the window could not have been painted, nor the idle
    // update have run.
    frame->ActivateFrame(false);
    ASSERT_TRUE(frame->isVisible());
    ASSERT_NE(button(57603), nullptr);
    EXPECT_FALSE(button(57603)->isEnabled()) << "a user who may not edit cannot save";
    EXPECT_FALSE(button(33008)->isEnabled()) << "a project without access points has no measures to review";
    EXPECT_TRUE(button(57601)->isEnabled()) << "a project can always be opened";
}
