#include "DialogControl.h"
#include "ValidationTabFixture.h"

#include "modules/checkmatrix/CComboBoxSuper.h"
#include "modules/checkmatrix/dialogs/CMCValidationDlg.h"
#include "riskdata/CRiskZone.h"

#include <gtest/gtest.h>

namespace ZoneMeasuresCommandTest {

class ZoneMeasuresCommand : public ValidationTabFixture
{
protected:
    void SetUp() override
    {
        ValidationTabFixture::SetUp();
        script = [this](QDialog& dialog) {
            if (qobject_cast<CMCValidationDlg*>(&dialog))
                shownPoints << DialogControl::control<CComboBoxSuper>(dialog, CMCValidationDlg::IDC_POINTS)->currentText();
            return int(MsgBox::IDOK);
        };
    }

    RisksAssessmentSpace::CRiskZone* cell() const { return document->GetAccessPointsArray().GetAt(1); }

    QStringList shownPoints;
};

TEST_F(ZoneMeasuresCommand, TheToolbarOpensTheDialogOnTheFirstAccessPoint)
{
    press(32909);
    EXPECT_EQ(shownPoints, QStringList{"A01 - Press"});
}

TEST_F(ZoneMeasuresCommand, ADoubleClickBesideTheElementsOpensTheSelectedAccessPoint)
{
    view->ChangeSelAccessPoint(cell());
    view->OnEditSelection(QPoint(1, 1));
    EXPECT_EQ(ran, QStringList{"CMCValidationDlg"});
    EXPECT_EQ(shownPoints, QStringList{"Z02 - Robot cell"});
}

TEST_F(ZoneMeasuresCommand, WhoMayNotChangeTheProjectOpensNothing)
{
    asEachWhoMayNotEdit(*document, [this] {
        view->ZoneMeasuresValidation(cell());
        view->ChangeSelAccessPoint(cell());
        view->OnEditSelection(QPoint(1, 1));
    });
    EXPECT_TRUE(ran.isEmpty());
    EXPECT_FALSE(document->IsModified());
}

} // namespace ZoneMeasuresCommandTest
