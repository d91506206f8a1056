#include "AppServicesFixture.h"
#include "TestData.h"
#include "VdmaBrowserDriver.h"

#include "app/CDocumentDialogs.h"
#include "complib/CVDMABrowserDlg.h"
#include "plcalc/BElement.h"
#include "plcalc/Subsistema.h"
#include "platform/MessageBoxStyles.h"

#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace VdmaBrowserDriver;

namespace {

// The services with a VDMA folder holding the library of PL devices.
class AppServicesVDMABrowserTest : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        // The sections of the browser's texts and menu that the small language database lacks.
        exec(QStringLiteral("CREATE TABLE [RODEDEZAV_UI_EN] (CtrlID TEXT, Descripcion TEXT);"
                            "CREATE TABLE [REPORT_MSG_EN] (CtrlID TEXT, Descripcion TEXT);"
                            "CREATE TABLE [VDMALIB_MNU_EN] (Id INTEGER, Position INTEGER, RootMenu INTEGER, "
                            "Descripcion TEXT);"));
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(QFile::copy(testDataPath(QStringLiteral("vdma/pl-devices.xml")), folder.filePath("pl.xml")));
        host->SetUserVDMAFolder(folder.path());
    }
    void loadLibraries() { ASSERT_EQ(host->LoadVDMALibraries(15, nullptr, 0), 1); }

    // The browser the services run is shown and driven by the action; its answer is what the
    // dialog ended with.
    void driveBrowser(std::function<void(vdml::CVDMABrowserDlg&)> action)
    {
        host->modal = [this, action](QDialog& dialog) {
            auto* browser = qobject_cast<vdml::CVDMABrowserDlg*>(&dialog);
            EXPECT_NE(browser, nullptr) << dialog.metaObject()->className();
            if (!browser)
                return int(MsgBox::IDCANCEL);
            ++browsersRun;
            browser->show();
            action(*browser);
            return browser->result() == QDialog::Accepted ? int(MsgBox::IDOK) : int(MsgBox::IDCANCEL);
        };
    }

    QTemporaryDir folder;
    int browsersRun = 0;
};

} // namespace

TEST_F(AppServicesVDMABrowserTest, TheBrowserShowsOnlyWhileTheLibrariesAreLoaded)
{
    insert("MOVREK_UI", {{"MSG_NOVMDALIBSL", "Keine VDMA-Bibliotheken"}, {"DLG_VDMABROWSER", "VDMA-Browser"}});
    insert("VDMALIB_MNU", {{314, 0, -1, "Datei"}, {40001, -1, 314, "Ordner laden"}});
    driveBrowser([](vdml::CVDMABrowserDlg& browser) {
        // Texts and menu come through the application.
        EXPECT_EQ(browser.windowTitle(), QStringLiteral("VDMA-Browser"));
        auto* menu = browser.findChild<QMenuBar*>();
        ASSERT_NE(menu, nullptr);
        ASSERT_EQ(menu->actions().size(), 1);
        EXPECT_EQ(menu->actions()[0]->text(), QStringLiteral("Datei"));
        const QList<QAction*> items = menu->actions()[0]->menu()->actions();
        ASSERT_EQ(items.size(), 2);
        EXPECT_EQ(items[0]->text(), QStringLiteral("Add Lib"));
        EXPECT_EQ(items[1]->text(), QStringLiteral("Ordner laden"));
        tickOnly(browser, {"pl.xml"});
        chooseWay(browser, 1562);
        EXPECT_EQ(names(browser).size(), 4u) << "every kind of device with every function";
        EXPECT_TRUE(control<QPushButton>(browser, 1)->isEnabled());
        control<QPushButton>(browser, 1)->click();
    });
    EXPECT_EQ(host->ShowVDMALibBrowser(), 0);
    EXPECT_EQ(browsersRun, 0);
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_EQ(host->boxes[0].prompt, QStringLiteral("Keine VDMA-Bibliotheken"));
    EXPECT_EQ(host->boxes[0].style & MsgBox::MB_ICONMASK, unsigned(MsgBox::MB_ICONEXCLAMATION));

    loadLibraries();
    host->boxes.clear();
    EXPECT_EQ(host->ShowVDMALibBrowser(), 1);
    EXPECT_EQ(browsersRun, 1);
    EXPECT_TRUE(host->boxes.empty());
    EXPECT_EQ(GetVDMALibraryManagerEx(), host->GetVDMALibraryManager());
    host->UnLoadVDMALibraries();
    EXPECT_EQ(GetVDMALibraryManagerEx(), nullptr);
}

TEST_F(AppServicesVDMABrowserTest, AnElementComesFromTheDeviceAndUseCaseChosen)
{
    PerformanceLevelCalculation::Subsistema subsystem;
    PerformanceLevelCalculation::BElement element;
    EXPECT_EQ(host->LoadElementFromVDMA_Type2_3(subsystem, element, vdml::eFuncOutput, 0, nullptr), 0);
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_EQ(host->boxes[0].prompt, QStringLiteral("No VDMA libraries were loaded!"));

    loadLibraries();
    driveBrowser([](vdml::CVDMABrowserDlg& browser) {
        tickOnly(browser, {"pl.xml"});
        chooseWay(browser, 1562);
        // Output devices of types 2 and 3 only.
        EXPECT_EQ(names(browser), (std::vector<QString>{QStringLiteral("Contactor"), QStringLiteral("Valve")}));
        chooseDevice(browser, {"pl.xml"}, QStringLiteral("Valve"));
    });
    host->boxes.clear();
    EXPECT_EQ(host->LoadElementFromVDMA_Type2_3(subsystem, element, vdml::eFuncOutput, 0, nullptr), 1);
    EXPECT_TRUE(host->boxes.empty());
    EXPECT_EQ(element.GetMTTFdDirect(), 150.0);
    EXPECT_EQ(element.GetMT(), 25.0);

    // Cancel leaves the element as it was.
    PerformanceLevelCalculation::BElement untouched;
    driveBrowser([](vdml::CVDMABrowserDlg& browser) { browser.reject(); });
    EXPECT_EQ(host->LoadElementFromVDMA_Type2_3(subsystem, untouched, vdml::eFuncOutput, 0, nullptr), 0);
    EXPECT_EQ(untouched.GetMTTFdDirect(), PerformanceLevelCalculation::BElement().GetMTTFdDirect());
}

TEST_F(AppServicesVDMABrowserTest, ASubsystemComesFromAnElectronicDevice)
{
    PerformanceLevelCalculation::Subsistema subsystem;
    EXPECT_EQ(host->LoadSubsystemFromVDMA_Type1_4(subsystem, vdml::eFuncInput, nullptr), 0);
    EXPECT_TRUE(host->boxes.empty());

    loadLibraries();
    driveBrowser([](vdml::CVDMABrowserDlg& browser) {
        tickOnly(browser, {"pl.xml"});
        chooseWay(browser, 1562);
        EXPECT_EQ(names(browser), (std::vector<QString>{QStringLiteral("Light curtain")}));
        chooseDevice(browser, {"pl.xml"}, QStringLiteral("Light curtain"));
    });
    EXPECT_EQ(host->LoadSubsystemFromVDMA_Type1_4(subsystem, vdml::eFuncInput, nullptr), 1);
    EXPECT_EQ(browsersRun, 1);
    EXPECT_EQ(subsystem.GetMT(), 15.0);
}

TEST_F(AppServicesVDMABrowserTest, TheDocumentsFactoryLoadsASubsystemOfTheFunctionTypeOverTheParent)
{
    CDocumentDialogs dialogs{[] { return nullptr; }};
    QWidget view;
    PerformanceLevelCalculation::Subsistema subsystem;
    EXPECT_FALSE(dialogs.LoadSubsystemFromVDMA(&view, subsystem, vdml::eFuncInput)) << "no libraries loaded";
    EXPECT_EQ(browsersRun, 0);
    EXPECT_TRUE(host->boxes.empty());

    loadLibraries();
    struct Case
    {
        int functionType;
        std::vector<QString> listed;
    };
    for (const Case& c : {Case{vdml::eFuncInput, {QStringLiteral("Light curtain")}}, Case{vdml::eFuncOutput, {}}}) {
        QWidget* parent = nullptr;
        std::vector<QString> listed;
        driveBrowser([&](vdml::CVDMABrowserDlg& browser) {
            parent = browser.parentWidget();
            tickOnly(browser, {"pl.xml"});
            chooseWay(browser, 1562);
            listed = names(browser);
            if (listed.empty())
                browser.reject();
            else
                chooseDevice(browser, {"pl.xml"}, listed.front());
        });
        EXPECT_EQ(dialogs.LoadSubsystemFromVDMA(&view, subsystem, c.functionType), !c.listed.empty());
        EXPECT_EQ(listed, c.listed) << c.functionType;
        EXPECT_EQ(parent, &view);
    }
    EXPECT_EQ(browsersRun, 2);
    EXPECT_EQ(subsystem.GetMT(), 15.0);
}
