// The component list dialogs, opened on lists of one component each and on a project with one
// safety function, fit a 1366 x 768 screen with their buttons in view.
#include "CorvaneListsFixture.h"
#include "SmallScreenFit.h"

#include "document/CMovrekDoc.h"
#include "exchange/dialogs/CCorvaneGridRpt.h"
#include "exchange/dialogs/CCorvaneTabDlg.h"
#include "plcalc/FuncData.h"
#include "riskdata/CRiskZone.h"

#include <gtest/gtest.h>

namespace {

using PerformanceLevelCalculation::FuncData;

class DialogsSmallScreen : public CorvaneListsFixture
{
protected:
    void SetUp() override
    {
        CorvaneListsFixture::SetUp();
        auto point = std::make_unique<RisksAssessmentSpace::CRiskZone>();
        point->SetID(1);
        point->SetDescription(QStringLiteral("Press"));
        FuncData function;
        function.SetName(QStringLiteral("Guard"));
        FuncData& added = *point->GetSFByPos(point->AddSF(1, function));
        added.AddXMLInputComponentToList(SecondInputType, QString());
        added.AddXMLLogicComponentToList(TypeOfKind(7), QString());
        added.AddXMLOutputComponentToList(TypeOfKind(1), QString());
        document.GetAccessPointsArray().Add(std::move(point));
    }

    CMovrekDoc document;
};

TEST_F(DialogsSmallScreen, EachDialogFitsWithItsButtonsInView)
{
    ExpectEachFitsSmallScreen({
        [] {
            auto lists = std::make_unique<CCorvaneTabDlg>();
            lists->Inputs() = ListOf({SecondInputType});
            lists->Logic() = ListOf({TypeOfKind(7)});
            lists->Outputs() = ListOf({TypeOfKind(1)});
            lists->OnInitDialog();
            return lists;
        },
        [] {
            auto page = std::make_unique<CXMLBuildComponentsLstDlg>();
            page->SetListKind(true, false, false);
            page->OnInitDialog();
            return page;
        },
        [this] {
            auto report = std::make_unique<CCorvaneGridRpt>();
            report->SetDocument(&document);
            report->OnInitDialog();
            return report;
        },
    });
}

} // namespace
