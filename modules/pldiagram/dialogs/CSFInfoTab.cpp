#include "modules/pldiagram/dialogs/CSFInfoTab.h"

#include "app/CMovrekAppServices.h"
#include "app/WindowUtils.h"
#include "controls/CComboBoxImg.h"
#include "controls/IntRangeField.h"
#include "controls/CMFCButtonEx.h"
#include "controls/CMultiLineListBox.h"
#include "controls/CMultiTabDlg.h"
#include "controls/CScrollPanel.h"
#include "controls/CSpellCheckEdit.h"
#include "controls/CStaticPicture.h"
#include "document/CMovrekDoc.h"
#include "document/IDocumentDialogs.h"
#include "modules/pldiagram/PLDiagramModule.h"
#include "platform/MessageBoxStyles.h"
#include "platform/NumberText.h"
#include "plcalc/RequiredLevel.h"
#include "plcalc/diagram/CPLDiagramData.h"
#include "riskui/DialogControls.h"
#include "riskui/CCalcNop.h"
#include "riskui/measures/CSFLimitsEditDlg.h"

#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

using CustomUICtrls::CMFCButtonEx;
using PerformanceLevelCalculation::CommonSFData;
using PerformanceLevelCalculation::CPLDiagramData;
using PerformanceLevelCalculation::RequiredLevel;
using PerformanceLevelCalculation::FuncDataPLGfx;

CSFInfoTab::NopCalculatorValues CSFInfoTab::s_nopCalculator;

using RiskAssessmentUI::WithControlId;
namespace {

using PLDiagram::PlUi;
using PLDiagram::MovrekUi;
constexpr int AccessPointImageSize = 96;

// A multi-line text of the safety function: its edit, its label and how it is read and written.
struct TextField
{
    int edit;
    int label;
    const char* labelText;
    const char* section;
    const char* key;
    QString (CommonSFData::*get)() const;
    void (CommonSFData::*set)(QString);
};

const TextField TextFields[] = {
    {CSFInfoTab::IDC_EVENT, CSFInfoTab::IDC_EVENTLABEL, "Event:", "PL_UI", "IDC_STATICFUNCEVENT", &CommonSFData::GetEvent,
     &CommonSFData::SetEvent},
    {CSFInfoTab::IDC_REACTION, CSFInfoTab::IDC_REACTIONLABEL, "Reaction:", "PL_UI", "IDC_STATICFUNCREACT",
     &CommonSFData::GetReaction, &CommonSFData::SetReaction},
    {CSFInfoTab::IDC_SAFESTATE, CSFInfoTab::IDC_SAFESTATELABEL, "Safe state:", "PL_UI", "IDC_STATICSAFESTATE",
     &CommonSFData::GetSState, &CommonSFData::SetSState},
    {CSFInfoTab::IDC_DOCUMENTATION, CSFInfoTab::IDC_DOCUMENTATIONLABEL, "Documentation:", "PL_UI",
     "IDC_STATICDOCUMENTATION", &CommonSFData::GetDocumentation, &CommonSFData::SetDocumentation},
    {CSFInfoTab::IDC_PROCREQ, CSFInfoTab::IDC_PROCREQLABEL, "Procedure requirements:", "MOVREK_UI", "LABEL_REQPROC",
     &CommonSFData::GetProcReq, &CommonSFData::SetProcReq},
    {CSFInfoTab::IDC_FUNCREQ, CSFInfoTab::IDC_FUNCREQLABEL, "Function requirements:", "MOVREK_UI", "LABEL_REQFUNC",
     &CommonSFData::GetRequeriments, &CommonSFData::SetRequeriments},
    {CSFInfoTab::IDC_CONDITIONS, CSFInfoTab::IDC_CONDITIONSLABEL, "Successful conditions:", "MOVREK_UI",
     "LABEL_SFCOND", &CommonSFData::GetConditions, &CommonSFData::SetConditions},
};

// The labels of the single-line fields and the lists, by control.
struct LabelKey
{
    int label;
    const char* section;
    const char* key;
};

const LabelKey LabelKeys[] = {
    {CSFInfoTab::IDC_LOADPIC, "PL_UI", "IDC_BTNLOADSFPIC"},
    {CSFInfoTab::IDC_NAMELABEL, "PL_UI", "IDC_STATICFUNCNAME"},
    {CSFInfoTab::IDC_TYPELABEL, "PL_UI", "IDC_STATICFUNCTYPE"},
    {CSFInfoTab::IDC_PLRLABEL, "PL_UI", "IDC_STATICPLR"},
    {CSFInfoTab::IDC_PLRLABEL, "PL_UI", "IDC_STATICREQPLR"},
    {CSFInfoTab::IDC_ZONELABEL, "MOVREK_UI", "IDC_STATICZONE"},
    {CSFInfoTab::IDC_SHAREDLABEL, "PL_UI", "IDC_STATICSHAREDSFS"},
    {CSFInfoTab::IDC_PRIORITYLABEL, "PL_UI", "IDC_STATICPRIORITY"},
    {CSFInfoTab::IDC_RTIMELABEL, "PL_UI", "IDC_STATICRTIME"},
    {CSFInfoTab::IDC_NOPLABEL, "MOVREK_UI", "LABEL_NOPYEAR"},
};

QLabel* label(QWidget* parent, int id, const QString& text)
{
    return WithControlId(new QLabel(text, parent), id);
}

// The picture buttons: the program's pictures for loading, pasting and deleting, the
// module's for the rest.
enum PictureSource { ProgramPicture, ModulePicture };

CMFCButtonEx* pictureButton(QWidget* parent, int id, int bitmap, PictureSource source, const QString& text = QString())
{
    auto* button = WithControlId(new CMFCButtonEx(parent), id);
    button->setText(text);
    if (source == ProgramPicture)
        button->SetImage(bitmap);
    else
        button->setIcon(PLDiagram::Icon(bitmap));
    return button;
}

// A number as typed in the C form, or in the user's.
bool parseNumber(const QString& text, double& value)
{
    bool ok = false;
    value = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok)
        value = QLocale().toDouble(text.trimmed(), &ok);
    return ok;
}

void showFunctionMissing()
{
    PLDiagram::MessageBox(QStringLiteral("ERROR: Could not get function data."), MsgBox::MB_OK | MsgBox::MB_ICONERROR);
}

void showPictureError(const QString& key)
{
    PLDiagram::MessageBox(PLDiagram::Text(PlUi, key, QString()), MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
}

} // namespace

CSFInfoTab::CSFInfoTab(FuncDataPLGfx* safetyFunction, long id, const CPLDiagramData* model, CMovrekDoc* document,
                       QWidget* parent)
    : CDialogToolTips(IDD, parent)
    , m_safetyFunction(safetyFunction)
    , m_openingId(id)
    , m_currentId(id)
    , m_model(model)
    , m_document(document)
{
    s_nopCalculator = NopCalculatorValues();
    buildControls();
}

CSFInfoTab::~CSFInfoTab() = default;

QWidget* CSFInfoTab::Control(int id) const
{
    return findChild<QWidget*>(QString::number(id));
}

void CSFInfoTab::buildControls()
{
    m_accessPoints = WithControlId(new CustomUICtrls::CComboBoxImg(this), IDC_ACCESSPOINT);
    m_id = WithControlId(new QLineEdit(this), IDC_ID);
    m_id->setAlignment(Qt::AlignCenter);
    m_id->setMaximumWidth(60);
    m_name = WithControlId(new QLineEdit(this), IDC_NAME);
    m_type = WithControlId(new QComboBox(this), IDC_TYPE);
    m_type->setEditable(true);
    m_type->setInsertPolicy(QComboBox::NoInsert);
    m_iecType = WithControlId(new QComboBox(this), IDC_IECTYPE);
    m_limits = pictureButton(this, IDC_LIMITS, 527, ModulePicture);
    m_runningTime = WithControlId(new QLineEdit(this), IDC_RTIME);
    // A time: letters typed there would reach the reports as the function's running-on time.
    CustomUICtrls::AllowUnsignedDecimalOnly(m_runningTime);
    m_priority = WithControlId(new QLineEdit(this), IDC_PRIORITY);
    m_picture = WithControlId(new CustomUICtrls::CStaticPicture(this), IDC_PICTURE);
    m_picture->setMinimumSize(120, 90);
    m_loadPicture = pictureButton(this, IDC_LOADPIC, 224, ProgramPicture, QStringLiteral("&Load..."));
    m_pastePicture = pictureButton(this, IDC_PASTEPIC, 379, ProgramPicture);
    m_deletePicture = pictureButton(this, IDC_DELETEPIC, 299, ProgramPicture);
    m_webPicture = pictureButton(this, IDC_WEBPIC, 3071, ModulePicture);
    m_nop = WithControlId(new QLineEdit(this), IDC_NOP);
    m_nop->setAlignment(Qt::AlignCenter);
    m_calculateNop = pictureButton(this, IDC_CALCNOP, 359, ModulePicture);
    m_shared = WithControlId(new CustomUICtrls::CMultiLineListBox(this), IDC_SHAREDSFS);
    m_plr = label(this, IDC_PLR, QString());
    m_pfh = WithControlId(new QLineEdit(this), IDC_PFH);
    m_pfh->hide();

    auto* grid = new QGridLayout;
    int row = 0;
    grid->addWidget(label(this, IDC_ZONELABEL, QStringLiteral("Zone:")), row, 0);
    grid->addWidget(m_accessPoints, row++, 1);
    grid->addWidget(label(this, IDC_NAMELABEL, QStringLiteral("Name:")), row, 0);
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(m_id);
    nameRow->addWidget(m_name, 1);
    grid->addLayout(nameRow, row++, 1);
    grid->addWidget(label(this, IDC_TYPELABEL, QStringLiteral("Type:")), row, 0);
    auto* typeRow = new QHBoxLayout;
    typeRow->addWidget(m_type, 1);
    typeRow->addWidget(m_iecType);
    typeRow->addWidget(m_limits);
    grid->addLayout(typeRow, row++, 1);
    for (const TextField& field : TextFields) {
        auto* edit = WithControlId(new CustomUICtrls::CSpellCheckEdit(this), field.edit);
        edit->SetMinimumLines(CustomUICtrls::CSpellCheckEdit::FieldLines);
        m_texts.push_back(edit);
        grid->addWidget(label(this, field.label, QString::fromLatin1(field.labelText)), row, 0, Qt::AlignTop);
        grid->addWidget(edit, row, 1);
        grid->setRowStretch(row++, 12);
    }
    grid->addWidget(label(this, IDC_RTIMELABEL, QStringLiteral("Running-on time:")), row, 0);
    grid->addWidget(m_runningTime, row++, 1);
    grid->addWidget(label(this, IDC_PRIORITYLABEL, QStringLiteral("Priority:")), row, 0);
    grid->addWidget(m_priority, row++, 1);

    auto* side = new QVBoxLayout;
    side->addWidget(m_picture, 1);
    auto* pictureButtons = new QHBoxLayout;
    for (QWidget* button : {m_loadPicture, m_pastePicture, m_deletePicture, m_webPicture})
        pictureButtons->addWidget(button);
    side->addLayout(pictureButtons);
    side->addWidget(label(this, IDC_NOPLABEL, QStringLiteral("Nop per year:")));
    auto* nopRow = new QHBoxLayout;
    nopRow->addWidget(m_nop, 1);
    nopRow->addWidget(m_calculateNop);
    side->addLayout(nopRow);
    side->addWidget(label(this, IDC_SHAREDLABEL, QStringLiteral("Mechanical inputs shared with:")));
    side->addWidget(m_shared, 1);
    auto* plrRow = new QHBoxLayout;
    plrRow->addWidget(label(this, IDC_PLRLABEL, QStringLiteral("PLr:")));
    plrRow->addWidget(m_plr, 1);
    QLabel* pfhLabel = label(this, IDC_PFHLABEL, QStringLiteral("PFh:"));
    pfhLabel->hide();
    plrRow->addWidget(pfhLabel);
    plrRow->addWidget(m_pfh);
    side->addLayout(plrRow);
    grid->addLayout(side, 0, 2, row, 1);
    grid->setColumnStretch(1, 3);
    grid->setColumnStretch(2, 1);
    // The texts scroll: together they are taller than a small screen, and the editor's OK and
    // Cancel below the page must stay in reach.
    auto* page = new QVBoxLayout(this);
    page->addWidget(new CustomUICtrls::CScrollPanel(grid, this));

    connectTexts();
    connect(m_type->lineEdit(), &QLineEdit::textEdited, this, &CSFInfoTab::OnTypeEdited);
    connect(m_type, &QComboBox::activated, this, &CSFInfoTab::OnTypeChosen);
    connect(m_iecType, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_filling)
            OnSelchangeIEC61800Type();
    });
    connect(m_accessPoints, &QComboBox::currentIndexChanged, this, &CSFInfoTab::OnAccessPointChosen);
    connect(m_nop, &QLineEdit::textChanged, this, &CSFInfoTab::OnNopChanged);
    connect(m_limits, &QPushButton::clicked, this, &CSFInfoTab::OnLimits);
    connect(m_calculateNop, &QPushButton::clicked, this, &CSFInfoTab::OnCalculateNop);
    connect(m_loadPicture, &QPushButton::clicked, this, &CSFInfoTab::OnLoadPicture);
    connect(m_pastePicture, &QPushButton::clicked, this, &CSFInfoTab::OnPastePicture);
    connect(m_webPicture, &QPushButton::clicked, this, &CSFInfoTab::OnFindPicture);
    connect(m_deletePicture, &QPushButton::clicked, this, &CSFInfoTab::OnDeletePicture);
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        connect(clipboard, &QClipboard::dataChanged, this, &CSFInfoTab::UpdateControls);
}

void CSFInfoTab::connectTexts()
{
    // Each text goes into the function as it changes, and only when it differs.
    const auto follow = [this](auto readText, QString (CommonSFData::*get)() const, void (CommonSFData::*set)(QString)) {
        return [this, readText, get, set] {
            if (m_filling || !m_safetyFunction)
                return;
            const QString text = readText();
            if ((m_safetyFunction->*get)() != text)
                (m_safetyFunction->*set)(text);
        };
    };
    for (size_t i = 0; i < m_texts.size(); ++i) {
        CustomUICtrls::CSpellCheckEdit* edit = m_texts[i];
        connect(edit, &QPlainTextEdit::textChanged, this,
                follow([edit] { return edit->toPlainText(); }, TextFields[i].get, TextFields[i].set));
    }
    const struct
    {
        QLineEdit* edit;
        QString (CommonSFData::*get)() const;
        void (CommonSFData::*set)(QString);
    } lines[] = {{m_name, &CommonSFData::GetName, &CommonSFData::SetName},
                 {m_runningTime, &CommonSFData::GetRunningOnTime, &CommonSFData::SetRunningOnTime},
                 {m_priority, &CommonSFData::GetPriority, &CommonSFData::SetPriority}};
    for (const auto& line : lines) {
        QLineEdit* edit = line.edit;
        connect(edit, &QLineEdit::textChanged, this, follow([edit] { return edit->text(); }, line.get, line.set));
    }
}

void CSFInfoTab::showEvent(QShowEvent* event)
{
    if (!m_opened)
        OnInitDialog();
    CDialogToolTips::showEvent(event);
}

bool CSFInfoTab::event(QEvent* event)
{
    // The tabbed editor asks before closing with OK: a refused id keeps it open.
    if (event->type() == QEvent::Type(CustomUICtrls::CMultiTabDlg::CanCloseEvent))
        return CustomUICtrls::CMultiTabDlg::AnswerCanClose(event, !ValidateId());
    return CDialogToolTips::event(event);
}

bool CSFInfoTab::OnInitDialog()
{
    m_opened = true;
    SetControlTexts();
    SetToolTips();
    FillIEC61800TypeCombo();
    if (IAppInterface* app = IAppInterface::instance()) {
        const QFont font = app->GetFont();
        for (int id : {int(IDC_NOPLABEL), int(IDC_NAMELABEL), int(IDC_ZONELABEL), int(IDC_PLRLABEL), int(IDC_PLR),
                       int(IDC_ID)})
            Control(id)->setFont(font);
    }
    m_filling = true;
    if (CMovrekAppServices* services = PLDiagram::Services())
        services->PopulateComboWithSFTypes(m_type, false, -1);
    m_filling = false;
    FillSharedInputsList();
    RefreshFromSafetyFunction();
    return m_safetyFunction != nullptr;
}

void CSFInfoTab::SetControlTexts()
{
    for (const LabelKey& field : LabelKeys) {
        QWidget* control = Control(field.label);
        auto* text = qobject_cast<QLabel*>(control);
        auto* button = qobject_cast<QAbstractButton*>(control);
        QString found = text ? text->text() : button ? button->text() : QString();
        if (!PLDiagram::LookupText(QString::fromLatin1(field.section), QString::fromLatin1(field.key), found))
            continue;
        if (text)
            text->setText(found);
        else if (button)
            button->setText(found);
    }
    for (const TextField& field : TextFields) {
        auto* text = qobject_cast<QLabel*>(Control(field.label));
        QString found = text->text();
        if (PLDiagram::LookupText(QString::fromLatin1(field.section), QString::fromLatin1(field.key), found))
            text->setText(found);
    }
    m_limits->setToolTip(PLDiagram::Text(MovrekUi, QStringLiteral("TTIP_SFLIMITR"),
                                         QStringLiteral("Define the safety function physical limits")));
}

void CSFInfoTab::FillIEC61800TypeCombo()
{
    m_filling = true;
    m_iecType->clear();
    if (const IAppInterface* app = IAppInterface::instance())
        for (const auto& [id, type] : app->GetIEC61800Map())
            m_iecType->addItem(type.Nombre, id);
    m_iecType->addItem(PLDiagram::Text(MovrekUi, QStringLiteral("LABEL_OTHER"), QStringLiteral("Other")), 0);
    m_iecType->insertItem(0, PLDiagram::Text(MovrekUi, QStringLiteral("IDC_NOTASSIGNED"), QStringLiteral("Not Assigned")),
                          FuncDataPLGfx::NoIEC61800Type);
    m_iecType->setCurrentIndex(-1);
    m_filling = false;
    AdjustComboDropWidth(m_iecType);
    if (m_safetyFunction)
        SelectIEC61800Type(m_safetyFunction->GetIEC61800Type());
}

bool CSFInfoTab::SelectIEC61800Type(int type)
{
    const int index = m_iecType->findData(type);
    if (index < 0)
        return false;
    m_filling = true;
    m_iecType->setCurrentIndex(index);
    m_filling = false;
    OnSelchangeIEC61800Type();
    return true;
}

void CSFInfoTab::OnSelchangeIEC61800Type()
{
    const int index = m_iecType->currentIndex();
    const int type = index < 0 ? FuncDataPLGfx::NoIEC61800Type : m_iecType->itemData(index).toInt();
    if (m_safetyFunction)
        m_safetyFunction->SetIEC61800Type(type);
    const bool assigned = type != FuncDataPLGfx::NoIEC61800Type;
    m_limits->setVisible(assigned);
    m_limits->setEnabled(assigned && mayEdit());
}

int CSFInfoTab::FillSharedInputsList()
{
    m_shared->clear();
    std::set<long> sharing;
    if (m_model)
        m_model->GetSetOfSFSharingElectromechanicalComponentsOfType(m_safetyFunction, CPLDiagramData::SBInput,
                                                                     sharing);
    for (long id : sharing) {
        const FuncDataPLGfx* other = id != m_openingId ? m_model->GetSafetyFunctionById(id) : nullptr;
        if (!other)
            continue;
        m_shared->addItem(QStringLiteral("%1-%2 (nop = %3)")
                              .arg(id, 2, 10, QLatin1Char('0'))
                              .arg(other->GetName())
                              .arg(NumberText::Shortest(other->GetNop())));
    }
    return m_shared->count();
}

int CSFInfoTab::GetSharedInputsCount() const
{
    return m_shared->count();
}

void CSFInfoTab::RefreshFromSafetyFunction()
{
    m_filling = true;
    m_accessPoints->clear();
    if (m_document)
        m_document->FillCbWithAccessPoints(AccessPointImageSize, m_accessPointImages, *m_accessPoints, 0, 0, 0);
    int selected = -1;
    for (int i = 0; m_safetyFunction && i < m_accessPoints->count() && selected < 0; ++i)
        if (m_accessPoints->GetItemData(i) == m_safetyFunction->GetAccessPointId())
            selected = i;
    m_accessPoints->setCurrentIndex(selected);
    m_accessPoints->setEnabled(m_accessPoints->count() > 0);
    if (m_safetyFunction) {
        m_id->setText(QString::number(m_currentId));
        m_name->setText(m_safetyFunction->GetName());
        for (size_t i = 0; i < m_texts.size(); ++i)
            m_texts[i]->setPlainText((m_safetyFunction->*TextFields[i].get)());
        m_runningTime->setText(m_safetyFunction->GetRunningOnTime());
        m_priority->setText(m_safetyFunction->GetPriority());
        m_type->setEditText(m_safetyFunction->GetType());
        m_nop->setText(NumberText::Shortest(m_safetyFunction->GetNop()));
        m_plr->setText(RequiredLevel::Text(m_safetyFunction->GetPLr(), m_model && m_model->RequiredLevelsAreSIL()));
        const CPicture* picture = m_safetyFunction->GetPicture();
        if (picture && m_shownPicture.Copy(picture) && m_picture->SetPicture(&m_shownPicture))
            m_deletePicture->setEnabled(true);
        else
            m_picture->RemovePicture();
    }
    m_filling = false;
    UpdateControls();
}

int CSFInfoTab::Refresh()
{
    update();
    RefreshFromSafetyFunction();
    return 1;
}

bool CSFInfoTab::ValidateId()
{
    bool ok = false;
    const qlonglong typed = m_id->text().trimmed().toLongLong(&ok);
    const bool taken = m_model && typed != m_openingId && m_model->SFExits(long(typed));
    if (!ok || typed <= 0 || typed > std::numeric_limits<qint32>::max() || taken) {
        m_id->setText(QString::number(m_openingId));
        PLDiagram::MessageBox(PLDiagram::Text(PlUi, QStringLiteral("MSG_INVALIDID"), QString()),
                              MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
        return false;
    }
    m_currentId = long(typed);
    return true;
}

void CSFInfoTab::OnTypeEdited(const QString& text)
{
    if (m_safetyFunction)
        m_safetyFunction->SetType(text);
}

void CSFInfoTab::OnTypeChosen(int index)
{
    if (index < 0)
        return;
    const QString text = m_type->itemText(index);
    m_type->setEditText(text);
    SelectIEC61800Type(m_type->itemData(index, CMovrekAppServices::ItemDataRole).toInt());
    if (m_safetyFunction)
        m_safetyFunction->SetType(text);
}

void CSFInfoTab::OnAccessPointChosen(int index)
{
    if (m_filling || !m_safetyFunction || index < 0)
        return;
    m_safetyFunction->SetAccessPointId(qint32(m_accessPoints->GetItemData(index)));
}

void CSFInfoTab::OnNopChanged()
{
    double nop = 0.0;
    if (m_filling || !m_safetyFunction || !parseNumber(m_nop->text(), nop) || nop < 0.0)
        return;
    m_safetyFunction->SetNop(nop);
}

void CSFInfoTab::OnLimits()
{
    if (!m_safetyFunction)
        return;
    RiskAssessmentUI::CSFLimitsEditDlg limits(m_safetyFunction->GetLimits(),
                                              m_document ? m_document->GetDialogs() : nullptr, this);
    if (PLDiagram::RunModal(limits) == MsgBox::IDOK)
        m_safetyFunction->SetLimits(limits.GetLimits());
}

void CSFInfoTab::OnCalculateNop()
{
    RiskAssessmentUI::CCalcNop calculator(this);
    calculator.SetHDop(s_nopCalculator.hoursPerDay);
    calculator.SetDop(s_nopCalculator.daysPerYear);
    calculator.SetTCycle(s_nopCalculator.cycleTime);
    if (PLDiagram::RunModal(calculator) != MsgBox::IDOK)
        return;
    s_nopCalculator = {calculator.GetHDop(), calculator.GetDop(), calculator.GetTCycle()};
    // The box takes whole operations, rounded up as more operations give the lower MTTFd; the
    // function takes what the box then holds.
    const double nop = std::ceil(std::clamp(double(calculator.GetNop()), 0.0, 4294967295.0));
    m_nop->setText(QString::number(quint32(nop)));
}

// ---- pictures

bool CSFInfoTab::mayEdit() const
{
    return PLDiagram::EditAllowed(m_document);
}

bool CSFInfoTab::mayChangePicture() const
{
    if (!m_safetyFunction) {
        showFunctionMissing();
        return false;
    }
    if (mayEdit())
        return true;
    if (IAppInterface* app = IAppInterface::instance())
        app->ShowErrorMsgBox(QStringLiteral("MSG_NORIGHTS"), MovrekUi, MsgBox::MB_ICONEXCLAMATION,
                             QStringLiteral("You don't have permission to edit this information."));
    return false;
}

bool CSFInfoTab::searchOffered() const
{
    const IAppInterface* app = IAppInterface::instance();
    return app && !app->GetGoogleAPIKey().isEmpty() && !app->GetSearchEngineId().isEmpty();
}

void CSFInfoTab::UpdateControls()
{
    const bool editable = m_safetyFunction && mayEdit();
    const QClipboard* clipboard = QGuiApplication::clipboard();
    m_deletePicture->setEnabled(editable && m_safetyFunction->GetPicture());
    m_pastePicture->setEnabled(editable && clipboard && !clipboard->image().isNull());
    m_webPicture->setEnabled(editable && searchOffered());
}

void CSFInfoTab::takePicture(std::unique_ptr<CPicture> picture)
{
    if (picture->IsBitmap())
        if (const IAppInterface* app = IAppInterface::instance())
            CMovrekDoc::AskForResizePicture(picture, int(app->GetMaxSamplingXRes()), int(app->GetMaxSamplingYRes()), 0);
    m_safetyFunction->SetPicture(picture.get());
    // The function keeps no picture that cannot be shown.
    if (!m_shownPicture.Copy(picture.get()) || !m_picture->SetPicture(&m_shownPicture)) {
        m_safetyFunction->DeletePicture();
        m_picture->RemovePicture();
        m_deletePicture->setEnabled(false);
        showPictureError(QStringLiteral("ERROR_IMAGELOAD"));
        return;
    }
    m_deletePicture->setEnabled(true);
    m_picture->update();
    UpdateControls();
}

void CSFInfoTab::takeBitmap(const QImage& bitmap)
{
    auto picture = std::make_unique<CPicture>();
    if (!picture->CreateFromTrueColorBitmap(bitmap)) {
        showPictureError(QStringLiteral("ERROR_IMAGELOAD"));
        return;
    }
    takePicture(std::move(picture));
}

void CSFInfoTab::OnLoadPicture()
{
    IDocumentDialogs* dialogs = m_document ? m_document->GetDialogs() : nullptr;
    if (!mayChangePicture() || !dialogs)
        return;
    const QString path = dialogs->AskOpenPictureFile();
    if (path.isEmpty())
        return;
    auto picture = std::make_unique<CPicture>();
    if (!picture->Load(path)) {
        showPictureError(QStringLiteral("ERROR_IMAGELOAD2"));
        return;
    }
    takePicture(std::move(picture));
}

void CSFInfoTab::OnPastePicture()
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    const QImage bitmap = clipboard ? clipboard->image() : QImage();
    if (bitmap.isNull() || !mayChangePicture())
        return;
    takeBitmap(bitmap);
}

void CSFInfoTab::OnFindPicture()
{
    IDocumentDialogs* dialogs = m_document ? m_document->GetDialogs() : nullptr;
    if (!mayChangePicture() || !dialogs)
        return;
    QImage chosen;
    if (dialogs->SearchWebImage(this, QString(), chosen) && !chosen.isNull())
        takeBitmap(chosen);
    update();
    UpdateControls();
}

void CSFInfoTab::OnDeletePicture()
{
    if (!mayChangePicture() || !m_safetyFunction->GetPicture())
        return;
    m_safetyFunction->DeletePicture();
    m_shownPicture.Free();
    m_picture->RemovePicture();
    m_deletePicture->setEnabled(false);
}
