#include "RecordingApp.h"
#include "controls/CNumEditCtrl.h"
#include "controls/CStaticPicture.h"
#include "riskui/CCalcNop.h"
#include "riskui/CCalculadoraAngularDlg.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

using RiskAssessmentUI::CCalcNop;
using RiskAssessmentUI::CCalculadoraAngularDlg;
using CustomUICtrls::CNumEditCtrl;

namespace {

template <class Control>
Control* calcControl(QWidget& dialog, int id)
{
    auto* control = dialog.findChild<Control*>(QString::number(id));
    EXPECT_TRUE(control) << "control " << id;
    return control;
}

// Replaces the field's text by typing over it, as the user does.
void calcRetype(QLineEdit* field, const QString& text)
{
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
}

class CalculatorsTest : public ::testing::Test
{
protected:
    RecordingApp app;
};

class SpeedCalculatorTest : public CalculatorsTest
{
protected:
    CNumEditCtrl* angular() { return calcControl<CNumEditCtrl>(dlg, CCalculadoraAngularDlg::IDC_ANGSPEED); }
    CNumEditCtrl* radius() { return calcControl<CNumEditCtrl>(dlg, CCalculadoraAngularDlg::IDC_RADIUS); }
    CNumEditCtrl* linear() { return calcControl<CNumEditCtrl>(dlg, CCalculadoraAngularDlg::IDC_LINSPEED); }
    QComboBox* units() { return calcControl<QComboBox>(dlg, CCalculadoraAngularDlg::IDC_CONVERSION); }
    QPushButton* ok() { return calcControl<QPushButton>(dlg, CCalculadoraAngularDlg::IDC_OK); }
    QRadioButton* radio(int id) { return calcControl<QRadioButton>(dlg, id); }

    CCalculadoraAngularDlg dlg{CCalculadoraAngularDlg::AngularToLinear, true};
};

} // namespace

TEST_F(SpeedCalculatorTest, SixtyRpmAtOneHundredMillimetresAndBackInSinglePrecision)
{
    dlg.show();
    units()->setCurrentIndex(1);
    EXPECT_EQ(calcControl<QLabel>(dlg, CCalculadoraAngularDlg::IDC_ANGUNIT)->text(), QStringLiteral("rpm"));
    calcRetype(radius(), QStringLiteral("100"));
    EXPECT_FALSE(ok()->isEnabled());
    calcRetype(angular(), QStringLiteral("60"));
    ASSERT_TRUE(ok()->isEnabled());
    EXPECT_TRUE(linear()->isReadOnly());
    EXPECT_NEAR(linear()->text().toDouble(), 628.31854, 1e-3);
    QTest::mouseClick(ok(), Qt::LeftButton);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.GetResult(), 628.31854f);

    CCalculadoraAngularDlg back(CCalculadoraAngularDlg::LinearToAngular, true);
    back.show();
    calcControl<QComboBox>(back, CCalculadoraAngularDlg::IDC_CONVERSION)->setCurrentIndex(1);
    auto* backLinear = calcControl<CNumEditCtrl>(back, CCalculadoraAngularDlg::IDC_LINSPEED);
    EXPECT_FALSE(backLinear->isReadOnly());
    calcRetype(backLinear, QStringLiteral("628.31854"));
    calcRetype(calcControl<CNumEditCtrl>(back, CCalculadoraAngularDlg::IDC_RADIUS), QStringLiteral("100"));
    QTest::mouseClick(calcControl<QPushButton>(back, CCalculadoraAngularDlg::IDC_OK), Qt::LeftButton);
    EXPECT_EQ(back.result(), QDialog::Accepted);
    EXPECT_EQ(back.GetResult(), 60.0f);
}

TEST_F(SpeedCalculatorTest, EachUnitConvertsWithItsFactor)
{
    const struct
    {
        int unit;
        float expected;
    } cases[] = {{0, 2.0f * 50.0f}, {1, (2.0f * 0.10471976f) * 50.0f}, {2, (2.0f * 0.017453292f) * 50.0f}};
    dlg.show();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unit);
        units()->setCurrentIndex(c.unit);
        calcRetype(radius(), QStringLiteral("50"));
        calcRetype(angular(), QStringLiteral("2"));
        EXPECT_TRUE(ok()->isEnabled());
        EXPECT_EQ(linear()->GetValue(), linear()->text().toFloat());
        QTest::mouseClick(ok(), Qt::LeftButton);
        EXPECT_EQ(dlg.GetResult(), c.expected);
    }
}

TEST_F(SpeedCalculatorTest, SwitchingDirectionKeepsTheUnitEmptiesTheValuesAndDisablesOk)
{
    dlg.show();
    ASSERT_EQ(units()->count(), 3);
    EXPECT_EQ(units()->itemText(0), QStringLiteral("Convert from rad/s -> mm/s"));
    EXPECT_EQ(radio(CCalculadoraAngularDlg::IDC_ANGTOLINEAL)->text(), QStringLiteral("Angular to linear"));
    EXPECT_EQ(radio(CCalculadoraAngularDlg::IDC_LINEALTOANG)->text(), QStringLiteral("Linear to angular"));
    EXPECT_EQ(calcControl<QLabel>(dlg, CCalculadoraAngularDlg::IDC_LBL_LINSPEED)->text(),
              QStringLiteral("Linear speed (v)"));
    units()->setCurrentIndex(2);
    calcRetype(radius(), QStringLiteral("10"));
    calcRetype(angular(), QStringLiteral("90"));
    ASSERT_TRUE(ok()->isEnabled());

    QTest::mouseClick(radio(CCalculadoraAngularDlg::IDC_LINEALTOANG), Qt::LeftButton);
    EXPECT_EQ(units()->currentIndex(), 2);
    EXPECT_EQ(units()->itemText(2), QStringLiteral("Convert from mm/s -> \u00B0/s"));
    for (CNumEditCtrl* edit : {angular(), radius(), linear()}) {
        EXPECT_EQ(edit->IsValid(), 0);
        EXPECT_EQ(edit->GetValue(), 0.0f);
    }
    EXPECT_FALSE(ok()->isEnabled());
    EXPECT_TRUE(angular()->isReadOnly());
    EXPECT_FALSE(linear()->isReadOnly());
}

TEST_F(SpeedCalculatorTest, AZeroRadiusOrABadNumberComputesNothing)
{
    CCalculadoraAngularDlg reverse(CCalculadoraAngularDlg::LinearToAngular, true);
    reverse.show();
    auto* reverseAngular = calcControl<CNumEditCtrl>(reverse, CCalculadoraAngularDlg::IDC_ANGSPEED);
    auto* reverseOk = calcControl<QPushButton>(reverse, CCalculadoraAngularDlg::IDC_OK);
    calcRetype(calcControl<CNumEditCtrl>(reverse, CCalculadoraAngularDlg::IDC_LINSPEED), QStringLiteral("500"));
    EXPECT_EQ(reverseAngular->text(), QStringLiteral("0"));
    EXPECT_FALSE(reverseOk->isEnabled());
    calcRetype(calcControl<CNumEditCtrl>(reverse, CCalculadoraAngularDlg::IDC_RADIUS), QStringLiteral("5"));
    EXPECT_EQ(reverseAngular->GetValue(), 100.0f);
    EXPECT_TRUE(reverseOk->isEnabled());

    dlg.show();
    calcRetype(radius(), QStringLiteral("5"));
    calcRetype(angular(), QStringLiteral("-"));
    EXPECT_EQ(linear()->text(), QStringLiteral("0"));
    EXPECT_FALSE(ok()->isEnabled());
}

TEST_F(SpeedCalculatorTest, AFixedDirectionShowsOnlyItsRadioAndTextsAreLookedUp)
{
    app.texts[{QStringLiteral("MOVREK_UI"), QStringLiteral("LABEL_CONVERTFROM")}] = QStringLiteral("Umrechnen");
    app.texts[{QStringLiteral("MOVREK_UI"), QStringLiteral("DLG_SPEEDCALC")}] = QStringLiteral("Geschwindigkeit");
    CCalculadoraAngularDlg fixed(CCalculadoraAngularDlg::AngularToLinear, false);
    fixed.show();
    EXPECT_EQ(fixed.windowTitle(), QStringLiteral("Geschwindigkeit"));
    EXPECT_EQ(calcControl<QComboBox>(fixed, CCalculadoraAngularDlg::IDC_CONVERSION)->itemText(1),
              QStringLiteral("Umrechnen rpm -> mm/s"));
    EXPECT_EQ(calcControl<QLabel>(fixed, CCalculadoraAngularDlg::IDC_LBL_RADIUS)->text(), QStringLiteral("radius (r)"));
    auto* own = calcControl<QRadioButton>(fixed, CCalculadoraAngularDlg::IDC_ANGTOLINEAL);
    auto* other = calcControl<QRadioButton>(fixed, CCalculadoraAngularDlg::IDC_LINEALTOANG);
    EXPECT_TRUE(own->isChecked());
    EXPECT_TRUE(own->isVisible());
    EXPECT_FALSE(other->isVisible());
    EXPECT_FALSE(other->isEnabled());
    const QImage* picture = calcControl<CustomUICtrls::CStaticPicture>(fixed, CCalculadoraAngularDlg::IDC_PICTURE)->GetImage();
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->size(), QSize(206, 184));
}

TEST_F(CalculatorsTest, NopOfTwoHundredTwentyDaysSixteenHoursThirtySeconds)
{
    CCalcNop dlg;
    dlg.SetDop(220);
    dlg.SetHDop(16);
    dlg.SetTCycle(30);
    dlg.show();
    EXPECT_EQ(calcControl<QLabel>(dlg, CCalcNop::IDC_NOP)->text(), QStringLiteral("422400"));
    auto* ok = calcControl<QPushButton>(dlg, CCalcNop::IDC_OK);
    ASSERT_TRUE(ok->isEnabled());
    calcRetype(calcControl<QLineEdit>(dlg, CCalcNop::IDC_DAYS), QStringLiteral("110"));
    EXPECT_EQ(calcControl<QLabel>(dlg, CCalcNop::IDC_NOP)->text(), QStringLiteral("211200"));
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.GetDop(), 110);
    EXPECT_EQ(dlg.GetHDop(), 16);
    EXPECT_EQ(dlg.GetTCycle(), 30);
    EXPECT_EQ(dlg.GetNop(), 211200.0f);
    EXPECT_TRUE(app.boxes.empty());
}

TEST_F(CalculatorsTest, NopRefusesOutOfRangeFieldsAndACycleOfZero)
{
    CCalcNop dlg;
    dlg.SetDop(200);
    dlg.SetHDop(8);
    dlg.SetTCycle(60);
    dlg.show();
    auto* hours = calcControl<QLineEdit>(dlg, CCalcNop::IDC_HOURS);
    calcRetype(hours, QStringLiteral("25"));
    ASSERT_FALSE(app.boxes.empty());
    EXPECT_EQ(app.boxes.back().prompt, QStringLiteral("Please enter an integer between 0 and 24."));
    EXPECT_EQ(hours->text(), QStringLiteral("2")); // the last good value stays
    EXPECT_EQ(hours->selectedText(), QStringLiteral("2"));

    auto* ok = calcControl<QPushButton>(dlg, CCalcNop::IDC_OK);
    calcRetype(calcControl<QLineEdit>(dlg, CCalcNop::IDC_CYCLE), QStringLiteral("0"));
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_EQ(calcControl<QLabel>(dlg, CCalcNop::IDC_NOP)->text(), QStringLiteral("0"));
    EXPECT_EQ(dlg.GetNop(), 0.0f);

    CCalcNop days;
    days.SetDop(366);
    days.SetTCycle(1);
    days.show();
    EXPECT_EQ(app.boxes.back().prompt, QStringLiteral("Please enter an integer between 0 and 365."));
    EXPECT_EQ(days.GetDop(), 366); // refused, not stored
}
