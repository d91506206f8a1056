#include "norms/dialogs/CEN294Dlg.h"

#include "app/NormTableReader.h"
#include "controls/CMFCButtonEx.h"
#include "controls/CSpellCheckEdit.h"
#include "controls/CMenuButtonImage.h"
#include "controls/CNumEditCtrl.h"
#include "controls/CStaticPicture.h"
#include "document/CMovrekDoc.h"
#include "norms/dialogs/CEN294_4Dlg.h"
#include "norms/dialogs/CalculatorDialogSupport.h"
#include "platform/MessageBoxStyles.h"
#include "riskdata/RiskData.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace NormativeDialogs {

using CalculatorDialogSupport::WithId;
using GuardDialogParts::SelectedId;

namespace {
bool hazardIsLow(const RisksAssessmentSpace::RiskData* hazard)
{
    CMovrekDoc* document = CMovrekDoc::GetActiveMovrekDoc();
    return hazard && document && document->GetHRNFactorsObj().IsHRNLow(hazard->GetHRNf());
}
} // namespace

CEN294Dlg::CEN294Dlg(QWidget* parent, const RisksAssessmentSpace::collectionOfValueItemForDialog* values)
    : CTableOpDlg(TemplateId, parent, values, nullptr)
{
    build();
}

void CEN294Dlg::build()
{
    setWindowTitle(QStringLiteral("Protection structure:"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MakeDescription());
    layout->addWidget(MakePreResult());
    auto* grid = new QGridLayout;
    m_editZoneHeight = GuardDialogParts::WholeNumberEdit(this, IdZoneHeight, 99999.0f,
                                                       [this](double a) { return m_table.WholeHeight(a); });
    m_cbStructureHeight = WithId(new QComboBox(this), IdStructureHeight);
    m_cbDistance = WithId(new QComboBox(this), IdDistance);
    m_chkOpenings = WithId(new QCheckBox(QStringLiteral("Structure has apertures"), this), IdOpenings);
    m_chkLowRisk = WithId(new QCheckBox(QStringLiteral("Use low risk table"), this), IdLowRisk);
    m_stFigure = WithId(new CustomUICtrls::CStaticPicture(this), IdFigure);
    m_stFigure->setMinimumSize(200, 150);
    const std::pair<int, QWidget*> rows[] = {{IdLetterA, m_editZoneHeight}, {IdLetterB, m_cbStructureHeight},
                                             {IdLetterC, m_cbDistance}};
    int row = 0;
    for (const auto& [letterId, input] : rows) {
        const QChar letter = QLatin1Char("ABC"[row]);
        grid->addWidget(WithId(new QLabel(letter, this), letterId), row, 0);
        grid->addWidget(input, row++, 1);
    }
    grid->addWidget(m_stFigure, 0, 2, 5, 1);
    grid->addWidget(m_chkOpenings, row++, 0, 1, 2);
    grid->addWidget(m_chkLowRisk, row++, 0, 1, 2);
    CustomUICtrls::CStaticPicture* display = nullptr;
    m_btnUserPicture = GuardDialogParts::MakeImageButton(this, IdImageButton, IdImageDisplay, false, &display);
    grid->addWidget(m_btnUserPicture, row, 0);
    grid->addWidget(display, row, 1);
    layout->addLayout(grid);
    for (QWidget* part : std::initializer_list<QWidget*>{MakeResultText(), MakeInfoEdit(), MakeAssignSFButton(),
                                                         MakeOkCancelRow()})
        layout->addWidget(part);
    connect(m_editZoneHeight, &QLineEdit::textChanged, this, [this] { OnEnChangeZoneHeight(); });
    connect(m_cbStructureHeight, qOverload<int>(&QComboBox::activated), this, [this] { OnCbnSelchangeStructureHeight(); });
    connect(m_cbDistance, qOverload<int>(&QComboBox::activated), this, [this] { OnCbnSelchangeDistance(); });
    connect(m_chkOpenings, &QCheckBox::clicked, this, [this] { OnBnClickedOpenings(); });
    connect(m_chkLowRisk, &QCheckBox::clicked, this, [this] { OnBnClickedLowRiskTable(); });
}

bool CEN294Dlg::OnInitDialog()
{
    CTableOpDlg::OnInitDialog();
    setWindowTitle(Text(QStringLiteral("IDC_DLGCAPTIONEN294"), windowTitle()));
    m_strOpeningsLabel = Text(QStringLiteral("LABEL_HASOBERTURES"), QStringLiteral("Structure has apertures"));
    m_chkOpenings->setText(m_strOpeningsLabel);
    m_chkLowRisk->setText(Text(QStringLiteral("CHECK_USELOWRISKTAB"), m_chkLowRisk->text()));
    m_strMsgAddMeasure = Text(QStringLiteral("MSG_REQUIREADDMEASURE"),
                              QStringLiteral("A structure lower than 1400 mm needs additional safety measures."));
    TranslateChildControls(true);
    for (QWidget* input : std::initializer_list<QWidget*>{m_btnUserPicture, m_editZoneHeight, m_cbStructureHeight,
                                                          m_cbDistance, m_chkOpenings, m_chkLowRisk})
        input->setEnabled(!IsReadOnly());
    if (!m_pMC)
        return true;
    m_generalFile = GuardDialogParts::ImageFile(m_strTable + QStringLiteral(".jpg"));
    // The box shows the table in use: the low-risk one for a hazard whose final HRN is low.
    m_chkLowRisk->setChecked(hazardIsLow(m_pHazard));
    readTable(m_chkLowRisk->isChecked() ? LowRiskTable : HighRiskTable);
    if (m_table.HazardHeights().empty())
        return true;
    RestoreUserInputValues();
    return true;
}

void CEN294Dlg::readTable(const QString& table)
{
    m_strTable = table;
    if (CQentarLanguageDb* db = GuardDialogParts::LanguageDb())
        m_table = NormTableReader::ReadReachingOver(*db, m_strTable, QStringLiteral("AlturaZona"),
                                                    QStringLiteral("AlturaEstructura"), QStringLiteral("DistH"));
    m_nMaxZoneHeight = std::max(0, m_table.MaxHazardHeight());
    m_tableFile = GuardDialogParts::ImageFile(m_strTable + QStringLiteral(".jpg"));
    if (m_figure.Show(m_tableFile, m_stFigure))
        m_result.strPicture1 = m_tableFile;
}

int CEN294Dlg::zoneHeight() const
{
    return GuardDialogParts::WholeValue(m_editZoneHeight);
}

void CEN294Dlg::OnEnChangeZoneHeight()
{
    const int a = zoneHeight();
    if (a <= m_nMaxZoneHeight && !m_table.HazardHeights().empty()) {
        m_cbStructureHeight->setEnabled(!IsReadOnly());
        m_cbDistance->setEnabled(!IsReadOnly());
        m_figure.Show(m_tableFile, m_stFigure);
        if (m_table.FindTableHeight(a, SelectedId(m_cbStructureHeight)) != -1)
            fillStructureHeights();
        else
            Message(Text(QStringLiteral("IDC_DLGEN294ERR2"), QStringLiteral("There is no height close to the specified.")),
                    MsgBox::MB_ICONEXCLAMATION);
        return;
    }
    m_figure.Show(m_generalFile, m_stFigure);
    m_cbStructureHeight->clear();
    m_cbDistance->clear();
    m_cbStructureHeight->setEnabled(false);
    m_cbDistance->setEnabled(false);
    UpdateResult();
}

// A new height a keeps the structure the engineer chose.
void CEN294Dlg::fillStructureHeights()
{
    if (GuardDialogParts::ListStructureHeights(m_cbStructureHeight, m_table))
        OnCbnSelchangeStructureHeight();
}

void CEN294Dlg::OnCbnSelchangeStructureHeight()
{
    GuardDialogParts::ListDistances(m_cbDistance, m_table, zoneHeight(), SelectedId(m_cbStructureHeight));
    UpdateResult();
}

// The distances listed are those of the chosen structure height, which stays chosen: taking
// another height by the distance's position would print one height's distance with another.
void CEN294Dlg::OnCbnSelchangeDistance()
{
    UpdateResult();
}

void CEN294Dlg::UpdateResult()
{
    m_strResultText = GuardDialogParts::ReachingOverText(zoneHeight(), SelectedId(m_cbStructureHeight), SelectedId(m_cbDistance),
                                                         m_nMaxZoneHeight, m_chkLowRisk->isChecked(), m_strMsgAddMeasure);
    if (m_chkOpenings->isChecked())
        m_strResultText += QStringLiteral("\r\n") + m_strOpeningsLabel + QStringLiteral(":\r\n") + m_openingsResult.strResult;
    if (auto* result = control<QPlainTextEdit>(IdResult))
        result->setPlainText(m_strResultText);
}

void CEN294Dlg::OnBnClickedLowRiskTable()
{
    readTable(m_chkLowRisk->isChecked() ? LowRiskTable : HighRiskTable);
    OnEnChangeZoneHeight();
}

void CEN294Dlg::OnBnClickedOpenings()
{
    if (m_chkOpenings->isChecked()) {
        CEN294_4Dlg openings(this, &m_result.savedValues2, true);
        openings.SetOptionFlag(false);
        openings.SetMCData(m_pMC, m_pHazard);
        openings.SetOperation(QStringLiteral("EN-294-4"));
        const bool accepted = openings.DoModal() == MsgBox::IDOK;
        m_openingsResult = openings.GetResult();
        if (!accepted) {
            m_openingsResult.strResult.clear();
            m_openingsResult.strInfo.clear();
            m_chkOpenings->setChecked(false);
        } else {
            m_result.savedValues2 = m_openingsResult.savedValues;
        }
    } else {
        m_openingsResult.strResult.clear();
        m_openingsResult.strInfo.clear();
    }
    UpdateResult();
}

void CEN294Dlg::OnOK()
{
    if (zoneHeight() > m_nMaxZoneHeight || m_cbStructureHeight->currentIndex() < 0 || m_cbDistance->currentIndex() < 0)
        return;
    m_result.strResult = m_strResultText;
    if (!m_chkOpenings->isChecked())
        m_result.savedValues2 = RisksAssessmentSpace::collectionOfValueItemForDialog();
    GuardDialogParts::TakeOwnPicture(m_result, m_btnUserPicture);
    CTableOpDlg::OnOK();
}

bool CEN294Dlg::RestoreUserInputValues()
{
    if (!BindSavedValues())
        return false;
    RisksAssessmentSpace::collectionOfValueItemForDialog& values = SavedValues();
    GuardDialogParts::RestoreOwnPicture(*m_btnUserPicture, m_pMC, values.GetItemCount() > 0,
                                        [this](CustomUICtrls::CMenuButtonImage& button) { ShowOptionImage(button); });
    // The table first: the heights and distances are those of the table the measure used.
    int lowRisk = m_chkLowRisk->isChecked() ? 1 : 0;
    values.SyncByteValue(IdLowRisk, &lowRisk, lowRisk, false);
    if ((lowRisk != 0) != m_chkLowRisk->isChecked()) {
        m_chkLowRisk->setChecked(lowRisk != 0);
        readTable(lowRisk != 0 ? LowRiskTable : HighRiskTable);
    }
    int a = 0;
    values.SyncLongValue(IdZoneHeight, &a, 0, false);
    m_editZoneHeight->SetValue(float(a));
    OnEnChangeZoneHeight();
    // A restored height b has its own distances; then the restored c among them.
    if (values.SyncLongValue(IdStructureHeight, nullptr, 0, true))
        OnCbnSelchangeStructureHeight();
    if (values.SyncLongValue(IdDistance, nullptr, 0, true))
        UpdateResult();
    int openings = 0;
    values.SyncByteValue(IdOpenings, &openings, 0, false);
    m_chkOpenings->setChecked(openings != 0);
    UpdateResult();
    return values.GetItemCount() > 0;
}

bool CEN294Dlg::SaveUserInputValues()
{
    RisksAssessmentSpace::collectionOfValueItemForDialog& values = SavedValues();
    if (values.GetItemCount() == 0)
        return false;
    return values.UpdateValue(IdZoneHeight, QVariant::fromValue<qint32>(zoneHeight()))
        && values.UpdateValue(IdStructureHeight, QVariant::fromValue<qint32>(SelectedId(m_cbStructureHeight)))
        && values.UpdateValue(IdDistance, QVariant::fromValue<qint32>(SelectedId(m_cbDistance)))
        && values.UpdateValue(IdOpenings, QVariant::fromValue<quint8>(m_chkOpenings->isChecked() ? 1 : 0))
        && values.UpdateValue(IdLowRisk, QVariant::fromValue<quint8>(m_chkLowRisk->isChecked() ? 1 : 0));
}

} // namespace NormativeDialogs
