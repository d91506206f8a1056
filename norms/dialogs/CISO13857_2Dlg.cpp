#include "norms/dialogs/CISO13857_2Dlg.h"

#include "app/NormTableReader.h"
#include "controls/CNumEditCtrl.h"
#include "controls/CStaticPicture.h"
#include "norms/dialogs/CalculatorDialogSupport.h"
#include "platform/MessageBoxStyles.h"
#include "serialization/SafeFormat.h"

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
// The largest gap the edit takes, as the program always stored it.
constexpr float Iso13857MaxGap = 32767.0f;
} // namespace

CISO13857_2Dlg::CISO13857_2Dlg(QWidget* parent, const RisksAssessmentSpace::collectionOfValueItemForDialog* parentValues)
    : CISO13857Tab(parent, parentValues, TemplateId, OpeningTableName)
{
    build();
}

void CISO13857_2Dlg::build()
{
    auto* layout = new QVBoxLayout(this);
    m_chkHole = WithId(new QCheckBox(QStringLiteral("Structure has a hole"), this), IdHole);
    layout->addWidget(m_chkHole);
    auto* grid = new QGridLayout;
    m_stcHoleSize = WithId(new QLabel(QStringLiteral("Size of hole (h) in mm:"), this), IdHoleSizeLabel);
    m_editHoleSize = GuardDialogParts::WholeNumberEdit(this, IdHoleSize, Iso13857MaxGap, WholeNumberField::Up);
    m_stcCase = WithId(new QLabel(QStringLiteral("Case:"), this), IdCaseLabel);
    m_cmbCase = WithId(new QComboBox(this), IdCase);
    m_picMain = WithId(new CustomUICtrls::CStaticPicture(this), IdFigure);
    m_picMain->setMinimumSize(160, 120);
    grid->addWidget(m_stcHoleSize, 0, 0);
    grid->addWidget(m_editHoleSize, 0, 1);
    grid->addWidget(m_stcCase, 1, 0);
    grid->addWidget(m_cmbCase, 1, 1);
    grid->addWidget(m_picMain, 0, 2, 2, 1);
    layout->addLayout(grid);
    layout->addWidget(MakeOpeningsPart(QStringLiteral("Structure has apertures")));
    connect(m_chkHole, &QCheckBox::clicked, this, [this] { OnBnClickedHole(); });
    connect(m_editHoleSize, &QLineEdit::textChanged, this, [this] { UpdateResult(); });
    connect(m_cmbCase, qOverload<int>(&QComboBox::activated), this, [this] { OnSelChangeCase(); });
}

bool CISO13857_2Dlg::OnInitDialog()
{
    CalculatorDialogSupport::TranslateCaptions(this, nullptr, nullptr, true, false);
    m_chkHole->setText(Text(QStringLiteral("LABEL_SHASAHOLE"), m_chkHole->text()));
    m_chkOpenings->setText(m_strOpeningTitle);
    if (CQentarLanguageDb* db = GuardDialogParts::LanguageDb())
        m_holes = NormTableReader::ReadAccessCases(*db, HoleTable);
    if (m_holes.TypeIds().empty() || !ReadOpeningLists())
        return false;
    GuardDialogParts::FillIdList(m_cmbCase, m_holes.TypeIds(), CasesTable);
    m_savedValues.SetDialog(&m_controls);
    int hole = 0;
    m_savedValues.SyncByteValue(IdHole, &hole, 0, false);
    m_chkHole->setChecked(hole != 0);
    m_savedValues.SyncLongValue(IdCase, nullptr, 0, true);
    int size = 0;
    m_savedValues.SyncLongValue(IdHoleSize, &size, 0, false);
    {
        const QSignalBlocker quiet(m_editHoleSize);
        m_editHoleSize->SetValue(float(size));
    }
    RestoreOpeningValues();
    if (m_cmbCase->currentIndex() < 0 && m_cmbCase->count() > 0)
        m_cmbCase->setCurrentIndex(0);
    OnSelChangeCase();
    OnSelChangeBodyPart();
    OnSelChangeOpeningType();
    OnBnClickedHole();
    m_bInitDone = true;
    ComputeOpening();
    return true;
}

int CISO13857_2Dlg::holeSize() const
{
    return GuardDialogParts::WholeValue(m_editHoleSize);
}

bool CISO13857_2Dlg::OpeningsUsable() const
{
    return m_chkHole->isChecked() && OpeningsOn();
}

void CISO13857_2Dlg::OnBnClickedHole()
{
    const bool hole = m_chkHole->isChecked();
    for (QWidget* input : std::initializer_list<QWidget*>{m_stcCase, m_stcHoleSize, m_editHoleSize, m_cmbCase, m_picMain, m_chkOpenings})
        input->setEnabled(hole);
    EnableOpenings(OpeningsUsable());
    OnSelChangeCase();
    OnSelChangeOpeningType();
}

void CISO13857_2Dlg::OnSelChangeCase()
{
    if (m_cmbCase->currentIndex() < 0)
        return;
    const QString name = GuardDialogParts::FigureById(CasesTable, SelectedId(m_cmbCase));
    const QString path = name.isEmpty() ? QString() : GuardDialogParts::ImageFile(name);
    ShowFigure(path);
    if (!path.isEmpty() && m_imgMain.isNull())
        GuardDialogParts::ReportMissingImage(path);
    UpdateResult();
}

void CISO13857_2Dlg::UpdateResult()
{
    if (m_cmbCase->currentIndex() < 0)
        return;
    m_strResult.clear();
    if (m_chkHole->isChecked()) {
        const QString caption = m_chkHole->text();
        const int kind = SelectedId(m_cmbCase);
        if (const std::optional<OpeningRow> row = m_holes.Find(holeSize(), kind)) {
            if (!GuardDialogParts::NameById(CasesTable, kind).isEmpty())
                m_strResult = caption + QStringLiteral("\r\n") + QString::asprintf("ds >= %d mm.", row->distance);
            AppendOpenings();
        } else {
            m_strResult = caption + QStringLiteral("\r\n")
                + Text(QStringLiteral("IDC_EN811_ERR3"), QStringLiteral("Hole size is not valid for selected case"));
        }
    }
    ComposeFigure(m_chkHole->isChecked());
    emit Changed();
}

bool CISO13857_2Dlg::ValidateTab(bool showMessages)
{
    if (!m_chkHole->isChecked()) {
        saveValues();
        return true;
    }
    if (holeSize() <= 0) {
        if (showMessages)
            CalculatorDialogSupport::Message(Text(QStringLiteral("IDC_EN294_4ERR5"), QStringLiteral("You must enter a size for the hole.")),
                                             MsgBox::MB_OK);
        return false;
    }
    // A gap the table does not cover gives no distance to keep.
    if (m_cmbCase->currentIndex() < 0 || !m_holes.Find(holeSize(), SelectedId(m_cmbCase))) {
        if (showMessages)
            CalculatorDialogSupport::Message(Text(QStringLiteral("IDC_EN811_ERR1"),
                                                  QStringLiteral("You must enter a size for the hole.\nSize depends on selected case.")),
                                             MsgBox::MB_OK);
        return false;
    }
    if (OpeningsOn()
        && !OpeningAccepted(showMessages, QStringLiteral("You must enter a size for the aperture.\nThe size of the aperture will "
                                                         "depend on the selected body part.")))
        return false;
    saveValues();
    return true;
}

bool CISO13857_2Dlg::saveValues()
{
    return SaveOpeningValues() && m_savedValues.UpdateValue(IdHoleSize, QVariant::fromValue<qint32>(holeSize()))
        && m_savedValues.UpdateValue(IdCase, QVariant::fromValue<qint32>(SelectedId(m_cmbCase)))
        && m_savedValues.UpdateValue(IdHole, QVariant::fromValue<quint8>(m_chkHole->isChecked() ? 1 : 0));
}

} // namespace NormativeDialogs
