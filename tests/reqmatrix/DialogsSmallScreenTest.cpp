// The requirements matrix's dialogs that open without a project fit a 1366 x 768 screen with
// their buttons in view; the logic block editors, which need their block, are measured with it.
#include "AppServicesFixture.h"
#include "SmallScreenFit.h"

#include "layout/elementAddInfo.h"
#include "modules/reqmatrix/dialogs/CAddInfoIODlg.h"
#include "modules/reqmatrix/dialogs/CChangeNumIOs.h"
#include "modules/reqmatrix/dialogs/CContainerEditDlg.h"
#include "modules/reqmatrix/dialogs/CEditIOModuleDlg.h"
#include "modules/reqmatrix/dialogs/CEditInElementDlg.h"
#include "modules/reqmatrix/dialogs/COutputXLSImport.h"
#include "modules/reqmatrix/dialogs/CPLCTemplateManagerDlg.h"
#include "modules/reqmatrix/dialogs/CPLCEditDlg.h"
#include "modules/reqmatrix/dialogs/CSafeRelayEditDlg.h"
#include "modules/reqmatrix/dialogs/CProductImagePickerDlg.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace LayoutMatrixUI;

class DialogsSmallScreen : public AppServicesFixture
{
protected:
    LayoutMatrixSpace::elementAddInfo info;
};

TEST_F(DialogsSmallScreen, EachDialogFitsWithItsButtonsInView)
{
    ExpectEachFitsSmallScreen({
        &madeDialog<CChangeNumIOs>,
        &madeDialog<CEditIOModuleDlg>,
        &madeDialog<CEditInElementDlg>,
        &madeDialog<COutputXLSImport>,
        &madeDialog<CPLCTemplateManagerDlg>,
        [this] { return std::make_unique<CAddInfoIODlg>(info, 0); },
        &madeDialog<CPLCEditDlg>,
        &madeDialog<CSafeRelayEditDlg>,
        &madeDialog<CContainerEditDlg>,
        [] { return std::make_unique<CProductImagePickerDlg>(1); },
    });
}

} // namespace
