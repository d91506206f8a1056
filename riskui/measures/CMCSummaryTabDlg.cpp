#include "riskui/measures/CMCSummaryTabDlg.h"

#include "app/CMovrekAppServices.h"
#include "app/CProgramResources.h"
#include "services/IAppInterface.h"
#include "app/LanguageSections.h"
#include "controls/CColorStaticST.h"
#include "controls/CEditClearButton.h"
#include "controls/CMFCButtonEx.h"
#include "controls/CMenuButtonImage.h"
#include "controls/CSpellCheckEdit.h"
#include "controls/CStaticPicture.h"
#include "controls/CWndStackedCtrl.h"
#include "controls/IPictureSources.h"
#include "document/CMovrekDoc.h"
#include "document/IDocumentDialogs.h"
#include "platform/MessageBoxStyles.h"
#include "platform/NumberText.h"
#include "plcalc/FuncData.h"
#include "plcalc/FuncDataPLGfx.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/MCData.h"
#include "riskdata/ModeData.h"
#include "riskdata/RiskData.h"
#include "riskdata/RiskGenData.h"
#include "riskui/DialogControls.h"
#include "riskui/measures/MeasureDetailText.h"
#include "serialization/CPicture.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDebug>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

using PerformanceLevelCalculation::CommonSFData;
using RisksAssessmentSpace::CRiskZone;
using RisksAssessmentSpace::MCData;
using RisksAssessmentSpace::ModeData;
using RisksAssessmentSpace::RiskData;

namespace RiskAssessmentUI {

QENTAR_IMPLEMENT_DYNAMIC(CMCSummaryTabDlg, CObject)

namespace {

constexpr int SummaryKeyHazardIcon = 550;
constexpr int SummaryCloneHazardIcon = 554;
constexpr int SummaryOtherHazardIcon = 548;
constexpr int SummaryRemovePictureBitmap = 299;
constexpr int SummaryLoadPictureBitmap = 224;
const QString SummaryReportMsg = QStringLiteral("REPORT_MSG");
// A mode whose description the user wrote rather than chose.
constexpr int SummaryUserMode = 4;

// One text of the safety function, as its row shows and stores it.
struct SummarySFRow
{
    int id;
    const char* section;
    const char* key;
    const char* english;
    QString (CommonSFData::*get)() const;
    void (CommonSFData::*set)(QString);
};

const SummarySFRow SummarySFRows[] = {
    {CMCSummaryTabDlg::RowEvent, "PL_UI", "IDC_STATICFUNCEVENT", "Triggering Event", &CommonSFData::GetEvent,
     &CommonSFData::SetEvent},
    {CMCSummaryTabDlg::RowReaction, "PL_UI", "IDC_STATICFUNCREACT", "Reaction", &CommonSFData::GetReaction,
     &CommonSFData::SetReaction},
    {CMCSummaryTabDlg::RowSafeState, "PL_UI", "IDC_STATICSAFESTATE", "Safety Status", &CommonSFData::GetSState,
     &CommonSFData::SetSState},
    {CMCSummaryTabDlg::RowDocumentation, "PL_UI", "IDC_STATICDOCUMENTATION", "Documentation",
     &CommonSFData::GetDocumentation, &CommonSFData::SetDocumentation},
    {CMCSummaryTabDlg::RowProcedure, "MOVREK_UI", "LABEL_REQPROC", "Procedure requirements", &CommonSFData::GetProcReq,
     &CommonSFData::SetProcReq},
    {CMCSummaryTabDlg::RowRequirements, "MOVREK_UI", "LABEL_REQFUNC", "Function Requirements",
     &CommonSFData::GetRequeriments, &CommonSFData::SetRequeriments},
    {CMCSummaryTabDlg::RowConditions, "MOVREK_UI", "LABEL_SFCOND", "Successful conditions SF",
     &CommonSFData::GetConditions, &CommonSFData::SetConditions},
    {CMCSummaryTabDlg::RowRunningOnTime, "PL_UI", "IDC_STATICRTIME", "Response Time", &CommonSFData::GetRunningOnTime,
     &CommonSFData::SetRunningOnTime},
    {CMCSummaryTabDlg::RowPriority, "PL_UI", "IDC_STATICPRIORITY", "Priority", &CommonSFData::GetPriority,
     &CommonSFData::SetPriority},
};

const SummarySFRow* summaryRowOf(int id)
{
    for (const SummarySFRow& row : SummarySFRows)
        if (row.id == id)
            return &row;
    return nullptr;
}

int summaryIconHeight()
{
    return QApplication::style()->pixelMetric(QStyle::PM_LargeIconSize);
}

// A label of a stacked row ends in one colon, whoever wrote it.
QString summaryRowLabel(QString text)
{
    if (!text.isEmpty() && text.lastIndexOf(QLatin1Char(':')) != text.size() - 1)
        text += QLatin1Char(':');
    return text;
}

void summaryErrorBox(const QString& section, const QString& key, const QString& english)
{
    if (IAppInterface* app = IAppInterface::instance())
        app->ShowErrorMsgBox(key, section, MsgBox::MB_ICONEXCLAMATION, english);
}

} // namespace

// The measure pictures come from the program's sources, but for the web image search, which
// runs through the project's dialogs and only once the preferences name a key and an engine.
class CMCSummaryTabDlg::PictureSources final : public CustomUICtrls::IPictureSources
{
public:
    explicit PictureSources(const CMCSummaryTabDlg& page) : m_page(page) {}

    bool SearchConfigured() const
    {
        const CMovrekDoc* document = m_page.document();
        return document && document->GetCommandContext().imageSearchConfigured;
    }

    QString AskPictureToOpen(QWidget* parent, const QString& filter, const QString& folder) override
    {
        return program().AskPictureToOpen(parent, filter, folder);
    }
    QString AskPictureToSave(QWidget* parent, const QString& folder) override
    {
        return program().AskPictureToSave(parent, folder);
    }
    QImage ClipboardBitmap() const override { return program().ClipboardBitmap(); }
    int SearchWebImage(QWidget* parent, QImage& chosen) override
    {
        const CMovrekDoc* document = m_page.document();
        if (!SearchConfigured() || !document->GetDialogs()) {
            qDebug().noquote() << QStringLiteral("\nWARNING: the web image search needs a search key and engine id.");
            return 0;
        }
        return document->GetDialogs()->SearchWebImage(parent, QString(), chosen) && !chosen.isNull() ? 1 : 0;
    }
    int AcquireVideoFrame(QWidget* parent, const QString& defaultFile, QString& videoFile, CPicture& frame) override
    {
        return program().AcquireVideoFrame(parent, defaultFile, videoFile, frame);
    }
    QString GetLastUsedImageFolder() const override { return program().GetLastUsedImageFolder(); }
    void SetLastUsedImageFolder(const QString& filePath) override { program().SetLastUsedImageFolder(filePath); }

private:
    static IPictureSources& program() { return IPictureSources::Program(); }

    const CMCSummaryTabDlg& m_page;
};

CMCSummaryTabDlg::CMCSummaryTabDlg(QWidget* parent)
    : QWidget(parent), m_pictureSources(std::make_unique<PictureSources>(*this))
{
    setObjectName(QString::number(IDD));
    const QSize iconSize(32, 32);
    for (auto [index, id] : {std::pair{0, SummaryKeyHazardIcon}, {1, SummaryCloneHazardIcon}, {2, SummaryOtherHazardIcon}})
        m_icons[index] = QIcon(QPixmap::fromImage(CProgramResources::LoadIcon(id, iconSize)));
    m_boldFont = QApplication::font();
    m_boldFont.setWeight(QFont::Bold);
    m_boldFont.setPixelSize(qMax(1, qRound(16.0 * logicalDpiY() / 96.0)));
    buildControls();
    layOutControls();
    OnInitDialog();
}

CMCSummaryTabDlg::~CMCSummaryTabDlg()
{
    // The buttons ask the sources until they go.
    for (CustomUICtrls::CMenuButtonImage* button : m_pictureButtons)
        button->SetPictureSources(nullptr);
}

void CMCSummaryTabDlg::buildControls()
{
    m_zoneLabel = WithControlId(new QLabel(QStringLiteral("Zone / Access point:"), this), IDC_ZONE_LABEL);
    m_zone = WithControlId(new QLineEdit(this), IDC_ZONE);
    m_taskLabel = WithControlId(new QLabel(QStringLiteral("Task:"), this), IDC_TASK_LABEL);
    m_task = WithControlId(new QLineEdit(this), IDC_TASK);
    m_modeLabel = WithControlId(new QLabel(QStringLiteral("Mode / Step:"), this), IDC_MODE_LABEL);
    m_mode = WithControlId(new QLineEdit(this), IDC_MODE);
    m_hazardLabel = WithControlId(new QLabel(QStringLiteral("Hazard:"), this), IDC_HAZARD_LABEL);
    m_hazard = WithControlId(new QPlainTextEdit(this), IDC_HAZARD);
    m_initialPicture = WithControlId(new CustomUICtrls::CStaticPicture(this), IDC_INITIAL_PICTURE);
    m_finalPicture = WithControlId(new CustomUICtrls::CStaticPicture(this), IDC_FINAL_PICTURE);
    m_hazardKind = WithControlId(new QLabel(this), IDC_HAZARD_KIND);
    m_measurePLrLabel = WithControlId(new QLabel(QStringLiteral("PLr:"), this), IDC_MC_PLR_LABEL);
    m_measurePLr = WithControlId(new QLabel(QStringLiteral("-"), this), IDC_MC_PLR);
    m_referenceLabel = WithControlId(new QLabel(QStringLiteral("Reference:"), this), IDC_REFERENCE_LABEL);
    m_reference = WithControlId(new QLineEdit(this), IDC_REFERENCE);
    m_options = WithControlId(new QPlainTextEdit(this), IDC_OPTIONS);
    m_addInfoLabel = WithControlId(new QLabel(QStringLiteral("Additional information:"), this), IDC_ADDINFO_LABEL);
    m_addInfo = WithControlId(new CustomUICtrls::CSpellCheckEdit(this), IDC_ADDINFO);
    m_manualLabel = WithControlId(new QLabel(QStringLiteral("Information for Manual:"), this), IDC_MANUAL_LABEL);
    m_manual = WithControlId(new CustomUICtrls::CSpellCheckEdit(this), IDC_MANUAL);
    m_imagesLabel =
        WithControlId(new QLabel(QStringLiteral("Images for the corrective measure:"), this), IDC_IMAGES_LABEL);
    const int pictureIds[3] = {IDC_MC_PICTURE1, IDC_MC_PICTURE2, IDC_MC_PICTURE3};
    const int buttonIds[3] = {IDC_MC_BUTTON1, IDC_MC_BUTTON2, IDC_MC_BUTTON3};
    for (int index = 0; index < 3; ++index) {
        m_measurePictures[index] = WithControlId(new CustomUICtrls::CStaticPicture(this), pictureIds[index]);
        m_pictureButtons[index] = WithControlId(new CustomUICtrls::CMenuButtonImage(this), buttonIds[index]);
    }
    m_sfNameLabel = WithControlId(new QLabel(QStringLiteral("SF Name:"), this), IDC_SF_NAME_LABEL);
    m_sfName = WithControlId(new QLineEdit(this), IDC_SF_NAME);
    m_sfTypeLabel = WithControlId(new QLabel(QStringLiteral("Safety function type:"), this), IDC_SF_TYPE_LABEL);
    m_sfType = WithControlId(new QComboBox(this), IDC_SF_TYPE);
    m_sfPLLabel = WithControlId(new QLabel(QStringLiteral("PLr:"), this), IDC_SF_PL_LABEL);
    m_sfPL = WithControlId(new CustomUICtrls::CColorStaticST(this), IDC_SF_PL);
    m_sfStack = WithControlId(new CustomUICtrls::CWndStackedCtrl(this), IDC_SF_STACK);
    m_nopLabel = WithControlId(new QLabel(QStringLiteral("Number of operations per Year (nop):"), this), IDC_NOP_LABEL);
    m_nop = WithControlId(new CustomUICtrls::CEditClearButton(this), IDC_NOP);
    m_schemaLabel = WithControlId(new QLabel(QStringLiteral("Safety Function Schema or Image:"), this), IDC_SCHEMA_LABEL);
    m_sfPicture = WithControlId(new CustomUICtrls::CStaticPicture(this), IDC_SF_PICTURE);
    m_removeSFPicture = WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_SF_REMOVE_PICTURE);
    m_loadSFPicture = WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_SF_LOAD_PICTURE);

    for (QLineEdit* shown : {m_zone, m_task, m_mode, m_sfName, static_cast<QLineEdit*>(m_nop)})
        shown->setReadOnly(true);
    m_hazard->setReadOnly(true);
    m_options->setReadOnly(true);
    m_options->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_reference->setAlignment(Qt::AlignCenter);
    m_nop->EnableButton(false);
    m_measurePLr->setAlignment(Qt::AlignCenter);
    m_sfPL->setAlignment(Qt::AlignCenter);
    m_sfPL->setText(QStringLiteral("-"));
    m_sfType->setEditable(true);
    m_sfType->setEnabled(false);
    for (CustomUICtrls::CStaticPicture* picture :
         {m_initialPicture, m_finalPicture, m_measurePictures[0], m_measurePictures[1], m_measurePictures[2], m_sfPicture})
        picture->setMinimumSize(96, 72);

    connect(m_addInfo, &QPlainTextEdit::textChanged, this, &CMCSummaryTabDlg::OnMeasureTextChanged);
    connect(m_manual, &QPlainTextEdit::textChanged, this, &CMCSummaryTabDlg::OnMeasureTextChanged);
    connect(m_reference, &QLineEdit::textChanged, this, &CMCSummaryTabDlg::OnMeasureTextChanged);
    connect(m_sfStack, &CustomUICtrls::CWndStackedCtrl::CtrlCommand, this, &CMCSummaryTabDlg::OnSFTextChanged);
    connect(m_removeSFPicture, &QPushButton::clicked, this, &CMCSummaryTabDlg::OnRemoveSFPicture);
    connect(m_loadSFPicture, &QPushButton::clicked, this, &CMCSummaryTabDlg::OnLoadSFPicture);
}

void CMCSummaryTabDlg::layOutControls()
{
    auto* header = new QGridLayout;
    header->addWidget(m_zoneLabel, 0, 0);
    header->addWidget(m_zone, 0, 1);
    header->addWidget(m_taskLabel, 0, 2);
    header->addWidget(m_task, 0, 3);
    header->addWidget(m_modeLabel, 1, 0);
    header->addWidget(m_mode, 1, 1, 1, 3);
    header->addWidget(m_hazardLabel, 2, 0);
    header->addWidget(m_hazard, 2, 1, 1, 3);
    header->addWidget(m_initialPicture, 0, 4, 3, 1);
    header->addWidget(m_finalPicture, 0, 5, 3, 1);
    header->addWidget(m_hazardKind, 0, 6, 3, 1, Qt::AlignTop);
    header->setColumnStretch(1, 2);
    header->setColumnStretch(3, 2);
    header->setColumnStretch(4, 1);
    header->setColumnStretch(5, 1);

    auto* measurePictures = new QGridLayout;
    for (int index = 0; index < 3; ++index) {
        measurePictures->addWidget(m_measurePictures[index], 0, index);
        measurePictures->addWidget(m_pictureButtons[index], 1, index);
    }
    auto* measure = new QGridLayout;
    measure->addWidget(m_measurePLrLabel, 0, 0);
    measure->addWidget(m_measurePLr, 0, 1);
    measure->addWidget(m_referenceLabel, 0, 2, Qt::AlignRight);
    measure->addWidget(m_reference, 0, 3);
    measure->addWidget(m_options, 1, 0, 1, 4);
    measure->addWidget(m_addInfoLabel, 2, 0, 1, 2);
    measure->addWidget(m_manualLabel, 2, 2, 1, 2);
    measure->addWidget(m_addInfo, 3, 0, 1, 2);
    measure->addWidget(m_manual, 3, 2, 1, 2);
    measure->addWidget(m_imagesLabel, 4, 0, 1, 4);
    measure->addLayout(measurePictures, 5, 0, 1, 4);
    measure->setRowStretch(1, 2);
    measure->setRowStretch(3, 1);
    measure->setRowStretch(5, 1);
    measure->setColumnStretch(3, 1);

    auto* sfButtons = new QHBoxLayout;
    sfButtons->addStretch();
    sfButtons->addWidget(m_removeSFPicture);
    sfButtons->addWidget(m_loadSFPicture);
    auto* function = new QGridLayout;
    function->addWidget(m_sfNameLabel, 0, 0);
    function->addWidget(m_sfName, 0, 1);
    function->addWidget(m_sfTypeLabel, 1, 0);
    function->addWidget(m_sfType, 1, 1);
    function->addWidget(m_sfPLLabel, 2, 0);
    function->addWidget(m_sfPL, 2, 1, Qt::AlignLeft);
    function->addWidget(m_sfStack, 3, 0, 1, 2);
    function->addWidget(m_nopLabel, 4, 0);
    function->addWidget(m_nop, 4, 1);
    function->addWidget(m_schemaLabel, 5, 0, 1, 2);
    function->addWidget(m_sfPicture, 6, 0, 1, 2);
    function->addLayout(sfButtons, 7, 0, 1, 2);
    function->setRowStretch(3, 3);
    function->setRowStretch(6, 1);
    function->setColumnStretch(1, 1);

    auto* body = new QHBoxLayout;
    body->addLayout(measure, 1);
    body->addLayout(function, 1);
    auto* page = new QVBoxLayout(this);
    page->addLayout(header);
    page->addLayout(body, 1);
    // The stacked rows take their height from the page's first size.
    resize(FormDialogRect(0, 0, 631, 347).size());
    page->activate();
}

void CMCSummaryTabDlg::OnInitDialog()
{
    BuildSFStack();
    TranslateControls();
    m_measurePLr->setFont(m_boldFont);
    m_sfPL->setFont(m_boldFont);
    if (const IAppInterface* app = IAppInterface::instance())
        for (QLabel* label : {m_zoneLabel, m_sfNameLabel, m_addInfoLabel, m_manualLabel, m_imagesLabel})
            label->setFont(app->GetFont());
    m_removeSFPicture->SetImage(SummaryRemovePictureBitmap);
    m_loadSFPicture->SetImage(SummaryLoadPictureBitmap);
    for (int index = 0; index < 3; ++index) {
        CustomUICtrls::CMenuButtonImage* button = m_pictureButtons[index];
        button->EnableCreationOfTempFiles(false);
        button->SetStaticCtrlForPicDisplay(m_measurePictures[index]);
        button->EnableSendCustomMessagesToParent(true);
        button->SetPictureSources(m_pictureSources.get());
        // Shown only while the preferences allow the search, whenever the menu opens.
        connect(button->GetMenu(), &QMenu::aboutToShow, this, [this, button] {
            if (QAction* search = webSearchEntry(*button))
                search->setVisible(m_pictureSources->SearchConfigured());
        });
        if (QAction* search = webSearchEntry(*button))
            search->setVisible(m_pictureSources->SearchConfigured());
    }
    if (CMovrekAppServices* services = CMovrekAppServices::Instance())
        services->PopulateComboWithSFTypes(m_sfType, false, -1);
    enableMeasureControls(false);
    m_removeSFPicture->setEnabled(false);
    m_loadSFPicture->setEnabled(false);
    m_sfName->setEnabled(false);
    m_sfStack->EnableAll(false);
}

QAction* CMCSummaryTabDlg::webSearchEntry(const CustomUICtrls::CMenuButtonImage& button)
{
    for (QAction* action : button.GetMenu()->actions())
        if (!action->isSeparator() && action->data().toInt() == CustomUICtrls::CMenuButtonImage::cmdWebSearch)
            return action;
    return nullptr;
}

int CMCSummaryTabDlg::SFRowHeight(int stackHeight)
{
    const int icon = summaryIconHeight();
    const int border = CustomUICtrls::CWndStackedCtrl::GetBorderWidth();
    return stackHeight > 11 * icon + 8 * border ? stackHeight - 9 * icon + 8 * border : 2 * icon;
}

void CMCSummaryTabDlg::BuildSFStack()
{
    m_sfStack->SetFirstCtrlID(RowEvent);
    const int height = SFRowHeight(m_sfStack->viewport()->height());
    for (const SummarySFRow& row : SummarySFRows) {
        const QString label = summaryRowLabel(IAppInterface::TextOf(
            QString::fromLatin1(row.section), QString::fromLatin1(row.key), QString::fromLatin1(row.english)));
        const int rowHeight = row.id == RowRunningOnTime ? 2 * summaryIconHeight() : height;
        QWidget* edit = m_sfStack->AddRuntimeCtrl(
            label,
            [] {
                auto* text = new CustomUICtrls::CSpellCheckEdit;
                text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
                return text;
            },
            rowHeight);
        if (QLabel* shown = m_sfStack->GetLabelOfCtrl(edit ? row.id : -1)) {
            shown->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            shown->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        }
    }
    m_sfStack->SetSplitPercent(25.0f);
}

void CMCSummaryTabDlg::TranslateControls()
{
    const struct
    {
        QWidget* control;
        const QString& section;
        const char* key;
    } found[] = {
        {m_addInfoLabel, MovrekUi, "IDC_STATICADDINFO"}, {m_referenceLabel, PlUi, "IDC_STATICREF"},
        {m_sfNameLabel, PlUi, "IDC_STATICFUNCNAME"},     {m_sfTypeLabel, PlUi, "IDC_STATICFUNCTYPE"},
        {m_nopLabel, MovrekUi, "LABEL_NOPYEAR"},         {m_schemaLabel, MovrekUi, "LABEL_SFSCHEMA"},
        {m_imagesLabel, MovrekUi, "LABEL_MCIMAGES"},     {m_zoneLabel, MovrekUi, "IDC_STATICZONE"},
        {m_hazardLabel, MovrekUi, "COL_RISK"},
    };
    for (const auto& [control, section, key] : found)
        TranslateControl(control, section, QLatin1String(key));
    m_manualLabel->setText(IAppInterface::TextOf(MovrekUi, QStringLiteral("IDC_INPUT_MANUALINFO"),
                                                 QStringLiteral("Information for the instruction manual:")));
    IAppInterface* app = IAppInterface::instance();
    if (!app)
        return;
    QString text;
    if (app->GetUICtrlTxt(MovrekUi, QStringLiteral("LABEL_MODEORSTEP"), text))
        m_modeLabel->setText(text + QLatin1Char(':'));
    if (app->GetUICtrlTxt(SummaryReportMsg, QStringLiteral("TASK_LABEL"), text))
        m_taskLabel->setText(text + QLatin1Char(':'));
    const struct
    {
        CustomUICtrls::CStaticPicture* picture;
        const QString& section;
        const char* key;
    } emptyTexts[] = {
        {m_measurePictures[0], MovrekUi, "LABEL_CMIMG1"}, {m_measurePictures[1], MovrekUi, "LABEL_CMIMG2"},
        {m_measurePictures[2], MovrekUi, "LABEL_CMIMG3"}, {m_initialPicture, SummaryReportMsg, "LABEL_IIMG"},
        {m_finalPicture, SummaryReportMsg, "LABEL_FIMG"},
    };
    for (const auto& [picture, section, key] : emptyTexts)
        if (app->GetUICtrlTxt(section, QLatin1String(key), text))
            picture->SetEmptyImageStr(text);
}

// ---------------------------------------------------------------- showing a measure

CMovrekDoc* CMCSummaryTabDlg::document() const
{
    return m_document ? m_document : CMovrekDoc::GetActiveMovrekDoc();
}

QString CMCSummaryTabDlg::levelText(char stored) const
{
    const CMovrekDoc* project = document();
    return project ? project->GetRequiredLevelText(stored) : QString(QLatin1Char(stored));
}

bool CMCSummaryTabDlg::editAllowed() const
{
    const CMovrekDoc* project = document();
    return project && project->IsEditAllowed();
}

bool CMCSummaryTabDlg::rowKeptByModel(int rowId) const
{
    const CMovrekDoc* project = document();
    return (rowId != RowRunningOnTime && rowId != RowPriority) || !project
           || project->GetPLCalculationModule() != CMovrekDoc::StandardPLModel;
}

void CMCSummaryTabDlg::SetMeasure(MCData* measure, int accessPointId, int hazardIndex, ModeData* mode, RiskData* hazard)
{
    m_measure = measure;
    if (!measure) {
        m_accessPointId = -1;
        enableMeasureControls(false);
        return;
    }
    m_accessPointId = accessPointId;
    ShowHazardHeader(accessPointId, hazardIndex, mode, hazard);
    ShowMeasure(measure);
    ShowSafetyFunction(measure, accessPointId);
    const int kind = hazard && hazard->IsKey() ? 0 : hazard && hazard->IsClone() ? 1 : 2;
    m_hazardKind->setPixmap(m_icons[kind].pixmap(32, 32));
    enableMeasureControls(true);
}

void CMCSummaryTabDlg::enableMeasureControls(bool withMeasure)
{
    const bool editable = withMeasure && editAllowed();
    m_options->setEnabled(withMeasure);
    for (QWidget* text : {static_cast<QWidget*>(m_addInfo), static_cast<QWidget*>(m_manual),
                          static_cast<QWidget*>(m_reference)})
        text->setEnabled(withMeasure);
    m_addInfo->setReadOnly(!editable);
    m_manual->setReadOnly(!editable);
    m_reference->setReadOnly(!editable);
    for (CustomUICtrls::CMenuButtonImage* button : m_pictureButtons)
        button->setEnabled(editable);
    if (!withMeasure) {
        // What is left visible belongs to no measure any more: nothing may be typed into it.
        m_sfStack->EnableAll(false);
        m_removeSFPicture->setEnabled(false);
        m_loadSFPicture->setEnabled(false);
    }
}

void CMCSummaryTabDlg::ShowHazardHeader(int accessPointId, int hazardIndex, ModeData* mode, RiskData* hazard)
{
    const QString none = QStringLiteral("-");
    QString hazardText = none;
    QString modeText = none;
    QString taskText = none;
    const CMovrekDoc* project = document();
    const CRiskZone* point = project ? project->GetAccesPointById(accessPointId) : nullptr;
    QString name;
    if (project)
        project->GetAccessPointName(accessPointId, name);
    SetTextQuietly(m_zone, name);
    if (hazard)
        hazardText = QStringLiteral("%1 - %2").arg(hazardIndex + 1).arg(hazard->GetDescription());
    if (mode) {
        modeText = mode->GetDescription();
        const CMovrekAppServices* services = CMovrekAppServices::Instance();
        QString described;
        if (mode->GetMode() != SummaryUserMode && services && services->GetModeDesc(mode->GetMode(), described))
            modeText = described;
    }
    QString task, description, bodyPart;
    if (point && mode && point->GetTaskData(mode->GetTaskId(), task, description, bodyPart))
        taskText = QStringLiteral("%1, %2").arg(task, description);
    SetTextQuietly(m_hazard, hazardText);
    SetTextQuietly(m_mode, modeText);
    SetTextQuietly(m_task, taskText);

    const RisksAssessmentSpace::RiskGenData* entry =
        point && hazardIndex >= 0 && unsigned(hazardIndex) < point->GetRiskCount()
            ? point->GetGenericRiskData()[size_t(hazardIndex)].get()
            : nullptr;
    if (!entry) {
        m_initialPicture->RemovePicture();
        m_finalPicture->RemovePicture();
        return;
    }
    m_initialPicture->SetPicture(entry->GetInitialImg());
    m_finalPicture->SetPicture(entry->GetUseInitialImg() ? entry->GetInitialImg() : entry->GetFinalImg());
}

QString CMCSummaryTabDlg::MeasureOptionsAndResult(const MCData& measure)
{
    QString text;
    if (measure.OptionArrayIsValidAndNotEmpty())
        text = MeasureOptionLines(measure, QStringLiteral("\r\n!! ERROR: ID no encontrado !!"));
    return text + MeasureResultAsStored(measure);
}

void CMCSummaryTabDlg::ShowMeasure(MCData* measure)
{
    m_showing = true;
    SetTextQuietly(m_addInfo, QString());
    SetTextQuietly(m_manual, QString());
    SetTextQuietly(m_reference, QString());
    m_options->setUpdatesEnabled(false);
    m_options->clear();
    if (!measure) {
        for (CustomUICtrls::CMenuButtonImage* button : m_pictureButtons)
            button->RemovePicture();
    } else {
        m_measurePLr->setText(levelText(measure->GetPLrAsLetter()));
        const CPicture* pictures[3] = {measure->GetPicture1(), measure->GetPicture2(), measure->GetPicture3()};
        for (int index = 0; index < 3; ++index)
            m_pictureButtons[index]->SetSelectedPicture(pictures[index], 0);
        m_options->setPlainText(MeasureOptionsAndResult(*measure));
        SetTextQuietly(m_addInfo, measure->GetInfoStr());
        SetTextQuietly(m_manual, measure->GetManualInfoStr());
        SetTextQuietly(m_reference, measure->GetRefElement());
    }
    m_options->setUpdatesEnabled(true);
    m_options->verticalScrollBar()->setValue(m_options->verticalScrollBar()->maximum());
    m_showing = false;
}

CommonSFData* CMCSummaryTabDlg::findFunction(const MCData* measure, int accessPointId) const
{
    CMovrekDoc* project = document();
    if (!measure || !project)
        return nullptr;
    switch (project->GetPLCalculationModule()) {
    case CMovrekDoc::StandardPLModel: {
        const CRiskZone* point = project->GetAccesPointById(accessPointId);
        return point ? point->GetSFByCode(measure->GetSFId()) : nullptr;
    }
    case CMovrekDoc::PLDiagramModel: return project->GetPLGfxData().GetSafetyFunctionById(long(measure->GetSFId()));
    default: return nullptr;
    }
}

void CMCSummaryTabDlg::ShowSafetyFunction(MCData* measure, int accessPointId)
{
    m_showing = true;
    m_sfStack->ClearAllEdits();
    const CommonSFData* function = findFunction(measure, accessPointId);
    m_functionFound = function != nullptr;
    const char letter = function ? function->GetPLr() : '-';
    const double nop = function ? function->GetNop() : 0.0;
    if (function)
        FillSFTexts(*function);
    const bool editable = editAllowed();
    m_sfName->setEnabled(m_functionFound);
    m_loadSFPicture->setEnabled(m_functionFound && editable);
    m_removeSFPicture->setEnabled(m_functionFound && editable && function->GetPicture());
    m_sfType->setEnabled(false);
    m_nop->setText(NumberText::Shortest(nop));
    const char required = measure ? measure->GetPLrAsLetter() : '-';
    m_sfPL->SetTextColor(required != '-' && required > letter ? ShortfallColour : NormalColour);
    SetTextQuietly(m_sfName, function ? function->GetName() : QString());
    m_sfType->setEditText(function ? function->GetType() : QString());
    m_sfPL->setText(levelText(letter));
    showSFPicture(function);
    m_sfStack->EnableAll(m_functionFound);
    for (int id = RowEvent; id < RowEvent + m_sfStack->GetCtrlCount(); ++id)
        if (auto* edit = qobject_cast<QPlainTextEdit*>(m_sfStack->GetCtrl(id)))
            edit->setReadOnly(!editable || !rowKeptByModel(id));
    m_showing = false;
}

bool CMCSummaryTabDlg::FillSFTexts(const CommonSFData& function)
{
    if (m_sfStack->GetCtrlCount() == 0)
        return false;
    const bool wasShowing = m_showing;
    m_showing = true;
    for (const SummarySFRow& row : SummarySFRows)
        if (auto* edit = qobject_cast<QPlainTextEdit*>(m_sfStack->GetCtrl(row.id)))
            edit->setPlainText((function.*row.get)());
    m_showing = wasShowing;
    m_sfStack->viewport()->update();
    return true;
}

void CMCSummaryTabDlg::showSFPicture(const CommonSFData* function)
{
    if (!function || !function->GetPicture() || !m_sfPicture->SetPicture(function->GetPicture()))
        m_sfPicture->RemovePicture();
}

// ---------------------------------------------------------------- editing

void CMCSummaryTabDlg::markModified() const
{
    if (CMovrekDoc* project = document())
        project->SetModifiedFlag(true);
}

void CMCSummaryTabDlg::OnMeasureTextChanged()
{
    if (m_showing || !m_measure || !editAllowed())
        return;
    m_measure->SetManualInfoStr(m_manual->toPlainText());
    m_measure->SetInfoStr(m_addInfo->toPlainText());
    m_measure->SetRefElement(m_reference->text());
    markModified();
}

void CMCSummaryTabDlg::OnSFTextChanged(int rowId)
{
    if (rowId < RowEvent || rowId >= RowEvent + m_sfStack->GetCtrlCount())
        return;
    if (m_showing || !m_measure || !editAllowed() || !rowKeptByModel(rowId))
        return;
    CommonSFData* function = findFunction(m_measure, m_accessPointId);
    const SummarySFRow* row = summaryRowOf(rowId);
    const auto* edit = qobject_cast<const QPlainTextEdit*>(m_sfStack->GetCtrl(rowId));
    if (!function || !row || !edit)
        return;
    (function->*row->set)(edit->toPlainText());
    markModified();
}

int CMCSummaryTabDlg::pictureIndexOf(const QWidget* button) const
{
    for (int index = 0; index < 3; ++index)
        if (m_pictureButtons[index] == button)
            return index;
    return -1;
}

int CMCSummaryTabDlg::OnMenuButtonImageMsg(int command, QWidget* button)
{
    if (command == CustomUICtrls::CMenuButtonImage::cmdSaveAs)
        return 0;
    const int index = pictureIndexOf(button);
    if (index < 0)
        return -1;
    if (!m_measure)
        return 0;
    CustomUICtrls::CMenuButtonImage& source = *m_pictureButtons[index];
    const CPicture* held[3] = {m_measure->GetPicture1(), m_measure->GetPicture2(), m_measure->GetPicture3()};
    if (!editAllowed()) {
        // The measure keeps its picture, and the button shows it again.
        source.SetSelectedPicture(held[index], 0);
        return 0;
    }
    using Free = void (MCData::*)();
    using Copy = int (MCData::*)(const CPicture*);
    constexpr Free frees[3] = {&MCData::FreePicture1, &MCData::FreePicture2, &MCData::FreePicture3};
    constexpr Copy copies[3] = {&MCData::CopyToPicture1, &MCData::CopyToPicture2, &MCData::CopyToPicture3};
    if (command == CustomUICtrls::CMenuButtonImage::cmdDelete)
        (m_measure->*frees[index])();
    else
        (m_measure->*copies[index])(source.GetSelectedPicture());
    markModified();
    return 0;
}

bool CMCSummaryTabDlg::event(QEvent* event)
{
    if (event->type() != CustomUICtrls::CMenuButtonImageEvent::EventType())
        return QWidget::event(event);
    auto* report = static_cast<CustomUICtrls::CMenuButtonImageEvent*>(event);
    report->SetResult(OnMenuButtonImageMsg(report->Command(), report->Button()));
    return true;
}

void CMCSummaryTabDlg::OnLoadSFPicture()
{
    if (!editAllowed())
        return;
    if (CommonSFData* function = findFunction(m_measure, m_accessPointId))
        LoadSFPicture(function);
}

void CMCSummaryTabDlg::LoadSFPicture(CommonSFData* function)
{
    CMovrekDoc* project = document();
    IDocumentDialogs* dialogs = project ? project->GetDialogs() : nullptr;
    IAppInterface* app = IAppInterface::instance();
    if (!function || !dialogs || !editAllowed())
        return;
    QString filter;
    if (app)
        app->GetFileFilter(filter, QStringLiteral("FILE_FILTER_PIC"));
    const QString path =
        dialogs->AskOpenFile(filter, app ? app->GetImagePath() + QStringLiteral("ElectricSchema") : QString());
    if (path.isEmpty())
        return;
    auto picture = std::make_unique<CPicture>();
    if (!picture->Load(path) || !picture->GetHandle()) {
        summaryErrorBox(PlUi, QStringLiteral("ERROR_IMAGELOAD2"), QStringLiteral("ERROR: Could not load the picture file."));
        return;
    }
    if (picture->IsBitmap() && app)
        CMovrekDoc::AskForResizePicture(picture, int(app->GetMaxSamplingXRes()), int(app->GetMaxSamplingYRes()), 0);
    if (!picture || !function->SetPicture(picture.get()))
        return;
    markModified();
    if (!m_sfPicture->SetPicture(function->GetPicture())) {
        function->DeletePicture();
        m_sfPicture->RemovePicture();
        summaryErrorBox(PlUi, QStringLiteral("ERROR_IMAGELOAD"), QStringLiteral("ERROR: Could not load the picture."));
        return;
    }
    m_removeSFPicture->setEnabled(true);
}

void CMCSummaryTabDlg::OnRemoveSFPicture()
{
    if (!editAllowed())
        return;
    if (CommonSFData* function = findFunction(m_measure, m_accessPointId)) {
        function->DeletePicture();
        markModified();
    }
    m_sfPicture->RemovePicture();
    m_removeSFPicture->setEnabled(false);
}

} // namespace RiskAssessmentUI
