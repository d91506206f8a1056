// The robot-contact dialogs: the hazard's pre-calculation and the wizard's transient and
// quasi-static calculators, driven through their controls over a small language database.
#include "AppServicesFixture.h"
#include "NextModalDialog.h"
#include "app/CDocumentDialogs.h"
#include "document/HazardCalculations.h"
#include "controls/C2DGraphCtrl.h"
#include "controls/CBodyPartSelector.h"
#include "controls/CColorStaticST.h"
#include "controls/CComboBoxImg.h"
#include "controls/CEditNumericButton.h"
#include "controls/CNumEditCtrl.h"
#include "norms/CalculatorRegistry.h"
#include "norms/dialogs/CEN15066Dlg.h"
#include "norms/dialogs/CEN15066QSDlg.h"
#include "norms/dialogs/CPreCollaborativeCalcDlg.h"
#include "norms/dialogs/ISO15066Calculators.h"
#include "platform/ColorRef.h"
#include "riskdata/RiskData.h"
#include "riskui/CCalculadoraAngularDlg.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

#include <set>
#include <string>
#include <utility>

using namespace NormativeDialogs;
using CustomUICtrls::CColorStaticST;
using CustomUICtrls::CNumEditCtrl;

namespace {

const quint32 Green = RGBValue(0, 255, 0);
const quint32 Red = RGBValue(255, 0, 0);

template <class Control = QWidget>
Control* byId(QWidget& dialog, int id)
{
    auto* control = dialog.findChild<Control*>(QString::number(id));
    EXPECT_TRUE(control) << "control " << id;
    return control;
}

// Types over the field's text as the engineer does.
void retype(QWidget& dialog, int id, const QString& text)
{
    auto* field = byId<QLineEdit>(dialog, id);
    field->selectAll();
    QTest::keyClicks(field, text);
    if (text.isEmpty())
        field->clear();
}

// Deletes the field's text a character at a time from its end, as the engineer clears it.
void eraseByBackspace(QWidget& dialog, int id)
{
    auto* field = byId<QLineEdit>(dialog, id);
    field->end(false);
    while (!field->text().isEmpty())
        QTest::keyClick(field, Qt::Key_Backspace);
}

void clickOk(QWidget& dialog)
{
    QTest::mouseClick(byId<QPushButton>(dialog, 1), Qt::LeftButton);
}

QString textOf(QWidget& dialog, int id)
{
    QWidget* control = byId(dialog, id);
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        return edit->text();
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->text();
    return qobject_cast<QPlainTextEdit*>(control)->toPlainText();
}

// The background a label is painted with, sampled from its picture.
quint32 paintedBackground(QWidget& dialog, int id)
{
    auto* label = byId<CColorStaticST>(dialog, id);
    label->resize(60, 20);
    // The right edge, away from the text.
    const QImage picture = label->grab().toImage();
    const QPoint at(picture.width() - 2, picture.height() / 2);
    EXPECT_EQ(fromQColor(picture.pixelColor(at)), label->GetBkColor()) << "label " << id;
    return fromQColor(picture.pixelColor(at));
}

class CollaborativeCalculators : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        // Regions with the limits of the worked examples: 8 a chest with FMax 140, PMax 80,
        // mH 40 kg and k 75 N/mm; 9 one with quasi-static limits 140 N and 70 N/cm2; 22 the
        // dominant palm of ISO/TS 15066:2016 Tables A.2 and A.3; 3 a face where transient
        // contact is not permitted.
        exec(QStringLiteral(
            "INSERT INTO [EN-15066_EN] VALUES (8, 'Chest', 'Sternum', 80, 140, 1.568, 40, 75, 2, 2);"
            "INSERT INTO [EN-15066_EN] VALUES (9, 'Chest', 'Pectoral', 70, 140, 1.568, 40, 25, 2, 2);"
            "INSERT INTO [EN-15066_EN] VALUES (22, 'Hands and fingers', 'Palm D', 260, 140, 0.523, 0.6, 75, 2, 2);"
            "INSERT INTO [EN-15066_EN] VALUES (3, 'Face', 'Masticatory muscle', 110, 65, 0.028, 4.4, 75, 0, 0);"));
    }

    RisksAssessmentSpace::RiskData hazard;
};

class PreCollaborative : public CollaborativeCalculators
{
protected:
    void open(int contactType, int bodyPart)
    {
        dlg.m_nContactType = contactType;
        dlg.m_params.SetBodyPart(bodyPart);
        dlg.OnInitDialog();
    }

    CPreCollaborativeCalcDlg dlg;
};

} // namespace

// ---------------------------------------------------------------- the hazard's pre-calculation

TEST_F(PreCollaborative, ANewHazardAsksForForceAndAreaAndGivesNoResult)
{
    open(CPreCollaborativeCalcDlg::QuasiStatic, 0);
    EXPECT_EQ(textOf(dlg, CPreCollaborativeCalcDlg::IDC_MSGQS), QStringLiteral("Invalid force or area value, should be > 0."));
    EXPECT_TRUE(dlg.GetPreResultStr().isEmpty());
    EXPECT_EQ(byId<CNumEditCtrl>(dlg, CPreCollaborativeCalcDlg::IDC_FMAX)->GetValue(), 0.0f);
    // Without a region OK keeps the dialog open and the hazard untouched.
    dlg.m_params.SetForce(0);
    retype(dlg, CPreCollaborativeCalcDlg::IDC_FORCEQS, "100");
    retype(dlg, CPreCollaborativeCalcDlg::IDC_AREAQS, "2");
    dlg.OnOK();
    EXPECT_EQ(dlg.result(), 0);
    EXPECT_EQ(dlg.m_params.GetForce(), 0.0);
    EXPECT_TRUE(host->boxes.empty());
}

TEST_F(PreCollaborative, QuasiStaticPressureAtItsLimitPasses)
{
    open(CPreCollaborativeCalcDlg::QuasiStatic, 8);
    EXPECT_EQ(byId<CNumEditCtrl>(dlg, CPreCollaborativeCalcDlg::IDC_FMAX)->GetValue(), 140.0f);
    EXPECT_EQ(byId<CNumEditCtrl>(dlg, CPreCollaborativeCalcDlg::IDC_PMAX)->GetValue(), 80.0f);
    retype(dlg, CPreCollaborativeCalcDlg::IDC_FORCEQS, "100");
    retype(dlg, CPreCollaborativeCalcDlg::IDC_AREAQS, "1.25");
    EXPECT_EQ(textOf(dlg, CPreCollaborativeCalcDlg::IDC_PRESSUREQS), QStringLiteral("80.00"));
    EXPECT_FALSE(dlg.IsApplied());
    EXPECT_EQ(paintedBackground(dlg, CPreCollaborativeCalcDlg::IDC_LBLFORCEQS), Green);
    EXPECT_EQ(paintedBackground(dlg, CPreCollaborativeCalcDlg::IDC_LBLPRESSUREQS), Green);
    EXPECT_EQ(dlg.GetPreResultStr(),
              QStringLiteral("Body part in contact: Chest - Sternum\r\n"
                             "Maximum allowed values for this body part FMax: 140 Newtons, Pmax = 80 N/cm2\r\n"
                             "Applied Force (F): 100.0 Newtons\r\n"
                             "Contact area (A): 1.25 cm2\r\n"
                             "Calculated pressure Pr = F / A = 80.00 N / cm2\r\n"
                             "Calculated values are below or equal the maximum allowed values, no corrective measures "
                             "are required."));
    EXPECT_EQ(textOf(dlg, CPreCollaborativeCalcDlg::IDC_RESULT), dlg.GetPreResultStr());

    // Beyond the force alone: the force label red, the pressure green, the hazard applies.
    retype(dlg, CPreCollaborativeCalcDlg::IDC_AREAQS, "4");
    retype(dlg, CPreCollaborativeCalcDlg::IDC_FORCEQS, "150");
    EXPECT_TRUE(dlg.IsApplied());
    EXPECT_EQ(paintedBackground(dlg, CPreCollaborativeCalcDlg::IDC_LBLFORCEQS), Red);
    EXPECT_EQ(paintedBackground(dlg, CPreCollaborativeCalcDlg::IDC_LBLPRESSUREQS), Green);
    EXPECT_TRUE(dlg.GetPreResultStr().endsWith(QStringLiteral("you will need to apply corrective measures.")));
    // Back within on the force, beyond on the pressure: the force label follows every run.
    retype(dlg, CPreCollaborativeCalcDlg::IDC_AREAQS, "1");
    retype(dlg, CPreCollaborativeCalcDlg::IDC_FORCEQS, "100");
    EXPECT_TRUE(dlg.IsApplied());
    EXPECT_EQ(paintedBackground(dlg, CPreCollaborativeCalcDlg::IDC_LBLFORCEQS), Green);
    EXPECT_EQ(paintedBackground(dlg, CPreCollaborativeCalcDlg::IDC_LBLPRESSUREQS), Red);
}

TEST_F(PreCollaborative, TransientWorkedExampleAndItsLimits)
{
    open(CPreCollaborativeCalcDlg::Transient, 8);
    // Force and pressure limits doubled, the energy limit as it stands.
    EXPECT_EQ(byId<CNumEditCtrl>(dlg, CPreCollaborativeCalcDlg::IDC_FMAX)->GetValue(), 280.0f);
    EXPECT_EQ(byId<CNumEditCtrl>(dlg, CPreCollaborativeCalcDlg::IDC_PMAX)->GetValue(), 160.0f);
    EXPECT_EQ(textOf(dlg, CPreCollaborativeCalcDlg::IDC_EMAX), QStringLiteral("1.57"));
    EXPECT_EQ(byId<CNumEditCtrl>(dlg, CPreCollaborativeCalcDlg::IDC_MH)->GetValue(), 40.0f);
    EXPECT_EQ(byId<CNumEditCtrl>(dlg, CPreCollaborativeCalcDlg::IDC_K)->GetValue(), 75.0f);

    retype(dlg, CPreCollaborativeCalcDlg::IDC_MASS, "20");
    retype(dlg, CPreCollaborativeCalcDlg::IDC_PAYLOAD, "5");
    retype(dlg, CPreCollaborativeCalcDlg::IDC_AREAT, "4");
    retype(dlg, CPreCollaborativeCalcDlg::IDC_SPEED, "1000");
    EXPECT_EQ(byId<CNumEditCtrl>(dlg, CPreCollaborativeCalcDlg::IDC_MR)->GetValue(), 15.0f);
    EXPECT_NEAR(byId<CNumEditCtrl>(dlg, CPreCollaborativeCalcDlg::IDC_U)->GetValue(), 10.91, 0.005);
    EXPECT_NEAR(byId<CNumEditCtrl>(dlg, CPreCollaborativeCalcDlg::IDC_ENERGY)->GetValue(), 5.45, 0.005);
    EXPECT_NEAR(byId<CNumEditCtrl>(dlg, CPreCollaborativeCalcDlg::IDC_FORCET)->GetValue(), 904.5, 0.05);
    EXPECT_NEAR(byId<CNumEditCtrl>(dlg, CPreCollaborativeCalcDlg::IDC_PRESSURET)->GetValue(), 226.1, 0.05);
    EXPECT_TRUE(dlg.IsApplied());
    for (int label : {CPreCollaborativeCalcDlg::IDC_LBLFORCET, CPreCollaborativeCalcDlg::IDC_LBLENERGY,
                      CPreCollaborativeCalcDlg::IDC_LBLPRESSURET})
        EXPECT_EQ(paintedBackground(dlg, label), Red) << label;
    EXPECT_TRUE(dlg.GetPreResultStr().contains(
        QStringLiteral("M= 20.00Kg, mL = 5.00Kg, mR= 15.00Kg, u= 10.91Kg, vRel = 1000mm/sec, k= 75N/mm")));
    EXPECT_EQ(dlg.m_params.GetBodyPart(), 8);
    EXPECT_NEAR(dlg.m_params.GetForce(), 904.5, 0.05);
    EXPECT_EQ(dlg.m_params.GetSpeed(), 1000.0);
    EXPECT_EQ(dlg.m_params.GetArea(), 4.0);

    // 250 N stays under twice 140 N although it is above 140 N; the energy is not doubled.
    retype(dlg, CPreCollaborativeCalcDlg::IDC_SPEED, "276");
    EXPECT_NEAR(dlg.m_params.GetForce(), 249.65, 0.01);
    EXPECT_EQ(paintedBackground(dlg, CPreCollaborativeCalcDlg::IDC_LBLFORCET), Green);
    EXPECT_EQ(paintedBackground(dlg, CPreCollaborativeCalcDlg::IDC_LBLPRESSURET), Green);
    EXPECT_EQ(paintedBackground(dlg, CPreCollaborativeCalcDlg::IDC_LBLENERGY), Green);
    EXPECT_FALSE(dlg.IsApplied());
}

TEST_F(PreCollaborative, TransientRefusesNoAreaAndNoMass)
{
    open(CPreCollaborativeCalcDlg::Transient, 22);
    retype(dlg, CPreCollaborativeCalcDlg::IDC_MASS, "10");
    retype(dlg, CPreCollaborativeCalcDlg::IDC_PAYLOAD, "2");
    retype(dlg, CPreCollaborativeCalcDlg::IDC_SPEED, "250");
    retype(dlg, CPreCollaborativeCalcDlg::IDC_AREAT, "0");
    EXPECT_EQ(textOf(dlg, CPreCollaborativeCalcDlg::IDC_MSGT), QStringLiteral("Invalid force or area value, should be > 0."));
    EXPECT_TRUE(dlg.GetPreResultStr().isEmpty());
    dlg.OnOK();
    EXPECT_EQ(dlg.result(), 0) << "OK validates first";
    retype(dlg, CPreCollaborativeCalcDlg::IDC_AREAT, "-1");
    EXPECT_EQ(textOf(dlg, CPreCollaborativeCalcDlg::IDC_MSGT), QStringLiteral("Invalid force or area value, should be > 0."));

    retype(dlg, CPreCollaborativeCalcDlg::IDC_AREAT, "1");
    retype(dlg, CPreCollaborativeCalcDlg::IDC_MASS, "0");
    retype(dlg, CPreCollaborativeCalcDlg::IDC_PAYLOAD, "0");
    EXPECT_EQ(textOf(dlg, CPreCollaborativeCalcDlg::IDC_MSGT),
              QStringLiteral("Efecctive robot mass mR evaluates to 0, correct M or mL."));
    EXPECT_EQ(textOf(dlg, CPreCollaborativeCalcDlg::IDC_FORCET), QStringLiteral("-"));
    EXPECT_EQ(paintedBackground(dlg, CPreCollaborativeCalcDlg::IDC_LBLENERGY), Red);

    retype(dlg, CPreCollaborativeCalcDlg::IDC_MASS, "10");
    retype(dlg, CPreCollaborativeCalcDlg::IDC_PAYLOAD, "2");
    EXPECT_NEAR(dlg.m_params.GetForce(), 50.90, 0.005);
    dlg.OnOK();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
}

// The verdict shown belongs to the inputs shown: a clamping that passed over 1.25 cm2 shows no
// pass once the area is 0, nor an impact once its speed is cleared.
TEST_F(PreCollaborative, RefusedInputsShowNoVerdict)
{
    open(CPreCollaborativeCalcDlg::QuasiStatic, 8);
    retype(dlg, CPreCollaborativeCalcDlg::IDC_FORCEQS, "100");
    retype(dlg, CPreCollaborativeCalcDlg::IDC_AREAQS, "1.25");
    ASSERT_TRUE(textOf(dlg, CPreCollaborativeCalcDlg::IDC_RESULT).contains(QStringLiteral("below or equal")));
    retype(dlg, CPreCollaborativeCalcDlg::IDC_AREAQS, "0");
    EXPECT_EQ(textOf(dlg, CPreCollaborativeCalcDlg::IDC_MSGQS), QStringLiteral("Invalid force or area value, should be > 0."));
    EXPECT_TRUE(textOf(dlg, CPreCollaborativeCalcDlg::IDC_RESULT).isEmpty());
    EXPECT_TRUE(dlg.GetPreResultStr().isEmpty());

    QTest::mouseClick(byId<QRadioButton>(dlg, CPreCollaborativeCalcDlg::IDC_TRANSIENT), Qt::LeftButton);
    retype(dlg, CPreCollaborativeCalcDlg::IDC_MASS, "20");
    retype(dlg, CPreCollaborativeCalcDlg::IDC_PAYLOAD, "5");
    retype(dlg, CPreCollaborativeCalcDlg::IDC_AREAT, "4");
    retype(dlg, CPreCollaborativeCalcDlg::IDC_SPEED, "276");
    ASSERT_TRUE(textOf(dlg, CPreCollaborativeCalcDlg::IDC_RESULT).contains(QStringLiteral("below or equal")));
    eraseByBackspace(dlg, CPreCollaborativeCalcDlg::IDC_SPEED);
    EXPECT_EQ(textOf(dlg, CPreCollaborativeCalcDlg::IDC_MSGT),
              QStringLiteral("Invalid speed or mass values, should be a positive number > 0."));
    EXPECT_TRUE(textOf(dlg, CPreCollaborativeCalcDlg::IDC_RESULT).isEmpty());
}

// A region whose row lacks its effective mass or its spring constant gives no impact: on no
// spring, or no body mass, every impact would come out as 0 N, and pass.
TEST_F(PreCollaborative, ARegionWithoutItsMassOrSpringGivesNoImpact)
{
    exec(QStringLiteral("INSERT INTO [EN-15066_EN] VALUES (12, 'Upper arms', 'Deltoid', 190, 150, 1.5, NULL, 30, 2, 2);"
                        "INSERT INTO [EN-15066_EN] VALUES (13, 'Upper arms', 'Humerus', 220, 150, 1.5, 3, NULL, 2, 2);"));
    for (int region : {12, 13}) {
        SCOPED_TRACE(region);
        CPreCollaborativeCalcDlg impact;
        impact.m_nContactType = CPreCollaborativeCalcDlg::Transient;
        impact.m_params.SetBodyPart(region);
        impact.OnInitDialog();
        retype(impact, CPreCollaborativeCalcDlg::IDC_MASS, "10");
        retype(impact, CPreCollaborativeCalcDlg::IDC_PAYLOAD, "2");
        retype(impact, CPreCollaborativeCalcDlg::IDC_AREAT, "1");
        retype(impact, CPreCollaborativeCalcDlg::IDC_SPEED, "2000");
        EXPECT_TRUE(impact.GetPreResultStr().isEmpty());
        clickOk(impact);
        EXPECT_NE(impact.result(), QDialog::Accepted);
    }
}

TEST_F(PreCollaborative, ARobotFillsForceSpeedAndMassButClampingKeepsOnlyTheForce)
{
    open(CPreCollaborativeCalcDlg::QuasiStatic, 8);
    ASSERT_EQ(dlg.GetRobots().size(), 19u);
    EXPECT_EQ(dlg.GetRobots()[0].strName, QStringLiteral("Unknow"));
    auto* robots = byId<CustomUICtrls::CComboBoxImg>(dlg, CPreCollaborativeCalcDlg::IDC_ROBOTS);
    ASSERT_EQ(robots->count(), 19);
    EXPECT_EQ(robots->currentIndex(), 0);
    EXPECT_EQ(robots->itemText(17), QStringLiteral("CRB 15000"));
    EXPECT_EQ(robots->GetAddTxt(17), QStringLiteral("ABB Gofa"));
    retype(dlg, CPreCollaborativeCalcDlg::IDC_AREAQS, "5");
    robots->setCurrentIndex(1); // UR-3
    EXPECT_EQ(byId<CNumEditCtrl>(dlg, CPreCollaborativeCalcDlg::IDC_FORCEQS)->GetValue(), 250.0f);
    EXPECT_EQ(byId<CNumEditCtrl>(dlg, CPreCollaborativeCalcDlg::IDC_SPEED)->GetValue(), 3000.0f);
    EXPECT_EQ(byId<CNumEditCtrl>(dlg, CPreCollaborativeCalcDlg::IDC_MASS)->GetValue(), 6.63f);
    EXPECT_EQ(dlg.m_params.GetForce(), 250.0);
    EXPECT_EQ(dlg.m_params.GetSpeed(), 0.0);
    EXPECT_EQ(dlg.m_params.GetMass(), 0.0);
    EXPECT_EQ(dlg.m_params.GetPayload(), 0.0);
    robots->setCurrentIndex(0);
    EXPECT_EQ(byId<CNumEditCtrl>(dlg, CPreCollaborativeCalcDlg::IDC_FORCEQS)->GetValue(), 0.0f);
}

TEST_F(PreCollaborative, SwitchingTheContactTypeKeepsTheRegionAndTakesTheOtherLimits)
{
    open(CPreCollaborativeCalcDlg::QuasiStatic, 8);
    EXPECT_TRUE(byId(dlg, CPreCollaborativeCalcDlg::IDC_FORCEQS)->isEnabled());
    EXPECT_FALSE(byId(dlg, CPreCollaborativeCalcDlg::IDC_MASS)->isEnabled());
    QTest::mouseClick(byId<QRadioButton>(dlg, CPreCollaborativeCalcDlg::IDC_TRANSIENT), Qt::LeftButton);
    EXPECT_EQ(dlg.m_nContactType, CPreCollaborativeCalcDlg::Transient);
    EXPECT_EQ(dlg.GetBodyPart(), 8);
    EXPECT_EQ(byId<CNumEditCtrl>(dlg, CPreCollaborativeCalcDlg::IDC_FMAX)->GetValue(), 280.0f);
    EXPECT_FALSE(byId(dlg, CPreCollaborativeCalcDlg::IDC_FORCEQS)->isEnabled());
    EXPECT_TRUE(byId(dlg, CPreCollaborativeCalcDlg::IDC_MASS)->isEnabled());

    // A speed from the speed calculator computes only in transient mode.
    retype(dlg, CPreCollaborativeCalcDlg::IDC_MASS, "20");
    retype(dlg, CPreCollaborativeCalcDlg::IDC_PAYLOAD, "5");
    retype(dlg, CPreCollaborativeCalcDlg::IDC_AREAT, "4");
    dlg.TakeSpeed(1000.0f);
    EXPECT_NEAR(dlg.m_params.GetForce(), 904.5, 0.05);
    QTest::mouseClick(byId<QRadioButton>(dlg, CPreCollaborativeCalcDlg::IDC_QUASISTATIC), Qt::LeftButton);
    EXPECT_EQ(byId<CNumEditCtrl>(dlg, CPreCollaborativeCalcDlg::IDC_FMAX)->GetValue(), 140.0f);
    const QString before = dlg.GetPreResultStr();
    dlg.TakeSpeed(10.0f);
    EXPECT_EQ(dlg.GetPreResultStr(), before);

    // The type the opener fixed cannot be left.
    CPreCollaborativeCalcDlg fixed;
    fixed.m_bAllowTypeChange = false;
    fixed.m_nContactType = CPreCollaborativeCalcDlg::Transient;
    fixed.OnInitDialog();
    EXPECT_FALSE(byId(fixed, CPreCollaborativeCalcDlg::IDC_QUASISTATIC)->isEnabled());
    EXPECT_TRUE(byId(fixed, CPreCollaborativeCalcDlg::IDC_TRANSIENT)->isEnabled());
}

TEST_F(PreCollaborative, ClickingTheChartPicksARegionAndAMissKeepsIt)
{
    open(CPreCollaborativeCalcDlg::QuasiStatic, 0);
    auto* chart = byId<CustomUICtrls::CBodyPartSelector>(dlg, CPreCollaborativeCalcDlg::IDC_BODYCHART);
    chart->resize(CustomUICtrls::CBodyPartSelector::PictureWidth, CustomUICtrls::CBodyPartSelector::PictureHeight);
    chart->EnableAnimation(false);
    // Region index 7 (id 8) sits at (173, 172) of the front view.
    QTest::mouseClick(chart, Qt::LeftButton, Qt::NoModifier, QPoint(173, 172));
    EXPECT_EQ(dlg.GetBodyPart(), 8);
    EXPECT_EQ(chart->GetSelectedPart(), 7);
    EXPECT_EQ(chart->m_labelText, QStringLiteral("8-Chest - Sternum"));
    QTest::mouseClick(chart, Qt::LeftButton, Qt::NoModifier, QPoint(5, 700));
    EXPECT_EQ(chart->GetSelectedPart(), -1);
    EXPECT_EQ(dlg.GetBodyPart(), 8);
}

TEST_F(PreCollaborative, TheRobotPicturesAreDistinctSquares)
{
    std::set<QByteArray> seen;
    for (int i = 0; i < 19; ++i) {
        const QImage picture = CPreCollaborativeCalcDlg::RobotPicture(i);
        ASSERT_EQ(picture.size(), QSize(64, 64)) << i;
        seen.insert(QByteArray(reinterpret_cast<const char*>(picture.constBits()), int(picture.sizeInBytes())));
    }
    EXPECT_EQ(seen.size(), 19u);
    EXPECT_TRUE(CPreCollaborativeCalcDlg::RobotPicture(19).isNull());
}

// The hazard table edits a robot-contact hazard through the application's dialogs: OK hands the
// result, the verdict and the contact data to the hazard, Cancel leaves it as it was.
TEST_F(CollaborativeCalculators, TheHazardTakesTheResultOnOkAndNothingOnCancel)
{
    CDocumentDialogs dialogs([] { return static_cast<QWidget*>(nullptr); });
    hazard.GetCollabParams().SetBodyPart(8);
    hazard.GetCollabParams().SetForce(100);
    hazard.GetCollabParams().SetArea(2);
    hazard.SetPreResultStr(QStringLiteral("earlier"));
    hazard.SetApplied(1);
    int contactType = CPreCollaborativeCalcDlg::QuasiStatic;
    {
        NextModalDialog<CPreCollaborativeCalcDlg> cancel([](CPreCollaborativeCalcDlg& dlg) {
            retype(dlg, CPreCollaborativeCalcDlg::IDC_FORCEQS, "90");
            dlg.reject();
        });
        EXPECT_FALSE(HazardCalculations::CalculateCollaborative(dialogs, hazard, contactType));
    }
    EXPECT_EQ(hazard.GetPreResultStr(), QStringLiteral("earlier"));
    EXPECT_EQ(hazard.IsApplied(), 1);
    EXPECT_EQ(hazard.GetCollabParams().GetForce(), 100.0);
    {
        NextModalDialog<CPreCollaborativeCalcDlg> ok([](CPreCollaborativeCalcDlg& dlg) {
            EXPECT_TRUE(byId(dlg, CPreCollaborativeCalcDlg::IDC_TRANSIENT)->isEnabled());
            QTest::mouseClick(byId<QPushButton>(dlg, 1), Qt::LeftButton);
        });
        EXPECT_TRUE(HazardCalculations::CalculateCollaborative(dialogs, hazard, contactType));
    }
    EXPECT_EQ(contactType, CPreCollaborativeCalcDlg::QuasiStatic);
    EXPECT_EQ(hazard.IsApplied(), 0) << "50 N/cm2 under 80";
    EXPECT_TRUE(hazard.GetPreResultStr().startsWith(QStringLiteral("Body part in contact: Chest - Sternum\r\n")));
    EXPECT_EQ(hazard.GetCollabParams().GetBodyPart(), 8);
    EXPECT_EQ(hazard.GetCollabParams().GetForce(), 100.0);
}

// Figures with decimals, typed into the pre-calculation, reach the hazard as typed and come back
// so into the pre-calculation opened again and into the wizard's calculators.
TEST_F(CollaborativeCalculators, TypedDecimalsAreKeptAndReadBackUnchanged)
{
    CDocumentDialogs dialogs([] { return static_cast<QWidget*>(nullptr); });
    hazard.GetCollabParams().SetBodyPart(22);
    int contactType = CPreCollaborativeCalcDlg::Transient;
    {
        NextModalDialog<CPreCollaborativeCalcDlg> ok([](CPreCollaborativeCalcDlg& dlg) {
            retype(dlg, CPreCollaborativeCalcDlg::IDC_MASS, "13.35");
            retype(dlg, CPreCollaborativeCalcDlg::IDC_PAYLOAD, "0.7");
            retype(dlg, CPreCollaborativeCalcDlg::IDC_AREAT, "1.5");
            retype(dlg, CPreCollaborativeCalcDlg::IDC_SPEED, "250.5");
            clickOk(dlg);
        });
        ASSERT_TRUE(HazardCalculations::CalculateCollaborative(dialogs, hazard, contactType));
    }
    const RisksAssessmentSpace::collabHazardParams& stored = hazard.GetCollabParams();
    EXPECT_EQ(stored.GetMass(), 13.35);
    EXPECT_EQ(stored.GetPayload(), 0.7);
    EXPECT_EQ(stored.GetArea(), 1.5);
    EXPECT_EQ(stored.GetSpeed(), 250.5);
    // mR = 13.35 / 2 + 0.7 = 7.375 kg, mu = 1 / (1 / 0.6 + 1 / 7.375) = 0.55486 kg,
    // F = 0.2505 m/s x sqrt(0.55486 kg x 75000 N/m) = 51.10 N.
    EXPECT_NEAR(stored.GetForce(), 51.10, 0.005);

    CPreCollaborativeCalcDlg again;
    again.m_nContactType = CPreCollaborativeCalcDlg::Transient;
    again.m_params = stored;
    again.OnInitDialog();
    CEN15066Dlg wizard;
    wizard.SetMCData(nullptr, &hazard);
    wizard.OnInitDialog();
    const struct
    {
        int pre, wizard;
        const char* shown;
    } fields[] = {{CPreCollaborativeCalcDlg::IDC_MASS, CEN15066Dlg::IDC_ROBOTMASS, "13.35"},
                  {CPreCollaborativeCalcDlg::IDC_PAYLOAD, CEN15066Dlg::IDC_PAYLOAD, "0.7"},
                  {CPreCollaborativeCalcDlg::IDC_AREAT, CEN15066Dlg::IDC_AREA, "1.5"},
                  {CPreCollaborativeCalcDlg::IDC_SPEED, CEN15066Dlg::IDC_SPEED, "250.5"}};
    for (const auto& f : fields) {
        EXPECT_EQ(textOf(again, f.pre), QString::fromLatin1(f.shown));
        EXPECT_EQ(textOf(wizard, f.wizard), QString::fromLatin1(f.shown));
    }
    EXPECT_NEAR(again.m_params.GetForce(), 51.10, 0.005);
    clickOk(wizard);
    ASSERT_EQ(wizard.result(), QDialog::Accepted);
    EXPECT_EQ(wizard.GetResult().collabParams.GetFinalMass(), 13.35);
    EXPECT_EQ(wizard.GetResult().collabParams.GetFinalPayload(), 0.7);
    EXPECT_EQ(wizard.GetResult().collabParams.GetFinalSpeed(), 250.5);
    EXPECT_EQ(wizard.GetResult().collabParams.GetFinalArea(), 1.5);

    // The quasi-static calculator takes a force with decimals as typed.
    CEN15066QSDlg clamping;
    clamping.SetMCData(nullptr, &hazard);
    clamping.OnInitDialog();
    retype(clamping, CEN15066QSDlg::IDC_FORCE, "20.5");
    retype(clamping, CEN15066QSDlg::IDC_AREA, "0.25");
    EXPECT_DOUBLE_EQ(clamping.GetPressure(), 82.0);
    EXPECT_EQ(clamping.GetResult().collabParams.GetFinalForce(), 20.5);
}

// The four calculators, opened on the hazard, each with its inputs of a contact.
struct FourCalculators
{
    explicit FourCalculators(RisksAssessmentSpace::RiskData& hazard)
    {
        clampingPre.m_params.SetBodyPart(9);
        clampingPre.OnInitDialog();
        impactPre.m_nContactType = CPreCollaborativeCalcDlg::Transient;
        impactPre.m_params.SetBodyPart(22);
        impactPre.OnInitDialog();
        hazard.GetCollabParams().SetBodyPart(22);
        impact.SetMCData(nullptr, &hazard);
        impact.OnInitDialog();
        clamping.SetMCData(nullptr, &hazard);
        clamping.OnInitDialog();
    }

    struct Input
    {
        QWidget* dialog;
        int id;
        double largest;
    };
    // Every input with the largest quantity a stored contact holds.
    std::vector<Input> inputs()
    {
        using Params = RisksAssessmentSpace::collabHazardParams;
        return {{&clampingPre, CPreCollaborativeCalcDlg::IDC_FORCEQS, Params::LargestForce},
                {&clampingPre, CPreCollaborativeCalcDlg::IDC_AREAQS, Params::LargestArea},
                {&impactPre, CPreCollaborativeCalcDlg::IDC_MASS, Params::LargestMass},
                {&impactPre, CPreCollaborativeCalcDlg::IDC_PAYLOAD, Params::LargestMass},
                {&impactPre, CPreCollaborativeCalcDlg::IDC_AREAT, Params::LargestArea},
                {&impactPre, CPreCollaborativeCalcDlg::IDC_SPEED, Params::LargestSpeed},
                {&impact, CEN15066Dlg::IDC_ROBOTMASS, Params::LargestMass},
                {&impact, CEN15066Dlg::IDC_PAYLOAD, Params::LargestMass},
                {&impact, CEN15066Dlg::IDC_AREA, Params::LargestArea},
                {&impact, CEN15066Dlg::IDC_SPEED, Params::LargestSpeed},
                {&clamping, CEN15066QSDlg::IDC_FORCE, Params::LargestForce},
                {&clamping, CEN15066QSDlg::IDC_AREA, Params::LargestArea}};
    }

    CPreCollaborativeCalcDlg clampingPre;
    CPreCollaborativeCalcDlg impactPre;
    CEN15066Dlg impact;
    CEN15066QSDlg clamping;
};

// A figure of more than six characters, typed into any input of the three calculators or
// stored in the hazard they open on, is kept whole and computed with: cut to six, 314.159
// would be taken as 314.15 without a sign.
TEST_F(CollaborativeCalculators, EveryInputKeepsAFigureOfMoreThanSixCharacters)
{
    const QString figure = QStringLiteral("314.159");
    hazard.GetCollabParams().SetSpeed(314.159);
    FourCalculators calculators(hazard);
    EXPECT_EQ(textOf(calculators.impact, CEN15066Dlg::IDC_SPEED), figure) << "the stored speed";
    for (const auto& input : calculators.inputs()) {
        retype(*input.dialog, input.id, figure);
        EXPECT_EQ(textOf(*input.dialog, input.id), figure) << "control " << input.id;
    }
    EXPECT_EQ(calculators.clampingPre.m_params.GetForce(), 314.159);
    EXPECT_EQ(calculators.impactPre.m_params.GetSpeed(), 314.159);
    EXPECT_EQ(calculators.impactPre.m_params.GetMass(), 314.159);
    EXPECT_EQ(calculators.impact.GetResult().collabParams.GetFinalSpeed(), 314.159);
    EXPECT_EQ(calculators.impact.GetResult().collabParams.GetFinalArea(), 314.159);
    EXPECT_EQ(calculators.clamping.GetResult().collabParams.GetFinalForce(), 314.159);
}

// Each input takes its quantity from 0 to the bound a project file is read within: a figure
// beyond it, or a mass typed with a sign by mistake (which would lower the force of an impact),
// is refused as it is typed, and the calculator never computes with it.
TEST_F(CollaborativeCalculators, EveryInputTakesItsQuantityWithinItsPhysicalRange)
{
    FourCalculators calculators(hazard);
    for (const auto& input : calculators.inputs()) {
        SCOPED_TRACE(input.id);
        auto* field = byId<CNumEditCtrl>(*input.dialog, input.id);
        for (const auto& [typed, inRange] : {std::pair{QString::number(input.largest), true},
                                             std::pair{QString::number(input.largest * 1.001), false},
                                             std::pair{QStringLiteral("8.6e9"), false},
                                             std::pair{QStringLiteral("-1"), false}}) {
            retype(*input.dialog, input.id, typed);
            EXPECT_EQ(textOf(*input.dialog, input.id) == typed, inRange) << typed.toStdString();
            EXPECT_EQ(field->IsValid(), 0) << typed.toStdString();
        }
    }
    retype(calculators.impactPre, CPreCollaborativeCalcDlg::IDC_SPEED, QStringLiteral("20001"));
    EXPECT_NE(calculators.impactPre.m_params.GetSpeed(), 20001.0);
}

// 60 rpm at 100 mm from the speed calculator reach the pre-calculation as 628.319 mm/s, the
// figure the field shows, not as the 628.31 that six characters leave of it.
TEST_F(PreCollaborative, TheSpeedCalculatorsSpeedIsTakenWithItsDigits)
{
    open(CPreCollaborativeCalcDlg::Transient, 22);
    retype(dlg, CPreCollaborativeCalcDlg::IDC_MASS, "10");
    retype(dlg, CPreCollaborativeCalcDlg::IDC_PAYLOAD, "2");
    retype(dlg, CPreCollaborativeCalcDlg::IDC_AREAT, "1");
    {
        NextModalDialog<RiskAssessmentUI::CCalculadoraAngularDlg> speed([](RiskAssessmentUI::CCalculadoraAngularDlg& calculator) {
            using RiskAssessmentUI::CCalculadoraAngularDlg;
            byId<QComboBox>(calculator, CCalculadoraAngularDlg::IDC_CONVERSION)->setCurrentIndex(1);
            retype(calculator, CCalculadoraAngularDlg::IDC_RADIUS, "100");
            retype(calculator, CCalculadoraAngularDlg::IDC_ANGSPEED, "60");
            QTest::mouseClick(byId<QPushButton>(calculator, CCalculadoraAngularDlg::IDC_OK), Qt::LeftButton);
        });
        QTest::mouseClick(byId<QPushButton>(dlg, CPreCollaborativeCalcDlg::IDC_SPEEDCALC), Qt::LeftButton);
    }
    EXPECT_EQ(textOf(dlg, CPreCollaborativeCalcDlg::IDC_SPEED), QStringLiteral("628.319"));
    EXPECT_EQ(dlg.m_params.GetSpeed(), 628.319);
}

namespace {

// The figure of the energy line in a result text; -1 without the line.
double energyInResult(const QString& result)
{
    static const QRegularExpression line(QStringLiteral("^Calculated Energy \\(Er\\): (\\S+) Joules$"),
                                         QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = line.match(QString(result).remove(QLatin1Char('\r')));
    return match.hasMatch() ? match.captured(1).toDouble() : -1.0;
}

} // namespace

// The worked example's impact transfers 0.01727 J: both calculators' result texts give that
// figure, not the "0.0 Joules" of one decimal, an impact that would read as none.
TEST_F(CollaborativeCalculators, TheResultTextGivesASmallEnergyWithItsDigits)
{
    CPreCollaborativeCalcDlg pre;
    pre.m_nContactType = CPreCollaborativeCalcDlg::Transient;
    pre.m_params.SetBodyPart(22);
    pre.OnInitDialog();
    retype(pre, CPreCollaborativeCalcDlg::IDC_MASS, "10");
    retype(pre, CPreCollaborativeCalcDlg::IDC_PAYLOAD, "2");
    retype(pre, CPreCollaborativeCalcDlg::IDC_AREAT, "1");
    retype(pre, CPreCollaborativeCalcDlg::IDC_SPEED, "250");

    hazard.GetCollabParams().SetBodyPart(22);
    CEN15066Dlg wizard;
    wizard.SetMCData(nullptr, &hazard);
    wizard.OnInitDialog();
    retype(wizard, CEN15066Dlg::IDC_ROBOTMASS, "10");
    retype(wizard, CEN15066Dlg::IDC_PAYLOAD, "2");
    retype(wizard, CEN15066Dlg::IDC_AREA, "1");
    retype(wizard, CEN15066Dlg::IDC_SPEED, "250");

    // mu = 1 / (1 / 0.6 + 1 / 7) kg, E = mu x 0.25^2 / 2 = 0.0172697 J.
    for (const QString& result : {pre.GetPreResultStr(), textOf(wizard, CTableOpDlg::IdResult)}) {
        SCOPED_TRACE(result.toStdString());
        EXPECT_NEAR(energyInResult(result), 0.0172697, 0.0000001);
    }
}

// ---------------------------------------------------------------- the wizard's calculators

namespace {

class TransientCalculator : public CollaborativeCalculators
{
protected:
    void open(int bodyPart)
    {
        hazard.GetCollabParams().SetBodyPart(bodyPart);
        dlg.SetMCData(nullptr, &hazard);
        dlg.OnInitDialog();
    }
    void enter(const char* mass, const char* payload, const char* area, const char* speed)
    {
        retype(dlg, CEN15066Dlg::IDC_ROBOTMASS, mass);
        retype(dlg, CEN15066Dlg::IDC_PAYLOAD, payload);
        retype(dlg, CEN15066Dlg::IDC_AREA, area);
        retype(dlg, CEN15066Dlg::IDC_SPEED, speed);
    }

    CEN15066Dlg dlg;
};

} // namespace

TEST_F(TransientCalculator, StartsFromTheHazardAndComputesTheWorkedExample)
{
    hazard.GetCollabParams().SetMass(10);
    hazard.GetCollabParams().SetPayload(2);
    hazard.GetCollabParams().SetSpeed(250);
    hazard.GetCollabParams().SetArea(1);
    open(2); // the fixture's hand: mH 0.6 kg, k 75 N/mm
    EXPECT_EQ(byId<CNumEditCtrl>(dlg, CEN15066Dlg::IDC_EFFECTIVEMASS)->GetValue(), 7.0f);
    EXPECT_EQ(textOf(dlg, CEN15066Dlg::IDC_REDUCEDMASS), QStringLiteral("0.55"));
    EXPECT_NEAR(byId<CustomUICtrls::CEditNumericButton>(dlg, CEN15066Dlg::IDC_FORCE)->GetValue(), 50.90, 0.005);
    EXPECT_NEAR(byId<CustomUICtrls::CEditNumericButton>(dlg, CEN15066Dlg::IDC_PRESSURE)->GetValue(), 50.90, 0.005);
    EXPECT_NEAR(dlg.GetResult().collabParams.GetFinalForce(), 50.90, 0.005);
    EXPECT_EQ(dlg.GetResult().collabParams.GetFinalMass(), 10.0);
    EXPECT_TRUE(dlg.GetResult().strResult.contains(QStringLiteral("Calculated Force (Ft): 50.9 Newtons")));
    EXPECT_TRUE(dlg.GetResult().strResult.endsWith(
        QStringLiteral("Calculated values are below or equal the maximum allowed values.")));
    EXPECT_EQ(textOf(dlg, CTableOpDlg::IdResult), QString(dlg.GetResult().strResult).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

TEST_F(TransientCalculator, ThePalmsForceLimitIsCrossedBetweenTwoSpeeds)
{
    open(22);
    enter("10", "2", "1", "1375");
    EXPECT_NEAR(dlg.GetResult().collabParams.GetFinalForce(), 279.9, 0.05);
    EXPECT_EQ(paintedBackground(dlg, CEN15066Dlg::IDC_LBLFORCE), Green);
    retype(dlg, CEN15066Dlg::IDC_SPEED, "1376");
    EXPECT_NEAR(dlg.GetResult().collabParams.GetFinalForce(), 280.1, 0.05);
    EXPECT_EQ(paintedBackground(dlg, CEN15066Dlg::IDC_LBLFORCE), Red);
    EXPECT_TRUE(dlg.GetResult().strResult.endsWith(QStringLiteral("Corrective measures are required.")));
}

TEST_F(TransientCalculator, NoAreaIsRefusedAndLeavesTheLastResult)
{
    open(22);
    enter("10", "2", "1", "250");
    const QString last = dlg.GetResult().strResult;
    ASSERT_FALSE(last.isEmpty());
    for (const char* area : {"0", "-1"}) {
        retype(dlg, CEN15066Dlg::IDC_AREA, area);
        EXPECT_EQ(textOf(dlg, CEN15066Dlg::IDC_MESSAGE), QStringLiteral("Invalid force or area value, should be > 0."))
            << area;
        EXPECT_EQ(dlg.GetResult().strResult, last);
        EXPECT_EQ(dlg.GetResult().collabParams.GetFinalArea(), 1.0);
    }
}

// Clearing the speed passes through 25 and 2 mm/s, each computed: OK must not take the last of
// them, a pass, into the measure while the field is empty.
TEST_F(TransientCalculator, OkTakesNothingWhileTheInputsGiveNoResult)
{
    open(22);
    enter("10", "2", "1", "2000");
    eraseByBackspace(dlg, CEN15066Dlg::IDC_SPEED);
    EXPECT_EQ(textOf(dlg, CEN15066Dlg::IDC_MESSAGE),
              QStringLiteral("Invalid speed or mass values, should be a positive number > 0."));
    clickOk(dlg);
    EXPECT_NE(dlg.result(), QDialog::Accepted);
    retype(dlg, CEN15066Dlg::IDC_SPEED, "250");
    clickOk(dlg);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.GetResult().collabParams.GetFinalSpeed(), 250.0);
}

TEST_F(TransientCalculator, TransientContactWithTheFaceAlwaysFails)
{
    open(3);
    enter("1", "0", "10", "1");
    EXPECT_FALSE(dlg.ComputeContact());
    EXPECT_EQ(paintedBackground(dlg, CEN15066Dlg::IDC_LBLFORCE), Red);
}

TEST_F(TransientCalculator, TheSpeedCurveIsDrawnEveryMillimetrePerSecond)
{
    open(22);
    enter("10", "2", "1", "100");
    const auto& points = dlg.GetGraph()->GetPoints();
    ASSERT_EQ(points.size(), 111u); // 0 to 1.1 x 100 mm/s
    EXPECT_DOUBLE_EQ(points[1].first - points[0].first, 1.0);
    QTest::mouseClick(byId<QRadioButton>(dlg, CEN15066Dlg::IDC_MASSVSFORCE), Qt::LeftButton);
    EXPECT_EQ(dlg.GetGraphType(), CEN15066Dlg::MassVsForce);
    ASSERT_GE(dlg.GetGraph()->GetPoints().size(), 2u);
    EXPECT_DOUBLE_EQ(dlg.GetGraph()->GetPoints()[1].first - dlg.GetGraph()->GetPoints()[0].first, 0.25);
}

TEST_F(TransientCalculator, ReadOnlyLocksTheInputs)
{
    dlg.SetReadOnly(true);
    open(22);
    EXPECT_FALSE(byId(dlg, CEN15066Dlg::IDC_SPEED)->isEnabled());
    EXPECT_FALSE(byId(dlg, CISO15066ContactDlg::IDC_ADDIMAGE)->isEnabled());
}

namespace {

class QuasiStaticCalculator : public CollaborativeCalculators
{
protected:
    void open(int bodyPart)
    {
        hazard.GetCollabParams().SetBodyPart(bodyPart);
        dlg.SetMCData(nullptr, &hazard);
        dlg.OnInitDialog();
    }

    CEN15066QSDlg dlg;
};

} // namespace

TEST_F(QuasiStaticCalculator, AForceOfExactlyTheLimitIsWithin)
{
    open(9);
    EXPECT_EQ(byId<CNumEditCtrl>(dlg, CEN15066QSDlg::IDC_MAXFORCE)->GetValue(), 140.0f);
    EXPECT_EQ(byId<CNumEditCtrl>(dlg, CEN15066QSDlg::IDC_BODYMASS)->GetValue(), 40.0f);
    retype(dlg, CEN15066QSDlg::IDC_FORCE, "140");
    retype(dlg, CEN15066QSDlg::IDC_AREA, "2");
    EXPECT_DOUBLE_EQ(dlg.GetPressure(), 70.0);
    EXPECT_EQ(paintedBackground(dlg, CEN15066QSDlg::IDC_LBLFORCE), Green);
    EXPECT_EQ(paintedBackground(dlg, CEN15066QSDlg::IDC_LBLPRESSURE), Green);
    EXPECT_TRUE(dlg.GetResult().strResult.endsWith(QStringLiteral("no corrective measures are required.")));
    EXPECT_EQ(dlg.GetResult().collabParams.GetFinalForce(), 140.0);
    EXPECT_EQ(dlg.GetResult().collabParams.GetFinalSpeed(), 0.0);
    EXPECT_GE(dlg.GetGraph()->GetPoints().size(), 2u);
}

TEST_F(QuasiStaticCalculator, NoAreaIsRefusedWithBothLabelsRed)
{
    open(9);
    retype(dlg, CEN15066QSDlg::IDC_FORCE, "100");
    retype(dlg, CEN15066QSDlg::IDC_AREA, "2");
    const QString last = dlg.GetResult().strResult;
    for (const char* area : {"0", "-1"}) {
        retype(dlg, CEN15066QSDlg::IDC_AREA, area);
        EXPECT_EQ(textOf(dlg, CEN15066QSDlg::IDC_MESSAGE), QStringLiteral("Invalid force or area value, should be > 0."));
        EXPECT_EQ(paintedBackground(dlg, CEN15066QSDlg::IDC_LBLAREA), Red);
        EXPECT_EQ(paintedBackground(dlg, CEN15066QSDlg::IDC_LBLPRESSURE), Red);
        EXPECT_EQ(dlg.GetResult().strResult, last);
    }
}

TEST_F(QuasiStaticCalculator, OkTakesNothingWhileTheInputsGiveNoResult)
{
    open(9);
    retype(dlg, CEN15066QSDlg::IDC_AREA, "2");
    retype(dlg, CEN15066QSDlg::IDC_FORCE, "300");
    eraseByBackspace(dlg, CEN15066QSDlg::IDC_FORCE);
    EXPECT_EQ(textOf(dlg, CEN15066QSDlg::IDC_MESSAGE), QStringLiteral("Invalid force or area value, should be > 0."));
    clickOk(dlg);
    EXPECT_NE(dlg.result(), QDialog::Accepted) << "the force of 3 N typed on the way is no result";
    retype(dlg, CEN15066QSDlg::IDC_FORCE, "120");
    clickOk(dlg);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.GetResult().collabParams.GetFinalForce(), 120.0);
}

TEST_F(QuasiStaticCalculator, AnUnknownRegionShowsNoBodyValues)
{
    open(27);
    EXPECT_EQ(byId<CNumEditCtrl>(dlg, CEN15066QSDlg::IDC_BODYMASS)->GetValue(), 0.0f);
    EXPECT_EQ(byId<CNumEditCtrl>(dlg, CEN15066QSDlg::IDC_SPRINGCONSTANT)->GetValue(), 0.0f);
    retype(dlg, CEN15066QSDlg::IDC_FORCE, "100");
    retype(dlg, CEN15066QSDlg::IDC_AREA, "2");
    EXPECT_FALSE(dlg.ComputeContact());
    EXPECT_TRUE(dlg.GetResult().strResult.isEmpty());
}

// Equality is within, whatever decimals make it: 56 N over 0.7 cm2 is 80 N/cm2 exactly, though
// in binary 0.7 is a little less. A value beyond, even one shown as its limit, stays beyond.
TEST_F(CollaborativeCalculators, AClampingAtItsLimitIsWithinAndJustBeyondItIsNot)
{
    const struct
    {
        int region;
        const char* force;
        const char* area;
        const char* pressure;
        bool forceWithin;
        bool pressureWithin;
    } cases[] = {
        {8, "56", "0.7", "80.00", true, true},
        {9, "49.7", "0.71", "70.00", true, true},
        {9, "132.3", "1.89", "70.00", true, true},
        {8, "99.995", "1.2499", "80.00", true, false},
        {8, "140.01", "2", "70.00", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.force) + " N on " + c.area + " cm2");
        const bool within = c.forceWithin && c.pressureWithin;

        CPreCollaborativeCalcDlg pre;
        pre.m_params.SetBodyPart(c.region);
        pre.OnInitDialog();
        retype(pre, CPreCollaborativeCalcDlg::IDC_FORCEQS, c.force);
        retype(pre, CPreCollaborativeCalcDlg::IDC_AREAQS, c.area);
        EXPECT_EQ(textOf(pre, CPreCollaborativeCalcDlg::IDC_PRESSUREQS), QString::fromLatin1(c.pressure));
        EXPECT_EQ(pre.IsApplied(), !within);
        EXPECT_EQ(paintedBackground(pre, CPreCollaborativeCalcDlg::IDC_LBLFORCEQS), c.forceWithin ? Green : Red);
        EXPECT_EQ(paintedBackground(pre, CPreCollaborativeCalcDlg::IDC_LBLPRESSUREQS), c.pressureWithin ? Green : Red);

        RisksAssessmentSpace::RiskData measured;
        measured.GetCollabParams().SetBodyPart(c.region);
        CEN15066QSDlg wizard;
        wizard.SetMCData(nullptr, &measured);
        wizard.OnInitDialog();
        retype(wizard, CEN15066QSDlg::IDC_FORCE, c.force);
        retype(wizard, CEN15066QSDlg::IDC_AREA, c.area);
        EXPECT_EQ(wizard.GetResult().strResult.endsWith(QStringLiteral("no corrective measures are required.")), within);
        EXPECT_EQ(paintedBackground(wizard, CEN15066QSDlg::IDC_LBLFORCE), c.forceWithin ? Green : Red);
        EXPECT_EQ(paintedBackground(wizard, CEN15066QSDlg::IDC_LBLPRESSURE), c.pressureWithin ? Green : Red);
    }
}

TEST_F(CollaborativeCalculators, TheWizardsNameOpensTheCalculatorOfTheSecondOperation)
{
    CalculatorRegistry registry;
    RegisterISO15066Calculators(registry);
    for (const char* qs : {"QS", "qs", "Qs"})
        EXPECT_TRUE(dynamic_cast<CEN15066QSDlg*>(registry.Create("EN-15066", nullptr, nullptr, nullptr, qs).get())) << qs;
    for (const char* other : {"", "PF", "QSX"})
        EXPECT_TRUE(dynamic_cast<CEN15066Dlg*>(registry.Create("EN-15066", nullptr, nullptr, nullptr, other).get())) << other;
}
