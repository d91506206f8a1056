// The assessment's own dialogs, opened on an empty project, fit a 1366 x 768 screen with their
// buttons in view.
#include "AppServicesFixture.h"
#include "SmallScreenFit.h"

#include "document/CMovrekDoc.h"
#include "riskdata/CAccessPoints.h"
#include "riskui/CCalculadoraAngularDlg.h"
#include "riskui/CLanguagePickerDlg.h"
#include "riskui/CPaperSelDlg.h"
#include "riskui/CPesoMolecularDlg.h"
#include "riskui/CProjectNotesDlg.h"
#include "riskui/CTreeFilterDlg.h"
#include "riskui/CZoneFilterDlg.h"
#include "riskui/CZoneSelectorDlg.h"
#include "riskui/hrn/CHRNCalculationFactor.h"
#include "riskui/measures/CElementEditorDlg.h"
#include "riskui/measures/CMCReviewDlg.h"
#include "riskui/measures/CMCSearchDlg.h"
#include "riskui/measures/CMCViewerDlg.h"
#include "riskui/measures/CSFRelationsDlg.h"
#include "riskui/measures/CValidationsManagerDlg.h"

#include <gtest/gtest.h>

namespace {

using namespace RiskAssessmentUI;

class DialogsSmallScreen : public AppServicesFixture
{
protected:
    CMovrekDoc document;
    RisksAssessmentSpace::CAccessPoints points;
};

TEST_F(DialogsSmallScreen, EachDialogFitsWithItsButtonsInView)
{
    ExpectEachFitsSmallScreen({
        [] { return std::make_unique<CCalculadoraAngularDlg>(0, true); },
        &madeDialog<CLanguagePickerDlg>,
        &madeDialog<CPaperSelDlg>,
        &madeDialog<CPesoMolecularDlg>,
        &madeDialog<CProjectNotesDlg>,
        &madeDialog<CTreeFilterDlg>,
        &madeDialog<CZoneFilterDlg>,
        &madeDialog<CZoneSelectorDlg>,
        &madeDialog<CHRNCalculationFactor>,
        [this] { return std::make_unique<CElementEditorDlg>(&document); },
        [this] { return std::make_unique<CMCReviewDlg>(&points); },
        [] { return std::make_unique<CMCSearchDlg>(1, nullptr); },
        &madeDialog<CMCViewerDlg>,
        &madeDialog<CSFRelationsDlg>,
        [] { return std::make_unique<CValidationsManagerDlg>(nullptr); },
    });
}

} // namespace
