#include "norms/dialogs/CEN999Dlg.h"

#include "controls/CMFCButtonEx.h"
#include "controls/CNumEditCtrl.h"
#include "controls/CSpellCheckEdit.h"
#include "controls/CStaticPicture.h"
#include "norms/CalculatorTexts.h"
#include "norms/GuardSafetyDistance.h"
#include "norms/dialogs/CalculatorDialogSupport.h"
#include "platform/MessageBoxStyles.h"
#include "riskdata/collectionOfValueItemForDialog.h"
#include "serialization/SafeFormat.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace NormativeDialogs {

using CalculatorDialogSupport::WithId;
using DeviceDistance = GuardSafetyDistance::DeviceDistance;

namespace {

using CalculatorTexts::Id;

QString text(Id id)
{
    return CalculatorTexts::Text(id);
}

// The figure of the approach: an angle up to 30 degrees is drawn as the parallel approach's.
QString compactAngleFigure(int angle)
{
    return angle > GuardSafetyDistance::MaxParallelAngle ? QStringLiteral("EN-999-4.jpg") : QStringLiteral("EN-999-3.jpg");
}

} // namespace

CEN999Dlg::CEN999Dlg(QWidget* parent, const RisksAssessmentSpace::collectionOfValueItemForDialog* values,
                     const RisksAssessmentSpace::collectionOfValueItemForDialog* values2)
    : CSafetyDistanceDlg(TemplateId, parent, values, values2)
{
    build();
}

void CEN999Dlg::build()
{
    setWindowTitle(QStringLiteral("Calculation of safety distance:"));
    auto* layout = new QVBoxLayout(this);
    QVBoxLayout* content = CalculatorDialogSupport::MakeScrolledContent(this, *layout);
    content->addWidget(MakeDescription());
    content->addWidget(MakePreResult());
    auto* top = new QHBoxLayout;
    auto* grid = new QGridLayout;
    m_editBeamDistance = MakeNumberField(IdBeamDistance);
    m_editT1 = MakeNumberField(IdT1);
    m_editT2 = MakeNumberField(IdT2);
    // A higher detection zone is granted a smaller supplement.
    m_editHeight = MakeNumberField(IdHeight, WholeNumberField::Down);
    m_editAngle = MakeNumberField(IdAngle);
    const std::pair<int, const char*> labels[] = {{IdLabelBeamDistance, "Distance between beams (R) in mm:"},
                                                  {IdLabelT1, "Downtime of the machine (t1) in ms:"},
                                                  {IdLabelT2, "Response time of protective equipment (t2) in ms:"}};
    CustomUICtrls::CNumEditCtrl* const fields[] = {m_editBeamDistance, m_editT1, m_editT2};
    for (int row = 0; row < 3; ++row) {
        grid->addWidget(WithId(new QLabel(QString::fromUtf8(labels[row].second), this), labels[row].first), row, 0);
        grid->addWidget(fields[row], row, 1);
    }
    m_approaches = new QButtonGroup(this);
    const std::pair<int, const char*> radios[] = {{IdWall, "Wall used for machine startup in perpendicular approach"},
                                                  {IdPerpendicular, "Perpendicular approach"},
                                                  {IdParallel, "Parallel approach"},
                                                  {IdAngular, "Angular approach"}};
    for (int approach = Wall; approach <= Angular; ++approach) {
        auto* radio = WithId(new QRadioButton(QString::fromUtf8(radios[approach].second), this), radios[approach].first);
        m_approaches->addButton(radio, approach);
    }
    grid->addWidget(m_approaches->button(Wall), 3, 0, 1, 2);
    grid->addWidget(MakePreventStartBox(), 4, 0, 1, 2);
    grid->addWidget(WithId(new QLabel(QStringLiteral("Type of approach:"), this), IdLabelApproach), 5, 0, 1, 2);
    for (int approach = Perpendicular; approach <= Angular; ++approach)
        grid->addWidget(m_approaches->button(approach), 5 + approach, 0, 1, 2);
    grid->addWidget(WithId(new QLabel(QStringLiteral("Height detection zone (H) mm:"), this), IdLabelHeight), 9, 0);
    grid->addWidget(m_editHeight, 9, 1);
    grid->addWidget(WithId(new QLabel(QStringLiteral("Angle in degrees:"), this), IdLabelAngle), 10, 0);
    grid->addWidget(m_editAngle, 10, 1);
    grid->addWidget(MakeSafeguardBox(), 11, 0, 1, 2);
    top->addLayout(grid);
    top->addWidget(MakeFigureView(), 1);
    content->addLayout(top);
    for (QWidget* row : std::initializer_list<QWidget*>{MakeResultText(), MakeUserImage(), MakeInfoEdit()})
        content->addWidget(row);
    layout->addWidget(MakeAssignSFButton());
    layout->addWidget(MakeOkCancelRow());

    connect(m_approaches->button(Wall), &QAbstractButton::clicked, this, &CEN999Dlg::OnBnClickedWall);
    connect(m_approaches->button(Perpendicular), &QAbstractButton::clicked, this, &CEN999Dlg::OnBnClickedPerpendicular);
    connect(m_approaches->button(Parallel), &QAbstractButton::clicked, this, &CEN999Dlg::OnBnClickedParallel);
    connect(m_approaches->button(Angular), &QAbstractButton::clicked, this, &CEN999Dlg::OnBnClickedAngular);
    connect(m_chkPreventStart, &QCheckBox::clicked, this, &CEN999Dlg::OnBnClickedPreventStart);
    connect(m_editBeamDistance, &QLineEdit::textChanged, this, &CEN999Dlg::OnEnChangeBeamDistance);
    for (CustomUICtrls::CNumEditCtrl* field : {m_editT1, m_editT2, m_editHeight})
        connect(field, &QLineEdit::textChanged, this, [this] {
            readFields();
            CalculateDistance();
        });
    connect(m_editAngle, &QLineEdit::textChanged, this, &CEN999Dlg::OnEnChangeAngle);
}

bool CEN999Dlg::OnInitDialog()
{
    CTableOpDlg::OnInitDialog();
    InitSharedParts();
    TranslateChildControls(true);
    setWindowTitle(Text(QStringLiteral("IDC_DLGCAPTIONEN999"), windowTitle()));
    const std::pair<int, const char*> captions[] = {{Wall, "IDC_EN999WALL"},
                                                    {Perpendicular, "IDC_EN999PERAPP"},
                                                    {Parallel, "IDC_EN999PLAPP"},
                                                    {Angular, "IDC_EN999ANAPP"}};
    for (const auto& [approach, key] : captions) {
        QAbstractButton* radio = m_approaches->button(approach);
        radio->setText(Text(QString::fromLatin1(key), radio->text()));
    }
    m_editAngle->setEnabled(false);
    m_editHeight->setEnabled(false);
    if (!RestoreUserInputValues())
        m_nApproach = Perpendicular;
    readFields();
    m_bInitialized = true;
    for (const int approach : {Perpendicular, Parallel, Angular})
        m_approaches->button(approach)->setEnabled(m_nBeamDistance > 0);
    if (IsPreventStart())
        OnBnClickedPreventStart();
    else
        selectApproach(m_nApproach);
    LockInputsWhenReadOnly({m_editBeamDistance, m_editT1, m_editT2, m_approaches->button(Wall),
                            m_approaches->button(Perpendicular), m_approaches->button(Parallel),
                            m_approaches->button(Angular)});
    return true;
}

void CEN999Dlg::selectApproach(int approach)
{
    m_approaches->button(approach)->setChecked(true);
    switch (approach) {
    case Wall:
        OnBnClickedWall();
        break;
    case Parallel:
        OnBnClickedParallel();
        break;
    case Angular:
        OnBnClickedAngular();
        break;
    default:
        OnBnClickedPerpendicular();
        break;
    }
}

void CEN999Dlg::readFields()
{
    m_nBeamDistance = FieldValue(m_editBeamDistance);
    m_nT1 = FieldValue(m_editT1);
    m_nT2 = FieldValue(m_editT2);
    m_nHeight = FieldValue(m_editHeight);
    m_nAngle = FieldValue(m_editAngle);
}

void CEN999Dlg::setField(CustomUICtrls::CNumEditCtrl* field, int value)
{
    const QSignalBlocker quiet(field);
    field->SetValue(float(value));
}

void CEN999Dlg::OnBnClickedWall()
{
    LoadFigure(QStringLiteral("EN-999-1.jpg"));
    m_editAngle->setEnabled(false);
    m_editHeight->setEnabled(false);
    m_nApproach = Wall;
    readFields();
    CalculateDistance();
}

void CEN999Dlg::OnBnClickedPerpendicular()
{
    LoadFigure(QStringLiteral("EN-999-1.jpg"));
    m_nApproach = Perpendicular;
    setField(m_editAngle, 90);
    m_editAngle->setEnabled(false);
    m_editHeight->setEnabled(false);
    readFields();
    CalculateDistance();
}

void CEN999Dlg::OnBnClickedParallel()
{
    LoadFigure(QStringLiteral("EN-999-2.jpg"));
    m_nApproach = Parallel;
    setField(m_editAngle, 0);
    m_editAngle->setEnabled(false);
    m_editHeight->setEnabled(!IsReadOnly());
    readFields();
    CalculateDistance();
}

void CEN999Dlg::OnBnClickedAngular()
{
    m_nApproach = Angular;
    m_editAngle->setEnabled(!IsReadOnly());
    readFields();
    applyAngle();
    CalculateDistance();
}

void CEN999Dlg::applyAngle()
{
    LoadFigure(compactAngleFigure(m_nAngle));
    m_editHeight->setEnabled(m_nAngle <= GuardSafetyDistance::MaxParallelAngle && !IsReadOnly());
}

void CEN999Dlg::OnBnClickedPreventStart()
{
    const bool prevents = IsPreventStart();
    if (prevents && IsSafeguard()) {
        m_chkSafeguard->setChecked(false);
        m_subResult.strInfo.clear();
        m_subResult.strResult.clear();
        m_subResult.strPicture1.clear();
        m_nCro = 0;
    }
    for (QWidget* control : {static_cast<QWidget*>(m_chkSafeguard), static_cast<QWidget*>(m_editT1),
                             static_cast<QWidget*>(m_editT2), control(IdLabelApproach),
                             static_cast<QWidget*>(m_approaches->button(Perpendicular)),
                             static_cast<QWidget*>(m_approaches->button(Wall))})
        control->setEnabled(!prevents && !IsReadOnly());
    // A device that prevents start-up is entered from the side or at an angle.
    if (prevents && (m_nApproach == Perpendicular || m_nApproach == Wall))
        m_nApproach = Parallel;
    selectApproach(m_nApproach);
}

void CEN999Dlg::OnEnChangeBeamDistance()
{
    readFields();
    if (m_nBeamDistance > GuardSafetyDistance::MaxDetection) {
        m_nBeamDistance = GuardSafetyDistance::MaxDetection;
        setField(m_editBeamDistance, m_nBeamDistance);
        Message(text(Id::BeamDistanceCorrected70), MsgBox::MB_OK | MsgBox::MB_ICONINFORMATION);
        m_editBeamDistance->selectAll();
    }
    for (const int approach : {Perpendicular, Parallel, Angular})
        m_approaches->button(approach)->setEnabled(!IsReadOnly());
    CalculateDistance();
}

void CEN999Dlg::OnEnChangeAngle()
{
    readFields();
    applyAngle();
    // An angle beyond a straight line is no approach: set back and refused until it is typed again.
    if (m_nAngle > GuardSafetyDistance::MaxApproachAngle) {
        m_nAngle = GuardSafetyDistance::MaxApproachAngle;
        setField(m_editAngle, m_nAngle);
        m_bValid = false;
        ShowResultText(text(Id::AngleAbove180));
        SetOkEnabled(false);
        m_editAngle->selectAll();
        return;
    }
    CalculateDistance();
}

void CEN999Dlg::CalculateDistance()
{
    if (!m_bInitialized)
        return;
    m_dDistance = 0.0;
    m_bValid = false;
    const double t = GuardSafetyDistance::ResponseTime(m_nT1, m_nT2);
    if (m_nBeamDistance <= 0) {
        ShowResultText(text(Id::BeamDistanceZero));
    } else if (IsPreventStart()) {
        m_bValid = startPrevented();
    } else if (calculateApproach(t)) {
        m_bValid = true;
        if (IsSafeguard()) {
            const DeviceDistance over = GuardSafetyDistance::ReachingOver(int(m_dK), t, m_nCro);
            ShowResultText(m_strResultText
                           + SafeguardBlock(QStringLiteral("\r\n\r\n"),
                                            DistanceLabel()
                                                + QString::asprintf(" S >= %.2f mm\nS >=  %d * ((t1+t2)/1000) + Cro",
                                                                    over.distance, over.approachSpeed)));
        }
    }
    SetOkEnabled(m_bValid);
}

bool CEN999Dlg::calculateApproach(double stopTime)
{
    m_dK = GuardSafetyDistance::HandSpeed;
    if (m_nApproach == Wall) {
        if (m_nBeamDistance > GuardSafetyDistance::MaxStartUpWallDetection) {
            Message(text(Id::WallBeamDistance), MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
            m_nBeamDistance = GuardSafetyDistance::MaxStartUpWallDetection;
            setField(m_editBeamDistance, m_nBeamDistance);
        }
        const DeviceDistance s = GuardSafetyDistance::StartUpWall(stopTime, m_nBeamDistance);
        m_dDistance = s.distance;
        ShowResultText(DistanceLine(s.distance) + QStringLiteral("\n") + text(Id::FormulaBeams2000));
        return true;
    }
    if (m_nBeamDistance > GuardSafetyDistance::MaxDetection) {
        ShowResultText(QString());
        return false;
    }
    // Up to 30 degrees an angular approach is a parallel one, with its detection zone's height.
    const bool parallel = m_nApproach == Parallel || (m_nApproach == Angular && m_nAngle <= GuardSafetyDistance::MaxParallelAngle);
    if (parallel) {
        if (!checkHeight())
            return false;
        parallelApproach(stopTime);
    } else if (m_nBeamDistance > GuardSafetyDistance::NarrowDetectionLimit) {
        wideBeams(stopTime);
    } else {
        narrowBeams(stopTime);
        if (m_nApproach == Angular)
            ShowResultText(m_strResultText + QStringLiteral("\n") + text(Id::BeamsNote));
    }
    return true;
}

void CEN999Dlg::wideBeams(double stopTime)
{
    const DeviceDistance s = GuardSafetyDistance::WideDetection(stopTime);
    m_dK = s.approachSpeed;
    m_dDistance = s.distance;
    ShowResultText(DistanceLine(s.distance) + QStringLiteral("\n") + text(Id::FormulaWideBeams)
                   + QStringLiteral("\n") + text(Id::BeamsNote));
}

void CEN999Dlg::narrowBeams(double stopTime)
{
    const DeviceDistance s = GuardSafetyDistance::NarrowDetection(stopTime, m_nBeamDistance);
    m_dK = s.approachSpeed;
    m_dDistance = s.distance;
    ShowResultText(DistanceLine(s.distance) + QStringLiteral("\n")
                   + text(s.approachSpeed == GuardSafetyDistance::WalkingSpeed ? Id::FormulaBeams1600 : Id::FormulaBeams2000));
}

void CEN999Dlg::parallelApproach(double stopTime)
{
    const DeviceDistance s = GuardSafetyDistance::ParallelApproach(stopTime, m_nHeight);
    m_dK = s.approachSpeed;
    m_dDistance = s.distance;
    ShowResultText(DistanceLine(s.distance) + QStringLiteral("\n") + text(Id::FormulaParallel)
                   + QStringLiteral("\n") + text(Id::HeightNote));
}

bool CEN999Dlg::checkHeight()
{
    const int minimum = GuardSafetyDistance::MinDetectionHeight(m_nBeamDistance);
    QString refusal;
    if (m_nHeight < minimum) {
        refusal = SafeFormat(text(Id::HeightAtLeast), {minimum});
        m_nHeight = minimum;
    } else if (m_nHeight > GuardSafetyDistance::MaxDetectionHeight) {
        refusal = text(Id::HeightAbove1000);
        m_nHeight = GuardSafetyDistance::MaxDetectionHeight;
    } else {
        return true;
    }
    ShowResultText(refusal);
    Message(refusal, MsgBox::MB_OK | MsgBox::MB_ICONINFORMATION);
    setField(m_editHeight, m_nHeight);
    m_editHeight->setFocus();
    return false;
}

bool CEN999Dlg::startPrevented()
{
    QString line;
    if (m_nApproach == Parallel) {
        if (m_nHeight > GuardSafetyDistance::MaxStartPreventingHeight) {
            ShowResultText(SafeFormat(text(Id::HeightAtMost), {GuardSafetyDistance::MaxStartPreventingHeight}));
            return false;
        }
        line = QString::asprintf("H = %d mm", m_nHeight);
    } else if (m_nApproach == Angular) {
        line = QStringLiteral("(a)lpha = %1°").arg(m_nAngle);
    }
    ShowResultText(StartPreventedText(line, text(Id::HeightNote)));
    return true;
}

QString CEN999Dlg::labelText(int id) const
{
    const auto* label = control<QLabel>(id);
    return label ? label->text() : QString();
}

QString CEN999Dlg::inputSummary() const
{
    QString summary = labelText(IdLabelBeamDistance) + QStringLiteral(" ") + m_editBeamDistance->text()
        + QStringLiteral("\r\n") + labelText(IdLabelT1) + QStringLiteral(" ") + m_editT1->text() + QStringLiteral("\r\n")
        + labelText(IdLabelT2) + QStringLiteral(" ") + m_editT2->text() + QStringLiteral("\r\n");
    summary += QStringLiteral(" ") + m_approaches->button(m_nApproach)->text();
    if (m_nApproach == Parallel)
        summary += QStringLiteral("\r\n") + labelText(IdLabelHeight) + QStringLiteral(" ") + m_editHeight->text();
    else if (m_nApproach == Angular)
        summary += QStringLiteral("\r\n") + labelText(IdLabelAngle) + QStringLiteral(" ") + m_editAngle->text();
    return summary + QStringLiteral("\r\n");
}

void CEN999Dlg::OnOK()
{
    readFields();
    if (m_nBeamDistance == 0) {
        Message(text(Id::BeamDistanceZero), MsgBox::MB_OK);
        return;
    }
    if (m_nBeamDistance > GuardSafetyDistance::MaxDetection) {
        Message(text(Id::BeamDistanceAbove70), MsgBox::MB_OK);
        return;
    }
    if (m_nApproach == Angular && m_nHeight == 0 && m_editHeight->isEnabled()) {
        Message(text(Id::DetectionHeightZero), MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
        m_editHeight->setFocus();
        return;
    }
    if (m_nApproach == Angular && m_nAngle == 0) {
        Message(text(Id::AngularAngleZero), MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
        m_editAngle->setFocus();
        return;
    }
    // Only a distance the inputs shown give is stored.
    if (!m_bValid)
        return;
    m_result.strResult = inputSummary() + m_strResultText;
    TakeSharedResults(&TableOpResult::strPicture2);
    CTableOpDlg::OnOK();
}

bool CEN999Dlg::SaveUserInputValues()
{
    RisksAssessmentSpace::collectionOfValueItemForDialog& values = SavedValues();
    if (values.GetItemCount() == 0)
        return false;
    readFields();
    return values.UpdateShortValue(IdBeamDistance, m_nBeamDistance)
        && GuardDialogParts::SaveWholeNumbers(values, {m_editT1, m_editT2, m_editHeight, m_editAngle})
        && values.UpdateShortValue(IdWall, m_nApproach)
        && values.UpdateValue(IdPreventStart, QVariant::fromValue<quint8>(IsPreventStart() ? 1 : 0))
        && values.UpdateValue(IdSafeguard, QVariant::fromValue<quint8>(IsSafeguard() ? 1 : 0));
}

bool CEN999Dlg::RestoreUserInputValues()
{
    if (!BindSavedValues())
        return false;
    RisksAssessmentSpace::collectionOfValueItemForDialog& values = SavedValues();
    const int held = values.GetItemCount();
    RestoreUserImage(held > 0);
    int found = 0;
    int value = 0;
    found += values.SyncShortValue(IdBeamDistance, &value, 0, false);
    setField(m_editBeamDistance, value);
    for (CustomUICtrls::CNumEditCtrl* field : {m_editT1, m_editT2, m_editHeight, m_editAngle}) {
        value = 0;
        found += values.SyncLongValue(quint32(field->objectName().toInt()), &value, 0, false);
        setField(field, value);
    }
    int approach = Perpendicular;
    found += values.SyncShortValue(IdWall, &approach, Perpendicular, false);
    if (approach >= Wall && approach <= Angular)
        m_nApproach = approach;
    int prevents = 0;
    found += values.SyncByteValue(IdPreventStart, &prevents, 0, false);
    m_chkPreventStart->setChecked(prevents != 0);
    found += RestoreSafeguard();
    return held > 0 && found == held;
}

} // namespace NormativeDialogs
