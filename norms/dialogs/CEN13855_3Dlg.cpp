#include "norms/dialogs/CEN13855_3Dlg.h"

#include "app/NormTableReader.h"
#include "controls/CMFCButtonEx.h"
#include "controls/CMenuButtonImage.h"
#include "controls/CNumEditCtrl.h"
#include "controls/CSpellCheckEdit.h"
#include "controls/CStaticPicture.h"
#include "norms/GuardSafetyDistance.h"
#include "norms/dialogs/CalculatorDialogSupport.h"

#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include <limits>

namespace NormativeDialogs {

using CalculatorDialogSupport::WithId;

namespace {
constexpr float MaxWhole = float(std::numeric_limits<int>::max());
}

CEN13855_3Dlg::CEN13855_3Dlg(QWidget* parent, const RisksAssessmentSpace::collectionOfValueItemForDialog* values)
    : CTableOpDlg(TemplateId, parent, values, nullptr)
{
    build();
}

void CEN13855_3Dlg::build()
{
    setWindowTitle(QStringLiteral("Mobile safeguard with interlock"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MakeDescription());
    layout->addWidget(MakePreResult());
    auto* grid = new QGridLayout;
    m_editStopTime = GuardDialogParts::WholeNumberEdit(this, IdStopTime, MaxWhole, WholeNumberField::Up);
    m_editHoleSize = GuardDialogParts::WholeNumberEdit(this, IdHoleSize, MaxWhole, WholeNumberField::Up);
    grid->addWidget(new QLabel(QStringLiteral("Machine stop time (ms):"), this), 0, 0);
    grid->addWidget(m_editStopTime, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Hole size (a) in mm:"), this), 1, 0);
    grid->addWidget(m_editHoleSize, 1, 1);
    m_figureView = WithId(new CustomUICtrls::CStaticPicture(this), IdFigure);
    m_figureView->setMinimumSize(160, 120);
    grid->addWidget(m_figureView, 0, 2, 3, 1);
    CustomUICtrls::CStaticPicture* display = nullptr;
    m_imageButton = GuardDialogParts::MakeImageButton(this, IdImageButton, IdImageDisplay, false, &display);
    grid->addWidget(m_imageButton, 2, 0);
    grid->addWidget(display, 2, 1);
    layout->addLayout(grid);
    layout->addWidget(WithId(new QLabel(QStringLiteral("Result with applied measures:"), this), IdAppliedLabel));
    layout->addWidget(MakeResultText());
    layout->addWidget(MakeInfoEdit());
    layout->addWidget(MakeAssignSFButton());
    layout->addWidget(MakeOkCancelRow());
    connect(m_editHoleSize, &QLineEdit::textChanged, this, [this] { UpdateResult(); });
    connect(m_editStopTime, &QLineEdit::textChanged, this, [this] { UpdateResult(); });
}

bool CEN13855_3Dlg::OnInitDialog()
{
    CTableOpDlg::OnInitDialog();
    m_imageButton->setEnabled(!IsReadOnly());
    m_editStopTime->setEnabled(!IsReadOnly());
    m_editHoleSize->setEnabled(!IsReadOnly());
    TranslateChildControls(true);
    setWindowTitle(Text(QStringLiteral("IDC_DLGCAP13855_3"), windowTitle()));
    if (auto* label = control<QLabel>(IdAppliedLabel))
        label->setText(Text(QStringLiteral("IDC_STATICAPPLIEDMC"), label->text()));
    if (CQentarLanguageDb* db = GuardDialogParts::LanguageDb())
        m_table = NormTableReader::ReadOpenings(*db, m_tableName);
    const QString figure = GuardDialogParts::ImageFile(QStringLiteral("EN-13855_3.JPG"));
    if (m_figure.Show(figure, m_figureView))
        m_result.strPicture2 = figure;
    else
        GuardDialogParts::ReportMissingImage(figure);
    RestoreUserInputValues();
    UpdateResult();
    return true;
}

void CEN13855_3Dlg::UpdateResult()
{
    const int a = GuardDialogParts::WholeValue(m_editHoleSize);
    const std::optional<OpeningRow> row = m_table.Find(a);
    QWidget* ok = control(IdOk);
    if (!row) {
        m_resultText = Text(QStringLiteral("IDC_EN13855-INVSIZE"), QStringLiteral("Size of hole is not valid"));
    } else {
        m_resultText = QString::asprintf("a = %d mm", a)
            + GuardSafetyDistance::HoleLines(GuardDialogParts::WholeValue(m_editStopTime), row->distance);
    }
    if (auto* result = control<QPlainTextEdit>(IdResult))
        result->setPlainText(m_resultText);
    if (ok)
        ok->setEnabled(row.has_value());
}

bool CEN13855_3Dlg::RestoreUserInputValues()
{
    if (!BindSavedValues())
        return false;
    RisksAssessmentSpace::collectionOfValueItemForDialog& values = SavedValues();
    GuardDialogParts::RestoreOwnPicture(*m_imageButton, m_pMC, values.GetItemCount() > 0,
                                        [this](CustomUICtrls::CMenuButtonImage& button) { ShowOptionImage(button); });
    return GuardDialogParts::RestoreWholeNumbers(values, {m_editStopTime, m_editHoleSize});
}

bool CEN13855_3Dlg::SaveUserInputValues()
{
    return GuardDialogParts::SaveWholeNumbers(SavedValues(), {m_editStopTime, m_editHoleSize});
}

void CEN13855_3Dlg::OnOK()
{
    m_result.strResult = m_resultText;
    GuardDialogParts::TakeOwnPicture(m_result, m_imageButton);
    CTableOpDlg::OnOK();
}

} // namespace NormativeDialogs
