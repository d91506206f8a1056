#include "norms/dialogs/CISO13857Tab.h"

#include "app/CQentarLanguageDb.h"
#include "services/IAppInterface.h"
#include "app/NormTableReader.h"
#include "controls/CNumEditCtrl.h"
#include "controls/CStaticPicture.h"
#include "norms/dialogs/CalculatorDialogSupport.h"
#include "norms/dialogs/CalculatorPictures.h"
#include "platform/MessageBoxStyles.h"
#include "serialization/SafeFormat.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>

namespace NormativeDialogs {

using CalculatorDialogSupport::WithId;
using GuardDialogParts::SelectedId;

namespace {
// The report's figure: twice the sampling width by six times its height, three pictures high.
constexpr int Iso13857FigureWidths = 2;
constexpr int Iso13857FigureHeights = 6;
constexpr int Iso13857FigureCells = 3;
// The opening type a new tab starts at: square.
constexpr int Iso13857FirstOpeningType = 2;
} // namespace

CISO13857Tab::CISO13857Tab(QWidget* parent, const RisksAssessmentSpace::collectionOfValueItemForDialog* parentValues,
                           int templateId, const QString& openingTable)
    : QWidget(parent), m_controls(this), m_strOpeningTable(openingTable), m_templateId(templateId)
{
    if (parentValues)
        m_savedValues = parentValues->GetSubCollection(quint32(templateId));
    m_savedValues.SetDialogId(quint32(templateId));
    m_strOpeningTitle = Text(QStringLiteral("LABEL_HASOBERTURES"), QStringLiteral("Structure has apertures"));
}

CISO13857Tab::~CISO13857Tab()
{
    m_savedValues.SetDialog(nullptr);
}

QString CISO13857Tab::Text(const QString& key, const QString& english)
{
    return CalculatorDialogSupport::Text(key, english);
}

QWidget* CISO13857Tab::MakeOpeningsPart(const QString& openingsCaption)
{
    auto* part = new QWidget(this);
    auto* layout = new QVBoxLayout(part);
    layout->setContentsMargins(0, 0, 0, 0);
    m_chkOpenings = WithId(new QCheckBox(openingsCaption, part), IdOpenings);
    layout->addWidget(m_chkOpenings);
    auto* groups = new QHBoxLayout;
    auto* hole = WithId(new QGroupBox(QStringLiteral("Hole data:"), part), IdHoleGroup);
    auto* holeGrid = new QGridLayout(hole);
    m_stcSize = WithId(new QLabel(QStringLiteral("Hole size (a) in mm:"), hole), IdSizeLabel);
    m_editOpeningSize = GuardDialogParts::WholeNumberEdit(hole, IdOpeningSize, 2147483647.0f, WholeNumberField::Up);
    m_stcOpeningRange = WithId(new QLabel(hole), IdOpeningRange);
    m_cmbOpeningType = WithId(new QComboBox(hole), IdOpeningType);
    m_picOpeningType = WithId(new CustomUICtrls::CStaticPicture(hole), IdOpeningTypeFigure);
    holeGrid->addWidget(m_stcSize, 0, 0);
    holeGrid->addWidget(m_editOpeningSize, 0, 1);
    holeGrid->addWidget(m_stcOpeningRange, 1, 0, 1, 2);
    holeGrid->addWidget(m_cmbOpeningType, 2, 0, 1, 2);
    holeGrid->addWidget(m_picOpeningType, 0, 2, 3, 1);
    auto* member = WithId(new QGroupBox(QStringLiteral("Member part:"), part), IdPartGroup);
    auto* memberGrid = new QGridLayout(member);
    m_cmbBodyPart = WithId(new QComboBox(member), IdBodyPart);
    m_picBodyPart = WithId(new CustomUICtrls::CStaticPicture(member), IdBodyPartFigure);
    memberGrid->addWidget(m_cmbBodyPart, 0, 0);
    memberGrid->addWidget(m_picBodyPart, 0, 1, 2, 1);
    for (CustomUICtrls::CStaticPicture* view : {m_picOpeningType, m_picBodyPart})
        view->setMinimumSize(100, 75);
    groups->addWidget(hole);
    groups->addWidget(member);
    layout->addLayout(groups);
    connect(m_chkOpenings, &QCheckBox::clicked, this, [this] { OnBnClickedOpenings(); });
    connect(m_editOpeningSize, &QLineEdit::textChanged, this, [this] {
        if (m_bInitDone)
            ComputeOpening();
    });
    connect(m_cmbOpeningType, qOverload<int>(&QComboBox::activated), this, [this] { OnSelChangeOpeningType(); });
    connect(m_cmbBodyPart, qOverload<int>(&QComboBox::activated), this, [this] { OnSelChangeBodyPart(); });
    return part;
}

bool CISO13857Tab::ReadOpeningLists()
{
    if (CQentarLanguageDb* db = GuardDialogParts::LanguageDb())
        m_openings = NormTableReader::ReadOpenings(*db, m_strOpeningTable);
    if (m_openings.PartIds().empty() || m_openings.TypeIds().empty())
        return false;
    GuardDialogParts::FillIdList(m_cmbBodyPart, m_openings.PartIds(), GuardDialogParts::PartsTable);
    GuardDialogParts::FillIdList(m_cmbOpeningType, m_openings.TypeIds(), GuardDialogParts::TypesTable);
    return true;
}

bool CISO13857Tab::OpeningsOn() const
{
    return m_chkOpenings->isChecked();
}

void CISO13857Tab::EnableOpenings(bool on)
{
    for (QWidget* input : std::initializer_list<QWidget*>{m_editOpeningSize, m_cmbOpeningType, m_cmbBodyPart,
                                                          m_picOpeningType, m_picBodyPart, m_stcSize})
        input->setEnabled(on);
}

void CISO13857Tab::ShowFigure(const QString& path)
{
    if (path.isEmpty() || !m_imgMain.load(path)) {
        m_imgMain = QImage();
        m_picMain->RemovePicture();
        return;
    }
    m_picMain->SetImage(&m_imgMain);
}

bool CISO13857Tab::loadRowFigure(const QString& table, QComboBox* list, CustomUICtrls::CStaticPicture* view, QImage& image)
{
    image = QImage();
    const QString name = GuardDialogParts::FigureById(table, SelectedId(list));
    if (name.isEmpty()) {
        view->RemovePicture();
        return false;
    }
    const QString path = GuardDialogParts::ImageFile(name);
    if (!image.load(path)) {
        image = QImage();
        view->RemovePicture();
        GuardDialogParts::ReportMissingImage(path);
        return false;
    }
    view->SetImage(&image);
    return true;
}

void CISO13857Tab::ComputeOpening()
{
    m_strOpeningText.clear();
    m_imgBodyPart = QImage();
    m_picBodyPart->RemovePicture();
    if (!OpeningsOn()) {
        ShowOpeningRange();
        return;
    }
    if (m_cmbOpeningType->currentIndex() < 0 || m_cmbBodyPart->currentIndex() < 0)
        return;
    const int type = SelectedId(m_cmbOpeningType);
    const int size = GuardDialogParts::WholeValue(m_editOpeningSize);
    // The size and the shape decide which body part reaches through.
    if (const std::optional<OpeningRow> reached = m_openings.Find(size, type)) {
        if (!GuardDialogParts::SelectId(m_cmbBodyPart, reached->part)) {
            CalculatorDialogSupport::Message(QStringLiteral("ERROR: Body part selection error, body part id not found"),
                                             MsgBox::MB_OK | MsgBox::MB_ICONERROR);
            return;
        }
        OnSelChangeBodyPart();
        QString note;
        const int distance = OpeningDistance(type, reached->part, reached->distance, note);
        const QString partName = GuardDialogParts::NameById(GuardDialogParts::PartsTable, reached->part);
        const QString typeName = GuardDialogParts::NameById(GuardDialogParts::TypesTable, type);
        if (!partName.isEmpty() && !typeName.isEmpty()) {
            m_strOpeningText = SafeFormat(Text(QStringLiteral("IDC_EN294_4ERR4"), QStringLiteral("- %s, hole %s, a = %d mm, ds = %d mm")),
                                          {partName, typeName, size, distance});
            if (!note.isEmpty())
                m_strOpeningText += QStringLiteral("\n") + note;
        }
    } else {
        m_strOpeningText = Text(QStringLiteral("IDC_EN294_4ERR1"), QStringLiteral("Size of hole is not valid for the selected body part"));
    }
    UpdateResult();
    ShowOpeningRange();
}

int CISO13857Tab::OpeningDistance(int, int, int distance, QString&) const
{
    return distance;
}

void CISO13857Tab::ShowOpeningRange()
{
    if (m_cmbOpeningType->currentIndex() < 0 || m_cmbBodyPart->currentIndex() < 0) {
        m_stcOpeningRange->clear();
        return;
    }
    m_stcOpeningRange->setText(
        GuardDialogParts::SizeRangeText(m_openings, SelectedId(m_cmbOpeningType), SelectedId(m_cmbBodyPart)));
}

void CISO13857Tab::OnSelChangeOpeningType()
{
    if (m_cmbOpeningType->currentIndex() < 0)
        return;
    loadRowFigure(GuardDialogParts::TypesTable, m_cmbOpeningType, m_picOpeningType, m_imgOpeningType);
    // A missing figure does not keep the distance from being computed.
    ComputeOpening();
    UpdateResult();
}

void CISO13857Tab::OnSelChangeBodyPart()
{
    if (m_cmbBodyPart->currentIndex() < 0)
        return;
    OnBodyPartChosen();
    loadRowFigure(GuardDialogParts::PartsTable, m_cmbBodyPart, m_picBodyPart, m_imgBodyPart);
    UpdateResult();
    ShowOpeningRange();
}

void CISO13857Tab::OnBnClickedOpenings()
{
    EnableOpenings(OpeningsUsable());
    if (OpeningsOn()) {
        OnSelChangeBodyPart();
        OnSelChangeOpeningType();
    } else {
        m_strOpeningText.clear();
    }
    UpdateResult();
}

void CISO13857Tab::AppendOpenings()
{
    if (OpeningsOn())
        m_strResult += QStringLiteral("\r\n") + m_strOpeningTitle + QStringLiteral(":\r\n") + m_strOpeningText;
}

void CISO13857Tab::ComposeFigure(bool withMain)
{
    m_imgComposed = QImage();
    if (!withMain || m_imgMain.isNull())
        return;
    if (!OpeningsOn()) {
        m_imgComposed = m_imgMain.copy();
        return;
    }
    const IAppInterface* app = IAppInterface::instance();
    if (!app)
        return;
    const QSize size(int(Iso13857FigureWidths * app->GetMaxSamplingXRes()), int(Iso13857FigureHeights * app->GetMaxSamplingYRes()));
    m_imgComposed = CalculatorPictures::ComposeFigure({m_imgMain, m_imgBodyPart, m_imgOpeningType}, Iso13857FigureCells, size);
}

bool CISO13857Tab::OpeningAccepted(bool showMessages, const QString& sizeMessage) const
{
    if (m_cmbOpeningType->currentIndex() < 0 || m_cmbBodyPart->currentIndex() < 0) {
        if (showMessages)
            CalculatorDialogSupport::Message(
                Text(QStringLiteral("IDC_EN294_4ERR2"), QStringLiteral("You must select a type of hole and a body part")), MsgBox::MB_OK);
        return false;
    }
    if (m_openings.Find(GuardDialogParts::WholeValue(m_editOpeningSize), SelectedId(m_cmbOpeningType), SelectedId(m_cmbBodyPart)))
        return true;
    if (showMessages)
        CalculatorDialogSupport::Message(Text(QStringLiteral("IDC_EN294_4ERR3"), sizeMessage), MsgBox::MB_OK);
    return false;
}

void CISO13857Tab::RestoreOpeningValues()
{
    int size = 0;
    m_savedValues.SyncLongValue(IdOpeningSize, &size, 0, false);
    m_editOpeningSize->SetValue(float(size));
    m_savedValues.SyncLongValue(IdOpeningType, nullptr, 0, true);
    m_savedValues.SyncLongValue(IdBodyPart, nullptr, 0, true);
    int openings = 0;
    m_savedValues.SyncByteValue(IdOpenings, &openings, 0, false);
    m_chkOpenings->setChecked(openings != 0);
    if (m_cmbBodyPart->currentIndex() < 0 && m_cmbBodyPart->count() > 0)
        m_cmbBodyPart->setCurrentIndex(0);
    if (m_cmbOpeningType->currentIndex() < 0)
        GuardDialogParts::SelectId(m_cmbOpeningType, Iso13857FirstOpeningType);
}

bool CISO13857Tab::SaveOpeningValues()
{
    if (!m_bInitDone || m_savedValues.GetItemCount() == 0)
        return false;
    return m_savedValues.UpdateValue(IdOpeningSize, QVariant::fromValue<qint32>(GuardDialogParts::WholeValue(m_editOpeningSize)))
        && m_savedValues.UpdateValue(IdOpeningType, QVariant::fromValue<qint32>(SelectedId(m_cmbOpeningType)))
        && m_savedValues.UpdateValue(IdBodyPart, QVariant::fromValue<qint32>(SelectedId(m_cmbBodyPart)))
        && m_savedValues.UpdateValue(IdOpenings, QVariant::fromValue<quint8>(OpeningsOn() ? 1 : 0));
}

} // namespace NormativeDialogs
