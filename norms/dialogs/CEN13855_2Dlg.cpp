#include "norms/dialogs/CEN13855_2Dlg.h"

#include "app/CQentarLanguageDb.h"
#include "app/NormTableReader.h"
#include "controls/CMFCButtonEx.h"
#include "controls/CMenuButtonImage.h"
#include "controls/CNumEditCtrl.h"
#include "controls/CSpellCheckEdit.h"
#include "norms/GuardSafetyDistance.h"
#include "norms/dialogs/CalculatorDialogSupport.h"
#include "serialization/SafeFormat.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

namespace NormativeDialogs {

using CalculatorDialogSupport::WithId;
using GuardDialogParts::SelectedId;

CEN13855_2Dlg::CEN13855_2Dlg(QWidget* parent, const RisksAssessmentSpace::collectionOfValueItemForDialog* values)
    : CGuardApertureDlg(TemplateId, IdHasApertures, true, parent, values)
{
    build();
}

void CEN13855_2Dlg::build()
{
    setWindowTitle(QStringLiteral("Safety distance for holes:"));
    constexpr float maxWhole = float(std::numeric_limits<int>::max());
    auto* layout = new QVBoxLayout(this);
    QVBoxLayout* content = CalculatorDialogSupport::MakeScrolledContent(this, *layout);
    content->addWidget(MakeDescription());
    content->addWidget(MakePreResult());
    auto* grid = new QGridLayout;
    m_editSpeed = GuardDialogParts::WholeNumberEdit(this, IdSpeed, maxWhole, WholeNumberField::Up);
    m_editApertureSize = GuardDialogParts::WholeNumberEdit(this, IdApertureSize, maxWhole,
                                                         [this](double e) { return wholeAperture(e); });
    m_comboBodyPart = WithId(new QComboBox(this), IdBodyPart);
    m_apertureRange = WithId(new QLabel(this), IdApertureRange);
    grid->addWidget(new QLabel(QStringLiteral("Machine stop time (ms):"), this), 0, 0);
    grid->addWidget(m_editStopTime, 0, 1);
    // The formula reads v in m/s, as the values stored with measures always meant.
    grid->addWidget(WithId(new QLabel(QStringLiteral("Aperture movement speed (v) in m/s:"), this), IdSpeedLabel), 1, 0);
    grid->addWidget(m_editSpeed, 1, 1);
    grid->addWidget(WithId(new QLabel(QStringLiteral("Body part:"), this), IdBodyPartLabel), 2, 0);
    grid->addWidget(m_comboBodyPart, 2, 1);
    grid->addWidget(WithId(new QLabel(QStringLiteral("Safeguard aperture type:"), this), IdApertureTypeLabel), 3, 0);
    grid->addWidget(m_comboApertureType, 3, 1);
    grid->addWidget(new QLabel(QStringLiteral("e Opening:"), this), 4, 0);
    grid->addWidget(m_editApertureSize, 4, 1);
    grid->addWidget(m_apertureRange, 4, 2);
    grid->addWidget(WithId(new QLabel(QStringLiteral("Type:"), this), IdHoleTypeLabel), 5, 0);
    addHoleRows(grid, 6);
    content->addLayout(grid);
    content->addWidget(MakeResultText());
    content->addWidget(MakeInfoEdit());
    layout->addWidget(MakeAssignSFButton());
    layout->addWidget(MakeOkCancelRow());
    for (CustomUICtrls::CNumEditCtrl* edit : {m_editSpeed, m_editApertureSize})
        connect(edit, &QLineEdit::textChanged, this, [this] { UpdateResult(); });
    // Another aperture type has another range of e for the body part, too.
    for (QComboBox* list : {m_comboBodyPart, m_comboApertureType})
        connect(list, qOverload<int>(&QComboBox::activated), this, [this] {
            UpdateApertureRange();
            UpdateResult();
        });
    keepValues({m_editSpeed, m_editApertureSize}, {{IdBodyPart, m_comboBodyPart}});
}

bool CEN13855_2Dlg::OnInitDialog()
{
    CTableOpDlg::OnInitDialog();
    if (QWidget* assign = control(IdAssignSF)) {
        assign->setVisible(GetOptionFlag() && !IsReadOnly());
        assign->setEnabled(GetOptionFlag() && !IsReadOnly());
    }
    m_imageButton->setEnabled(!IsReadOnly());
    for (QWidget* input : std::initializer_list<QWidget*>{m_editStopTime, m_editSpeed, m_comboBodyPart, m_editApertureSize,
                                                          m_comboApertureType, m_checkApertures})
        input->setEnabled(!IsReadOnly());
    setWindowTitle(Text(QStringLiteral("IDC_DLGCAPTIONEN294_4"), windowTitle()));
    const std::pair<int, const char*> labels[] = {{IdSpeedLabel, "IDC_APMOVSPD"}, {IdBodyPartLabel, "LABEL_BODYPARTC"},
                                                  {IdApertureTypeLabel, "LABEL_SFAPTYPE"}, {IdHoleTypeLabel, "LABEL_TYPE"}};
    for (const auto& [id, key] : labels)
        if (auto* label = control<QLabel>(id))
            label->setText(Text(QString::fromLatin1(key), label->text()));
    translateHolesLabel();
    if (!readTable())
        return false;
    if (CQentarLanguageDb* db = GuardDialogParts::LanguageDb())
        m_lowerTable = NormTableReader::ReadOpenings(*db, LowerLimbsTable);
    fillBodyParts();
    RestoreUserInputValues();
    m_apertureSize = GuardDialogParts::WholeValue(m_editApertureSize);
    if (m_comboMemberPart->currentIndex() < 0 && m_comboMemberPart->count() > 0)
        m_comboMemberPart->setCurrentIndex(0);
    OnSelChangeMemberPart();
    if (m_comboApertureType->currentIndex() < 0)
        GuardDialogParts::SelectId(m_comboApertureType, 2);
    UpdateResult();
    if (m_comboBodyPart->currentIndex() < 0 && m_comboBodyPart->count() > 0)
        m_comboBodyPart->setCurrentIndex(0);
    UpdateApertureRange();
    UpdateResult();
    if (m_comboHoleType->currentIndex() < 0)
        GuardDialogParts::SelectId(m_comboHoleType, 2);
    OnSelChangeHoleType();
    OnCheckApertures();
    return true;
}

void CEN13855_2Dlg::fillBodyParts()
{
    m_comboBodyPart->clear();
    CQentarLanguageDb* db = GuardDialogParts::LanguageDb();
    if (!db)
        return;
    for (const int id : db->GetDistinctIntValues(GuardDialogParts::PartsTable, QStringLiteral("ID")))
        m_comboBodyPart->addItem(GuardDialogParts::NameById(GuardDialogParts::PartsTable, id), id);
    m_comboBodyPart->setCurrentIndex(-1);
}

const OpeningTable& CEN13855_2Dlg::tableFor(int part) const
{
    return m_table.HasPart(part) ? m_table : m_lowerTable;
}

void CEN13855_2Dlg::UpdateApertureRange()
{
    m_apertureRange->clear();
    m_apertureMin = 0;
    m_apertureMax = 0;
    const int type = SelectedId(m_comboApertureType);
    const int part = SelectedId(m_comboBodyPart);
    if (type == 0 || part == 0)
        return;
    if (const auto range = tableFor(part).SizeRange(type, part)) {
        m_apertureMin = range->first;
        m_apertureMax = range->second;
        m_apertureRange->setText(QString::asprintf("e  > %d  e <= %d mm", m_apertureMin, m_apertureMax));
    }
}

std::optional<OpeningRow> CEN13855_2Dlg::apertureRow(int e) const
{
    const int type = SelectedId(m_comboApertureType);
    const OpeningTable& table = tableFor(SelectedId(m_comboBodyPart));
    const bool inRange = m_apertureMin + m_apertureMax > 0 && m_apertureMin < e && e <= m_apertureMax;
    std::optional<OpeningRow> row = inRange ? table.Find(e, type) : std::nullopt;
    return row ? table.Find(e, type, row->part) : std::nullopt;
}

// A narrower aperture opens sooner and leaves more distance; the one above is taken only where
// the one below would read another row of the table, as the typed aperture does not.
double CEN13855_2Dlg::wholeAperture(double e) const
{
    const double below = std::floor(e);
    const double above = std::ceil(e);
    const std::optional<OpeningRow> rowBelow = apertureRow(int(below));
    const std::optional<OpeningRow> rowAbove = apertureRow(int(above));
    const bool sameRow = rowBelow.has_value() == rowAbove.has_value() && (!rowBelow || rowBelow->id == rowAbove->id);
    return sameRow ? below : above;
}

void CEN13855_2Dlg::UpdateResult()
{
    if (m_comboApertureType->currentIndex() < 0)
        return;
    const int type = SelectedId(m_comboApertureType);
    m_apertureSize = GuardDialogParts::WholeValue(m_editApertureSize);
    const int e = m_apertureSize;
    m_resultText.clear();
    m_holeLine.clear();
    m_result.strPicture1.clear();
    const std::optional<OpeningRow> row = apertureRow(e);
    bool ok = false;
    if (!row) {
        m_resultText = SafeFormat(Text(QStringLiteral("LABEL_13855INVALIDE"),
                                       QStringLiteral("Invalid aperture size for safeguard e = %0.0f. Reduce stop time or "
                                                      "safeguard speed")),
                                  {double(e)});
    } else {
        const QString partName = GuardDialogParts::NameById(GuardDialogParts::PartsTable, row->part);
        const QString typeName = GuardDialogParts::NameById(GuardDialogParts::TypesTable, type);
        if (!partName.isEmpty() && !typeName.isEmpty()) {
            m_resultText = SafeFormat(Text(QStringLiteral("IDC_13855_DSMM2"),
                                           QStringLiteral("- %s, safeguard aperture %s, e = %0.0f mm")),
                                      {partName, typeName, double(e)})
                + GuardSafetyDistance::OpeningApertureLines(GuardDialogParts::WholeValue(m_editStopTime), e,
                                                            GuardDialogParts::WholeValue(m_editSpeed), row->distance);
            ok = true;
        }
    }
    // A valid hole does not make up for an invalid aperture: the distance would be unknown.
    if (!appendHole())
        ok = false;
    showResult(ok);
}

} // namespace NormativeDialogs
