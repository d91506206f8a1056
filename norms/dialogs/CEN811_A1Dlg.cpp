#include "norms/dialogs/CEN811_A1Dlg.h"

#include "app/NormTableReader.h"
#include "controls/CMFCButtonEx.h"
#include "controls/CSpellCheckEdit.h"
#include "controls/CMenuButtonImage.h"
#include "controls/CNumEditCtrl.h"
#include "controls/CStaticPicture.h"
#include "norms/dialogs/CalculatorDialogSupport.h"
#include "platform/MessageBoxStyles.h"
#include "serialization/SafeFormat.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace NormativeDialogs {

using CalculatorDialogSupport::WithId;
using GuardDialogParts::SelectedId;

namespace {
constexpr int AppliedLabelId = 1341;
constexpr int PreResultLabelId = 1342;
constexpr int AddInfoLabelId = 1343;
// A new measure starts from an opening of 1 mm.
constexpr int FirstHoleSize = 1;
} // namespace

CEN811_A1Dlg::CEN811_A1Dlg(QWidget* parent, const RisksAssessmentSpace::collectionOfValueItemForDialog* values)
    : CTableOpDlg(TemplateId, parent, values, nullptr)
{
    build();
}

void CEN811_A1Dlg::build()
{
    setWindowTitle(QStringLiteral("Structure for protection of lower limbs:"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(WithId(new QLabel(QStringLiteral("Applied corrective actions:"), this), AppliedLabelId));
    layout->addWidget(MakeDescription());
    layout->addWidget(WithId(new QLabel(QStringLiteral("Preliminary result:"), this), PreResultLabelId));
    layout->addWidget(MakePreResult());
    auto* grid = new QGridLayout;
    m_cbCase = WithId(new QComboBox(this), IdCase);
    m_editHoleSize = GuardDialogParts::WholeNumberEdit(this, IdHoleSize, 99999.0f, WholeNumberField::Up);
    m_editHoleSize->SetValue(float(FirstHoleSize));
    m_picFigure = WithId(new CustomUICtrls::CStaticPicture(this), IdFigure);
    m_picFigure->setMinimumSize(160, 120);
    grid->addWidget(m_cbCase, 0, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Size of hole (h) in mm:"), this), 1, 0);
    grid->addWidget(m_editHoleSize, 1, 1);
    grid->addWidget(m_picFigure, 0, 2, 3, 1);
    CustomUICtrls::CStaticPicture* display = nullptr;
    m_btnUserPicture = GuardDialogParts::MakeImageButton(this, IdImageButton, IdImageDisplay, false, &display);
    grid->addWidget(m_btnUserPicture, 2, 0);
    grid->addWidget(display, 2, 1);
    layout->addLayout(grid);
    layout->addWidget(MakeResultText());
    layout->addWidget(WithId(new QLabel(QStringLiteral("Additional information:"), this), AddInfoLabelId));
    for (QWidget* row : std::initializer_list<QWidget*>{MakeInfoEdit(), MakeAssignSFButton(), MakeOkCancelRow()})
        layout->addWidget(row);
    connect(m_cbCase, qOverload<int>(&QComboBox::activated), this, [this] { OnCbnSelchangeCase(); });
    connect(m_editHoleSize, &QLineEdit::textChanged, this, [this] { Calculate(); });
}

bool CEN811_A1Dlg::OnInitDialog()
{
    CTableOpDlg::OnInitDialog();
    if (QWidget* assign = control(IdAssignSF)) {
        assign->setVisible(GetOptionFlag() && !IsReadOnly());
        assign->setEnabled(GetOptionFlag() && !IsReadOnly());
    }
    setWindowTitle(Text(QStringLiteral("IDC_DLGCAPTIONEN811"), windowTitle()));
    if (auto* applied = control<QLabel>(AppliedLabelId))
        applied->setText(Text(QStringLiteral("IDC_STATICAPPLIEDMC"), applied->text()));
    TranslateChildControls(true);
    m_btnUserPicture->setEnabled(!IsReadOnly());
    m_cbCase->setEnabled(!IsReadOnly());
    m_editHoleSize->setEnabled(!IsReadOnly());
    if (CQentarLanguageDb* db = GuardDialogParts::LanguageDb())
        m_table = NormTableReader::ReadAccessCases(*db, m_strTable);
    m_cbCase->clear();
    GuardDialogParts::FillIdList(m_cbCase, m_table.TypeIds(), CasesTable);
    RestoreUserInputValues();
    if (m_cbCase->currentIndex() >= 0)
        OnCbnSelchangeCase();
    if (m_cbCase->count() > 0 && m_cbCase->currentIndex() < 0) {
        m_cbCase->setCurrentIndex(0);
        OnCbnSelchangeCase();
    }
    return true;
}

void CEN811_A1Dlg::OnCbnSelchangeCase()
{
    if (m_cbCase->currentIndex() < 0)
        return;
    if (GuardDialogParts::ShowRowFigure(CasesTable, SelectedId(m_cbCase), m_picFigure, m_figure, m_result.strPicture1))
        Calculate();
}

void CEN811_A1Dlg::Calculate()
{
    if (m_cbCase->currentIndex() < 0)
        return;
    const int kind = SelectedId(m_cbCase);
    if (const std::optional<OpeningRow> row = m_table.Find(GuardDialogParts::WholeValue(m_editHoleSize), kind)) {
        if (GuardDialogParts::NameById(CasesTable, kind).isEmpty())
            return;
        m_strResultText = QString::asprintf("ds >= %d mm.", row->distance);
    } else {
        m_strResultText = Text(QStringLiteral("IDC_EN811_ERR3"), QStringLiteral("Hole size is not valid for selected case"));
    }
    if (auto* result = control<QPlainTextEdit>(IdResult))
        result->setPlainText(m_strResultText);
}

void CEN811_A1Dlg::OnOK()
{
    if (m_cbCase->currentIndex() < 0) {
        Message(Text(QStringLiteral("IDC_EN811_ERR2"), QStringLiteral("You must select a case.")), MsgBox::MB_OK);
        return;
    }
    if (!m_table.Find(GuardDialogParts::WholeValue(m_editHoleSize), SelectedId(m_cbCase))) {
        Message(Text(QStringLiteral("IDC_EN811_ERR1"),
                     QStringLiteral("You must enter a size for the hole.\nSize depends on selected case.")),
                MsgBox::MB_OK);
        return;
    }
    m_result.strResult = m_strResultText;
    if (m_result.nPLr == 0 && m_result.bSFAccepted) {
        MsgMustAssignPLr();
        return;
    }
    GuardDialogParts::TakeOwnPicture(m_result, m_btnUserPicture);
    CTableOpDlg::OnOK();
}

bool CEN811_A1Dlg::RestoreUserInputValues()
{
    if (!BindSavedValues())
        return false;
    RisksAssessmentSpace::collectionOfValueItemForDialog& values = SavedValues();
    GuardDialogParts::RestoreOwnPicture(*m_btnUserPicture, m_pMC, values.GetItemCount() > 0,
                                        [this](CustomUICtrls::CMenuButtonImage& button) { ShowOptionImage(button); });
    values.SyncLongValue(IdCase, nullptr, 0, true);
    int holeSize = FirstHoleSize;
    values.SyncLongValue(IdHoleSize, &holeSize, FirstHoleSize, false);
    m_editHoleSize->SetValue(float(holeSize));
    return values.GetItemCount() > 0;
}

bool CEN811_A1Dlg::SaveUserInputValues()
{
    RisksAssessmentSpace::collectionOfValueItemForDialog& values = SavedValues();
    if (values.GetItemCount() == 0)
        return false;
    return values.UpdateValue(IdCase, QVariant::fromValue<qint32>(SelectedId(m_cbCase)))
        && values.UpdateValue(IdHoleSize, QVariant::fromValue<qint32>(GuardDialogParts::WholeValue(m_editHoleSize)));
}

} // namespace NormativeDialogs
