#include "norms/dialogs/CEN13855Dlg.h"

#include "services/IAppInterface.h"
#include "app/NormTableReader.h"
#include "controls/CMFCButtonEx.h"
#include "controls/CNumEditCtrl.h"
#include "controls/CSpellCheckEdit.h"
#include "controls/CStaticPicture.h"
#include "norms/GuardSafetyDistance.h"
#include "norms/dialogs/CalculatorDialogSupport.h"
#include "serialization/SafeFormat.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <limits>

namespace NormativeDialogs {

using CalculatorDialogSupport::WithId;

namespace {
int selectedData(const QComboBox* list)
{
    return list->currentIndex() < 0 ? 0 : list->currentData().toInt();
}
} // namespace

CEN13855Dlg::CEN13855Dlg(QWidget* parent, const RisksAssessmentSpace::collectionOfValueItemForDialog* values,
                         double previousDistance)
    : CTableOpDlg(TemplateId, parent, values, nullptr)
    , m_previousDistance(previousDistance)
{
    build();
}

void CEN13855Dlg::build()
{
    setWindowTitle(QStringLiteral("Protection device"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MakeDescription());
    auto* grid = new QGridLayout;
    m_editHazardHeight = GuardDialogParts::WholeNumberEdit(this, IdHazardHeight, float(std::numeric_limits<int>::max()),
                                                         [this](double a) { return m_table.WholeHeight(a); });
    m_comboStructureHeight = WithId(new QComboBox(this), IdStructureHeight);
    m_comboCro = WithId(new QComboBox(this), IdCro);
    grid->addWidget(WithId(new QLabel(QStringLiteral("a"), this), IdLabelA), 0, 0);
    grid->addWidget(m_editHazardHeight, 0, 1);
    grid->addWidget(WithId(new QLabel(QStringLiteral("b"), this), IdLabelB), 1, 0);
    grid->addWidget(m_comboStructureHeight, 1, 1);
    grid->addWidget(WithId(new QLabel(QStringLiteral("Cro"), this), IdLabelCro), 2, 0);
    grid->addWidget(m_comboCro, 2, 1);
    m_figureView = WithId(new CustomUICtrls::CStaticPicture(this), IdFigure);
    m_figureView->setMinimumSize(200, 150);
    grid->addWidget(m_figureView, 0, 2, 4, 1);
    m_labelPreviousDistance = WithId(new QLabel(this), IdPreviousDistance);
    grid->addWidget(m_labelPreviousDistance, 3, 0, 1, 2);
    layout->addLayout(grid);
    layout->addWidget(MakeResultText());
    layout->addWidget(MakeInfoEdit());
    layout->addWidget(MakeOkCancelRow());
    connect(m_editHazardHeight, &QLineEdit::textChanged, this, [this] { OnChangeHazardHeight(); });
    connect(m_comboStructureHeight, qOverload<int>(&QComboBox::activated), this, [this] { OnSelChangeStructureHeight(); });
    connect(m_comboCro, qOverload<int>(&QComboBox::activated), this, [this] { OnSelChangeCro(); });
}

bool CEN13855Dlg::OnInitDialog()
{
    CTableOpDlg::OnInitDialog();
    setWindowTitle(Text(QStringLiteral("IDC_DLGCAPTIONEN294"), windowTitle()));
    m_previousDistanceFormat = Text(QStringLiteral("LABEL_PREVIOUSDS"), m_previousDistanceFormat);
    TranslateChildControls(true);
    if (!m_pMC)
        return true;
    m_editHazardHeight->setEnabled(!IsReadOnly());
    showFigure();
    if (const IAppInterface* app = IAppInterface::instance()) {
        for (const int id : {IdLabelA, IdLabelB, IdLabelCro})
            control(id)->setFont(app->GetFont());
    }
    if (CQentarLanguageDb* db = GuardDialogParts::LanguageDb())
        m_table = NormTableReader::ReadReachingOver(*db, m_tableName, QStringLiteral("AlturaPeligro"),
                                                    QStringLiteral("AlturaBarrera"), QStringLiteral("DistanciaSeguridad"));
    if (m_table.HazardHeights().empty()) {
        const QSignalBlocker quiet(m_editHazardHeight);
        m_editHazardHeight->SetValue(float(MinHazardHeight));
        return true;
    }
    if (RestoreUserInputValues())
        UpdateResult();
    ShowManualInfoButton(false);
    return true;
}

void CEN13855Dlg::showFigure()
{
    const QString path = GuardDialogParts::ImageFile(m_tableName + QStringLiteral(".jpg"));
    if (m_figure.Show(path, m_figureView))
        m_result.strPicture1 = path;
}

int CEN13855Dlg::enteredHeight() const
{
    return GuardDialogParts::WholeValue(m_editHazardHeight);
}

void CEN13855Dlg::showResult(const QString& text)
{
    m_resultText = text;
    if (auto* result = control<QPlainTextEdit>(IdResult))
        result->setPlainText(m_resultText);
}

void CEN13855Dlg::OnChangeHazardHeight()
{
    const int h = enteredHeight();
    QWidget* ok = control(IdOk);
    const int maximum = m_table.MaxHazardHeight();
    if (h > maximum) {
        {
            const QSignalBlocker quietB(m_comboStructureHeight), quietCro(m_comboCro);
            m_comboStructureHeight->clear();
            m_comboCro->clear();
        }
        m_comboStructureHeight->setEnabled(false);
        m_comboCro->setEnabled(false);
        showResult(SafeFormat(Text(QStringLiteral("IDC_DLGEN294ERR1"),
                                   QStringLiteral("For heights >= %d mm, the installation of a perimeter protection is "
                                                  "not required.")),
                              {maximum}));
        return;
    }
    if (h < MinHazardHeight) {
        showResult(Text(QStringLiteral("IDC_DLG13855ERRH"), QStringLiteral("Height must be >= 200 mm")));
        m_comboStructureHeight->setEnabled(false);
        m_comboCro->setEnabled(false);
        if (ok)
            ok->setEnabled(false);
        return;
    }
    m_comboStructureHeight->setEnabled(!IsReadOnly());
    m_comboCro->setEnabled(!IsReadOnly());
    const int t = m_table.FindTableHeight(h, selectedData(m_comboStructureHeight));
    if (t < 0) {
        if (ok)
            ok->setEnabled(false);
        return;
    }
    const std::vector<ReachingOverRow> rows = m_table.RowsOf(t);
    {
        const QSignalBlocker quiet(m_comboStructureHeight);
        m_comboStructureHeight->clear();
        for (const ReachingOverRow& row : rows)
            m_comboStructureHeight->addItem(QString::number(row.structureHeight), row.structureHeight);
    }
    if (!rows.empty()) {
        m_comboStructureHeight->setCurrentIndex(0);
        OnSelChangeStructureHeight();
    }
    if (ok)
        ok->setEnabled(true);
}

void CEN13855Dlg::OnSelChangeStructureHeight()
{
    const int b = selectedData(m_comboStructureHeight);
    const int t = m_table.FindTableHeight(enteredHeight(), b);
    {
        const QSignalBlocker quiet(m_comboCro);
        m_comboCro->clear();
        for (const ReachingOverRow& row : m_table.RowsOf(t, b))
            m_comboCro->addItem(QString::number(row.cro), row.cro);
        if (m_comboCro->count() == 0)
            m_comboCro->addItem(QStringLiteral("0"), 0);
        m_comboCro->setCurrentIndex(0);
    }
    UpdateResult();
}

void CEN13855Dlg::OnSelChangeCro()
{
    // The list holds the C_RO of the chosen b alone: the height b stays the one chosen.
    UpdateResult();
}

void CEN13855Dlg::UpdateResult()
{
    const int h = enteredHeight();
    if (h <= m_table.MaxHazardHeight()) {
        m_cro = selectedData(m_comboCro);
        const int b = selectedData(m_comboStructureHeight);
        showResult(m_cro != 0 ? SafeFormat(Text(QStringLiteral("IDC_DLGEN13855R"), QStringLiteral("a=%d mm , b=%d mm , Cro=%d mm")),
                                           {h, b, m_cro})
                              : SafeFormat(Text(QStringLiteral("IDC_DLGEN13855CRO"),
                                                QStringLiteral("a=%d mm , b=%d mm , Cro= Not required.")),
                                           {h, b}));
    } else {
        showResult(QString());
    }
    m_labelPreviousDistance->setText(SafeFormat(m_previousDistanceFormat, {GuardSafetyDistance::ShownMinimum(m_previousDistance)}));
    emit resultChanged(m_cro, m_resultText);
}

bool CEN13855Dlg::RestoreUserInputValues()
{
    if (!BindSavedValues())
        return false;
    RisksAssessmentSpace::collectionOfValueItemForDialog& values = SavedValues();
    int height = MinHazardHeight;
    values.SyncLongValue(IdHazardHeight, &height, MinHazardHeight, false);
    {
        // Read once below whether or not the text changes.
        const QSignalBlocker quiet(m_editHazardHeight);
        m_editHazardHeight->SetValue(float(height));
    }
    OnChangeHazardHeight();
    if (values.SyncLongValue(IdStructureHeight, nullptr, 0, true))
        OnSelChangeStructureHeight();
    values.SyncLongValue(IdCro, nullptr, 0, true);
    return values.GetItemCount() > 0;
}

bool CEN13855Dlg::SaveUserInputValues()
{
    RisksAssessmentSpace::collectionOfValueItemForDialog& values = SavedValues();
    return GuardDialogParts::SaveWholeNumbers(values, {m_editHazardHeight})
        && values.UpdateValue(IdStructureHeight, QVariant::fromValue<qint32>(selectedData(m_comboStructureHeight)))
        && values.UpdateValue(IdCro, QVariant::fromValue<qint32>(selectedData(m_comboCro)));
}

void CEN13855Dlg::OnOK()
{
    if (enteredHeight() > m_table.MaxHazardHeight() || m_comboStructureHeight->currentIndex() < 0
        || m_comboCro->currentIndex() < 0)
        return;
    m_result.strResult = m_resultText;
    CTableOpDlg::OnOK();
}

} // namespace NormativeDialogs
