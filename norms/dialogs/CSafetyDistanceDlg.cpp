#include "norms/dialogs/CSafetyDistanceDlg.h"

#include "controls/CMenuButtonImage.h"
#include "controls/CNumEditCtrl.h"
#include "controls/CStaticPicture.h"
#include "norms/GuardSafetyDistance.h"
#include "norms/dialogs/CEN13855Dlg.h"
#include "norms/dialogs/CalculatorDialogSupport.h"
#include "platform/MessageBoxStyles.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>

#include <limits>

namespace NormativeDialogs {

using CalculatorDialogSupport::WithId;

CSafetyDistanceDlg::CSafetyDistanceDlg(int templateId, QWidget* parent,
                                       const RisksAssessmentSpace::collectionOfValueItemForDialog* values,
                                       const RisksAssessmentSpace::collectionOfValueItemForDialog* values2)
    : CTableOpDlg(templateId, parent, values, values2)
{
}

QCheckBox* CSafetyDistanceDlg::MakeSafeguardBox()
{
    m_chkSafeguard = WithId(new QCheckBox(QStringLiteral("Device works as safeguard"), this), IdSafeguard);
    connect(m_chkSafeguard, &QCheckBox::clicked, this, [this] { OnBnClickedSafeguard(); });
    return m_chkSafeguard;
}

QCheckBox* CSafetyDistanceDlg::MakePreventStartBox()
{
    m_chkPreventStart = WithId(new QCheckBox(QStringLiteral("Device prevents machine start-up"), this), IdPreventStart);
    return m_chkPreventStart;
}

CustomUICtrls::CStaticPicture* CSafetyDistanceDlg::MakeFigureView()
{
    m_figureView = WithId(new CustomUICtrls::CStaticPicture(this), IdFigure);
    m_figureView->setMinimumSize(200, 150);
    return m_figureView;
}

QWidget* CSafetyDistanceDlg::MakeUserImage()
{
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    m_imageButton = GuardDialogParts::MakeImageButton(this, IdImageButton, IdImageDisplay, IsReadOnly(), &m_imageDisplay);
    m_imageDisplay->setMinimumSize(80, 60);
    layout->addWidget(m_imageButton);
    layout->addWidget(m_imageDisplay, 1);
    return row;
}

CustomUICtrls::CNumEditCtrl* CSafetyDistanceDlg::MakeNumberField(int id, WholeNumberField::Rounding toWhole)
{
    return GuardDialogParts::WholeNumberEdit(this, id, float(std::numeric_limits<int>::max()), std::move(toWhole));
}

void CSafetyDistanceDlg::InitSharedParts()
{
    m_strDistanceLabel = Text(QStringLiteral("IDC_EN999DISTSEG"), m_strDistanceLabel);
    m_strNotRequired = Text(QStringLiteral("LABEL_NOTREQUIRED"), m_strNotRequired);
    if (m_chkSafeguard)
        m_chkSafeguard->setText(Text(QStringLiteral("IDC_WORKSAFEG"), m_chkSafeguard->text()));
    if (m_chkPreventStart)
        m_chkPreventStart->setText(Text(QStringLiteral("BT_PREVENT_START"), m_chkPreventStart->text()));
    if (m_imageButton)
        m_imageButton->setEnabled(!IsReadOnly());
}

void CSafetyDistanceDlg::LockInputsWhenReadOnly(std::initializer_list<QWidget*> inputs)
{
    if (!IsReadOnly())
        return;
    for (QWidget* input : inputs)
        input->setEnabled(false);
    for (QCheckBox* box : {m_chkSafeguard, m_chkPreventStart})
        if (box)
            box->setEnabled(false);
}

void CSafetyDistanceDlg::RestoreUserImage(bool valuesHeld)
{
    if (m_imageButton && valuesHeld)
        GuardDialogParts::ShowMeasurePicture(*m_imageButton, m_pMC);
}

void CSafetyDistanceDlg::prepareSubCalculation(CEN13855Dlg& reachingOver)
{
    reachingOver.SetOptionFlag(false);
    reachingOver.SetMCData(m_pMC, m_pHazard);
    reachingOver.SetOperation(QStringLiteral("EN-13855"));
}

bool CSafetyDistanceDlg::RestoreSafeguard()
{
    int ticked = 0;
    const bool stored = SavedValues().SyncByteValue(IdSafeguard, &ticked, 0, false);
    if (!m_chkSafeguard)
        return stored;
    m_chkSafeguard->setChecked(ticked != 0);
    if (!ticked)
        return stored;
    CEN13855Dlg reachingOver(this, &m_result.savedValues2, m_dDistance);
    prepareSubCalculation(reachingOver);
    reachingOver.OnInitDialog();
    m_subResult.strResult = reachingOver.GetResultText();
    m_subResult.strPicture1 = reachingOver.GetResult().strPicture1;
    m_nCro = reachingOver.GetCro();
    return stored;
}

bool CSafetyDistanceDlg::LoadFigure(const QString& name)
{
    const QString path = GuardDialogParts::ImageFile(name);
    if (m_figure.Show(path, m_figureView)) {
        m_result.strPicture1 = path;
        return true;
    }
    m_result.strPicture1.clear();
    return false;
}

void CSafetyDistanceDlg::ShowResultText(const QString& text)
{
    m_strResultText = text;
    if (auto* result = control<QPlainTextEdit>(IdResult))
        result->setPlainText(m_strResultText);
}

void CSafetyDistanceDlg::SetOkEnabled(bool enabled)
{
    if (QWidget* ok = control(IdOk))
        ok->setEnabled(enabled);
}

bool CSafetyDistanceDlg::IsSafeguard() const
{
    return m_chkSafeguard && m_chkSafeguard->isChecked();
}

bool CSafetyDistanceDlg::IsPreventStart() const
{
    return m_chkPreventStart && m_chkPreventStart->isChecked();
}

int CSafetyDistanceDlg::FieldValue(CustomUICtrls::CNumEditCtrl* field)
{
    return GuardDialogParts::WholeValue(field);
}

void CSafetyDistanceDlg::OnBnClickedSafeguard()
{
    if (IsSafeguard()) {
        CEN13855Dlg reachingOver(this, &m_result.savedValues2, m_dDistance);
        prepareSubCalculation(reachingOver);
        // Its results are live here while it is open.
        connect(&reachingOver, &CEN13855Dlg::resultChanged, this, &CSafetyDistanceDlg::OnSubCalcResult);
        const bool accepted = reachingOver.DoModal() == MsgBox::IDOK;
        m_subResult = reachingOver.GetResult();
        if (accepted) {
            m_nCro = reachingOver.GetCro();
            m_result.savedValues2.CopyFrom(m_subResult.savedValues);
        } else {
            m_subResult.strResult.clear();
            m_subResult.strInfo.clear();
            m_subResult.strPicture1.clear();
            m_subResult.strPicture2.clear();
            m_chkSafeguard->setChecked(false);
            m_nCro = 0;
        }
    } else {
        m_subResult.strResult.clear();
        m_subResult.strPicture1.clear();
    }
    CalculateDistance();
}

void CSafetyDistanceDlg::OnSubCalcResult(int cro, const QString& text)
{
    m_subResult.strResult = text;
    m_nCro = cro;
    CalculateDistance();
}

QString CSafetyDistanceDlg::SafeguardBlock(const QString& separator, const QString& part)
{
    if (auto* info = control<QPlainTextEdit>(IdInfo))
        m_result.strInfo = info->toPlainText();
    return separator + (m_chkSafeguard ? m_chkSafeguard->text() : QString()) + QStringLiteral("\n")
        + m_subResult.strResult + QStringLiteral("\n") + part;
}

QString CSafetyDistanceDlg::StartPreventedText(const QString& line, const QString& note) const
{
    return m_strDistanceLabel + QStringLiteral(", ") + m_strNotRequired + QStringLiteral(".\n")
        + (m_chkPreventStart ? m_chkPreventStart->text() : QString()) + QStringLiteral("\n") + line
        + QStringLiteral("\n") + note;
}

void CSafetyDistanceDlg::TakeSharedResults(QString TableOpResult::*subFigureInto)
{
    if (IsSafeguard())
        m_result.*subFigureInto = m_subResult.strPicture1;
    else
        m_result.savedValues2 = RisksAssessmentSpace::collectionOfValueItemForDialog();
    GuardDialogParts::TakeOwnPicture(m_result, m_imageButton);
}

bool CSafetyDistanceDlg::RefusedWithoutPLr()
{
    if (m_result.nPLr != 0 || !m_result.bSFAccepted)
        return false;
    MsgMustAssignPLr();
    return true;
}

void CSafetyDistanceDlg::AcceptResultText()
{
    if (m_strResultText.isEmpty())
        return;
    m_result.strResult = m_strResultText;
    TakeSharedResults(&TableOpResult::strPicture1);
    if (RefusedWithoutPLr())
        return;
    CTableOpDlg::OnOK();
}

QString CSafetyDistanceDlg::DistanceLine(double distance) const
{
    return m_strDistanceLabel + QString::asprintf(" S >= %.0f mm", GuardSafetyDistance::ShownMinimum(distance));
}

QString CSafetyDistanceDlg::WalkingSafeguardPart(double stopTime)
{
    if (!IsSafeguard())
        return QString();
    const double distance = GuardSafetyDistance::WalkingReachingOver(stopTime, m_nCro);
    return SafeguardBlock(QStringLiteral("\n\n"),
                          m_strDistanceLabel
                              + QString::asprintf(" S >= %.2f mm\nS >=  1600* ((t1+t2)/1000) + Cro", distance));
}

} // namespace NormativeDialogs
