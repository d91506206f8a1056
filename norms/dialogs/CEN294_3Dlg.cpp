#include "norms/dialogs/CEN294_3Dlg.h"

#include "app/CQentarLanguageDb.h"
#include "controls/CMFCButtonEx.h"
#include "controls/CMenuButtonImage.h"
#include "controls/CSpellCheckEdit.h"
#include "controls/CStaticPicture.h"
#include "norms/dialogs/CalculatorDialogSupport.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace NormativeDialogs {

using CalculatorDialogSupport::WithId;

CEN294_3Dlg::CEN294_3Dlg(QWidget* parent, const RisksAssessmentSpace::collectionOfValueItemForDialog* values)
    : CTableOpDlg(TemplateId, parent, values, nullptr)
{
    build();
}

void CEN294_3Dlg::build()
{
    setWindowTitle(QStringLiteral("Movement limitation:"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MakeDescription());
    layout->addWidget(MakePreResult());
    auto* grid = new QGridLayout;
    m_comboLimitation = WithId(new QComboBox(this), IdLimitation);
    grid->addWidget(m_comboLimitation, 0, 0, 1, 2);
    m_figureView = WithId(new CustomUICtrls::CStaticPicture(this), IdFigure);
    m_figureView->setMinimumSize(160, 120);
    grid->addWidget(m_figureView, 1, 0, 1, 2);
    CustomUICtrls::CStaticPicture* display = nullptr;
    m_imageButton = GuardDialogParts::MakeImageButton(this, IdImageButton, IdImageDisplay, false, &display);
    grid->addWidget(m_imageButton, 2, 0);
    grid->addWidget(display, 2, 1);
    layout->addLayout(grid);
    layout->addWidget(MakeResultText());
    layout->addWidget(MakeInfoEdit());
    layout->addWidget(MakeOkCancelRow());
    connect(m_comboLimitation, &QComboBox::currentIndexChanged, this, [this] { OnSelChangeLimitation(); });
}

bool CEN294_3Dlg::OnInitDialog()
{
    CTableOpDlg::OnInitDialog();
    setWindowTitle(Text(QStringLiteral("IDC_DLGCAPTIONEN294_3"), windowTitle()));
    TranslateChildControls(true);
    m_imageButton->setEnabled(!IsReadOnly());
    m_comboLimitation->setEnabled(!IsReadOnly());
    CQentarLanguageDb* db = GuardDialogParts::LanguageDb();
    if (!db || !db->TableExists(m_tableName))
        return true;
    LoadTable();
    RestoreUserInputValues();
    if (m_comboLimitation->currentIndex() >= 0)
        OnSelChangeLimitation();
    return true;
}

void CEN294_3Dlg::LoadTable()
{
    const QSignalBlocker quiet(m_comboLimitation);
    m_comboLimitation->clear();
    m_figureFiles.clear();
    CQentarLanguageDb* db = GuardDialogParts::LanguageDb();
    if (!db)
        return;
    for (CppSQLite3Query row = db->GetRecordsFromTable(m_tableName, {}, QStringLiteral("[Tipo_Limit] ASC"));
         !row.isNull() && !row.eof(); row.nextRow()) {
        m_comboLimitation->addItem(row.getStringField(QStringLiteral("Tipo_Limit")),
                                   row.getIntField(QStringLiteral("Dist")));
        m_figureFiles.append(row.getStringField(QStringLiteral("Figura")));
    }
    m_comboLimitation->setCurrentIndex(-1);
}

void CEN294_3Dlg::OnSelChangeLimitation()
{
    const int index = m_comboLimitation->currentIndex();
    if (index < 0)
        return;
    m_resultText = QStringLiteral("%1\nsr >= %2 mm.")
                       .arg(m_comboLimitation->itemText(index))
                       .arg(m_comboLimitation->itemData(index).toInt());
    if (auto* result = control<QPlainTextEdit>(IdResult))
        result->setPlainText(m_resultText);
    ShowFigure(index);
}

void CEN294_3Dlg::ShowFigure(int index)
{
    if (index == m_currentFigure)
        return;
    m_currentFigure = index;
    const QString path = GuardDialogParts::ImageFile(m_figureFiles.value(index));
    if (m_figure.Show(path, m_figureView)) {
        m_result.strPicture1 = path;
    } else {
        m_result.strPicture1.clear();
        GuardDialogParts::ReportMissingImage(path);
    }
}

bool CEN294_3Dlg::RestoreUserInputValues()
{
    if (!BindSavedValues())
        return false;
    RisksAssessmentSpace::collectionOfValueItemForDialog& values = SavedValues();
    GuardDialogParts::RestoreOwnPicture(*m_imageButton, m_pMC, values.GetItemCount() > 0,
                                        [this](CustomUICtrls::CMenuButtonImage& button) { ShowOptionImage(button); });
    values.SyncLongValue(IdLimitation, nullptr, 0, true);
    return values.GetItemCount() > 0;
}

bool CEN294_3Dlg::SaveUserInputValues()
{
    RisksAssessmentSpace::collectionOfValueItemForDialog& values = SavedValues();
    if (values.GetItemCount() == 0)
        return false;
    const int index = m_comboLimitation->currentIndex();
    return values.UpdateValue(IdLimitation,
                              QVariant::fromValue<qint32>(index < 0 ? 0 : m_comboLimitation->itemData(index).toInt()));
}

void CEN294_3Dlg::OnOK()
{
    if (m_comboLimitation->currentIndex() < 0)
        return;
    m_result.strResult = m_resultText;
    GuardDialogParts::TakeOwnPicture(m_result, m_imageButton);
    CTableOpDlg::OnOK();
}

} // namespace NormativeDialogs
