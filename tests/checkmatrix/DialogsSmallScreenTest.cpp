// The validation tab's dialogs, opened on an empty project, fit a 1366 x 768 screen with their
// buttons in view.
#include "AppServicesFixture.h"
#include "SmallScreenFit.h"

#include "modules/checkmatrix/dialogs/CDlgResetValidations.h"
#include "modules/checkmatrix/dialogs/CEasyValTestDlg.h"
#include "modules/checkmatrix/dialogs/CEasyValidationDlg.h"
#include "modules/checkmatrix/dialogs/CElTestValidation.h"
#include "modules/checkmatrix/dialogs/CElViewParamsDlg.h"
#include "modules/checkmatrix/dialogs/CLogicValidationDlg.h"
#include "modules/checkmatrix/dialogs/CLogicViewDlg.h"
#include "modules/checkmatrix/dialogs/CMCFastEditorDlg.h"
#include "modules/checkmatrix/dialogs/CMCFastEditorModalDlg.h"
#include "modules/checkmatrix/dialogs/CMCValidationDlg.h"
#include "modules/checkmatrix/dialogs/CMatrixValDlg.h"
#include "modules/checkmatrix/dialogs/CValESDDeviceStepByStep.h"
#include "modules/checkmatrix/dialogs/CValidationHRNGapStatusDlg.h"
#include "document/CMovrekDoc.h"
#include "riskdata/RiskData.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class DialogsSmallScreen : public AppServicesFixture
{
protected:
    CMovrekDoc document;
    RisksAssessmentSpace::RiskData hazard;
};

TEST_F(DialogsSmallScreen, EachDialogFitsWithItsButtonsInView)
{
    ExpectEachFitsSmallScreen({
        &madeDialog<CDlgResetValidations>, &madeDialog<CEasyValTestDlg>,         &madeDialog<CEasyValidationDlg>,
        &madeDialog<CElViewParamsDlg>,     &madeDialog<CLogicValidationDlg>,     &madeDialog<CLogicViewDlg>,
        &madeDialog<CMCFastEditorModalDlg>, &madeDialog<CMatrixValDlg>,           &madeDialog<CValESDDeviceStepByStep>,
        [this] { return std::make_unique<CElTestValidation>(&document); },
        [this] { return std::make_unique<CMCFastEditorDlg>(&document); },
        [this] { return std::make_unique<CMCValidationDlg>(&document, std::vector<RisksAssessmentSpace::CRiskZone*>{}); },
        [this] { return std::make_unique<CValidationHRNGapStatusDlg>(&hazard); },
    });
}

} // namespace
