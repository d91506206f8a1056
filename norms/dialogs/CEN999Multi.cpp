#include "norms/dialogs/CEN999Multi.h"

#include "controls/CMFCButtonEx.h"
#include "controls/CNumEditCtrl.h"
#include "controls/CSpellCheckEdit.h"
#include "norms/CalculatorTexts.h"
#include "norms/GuardSafetyDistance.h"
#include "norms/dialogs/CalculatorDialogSupport.h"
#include "riskdata/collectionOfValueItemForDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace NormativeDialogs {

using CalculatorDialogSupport::WithId;

namespace {
constexpr int MultiBeamCounts[] = {2, 3, 4};
} // namespace

CEN999Multi::CEN999Multi(QWidget* parent, const RisksAssessmentSpace::collectionOfValueItemForDialog* values,
                         const RisksAssessmentSpace::collectionOfValueItemForDialog* values2)
    : CSafetyDistanceDlg(TemplateId, parent, values, values2)
{
    build();
}

void CEN999Multi::build()
{
    setWindowTitle(QStringLiteral("Calculation of safety distance with multiple beans"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MakeDescription());
    layout->addWidget(MakePreResult());
    auto* grid = new QGridLayout;
    m_editT1 = MakeNumberField(IdT1);
    m_editT2 = MakeNumberField(IdT2);
    m_comboBeams = WithId(new QComboBox(this), IdBeams);
    grid->addWidget(WithId(new QLabel(QStringLiteral("Downtime of the machine (t1) in ms:"), this), IdLabelT1), 0, 0);
    grid->addWidget(m_editT1, 0, 1);
    grid->addWidget(WithId(new QLabel(QStringLiteral("Response time of protective equipment (t2) in ms:"), this), IdLabelT2),
                    1, 0);
    grid->addWidget(m_editT2, 1, 1);
    grid->addWidget(WithId(new QLabel(QStringLiteral("Nº of beans:"), this), IdLabelBeams), 2, 0);
    grid->addWidget(m_comboBeams, 2, 1);
    grid->addWidget(MakeSafeguardBox(), 3, 0, 1, 2);
    layout->addLayout(grid);
    for (QWidget* row : std::initializer_list<QWidget*>{MakeResultText(), MakeUserImage(), MakeInfoEdit(),
                                                        MakeAssignSFButton(), MakeOkCancelRow()})
        layout->addWidget(row);
    for (CustomUICtrls::CNumEditCtrl* field : {m_editT1, m_editT2})
        connect(field, &QLineEdit::textChanged, this, [this] { CalculateDistance(); });
    connect(m_comboBeams, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { CalculateDistance(); });
}

bool CEN999Multi::OnInitDialog()
{
    CTableOpDlg::OnInitDialog();
    setWindowTitle(Text(QStringLiteral("IDC_EN999ESCANERDLGMULTI"), windowTitle()));
    const CalculatorTexts::Id notes[] = {CalculatorTexts::Id::Beams2, CalculatorTexts::Id::Beams3,
                                         CalculatorTexts::Id::Beams4};
    for (int i = 0; i < 3; ++i)
        m_beamNotes[i] = CalculatorTexts::Text(notes[i]);
    InitSharedParts();
    TranslateChildControls(true);
    {
        const QSignalBlocker quiet(m_comboBeams);
        m_comboBeams->clear();
        for (const int beams : MultiBeamCounts)
            m_comboBeams->addItem(QString::number(beams), beams);
        m_comboBeams->setCurrentIndex(-1);
    }
    if (!RestoreUserInputValues()) {
        const QSignalBlocker quiet(m_comboBeams);
        m_comboBeams->setCurrentIndex(0);
    }
    CalculateDistance();
    LockInputsWhenReadOnly({m_editT1, m_editT2, m_comboBeams});
    return true;
}

void CEN999Multi::CalculateDistance()
{
    if (!IsInitialized())
        return;
    const double t = GuardSafetyDistance::ResponseTime(FieldValue(m_editT1), FieldValue(m_editT2));
    const double s = GuardSafetyDistance::WideDetection(t).distance;
    QString text = QString::asprintf("S >= %.0f mm \n S >= 1600 (t1 + t2) + 850", GuardSafetyDistance::ShownMinimum(s));
    if (m_comboBeams->currentIndex() < 0) {
        text.clear();
    } else {
        const int beams = m_comboBeams->currentData().toInt();
        if (beams >= 2 && beams <= 4)
            text += QStringLiteral("\n") + m_beamNotes[beams - 2];
        text += WalkingSafeguardPart(t);
    }
    m_dDistance = s;
    ShowResultText(text);
    SetOkEnabled(!text.isEmpty());
}

void CEN999Multi::OnOK()
{
    AcceptResultText();
}

bool CEN999Multi::SaveUserInputValues()
{
    RisksAssessmentSpace::collectionOfValueItemForDialog& values = SavedValues();
    const int beams = m_comboBeams->currentIndex() < 0 ? 0 : m_comboBeams->currentData().toInt();
    return GuardDialogParts::SaveWholeNumbers(values, {m_editT1, m_editT2})
        && values.UpdateValue(IdBeams, QVariant::fromValue<qint32>(beams))
        && values.UpdateValue(IdSafeguard, QVariant::fromValue<quint8>(IsSafeguard() ? 1 : 0));
}

bool CEN999Multi::RestoreUserInputValues()
{
    if (!BindSavedValues())
        return false;
    RisksAssessmentSpace::collectionOfValueItemForDialog& values = SavedValues();
    const bool held = values.GetItemCount() > 0;
    RestoreUserImage(held);
    bool found = true;
    for (CustomUICtrls::CNumEditCtrl* field : {m_editT1, m_editT2}) {
        int value = 0;
        found = values.SyncLongValue(quint32(field->objectName().toInt()), &value, 0, false) && found;
        const QSignalBlocker quiet(field);
        field->SetValue(float(value));
    }
    {
        const QSignalBlocker quiet(m_comboBeams);
        found = values.SyncLongValue(IdBeams, nullptr, 0, true) && found;
    }
    RestoreSafeguard();
    return held && found;
}

} // namespace NormativeDialogs
