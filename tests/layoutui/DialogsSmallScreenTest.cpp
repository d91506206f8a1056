// The layout's dialogs that open without a project fit a 1366 x 768 screen with their buttons
// in view.
#include "AppServicesFixture.h"
#include "SmallScreenFit.h"

#include "layoutui/CAccesoriesDlg.h"
#include "layoutui/CAddLinksDlg.h"
#include "layoutui/CContainerOutSelDlg.h"
#include "layoutui/CDlgChangeElementSymbol.h"
#include "layoutui/CESSolutionDlg.h"
#include "layoutui/CElementExportDlg.h"
#include "layoutui/CElementValidationsDlg.h"
#include "layoutui/CIOModuleAddLinkDlg.h"
#include "layoutui/CImportDlg.h"
#include "layoutui/CInputAddLink.h"
#include "layoutui/CLinkIOToInputOptDlg.h"
#include "layoutui/CLinkIOToOutputOptDlg.h"
#include "layoutui/COSSDSEditDlg.h"
#include "layoutui/COutputAddLinkDlg.h"
#include "layoutui/CPLCConDlg.h"
#include "layoutui/CPLCEditLinks.h"
#include "layoutui/CPLCsDbManager.h"
#include "layoutui/CSelectElementTypeToLinkDlg.h"

#include <gtest/gtest.h>

namespace {

using namespace LayoutMatrixUI;
using DialogsSmallScreen = AppServicesFixture;

TEST_F(DialogsSmallScreen, EachDialogFitsWithItsButtonsInView)
{
    ExpectEachFitsSmallScreen({
        &madeDialog<CAccesoriesDlg>,
        &madeDialog<CAddLinksDlg>,
        &madeDialog<CDlgChangeElementSymbol>,
        &madeDialog<CESSolutionDlg>,
        &madeDialog<CElementExportDlg>,
        &madeDialog<CElementValidationsDlg>,
        &madeDialog<CIOModuleAddLinkDlg>,
        &madeDialog<CImportDlg>,
        &madeDialog<CInputAddLink>,
        &madeDialog<CLinkIOToInputOptDlg>,
        &madeDialog<CLinkIOToOutputOptDlg>,
        &madeDialog<COutputAddLinkDlg>,
        &madeDialog<CPLCConDlg>,
        &madeDialog<CPLCEditLinks>,
        &madeDialog<CSelectElementTypeToLinkDlg>,
        [] { return std::make_unique<COSSDSEditDlg>(nullptr); },
        [] { return std::make_unique<CPLCsDbManager>(nullptr); },
        [] { return std::make_unique<CContainerOutSelDlg>(nullptr, 0); },
    });
}

} // namespace
