#include "norms/dialogs/CEN15066QSDlg.h"

#include "controls/C2DGraphCtrl.h"
#include "controls/CColorStaticST.h"
#include "controls/CEditNumericButton.h"
#include "controls/CMFCButtonEx.h"
#include "controls/CMenuButtonImage.h"
#include "controls/CNumEditCtrl.h"
#include "controls/CSpellCheckEdit.h"
#include "norms/CollaborativeContact.h"
#include "norms/dialogs/CalculatorDialogSupport.h"
#include "platform/ColorRef.h"
#include "riskdata/RiskData.h"
#include "serialization/SafeFormat.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include <limits>

namespace NormativeDialogs {

using CalculatorDialogSupport::WithId;
using CustomUICtrls::CColorStaticST;
using CustomUICtrls::CEditNumericButton;
using CustomUICtrls::CNumEditCtrl;

namespace {

// The option of the force-limiting measures: once a hazard has one, its final values start.
constexpr int ForceLimitingOption = 272;

} // namespace

CEN15066QSDlg::CEN15066QSDlg(QWidget* parent)
    : CISO15066ContactDlg(IDD, parent)
    , m_editForce(WithId(new CNumEditCtrl(this), IDC_FORCE))
    , m_editArea(WithId(new CNumEditCtrl(this), IDC_AREA))
    , m_editPressure(WithId(new CEditNumericButton(this), IDC_PRESSURE))
    , m_txtMaxForce(WithId(new CNumEditCtrl(this), IDC_MAXFORCE))
    , m_txtMaxPressure(WithId(new CNumEditCtrl(this), IDC_MAXPRESSURE))
    , m_txtBodyMass(WithId(new CNumEditCtrl(this), IDC_BODYMASS))
    , m_txtSpringConstant(WithId(new CNumEditCtrl(this), IDC_SPRINGCONSTANT))
    , m_lblForce(ContactLabel(this, IDC_LBLFORCE, QStringLiteral("F = ")))
    , m_lblArea(ContactLabel(this, IDC_LBLAREA, QStringLiteral("A = ")))
    , m_lblPressure(ContactLabel(this, IDC_LBLPRESSURE, QStringLiteral("Pr =")))
    , m_lblMaxForce(WithId(new QLabel(QStringLiteral("Permissible force (FMax):"), this), IDC_LBLMAXFORCE))
    , m_lblMaxPressure(WithId(new QLabel(QStringLiteral("Permissible pressure (PMax):"), this), IDC_LBLMAXPRESSURE))
    , m_txtMessage(WithId(new QLabel(this), IDC_MESSAGE))
{
    setWindowTitle(QStringLiteral("Calculation of HRNf for quasi-static contact"));
    m_txtMessage->setWordWrap(true);
    for (QLineEdit* output : {static_cast<QLineEdit*>(m_editPressure), static_cast<QLineEdit*>(m_txtMaxForce),
                              static_cast<QLineEdit*>(m_txtMaxPressure), static_cast<QLineEdit*>(m_txtBodyMass),
                              static_cast<QLineEdit*>(m_txtSpringConstant)})
        output->setReadOnly(true);

    auto* fields = new QGridLayout;
    AddContactFields(fields, this,
                     {{m_lblMaxForce, m_txtMaxForce, "N"},
                      {m_lblMaxPressure, m_txtMaxPressure, "N/cm2"},
                      {new QLabel(QStringLiteral("mh="), this), m_txtBodyMass, "kg"},
                      {new QLabel(QStringLiteral("k="), this), m_txtSpringConstant, "N/mm"},
                      {m_lblForce, m_editForce, "N"},
                      {m_lblArea, m_editArea, "cm2"},
                      {m_lblPressure, m_editPressure, "N/cm2"}});
    auto* left = new QVBoxLayout;
    left->addWidget(MakeDescription());
    left->addWidget(MakePreResult());
    left->addLayout(fields);
    left->addWidget(m_txtMessage);
    left->addWidget(MakeResultText(), 1);
    left->addWidget(MakeInfoEdit());
    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 1);
    columns->addWidget(MakeRegionColumn(), 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addWidget(MakeButtonRow());

    for (CNumEditCtrl* input : {m_editForce, m_editArea})
        connect(input, &QLineEdit::textChanged, this, &CEN15066QSDlg::OnInputChanged);
    m_editForce->SetRange(0.0f, float(RisksAssessmentSpace::collabHazardParams::LargestForce));
    m_editArea->SetRange(0.0f, float(RisksAssessmentSpace::collabHazardParams::LargestArea));
}

CEN15066QSDlg::~CEN15066QSDlg() = default;

bool CEN15066QSDlg::OnInitDialog()
{
    CTableOpDlg::OnInitDialog();
    m_btnPicture->EnableCreationOfTempFiles(true);
    m_btnPicture->SetStaticCtrlForPicDisplay(m_picMeasure);
    TranslateChildControls(true);
    SetControlTexts();
    if (auto* assign = control<CustomUICtrls::CMFCButtonEx>(IdAssignSF))
        assign->SetImage(AssignSafetyFunctionBitmap);
    m_lblBodyPart->SetBkColor(fromQColor(palette().color(QPalette::Base)));
    for (CNumEditCtrl* input : {m_editForce, m_editArea})
        input->setEnabled(!IsReadOnly());
    m_editPressure->SetFormatDecimals(2);

    OpenRegions();
    if (const RisksAssessmentSpace::collabHazardParams* contact = HazardContact()) {
        if (const iso15066Entry* region = HazardRegion()) {
            m_txtMaxForce->SetValue(float(region->maxF));
            m_txtMaxPressure->SetValue(float(region->maxP));
            m_txtBodyMass->SetValue(float(region->EffectiveMass));
            m_txtSpringConstant->SetValue(float(region->KConstant));
            m_editPressure->SetRange(0.0f, float(region->maxP));
        } else {
            m_txtBodyMass->SetValue(0.0f);
            m_txtSpringConstant->SetValue(0.0f);
        }
        const bool final = m_pHazard->HasMCType(ForceLimitingOption) != 0;
        // The writes run the computation as the engineer's typing would.
        m_editForce->SetValue(float(final ? contact->GetFinalForce() : contact->GetForce()));
        m_editArea->SetValue(float(final ? contact->GetFinalArea() : contact->GetArea()));
    }
    SetUpGraph(QStringLiteral("Save as image"));
    m_graph->SetCaptions(Text(QStringLiteral("LABEL_AREAVSPR"), QStringLiteral("Pressure (Pr) Based on Area (A)")),
                         QStringLiteral("(A) cm2"), QStringLiteral("(Pr) N/cm2"));
    m_graph->SetCoordinatesWnd(m_txtGraphCoords, QStringLiteral("(X) = %.2f cm2 , (Y) = %0.1f N/cm2"));
    return true;
}

void CEN15066QSDlg::SetControlTexts()
{
    setWindowTitle(Text(QStringLiteral("DLG_EN15066QS"), QStringLiteral("Calculation of HRNf for quasi-static contact")));
    m_lblMaxForce->setText(Text(QStringLiteral("LABEL_FMAX"), QStringLiteral("Permissible force (FMax):")));
    m_lblMaxPressure->setText(Text(QStringLiteral("LABEL_PMAX"), QStringLiteral("Permissible pressure (PMax):")));
    m_lblBodyPart->setText(Text(QStringLiteral("LABEL_BODYPARTC"), QStringLiteral("Selected body part in contact:")));
    m_editPressure->SetHelpText(Text(QStringLiteral("MSG_ERRMAXPQS"), QStringLiteral("Permissible pressure is out of "
                                                                                     "range. You must decrease (A)rea or "
                                                                                     "(F)orce.")));
    m_strMsgInvalidInput = Text(QStringLiteral("MSG_COLLAB07"), QStringLiteral("Invalid force or area value, should be > 0."));
}

void CEN15066QSDlg::OnInputChanged()
{
    m_bResultCurrent = false;
    m_txtMessage->clear();
    if (m_editArea->IsValid() == 0 && m_editForce->IsValid() == 0) {
        const double area = ContactInput(m_editArea);
        if (area > 0.0 && ContactInput(m_editForce) > 0.0) {
            m_lblArea->SetBkColor(ContactVerdictColour(true));
            ComputeContact();
            return;
        }
        if (!(area > 0.0))
            m_lblArea->SetBkColor(ContactVerdictColour(false));
    }
    m_txtMessage->setText(m_strMsgInvalidInput);
    m_lblPressure->SetBkColor(ContactVerdictColour(false));
    m_editPressure->SetValue(std::numeric_limits<float>::infinity());
}

bool CEN15066QSDlg::ComputeContact()
{
    m_bResultCurrent = false;
    const double force = ContactInput(m_editForce);
    const double area = ContactInput(m_editArea);
    const iso15066Entry* region = HazardRegion();
    const auto contact = region ? EvaluateQuasiStatic(*region, force, area) : std::nullopt;
    if (!contact)
        return false;
    m_dPressure = contact->pressure;
    QStringList lines;
    lines << SafeFormat(Text(QStringLiteral("MSG_RESBODYPART"), QStringLiteral("Body part in contact: %s")), {region->name})
          << SafeFormat(Text(QStringLiteral("MSG_COLLAB01"),
                             QStringLiteral("Maximum allowed values for this body part Fmax: %.0f Newtons, Pmax = %.0f N/cm2")),
                        {region->maxF, region->maxP})
          << SafeFormat(Text(QStringLiteral("MSG_COLLAB02"), QStringLiteral("Applied Force (F): %.1f Newtons")), {force})
          << SafeFormat(Text(QStringLiteral("MSG_COLLAB03"), QStringLiteral("Contact area (A): %.1f cm2")), {area})
          << SafeFormat(Text(QStringLiteral("MSG_COLLAB04"), QStringLiteral("Calculated pressure Pr = F / A = %.1f N/cm2")),
                        {m_dPressure})
          << (contact->Within() ? Text(QStringLiteral("MSG_COLLAB05"),
                                       QStringLiteral("Calculated values are below or equal the maximum allowed values, "
                                                      "no corrective measures are required."))
                                : Text(QStringLiteral("MSG_COLLAB06"),
                                       QStringLiteral("The calculated pressure Pr or the maximum allowed force, are above "
                                                      "the normative values for this body part you will need to apply "
                                                      "corrective measures.")));
    m_lblForce->SetBkColor(ContactVerdictColour(contact->forceWithin));
    m_lblPressure->SetBkColor(ContactVerdictColour(contact->pressureWithin));
    m_editPressure->SetValue(float(m_dPressure));
    RisksAssessmentSpace::collabHazardParams& params = m_result.collabParams;
    params.SetFinalArea(area);
    params.SetFinalForce(force);
    params.SetFinalSpeed(0.0);
    params.SetFinalPayload(0.0);
    params.SetFinalMass(0.0);
    m_result.strResult = lines.join(QStringLiteral("\r\n"));
    if (auto* result = control<QPlainTextEdit>(IdResult))
        result->setPlainText(m_result.strResult);
    m_bResultCurrent = true;
    ComputeAreaVsPressureCurve(*region);
    return true;
}

bool CEN15066QSDlg::ComputeAreaVsPressureCurve(const iso15066Entry& region)
{
    RisksAssessmentSpace::collabHazardParams::CurvePoints points;
    m_result.collabParams.ComputeAreaVsPressureDataQS(0, points);
    return Plot(points, 0.0, region.maxP);
}

} // namespace NormativeDialogs
