#include "norms/dialogs/CEN999OtrosDlg.h"

#include "controls/CMFCButtonEx.h"
#include "controls/CNumEditCtrl.h"
#include "controls/CSpellCheckEdit.h"
#include "norms/CalculatorTexts.h"
#include "norms/GuardSafetyDistance.h"
#include "norms/dialogs/CalculatorDialogSupport.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace NormativeDialogs {

using CalculatorDialogSupport::WithId;

namespace {
constexpr int OtrosAppliedLabelId = 1341;
constexpr int OtrosPreResultLabelId = 1342;
constexpr int OtrosAddInfoLabelId = 1343;
// The inputs are stored as 16-bit integers; a larger value would come back as another.
constexpr float OtrosMaxInput = 32767.0f;
// Options whose device cannot be reached over.
bool otrosWithoutReachingOver(const std::vector<int>& path)
{
    return !path.empty() && (path.back() == 16 || path.back() == 17 || path.back() == 19);
}
} // namespace

CEN999OtrosDlg::CEN999OtrosDlg(QWidget* parent, const RisksAssessmentSpace::collectionOfValueItemForDialog* values,
                               const RisksAssessmentSpace::collectionOfValueItemForDialog* values2)
    : CSafetyDistanceDlg(TemplateId, parent, values, values2)
{
    build();
}

void CEN999OtrosDlg::build()
{
    setWindowTitle(QStringLiteral("Calculation of safety distance:"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(WithId(new QLabel(QStringLiteral("Applied corrective actions:"), this), OtrosAppliedLabelId));
    layout->addWidget(MakeDescription());
    layout->addWidget(WithId(new QLabel(QStringLiteral("Preliminary result:"), this), OtrosPreResultLabelId));
    layout->addWidget(MakePreResult());
    auto* grid = new QGridLayout;
    m_editT1 = MakeNumberField(IdT1);
    m_editT2 = MakeNumberField(IdT2);
    // A higher detection zone is granted a smaller supplement.
    m_editHeight = MakeNumberField(IdHeight, WholeNumberField::Down);
    m_labelHeight = WithId(new QLabel(QStringLiteral("Height (H) in mm:"), this), IdLabelHeight);
    grid->addWidget(WithId(new QLabel(QStringLiteral("Downtime of the machine (t1) in ms:"), this), IdLabelT1), 0, 0);
    grid->addWidget(m_editT1, 0, 1);
    grid->addWidget(
        WithId(new QLabel(QStringLiteral("Response time of protective equipment (t2) in ms:"), this), IdLabelT2), 1, 0);
    grid->addWidget(m_editT2, 1, 1);
    grid->addWidget(m_labelHeight, 2, 0);
    grid->addWidget(m_editHeight, 2, 1);
    grid->addWidget(MakeSafeguardBox(), 3, 0, 1, 2);
    grid->addWidget(MakeUserImage(), 4, 0, 1, 2);
    layout->addLayout(grid);
    layout->addWidget(MakeResultText());
    layout->addWidget(WithId(new QLabel(QStringLiteral("Additional information:"), this), OtrosAddInfoLabelId));
    for (QWidget* row : std::initializer_list<QWidget*>{MakeInfoEdit(), MakeAssignSFButton(), MakeOkCancelRow()})
        layout->addWidget(row);
    for (CustomUICtrls::CNumEditCtrl* field : {m_editT1, m_editT2, m_editHeight}) {
        field->SetRange(0.0f, OtrosMaxInput);
        connect(field, &QLineEdit::textChanged, this, [this] { CalculateDistance(); });
    }
}

bool CEN999OtrosDlg::OnInitDialog()
{
    CTableOpDlg::OnInitDialog();
    setWindowTitle(Text(QStringLiteral("IDC_EN999OTROSDLG"), windowTitle()));
    m_strHeightNote = CalculatorTexts::Text(CalculatorTexts::Id::OtherHeightNote);
    TranslateChildControls(true);
    InitSharedParts();
    const bool withHeight = m_strOperation == HorizontalField;
    m_editT1->setEnabled(!IsReadOnly());
    m_editT2->setEnabled(!IsReadOnly());
    m_chkSafeguard->setEnabled(!IsReadOnly());
    m_editHeight->setVisible(withHeight);
    m_editHeight->setEnabled(withHeight && !IsReadOnly());
    m_labelHeight->setVisible(withHeight);
    m_labelHeight->setEnabled(withHeight);
    if (otrosWithoutReachingOver(m_optionPath)) {
        m_chkSafeguard->setVisible(false);
        m_chkSafeguard->setEnabled(false);
    }
    RestoreUserInputValues();
    CalculateDistance();
    return true;
}

QString CEN999OtrosDlg::horizontalFieldText(double stopTime)
{
    const int height = FieldValue(m_editHeight);
    if (height > GuardSafetyDistance::MaxDetectionHeight)
        return QString();
    const GuardSafetyDistance::DeviceDistance field = GuardSafetyDistance::ParallelApproach(stopTime, height);
    m_dDistance = field.distance;
    QString text = DistanceLine(field.distance) + QStringLiteral("\nS >= 1600*((t1+t2)/1000)+(1200-0.4*H)");
    // The shown formula gives less than the supplement applied; say so.
    if (1200.0 - 0.4 * height < GuardSafetyDistance::ParallelSupplement(height))
        text += QString::asprintf("\n1200-0.4*H < %.0f: C = %.0f mm", GuardSafetyDistance::ParallelSupplement(height),
                                  GuardSafetyDistance::ParallelSupplement(height));
    return text + WalkingSafeguardPart(stopTime);
}

void CEN999OtrosDlg::CalculateDistance()
{
    const double stopTime = GuardSafetyDistance::ResponseTime(FieldValue(m_editT1), FieldValue(m_editT2));
    m_dDistance = 0.0;
    QString text;
    if (m_strOperation == HorizontalField) {
        text = horizontalFieldText(stopTime);
        if (text.isEmpty()) {
            ShowResultText(CalculatorTexts::Text(CalculatorTexts::Id::HeightAbove1000));
            m_strResultText.clear();
            SetOkEnabled(false);
            return;
        }
    } else if (m_strOperation == TwoHandControl) {
        m_dDistance = GuardSafetyDistance::TwoHandControl(stopTime);
        text = DistanceLine(m_dDistance) + QStringLiteral("\nS >= 1600*(t1+t2)+250");
    } else if (m_strOperation == PressureMat) {
        m_dDistance = GuardSafetyDistance::PressureSensitiveMat(stopTime);
        text = DistanceLine(m_dDistance) + QStringLiteral("\nS >= 1600*(t1 + t2)+ 1200\n")
            + m_strHeightNote + WalkingSafeguardPart(stopTime);
    }
    ShowResultText(text);
    SetOkEnabled(!text.isEmpty());
}

void CEN999OtrosDlg::OnOK()
{
    AcceptResultText();
}

bool CEN999OtrosDlg::SaveUserInputValues()
{
    RisksAssessmentSpace::collectionOfValueItemForDialog& values = SavedValues();
    if (values.GetItemCount() == 0)
        return false;
    bool saved = true;
    for (auto [id, field] : {std::pair{int(IdT1), m_editT1}, {int(IdT2), m_editT2}, {int(IdHeight), m_editHeight}})
        saved = values.UpdateShortValue(id, FieldValue(field)) && saved;
    return values.UpdateValue(IdSafeguard, QVariant::fromValue<quint8>(IsSafeguard() ? 1 : 0)) && saved;
}

bool CEN999OtrosDlg::RestoreUserInputValues()
{
    if (!BindSavedValues())
        return false;
    RisksAssessmentSpace::collectionOfValueItemForDialog& values = SavedValues();
    RestoreUserImage(values.GetItemCount() > 0);
    for (auto [id, field] : {std::pair{int(IdT1), m_editT1}, {int(IdT2), m_editT2}, {int(IdHeight), m_editHeight}}) {
        int value = 0;
        values.SyncShortValue(id, &value, 0, false);
        field->SetValue(float(std::max(0, value)));
    }
    RestoreSafeguard();
    return values.GetItemCount() > 0;
}

} // namespace NormativeDialogs
