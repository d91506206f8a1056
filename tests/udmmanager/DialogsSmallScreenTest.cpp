// The product database manager and its dialogs, opened without a database, fit a 1366 x 768
// screen with their buttons in view.
#include "SmallScreenFit.h"
#include "UdmManagerFixture.h"

#include "productdb/manager/CODBCImportDlg.h"
#include "productdb/manager/CUDMAccesoriesTabDlg.h"
#include "productdb/manager/CUDMAccessoryListsTabDlg.h"
#include "productdb/manager/CUDMCrossVDMARefsDlg.h"
#include "productdb/manager/CUDMDbOnlineUpdateDlg.h"
#include "productdb/manager/CUDMDependenciesDlg.h"
#include "productdb/manager/CUDMDlg.h"
#include "productdb/manager/CUDMFamiliesDlg.h"
#include "productdb/manager/CUDMProductsDlgTab.h"
#include "productdb/manager/CUDMVDMAPickerDlg.h"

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
    }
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
    });
}

} // namespace
