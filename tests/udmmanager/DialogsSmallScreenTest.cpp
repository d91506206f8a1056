// The product database manager and its dialogs, opened on an empty product database, fit a
// 1366 x 768 screen with their buttons in view.
#include "SmallScreenFit.h"
#include "UdmManagerFixture.h"

#include "productdb/manager/CODBCImportDlg.h"
#include "productdb/manager/CUDMAccesoriesTabDlg.h"
#include "productdb/manager/CUDMAccessoryBrowserDlg.h"
#include "productdb/manager/CUDMAccessoryListsTabDlg.h"
#include "productdb/manager/CUDMAddAccessoryDlg.h"
#include "productdb/manager/CUDMChangePLSourceOrigins.h"
#include "productdb/manager/CUDMCrossVDMARefsDlg.h"
#include "productdb/manager/CUDMDbOnlineUpdateDlg.h"
#include "productdb/manager/CUDMDependenciesDlg.h"
#include "productdb/manager/CUDMDlg.h"
#include "productdb/manager/CUDMEditAccessoryListDlg.h"
#include "productdb/manager/CUDMFamiliesDlg.h"
#include "productdb/manager/CUDMPickLoadedLibraryDlg.h"
#include "productdb/manager/CUDMProductsDlgTab.h"
#include "productdb/manager/CUDMVDMAPickerDlg.h"
#include "productdb/manager/CUDMValidationsDlg.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

using namespace UniversalDbUI;

class DialogsSmallScreen : public UdmManagerFixture
{
protected:
    void SetUp() override
    {
        UdmManagerFixture::SetUp();
        exec(QStringLiteral("CREATE TABLE [UDM_MNU_EN] (Id INTEGER, Position INTEGER, RootMenu INTEGER, Descripcion TEXT);"));
        logOnEditor();
        host->SetUserUDMFolder(udmFolder());
        // The other sections the accessory dialogs read, without rows: the English defaults show.
        exec(QStringLiteral("CREATE TABLE [REPORT_MSG_EN] (CtrlID TEXT, Descripcion TEXT);"));
        exec(QStringLiteral("CREATE TABLE [AUDIT_UI_EN] (CtrlID TEXT, Descripcion TEXT);"));
        ASSERT_TRUE(QDir().mkpath(host->GetValidationsPath()));
    }

    const std::list<UniversalDb::CProductDatabase::uniquePLSource> origins{
        {UniversalDb::PLSourceVDMA, QStringLiteral("Acme"), QStringLiteral("acme.xml"), QStringLiteral("1.2.0"),
         0xABC}};
};

TEST_F(DialogsSmallScreen, EachDialogFitsWithItsButtonsInView)
{
    ExpectEachFitsSmallScreen({
        &madeDialog<CUDMDlg>,
        &madeDialog<CUDMAccesoriesTabDlg>,
        &madeDialog<CUDMAccessoryListsTabDlg>,
        &madeDialog<CUDMCrossVDMARefsDlg>,
        &madeDialog<CUDMDbOnlineUpdateDlg>,
        &madeDialog<CUDMProductsDlgTab>,
        [] { return std::make_unique<CUDMVDMAPickerDlg>(~0u); },
        [] { return std::make_unique<CUDMFamiliesDlg>(std::vector<UniversalDb::CFamilyReg>{}); },
        [] { return std::make_unique<CUDMDependenciesDlg>(CUDMDependenciesDlg::MissingSources{}); },
        [] { return std::make_unique<UniversalDb::CODBCImportDlg>(std::vector<CppSQLLite3FieldInfo>{}); },
        [this] {
            auto browser = std::make_unique<CUDMAccessoryBrowserDlg>(&libManager(), 1, nullptr,
                                                                     CUDMAccessoryBrowserDlg::multipleRows);
            browser->OnInitDialog();
            return browser;
        },
        [this] { return std::make_unique<CUDMAddAccessoryDlg>(database); },
        [this] { return std::make_unique<CUDMEditAccessoryListDlg>(database, 0); },
        [this] { return std::make_unique<CUDMChangePLSourceOrigins>(origins); },
        [this] {
            return std::make_unique<CUDMPickLoadedLibraryDlg>(libManager(), false, QStringLiteral("products.db"));
        },
        [] { return std::make_unique<CUDMValidationsDlg>(QString(), 0, CUDMValidationsDlg::ManagerMode); },
    });
}

} // namespace
