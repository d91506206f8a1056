#include "norms/dialogs/CPreCollaborativeCalcDlg.h"

#include "app/CMovrekAppServices.h"
#include "app/CQentarLanguageDb.h"
#include "controls/CBodyPartSelector.h"
#include "controls/CColorStaticST.h"
#include "controls/CComboBoxImg.h"
#include "controls/CMFCButtonEx.h"
#include "controls/CNumEditCtrl.h"
#include "controls/CNumEditCtrl2Dec.h"
#include "document/IDocumentDialogs.h"
#include "norms/CollaborativeContact.h"
#include "norms/dialogs/CISO15066ContactDlg.h"
#include "norms/dialogs/CalculatorDialogSupport.h"
#include "platform/ColorRef.h"
#include "platform/MessageBoxStyles.h"
#include "riskui/CCalculadoraAngularDlg.h"
#include "serialization/SafeFormat.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>
#include <limits>
#include <type_traits>

namespace NormativeDialogs {

using CalculatorDialogSupport::WithId;
using CustomUICtrls::CColorStaticST;
using CustomUICtrls::CNumEditCtrl;
using CustomUICtrls::CNumEditCtrl2Dec;

namespace {

// The chart's regions are the codes a hazard's contact may keep, and no others.
static_assert(std::tuple_size_v<std::remove_cvref_t<decltype(CustomUICtrls::BodyParts())>>
              == RisksAssessmentSpace::collabHazardParams::BodyRegionCount);

constexpr quint32 ButtonFace = 0xFFFFFFFF;

// The makers' published figures; the first entry stands for a robot not in the list.
struct PresetFigures
{
    const char* name;
    const char* description;
    double force;
    double speed;
    double mass;
};
const PresetFigures kPresets[] = {
    {"UR-3", "UR-3 Universal Robots", 250, 3000, double(6.63f)},
    {"UR-5", "UR-5 Universal Robots", 250, 3000, double(13.35f)},
    {"UR-10", "UR-10 Universal Robots", 250, 3000, double(21.335f)},
    {"iiwa 7 R800", "Kuka LBR", 524, 1800, 7},
    {"iiwa 14 R820", "Kuka LBR", 541.2, 1800, 14},
    {"CR-35iA", "Fanuc CR Series", 1000, 750, 990},
    {"CR-15iA", "Fanuc CR Series", 1000, 1500, 225},
    {"CR-14iA/L", "Fanuc CR Series", 1000, 500, 55},
    {"CR-7iA", "Fanuc CR Series", 1000, 1000, 53},
    {"CR-7iA/L", "Fanuc CR Series", 1000, 1000, 55},
    {"CR-4iA", "Fanuc CR Series", 1000, 1000, 48},
    {"CRX-10iA", "Fanuc CRX Series", 250, 2000, 40},
    {"CRX-10iA/L", "Fanuc CRX Series", 250, 2000, 40},
    {"Cobotta", "Denso Robotics", 111, 450, 2.4},
    {"IRB 14000", "ABB Yumi Dual Arm", 360, 1500, 9.6},
    {"IRB 14050", "ABB Yumi Single Arm", 170, 1500, 9.6},
    {"CRB 15000", "ABB Gofa", 857, 2200, 27},
    {"CRB 1100", "ABB SWIFTI", 710, 4320, 21},
};
constexpr int kRobotCount = int(std::size(kPresets)) + 1;

CNumEditCtrl* preNumEdit(QWidget* parent, int id)
{
    return WithId(new CNumEditCtrl(parent), id);
}

CNumEditCtrl2Dec* preNumEdit2(QWidget* parent, int id)
{
    return WithId(new CNumEditCtrl2Dec(parent), id);
}

bool preHoldsNumber(CNumEditCtrl* edit)
{
    return edit->IsValid() == 0;
}

// A field of computed values shows them and is never typed into.
void preMakeOutput(CNumEditCtrl* edit)
{
    edit->setReadOnly(true);
}

} // namespace

CPreCollaborativeCalcDlg::CPreCollaborativeCalcDlg(QWidget* parent)
    : CPreCalculos(IDD, parent, nullptr)
{
    m_imgRobots.Create(QSize(64, 64));
    for (int i = 0; i < kRobotCount; ++i)
        m_imgRobots.Add(RobotPicture(i));
    buildControls();
}

CPreCollaborativeCalcDlg::~CPreCollaborativeCalcDlg() = default;

void CPreCollaborativeCalcDlg::buildControls()
{
    setWindowTitle(QStringLiteral("Collaborative robot contact calculation:"));
    m_radioQS = WithId(new QRadioButton(QStringLiteral("Quasi-static contact"), this), IDC_QUASISTATIC);
    m_radioT = WithId(new QRadioButton(QStringLiteral("Transient contact"), this), IDC_TRANSIENT);
    m_cmbRobots = WithId(new CustomUICtrls::CComboBoxImg(this), IDC_ROBOTS);
    m_bodySelector = WithId(new CustomUICtrls::CBodyPartSelector(this), IDC_BODYCHART);
    m_bodySelector->setMinimumSize(CustomUICtrls::CBodyPartSelector::PictureWidth / 2,
                                   CustomUICtrls::CBodyPartSelector::PictureHeight / 2);
    m_stcSelectBodyPart = ContactLabel(this, IDC_SELBODYPART, QStringLiteral("Select body part for contact:"));
    m_editFMax = preNumEdit(this, IDC_FMAX);
    m_editPMax = preNumEdit(this, IDC_PMAX);
    m_editMh = preNumEdit(this, IDC_MH);
    m_editK = preNumEdit(this, IDC_K);
    m_stcForceLabelQS = ContactLabel(this, IDC_LBLFORCEQS, QStringLiteral("F = "));
    m_editForceQS = preNumEdit(this, IDC_FORCEQS);
    m_stcAreaLabelQS = ContactLabel(this, IDC_LBLAREAQS, QStringLiteral("A = "));
    m_editAreaQS = preNumEdit(this, IDC_AREAQS);
    m_stcPressureLabelQS = ContactLabel(this, IDC_LBLPRESSUREQS, QStringLiteral("Pr ="));
    m_editPressureQS = preNumEdit(this, IDC_PRESSUREQS);
    m_stcMsgQS = WithId(new QLabel(this), IDC_MSGQS);
    m_editMass = preNumEdit(this, IDC_MASS);
    m_editPayload = preNumEdit(this, IDC_PAYLOAD);
    m_editSpeed = preNumEdit(this, IDC_SPEED);
    m_btnSpeedCalc = WithId(new CustomUICtrls::CMFCButtonEx(this), IDC_SPEEDCALC);
    m_btnSpeedCalc->setText(QStringLiteral("..."));
    m_editAreaT = preNumEdit(this, IDC_AREAT);
    m_stcPressureLabelT = ContactLabel(this, IDC_LBLPRESSURET, QStringLiteral("Pr = "));
    m_editPressureT = preNumEdit2(this, IDC_PRESSURET);
    m_editMr = preNumEdit(this, IDC_MR);
    m_editU = preNumEdit2(this, IDC_U);
    m_stcForceLabelT = ContactLabel(this, IDC_LBLFORCET, QStringLiteral("Ft ="));
    m_editForceT = preNumEdit2(this, IDC_FORCET);
    m_stcEnergyLabel = ContactLabel(this, IDC_LBLENERGY, QStringLiteral("Er ="));
    m_editEnergy = preNumEdit2(this, IDC_ENERGY);
    m_stcEMaxLabel = ContactLabel(this, IDC_LBLEMAX, QStringLiteral("Emax ="));
    m_stcEMaxValue = WithId(new QLabel(this), IDC_EMAX);
    m_stcMsgT = WithId(new QLabel(this), IDC_MSGT);
    m_stcResult = WithId(new QLabel(this), IDC_RESULT);
    m_stcResult->setWordWrap(true);
    m_stcResult->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_stcResult->setTextInteractionFlags(Qt::TextSelectableByMouse);
    for (CNumEditCtrl* output : {m_editFMax, m_editPMax, m_editMh, m_editK, static_cast<CNumEditCtrl*>(m_editPressureQS),
                                 m_editMr, static_cast<CNumEditCtrl*>(m_editU), static_cast<CNumEditCtrl*>(m_editForceT),
                                 static_cast<CNumEditCtrl*>(m_editEnergy), static_cast<CNumEditCtrl*>(m_editPressureT)})
        preMakeOutput(output);
    for (QLabel* message : {m_stcMsgQS, m_stcMsgT})
        message->setWordWrap(true);

    const auto label = [this](int id, const char* text) { return WithId(new QLabel(QString::fromUtf8(text), this), id); };

    auto* limits = new QGridLayout;
    AddContactFields(limits, this,
                     {{label(IDC_LBLFMAX, "Permissible force (FMax):"), m_editFMax, "N"},
                      {label(IDC_LBLPMAX, "Permissible pressure (PMax):"), m_editPMax, "N/cm2"},
                      {label(IDC_LBLMH, "mH ="), m_editMh, "kg."},
                      {label(IDC_LBLK, "k ="), m_editK, "N/mm"}});
    limits->addWidget(label(IDC_USEROBOT, "Use know robot parameters:"), 4, 0, 1, 3);
    limits->addWidget(m_cmbRobots, 5, 0, 1, 3);

    auto* quasiStatic = new QGridLayout;
    quasiStatic->addWidget(m_radioQS, 0, 0, 1, 3);
    AddContactFields(quasiStatic, this,
                     {{m_stcForceLabelQS, m_editForceQS, "N"},
                      {m_stcAreaLabelQS, m_editAreaQS, "cm2"},
                      {m_stcPressureLabelQS, m_editPressureQS, "N/cm2"}},
                     1);
    quasiStatic->addWidget(m_stcMsgQS, 4, 0, 1, 3);

    auto* transient = new QGridLayout;
    transient->addWidget(m_radioT, 0, 0, 1, 4);
    AddContactFields(transient, this,
                     {{label(IDC_LBLMASS, "M ="), m_editMass, "kg."},
                      {label(IDC_LBLPAYLOAD, "mL ="), m_editPayload, "kg."},
                      {label(IDC_LBLSPEED, "Vrel ="), m_editSpeed, "mm/s."},
                      {label(IDC_LBLAREAT, "A = "), m_editAreaT, "cm2"},
                      {m_stcPressureLabelT, m_editPressureT, "N/cm2"},
                      {label(IDC_LBLMR, "mr ="), m_editMr, "kg."},
                      {label(IDC_LBLU, "u ="), m_editU, "kg."},
                      {m_stcForceLabelT, m_editForceT, "N"},
                      {m_stcEnergyLabel, m_editEnergy, "J"},
                      {m_stcEMaxLabel, m_stcEMaxValue, "J"}},
                     1);
    transient->addWidget(m_btnSpeedCalc, 3, 3);
    transient->addWidget(m_stcMsgT, 11, 0, 1, 4);

    auto* left = new QVBoxLayout;
    left->addLayout(limits);
    left->addLayout(quasiStatic);
    left->addLayout(transient);
    left->addWidget(label(IDC_RESULTTITLE, "Result:"));
    left->addWidget(m_stcResult, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(m_stcSelectBodyPart);
    right->addWidget(m_bodySelector, 1);
    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addWidget(MakeOkCancelRow());

    connect(m_radioQS, &QRadioButton::clicked, this, [this] { OnBnClickedContactType(QuasiStatic); });
    connect(m_radioT, &QRadioButton::clicked, this, [this] { OnBnClickedContactType(Transient); });
    connect(m_cmbRobots, &QComboBox::currentIndexChanged, this, &CPreCollaborativeCalcDlg::OnSelChangeRobot);
    for (CNumEditCtrl* edit : {m_editForceQS, m_editAreaQS})
        connect(edit, &QLineEdit::textChanged, this, &CPreCollaborativeCalcDlg::onQuasiStaticInput);
    for (CNumEditCtrl* edit : {m_editSpeed, m_editMass, m_editPayload, m_editAreaT})
        connect(edit, &QLineEdit::textChanged, this, &CPreCollaborativeCalcDlg::onTransientInput);
    using RisksAssessmentSpace::collabHazardParams;
    m_editForceQS->SetRange(0.0f, float(collabHazardParams::LargestForce));
    m_editAreaQS->SetRange(0.0f, float(collabHazardParams::LargestArea));
    m_editMass->SetRange(0.0f, float(collabHazardParams::LargestMass));
    m_editPayload->SetRange(0.0f, float(collabHazardParams::LargestMass));
    m_editSpeed->SetRange(0.0f, float(collabHazardParams::LargestSpeed));
    m_editAreaT->SetRange(0.0f, float(collabHazardParams::LargestArea));
    connect(m_bodySelector, &CustomUICtrls::CBodyPartSelector::clicked, this,
            &CPreCollaborativeCalcDlg::OnBodyPartClicked);
    connect(m_btnSpeedCalc, &QPushButton::clicked, this, &CPreCollaborativeCalcDlg::OnBnClickedSpeedCalc);
}

bool CPreCollaborativeCalcDlg::Run(QWidget* parent, CollaborativeCalculation& run)
{
    CPreCollaborativeCalcDlg dialog(parent);
    dialog.m_params = run.params;
    dialog.m_nContactType = run.contactType == Transient ? Transient : QuasiStatic;
    dialog.m_bAllowTypeChange = run.typeMayChange;
    if (dialog.DoModal() != MsgBox::IDOK)
        return false;
    run.contactType = dialog.m_nContactType;
    run.params = dialog.m_params;
    run.result = dialog.GetPreResultStr();
    run.applies = dialog.IsApplied() ? 1 : 0;
    return true;
}

int CPreCollaborativeCalcDlg::DoModal()
{
    if (!m_initialized)
        OnInitDialog();
    return exec() == QDialog::Accepted ? MsgBox::IDOK : MsgBox::IDCANCEL;
}

bool CPreCollaborativeCalcDlg::OnInitDialog()
{
    m_initialized = true;
    m_radioQS->setChecked(m_nContactType == QuasiStatic);
    m_radioT->setChecked(m_nContactType == Transient);
    TranslateTexts();
    m_cmbRobots->SetImageList(&m_imgRobots);
    m_cmbRobots->EnableBoldFontMainTxt(true);
    m_cmbRobots->EnableDrawImagesOnNonDroppedStatus(true);
    FillRobotList();
    m_bodySelector->SetColors(QColor(255, 0, 0), QColor(64, 64, 64));

    bool read = false;
    if (CMovrekAppServices* services = CMovrekAppServices::Instance())
        read = services->GetLanguageDb().GetISO15066Table(m_mapBodyParts) != 0;
    if (!read)
        Message(QStringLiteral("ERROR: Could not recover ISO Table 15066 from database."), MsgBox::MB_OK | MsgBox::MB_ICONERROR);

    m_radioQS->setEnabled(m_nContactType == QuasiStatic || m_bAllowTypeChange);
    m_radioT->setEnabled(m_nContactType == Transient || m_bAllowTypeChange);
    for (CNumEditCtrl* edit : {m_editForceQS, m_editAreaQS, m_editMr, m_editSpeed})
        edit->AllowDecimal(true);
    m_stcSelectBodyPart->SetBkColor(fromQColor(palette().color(QPalette::Base)));
    if (m_nContactType == Transient) {
        m_editSpeed->SetValue(float(m_params.GetSpeed()));
        m_editPayload->SetValue(float(m_params.GetPayload()));
        m_editMass->SetValue(float(m_params.GetMass()));
        m_editAreaT->SetValue(float(m_params.GetArea()));
    } else {
        m_editForceQS->SetValue(float(m_params.GetForce()));
        m_editAreaQS->SetValue(float(m_params.GetArea()));
    }
    m_bodySelector->m_background = QPalette::Base;
    SelectBodyPart(m_params.GetBodyPart());
    EnableByContactType();
    if (m_nContactType == QuasiStatic)
        ValidateQuasiStatic();
    m_bodySelector->setFocus();
    return false;
}

void CPreCollaborativeCalcDlg::TranslateTexts()
{
    setWindowTitle(Text(QStringLiteral("DLG_PREEN15066"),
                        QStringLiteral("Determination of hazard in collaborative applications:")));
    const auto caption = [this](int id, const char* key, const char* english) {
        control(id)->setProperty("text", Text(QLatin1String(key), QString::fromUtf8(english)));
    };
    caption(IDC_LBLFMAX, "LABEL_FMAX", "Permissible force (FMax):");
    caption(IDC_LBLPMAX, "LABEL_PMAX", "Permissible pressure (PMax):");
    caption(IDC_USEROBOT, "LABEL_USEROBOT", "Use know robot parameters:");
    caption(IDC_SELBODYPART, "LABEL_SELBODYP", "Select body part for contact:");
    caption(IDC_QUASISTATIC, "LABEL_QSTATIC", "Quasi-static contact");
    caption(IDC_TRANSIENT, "LABEL_TRANSI", "Transient contact");
    m_strUnknownRobotDescription = Text(QStringLiteral("LABEL_UNKNOW"), QStringLiteral("Unknow robot or gripper parameters"));
    m_strUnknownRobotName = Text(QStringLiteral("LABEL_UNKNOW2"), QStringLiteral("Unknow"));
    m_strMsgInvalidForceArea = Text(QStringLiteral("MSG_COLLAB07"), QStringLiteral("Invalid force or area value, should be > 0."));
    m_strMsgInvalidSpeedMass =
        Text(QStringLiteral("MSG_COLLAB08"), QStringLiteral("Invalid speed or mass values, should be a positive number > 0."));
    m_strMsgZeroRobotMass =
        Text(QStringLiteral("MSG_COLLAB09"), QStringLiteral("Efecctive robot mass mR evaluates to 0, correct M or mL."));

    const struct
    {
        CNumEditCtrl* edit;
        const char* key;
        const char* title;
        const char* english;
    } tips[] = {
        {m_editFMax, "TIP_FMAX", "FMax", "Permissible contact force in Newtons for selected body part."},
        {m_editPMax, "TIP_PMAX", "PMax", "Permissible pressure in Newtons per square centimeter."},
        {m_editK, "TIP_KCONST", "k", "Effective spring contact for selected body part region in Newtons per Millimeter."},
        {m_editMh, "TIP_MH", "mH",
         "Effective mass of selected body part region in Kilograms.\nMass values for thighs,kness and lower legs are set "
         "to full body\nweight since this body parts are not free to recoil or retract from impact\nwhile the operator is "
         "standing."},
        {m_editPressureQS, "TIP_PR", "Pr", "Calculated real pressure in Newtons per square centimer."},
        {m_editForceQS, "TIP_FT", "Ft",
         "Robot force in Newtons.\nShould be below or equal to the maximum permissible force for the selected body part "
         "Fmax.For know robots max value is used."},
        {m_editAreaQS, "TIP_AREA", "A", "Area of contact between robot and body region in square centimeters."},
        {m_editEnergy, "TIP_ER", "Er", "Calculated contact energy in Joules."},
        {m_editU, "TIP_U", "u", "Calculated reduced mass of the two body systems (robot and human body part)"},
        {m_editSpeed, "TIP_VREL", "vRel",
         "Relative speed between the robot and the human body part in Millimeters per Second.For know robots max value "
         "is used."},
        {m_editPayload, "TIP_ML", "ml", "Total mass robot payload plus the gripper and the piece it holds in Kilograms."},
        {m_editMass, "TIP_MASS", "M", "Total mass of robot moving parts in Kilograms.For know robots max value is used."},
        {m_editMr, "TIP_MR", "mR", "Calculated effective robot mass including M and mL in Kilograms."},
        {m_editForceT, "TIP_CALCFT", "Ft", "Calculated total force in Newtons."},
    };
    constexpr int InformationIcon = 1;
    for (const auto& tip : tips)
        tip.edit->SetBallonInfo(QString::fromLatin1(tip.title), Text(QLatin1String(tip.key), QString::fromUtf8(tip.english)),
                                InformationIcon);
    QString text;
    if (IAppInterface* app = IAppInterface::instance()) {
        if (app->GetUICtrlTxt(QStringLiteral("MOVREK_UI"), QStringLiteral("OK_BUTTON"), text))
            m_btnOK->setText(text);
        if (app->GetUICtrlTxt(QStringLiteral("MOVREK_UI"), QStringLiteral("CANCEL_BUTTON"), text))
            m_btnCancel->setText(text);
    }
    m_btnOK->SetImage(228);
    m_btnCancel->SetImage(229);
}

void CPreCollaborativeCalcDlg::FillRobotList()
{
    m_vecRobots.clear();
    m_vecRobots.push_back({m_strUnknownRobotName, m_strUnknownRobotDescription, 0, 0, 0});
    for (const PresetFigures& p : kPresets)
        m_vecRobots.push_back({QString::fromUtf8(p.name), QString::fromUtf8(p.description), p.force, p.speed, p.mass});
    const QSignalBlocker quiet(m_cmbRobots);
    m_cmbRobots->ResetContent();
    for (int i = 0; i < int(m_vecRobots.size()); ++i)
        m_cmbRobots->InsertItem(i, m_vecRobots[size_t(i)].strName, i, m_vecRobots[size_t(i)].strDescription);
    m_cmbRobots->SetCurSel(0);
}

const iso15066Entry* CPreCollaborativeCalcDlg::region() const
{
    const auto found = m_mapBodyParts.find(m_nBodyPart);
    return found == m_mapBodyParts.end() ? nullptr : &found->second;
}

void CPreCollaborativeCalcDlg::SelectBodyPart(int id)
{
    m_nBodyPart = id;
    if (const iso15066Entry* entry = region()) {
        m_bodySelector->SelectPart(id - 1);
        m_bodySelector->m_labelText = QStringLiteral("%1-%2").arg(id).arg(entry->name);
        const ContactLimits limits = m_nContactType == Transient ? TransientLimits(*entry) : QuasiStaticLimits(*entry);
        m_editFMax->SetValue(float(limits.force));
        m_editPMax->SetValue(float(limits.pressure));
        if (m_nContactType == Transient) {
            m_editMh->SetValue(float(entry->EffectiveMass));
            m_editK->SetValue(float(entry->KConstant));
            m_stcEMaxValue->setText(SafeFormat(QStringLiteral("%.2f"), {entry->maxEnergy}));
        } else {
            m_editMh->SetValue(0.0f);
            m_stcEMaxValue->setText(QStringLiteral("-"));
        }
    } else {
        m_editFMax->SetValue(0.0f);
        m_editPMax->SetValue(0.0f);
    }
    recompute();
}

void CPreCollaborativeCalcDlg::recompute()
{
    const bool transient = m_nContactType == Transient;
    if (transient ? ValidateTransient() : ValidateQuasiStatic()) {
        if (transient)
            ComputeTransient();
        else
            ComputeQuasiStatic();
    } else {
        m_strPreResult.clear();
    }
    showResult();
}

void CPreCollaborativeCalcDlg::EnableByContactType()
{
    const bool qs = m_nContactType == QuasiStatic;
    for (int id : {IDC_FORCEQS, IDC_AREAQS, IDC_PRESSUREQS, IDC_LBLPRESSUREQS, IDC_LBLAREAQS, IDC_LBLFORCEQS})
        control(id)->setEnabled(qs);
    for (int id : {IDC_MH, IDC_LBLMH, IDC_LBLEMAX, IDC_EMAX, IDC_LBLMR, IDC_MR, IDC_SPEED, IDC_LBLENERGY, IDC_ENERGY,
                   IDC_MASS, IDC_PAYLOAD, IDC_U, IDC_LBLU, IDC_LBLMASS, IDC_LBLPAYLOAD, IDC_LBLSPEED, IDC_AREAT,
                   IDC_LBLPRESSURET, IDC_PRESSURET, IDC_LBLAREAT, IDC_LBLFORCET, IDC_SPEEDCALC})
        control(id)->setEnabled(!qs);
    m_stcMsgT->setVisible(!qs);
    m_stcMsgQS->setVisible(qs);
    m_stcEnergyLabel->SetBkColor(ButtonFace);
    m_stcPressureLabelT->SetBkColor(ButtonFace);
    if (!qs)
        m_stcPressureLabelQS->SetBkColor(ButtonFace);
}

bool CPreCollaborativeCalcDlg::ValidateQuasiStatic()
{
    m_stcMsgQS->clear();
    if (preHoldsNumber(m_editAreaQS) && preHoldsNumber(m_editForceQS) && ContactInput(m_editAreaQS) > 0.0 &&
        ContactInput(m_editForceQS) > 0.0)
        return true;
    m_stcMsgQS->setText(m_strMsgInvalidForceArea);
    return false;
}

bool CPreCollaborativeCalcDlg::ValidateTransient()
{
    m_stcMsgT->clear();
    if (!preHoldsNumber(m_editSpeed) || !preHoldsNumber(m_editMass) || !preHoldsNumber(m_editPayload) ||
        !preHoldsNumber(m_editAreaT)
        || !ImpactInputsPlausible(ContactInput(m_editMass), ContactInput(m_editPayload), ContactInput(m_editSpeed))) {
        m_stcMsgT->setText(m_strMsgInvalidSpeedMass);
        return false;
    }
    if (!(ContactInput(m_editMass) + ContactInput(m_editPayload) > 0.0)) {
        for (QLineEdit* edit : {static_cast<QLineEdit*>(m_editMr), static_cast<QLineEdit*>(m_editU),
                                static_cast<QLineEdit*>(m_editForceT), static_cast<QLineEdit*>(m_editEnergy)})
            edit->setText(QStringLiteral("-"));
        m_stcEnergyLabel->SetBkColor(ContactVerdictColour(false));
        m_stcMsgT->setText(m_strMsgZeroRobotMass);
        return false;
    }
    // An impact over no area has no pressure to compare: it is refused, not passed or failed.
    if (!(ContactInput(m_editAreaT) > 0.0)) {
        m_stcMsgT->setText(m_strMsgInvalidForceArea);
        return false;
    }
    return true;
}

bool CPreCollaborativeCalcDlg::ComputeQuasiStatic()
{
    const double area = ContactInput(m_editAreaQS);
    const double force = ContactInput(m_editForceQS);
    m_dPressureQS = area > 0.0 ? force / area : std::numeric_limits<double>::infinity();
    m_strPreResult.clear();
    const iso15066Entry* entry = region();
    if (!entry) {
        m_bApplied = true;
        return false;
    }
    const ContactLimits limits = QuasiStaticLimits(*entry);
    const auto contact = EvaluateQuasiStatic(*entry, force, area);
    const bool forceWithin = RisksAssessmentSpace::collabHazardParams::WithinLimit(force, limits.force);
    const bool pressureWithin = contact && contact->pressureWithin;
    QStringList lines;
    lines << SafeFormat(Text(QStringLiteral("MSG_RESBODYPART"), QStringLiteral("Body part in contact: %s")), {entry->name})
          << SafeFormat(Text(QStringLiteral("MSG_COLLAB01"),
                             QStringLiteral("Maximum allowed values for this body part FMax: %.0f Newtons, Pmax = %.0f N/cm2")),
                        {limits.force, limits.pressure})
          << SafeFormat(Text(QStringLiteral("MSG_COLLAB02"), QStringLiteral("Applied Force (F): %.1f Newtons")), {force})
          << SafeFormat(Text(QStringLiteral("MSG_COLLAB03"), QStringLiteral("Contact area (A): %.2f cm2")), {area})
          << SafeFormat(Text(QStringLiteral("MSG_COLLAB04"), QStringLiteral("Calculated pressure Pr = F / A = %.2f N / cm2")),
                        {m_dPressureQS});
    m_bApplied = !(forceWithin && pressureWithin);
    lines << (m_bApplied ? Text(QStringLiteral("MSG_COLLAB06"),
                                QStringLiteral("The calculated pressure Pr or the maximum allowed force, are above the "
                                               "normative values for this body part you will need to apply corrective "
                                               "measures."))
                         : Text(QStringLiteral("MSG_COLLAB05"),
                                QStringLiteral("Calculated values are below or equal the maximum allowed values, no "
                                               "corrective measures are required.")));
    // Every run colours the force too, so no label keeps the verdict of an earlier run.
    m_stcForceLabelQS->SetBkColor(ContactVerdictColour(forceWithin));
    m_stcPressureLabelQS->SetBkColor(ContactVerdictColour(pressureWithin));
    m_editPressureQS->setText(SafeFormat(QStringLiteral("%.2f"), {m_dPressureQS}));
    m_strPreResult = lines.join(QStringLiteral("\r\n"));
    m_params.SetBodyPart(m_nBodyPart);
    m_params.SetArea(area);
    m_params.SetForce(force);
    m_params.SetSpeed(0.0);
    m_params.SetPayload(0.0);
    m_params.SetMass(0.0);
    showResult();
    return true;
}

bool CPreCollaborativeCalcDlg::ComputeTransient()
{
    m_strPreResult.clear();
    const double mass = ContactInput(m_editMass);
    const double payload = ContactInput(m_editPayload);
    const double speed = ContactInput(m_editSpeed);
    const double area = ContactInput(m_editAreaT);
    const double massR = EffectiveRobotMass(mass, payload);
    m_editMr->SetValue(float(massR));
    const iso15066Entry* entry = region();
    const auto contact = entry ? EvaluateTransient(*entry, mass, payload, speed, area) : std::nullopt;
    if (!contact) {
        showResult();
        return false;
    }
    const ContactLimits limits = TransientLimits(*entry);
    m_stcPressureLabelT->SetBkColor(ContactVerdictColour(contact->pressureWithin));
    m_editPressureT->SetValue(float(contact->pressure));
    m_stcEnergyLabel->SetBkColor(ContactVerdictColour(contact->energyWithin));
    m_stcForceLabelT->SetBkColor(ContactVerdictColour(contact->forceWithin));
    QStringList lines;
    lines << SafeFormat(Text(QStringLiteral("MSG_RESBODYPART"), QStringLiteral("Body part in contact: %s")), {entry->name})
          << SafeFormat(Text(QStringLiteral("MSG_COLLAB01"),
                             QStringLiteral("Maximum allowed values for this body part Fmax: %.0f Newtons, Pmax = %.0f N/cm2")),
                        {limits.force, limits.pressure})
          << SafeFormat(QStringLiteral("M= %.2fKg, mL = %.2fKg, mR= %.2fKg, u= %.2fKg, vRel = %.0fmm/sec, k= %dN/mm"),
                        {mass, payload, contact->effectiveMass, contact->reducedMass, speed, entry->KConstant})
          << SafeFormat(Text(QStringLiteral("MSG_COLLAB03"), QStringLiteral("Contact area (A): %.1f cm2")), {area})
          << SafeFormat(Text(QStringLiteral("MSG_COLLAB02"), QStringLiteral("Applied Force (F): %.1f Newtons")), {contact->force})
          << SafeFormat(Text(QStringLiteral("MSG_COLLAB04"), QStringLiteral("Calculated pressure (Pr) = F / A = %.1f N / cm2")),
                        {contact->pressure})
          << ContactEnergyLine(contact->energy);
    m_bApplied = !contact->Within();
    lines << (m_bApplied ? Text(QStringLiteral("MSG_COLLAB10"),
                                QStringLiteral("Either calculated pressure Pr, Er or Ft exceed the normative values for "
                                               "this body part.Corrective measures are required."))
                         : Text(QStringLiteral("MSG_COLLAB05"),
                                QStringLiteral("Calculated values are below or equal the maximum allowed values, no "
                                               "corrective measures are required.")));
    m_editU->SetValue(float(contact->reducedMass));
    m_editEnergy->SetValue(float(contact->energy));
    m_editForceT->SetValue(float(contact->force));
    m_strPreResult = lines.join(QStringLiteral("\r\n"));
    m_params.SetBodyPart(m_nBodyPart);
    m_params.SetArea(area);
    m_params.SetForce(contact->force);
    m_params.SetSpeed(speed);
    m_params.SetPayload(payload);
    m_params.SetMass(mass);
    showResult();
    return true;
}

void CPreCollaborativeCalcDlg::showResult()
{
    m_stcResult->setText(m_strPreResult);
}

void CPreCollaborativeCalcDlg::onQuasiStaticInput()
{
    if (m_nContactType == QuasiStatic)
        recompute();
}

void CPreCollaborativeCalcDlg::onTransientInput()
{
    if (m_nContactType == Transient)
        recompute();
}

void CPreCollaborativeCalcDlg::OnBnClickedContactType(int type)
{
    m_nContactType = type == Transient ? Transient : QuasiStatic;
    m_radioQS->setChecked(m_nContactType == QuasiStatic);
    m_radioT->setChecked(m_nContactType == Transient);
    EnableByContactType();
    SelectBodyPart(m_nBodyPart);
    if (m_nContactType == Transient) {
        m_stcForceLabelQS->SetBkColor(ButtonFace);
        m_stcPressureLabelQS->SetBkColor(ButtonFace);
    }
}

void CPreCollaborativeCalcDlg::OnSelChangeRobot(int index)
{
    if (index < 0 || index >= int(m_vecRobots.size()))
        return;
    const RobotPreset& robot = m_vecRobots[size_t(index)];
    m_editForceQS->SetValue(float(robot.dMaxForce));
    m_editSpeed->SetValue(float(robot.dMaxSpeed));
    m_editMass->SetValue(float(robot.dMass));
}

void CPreCollaborativeCalcDlg::OnBodyPartClicked(const QPoint& point)
{
    m_bodySelector->setFocus();
    const int hit = m_bodySelector->HitTest(point.x(), point.y());
    if (hit == CustomUICtrls::CBodyPartSelector::Animating)
        return;
    if (hit == CustomUICtrls::CBodyPartSelector::FlipButton)
        m_bodySelector->ToggleView();
    else if (hit == CustomUICtrls::CBodyPartSelector::NotAnyPart)
        m_bodySelector->SelectPart(-1);
    else
        SelectBodyPart(hit + 1);
}

void CPreCollaborativeCalcDlg::OnBnClickedSpeedCalc()
{
    RiskAssessmentUI::CCalculadoraAngularDlg calculator(RiskAssessmentUI::CCalculadoraAngularDlg::AngularToLinear, false,
                                                        this);
    if (calculator.DoModal() == QDialog::Accepted)
        TakeSpeed(calculator.GetResult());
}

void CPreCollaborativeCalcDlg::TakeSpeed(float speed)
{
    // The edit's change runs the transient computation, in transient mode only.
    m_editSpeed->SetValue(speed);
}

void CPreCollaborativeCalcDlg::OnOK()
{
    // Values no computation can take are refused with their message before anything is kept.
    const bool valid = m_nContactType == Transient ? ValidateTransient() : ValidateQuasiStatic();
    if (!valid)
        return;
    const bool computed = m_nContactType == Transient ? ComputeTransient() : ComputeQuasiStatic();
    if (computed)
        CPreCalculos::OnOK();
}

QImage CPreCollaborativeCalcDlg::RobotPicture(int index)
{
    if (index < 0 || index >= kRobotCount)
        return {};
    QImage picture(64, 64, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    if (index == 0) {
        painter.setPen(QPen(QColor(96, 96, 96), 3));
        painter.setBrush(QColor(235, 235, 235));
        painter.drawRoundedRect(QRectF(6, 6, 52, 52), 8, 8);
        QFont font = painter.font();
        font.setPixelSize(40);
        font.setBold(true);
        painter.setFont(font);
        painter.drawText(QRectF(6, 6, 52, 52), Qt::AlignCenter, QStringLiteral("?"));
        return picture;
    }
    // A plain arm on its base: shoulder, upper and lower link, and a tool; each entry gets its
    // own pose and the colour of its family, so the list is told apart at a glance.
    static const QColor families[] = {QColor(70, 110, 160), QColor(220, 120, 30), QColor(200, 180, 40),
                                      QColor(150, 150, 150), QColor(120, 120, 120)};
    const int family = index <= 3 ? 0 : index <= 5 ? 1 : index <= 13 ? 2 : index == 14 ? 3 : 4;
    const QColor colour = families[family];
    const double shoulder = -70.0 + 8.0 * (index % 5);
    const double elbow = 60.0 + 12.0 * (index % 4);
    const double upper = 20.0 + (index % 3) * 2.0;
    const double lower = 16.0 + (index % 2) * 3.0;
    const QPointF base(24, 54);
    const auto along = [](const QPointF& from, double degrees, double length) {
        const double radians = degrees * M_PI / 180.0;
        return from + QPointF(length * std::cos(radians), length * std::sin(radians));
    };
    const QPointF joint1 = base + QPointF(0, -8);
    const QPointF joint2 = along(joint1, shoulder, upper);
    const QPointF tool = along(joint2, shoulder + elbow, lower);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(60, 60, 60));
    painter.drawRect(QRectF(base.x() - 12, base.y(), 24, 6));
    painter.setPen(QPen(colour, 8, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(base, joint1);
    painter.drawLine(joint1, joint2);
    painter.setPen(QPen(colour.lighter(120), 6, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(joint2, tool);
    painter.setPen(QPen(QColor(40, 40, 40), 1));
    painter.setBrush(QColor(245, 245, 245));
    for (const QPointF& joint : {joint1, joint2})
        painter.drawEllipse(joint, 4, 4);
    painter.setBrush(QColor(40, 40, 40));
    painter.drawRect(QRectF(tool.x() - 3, tool.y() - 3, 6, 6));
    return picture;
}

} // namespace NormativeDialogs
