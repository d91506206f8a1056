#include "norms/dialogs/CEN349Dlg.h"

#include "app/NormTableReader.h"
#include "controls/CMFCButtonEx.h"
#include "controls/CSpellCheckEdit.h"
#include "controls/CMenuButtonImage.h"
#include "controls/CStaticPicture.h"
#include "norms/dialogs/CalculatorDialogSupport.h"
#include "serialization/SafeFormat.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace NormativeDialogs {

using CalculatorDialogSupport::WithId;

CEN349Dlg::CEN349Dlg(QWidget* parent, const RisksAssessmentSpace::collectionOfValueItemForDialog* values)
    : CTableOpDlg(TemplateId, parent, values, nullptr)
{
    build();
}

void CEN349Dlg::build()
{
    setWindowTitle(QStringLiteral("Minimum safety space"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MakeDescription());
    layout->addWidget(MakePreResult());
    auto* grid = new QGridLayout;
    m_cbBodyPart = WithId(new QComboBox(this), IdBodyPart);
    m_stFigure = WithId(new CustomUICtrls::CStaticPicture(this), IdFigure);
    m_stFigure->setMinimumSize(160, 120);
    grid->addWidget(new QLabel(QStringLiteral("Body part:"), this), 0, 0);
    grid->addWidget(m_cbBodyPart, 0, 1);
    grid->addWidget(m_stFigure, 0, 2, 2, 1);
    CustomUICtrls::CStaticPicture* display = nullptr;
    m_btnUserPicture = GuardDialogParts::MakeImageButton(this, IdImageButton, IdImageDisplay, false, &display);
    grid->addWidget(m_btnUserPicture, 1, 0);
    grid->addWidget(display, 1, 1);
    layout->addLayout(grid);
    for (QWidget* row : std::initializer_list<QWidget*>{MakeResultText(), MakeInfoEdit(), MakeOkCancelRow()})
        layout->addWidget(row);
    connect(m_cbBodyPart, qOverload<int>(&QComboBox::activated), this, [this] { OnCbnSelchangeBodyPart(); });
}

bool CEN349Dlg::OnInitDialog()
{
    CTableOpDlg::OnInitDialog();
    setWindowTitle(Text(QStringLiteral("IDC_DLGCAPTIONEN394"), windowTitle()));
    TranslateChildControls(true);
    m_btnUserPicture->setEnabled(!IsReadOnly());
    m_cbBodyPart->setEnabled(!IsReadOnly());
    m_strGapLabel = Text(QStringLiteral("IDC_DLGEN394DISTANCE"), QStringLiteral("Safety distance"));
    m_strResultText.clear();
    m_rows.clear();
    m_cbBodyPart->clear();
    if (CQentarLanguageDb* db = GuardDialogParts::LanguageDb())
        m_rows = NormTableReader::ReadCrushingGaps(*db, m_strTable);
    if (m_rows.empty())
        return false;
    for (size_t i = 0; i < m_rows.size(); ++i)
        m_cbBodyPart->addItem(m_rows[i].strPart, int(i));
    m_cbBodyPart->setCurrentIndex(-1);
    if (QWidget* ok = control(IdOk))
        ok->setEnabled(false);
    RestoreUserInputValues();
    if (m_cbBodyPart->currentIndex() < 0)
        m_cbBodyPart->setCurrentIndex(0);
    OnCbnSelchangeBodyPart();
    return true;
}

void CEN349Dlg::OnCbnSelchangeBodyPart()
{
    const int index = m_cbBodyPart->currentIndex() < 0 ? -1 : m_cbBodyPart->currentData().toInt();
    const bool chosen = index >= 0 && size_t(index) < m_rows.size();
    if (chosen) {
        const EN349Data& row = m_rows[size_t(index)];
        m_strResultText = SafeFormat(QStringLiteral("%s a > %d mm."), {m_strGapLabel, row.nGap});
        const QString path = GuardDialogParts::ImageFile(row.strFigure);
        // A figure that is missing must not leave another body part's figure in the record.
        m_result.strPicture1 = !row.strFigure.isEmpty() && m_figure.Show(path, m_stFigure) ? path : QString();
        if (m_result.strPicture1.isEmpty())
            m_figure.Clear(m_stFigure);
    }
    if (auto* result = control<QPlainTextEdit>(IdResult))
        result->setPlainText(m_strResultText);
    if (QWidget* ok = control(IdOk))
        ok->setEnabled(chosen);
}

void CEN349Dlg::OnOK()
{
    if (m_cbBodyPart->currentIndex() < 0)
        return;
    m_result.strResult = m_strResultText;
    GuardDialogParts::TakeOwnPicture(m_result, m_btnUserPicture);
    CTableOpDlg::OnOK();
}

bool CEN349Dlg::RestoreUserInputValues()
{
    if (!BindSavedValues())
        return false;
    RisksAssessmentSpace::collectionOfValueItemForDialog& values = SavedValues();
    if (values.GetItemCount() > 0)
        GuardDialogParts::ShowMeasurePicture(*m_btnUserPicture, m_pMC);
    values.SyncLongValue(IdBodyPart, nullptr, 0, true);
    return values.GetItemCount() > 0;
}

bool CEN349Dlg::SaveUserInputValues()
{
    RisksAssessmentSpace::collectionOfValueItemForDialog& values = SavedValues();
    if (values.GetItemCount() == 0)
        return false;
    const qint32 index = m_cbBodyPart->currentIndex() < 0 ? 0 : m_cbBodyPart->currentData().toInt();
    return values.UpdateValue(IdBodyPart, QVariant::fromValue<qint32>(index));
}

} // namespace NormativeDialogs
