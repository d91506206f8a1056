#include "norms/dialogs/CEN294_4Dlg.h"

#include "app/CQentarLanguageDb.h"
#include "app/NormTableReader.h"
#include "controls/CMFCButtonEx.h"
#include "controls/CMenuButtonImage.h"
#include "controls/CNumEditCtrl.h"
#include "controls/CSpellCheckEdit.h"
#include "controls/CStaticPicture.h"
#include "norms/dialogs/CalculatorDialogSupport.h"
#include "platform/MessageBoxStyles.h"
#include "serialization/SafeFormat.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

namespace NormativeDialogs {

using CalculatorDialogSupport::WithId;

CEN294_4Dlg::CEN294_4Dlg(QWidget* parent, const RisksAssessmentSpace::collectionOfValueItemForDialog* values,
                         bool hideImage)
    : CTableOpDlg(TemplateId, parent, values, nullptr)
    , m_hideImage(hideImage)
{
    build();
}

void CEN294_4Dlg::build()
{
    setWindowTitle(QStringLiteral("Safety distance for holes:"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MakeDescription());
    layout->addWidget(MakePreResult());
    m_checkApertures = WithId(new QCheckBox(QStringLiteral("Has apertures"), this), IdHasApertures);
    m_checkApertures->setChecked(true);
    layout->addWidget(m_checkApertures);
    auto* grid = new QGridLayout;
    m_editHoleSize = GuardDialogParts::WholeNumberEdit(this, IdHoleSize, 9999.0f, WholeNumberField::Up);
    m_comboHoleType = WithId(new QComboBox(this), IdHoleType);
    m_comboMemberPart = WithId(new QComboBox(this), IdMemberPart);
    m_holeView = WithId(new CustomUICtrls::CStaticPicture(this), IdFigure);
    m_partView = WithId(new CustomUICtrls::CStaticPicture(this), IdPartFigure);
    m_rangeLabel = WithId(new QLabel(QStringLiteral("-"), this), IdRange);
    for (CustomUICtrls::CStaticPicture* view : {m_holeView, m_partView})
        view->setMinimumSize(120, 90);
    grid->addWidget(new QLabel(QStringLiteral("Hole size (a) in mm:"), this), 0, 0);
    grid->addWidget(m_editHoleSize, 0, 1);
    grid->addWidget(m_comboHoleType, 1, 0);
    grid->addWidget(m_holeView, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Member part:"), this), 2, 0);
    grid->addWidget(m_comboMemberPart, 3, 0);
    grid->addWidget(m_partView, 3, 1);
    grid->addWidget(m_rangeLabel, 4, 0, 1, 2);
    m_imageButton = GuardDialogParts::MakeImageButton(this, IdImageButton, IdImageDisplay, false, &m_imageDisplay);
    grid->addWidget(m_imageButton, 5, 0);
    grid->addWidget(m_imageDisplay, 5, 1);
    layout->addLayout(grid);
    layout->addWidget(MakeResultText());
    layout->addWidget(MakeInfoEdit());
    layout->addWidget(MakeAssignSFButton());
    layout->addWidget(MakeOkCancelRow());
    connect(m_checkApertures, &QCheckBox::clicked, this, [this] { OnCheckApertures(); });
    connect(m_editHoleSize, &QLineEdit::textChanged, this, [this] { UpdateResult(); });
    connect(m_comboHoleType, qOverload<int>(&QComboBox::activated), this, [this] { OnSelChangeHoleType(); });
    connect(m_comboMemberPart, qOverload<int>(&QComboBox::activated), this, [this] { OnSelChangeMemberPart(); });
}

bool CEN294_4Dlg::OnInitDialog()
{
    CTableOpDlg::OnInitDialog();
    if (QWidget* assign = control(IdAssignSF)) {
        assign->setVisible(GetOptionFlag() && !IsReadOnly());
        assign->setEnabled(GetOptionFlag() && !IsReadOnly());
    }
    m_imageButton->setEnabled(!IsReadOnly());
    setWindowTitle(Text(QStringLiteral("IDC_DLGCAPTIONEN294_4"), windowTitle()));
    m_checkApertures->setText(Text(QStringLiteral("LABEL_HASOBERTURES"), m_checkApertures->text()));
    TranslateChildControls(true);
    m_checkApertures->setEnabled(!IsReadOnly());
    if (CQentarLanguageDb* db = GuardDialogParts::LanguageDb())
        m_table = NormTableReader::ReadOpenings(*db, m_tableName);
    const std::vector<int> parts = m_table.PartIds();
    const std::vector<int> types = m_table.TypeIds();
    if (parts.empty() || types.empty())
        return true;
    GuardDialogParts::FillIdList(m_comboMemberPart, parts, GuardDialogParts::PartsTable);
    GuardDialogParts::FillIdList(m_comboHoleType, types, GuardDialogParts::TypesTable);
    GuardDialogParts::SelectId(m_comboHoleType, 2);
    RestoreUserInputValues();
    if (m_comboMemberPart->currentIndex() >= 0)
        OnSelChangeMemberPart();
    if (m_comboHoleType->currentIndex() >= 0)
        OnSelChangeHoleType();
    OnCheckApertures();
    return true;
}

void CEN294_4Dlg::showResult(const QString& text)
{
    m_resultText = text;
    if (auto* result = control<QPlainTextEdit>(IdResult))
        result->setPlainText(m_resultText);
}

void CEN294_4Dlg::sizeError()
{
    showResult(Text(QStringLiteral("IDC_EN294_4ERR1"), QStringLiteral("Size of hole is not valid for the selected body part")));
    UpdateLimits();
}

void CEN294_4Dlg::OnCheckApertures()
{
    const bool on = m_checkApertures->isChecked();
    for (QWidget* input : std::initializer_list<QWidget*>{m_editHoleSize, m_comboHoleType, m_comboMemberPart})
        input->setEnabled(on && !IsReadOnly());
    for (QWidget* shown : std::initializer_list<QWidget*>{m_holeView, m_partView, m_rangeLabel})
        shown->setVisible(on);
    UpdateResult();
}

void CEN294_4Dlg::UpdateResult()
{
    if (!m_checkApertures->isChecked()) {
        showResult(Text(QStringLiteral("LABEL_NOOBERTURES"), QStringLiteral("Structure without apertures")));
        return;
    }
    // The body part follows from the hole: a first opening has none chosen yet.
    if (m_comboHoleType->currentIndex() < 0)
        return;
    const int a = GuardDialogParts::WholeValue(m_editHoleSize);
    const int type = GuardDialogParts::SelectedId(m_comboHoleType);
    const std::optional<OpeningRow> reached = m_table.Find(a, type);
    if (!reached) {
        sizeError();
        return;
    }
    const int at = m_comboMemberPart->findData(reached->part);
    if (at < 0) {
        Message(QStringLiteral("ERROR: Body part selection error, body part id not found"),
                MsgBox::MB_OK | MsgBox::MB_ICONERROR);
        UpdateLimits();
        return;
    }
    m_comboMemberPart->setCurrentIndex(at);
    OnSelChangeMemberPart();
    const QString typeName = GuardDialogParts::NameById(GuardDialogParts::TypesTable, type);
    const QString partName = GuardDialogParts::NameById(GuardDialogParts::PartsTable, reached->part);
    if (!typeName.isEmpty() && !partName.isEmpty())
        showResult(SafeFormat(Text(QStringLiteral("IDC_EN294_4ERR4"), QStringLiteral("- %s, hole %s, a = %d mm, ds = %d mm")),
                              {partName, typeName, a, reached->distance}));
    UpdateLimits();
}

void CEN294_4Dlg::OnSelChangeHoleType()
{
    if (m_comboHoleType->currentIndex() < 0)
        return;
    if (GuardDialogParts::ShowRowFigure(GuardDialogParts::TypesTable, GuardDialogParts::SelectedId(m_comboHoleType), m_holeView, m_holeFigure, m_result.strPicture2))
        UpdateResult();
}

void CEN294_4Dlg::OnSelChangeMemberPart()
{
    if (m_comboMemberPart->currentIndex() < 0)
        return;
    GuardDialogParts::ShowRowFigure(GuardDialogParts::PartsTable, GuardDialogParts::SelectedId(m_comboMemberPart), m_partView, m_partFigure, m_result.strPicture1);
    UpdateLimits();
}

void CEN294_4Dlg::UpdateLimits()
{
    if (m_comboHoleType->currentIndex() < 0 || m_comboMemberPart->currentIndex() < 0)
        return;
    m_rangeLabel->setText(GuardDialogParts::SizeRangeText(m_table, GuardDialogParts::SelectedId(m_comboHoleType),
                                                          GuardDialogParts::SelectedId(m_comboMemberPart)));
}

bool CEN294_4Dlg::RestoreUserInputValues()
{
    if (!BindSavedValues())
        return false;
    RisksAssessmentSpace::collectionOfValueItemForDialog& values = SavedValues();
    if (m_hideImage) {
        m_imageButton->setEnabled(false);
        m_imageButton->hide();
        m_imageDisplay->hide();
    } else {
        GuardDialogParts::RestoreOwnPicture(*m_imageButton, m_pMC, values.GetItemCount() > 0,
                                            [this](CustomUICtrls::CMenuButtonImage& button) { ShowOptionImage(button); });
    }
    GuardDialogParts::RestoreWholeNumbers(values, {m_editHoleSize});
    values.SyncLongValue(IdHoleType, nullptr, 0, true);
    values.SyncLongValue(IdMemberPart, nullptr, 0, true);
    int apertures = 0;
    values.SyncByteValue(IdHasApertures, &apertures, 0, false);
    m_checkApertures->setChecked(apertures != 0);
    return values.GetItemCount() > 0;
}

bool CEN294_4Dlg::SaveUserInputValues()
{
    RisksAssessmentSpace::collectionOfValueItemForDialog& values = SavedValues();
    return GuardDialogParts::SaveWholeNumbers(values, {m_editHoleSize})
        && values.UpdateValue(IdHoleType, QVariant::fromValue<qint32>(GuardDialogParts::SelectedId(m_comboHoleType)))
        && values.UpdateValue(IdMemberPart, QVariant::fromValue<qint32>(GuardDialogParts::SelectedId(m_comboMemberPart)))
        && values.UpdateValue(IdHasApertures, QVariant::fromValue<quint8>(m_checkApertures->isChecked() ? 1 : 0));
}

void CEN294_4Dlg::OnOK()
{
    if (m_checkApertures->isChecked()
        && !GuardDialogParts::HoleAccepted(m_table, GuardDialogParts::WholeValue(m_editHoleSize), m_comboHoleType, m_comboMemberPart))
        return;
    m_result.strResult = m_resultText;
    GuardDialogParts::TakeOwnPicture(m_result, m_imageButton);
    CTableOpDlg::OnOK();
}

} // namespace NormativeDialogs
