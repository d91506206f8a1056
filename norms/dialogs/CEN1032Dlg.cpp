#include "norms/dialogs/CEN1032Dlg.h"

#include "controls/CNumEditCtrl.h"
#include "norms/VibrationExposure.h"
#include "norms/dialogs/CalculatorDialogSupport.h"
#include "norms/dialogs/NormTableRows.h"
#include "platform/MessageBoxStyles.h"
#include "serialization/SafeFormat.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVBoxLayout>

using CustomUICtrls::CNumEditCtrl;
using NormativeDialogs::CalculatorDialogSupport::WithId;

namespace NormativeDialogs {

namespace {

const QString VibrationTypesTable = QStringLiteral("EN-1032");
constexpr float MaxInput = 9999.0f;

CNumEditCtrl* makeInput(QWidget* parent, int id)
{
    auto* edit = WithId(new CNumEditCtrl(parent), id);
    edit->SetRange(0.0f, MaxInput);
    return edit;
}

QString axisLine(VibrationExposure::Axis axis)
{
    switch (axis) {
    case VibrationExposure::Axis::X:
        return CalculatorDialogSupport::Text(QStringLiteral("IDC_EN1032DOMINANTAXISX"), QStringLiteral("Dominant axis X"));
    case VibrationExposure::Axis::Y:
        return CalculatorDialogSupport::Text(QStringLiteral("IDC_EN1032DOMINANTAXISY"), QStringLiteral("Dominant axis Y"));
    case VibrationExposure::Axis::Z:
        break;
    }
    return CalculatorDialogSupport::Text(QStringLiteral("IDC_EN1032DOMINANTAXISZ"), QStringLiteral("Dominant axis Z"));
}

} // namespace

CEN1032Dlg::CEN1032Dlg(QWidget* parent, const RisksAssessmentSpace::collectionOfValueItemForDialog* values)
    : CPreCalculos(TemplateId, parent, values)
{
    setWindowTitle(QStringLiteral("EN-1032 Vibration Calculation"));
    buildControls();
}

void CEN1032Dlg::buildControls()
{
    auto* layout = new QVBoxLayout(this);
    auto* top = new QGridLayout;
    top->addWidget(WithId(new QLabel(QStringLiteral("Type of vibration:"), this), 1350), 0, 0);
    m_cbVibrationType = WithId(new QComboBox(this), IdVibrationType);
    top->addWidget(m_cbVibrationType, 0, 1);
    top->addWidget(WithId(new QLabel(QStringLiteral("Time in hours (T):"), this), 1352), 1, 0);
    m_edTime = makeInput(this, IdTime);
    top->addWidget(m_edTime, 1, 1);
    layout->addLayout(top);

    auto* handArm = WithId(new QGroupBox(QStringLiteral("Hand-Arm vibration system:"), this), 1351);
    auto* handArmGrid = new QGridLayout(handArm);
    m_handArmLimits = new QButtonGroup(this);
    for (int id : {IdHandArmLimit, IdHandArmAction}) {
        auto* radio = WithId(new QRadioButton(QStringLiteral("-"), handArm), id);
        m_handArmLimits->addButton(radio, id - IdHandArmLimit);
        handArmGrid->addWidget(radio, 0, id - IdHandArmLimit);
    }
    handArmGrid->addWidget(WithId(new QLabel(QStringLiteral("Vibration (ahw):"), handArm), 1353), 1, 0);
    m_edHandArm = makeInput(handArm, IdHandArm);
    handArmGrid->addWidget(m_edHandArm, 1, 1);
    layout->addWidget(handArm);

    auto* wholeBody = WithId(new QGroupBox(QStringLiteral("Whole body vibrations:"), this), 1354);
    auto* wholeBodyGrid = new QGridLayout(wholeBody);
    m_wholeBodyLimits = new QButtonGroup(this);
    for (int id : {IdWholeBodyLimit, IdWholeBodyAction}) {
        auto* radio = WithId(new QRadioButton(QStringLiteral("-"), wholeBody), id);
        m_wholeBodyLimits->addButton(radio, id - IdWholeBodyLimit);
        wholeBodyGrid->addWidget(radio, 0, id - IdWholeBodyLimit);
    }
    const struct { int label; const char* text; int edit; CNumEditCtrl** member; } axes[] = {
        {1355, "X Axis (awx) :", IdAxisX, &m_edAxisX},
        {1356, "Y Axis (awy) :", IdAxisY, &m_edAxisY},
        {1357, "Z Axis (awz) :", IdAxisZ, &m_edAxisZ},
    };
    int row = 1;
    for (const auto& axis : axes) {
        wholeBodyGrid->addWidget(WithId(new QLabel(QString::fromLatin1(axis.text), wholeBody), axis.label), row, 0);
        *axis.member = makeInput(wholeBody, axis.edit);
        wholeBodyGrid->addWidget(*axis.member, row++, 1);
    }
    layout->addWidget(wholeBody);

    layout->addWidget(WithId(new QLabel(QStringLiteral("Preliminary Results:"), this), 1342));
    m_result = WithId(new QPlainTextEdit(this), IdResult);
    m_result->setReadOnly(true);
    layout->addWidget(m_result);
    layout->addWidget(MakeOkCancelRow());

    connect(m_cbVibrationType, &QComboBox::currentIndexChanged, this, [this] { OnSelChangeVibrationType(); });
    connect(m_handArmLimits, &QButtonGroup::idClicked, this, [this] { ComputeHandArm(); });
    connect(m_wholeBodyLimits, &QButtonGroup::idClicked, this, [this] { ComputeWholeBody(); });
    for (CNumEditCtrl* edit : {m_edTime, m_edHandArm, m_edAxisX, m_edAxisY, m_edAxisZ}) {
        connect(edit, &QLineEdit::textChanged, this, [this, edit] {
            if (!m_initialized || !edit->isEnabled())
                return;
            if (selectedType() == HandArm)
                ComputeHandArm();
            else if (selectedType() == WholeBody)
                ComputeWholeBody();
        });
    }
}

bool CEN1032Dlg::OnInitDialog()
{
    initTexts();
    for (QWidget* input : {static_cast<QWidget*>(m_edTime), static_cast<QWidget*>(m_edHandArm),
                           static_cast<QWidget*>(m_edAxisX), static_cast<QWidget*>(m_edAxisY),
                           static_cast<QWidget*>(m_edAxisZ)})
        input->setEnabled(false);
    for (QAbstractButton* radio : m_handArmLimits->buttons() + m_wholeBodyLimits->buttons())
        radio->setEnabled(false);

    const QSignalBlocker block(m_cbVibrationType);
    m_cbVibrationType->clear();
    for (int type : {HandArm, WholeBody}) {
        QString text;
        if (NormTableText(VibrationTypesTable, type, text))
            m_cbVibrationType->addItem(text, type);
    }
    m_cbVibrationType->setCurrentIndex(-1);
    RestoreUserValues();
    m_handArmLimits->button(m_nHandArmLimit == 0 ? 0 : 1)->setChecked(true);
    m_wholeBodyLimits->button(m_nWholeBodyLimit == 0 ? 0 : 1)->setChecked(true);
    m_initialized = true;
    OnSelChangeVibrationType();
    return true;
}

void CEN1032Dlg::initTexts()
{
    setWindowTitle(Text(QStringLiteral("IDC_DLGCAPTIONEN1032"), windowTitle()));
    const int radios[] = {IdHandArmLimit, IdHandArmAction, IdWholeBodyLimit, IdWholeBodyAction};
    for (int i = 0; i < 4; ++i) {
        QString text;
        if (NormTableText(VibrationTypesTable, 3 + i, text))
            control<QAbstractButton>(radios[i])->setText(text);
    }
    QString marker;
    m_strNoMeasures = NormTableText(VibrationTypesTable, 7, marker)
        ? Text(QStringLiteral("IDC_EN1032NOMCREQ"), QStringLiteral("No additional measures are required"))
        : QString();
    m_strMeasuresRequired = NormTableText(VibrationTypesTable, 8, marker)
        ? Text(QStringLiteral("IDC_EN1032YESMCREQ"), QStringLiteral("Additional measures are required"))
        : QString();
    InitBaseControls();
}

int CEN1032Dlg::selectedType() const
{
    return m_cbVibrationType->currentIndex() < 0 ? 0 : m_cbVibrationType->currentData().toInt();
}

void CEN1032Dlg::OnSelChangeVibrationType()
{
    const int type = selectedType();
    if (type != HandArm && type != WholeBody)
        return;
    const bool handArm = type == HandArm;
    // The exposure time scales both kinds to the eight-hour reference.
    m_edTime->setEnabled(true);
    m_edHandArm->setEnabled(handArm);
    for (QAbstractButton* radio : m_handArmLimits->buttons())
        radio->setEnabled(handArm);
    for (QAbstractButton* radio : m_wholeBodyLimits->buttons())
        radio->setEnabled(!handArm);
    for (CNumEditCtrl* axis : {m_edAxisX, m_edAxisY, m_edAxisZ})
        axis->setEnabled(!handArm);
    if (handArm)
        ComputeHandArm();
    else
        ComputeWholeBody();
}

void CEN1032Dlg::appendVerdict(double value, double limit)
{
    m_bApplied = VibrationExposure::Exceeds(value, limit);
    m_strPreResult += QStringLiteral("\r\n") + (m_bApplied ? m_strMeasuresRequired : m_strNoMeasures);
    m_result->setPlainText(m_strPreResult);
}

void CEN1032Dlg::ComputeHandArm()
{
    const double hours = m_edTime->GetValue();
    const double ahw = m_edHandArm->GetValue();
    const double a8 = VibrationExposure::HandArm(hours, ahw);
    m_strPreResult = SafeFormat(Text(QStringLiteral("IDC_EN1032RESULTFMT"),
                                     QStringLiteral("a(8) = ahw * sqr(T/8)\r\na(8) = %.02f m/s2\r\n"
                                                    "Time (T) = %.02f hours\r\nVibrations (ahw) = %.02f m/seg²")),
                                {a8, hours, ahw});
    m_nHandArmLimit = m_handArmLimits->checkedId() == 1 ? 1 : 0;
    appendVerdict(a8, m_nHandArmLimit == 0 ? VibrationExposure::HandArmLimitValue
                                           : VibrationExposure::HandArmActionValue);
}

void CEN1032Dlg::ComputeWholeBody()
{
    const double hours = m_edTime->GetValue();
    const double x = m_edAxisX->GetValue();
    const double y = m_edAxisY->GetValue();
    const double z = m_edAxisZ->GetValue();
    const auto exposure = VibrationExposure::WholeBodyExposure(hours, x, y, z);
    const bool horizontal = exposure.Dominant != VibrationExposure::Axis::Z;
    const double axisValue = exposure.Dominant == VibrationExposure::Axis::X ? x
        : exposure.Dominant == VibrationExposure::Axis::Y                    ? y
                                                                             : z;
    // The formula line shows the computation with the axis that gives the value.
    const QString formula = SafeFormat(QStringLiteral("A(8) = Max(1.4 * awx, 1.4 * awy, awz) * sqr(T/8)"
                                                      " = %s%s * sqr(%.2f/8)"),
                                       {horizontal ? QStringLiteral("1.4 * ") : QString(),
                                        QString::number(axisValue, 'f', 2), hours});
    m_strPreResult = SafeFormat(QStringLiteral("awx = %.2f, awy = %.2f, awz = %.2f\r\n%s\r\n%s\r\nA(8) = %.02f m/s2"),
                                {x, y, z, axisLine(exposure.Dominant), formula, exposure.A8});
    m_nWholeBodyLimit = m_wholeBodyLimits->checkedId() == 1 ? 1 : 0;
    appendVerdict(exposure.A8, m_nWholeBodyLimit == 0 ? VibrationExposure::WholeBodyLimitValue
                                                      : VibrationExposure::WholeBodyActionValue);
}

bool CEN1032Dlg::inputsComplete()
{
    QList<CNumEditCtrl*> inputs{m_edTime};
    if (selectedType() == HandArm)
        inputs << m_edHandArm;
    else
        inputs << m_edAxisX << m_edAxisY << m_edAxisZ;
    for (CNumEditCtrl* input : inputs) {
        if (input->IsValid() != 0)
            return false;
    }
    return m_edTime->GetValue() > 0.0f;
}

void CEN1032Dlg::OnOK()
{
    if (selectedType() == 0) {
        Message(Text(QStringLiteral("IDC_EN1032SELECTVIBTYPE"),
                     QStringLiteral("You must select a type of vibration for calculation.")),
                MsgBox::MB_ICONEXCLAMATION);
        return;
    }
    // Without a time no exposure is known: taking it would rate the hazard as needing nothing.
    if (!inputsComplete()) {
        Message(Text(QStringLiteral("IDC_EN1032NOTIME"),
                     QStringLiteral("Enter the exposure time (T) and valid vibration values.")),
                MsgBox::MB_ICONEXCLAMATION);
        return;
    }
    CPreCalculos::OnOK();
}

bool CEN1032Dlg::RestoreUserValues()
{
    if (!BindSavedValues())
        return false;
    m_SavedValues.SyncLongValue(IdVibrationType, &m_nVibrationType, 0, true);
    for (CNumEditCtrl* edit : {m_edTime, m_edHandArm, m_edAxisX, m_edAxisY, m_edAxisZ}) {
        float value = 0.0f;
        m_SavedValues.SyncFloatValue(quint32(edit->objectName().toUInt()), &value, 0.0f, false);
        edit->SetValue(value);
    }
    m_SavedValues.SyncShortValue(IdHandArmLimit, &m_nHandArmLimit, 0, false);
    m_SavedValues.SyncShortValue(IdWholeBodyLimit, &m_nWholeBodyLimit, 0, false);
    return m_SavedValues.GetItemCount() > 0;
}

bool CEN1032Dlg::SaveUserValues()
{
    if (m_SavedValues.GetItemCount() == 0)
        return false;
    m_SavedValues.UpdateValue(IdVibrationType, QVariant(selectedType()));
    m_SavedValues.UpdateValue(IdHandArmLimit, QVariant(m_handArmLimits->checkedId() == 1 ? 1 : 0));
    m_SavedValues.UpdateValue(IdWholeBodyLimit, QVariant(m_wholeBodyLimits->checkedId() == 1 ? 1 : 0));
    for (CNumEditCtrl* edit : {m_edTime, m_edHandArm, m_edAxisX, m_edAxisY, m_edAxisZ})
        m_SavedValues.UpdateValue(quint32(edit->objectName().toUInt()), QVariant::fromValue(edit->GetValue()));
    return true;
}

} // namespace NormativeDialogs
