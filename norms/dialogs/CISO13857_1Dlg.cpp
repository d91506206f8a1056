#include "norms/dialogs/CISO13857_1Dlg.h"

#include "app/NormTableReader.h"
#include "controls/CNumEditCtrl.h"
#include "controls/CStaticPicture.h"
#include "norms/dialogs/CalculatorDialogSupport.h"
#include "platform/MessageBoxStyles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace NormativeDialogs {

using CalculatorDialogSupport::WithId;
using GuardDialogParts::SelectedId;

namespace {
constexpr int Iso13857SlotType = 1;
constexpr int Iso13857HandPart = 2;
} // namespace

CISO13857_1Dlg::CISO13857_1Dlg(QWidget* parent, const RisksAssessmentSpace::collectionOfValueItemForDialog* parentValues)
    : CISO13857Tab(parent, parentValues, TemplateId, OpeningTableName)
{
    build();
}

void CISO13857_1Dlg::build()
{
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    m_editZoneHeight = GuardDialogParts::WholeNumberEdit(this, IdZoneHeight, 2147483647.0f,
                                                       [this](double a) { return m_reach.WholeHeight(a); });
    m_cmbStructureHeight = WithId(new QComboBox(this), IdStructureHeight);
    m_cmbDistance = WithId(new QComboBox(this), IdDistance);
    const struct
    {
        int labelId;
        const char* label;
        int letterId;
        const char* letter;
        QWidget* input;
    } rows[] = {{IdZoneLabel, "Height of dangerous zone:", IdLetterA, "A", m_editZoneHeight},
                {IdStructureLabel, "Height of structure", IdLetterB, "B", m_cmbStructureHeight},
                {IdDistanceLabel, "Horizontal distance to dangerous zone", IdLetterC, "C", m_cmbDistance}};
    int row = 0;
    for (const auto& line : rows) {
        grid->addWidget(WithId(new QLabel(QString::fromLatin1(line.label), this), line.labelId), row, 0);
        grid->addWidget(WithId(new QLabel(QString::fromLatin1(line.letter), this), line.letterId), row, 1);
        grid->addWidget(line.input, row++, 2);
    }
    m_chkLowRisk = WithId(new QCheckBox(QStringLiteral("Use low risk table"), this), IdLowRisk);
    grid->addWidget(m_chkLowRisk, row, 0, 1, 3);
    m_picMain = WithId(new CustomUICtrls::CStaticPicture(this), IdFigure);
    m_picMain->setMinimumSize(160, 120);
    grid->addWidget(m_picMain, 0, 3, row + 1, 1);
    layout->addLayout(grid);
    layout->addWidget(MakeOpeningsPart(QStringLiteral("Structure has apertures")));
    m_chkSlot65 = WithId(new QCheckBox(QStringLiteral("Slot opening is <= 65 mm"), this), IdSlot65);
    layout->addWidget(m_chkSlot65);
    connect(m_editZoneHeight, &QLineEdit::textChanged, this, [this] { OnChangeZoneHeight(); });
    connect(m_cmbStructureHeight, qOverload<int>(&QComboBox::activated), this, [this] { OnSelChangeStructureHeight(); });
    connect(m_cmbDistance, qOverload<int>(&QComboBox::activated), this, [this] { UpdateResult(); });
    connect(m_chkLowRisk, &QCheckBox::clicked, this, [this] { OnBnClickedLowRisk(); });
    connect(m_chkSlot65, &QCheckBox::clicked, this, [this] { ComputeOpening(); });
}

bool CISO13857_1Dlg::OnInitDialog()
{
    CalculatorDialogSupport::TranslateCaptions(this, nullptr, nullptr, true, false);
    m_chkOpenings->setText(m_strOpeningTitle);
    m_chkLowRisk->setText(Text(QStringLiteral("CHECK_USELOWRISKTAB"), m_chkLowRisk->text()));
    m_chkSlot65->setText(Text(QStringLiteral("LABEL_SLOTOB65"), m_chkSlot65->text()));
    m_strAddMeasureNote = Text(QStringLiteral("MSG_REQUIREADDMEASURE"),
                               QStringLiteral("A structure lower than 1400 mm needs additional safety measures."));
    readReachTable(HighRiskTable);
    if (m_reach.HazardHeights().empty() || !ReadOpeningLists())
        return false;
    m_savedValues.SetDialog(&m_controls);
    // The table first: the heights and distances are those of the table the measure used.
    int lowRisk = 0;
    m_savedValues.SyncByteValue(IdLowRisk, &lowRisk, 0, false);
    m_chkLowRisk->setChecked(lowRisk != 0);
    if (lowRisk != 0)
        readReachTable(LowRiskTable);
    int a = 0;
    m_savedValues.SyncLongValue(IdZoneHeight, &a, 0, false);
    {
        // Shown once, with the restored structure height, below.
        const QSignalBlocker quiet(m_editZoneHeight);
        m_editZoneHeight->SetValue(float(a));
    }
    OnChangeZoneHeight();
    if (m_savedValues.SyncLongValue(IdStructureHeight, nullptr, 0, true))
        OnSelChangeStructureHeight();
    int slot = 0;
    m_savedValues.SyncByteValue(IdSlot65, &slot, 0, false);
    m_chkSlot65->setChecked(slot != 0);
    RestoreOpeningValues();
    OnSelChangeBodyPart();
    OnBnClickedOpenings();
    m_bInitDone = true;
    ComputeOpening();
    UpdateResult();
    return true;
}

void CISO13857_1Dlg::readReachTable(const QString& table)
{
    m_strReachTable = table;
    if (CQentarLanguageDb* db = GuardDialogParts::LanguageDb())
        m_reach = NormTableReader::ReadReachingOver(*db, table, QStringLiteral("AlturaZona"), QStringLiteral("AlturaEstructura"),
                                                    QStringLiteral("DistH"));
    m_nMaxZoneHeight = std::max(0, m_reach.MaxHazardHeight());
}

int CISO13857_1Dlg::zoneHeight() const
{
    return GuardDialogParts::WholeValue(m_editZoneHeight);
}

void CISO13857_1Dlg::OnChangeZoneHeight()
{
    ShowFigure(GuardDialogParts::ImageFile(m_strReachTable + QStringLiteral(".jpg")));
    const int a = zoneHeight();
    const bool inTable = a <= m_nMaxZoneHeight;
    m_cmbStructureHeight->setEnabled(inTable);
    m_cmbDistance->setEnabled(inTable);
    if (!inTable) {
        m_cmbStructureHeight->clear();
        m_cmbDistance->clear();
    } else if (m_reach.FindTableHeight(a, SelectedId(m_cmbStructureHeight)) != -1) {
        fillStructureHeights();
        return;
    } else if (m_bInitDone) {
        CalculatorDialogSupport::Message(
            Text(QStringLiteral("IDC_DLGEN294ERR2"), QStringLiteral("There is no height close to the specified.")), MsgBox::MB_ICONEXCLAMATION);
    }
    UpdateResult();
}

// A new height a keeps the structure the engineer chose.
void CISO13857_1Dlg::fillStructureHeights()
{
    if (GuardDialogParts::ListStructureHeights(m_cmbStructureHeight, m_reach))
        OnSelChangeStructureHeight();
}

void CISO13857_1Dlg::OnSelChangeStructureHeight()
{
    GuardDialogParts::ListDistances(m_cmbDistance, m_reach, zoneHeight(), SelectedId(m_cmbStructureHeight));
    UpdateResult();
}

void CISO13857_1Dlg::OnBnClickedLowRisk()
{
    readReachTable(m_chkLowRisk->isChecked() ? LowRiskTable : HighRiskTable);
    OnChangeZoneHeight();
}

void CISO13857_1Dlg::UpdateResult()
{
    m_strResult = GuardDialogParts::ReachingOverText(zoneHeight(), SelectedId(m_cmbStructureHeight), SelectedId(m_cmbDistance),
                                                     m_nMaxZoneHeight, m_chkLowRisk->isChecked(), m_strAddMeasureNote);
    AppendOpenings();
    ComposeFigure(true);
    emit Changed();
}

int CISO13857_1Dlg::OpeningDistance(int type, int part, int distance, QString& note) const
{
    if (!m_chkSlot65->isChecked() || type != Iso13857SlotType || part != Iso13857HandPart)
        return distance;
    note = Text(QStringLiteral("LABEL_THUMBEX"),
                QStringLiteral("Length of the slot is \u226465mm, thumb acts as a stop, distance reduced to \u2265200mm"));
    return ThumbStopDistance;
}

void CISO13857_1Dlg::OnBodyPartChosen()
{
    const bool slotOfTheHand = SelectedId(m_cmbBodyPart) == Iso13857HandPart && SelectedId(m_cmbOpeningType) == Iso13857SlotType;
    m_chkSlot65->setEnabled(slotOfTheHand);
    m_chkSlot65->setVisible(slotOfTheHand);
}

bool CISO13857_1Dlg::ValidateTab(bool showMessages)
{
    if (OpeningsOn()) {
        if (!OpeningAccepted(showMessages, QStringLiteral("You must enter a size for the hole.\nThe size of the hole will "
                                                          "depend on the selected body part.")))
            return false;
        saveValues();
        return true;
    }
    saveValues();
    return !m_strResult.isEmpty();
}

bool CISO13857_1Dlg::saveValues()
{
    return SaveOpeningValues()
        && m_savedValues.UpdateValue(IdZoneHeight, QVariant::fromValue<qint32>(zoneHeight()))
        && m_savedValues.UpdateValue(IdStructureHeight, QVariant::fromValue<qint32>(SelectedId(m_cmbStructureHeight)))
        && m_savedValues.UpdateValue(IdLowRisk, QVariant::fromValue<quint8>(m_chkLowRisk->isChecked() ? 1 : 0))
        && m_savedValues.UpdateValue(IdSlot65, QVariant::fromValue<quint8>(m_chkSlot65->isChecked() ? 1 : 0));
}

} // namespace NormativeDialogs
