// The audit tab's dialogs, opened on an empty audit, fit a 1366 x 768 screen with their buttons
// in view.
#include "AppServicesFixture.h"
#include "SmallScreenFit.h"

#include "document/audit/CAuditDoc.h"
#include "document/audit/Criterio.h"
#include "modules/audit/CAnswerPickDlg.h"
#include "modules/audit/CDefPlantilla.h"
#include "modules/audit/CLeyendaScore.h"
#include "modules/audit/CNewTabDlg.h"
#include "modules/audit/CScoreQuestionEditDlg.h"
#include "modules/audit/CSearchMachine.h"
#include "modules/audit/CSortMachines.h"

#include <gtest/gtest.h>

#include <list>

namespace {

using namespace Audit;

class DialogsSmallScreen : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        logOnEditor();
    }

    CAuditDoc audit;
    AuditTemplate scores;
    Criterio criterion;
    std::list<CScoreAnswers*> answers;
};

TEST_F(DialogsSmallScreen, EachDialogFitsWithItsButtonsInView)
{
    ExpectEachFitsSmallScreen({
        [this] { return std::make_unique<CNewTabDlg>(audit); },
        [this] { return std::make_unique<CSearchMachine>(audit); },
        [this] { return std::make_unique<CSortMachines>(audit); },
        [this] { return std::make_unique<CDefPlantilla>(audit); },
        [this] { return std::make_unique<CLeyendaScore>(scores); },
        [this] { return std::make_unique<CAnswerPickDlg>(true, criterion, answers, nullptr); },
        &madeDialog<CScoreQuestionEditDlg>,
    });
}

} // namespace
