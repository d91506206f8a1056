#include "norms/dialogs/CEN999ScannerDlg.h"

#include "controls/CMFCButtonEx.h"
#include "controls/CNumEditCtrl.h"
#include "controls/CStaticPicture.h"
#include "controls/CSpellCheckEdit.h"
#include "norms/GuardSafetyDistance.h"
#include "norms/ScannerSafetyDistance.h"
#include "norms/dialogs/CalculatorDialogSupport.h"
#include "serialization/SafeFormat.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace NormativeDialogs {

using CalculatorDialogSupport::WithId;
namespace Scanner = ScannerSafetyDistance;

namespace {
constexpr int ScannerAppliedLabelId = 1341;
constexpr int ScannerPreResultLabelId = 1342;
constexpr int ScannerAddInfoLabelId = 1343;
constexpr int ScannerLabelC = 1079;
constexpr int ScannerLabelFieldHeight = 1473;
constexpr int ScannerLabelResolution = 1483;
constexpr int ScannerLabelZg = 1470;
constexpr int ScannerLabelZr = 1471;
constexpr int ScannerLabelMachineTime = 1474;
constexpr int ScannerLabelScannerTime = 1472;
// The inputs are stored as 16-bit integers; a larger value would come back as another.
constexpr float ScannerMaxInput = 32767.0f;

// The units of the fields: lengths in millimetres, times in milliseconds.
enum ScannerUnit { Millimetres, Milliseconds };

// A number field with its label, its unit, the value it opens with and the one a measure saved
// without it restores.
struct ScannerField
{
    int id;
    int labelId;
    const char* label;
    int opening;
    int savedDefault;
    ScannerUnit unit = Millimetres;
};
const ScannerField ScannerLengthFields[] = {
    {CEN999ScannerDlg::IdStoppingDistance, 1448, "Stopping distance (Sa):", 0, 0},
    {CEN999ScannerDlg::IdLengthZg, 1449, "General safety supplement (Zg):", 150, 150},
    {CEN999ScannerDlg::IdLengthZr, 1450, "Supplement for errors associated with reflection effects (Zr):", 200, 200},
    {CEN999ScannerDlg::IdLengthZf, 1451, "Clearance between the reference plane and the vehicle (Zf):", 0, 0},
    {CEN999ScannerDlg::IdBrakeWear, 1452, "Supplemental margin for brake wear (Zb):", 0, 0},
};
const ScannerField ScannerWidthFields[] = {
    {CEN999ScannerDlg::IdVehicleWidth, 1455, "Vehicle width (Fb):", 0, 0},
    {CEN999ScannerDlg::IdWidthZg, 1456, "General Safety supplement (Zg):", 100, 100},
    {CEN999ScannerDlg::IdWidthZr, 1457, "Supplement for errors associated with reflection effects (Zr):", 200, 200},
    {CEN999ScannerDlg::IdWidthZf, 1458, "Clearance between the reference plane and the vehicle (Zf):", 0, 0},
};
const ScannerField ScannerStationaryFields[] = {
    {CEN999ScannerDlg::IdMachineTime, ScannerLabelMachineTime, "Stopping machine time (Tm):", 0, 0, Milliseconds},
    {CEN999ScannerDlg::IdScannerTime, ScannerLabelScannerTime, "Scanner response time (Ts):", 0, 0, Milliseconds},
    // EN ISO 13855's horizontal field adds no general supplement: the engineer enters the one
    // the scanner's maker asks for.
    {CEN999ScannerDlg::IdZg, ScannerLabelZg, "General safety supplement (Zg):", 0, 150},
    {CEN999ScannerDlg::IdZr, ScannerLabelZr, "Supplement for errors associated with\n reflection effects (Zr):", 0, 0},
    {CEN999ScannerDlg::IdSupplementC, ScannerLabelC, "Distance supplement (C):", 1200, 0},
    {CEN999ScannerDlg::IdFieldHeight, ScannerLabelFieldHeight, "Height of the detection field (Hd):", 0, 0},
    {CEN999ScannerDlg::IdResolution, ScannerLabelResolution, "Barrier resolution (d):", 0, 0},
};

template <class Visit>
void forEachScannerField(Visit visit)
{
    for (const ScannerField& field : ScannerLengthFields)
        visit(field);
    for (const ScannerField& field : ScannerWidthFields)
        visit(field);
    for (const ScannerField& field : ScannerStationaryFields)
        visit(field);
}

// The unit shown after a field, in the language's symbols.
QLabel* unitLabel(ScannerUnit unit, QWidget* parent)
{
    const QString symbol = unit == Milliseconds ? CalculatorDialogSupport::Text(QStringLiteral("LABEL_UNIT_MS"), QStringLiteral("ms"))
                                                : CalculatorDialogSupport::Text(QStringLiteral("LABEL_UNIT_MM"), QStringLiteral("mm"));
    return new QLabel(symbol, parent);
}

const char* const ScannerFigures[] = {"EN-999-SCANNER-SH.jpg", "EN-999-SCANNER-SVB.jpg", "EN-999-SCANNER-SVH.jpg"};
} // namespace

CEN999ScannerDlg::CEN999ScannerDlg(QWidget* parent, const RisksAssessmentSpace::collectionOfValueItemForDialog* values,
                                   const RisksAssessmentSpace::collectionOfValueItemForDialog* values2)
    : CSafetyDistanceDlg(TemplateId, parent, values, values2)
{
    build();
}

CustomUICtrls::CNumEditCtrl* CEN999ScannerDlg::addField(QWidget* parent, QGridLayout* grid, int row, int id)
{
    // A higher field is granted a smaller supplement, a vehicle closer to the floor a larger one.
    const bool lowerIsSafer = id == IdFieldHeight || id == IdLengthZf;
    CustomUICtrls::CNumEditCtrl* field = MakeNumberField(id, lowerIsSafer ? WholeNumberField::Down : WholeNumberField::Up);
    field->setParent(parent);
    field->SetRange(0.0f, ScannerMaxInput);
    grid->addWidget(field, row, 1);
    m_fields[id] = field;
    connect(field, &QLineEdit::textChanged, this, [this, id] { onFieldChanged(id); });
    return field;
}

QWidget* CEN999ScannerDlg::buildMobile()
{
    auto* box = new QWidget(this);
    auto* layout = new QHBoxLayout(box);
    auto fill = [this](QGroupBox* group, const auto& fields) {
        auto* grid = new QGridLayout(group);
        grid->setColumnStretch(1, 1);
        int row = 0;
        for (const ScannerField& field : fields) {
            m_labels[field.labelId] = WithId(new QLabel(QString::fromUtf8(field.label), group), field.labelId);
            grid->addWidget(m_labels[field.labelId], row, 0);
            grid->addWidget(unitLabel(field.unit, group), row, 2);
            addField(group, grid, row++, field.id);
        }
    };
    m_lengthGroup = WithId(new QGroupBox(QStringLiteral("Length of the protective field:"), box), IdLengthGroup);
    m_widthGroup = WithId(new QGroupBox(QStringLiteral("Width of the protective field:"), box), IdWidthGroup);
    fill(m_lengthGroup, ScannerLengthFields);
    fill(m_widthGroup, ScannerWidthFields);
    layout->addWidget(m_lengthGroup);
    layout->addWidget(m_widthGroup);
    return box;
}

QWidget* CEN999ScannerDlg::buildStationary()
{
    auto* box = new QWidget(this);
    auto* grid = new QGridLayout(box);
    m_approachGroup = new QButtonGroup(this);
    const std::pair<int, const char*> approaches[] = {{IdHorizontal, "Horizontal approach"},
                                                      {IdVerticalBody, "Vertical approach (body)"},
                                                      {IdVerticalHands, "Vertical approach (hands)"}};
    int row = 0;
    for (const auto& [id, text] : approaches) {
        auto* radio = WithId(new QRadioButton(QString::fromLatin1(text), box), id);
        m_approachGroup->addButton(radio, row);
        grid->addWidget(radio, row++, 0, 1, 3);
    }
    grid->addWidget(MakePreventStartBox(), row++, 0, 1, 3);
    for (const ScannerField& field : ScannerStationaryFields) {
        m_labels[field.labelId] = WithId(new QLabel(QString::fromUtf8(field.label), box), field.labelId);
        grid->addWidget(m_labels[field.labelId], row, 0);
        grid->addWidget(unitLabel(field.unit, box), row, 2);
        addField(box, grid, row++, field.id);
    }
    connect(m_approachGroup, &QButtonGroup::idClicked, this, [this] { ApplyApproach(); });
    connect(m_chkPreventStart, &QCheckBox::clicked, this, [this] { OnBnClickedPreventStart(); });
    return box;
}

void CEN999ScannerDlg::build()
{
    setWindowTitle(QStringLiteral("Scanners"));
    auto* layout = new QVBoxLayout(this);
    QVBoxLayout* content = CalculatorDialogSupport::MakeScrolledContent(this, *layout);
    content->addWidget(WithId(new QLabel(QStringLiteral("Applied corrective actions:"), this), ScannerAppliedLabelId));
    content->addWidget(MakeDescription());
    content->addWidget(WithId(new QLabel(QStringLiteral("Preliminary result:"), this), ScannerPreResultLabelId));
    content->addWidget(MakePreResult());
    m_systemGroup = new QButtonGroup(this);
    auto* systems = new QHBoxLayout;
    for (const auto& [id, text] : {std::pair{int(IdMobile), "Mobile system"}, {int(IdStationary), "Stationary system"}}) {
        auto* radio = WithId(new QRadioButton(QString::fromLatin1(text), this), id);
        m_systemGroup->addButton(radio, id == IdMobile ? Mobile : Stationary);
        systems->addWidget(radio);
    }
    content->addLayout(systems);
    content->addWidget(buildMobile());
    auto* lower = new QHBoxLayout;
    lower->addWidget(buildStationary());
    auto* figure = new QVBoxLayout;
    figure->addWidget(MakeFigureView());
    m_figureNote = WithId(new QLabel(this), IdFigureNote);
    m_figureNote->setWordWrap(true);
    figure->addWidget(m_figureNote);
    lower->addLayout(figure);
    content->addLayout(lower);
    content->addWidget(MakeSafeguardBox());
    content->addWidget(MakeUserImage());
    content->addWidget(MakeResultText());
    content->addWidget(WithId(new QLabel(QStringLiteral("Additional information:"), this), ScannerAddInfoLabelId));
    content->addWidget(MakeInfoEdit());
    layout->addWidget(MakeAssignSFButton());
    layout->addWidget(MakeOkCancelRow());
    connect(m_systemGroup, &QButtonGroup::idClicked, this, [this] { OnBnClickedSystem(); });
    m_bApplying = true;
    forEachScannerField([this](const ScannerField& field) { setField(field.id, field.opening); });
    m_bApplying = false;
    // EN ISO 13855 sizes the field of a stationary scanner; a vehicle's is the other case.
    m_systemGroup->button(Stationary)->setChecked(true);
    m_approachGroup->button(Horizontal)->setChecked(true);
}

void CEN999ScannerDlg::translateTexts()
{
    setWindowTitle(Text(QStringLiteral("IDC_EN999ESCANERDLG"), windowTitle()));
    m_strSlowResponseNote = Text(QStringLiteral("IDC_EN999_SCANNER_SERROR90"), m_strSlowResponseNote);
    m_strToleranceFormat = Text(QStringLiteral("IDC_EN999_SCANNER_VBTOL"), m_strToleranceFormat);
    m_strResolutionError = Text(QStringLiteral("IDC_EN999_SCANNER_ERRRES"), m_strResolutionError);
    m_strHandsResolutionError = Text(QStringLiteral("IDC_EN999_SCANNER_ERRRESHANDS"), m_strHandsResolutionError);
    m_strHeightLimit = Text(QStringLiteral("IDC_EN999HEIGHTLEQ"), m_strHeightLimit);
    m_strHeightTooHigh = Text(QStringLiteral("IDC_EN999HEIGHTNOT1000"), m_strHeightTooHigh);
    m_strHeightNote = Text(QStringLiteral("IDC_EN999BEANSNOTES2"), m_strHeightNote);
    m_strMobileNote = Text(QStringLiteral("IDC_EN999_IEC62064"), m_strMobileNote);
}

bool CEN999ScannerDlg::OnInitDialog()
{
    CTableOpDlg::OnInitDialog();
    TranslateChildControls(true);
    InitSharedParts();
    translateTexts();
    const bool restored = RestoreUserInputValues();
    setField(IdSupplementC, approach() == VerticalBody ? 850 : 1200);
    updateEnabling();
    ApplyApproach(!restored);
    return true;
}

int CEN999ScannerDlg::system() const
{
    return m_systemGroup->checkedId() == Stationary ? Stationary : Mobile;
}

int CEN999ScannerDlg::approach() const
{
    const int id = m_approachGroup->checkedId();
    return id == VerticalBody || id == VerticalHands ? id : Horizontal;
}

int CEN999ScannerDlg::whole(int id) const
{
    return FieldValue(m_fields.at(id));
}

float CEN999ScannerDlg::value(int id) const
{
    return float(whole(id));
}

void CEN999ScannerDlg::setField(int id, int value)
{
    m_fields.at(id)->SetValue(float(value));
}

void CEN999ScannerDlg::onFieldChanged(int id)
{
    if (m_bApplying || !IsInitialized())
        return;
    if (id == IdLengthZf) {
        m_bApplying = true;
        setField(IdLengthZg, Scanner::LengthGeneralSupplement(whole(IdLengthZf)));
        m_bApplying = false;
    }
    CalculateDistance();
}

void CEN999ScannerDlg::updateEnabling()
{
    const bool mobile = system() == Mobile;
    const bool editable = !IsReadOnly();
    auto enable = [this, editable](int fieldId, int labelId, bool on) {
        m_fields.at(fieldId)->setEnabled(on && editable);
        m_labels.at(labelId)->setEnabled(on);
    };
    for (const ScannerField& field : ScannerLengthFields)
        enable(field.id, field.labelId, mobile);
    for (const ScannerField& field : ScannerWidthFields)
        enable(field.id, field.labelId, mobile);
    const int chosen = approach();
    const bool horizontal = !mobile && chosen == Horizontal;
    m_chkPreventStart->setEnabled(horizontal && editable);
    const bool prevented = horizontal && IsPreventStart();
    const bool timed = !mobile && !prevented;
    enable(IdMachineTime, ScannerLabelMachineTime, timed);
    enable(IdScannerTime, ScannerLabelScannerTime, timed);
    enable(IdZg, ScannerLabelZg, horizontal && !prevented);
    enable(IdZr, ScannerLabelZr, horizontal && !prevented);
    enable(IdFieldHeight, ScannerLabelFieldHeight, horizontal);
    enable(IdResolution, ScannerLabelResolution, timed && chosen != Horizontal);
    // C follows the approach; only its label tells whether it counts.
    enable(IdSupplementC, ScannerLabelC, false);
    m_labels.at(ScannerLabelC)->setEnabled(timed && chosen != VerticalHands);
    for (QAbstractButton* radio : m_approachGroup->buttons())
        radio->setEnabled(!mobile && editable);
    for (QAbstractButton* radio : m_systemGroup->buttons())
        radio->setEnabled(editable);
    m_chkSafeguard->setEnabled(editable);
}

void CEN999ScannerDlg::OnBnClickedSystem()
{
    ApplyApproach();
}

void CEN999ScannerDlg::ApplyApproach(bool resetInputs)
{
    m_bApplying = true;
    if (system() == Mobile) {
        m_chkPreventStart->setChecked(false);
        LoadFigure(QStringLiteral("EN-999-SCANNER-MO.jpg"));
        m_figureNote->setText(m_strMobileNote);
    } else {
        const int chosen = approach();
        setField(IdSupplementC, chosen == Horizontal ? 1200 : chosen == VerticalBody ? 850 : 0);
        if (chosen != Horizontal)
            m_chkPreventStart->setChecked(false);
        if (resetInputs) {
            setField(IdZg, 0);
            if (chosen == VerticalBody)
                setField(IdFieldHeight, 0);
        }
        LoadFigure(QString::fromLatin1(ScannerFigures[chosen]));
        m_figureNote->clear();
    }
    m_bApplying = false;
    updateEnabling();
    CalculateDistance();
}

void CEN999ScannerDlg::OnBnClickedPreventStart()
{
    updateEnabling();
    CalculateDistance();
}

void CEN999ScannerDlg::CalculateDistance()
{
    if (system() == Mobile)
        calcMobile();
    else
        calcStationary();
    composeResult();
}

void CEN999ScannerDlg::calcMobile()
{
    const Scanner::Supplements length{value(IdLengthZg), value(IdLengthZr), value(IdLengthZf)};
    const Scanner::Supplements width{value(IdWidthZg), value(IdWidthZr), value(IdWidthZf)};
    const float sa = value(IdStoppingDistance), zb = value(IdBrakeWear), fb = value(IdVehicleWidth);
    const QString lengthLines = m_lengthGroup->title()
        + QString::asprintf("\r\nLd=Sa+Zg+Zr+Zf+Zb\r\nLd=%.0f+%.0f+%.0f+%.0f+%.0f \r\nLd=%d mm", double(sa),
                            double(length.general), double(length.reflection), double(length.clearance), double(zb),
                            Scanner::FieldLength(sa, length, zb));
    const QString widthLines = m_widthGroup->title()
        + QString::asprintf("\r\nAd=Fb+2*(Zg+Zr+Zf)\r\nAd=%.0f+2*(%.0f+%.0f+%.0f)\r\nAd=%d mm", double(fb),
                            double(width.general), double(width.reflection), double(width.clearance),
                            Scanner::FieldWidth(fb, width));
    m_strCalcText = lengthLines + QStringLiteral("\r\n\r\n") + widthLines;
    m_dDistance = 0.0;
    m_bValid = true;
}

void CEN999ScannerDlg::calcStationary()
{
    const int machineMs = whole(IdMachineTime), scannerMs = whole(IdScannerTime);
    switch (approach()) {
    case VerticalBody:
        calcVerticalBody(machineMs, scannerMs);
        break;
    case VerticalHands:
        calcVerticalHands(machineMs, scannerMs);
        break;
    default:
        if (IsPreventStart())
            calcStartPrevented();
        else
            calcHorizontal(machineMs, scannerMs);
        break;
    }
}

void CEN999ScannerDlg::calcHorizontal(int machineMs, int scannerMs)
{
    const int zg = whole(IdZg), zr = whole(IdZr), c = whole(IdSupplementC), height = whole(IdFieldHeight);
    m_dDistance = 0.0;
    if (height > GuardSafetyDistance::MaxDetectionHeight) {
        m_strCalcText = m_strHeightTooHigh;
        m_strCroText[Horizontal].clear();
        m_bValid = false;
        return;
    }
    const double stopTime = GuardSafetyDistance::ResponseTime(machineMs, scannerMs);
    const int distance = Scanner::HorizontalDistance(stopTime, zg, zr, height);
    m_strCalcText = QString::asprintf("S=(1600*((Tm + Ts)/1000))+Zg+Zr+C-(0.4*Hd)\r\n"
                                      "S=(1600*((%d + %d)/1000))+%d+%d+%d-(0.4*%d)",
                                      machineMs, scannerMs, zg, zr, c, height);
    // A field high enough to bring C below its least value is computed with that value.
    const double least = GuardSafetyDistance::ParallelSupplement(height);
    if (double(c) - 0.4 * height < least)
        m_strCalcText += QString::asprintf("\r\nC-(0.4*Hd) < %.0f: %.0f mm", least, least);
    m_strCalcText += QString::asprintf("\r\nS=%d mm", distance);
    m_strCroText[Horizontal] = QString::asprintf(
        "S=(1600*((Tm + Ts)/1000))+Zg+Zr+Cro\r\nS=(1600*((%d + %d)/1000))+%d+%d+%d\r\nS=%d mm", machineMs, scannerMs,
        zg, zr, m_nCro, Scanner::HorizontalReachOverDistance(stopTime, zg, zr, m_nCro));
    m_dDistance = distance;
    m_bValid = true;
}

void CEN999ScannerDlg::calcStartPrevented()
{
    const int height = whole(IdFieldHeight);
    m_dDistance = 0.0;
    if (height > GuardSafetyDistance::MaxStartPreventingHeight) {
        m_strCalcText = SafeFormat(m_strHeightLimit, {GuardSafetyDistance::MaxStartPreventingHeight});
        m_bValid = false;
        return;
    }
    m_strCalcText = StartPreventedText(QString::asprintf("H = %d mm", height), m_strHeightNote);
    m_bValid = true;
}

void CEN999ScannerDlg::calcVerticalBody(int machineMs, int scannerMs)
{
    const int resolution = whole(IdResolution);
    m_dDistance = 0.0;
    if (resolution > Scanner::MaxResolution) {
        refuseField(VerticalBody, m_strResolutionError);
        return;
    }
    const double stopTime = GuardSafetyDistance::ResponseTime(machineMs, scannerMs);
    QString tail = QStringLiteral("\r\n\r\n");
    if (machineMs + scannerMs >= Scanner::SlowResponseMs)
        tail += m_strSlowResponseNote + QStringLiteral("\r\n");
    tail += SafeFormat(m_strToleranceFormat, {Scanner::BodyTolerance(resolution)});
    const int distance = Scanner::BodyDistance(stopTime);
    m_strCalcText = QString::asprintf("S=(1600*((Tm + Ts)/1000))+C\r\nS=(1600*((%d + %d)/1000))+%d\r\nS=%d mm",
                                      machineMs, scannerMs, whole(IdSupplementC), distance)
        + tail;
    m_strCroText[VerticalBody] =
        QString::asprintf("S=(1600*((Tm + Ts)/1000))+Cro\r\nS=(1600*((%d + %d)/1000))+%d\r\nS=%d mm", machineMs,
                          scannerMs, m_nCro, Scanner::BodyReachOverDistance(stopTime, m_nCro))
        + tail;
    m_dDistance = distance;
    m_bValid = true;
}

void CEN999ScannerDlg::calcVerticalHands(int machineMs, int scannerMs)
{
    const int resolution = whole(IdResolution);
    // A coarser field does not detect a hand, and a resolution not entered is none: either
    // would give a distance that is too short.
    if (resolution <= 0 || resolution > GuardSafetyDistance::NarrowDetectionLimit) {
        m_dDistance = 0.0;
        refuseField(VerticalHands, m_strHandsResolutionError);
        return;
    }
    const Scanner::HandsDistance hands =
        Scanner::HandsApproach(GuardSafetyDistance::ResponseTime(machineMs, scannerMs), resolution, m_nCro);
    m_strCalcText =
        QString::asprintf("S=(K*((Tm + Ts)/1000))+8*(d-14)\r\nS=(%d*((%d + %d)/1000))+8*(%d-14)\r\nS=%d mm",
                          hands.speed, machineMs, scannerMs, resolution, hands.distance);
    m_strCroText[VerticalHands] =
        QString::asprintf("S=(K*((Tm + Ts)/1000))+Cro\r\nS=(%d*((%d + %d)/1000))+%d\r\nS=%d mm", hands.reachOverSpeed,
                          machineMs, scannerMs, m_nCro, hands.reachOver);
    m_dDistance = hands.distance;
    m_bValid = true;
}

void CEN999ScannerDlg::refuseField(int approach, const QString& refusal)
{
    m_strCroText[approach].clear();
    m_strCalcText = refusal;
    m_bValid = false;
}

void CEN999ScannerDlg::composeResult()
{
    QString text;
    QString reachOver;
    if (system() == Mobile) {
        text = m_systemGroup->button(Mobile)->text();
    } else {
        text = m_systemGroup->button(Stationary)->text() + QStringLiteral(", ")
            + m_approachGroup->button(approach())->text();
        reachOver = m_strCroText[approach()];
    }
    text += QStringLiteral("\r\n") + m_strCalcText;
    if (IsSafeguard())
        text += SafeguardBlock(QStringLiteral("\n\n"), reachOver);
    ShowResultText(text);
    SetOkEnabled(m_bValid);
}

void CEN999ScannerDlg::OnOK()
{
    if (!m_bValid)
        return;
    m_result.strResult = m_strResultText;
    if (RefusedWithoutPLr())
        return;
    TakeSharedResults(&TableOpResult::strPicture2);
    CTableOpDlg::OnOK();
}

bool CEN999ScannerDlg::SaveUserInputValues()
{
    RisksAssessmentSpace::collectionOfValueItemForDialog& values = SavedValues();
    if (values.GetItemCount() == 0)
        return false;
    bool saved = true;
    forEachScannerField([&](const ScannerField& field) {
        if (field.id != IdSupplementC)
            saved = values.UpdateShortValue(field.id, whole(field.id)) && saved;
    });
    saved = values.UpdateShortValue(IdMobile, system()) && saved;
    saved = values.UpdateShortValue(IdHorizontal, approach()) && saved;
    saved = values.UpdateValue(IdSafeguard, QVariant::fromValue<quint8>(IsSafeguard() ? 1 : 0)) && saved;
    return values.UpdateValue(IdPreventStart, QVariant::fromValue<quint8>(IsPreventStart() ? 1 : 0)) && saved;
}

bool CEN999ScannerDlg::RestoreUserInputValues()
{
    if (!BindSavedValues())
        return false;
    RisksAssessmentSpace::collectionOfValueItemForDialog& values = SavedValues();
    const bool held = values.GetItemCount() > 0;
    RestoreUserImage(held);
    m_bApplying = true;
    forEachScannerField([&](const ScannerField& field) {
        if (field.id == IdSupplementC)
            return;
        int stored = field.savedDefault;
        values.SyncShortValue(field.id, &stored, field.savedDefault, false);
        setField(field.id, std::max(0, stored));
    });
    // A stored measure without its system was sized as a vehicle's; a new one opens on the stationary case.
    const int systemDefault = held ? Mobile : Stationary;
    int chosenSystem = systemDefault, chosenApproach = Horizontal, prevented = 0;
    values.SyncShortValue(IdMobile, &chosenSystem, systemDefault, false);
    values.SyncShortValue(IdHorizontal, &chosenApproach, Horizontal, false);
    values.SyncByteValue(IdPreventStart, &prevented, 0, false);
    m_bApplying = false;
    if (QAbstractButton* radio = m_systemGroup->button(chosenSystem))
        radio->setChecked(true);
    if (QAbstractButton* radio = m_approachGroup->button(chosenApproach))
        radio->setChecked(true);
    m_chkPreventStart->setChecked(prevented != 0);
    RestoreSafeguard();
    return held;
}

} // namespace NormativeDialogs
