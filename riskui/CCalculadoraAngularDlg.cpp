#include "riskui/CCalculadoraAngularDlg.h"

#include "app/CProgramResources.h"
#include "services/IAppInterface.h"
#include "app/LanguageSections.h"
#include "controls/CMFCButtonEx.h"
#include "controls/CNumEditCtrl.h"
#include "controls/CStaticPicture.h"
#include "riskui/DialogControls.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <array>
#include <cfloat>

namespace RiskAssessmentUI {

namespace {
constexpr int SpeedBitmap = 541;
constexpr QSize SpeedBitmapSize(206, 184);
enum SpeedUnit { RadPerSecond = 0, Rpm = 1, DegreesPerSecond = 2 };
// pi/30, pi/180 and pi rounded to single precision, so results come out as the speeds already stored.
constexpr float RpmToRadPerSecond = 0.10471976f;
constexpr float DegreesToRadians = 0.017453292f;
constexpr float SinglePi = 3.1415927f;

// The angular units in the order of the conversion list.
const std::array<QString, 3> AngularUnits = {QStringLiteral("rad/s"), QStringLiteral("rpm"), QStringLiteral("\u00B0/s")};

CustomUICtrls::CNumEditCtrl* speedEdit(int id, QWidget* parent)
{
    return WithControlId(new CustomUICtrls::CNumEditCtrl(parent), id);
}

bool speedIsValid(CustomUICtrls::CNumEditCtrl* edit)
{
    return edit->IsValid() == 0;
}

// The edit's number into value when it holds one in range.
void readSpeed(CustomUICtrls::CNumEditCtrl* edit, float& value)
{
    if (speedIsValid(edit))
        value = edit->GetValue();
}
} // namespace

CCalculadoraAngularDlg::CCalculadoraAngularDlg(int direction, bool directionMayChange, QWidget* parent)
    : QDialog(parent),
      m_direction(direction == LinearToAngular ? LinearToAngular : AngularToLinear),
      m_directionMayChange(directionMayChange),
      m_typeGroup(WithControlId(new QGroupBox(QStringLiteral("Type of conversion:"), this), IDC_CONVTYPE)),
      m_toLinear(WithControlId(new QRadioButton(QStringLiteral("Angular to linear"), m_typeGroup), IDC_ANGTOLINEAL)),
      m_toAngular(WithControlId(new QRadioButton(QStringLiteral("Linear to angular"), m_typeGroup), IDC_LINEALTOANG)),
      m_directions(new QButtonGroup(this)),
      m_conversion(WithControlId(new QComboBox(this), IDC_CONVERSION)),
      m_angularLabel(WithControlId(new QLabel(QStringLiteral("Angular Speed (w):"), this), IDC_LBL_ANGSPEED)),
      m_angularEdit(speedEdit(IDC_ANGSPEED, this)),
      m_angularUnit(WithControlId(new QLabel(QStringLiteral("rad/s"), this), IDC_ANGUNIT)),
      m_radiusLabel(WithControlId(new QLabel(QStringLiteral("radius (r)"), this), IDC_LBL_RADIUS)),
      m_radiusEdit(speedEdit(IDC_RADIUS, this)),
      m_linearLabel(WithControlId(new QLabel(QStringLiteral("Linear speed (v)"), this), IDC_LBL_LINSPEED)),
      m_linearEdit(speedEdit(IDC_LINSPEED, this)),
      m_pictureCtrl(WithControlId(new CustomUICtrls::CStaticPicture(this), IDC_PICTURE)),
      m_ok(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_OK)),
      m_cancel(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_CANCEL))
{
    setWindowTitle(QStringLiteral("Speed calculator"));
    if (IAppInterface* app = IAppInterface::instance())
        app->GetUICtrlTxt(MovrekUi, QStringLiteral("LABEL_CONVERTFROM"), m_prefix);
    m_directions->addButton(m_toLinear, AngularToLinear);
    m_directions->addButton(m_toAngular, LinearToAngular);
    m_ok->setText(QStringLiteral("Ok"));
    m_ok->setEnabled(false);
    m_cancel->setText(QStringLiteral("Cancel"));
    m_pictureCtrl->setFixedSize(SpeedBitmapSize);

    auto* radios = new QHBoxLayout(m_typeGroup);
    radios->addWidget(m_toLinear);
    radios->addWidget(m_toAngular);
    auto* fields = new QGridLayout;
    const auto addRow = [&](int row, QLabel* label, QWidget* edit, QLabel* unit) {
        fields->addWidget(label, row, 0);
        fields->addWidget(edit, row, 1);
        fields->addWidget(unit, row, 2);
    };
    addRow(0, m_angularLabel, m_angularEdit, m_angularUnit);
    addRow(1, m_radiusLabel, m_radiusEdit, WithControlId(new QLabel(QStringLiteral("mm"), this), IDC_RADIUSUNIT));
    addRow(2, m_linearLabel, m_linearEdit, WithControlId(new QLabel(QStringLiteral("mm/s"), this), IDC_LINUNIT));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_ok);
    auto* left = new QVBoxLayout;
    left->addWidget(m_typeGroup);
    left->addWidget(m_conversion);
    left->addLayout(fields);
    left->addStretch();
    left->addLayout(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addWidget(m_pictureCtrl);

    connect(m_directions, &QButtonGroup::idClicked, this, &CCalculadoraAngularDlg::OnDirectionChange);
    connect(m_conversion, &QComboBox::currentIndexChanged, this, &CCalculadoraAngularDlg::OnUnitChange);
    connect(m_radiusEdit, &QLineEdit::textChanged, this, &CCalculadoraAngularDlg::OnCompute);
    connect(m_angularEdit, &QLineEdit::textChanged, this, [this] {
        if (m_direction == AngularToLinear)
            OnCompute();
    });
    connect(m_linearEdit, &QLineEdit::textChanged, this, [this] {
        if (m_direction == LinearToAngular)
            OnCompute();
    });
    connect(m_ok, &QPushButton::clicked, this, &CCalculadoraAngularDlg::OnOK);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    RunOnFirstShow(this, [this] { OnInitDialog(); });
}

CCalculadoraAngularDlg::~CCalculadoraAngularDlg() = default;

void CCalculadoraAngularDlg::OnInitDialog()
{
    TranslateStaticCtrls();
    m_ok->SetImage(OkButtonBitmap);
    m_cancel->SetImage(CancelButtonBitmap);
    m_pictureCtrl->SetAlignment(CustomUICtrls::CStaticPicture::Centre);
    m_picture = CProgramResources::LoadBitmap(SpeedBitmap, SpeedBitmapSize);
    if (!m_picture.isNull())
        m_pictureCtrl->SetImage(&m_picture);
    if (!m_directionMayChange) {
        QRadioButton* other = m_direction == AngularToLinear ? m_toAngular : m_toLinear;
        other->setEnabled(false);
        other->hide();
    }
    for (CustomUICtrls::CNumEditCtrl* edit : {m_angularEdit, m_radiusEdit, m_linearEdit}) {
        edit->AllowDecimal(true);
        edit->SetRange(0.0f, FLT_MAX);
    }
    showDirection();
    showValues();
    OnDirectionChange();
    const QSignalBlocker quiet(m_conversion);
    m_conversion->setCurrentIndex(0);
}

void CCalculadoraAngularDlg::TranslateStaticCtrls()
{
    TranslateControl(this, MovrekUi, QStringLiteral("DLG_SPEEDCALC"));
    TranslateControl(m_typeGroup, MovrekUi, QStringLiteral("LABEL_CONVTYPE"));
    TranslateControl(m_toLinear, MovrekUi, QStringLiteral("RADIO_ANGTOLINEAL"));
    TranslateControl(m_toAngular, MovrekUi, QStringLiteral("RADIO_LINEALTOANG"));
    TranslateControl(m_angularLabel, MovrekUi, QStringLiteral("LABEL_ANGSPEED"));
    TranslateControl(m_radiusLabel, MovrekUi, QStringLiteral("LABEL_RADIUS"));
    TranslateControl(m_linearLabel, MovrekUi, QStringLiteral("LABEL_LINSPEED"));
    TranslateControl(m_ok, MovrekUi, QStringLiteral("OK_BUTTON"));
    TranslateControl(m_cancel, MovrekUi, QStringLiteral("CANCEL_BUTTON"));
}

void CCalculadoraAngularDlg::OnDirectionChange()
{
    readControls();
    const int selected = m_conversion->currentIndex();
    const QSignalBlocker quiet(m_conversion);
    m_conversion->clear();
    const bool toLinear = m_direction == AngularToLinear;
    const QString mmPerSecond = QStringLiteral(" mm/s");
    for (const QString& unit : AngularUnits)
        m_conversion->addItem(toLinear ? m_prefix + QLatin1Char(' ') + unit + QStringLiteral(" ->") + mmPerSecond
                                       : m_prefix + mmPerSecond + QStringLiteral(" -> ") + unit);
    m_angularEdit->setReadOnly(!toLinear);
    m_linearEdit->setReadOnly(toLinear);
    m_conversion->setCurrentIndex(selected);
    OnUnitChange();
}

void CCalculadoraAngularDlg::OnUnitChange()
{
    const int unit = m_conversion->currentIndex();
    if (unit >= RadPerSecond && unit <= DegreesPerSecond)
        m_angularUnit->setText(AngularUnits[size_t(unit)]);
    m_angular = m_radius = m_linear = 0.0f;
    // Zeroed inputs compute nothing but 0, so the result is gone too.
    m_ok->setEnabled(false);
    showValues();
    readControls();
}

void CCalculadoraAngularDlg::OnCompute()
{
    readControls();
    m_ok->setEnabled(false);
    const bool computed = m_direction == AngularToLinear ? computeLinear() : computeAngular();
    if (computed) {
        CustomUICtrls::CNumEditCtrl* output = m_direction == AngularToLinear ? m_linearEdit : m_angularEdit;
        const float value = m_direction == AngularToLinear ? m_linear : m_angular;
        m_ok->setEnabled(speedIsValid(output) && value != 0.0f);
    }
    readControls();
}

bool CCalculadoraAngularDlg::computeLinear()
{
    if (!speedIsValid(m_angularEdit) || !speedIsValid(m_radiusEdit))
        return false;
    float speed = 0.0f;
    switch (m_conversion->currentIndex()) {
    case RadPerSecond: speed = m_angular * m_radius; break;
    case Rpm: speed = (m_angular * RpmToRadPerSecond) * m_radius; break;
    case DegreesPerSecond: speed = (m_angular * DegreesToRadians) * m_radius; break;
    default: return false;
    }
    // A speed past the edit's range is not shown, so it is not kept either.
    if (m_linearEdit->SetValue(speed))
        m_linear = speed;
    return true;
}

bool CCalculadoraAngularDlg::computeAngular()
{
    if (!speedIsValid(m_linearEdit) || !speedIsValid(m_radiusEdit) || m_radius == 0.0f)
        return false;
    float speed = 0.0f;
    switch (m_conversion->currentIndex()) {
    case RadPerSecond: speed = m_linear / m_radius; break;
    case Rpm: speed = (m_linear * 60.0f) / (m_radius * 2.0f * SinglePi); break;
    case DegreesPerSecond: speed = (m_linear * 360.0f) / (m_radius * 2.0f * SinglePi); break;
    default: return false;
    }
    if (m_angularEdit->SetValue(speed))
        m_angular = speed;
    return true;
}

void CCalculadoraAngularDlg::OnOK()
{
    m_result = m_direction == AngularToLinear ? m_linear : m_angular;
    accept();
}

void CCalculadoraAngularDlg::readControls()
{
    m_direction = m_toAngular->isChecked() ? LinearToAngular : AngularToLinear;
    readSpeed(m_radiusEdit, m_radius);
    // The computed speed is kept as computed: its edit shows it rounded.
    readSpeed(m_direction == AngularToLinear ? m_angularEdit : m_linearEdit,
              m_direction == AngularToLinear ? m_angular : m_linear);
}

void CCalculadoraAngularDlg::showDirection()
{
    (m_direction == AngularToLinear ? m_toLinear : m_toAngular)->setChecked(true);
}

void CCalculadoraAngularDlg::showValues()
{
    for (auto [edit, value] : {std::pair{m_angularEdit, m_angular}, std::pair{m_radiusEdit, m_radius},
                               std::pair{m_linearEdit, m_linear}}) {
        const QSignalBlocker quiet(edit);
        edit->SetValue(value);
    }
}

} // namespace RiskAssessmentUI
