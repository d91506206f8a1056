#include "norms/dialogs/CGuardApertureDlg.h"

#include "app/NormTableReader.h"
#include "controls/CMenuButtonImage.h"
#include "controls/CNumEditCtrl.h"
#include "controls/CStaticPicture.h"
#include "norms/dialogs/CalculatorDialogSupport.h"
#include "platform/MessageBoxStyles.h"
#include "serialization/SafeFormat.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>

#include <limits>

namespace NormativeDialogs {

using CalculatorDialogSupport::WithId;
using GuardDialogParts::SelectedId;

CGuardApertureDlg::CGuardApertureDlg(int templateId, int holesCheckId, bool clearFigures, QWidget* parent,
                                     const RisksAssessmentSpace::collectionOfValueItemForDialog* values)
    : CTableOpDlg(templateId, parent, values, nullptr)
    , m_holesCheckId(holesCheckId)
    , m_clearFigures(clearFigures)
{
    constexpr float maxWhole = float(std::numeric_limits<int>::max());
    m_editStopTime = GuardDialogParts::WholeNumberEdit(this, IdStopTime, maxWhole, WholeNumberField::Up);
    m_comboApertureType = WithId(new QComboBox(this), IdApertureType);
    m_checkApertures = WithId(new QCheckBox(QStringLiteral("Structure has apertures"), this), holesCheckId);
    m_editHoleSize = GuardDialogParts::WholeNumberEdit(this, IdHoleSize, maxWhole, WholeNumberField::Up);
    m_comboHoleType = WithId(new QComboBox(this), IdHoleType);
    m_comboMemberPart = WithId(new QComboBox(this), IdMemberPart);
    m_rangeLabel = WithId(new QLabel(this), IdRange);
    m_holeView = WithId(new CustomUICtrls::CStaticPicture(this), IdFigure);
    m_partView = WithId(new CustomUICtrls::CStaticPicture(this), IdPartFigure);
    for (CustomUICtrls::CStaticPicture* view : {m_holeView, m_partView})
        view->setMinimumSize(120, 90);
    for (CustomUICtrls::CNumEditCtrl* edit : {m_editStopTime, m_editHoleSize})
        connect(edit, &QLineEdit::textChanged, this, [this] { UpdateResult(); });
    connect(m_comboApertureType, qOverload<int>(&QComboBox::activated), this, [this] { UpdateResult(); });
    connect(m_comboHoleType, qOverload<int>(&QComboBox::activated), this, [this] { OnSelChangeHoleType(); });
    connect(m_comboMemberPart, qOverload<int>(&QComboBox::activated), this, [this] { OnSelChangeMemberPart(); });
    connect(m_checkApertures, &QCheckBox::clicked, this, [this] { OnCheckApertures(); });
}

int CGuardApertureDlg::addHoleRows(QGridLayout* grid, int row)
{
    grid->addWidget(m_checkApertures, row++, 0, 1, 2);
    grid->addWidget(m_editHoleSize, row, 0);
    grid->addWidget(m_comboHoleType, row, 1);
    grid->addWidget(m_holeView, row++, 2);
    grid->addWidget(m_comboMemberPart, row, 0, 1, 2);
    grid->addWidget(m_partView, row++, 2);
    grid->addWidget(m_rangeLabel, row++, 0, 1, 2);
    CustomUICtrls::CStaticPicture* display = nullptr;
    m_imageButton = GuardDialogParts::MakeImageButton(this, IdImageButton, IdImageDisplay, false, &display);
    grid->addWidget(m_imageButton, row, 0);
    grid->addWidget(display, row++, 1);
    return row;
}

bool CGuardApertureDlg::readTable()
{
    if (CQentarLanguageDb* db = GuardDialogParts::LanguageDb())
        m_table = NormTableReader::ReadOpenings(*db, m_tableName);
    const std::vector<int> parts = m_table.PartIds();
    const std::vector<int> types = m_table.TypeIds();
    if (parts.empty() || types.empty())
        return false;
    GuardDialogParts::FillIdList(m_comboMemberPart, parts, GuardDialogParts::PartsTable);
    GuardDialogParts::FillIdList(m_comboHoleType, types, GuardDialogParts::TypesTable);
    GuardDialogParts::FillIdList(m_comboApertureType, types, GuardDialogParts::TypesTable);
    return true;
}

void CGuardApertureDlg::translateHolesLabel()
{
    m_aperturesLabel = Text(QStringLiteral("LABEL_HASOBERTURES"), QStringLiteral("Structure has apertures"));
    m_checkApertures->setText(m_aperturesLabel);
}

bool CGuardApertureDlg::appendHole()
{
    m_holeLine.clear();
    if (!m_checkApertures->isChecked() || m_comboMemberPart->currentIndex() < 0)
        return true;
    m_resultText += QStringLiteral("\r\n") + m_aperturesLabel;
    const bool fits = holeLine();
    if (!fits)
        m_holeLine = Text(QStringLiteral("IDC_EN294_4ERR1"), QStringLiteral("Size of hole is not valid for the selected body part"));
    m_resultText += QStringLiteral("\r\n") + m_holeLine;
    return fits;
}

bool CGuardApertureDlg::holeLine()
{
    const int a = GuardDialogParts::WholeValue(m_editHoleSize);
    const int type = SelectedId(m_comboHoleType);
    const std::optional<OpeningRow> row = m_table.Find(a, type);
    if (!row || !GuardDialogParts::SelectId(m_comboMemberPart, row->part))
        return false;
    OnSelChangeMemberPart();
    const QString partName = GuardDialogParts::NameById(GuardDialogParts::PartsTable, row->part);
    const QString typeName = GuardDialogParts::NameById(GuardDialogParts::TypesTable, type);
    if (!partName.isEmpty() && !typeName.isEmpty())
        m_holeLine = SafeFormat(Text(QStringLiteral("IDC_EN294_4ERR4"), QStringLiteral("- %s, hole %s, a = %d mm, ds = %d mm")),
                                {partName, typeName, a, row->distance});
    UpdateLimits();
    return true;
}

void CGuardApertureDlg::showResult(bool ok)
{
    if (auto* result = control<QPlainTextEdit>(IdResult))
        result->setPlainText(m_resultText);
    if (QWidget* okButton = control(IdOk))
        okButton->setEnabled(ok);
}

void CGuardApertureDlg::OnSelChangeHoleType()
{
    if (m_clearFigures) {
        m_result.strPicture2.clear();
        m_holeFigure.Clear(m_holeView);
    }
    if (m_comboHoleType->currentIndex() < 0)
        return;
    if (GuardDialogParts::ShowRowFigure(GuardDialogParts::TypesTable, SelectedId(m_comboHoleType), m_holeView, m_holeFigure,
                                        m_result.strPicture2))
        UpdateResult();
}

void CGuardApertureDlg::OnSelChangeMemberPart()
{
    if (m_clearFigures) {
        m_result.strPicture1.clear();
        m_partFigure.Clear(m_partView);
    }
    if (m_comboMemberPart->currentIndex() < 0)
        return;
    GuardDialogParts::ShowRowFigure(GuardDialogParts::PartsTable, SelectedId(m_comboMemberPart), m_partView, m_partFigure,
                                    m_result.strPicture1);
    UpdateLimits();
}

void CGuardApertureDlg::OnCheckApertures()
{
    const bool on = m_checkApertures->isChecked();
    for (QWidget* input : std::initializer_list<QWidget*>{m_editHoleSize, m_comboHoleType, m_comboMemberPart})
        input->setEnabled(on && !IsReadOnly());
    for (QWidget* shown : std::initializer_list<QWidget*>{m_holeView, m_partView})
        shown->setVisible(on);
    OnSelChangeHoleType();
    UpdateResult();
}

void CGuardApertureDlg::UpdateLimits()
{
    if (m_comboHoleType->currentIndex() < 0 || m_comboMemberPart->currentIndex() < 0)
        return;
    m_rangeLabel->setText(GuardDialogParts::SizeRangeText(m_table, SelectedId(m_comboHoleType), SelectedId(m_comboMemberPart)));
}

void CGuardApertureDlg::keepValues(std::vector<CustomUICtrls::CNumEditCtrl*> edits,
                                   std::vector<std::pair<int, QComboBox*>> lists)
{
    m_keptEdits = {m_editStopTime, m_editHoleSize};
    m_keptEdits.insert(m_keptEdits.end(), edits.begin(), edits.end());
    m_keptLists = {{IdApertureType, m_comboApertureType}, {IdHoleType, m_comboHoleType}, {IdMemberPart, m_comboMemberPart}};
    m_keptLists.insert(m_keptLists.end(), lists.begin(), lists.end());
}

bool CGuardApertureDlg::RestoreUserInputValues()
{
    if (!BindSavedValues())
        return false;
    RisksAssessmentSpace::collectionOfValueItemForDialog& values = SavedValues();
    GuardDialogParts::RestoreOwnPicture(*m_imageButton, m_pMC, values.GetItemCount() > 0,
                                        [this](CustomUICtrls::CMenuButtonImage& button) { ShowOptionImage(button); });
    GuardDialogParts::RestoreWholeNumbers(values, m_keptEdits);
    for (const auto& [id, list] : m_keptLists)
        values.SyncLongValue(quint32(id), nullptr, 0, true);
    int apertures = 0;
    values.SyncByteValue(quint32(m_holesCheckId), &apertures, 0, false);
    m_checkApertures->setChecked(apertures != 0);
    return values.GetItemCount() > 0;
}

bool CGuardApertureDlg::SaveUserInputValues()
{
    RisksAssessmentSpace::collectionOfValueItemForDialog& values = SavedValues();
    if (!GuardDialogParts::SaveWholeNumbers(values, m_keptEdits))
        return false;
    for (const auto& [id, list] : m_keptLists)
        if (!values.UpdateValue(quint32(id), QVariant::fromValue<qint32>(SelectedId(list))))
            return false;
    return values.UpdateValue(quint32(m_holesCheckId), QVariant::fromValue<quint8>(m_checkApertures->isChecked() ? 1 : 0));
}

void CGuardApertureDlg::acceptResult(bool checkChoice)
{
    if (checkChoice && !m_checkApertures->isChecked()
        && (m_comboHoleType->currentIndex() < 0 || m_comboMemberPart->currentIndex() < 0)) {
        CalculatorDialogSupport::Message(
            Text(QStringLiteral("IDC_EN294_4ERR2"), QStringLiteral("You must select a type of hole and a body part")), MsgBox::MB_OK);
        return;
    }
    if (m_checkApertures->isChecked()
        && !GuardDialogParts::HoleAccepted(m_table, GuardDialogParts::WholeValue(m_editHoleSize), m_comboHoleType, m_comboMemberPart))
        return;
    m_result.strResult = m_resultText;
    GuardDialogParts::TakeOwnPicture(m_result, m_imageButton);
    CTableOpDlg::OnOK();
}

} // namespace NormativeDialogs
