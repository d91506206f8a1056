// The product database manager window from the main frame's Tools menu.
#include "MainFrameFixture.h"
#include "productdb/manager/CUDMDlg.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QPointer>

#include <gtest/gtest.h>

namespace {

constexpr int ManagerCommand = 32795;

class MainFrameProductDatabaseManager : public MainFrameFixture
{
protected:
    void SetUp() override
    {
        MainFrameFixture::SetUp();
        makeFrameWithMainMenu();
        setLibrariesLoaded(true, false);
    }

    // The Tools menu's item of the command.
    QAction* toolsItem() const
    {
        for (QAction* top : mainMenu->actions()) {
            if (!top->menu())
                continue;
            for (QAction* item : top->menu()->actions())
                if (item->data().toInt() == ManagerCommand)
                    return item;
        }
        return nullptr;
    }
};

TEST_F(MainFrameProductDatabaseManager, OneWindowOpensFromTheToolsMenuAndIsForgottenWhenClosed)
{
    QAction* item = toolsItem();
    ASSERT_NE(item, nullptr);
    frame->UpdateCommandUI();
    ASSERT_TRUE(item->isEnabled());
    EXPECT_EQ(frame->GetProductDatabaseManager(), nullptr);

    item->trigger();
    const QPointer<UniversalDbUI::CUDMDlg> first = frame->GetProductDatabaseManager();
    ASSERT_FALSE(first.isNull());
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(first->isModal());
    EXPECT_EQ(first->parentWidget(), frame.get());
    EXPECT_EQ(first->windowTitle(), QStringLiteral("Universal Database Manager: Not Connected"));

    first->hide();
    item->trigger();
    EXPECT_EQ(frame->GetProductDatabaseManager(), first.data()) << "the same window is shown again";
    EXPECT_TRUE(first->isVisible());

    first->reject();
    EXPECT_EQ(frame->GetProductDatabaseManager(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());

    host->window = frame.get();
    host->ShowUDMProductDatabase();
    EXPECT_NE(frame->GetProductDatabaseManager(), nullptr) << "the application's entry opens it too";
    EXPECT_NE(frame->GetProductDatabaseManager(), first.data());
    host->window = nullptr;
}

} // namespace
