#include "norms/dialogs/CEN1032VibCuerpoDlg.h"

#include "controls/CMultiLineCheckListBox.h"
#include "controls/CSpellCheckEdit.h"
#include "norms/dialogs/CalculatorDialogSupport.h"
#include "norms/dialogs/NormTableRows.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

using CustomUICtrls::CMultiLineCheckListBox;
using NormativeDialogs::CalculatorDialogSupport::WithId;

namespace NormativeDialogs {

namespace {

const QString VibrationMeasuresTable = QStringLiteral("EN-1030-1032-MEDIDAS");
// The table's first row is its heading.
constexpr int HeadingRow = 1;

} // namespace

CEN1032VibCuerpoDlg::CEN1032VibCuerpoDlg(QWidget* parent,
                                         const RisksAssessmentSpace::collectionOfValueItemForDialog* values)
    : CTableOpDlg(TemplateId, parent, values, nullptr)
{
    setWindowTitle(QStringLiteral("Calculation of whole body vibration:"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MakeDescription());
    layout->addWidget(WithId(new QLabel(QStringLiteral("Preliminary result:"), this), 1342));
    layout->addWidget(MakePreResult());
    layout->addWidget(WithId(new QLabel(QStringLiteral("Additional measures:"), this), 1343));
    m_lstMeasures = WithId(new CMultiLineCheckListBox(this), IdMeasures);
    layout->addWidget(m_lstMeasures);
    layout->addWidget(WithId(new QLabel(QStringLiteral("Result with additional measures:"), this), 1344));
    layout->addWidget(MakeResultText());
    layout->addWidget(WithId(new QLabel(QStringLiteral("Additional information:"), this), 1345));
    layout->addWidget(MakeInfoEdit());
    layout->addWidget(MakeOkCancelRow());
    connect(m_lstMeasures, &QListWidget::itemChanged, this, [this] { OnMeasuresChanged(); });
    connect(m_lstMeasures, &QListWidget::itemSelectionChanged, this, [this] { OnMeasuresChanged(); });
    connect(m_lstMeasures, &CMultiLineCheckListBox::chkChange, this, [this] { OnMeasuresChanged(); });
}

bool CEN1032VibCuerpoDlg::OnInitDialog()
{
    CTableOpDlg::OnInitDialog();
    setWindowTitle(Text(QStringLiteral("IDC_DLGCAPTIONEN1032BODY"), windowTitle()));
    TranslateChildControls(true);
    m_measures.clear();
    for (const NormRow& row : NormTableRows(VibrationMeasuresTable, QStringLiteral("ID"))) {
        if (row.id != HeadingRow)
            m_measures[row.id] = row.text;
    }
    if (m_measures.empty())
        return false;
    const QSignalBlocker block(m_lstMeasures);
    m_lstMeasures->ResetContent();
    for (const auto& [id, text] : m_measures)
        m_lstMeasures->AddCheckItem(text)->setData(Qt::UserRole, id);
    RestoreUserInputValues();
    m_lstMeasures->setEnabled(!IsReadOnly());
    return true;
}

void CEN1032VibCuerpoDlg::OnMeasuresChanged()
{
    QString work = QStringLiteral("\r\n\r\n") +
        Text(QStringLiteral("LABEL_COMPLEMC"), QStringLiteral("Complementary measures:"));
    for (int i = 0; i < m_lstMeasures->count(); ++i) {
        if (m_lstMeasures->GetCheck(i) != 0)
            work += QStringLiteral("\r\n-") + m_lstMeasures->item(i)->text();
    }
    m_strResult = work;
    if (auto* result = control<QPlainTextEdit>(IdResult))
        result->setPlainText(m_strResult);
}

void CEN1032VibCuerpoDlg::OnOK()
{
    if (m_strResult.isEmpty())
        return;
    m_result.strResult = m_strResult;
    CTableOpDlg::OnOK();
}

bool CEN1032VibCuerpoDlg::RestoreUserInputValues()
{
    if (!BindSavedValues())
        return false;
    const QSignalBlocker block(m_lstMeasures);
    SavedValues().SyncCheckListBox(IdMeasures);
    return SavedValues().GetItemCount() > 0;
}

bool CEN1032VibCuerpoDlg::SaveUserInputValues()
{
    if (SavedValues().GetItemCount() == 0)
        return false;
    QList<quint32> ticked;
    m_lstMeasures->GetCheckedItemValues(ticked);
    return SavedValues().UpdateListValue(IdMeasures, ticked);
}

} // namespace NormativeDialogs
