// The catalog editor's dialogs, opened on the least data that fills them (a device with one
// solution of each kind, a solution with parts in both channels, a catalog in the folder), fit a
// 1366 x 768 screen with their buttons in view.
#include "AppServicesFixture.h"
#include "CatalogSolutions.h"
#include "SmallScreenFit.h"
#include "TestData.h"

#include "plcalc/PLTypes.h"
#include "productdb/ESSDValParam.h"
#include "productdb/catalog/EMechSafetySolution.h"
#include "productdb/catalog/ESafetySolutionDevice.h"
#include "productdb/catalog/dialogs/CEESDeviceDialog.h"
#include "productdb/catalog/dialogs/CESDValidationDlg.h"
#include "productdb/catalog/dialogs/CESMEditorCatalogDlg.h"
#include "productdb/catalog/dialogs/CESSolutionCatalogDlg.h"
#include "productdb/catalog/dialogs/CElementTypePickerDlg.h"
#include "productdb/catalog/dialogs/CSelectESSDeviceDlg.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace ESDCatalogData;

constexpr int ContactorKind = 2;

void addContactor(ESafetyChannel& channel, unsigned long id)
{
    ESafetyChannelElement element(id);
    element.SetName(QStringLiteral("%1 - Contactor").arg(id, 2, 10, QLatin1Char('0')));
    element.SetQentarType(ContactorKind);
    element.EnableLinking(true);
    ESafetyChannel::AddNamedBlockToChannel(channel, QStringLiteral("BL01"))->AddElement(element);
}

class DialogsSmallScreen : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        ASSERT_TRUE(folder.isValid());
        exec(QStringLiteral("CREATE TABLE [RODEDEZAV_UI_EN] (CtrlID TEXT, Descripcion TEXT);"
                            "DELETE FROM [MATRIX_ELEMENTS_EN];"));
        insert(QStringLiteral("MATRIX_ELEMENTS"), {{13, 1, 0, 0, 0, 0, "Light curtain", "B"},
                                                   {ContactorKind, 2, 0, 1, 0, 0, "Contactor", "K"},
                                                   {21, 3, 0, 5, 0, 0, "Reset button", "R"}});
        host->LoadReferenceCaches();
        device.SetDeviceName(QStringLiteral("Door switch"));
        device.SetManufacturer(QStringLiteral("Maker"));
        device.Add(catalogSolution(QStringLiteral("In"), ESafetySolution::Input, 13));
        device.Add(catalogSolution(QStringLiteral("Out"), ESafetySolution::Output, ContactorKind));
        device.Add(catalogSolution(QStringLiteral("Reset"), ESafetySolution::Reset));
        mechanical.SetCategory(PerformanceLevelCalculation::Category3, 0);
        addContactor(mechanical.FirstChannel(), 1);
        addContactor(mechanical.SecondChannel(), 2);
        const QString catalogs = host->GetESSCatalogPath();
        ASSERT_TRUE(QDir().mkpath(catalogs));
        ASSERT_TRUE(QFile::copy(testDataPath(QStringLiteral("catalogs/electronic.esc")),
                                QDir(catalogs).filePath(QStringLiteral("relays.esc"))));
    }

    QTemporaryDir folder;
    ESafetySolutionDevice device;
    EMechSafetySolution mechanical;
};

TEST_F(DialogsSmallScreen, EachDialogFitsWithItsButtonsInView)
{
    ExpectEachFitsSmallScreen({
        [this] {
            auto editor = std::make_unique<CEESDeviceDialog>();
            editor->SetDevice(QUuid(), device, 1, folder.path());
            editor->OnInitDialog();
            return editor;
        },
        [] {
            auto tests = std::make_unique<CESDValidationDlg>();
            tests->SetSolutionName(QStringLiteral("Door lock"));
            tests->GetValidations().push_back(
                std::make_unique<ESSDValParam>(ESSDValParam{1, 3, QStringLiteral("Drop out"), QStringLiteral("Look")}));
            tests->OnInitDialog();
            return tests;
        },
        [this] {
            auto editor = std::make_unique<CESMEditorCatalogDlg>(mechanical);
            editor->OnInitDialog();
            return editor;
        },
        [] {
            auto editor = std::make_unique<CESSolutionCatalogDlg>();
            editor->m_solution.SetType(ESafetySolution::Safety);
            editor->m_solution.AddParam({QStringLiteral("Stop time"), QStringLiteral("ms")});
            editor->OnInitDialog();
            return editor;
        },
        [] {
            auto picker = std::make_unique<CElementTypePickerDlg>(std::set<int>{});
            picker->OnInitDialog();
            return picker;
        },
        [] {
            auto browser = std::make_unique<RiskAssessmentUI::CSelectESSDeviceDlg>();
            browser->OnInitDialog();
            return browser;
        },
    });
}

} // namespace
