#include "norms/dialogs/CEN15066Dlg.h"

#include "controls/C2DGraphCtrl.h"
#include "controls/CColorStaticST.h"
#include "controls/CEditNumericButton.h"
#include "controls/CMFCButtonEx.h"
#include "controls/CMenuButtonImage.h"
#include "controls/CNumEditCtrl.h"
#include "controls/CSpellCheckEdit.h"
#include "controls/CNumEditCtrl2Dec.h"
#include "norms/CollaborativeContact.h"
#include "norms/dialogs/CalculatorDialogSupport.h"
#include "platform/ColorRef.h"
#include "riskdata/RiskData.h"
#include "serialization/SafeFormat.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace NormativeDialogs {

using CalculatorDialogSupport::WithId;
using CustomUICtrls::CColorStaticST;
using CustomUICtrls::CEditNumericButton;
using CustomUICtrls::CNumEditCtrl;
using CustomUICtrls::CNumEditCtrl2Dec;

namespace {

// The option of the collaborative measures: once a hazard has one, its final values start.
constexpr int CollaborativeOption = 240;
constexpr double SpeedStep = 1.0; // mm/s
constexpr double MassStep = 0.25; // kg

} // namespace

CEN15066Dlg::CEN15066Dlg(QWidget* parent)
    : CISO15066ContactDlg(IDD, parent)
    , m_editRobotMass(WithId(new CNumEditCtrl(this), IDC_ROBOTMASS))
    , m_editPayload(WithId(new CNumEditCtrl(this), IDC_PAYLOAD))
    , m_editSpeed(WithId(new CNumEditCtrl(this), IDC_SPEED))
    , m_editArea(WithId(new CNumEditCtrl(this), IDC_AREA))
    , m_editEffectiveMass(WithId(new CNumEditCtrl2Dec(this), IDC_EFFECTIVEMASS))
    , m_editReducedMass(WithId(new CNumEditCtrl2Dec(this), IDC_REDUCEDMASS))
    , m_editForce(WithId(new CEditNumericButton(this), IDC_FORCE))
    , m_editEnergy(WithId(new CEditNumericButton(this), IDC_ENERGY))
    , m_editPressure(WithId(new CEditNumericButton(this), IDC_PRESSURE))
    , m_txtMaxEnergy(WithId(new QLabel(this), IDC_MAXENERGY))
    , m_lblEnergy(WithId(new CColorStaticST(this), IDC_LBLENERGY))
    , m_lblForce(WithId(new CColorStaticST(this), IDC_LBLFORCE))
    , m_lblPressure(WithId(new CColorStaticST(this), IDC_LBLPRESSURE))
    , m_txtMessage(WithId(new QLabel(this), IDC_MESSAGE))
    , m_radios{WithId(new QRadioButton(QStringLiteral("Speed vs Force"), this), IDC_SPEEDVSFORCE),
               WithId(new QRadioButton(QStringLiteral("Mass  vs Force"), this), IDC_MASSVSFORCE),
               WithId(new QRadioButton(QStringLiteral("Area vs Pressure"), this), IDC_AREAVSPRESSURE)}
{
    setWindowTitle(QStringLiteral("Determination of HRNf for collaborative hazards:"));
    m_lblEnergy->setText(QStringLiteral("Er ="));
    m_lblForce->setText(QStringLiteral("Ft ="));
    m_lblPressure->setText(QStringLiteral("Pr = "));
    m_txtMessage->setWordWrap(true);
    for (QLineEdit* output : {static_cast<QLineEdit*>(m_editEffectiveMass), static_cast<QLineEdit*>(m_editReducedMass),
                              static_cast<QLineEdit*>(m_editForce), static_cast<QLineEdit*>(m_editEnergy),
                              static_cast<QLineEdit*>(m_editPressure)})
        output->setReadOnly(true);

    auto* fields = new QGridLayout;
    AddContactFields(fields, this,
                     {{new QLabel(QStringLiteral("M ="), this), m_editRobotMass, "kg"},
                      {new QLabel(QStringLiteral("mL ="), this), m_editPayload, "kg"},
                      {new QLabel(QStringLiteral("vRel ="), this), m_editSpeed, "mm/s"},
                      {new QLabel(QStringLiteral("A ="), this), m_editArea, "cm2"},
                      {new QLabel(QStringLiteral("mR ="), this), m_editEffectiveMass, "kg"},
                      {new QLabel(QStringLiteral("u ="), this), m_editReducedMass, "kg"},
                      {m_lblForce, m_editForce, "N"},
                      {m_lblEnergy, m_editEnergy, "J"},
                      {m_lblPressure, m_editPressure, "N/cm2"},
                      {new QLabel(QStringLiteral("Emax ="), this), m_txtMaxEnergy, "J"}});
    auto* graphs = new QButtonGroup(this);
    auto* radios = new QHBoxLayout;
    for (int type = SpeedVsForce; type <= AreaVsPressure; ++type) {
        graphs->addButton(m_radios[type], type);
        radios->addWidget(m_radios[type]);
    }
    m_radios[SpeedVsForce]->setChecked(true);

    auto* left = new QVBoxLayout;
    left->addWidget(MakeDescription());
    left->addWidget(MakePreResult());
    left->addLayout(fields);
    left->addWidget(m_txtMessage);
    left->addWidget(MakeResultText(), 1);
    left->addWidget(MakeInfoEdit());
    auto* right = new QVBoxLayout;
    right->addWidget(MakeRegionColumn(), 1);
    right->addLayout(radios);
    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addWidget(MakeButtonRow());

    for (CNumEditCtrl* input : {m_editSpeed, m_editRobotMass, m_editPayload, m_editArea})
        connect(input, &QLineEdit::textChanged, this, &CEN15066Dlg::OnInputChanged);
    using RisksAssessmentSpace::collabHazardParams;
    m_editRobotMass->SetRange(0.0f, float(collabHazardParams::LargestMass));
    m_editPayload->SetRange(0.0f, float(collabHazardParams::LargestMass));
    m_editSpeed->SetRange(0.0f, float(collabHazardParams::LargestSpeed));
    m_editArea->SetRange(0.0f, float(collabHazardParams::LargestArea));
    connect(graphs, &QButtonGroup::idClicked, this, &CEN15066Dlg::setGraphType);
}

CEN15066Dlg::~CEN15066Dlg() = default;

bool CEN15066Dlg::OnInitDialog()
{
    CTableOpDlg::OnInitDialog();
    m_btnPicture->EnableCreationOfTempFiles(true);
    m_btnPicture->SetStaticCtrlForPicDisplay(m_picMeasure);
    m_btnPicture->setEnabled(!IsReadOnly());
    TranslateChildControls(true);
    SetControlTexts();
    if (auto* assign = control<CustomUICtrls::CMFCButtonEx>(IdAssignSF))
        assign->SetImage(AssignSafetyFunctionBitmap);
    m_lblBodyPart->SetBkColor(fromQColor(palette().color(QPalette::Base)));
    for (CNumEditCtrl* input : {m_editRobotMass, m_editPayload, m_editSpeed, m_editArea})
        input->setEnabled(!IsReadOnly());
    for (CEditNumericButton* output : {m_editPressure, m_editForce, m_editEnergy})
        output->SetFormatDecimals(2);

    OpenRegions();
    if (const iso15066Entry* region = HazardRegion()) {
        const ContactLimits limits = TransientLimits(*region);
        m_editPressure->SetRange(0.0f, float(limits.pressure));
        m_editForce->SetRange(0.0f, float(limits.force));
        m_editEnergy->SetRange(0.0f, float(limits.energy));
        m_txtMaxEnergy->setText(SafeFormat(QStringLiteral("%.2f"), {limits.energy}));
    }
    if (const RisksAssessmentSpace::collabHazardParams* contact = HazardContact()) {
        const bool final = m_pHazard->HasMCType(CollaborativeOption) != 0;
        // Each write runs the computation as the engineer's typing would.
        m_editRobotMass->SetValue(float(final ? contact->GetFinalMass() : contact->GetMass()));
        m_editPayload->SetValue(float(final ? contact->GetFinalPayload() : contact->GetPayload()));
        m_editArea->SetValue(float(final ? contact->GetFinalArea() : contact->GetArea()));
        m_editSpeed->SetValue(float(final ? contact->GetFinalSpeed() : contact->GetSpeed()));
        if (ValidateInputs())
            ComputeContact();
    }
    SetUpGraph(QStringLiteral("Save as imagae"));
    return true;
}

void CEN15066Dlg::SetControlTexts()
{
    QString caption;
    if (IAppInterface* app = IAppInterface::instance())
        if (app->GetUICtrlTxt(QStringLiteral("MOVREK_UI"), QStringLiteral("DLG_EN15066"), caption))
            setWindowTitle(caption);
    m_editPressure->SetHelpText(Text(QStringLiteral("MSG_ERRMAXP"),
                                     QStringLiteral("Permissible pressure is out of range. You must decrease (A)rea or "
                                                    "Speed (vRel).")));
    m_editForce->SetHelpText(Text(QStringLiteral("MSG_ERRMAXF"), QStringLiteral("Permissible force is out of range. You "
                                                                                "must decrease mass (M,ml) or Speed (vRel)")));
    m_editEnergy->SetHelpText(Text(QStringLiteral("MSG_ERRMAXE"), QStringLiteral("Energy is out of range. You must "
                                                                                 "decrease mass (M,ml), Speed (vRel) or "
                                                                                 "(A)rea")));
    m_strMsgInvalidInput =
        Text(QStringLiteral("MSG_COLLAB08"), QStringLiteral("Invalid speed or mass values, should be a positive number > 0."));
    m_strMsgZeroMass =
        Text(QStringLiteral("MSG_COLLAB09"), QStringLiteral("Efecctive robot mass mR evaluates to 0, correct M or mL."));
    m_strMsgInvalidArea = Text(QStringLiteral("MSG_COLLAB07"), QStringLiteral("Invalid force or area value, should be > 0."));
    m_strTitleMassVsForce = Text(QStringLiteral("LABEL_MAXFMASS"), QStringLiteral("Permissible Mass based on Fmax."));
    m_strTitleAreaVsPressure = Text(QStringLiteral("LABEL_AREAVSPR"), QStringLiteral("Permissible Area (A) based on Pmax"));
    m_strTitleSpeedVsForce = Text(QStringLiteral("LABEL_MAXFSPEED"), QStringLiteral("Permissible Speed based on Fmax."));
    m_lblBodyPart->setText(Text(QStringLiteral("LABEL_BODYPARTC"), QStringLiteral("Selected body part:")));
    const char* radioKeys[] = {"RADIO_SVF", "RADIO_MVF", "RADIO_AVP"};
    for (int type = SpeedVsForce; type <= AreaVsPressure; ++type)
        m_radios[type]->setText(Text(QLatin1String(radioKeys[type]), m_radios[type]->text()));
}

void CEN15066Dlg::OnInputChanged()
{
    m_bResultCurrent = false;
    if (ValidateInputs())
        ComputeContact();
}

bool CEN15066Dlg::ValidateInputs()
{
    m_txtMessage->clear();
    for (CNumEditCtrl* input : {m_editSpeed, m_editRobotMass, m_editPayload, m_editArea}) {
        if (input->IsValid() != 0) {
            m_txtMessage->setText(m_strMsgInvalidInput);
            return false;
        }
    }
    if (!ImpactInputsPlausible(ContactInput(m_editRobotMass), ContactInput(m_editPayload), ContactInput(m_editSpeed))) {
        m_txtMessage->setText(m_strMsgInvalidInput);
        return false;
    }
    if (!(ContactInput(m_editRobotMass) + ContactInput(m_editPayload) > 0.0)) {
        for (QLineEdit* field : {static_cast<QLineEdit*>(m_editEffectiveMass), static_cast<QLineEdit*>(m_editReducedMass),
                                 static_cast<QLineEdit*>(m_editForce), static_cast<QLineEdit*>(m_editEnergy)})
            field->setText(QStringLiteral("-"));
        m_lblEnergy->SetBkColor(RGBValue(255, 0, 0));
        m_txtMessage->setText(m_strMsgZeroMass);
        return false;
    }
    // Over no area, or a negative one, a pressure means nothing: refused, never passed.
    if (!(ContactInput(m_editArea) > 0.0)) {
        m_txtMessage->setText(m_strMsgInvalidArea);
        return false;
    }
    return true;
}

bool CEN15066Dlg::ComputeContact()
{
    m_bResultCurrent = false;
    const double mass = ContactInput(m_editRobotMass);
    const double payload = ContactInput(m_editPayload);
    const double speed = ContactInput(m_editSpeed);
    const double area = ContactInput(m_editArea);
    m_editEffectiveMass->SetValue(float(EffectiveRobotMass(mass, payload)));
    const iso15066Entry* region = HazardRegion();
    const auto contact = region ? EvaluateTransient(*region, mass, payload, speed, area) : std::nullopt;
    if (!contact)
        return false;
    const ContactLimits limits = TransientLimits(*region);
    m_lblPressure->SetBkColor(ContactVerdictColour(contact->pressureWithin));
    m_editPressure->SetValue(float(contact->pressure));
    m_lblEnergy->SetBkColor(ContactVerdictColour(contact->energyWithin));
    m_lblForce->SetBkColor(ContactVerdictColour(contact->forceWithin));
    QStringList lines;
    lines << SafeFormat(Text(QStringLiteral("MSG_RESBODYPART"), QStringLiteral("Body part in contact: %s")), {region->name})
          << SafeFormat(Text(QStringLiteral("MSG_COLLAB01"),
                             QStringLiteral("Maximum allowed values for this body part Fmax: %.0f Newtons, Pmax = %.0f N/cm2")),
                        {limits.force, limits.pressure})
          << SafeFormat(QStringLiteral("M= %.1fKg, mL = %.1fKg, mR= %.1fKg, u= %.1fKg, vRel = %.0fmm/sec, k= %dN/mm"),
                        {mass, payload, contact->effectiveMass, contact->reducedMass, speed, region->KConstant})
          << SafeFormat(Text(QStringLiteral("MSG_COLLAB03"), QStringLiteral("Contact area (A): %.2f cm2")), {area})
          << SafeFormat(Text(QStringLiteral("MSG_COLLAB12"), QStringLiteral("Calculated Force (Ft): %.1f Newtons")),
                        {contact->force})
          << SafeFormat(Text(QStringLiteral("MSG_COLLAB04"), QStringLiteral("Calculated Pressure (Pr) = F / A = %.1f N / cm2")),
                        {contact->pressure})
          << ContactEnergyLine(contact->energy);
    const bool within = contact->Within();
    lines << (within ? Text(QStringLiteral("MSG_COLLAB05"),
                            QStringLiteral("Calculated values are below or equal the maximum allowed values."))
                     : Text(QStringLiteral("MSG_COLLAB10"),
                            QStringLiteral("Either calculated pressure Pr, Er or Ft exceed the normative values for this "
                                           "body part.Corrective measures are required.")));
    m_editReducedMass->SetValue(float(contact->reducedMass));
    m_editEnergy->SetValue(float(contact->energy));
    m_editForce->SetValue(float(contact->force));
    m_result.strResult = lines.join(QStringLiteral("\r\n"));
    if (auto* result = control<QPlainTextEdit>(IdResult))
        result->setPlainText(m_result.strResult);
    RisksAssessmentSpace::collabHazardParams& params = m_result.collabParams;
    params.SetFinalForce(contact->force);
    params.SetFinalArea(area);
    params.SetFinalSpeed(speed);
    params.SetFinalPayload(payload);
    params.SetFinalMass(mass);
    m_bResultCurrent = true;
    UpdateGraph();
    return within;
}

void CEN15066Dlg::setGraphType(int type)
{
    m_nGraphType = type;
    UpdateGraph();
}

void CEN15066Dlg::UpdateGraph()
{
    const iso15066Entry* region = HazardRegion();
    if (!region || !ValidateInputs())
        return;
    const ContactLimits limits = TransientLimits(*region);
    const RisksAssessmentSpace::collabHazardParams& params = m_result.collabParams;
    constexpr int Final = 0;
    RisksAssessmentSpace::collabHazardParams::CurvePoints points;
    switch (m_nGraphType) {
    case SpeedVsForce:
        m_graph->SetCaptions(m_strTitleSpeedVsForce, QStringLiteral("(vRel) mm/sec."), QStringLiteral("(Ft) N"));
        m_graph->SetCoordinatesWnd(m_txtGraphCoords, QStringLiteral("(X) = %.2f mm/sec , (Y) = %0.f N"));
        params.ComputeSpeedVsForceData(Final, points, *region, SpeedStep);
        Plot(points, SpeedStep, limits.force);
        break;
    case MassVsForce:
        m_graph->SetCaptions(m_strTitleMassVsForce, QStringLiteral("(mR) kg"), QStringLiteral("(Ft) N"));
        m_graph->SetCoordinatesWnd(m_txtGraphCoords, QStringLiteral("(X) = %.2f kg , (Y) = %0.f N"));
        params.ComputeMassVsForceData(Final, points, *region, MassStep);
        Plot(points, MassStep, limits.force);
        break;
    default: {
        m_graph->SetCaptions(m_strTitleAreaVsPressure, QStringLiteral("(A) cm2"), QStringLiteral("(Pr) N/cm2"));
        m_graph->SetCoordinatesWnd(m_txtGraphCoords, QStringLiteral("(X) = %.2f cm2 , (Y) = %0.f N/cm2"));
        params.ComputeAreaVsPressureDataTC(Final, points, *region);
        const double area = params.GetFinalArea();
        Plot(points, (2.0 * area - area / 3.0) * 0.01, limits.pressure);
        break;
    }
    }
}

} // namespace NormativeDialogs
