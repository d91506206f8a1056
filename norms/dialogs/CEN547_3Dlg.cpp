#include "norms/dialogs/CEN547_3Dlg.h"

#include "app/CQentarLanguageDb.h"
#include "services/IAppInterface.h"
#include "controls/CMultiLineCheckListBox.h"
#include "controls/CSpellCheckEdit.h"
#include "controls/CStaticPicture.h"
#include "norms/dialogs/CalculatorDialogSupport.h"
#include "norms/dialogs/NormTableRows.h"
#include "riskdata/collectionOfValueItemForDialog.h"
#include "serialization/SafeFormat.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

using CustomUICtrls::CMultiLineCheckListBox;

namespace NormativeDialogs {

using CalculatorDialogSupport::WithId;

namespace {

// "WHERE [ID] IN (?, ...)" for the ids, bound; no clause for all rows.
QString en547IdFilter(const std::vector<int>& ids, QVariantList& values)
{
    QStringList marks;
    for (const int id : ids) {
        marks << QStringLiteral("?");
        values << id;
    }
    return ids.empty() ? QString() : QStringLiteral("WHERE [ID] IN (%1)").arg(marks.join(QStringLiteral(", ")));
}

} // namespace

CEN547_3Dlg::CEN547_3Dlg(QWidget* parent, const RisksAssessmentSpace::collectionOfValueItemForDialog* values)
    : CTableOpDlg(TemplateId, parent, values, nullptr)
{
    build();
}

void CEN547_3Dlg::build()
{
    setWindowTitle(QStringLiteral("Hole calculation:"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MakeDescription());
    layout->addWidget(MakePreResult());
    auto* grid = new QGridLayout;
    m_stFigure = WithId(new CustomUICtrls::CStaticPicture(this), IdFigure);
    m_stFigure->setMinimumSize(160, 120);
    m_stWidthLabel = WithId(new QLabel(QStringLiteral("Width supplement:"), this), IdWidthLabel);
    m_stHeightLabel = WithId(new QLabel(QStringLiteral("Height supplement:"), this), IdHeightLabel);
    m_lbWidth = WithId(new CMultiLineCheckListBox(this), IdWidthList);
    m_lbHeight = WithId(new CMultiLineCheckListBox(this), IdHeightList);
    m_chkEmergencyExit = WithId(new QCheckBox(QStringLiteral("Emergency exit"), this), IdEmergencyExit);
    grid->addWidget(m_stFigure, 0, 0, 4, 1);
    grid->addWidget(m_stWidthLabel, 0, 1);
    grid->addWidget(m_lbWidth, 1, 1);
    grid->addWidget(m_stHeightLabel, 0, 2);
    grid->addWidget(m_lbHeight, 1, 2);
    grid->addWidget(m_chkEmergencyExit, 2, 1, 1, 2);
    layout->addLayout(grid);
    for (QWidget* row : std::initializer_list<QWidget*>{MakeResultText(), MakeProvisionalNotice(), MakeInfoEdit(),
                                                        MakeOkCancelRow()})
        layout->addWidget(row);
    for (CMultiLineCheckListBox* list : {m_lbWidth, m_lbHeight}) {
        const auto changed = list == m_lbWidth ? &CEN547_3Dlg::OnLbnSelchangeWidth : &CEN547_3Dlg::OnLbnSelchangeHeight;
        connect(list, &QListWidget::itemChanged, this, changed);
        connect(list, &CMultiLineCheckListBox::chkChange, this, changed);
    }
    connect(m_chkEmergencyExit, &QCheckBox::toggled, this, &CEN547_3Dlg::Calculate);
}

bool CEN547_3Dlg::OnInitDialog()
{
    CTableOpDlg::OnInitDialog();
    setWindowTitle(Text(QStringLiteral("IDC_DLGCAPTIONEN547_3"), windowTitle()));
    if (IAppInterface* app = IAppInterface::instance()) {
        app->TranslateCheckListCxtMnu(m_lbWidth);
        app->TranslateCheckListCxtMnu(m_lbHeight);
    }
    TranslateChildControls(true);
    m_strSupplementTable = m_strTable + QStringLiteral("-SUPLEMENTOS");
    m_strConstantTable = m_strTable + QStringLiteral("-CONSTANTES");
    for (const QString& table : {m_strTable, m_strSupplementTable, m_strConstantTable})
        if (!NormTableExists(table))
            return false;
    ShowProvisionalNotice(QStringLiteral("EN 547"), {m_strTable, m_strSupplementTable});
    m_chkEmergencyExit->setVisible(false);
    m_chkEmergencyExit->setEnabled(false);
    SetupClause();
    RestoreUserInputValues();
    OnLbnSelchangeHeight();
    OnLbnSelchangeWidth();
    for (QWidget* input : std::initializer_list<QWidget*>{m_lbWidth, m_lbHeight, m_chkEmergencyExit})
        if (IsReadOnly())
            input->setEnabled(false);
    return true;
}

void CEN547_3Dlg::SetupClause()
{
    const QSignalBlocker quietWidth(m_lbWidth);
    const QSignalBlocker quietHeight(m_lbHeight);
    m_lbWidth->ResetContent();
    m_lbHeight->ResetContent();
    m_supplements.clear();
    m_clause = FindAccessOpeningClause(m_strOperation2);
    const QString figure = GuardDialogParts::ImageFile(QStringLiteral("%1-%2.jpg").arg(m_strTable, m_strOperation2));
    if (!m_clause) {
        m_lbWidth->setEnabled(false);
        m_lbHeight->setEnabled(false);
        return;
    }
    using Height = AccessOpeningClause::HeightSupplements;
    if (m_clause->emergencyExit) {
        m_chkEmergencyExit->setVisible(true);
        m_chkEmergencyExit->setEnabled(true);
    }
    if (m_clause->heightKind == Height::Disabled)
        m_lbHeight->setEnabled(false);
    // A clause without its figure shows none and hands none over.
    m_result.strPicture1 = m_figure.Show(figure, m_stFigure) ? figure : QString();
    fillSupplements(m_lbWidth, m_clause->widthSupplements, false);
    if (m_clause->heightKind == Height::SameAsWidth)
        fillSupplements(m_lbHeight, m_clause->widthSupplements, false);
    else if (m_clause->heightKind == Height::Own)
        fillSupplements(m_lbHeight, m_clause->heightSupplements, false);
    else if (m_clause->heightKind == Height::AllRows)
        fillSupplements(m_lbHeight, {}, true);
}

void CEN547_3Dlg::fillSupplements(CMultiLineCheckListBox* list, const std::vector<int>& ids, bool allRows)
{
    CQentarLanguageDb* db = CalculatorDialogSupport::LanguageDb();
    if (!db || (ids.empty() && !allRows))
        return;
    QVariantList values;
    const QString where = allRows ? QString() : en547IdFilter(ids, values);
    for (CppSQLite3Query rows = db->GetRecordsFromTable(m_strSupplementTable, where, {}, values);
         !rows.isNull() && !rows.eof(); rows.nextRow()) {
        const int id = rows.getIntField(QStringLiteral("ID"), 0);
        m_supplements[id] = rows.getIntField(QStringLiteral("Valor"), 0);
        list->AddCheckItem(rows.getStringField(QStringLiteral("Descripcion")))->setData(Qt::UserRole, id);
    }
}

int CEN547_3Dlg::tickedSupplements(CMultiLineCheckListBox* list, QStringList& texts) const
{
    int sum = 0;
    texts.clear();
    for (int i = 0; i < list->count(); ++i) {
        if (list->GetCheck(i) == 0)
            continue;
        const auto known = m_supplements.find(list->item(i)->data(Qt::UserRole).toInt());
        sum += known == m_supplements.end() ? 0 : known->second;
        texts << list->item(i)->text();
    }
    return sum;
}

void CEN547_3Dlg::OnLbnSelchangeWidth()
{
    m_nWidthSupplement = tickedSupplements(m_lbWidth, m_widthTexts);
    Calculate();
}

void CEN547_3Dlg::OnLbnSelchangeHeight()
{
    m_nHeightSupplement = tickedSupplements(m_lbHeight, m_heightTexts);
    Calculate();
}

std::optional<int> CEN547_3Dlg::GetDimension(const QString& name, const QString& percentile) const
{
    CQentarLanguageDb* db = CalculatorDialogSupport::LanguageDb();
    if (!db)
        return std::nullopt;
    CppSQLite3Query row = db->GetRecordsFromTable(m_strTable, QStringLiteral("WHERE [Constante]=? AND [Percentil]=? LIMIT 1"),
                                                  {}, {name, percentile});
    if (row.isNull() || row.eof() || row.fieldIsNull(QStringLiteral("Valor")))
        return std::nullopt;
    return row.getIntField(QStringLiteral("Valor"), 0);
}

void CEN547_3Dlg::Calculate()
{
    const bool exit = m_chkEmergencyExit->isEnabled() && m_chkEmergencyExit->isChecked();
    const AccessOpeningOutcome outcome =
        ComputeAccessOpening(m_clause, m_nWidthSupplement, m_nHeightSupplement, exit,
                             [this](const QString& name, const QString& percentile) { return GetDimension(name, percentile); });
    QString text;
    if (outcome.status == AccessOpeningOutcome::Computed) {
        text = outcome.text;
    } else if (outcome.status == AccessOpeningOutcome::MissingDimension) {
        text = SafeFormat(Text(QStringLiteral("IDC_EN547_3ERR1"), QStringLiteral("Can not obtain value %s for %s")),
                          {outcome.missingName, outcome.missingPercentile});
    } else {
        text = SafeFormat(Text(QStringLiteral("IDC_EN547_3ERR2"), QStringLiteral("Can not calculate hole size for point %s")),
                          {m_strOperation2});
    }
    if (outcome.status == AccessOpeningOutcome::Computed) {
        if (exit)
            text = m_chkEmergencyExit->text() + QStringLiteral(", ") + text;
        for (const auto& [label, texts] : {std::pair{m_stWidthLabel, m_widthTexts}, std::pair{m_stHeightLabel, m_heightTexts}}) {
            if (texts.isEmpty())
                continue;
            text += QStringLiteral("\r\n- ") + label->text();
            for (const QString& ticked : texts)
                text += QStringLiteral("\r\n") + ticked;
        }
        text = WithProvisionalNotice(text);
    }
    m_strResultText = text;
    m_result.strResult = text;
    if (auto* result = control<QPlainTextEdit>(IdResult))
        result->setPlainText(text);
}

void CEN547_3Dlg::OnOK()
{
    m_result.strResult = m_strResultText;
    CTableOpDlg::OnOK();
}

bool CEN547_3Dlg::SaveUserInputValues()
{
    RisksAssessmentSpace::collectionOfValueItemForDialog& values = SavedValues();
    if (values.GetItemCount() == 0)
        return false;
    QList<quint32> height;
    QList<quint32> width;
    m_lbHeight->GetCheckedItemValues(height);
    m_lbWidth->GetCheckedItemValues(width);
    return values.UpdateListValue(IdHeightList, height) && values.UpdateListValue(IdWidthList, width)
        && values.UpdateValue(IdEmergencyExit, QVariant::fromValue<quint8>(m_chkEmergencyExit->isChecked() ? 1 : 0));
}

bool CEN547_3Dlg::RestoreUserInputValues()
{
    if (!BindSavedValues())
        return false;
    RisksAssessmentSpace::collectionOfValueItemForDialog& values = SavedValues();
    {
        const QSignalBlocker quietWidth(m_lbWidth);
        const QSignalBlocker quietHeight(m_lbHeight);
        values.SyncCheckListBox(IdHeightList);
        values.SyncCheckListBox(IdWidthList);
    }
    int exit = 0;
    values.SyncByteValue(IdEmergencyExit, &exit, 0, false);
    const QSignalBlocker quietExit(m_chkEmergencyExit);
    m_chkEmergencyExit->setChecked(exit != 0);
    return values.GetItemCount() > 0;
}

} // namespace NormativeDialogs
