#include "MainFrameFixture.h"

#include "app/CMenuResources.h"
#include "app/CViewMessage.h"
#include "productdb/CProductDatabase.h"

#include <QApplication>
#include <QDir>
#include <QFile>

ViewMessageRecorder::ViewMessageRecorder()
{
    qApp->installEventFilter(this);
}

ViewMessageRecorder::~ViewMessageRecorder()
{
    qApp->removeEventFilter(this);
}

std::vector<QObject*> ViewMessageRecorder::receiversOf(int message) const
{
    std::vector<QObject*> receivers;
    for (const Message& m : messages)
        if (m.message == message)
            receivers.push_back(m.receiver);
    return receivers;
}

bool ViewMessageRecorder::eventFilter(QObject* watched, QEvent* event)
{
    if (auto* message = dynamic_cast<CViewMessage*>(event))
        messages.push_back({watched, message->message(), message->sender(), message->lParam()});
    return false;
}

void MainFrameFixture::SetUp()
{
    AppServicesFixture::SetUp();
    ASSERT_TRUE(config.isValid() && modulesDir.isValid());
    settings = std::make_unique<CSettingsStore>(QStringLiteral("Software\\Qentar\\Qentar"), config.path());
    // The test modules are built beside the test programs.
    const QString built = QCoreApplication::applicationDirPath() + QStringLiteral("/modulos/");
    for (const char* module : {"TestPLTree.so", "TestPLDiagram.so", "TestReqMatrix.so"})
        ASSERT_TRUE(QFile::copy(built + QLatin1String(module), modulesDir.filePath(QLatin1String(module))))
            << "build the test modules first: " << module;
    ASSERT_EQ(host->GetModuleManager().LoadModulesFromFolder(modulesDir.path()), 1);
    ASSERT_EQ(host->GetModuleManager().GetModuleCount(), 3);
    // Boxes asked for by the loading threads arrive through the event loop.
    QCoreApplication::processEvents();
    EXPECT_TRUE(host->boxes.empty()) << host->boxes.front().prompt.toStdString();
    setUserCanEdit(true);
    host->SetStartupFinished(true);
}

void MainFrameFixture::TearDown()
{
    frame.reset();
    if (mainMenu)
        host->SetMenus(nullptr, nullptr);
    host->UnLoadUDMLibraries();
    host->UnLoadVDMALibraries();
    host->GetModuleManager().UnloadModules();
    AppServicesFixture::TearDown();
}

void MainFrameFixture::makeFrame()
{
    frame = std::make_unique<CMainFrame>(*host, *settings, secrets);
}

void MainFrameFixture::makeFrameWithMainMenu()
{
    mainMenu = CMenuResources::BuildMainMenu();
    host->SetMenus(mainMenu.get(), nullptr);
    makeFrame();
}

void MainFrameFixture::setUserCanEdit(bool canEdit)
{
    dbUserData user;
    user.Perfil = canEdit ? 1 : 2;
    host->SetLoggedUser(user, true);
}

void MainFrameFixture::setLibrariesLoaded(bool productDatabases, bool vdmaLibraries)
{
    host->UnLoadUDMLibraries();
    host->UnLoadVDMALibraries();
    ASSERT_TRUE(libraries.isValid());
    const QDir folder(libraries.path());
    if (productDatabases) {
        ASSERT_TRUE(folder.mkpath(QStringLiteral("udm")));
        const QString database = folder.filePath(QStringLiteral("udm/products.db"));
        ASSERT_TRUE(QFile::exists(database) || UniversalDb::CProductDatabase::Create(database));
        host->SetUserUDMFolder(folder.filePath(QStringLiteral("udm")));
        ASSERT_EQ(host->LoadUDMLibraries(15, nullptr, 0), 1);
    }
    if (vdmaLibraries) {
        ASSERT_TRUE(folder.mkpath(QStringLiteral("vdma")));
        host->SetUserVDMAFolder(folder.filePath(QStringLiteral("vdma")));
        ASSERT_EQ(host->LoadVDMALibraries(15, nullptr, 0), 1);
    }
}
