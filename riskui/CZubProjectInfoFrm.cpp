#include "riskui/CZubProjectInfoFrm.h"

#include "app/CMainFrame.h"
#include "app/CMovrekAppServices.h"
#include "app/CProgramResources.h"
#include "services/IAppInterface.h"
#include "app/LanguageSections.h"
#include "controls/CEditClearButton.h"
#include "controls/CMFCButtonEx.h"
#include "controls/CSpellCheckEdit.h"
#include "controls/CStaticPicture.h"
#include "document/CMovrekDoc.h"
#include "document/IDocumentFrame.h"
#include "platform/MessageBoxStyles.h"
#include "riskdata/CRiskZone.h"
#include "riskui/CMachineLimitsTab.h"
#include "riskui/DialogControls.h"
#include "riskui/hrn/CHRNCalculationFactor.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

namespace RiskAssessmentUI {

namespace {

// The labels of the form: a key with an English text of its own sets the label always; the
// keys of the dialog's template (IDC_...) replace the template's text only when the language
// database holds them, which comes to the same.
struct ProjectFormLabel
{
    int id;
    const char* key;
    const char* text;
};

const ProjectFormLabel projectFormLabels[] = {
    {1329, "IDC_SPROJECTNAME", "Project Name:"},
    {1674, "LABEL_PRJDESC", "Project description:"},
    {1320, "IDC_COMPANY", "Company name:"},
    {1322, "IDC_SRESPONSABLE", "Person in charge:"},
    {1323, "IDC_SPRJDATE", "Date:"},
    {1666, "LABEL_LASTCORVANEPRJ", "Last Imported Corvane project:"},
    {1321, "IDC_SPROJECTTYPE", "Project type:"},
    {1629, "LABEL_ASSESSMENTBY", "Assessment by:"},
    {1627, "LABEL_PLRBY", "PLr calculation by:"},
    {1661, "LABEL_MINIMUMPCAT", "Minimum Project Category:"},
    {1663, "LABEL_MINIMUMPPL", "Minimum Project PL/SIL:"},
    {1688, "LABEL_PLMODULE", "PL Module to use:"},
    {1670, "LABEL_VALMETHOD", "Validation method:"},
    {1675, "LABEL_LANGUAGE", "Language:"},
};

QString projectFormText(const char* key, const char* english, const QString& section = MovrekUi)
{
    return IAppInterface::TextOf(section, QLatin1String(key), QString::fromUtf8(english));
}

int showProjectFormBox(const char* key, const char* english, unsigned style)
{
    IAppInterface* app = IAppInterface::instance();
    return app ? app->DoMessageBox(projectFormText(key, english), style) : int(MsgBox::IDCANCEL);
}

// The buttons' pictures.
constexpr int LogoLoadPicture = 224;
constexpr int LogoRemovePicture = 299;
constexpr int MethodExplanationPicture = 301;
// The scoring template's button: locked once a hazard was scored with it, open before.
constexpr int LockedScoringPicture = 273;
constexpr int OpenScoringIcon = 547;
const QSize OpenScoringIconSize(16, 16);

// The entry holding the item data, -1 for none.
int entryOfData(const QComboBox& list, int data)
{
    return list.findData(data);
}

} // namespace

CZubProjectInfoFrm::CZubProjectInfoFrm(QWidget* parent) : TUpdatableView<CFormView>(parent)
{
    setObjectName(QStringLiteral("103"));
    // A form larger than the window scrolls, so it never sets the main window's least size.
    auto* scroller = new QScrollArea(this);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    auto* page = new QWidget;
    // Created in the order of the fields, which is the order Tab and Enter move through them.
    m_informationGroup = WithControlId(new QGroupBox(QStringLiteral("Project Information:"), page), 1330);
    translateGroup(m_informationGroup, "IDC_SPROJECTDATA");
    buildInformationGroup();
    m_configurationGroup = WithControlId(new QGroupBox(QStringLiteral("Project Configuration:"), page), 1331);
    translateGroup(m_configurationGroup, "IDC_SPROJECTCONFIG");
    buildConfigurationGroup();
    m_limitsPlaceholder = WithControlId(new QWidget(page), IdMachineLimits);
    m_limitsPlaceholder->setMinimumHeight(240);

    auto* groups = new QHBoxLayout;
    groups->addWidget(m_informationGroup, 3);
    groups->addWidget(m_configurationGroup, 2);
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->addLayout(groups);
    pageLayout->addWidget(m_limitsPlaceholder, 1);
    scroller->setWidget(page);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroller);
    applyTexts();
}

CZubProjectInfoFrm::~CZubProjectInfoFrm() = default;

void CZubProjectInfoFrm::PreparePictures()
{
    for (const int picture : {LogoLoadPicture, LogoRemovePicture, MethodExplanationPicture})
        CustomUICtrls::CMFCButtonEx::PrepareImage(picture);
    CProgramResources::LoadIcon(OpenScoringIcon, OpenScoringIconSize);
}

void CZubProjectInfoFrm::buildInformationGroup()
{
    QWidget* group = m_informationGroup;
    auto* grid = new QGridLayout(group);
    auto label = [group](int id) { return WithControlId(new QLabel(group), id); };

    grid->addWidget(label(1329), 0, 0);
    m_name = WithControlId(new CustomUICtrls::CEditClearButton(group), IdProjectName);
    grid->addWidget(m_name, 0, 1, 1, 2);
    grid->addWidget(label(1674), 1, 0, Qt::AlignTop);
    m_description = WithControlId(new CustomUICtrls::CSpellCheckEdit(group), IdDescription);
    m_description->setTabChangesFocus(true);
    m_description->setMaximumHeight(72);
    grid->addWidget(m_description, 1, 1, 1, 2);
    grid->addWidget(label(1320), 2, 0);
    m_company = WithControlId(new CustomUICtrls::CEditClearButton(group), IdCompany);
    grid->addWidget(m_company, 2, 1, 1, 2);
    grid->addWidget(label(1322), 3, 0);
    m_responsible = WithControlId(new CustomUICtrls::CEditClearButton(group), IdResponsible);
    grid->addWidget(m_responsible, 3, 1, 1, 2);
    grid->addWidget(label(1323), 4, 0);
    m_date = WithControlId(new QDateEdit(group), IdProjectDate);
    m_date->setCalendarPopup(true);
    grid->addWidget(m_date, 4, 1);
    grid->addWidget(label(1666), 5, 0);
    m_lastCorvaneProject = WithControlId(new QLineEdit(group), IdLastCorvaneProject);
    m_lastCorvaneProject->setReadOnly(true);
    grid->addWidget(m_lastCorvaneProject, 5, 1, 1, 2);
    // The project type has a single kind: its list stays hidden and never changes the type the
    // project holds.
    QLabel* typeLabel = label(1321);
    typeLabel->hide();
    m_projectType = WithControlId(new QComboBox(group), IdProjectType);
    m_projectType->hide();

    m_logoLoad = WithControlId(new CustomUICtrls::CMFCButtonEx(group), IdLogoLoad);
    m_logoLoad->SetImage(LogoLoadPicture);
    m_logoLoad->setText(QStringLiteral("Logo for report"));
    m_logoRemove = WithControlId(new CustomUICtrls::CMFCButtonEx(group), IdLogoRemove);
    m_logoRemove->SetImage(LogoRemovePicture);
    auto* logoButtons = new QHBoxLayout;
    logoButtons->addWidget(m_logoLoad);
    logoButtons->addWidget(m_logoRemove);
    logoButtons->addStretch();
    grid->addLayout(logoButtons, 6, 0, 1, 2);
    m_logo = WithControlId(new CustomUICtrls::CStaticPicture(group), IdLogo);
    m_logo->setMinimumSize(96, 64);
    m_logo->installEventFilter(this);
    grid->addWidget(m_logo, 4, 2, 3, 1);
    grid->setColumnStretch(1, 1);

    connect(m_logoLoad, &QPushButton::clicked, this, &CZubProjectInfoFrm::OnLoadLogo);
    connect(m_logoRemove, &QPushButton::clicked, this, &CZubProjectInfoFrm::OnRemoveLogo);
    for (QLineEdit* edit : {static_cast<QLineEdit*>(m_name), static_cast<QLineEdit*>(m_company),
                            static_cast<QLineEdit*>(m_responsible)})
        connect(edit, &QLineEdit::textChanged, this, &CZubProjectInfoFrm::StoreProjectFields);
    connect(m_description, &QPlainTextEdit::textChanged, this, &CZubProjectInfoFrm::StoreProjectFields);
    connect(m_date, &QDateEdit::dateChanged, this, &CZubProjectInfoFrm::StoreProjectFields);
    for (QWidget* control : std::initializer_list<QWidget*>{m_name, m_company, m_responsible, m_date,
                                                            m_lastCorvaneProject, m_logoLoad, m_logoRemove})
        enterMovesOn(control);
}

void CZubProjectInfoFrm::buildConfigurationGroup()
{
    QWidget* group = m_configurationGroup;
    auto* grid = new QGridLayout(group);
    auto label = [group](int id) { return WithControlId(new QLabel(group), id); };
    auto list = [this, group](int id) {
        auto* combo = WithControlId(new QComboBox(group), id);
        enterMovesOn(combo);
        return combo;
    };

    m_scoring = WithControlId(new CustomUICtrls::CMFCButtonEx(group), IdViewHRNScoring);
    enterMovesOn(m_scoring);
    connect(m_scoring, &QPushButton::clicked, this, &CZubProjectInfoFrm::OnViewHRNScoring);
    grid->addWidget(m_scoring, 0, 0, 1, 3, Qt::AlignLeft);
    struct ListRow
    {
        int labelId;
        int listId;
        QComboBox** combo;
    };
    const ListRow rows[] = {
        {1629, IdAssessmentType, &m_assessmentType}, {1627, IdNormSet, &m_normSet},
        {1661, IdMinimumCategory, &m_minimumCategory}, {1663, IdMinimumLevel, &m_minimumLevel},
        {1688, IdPLModule, &m_plModule}, {1670, IdValidationMethod, &m_validationMethod},
    };
    int row = 1;
    for (const ListRow& entry : rows) {
        grid->addWidget(label(entry.labelId), row, 0);
        *entry.combo = list(entry.listId);
        grid->addWidget(*entry.combo, row++, 1);
    }
    m_methodExplanation = WithControlId(new CustomUICtrls::CMFCButtonEx(group), IdMethodExplanation);
    m_methodExplanation->SetImage(MethodExplanationPicture);
    enterMovesOn(m_methodExplanation);
    grid->addWidget(m_methodExplanation, row - 1, 2);
    grid->addWidget(label(1675), row, 0);
    m_language = list(IdLanguage);
    grid->addWidget(m_language, row, 1);
    grid->setColumnStretch(1, 1);

    connect(m_methodExplanation, &QPushButton::clicked, this, &CZubProjectInfoFrm::OnMethodExplanation);
    const std::pair<QComboBox*, void (CZubProjectInfoFrm::*)()> handlers[] = {
        {m_normSet, &CZubProjectInfoFrm::OnNormSetChange},
        {m_minimumCategory, &CZubProjectInfoFrm::OnMinimumCategoryChange},
        {m_minimumLevel, &CZubProjectInfoFrm::OnMinimumLevelChange},
        {m_plModule, &CZubProjectInfoFrm::OnPLModuleChange},
        {m_validationMethod, &CZubProjectInfoFrm::OnValidationMethodChange},
        {m_language, &CZubProjectInfoFrm::OnLanguageChange},
        {m_assessmentType, &CZubProjectInfoFrm::OnAssessmentTypeChange},
    };
    // Only the user's choice is a change; the fills select what the project holds.
    for (const auto& [combo, handler] : handlers)
        connect(combo, &QComboBox::activated, this, handler);
}

void CZubProjectInfoFrm::translateGroup(QGroupBox* group, const char* key)
{
    // Given before the group's fields are made, the font reaches them as they are made instead of
    // being passed down to each afterwards.
    IAppInterface* app = IAppInterface::instance();
    QString text = group->title();
    if (app && app->GetUICtrlTxt(MovrekUi, QLatin1String(key), text)) {
        group->setTitle(text);
        group->setFont(app->GetFont());
    }
}

void CZubProjectInfoFrm::applyTexts()
{
    for (const ProjectFormLabel& entry : projectFormLabels)
        if (auto* label = findChild<QLabel*>(QString::number(entry.id)))
            label->setText(projectFormText(entry.key, entry.text));
    m_scoring->setText(projectFormText("LABEL_VIEWHRNS", "View HRN Scoring"));
    m_logoLoad->setText(projectFormText("IDC_BTNLOGOLOAD", "Logo for report"));
    m_projectType->clear();
    m_projectType->addItem(projectFormText("IDC_MACHINERYTYPE", "Machinery"));
}

void CZubProjectInfoFrm::enterMovesOn(QWidget* control)
{
    control->installEventFilter(this);
}

bool CZubProjectInfoFrm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_logo && event->type() == QEvent::MouseButtonDblClick) {
        OnLoadLogo();
        return true;
    }
    if (event->type() == QEvent::KeyPress && watched != m_logo) {
        const auto* key = static_cast<QKeyEvent*>(event);
        auto* combo = qobject_cast<QComboBox*>(watched);
        // An open list takes Enter as the choice of its entry.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && !(combo && combo->view()->isVisible())) {
            focusNextChild();
            return true;
        }
    }
    return TUpdatableView<CFormView>::eventFilter(watched, event);
}

// ---------------------------------------------------------------- the project

void CZubProjectInfoFrm::SetDocument(CMovrekDoc* document)
{
    m_document = document;
    OnInitialUpdate();
}

void CZubProjectInfoFrm::OnInitialUpdate()
{
    if (m_initialised || !m_document)
        return;
    m_initialised = true;
    m_limits = new CMachineLimitsTab;
    m_limits->SetDocument(m_document);
    if (!m_limits->CreateTabs(this, &m_document->GetMachineData(), IdMachineLimits, 1)) {
        delete m_limits;
        m_limits = nullptr;
    }
    FillMinCategoryCombo();
    OnUpdate(nullptr, 0, nullptr);
}

void CZubProjectInfoFrm::OnUpdate(QWidget*, qintptr, CObject*)
{
    if (!m_initialised)
        return;
    m_showing = true;
    m_name->setText(m_document->GetPrjName());
    m_company->setText(m_document->GetPrjCompany());
    m_responsible->setText(m_document->GetPrjResponsible());
    m_projectType->setCurrentIndex(0);
    const QDateTime date = m_document->GetPrjTime();
    m_date->setDateTime(date.isValid() ? date : QDateTime(QDate(2000, 1, 1), QTime(0, 0)));
    m_lastCorvaneProject->setText(m_document->GetCorvanePrjName());
    if (m_description->toPlainText() != m_document->GetProjectDescription())
        m_description->setPlainText(m_document->GetProjectDescription());
    showLogo();
    m_minimumCategory->setCurrentIndex(m_document->GetMinimumCat());
    if (m_limits)
        m_limits->UpdateAllPages();
    FillNormSetCombo();
    FillMinPLCombo(m_document->GetNormativeGraph(), m_document->GetMinimumPLorSIL());
    FillPLModuleCombo();
    FillValidationMethodCombo();
    FillAssessmentTypeCombo();
    FillLanguageCombo();
    updateControlStates();
    // The template is open to editing only while no hazard was scored with it.
    if (m_document->HasRisksDefined())
        m_scoring->SetImage(LockedScoringPicture);
    else
        m_scoring->setIcon(QIcon(QPixmap::fromImage(CProgramResources::LoadIcon(OpenScoringIcon, OpenScoringIconSize))));
    m_scoring->repaint();
    m_showing = false;
}

void CZubProjectInfoFrm::OnActivateView(bool, QWidget* activated, QWidget* deactivated)
{
    if (activated == deactivated)
        return;
    EnableNormSetCombo();
    updateControlStates();
}

void CZubProjectInfoFrm::showEvent(QShowEvent* event)
{
    updateControlStates();
    TUpdatableView<CFormView>::showEvent(event);
}

bool CZubProjectInfoFrm::editAllowed() const
{
    return m_document && m_document->IsEditAllowed();
}

bool CZubProjectInfoFrm::refusedWithoutRights() const
{
    if (editAllowed())
        return false;
    if (IAppInterface* app = IAppInterface::instance())
        app->ShowErrorMsgBox(QStringLiteral("MSG_NORIGHTS"), MovrekUi, MsgBox::MB_ICONEXCLAMATION,
                             QStringLiteral("You don't have permission to edit this information."));
    return true;
}

void CZubProjectInfoFrm::markModified()
{
    m_document->SetModifiedFlag(true);
}

// The rights the user has now: the guard is asked again whenever the form shows the project.
void CZubProjectInfoFrm::updateControlStates()
{
    const bool allowed = editAllowed();
    for (QWidget* control : std::initializer_list<QWidget*>{m_name, m_company, m_responsible, m_date, m_projectType,
                                                            m_minimumCategory, m_minimumLevel, m_logoRemove})
        control->setEnabled(allowed);
    m_description->setReadOnly(!allowed);
    EnableNormSetCombo();
    m_plModule->setEnabled(allowed && m_document->GetSFCount() == 0);
    const bool methodOpen = allowed && m_document->GetLayoutElementLst().empty();
    m_validationMethod->setEnabled(methodOpen);
    m_methodExplanation->setVisible(!methodOpen);
    m_assessmentType->setEnabled(allowed && m_document->GetAccessPointCount() == 0);
    m_language->setEnabled(allowed && m_document->GetDocumentLCID() != quint32(-1));
}

void CZubProjectInfoFrm::StoreProjectFields()
{
    if (m_showing || !editAllowed())
        return;
    m_document->SetPrjName(m_name->text());
    m_document->SetPrjCompany(m_company->text());
    m_document->SetPrjResponsible(m_responsible->text());
    m_document->SetPrjTime(m_date->dateTime());
    m_document->SetProjectDescription(m_description->toPlainText());
    markModified();
    // The validation matrix shows the project's name and people in its header.
    if (auto* frame = dynamic_cast<CMainFrame*>(m_document->GetFrame()))
        if (QWidget* checkMatrix = frame->GetCheckMatrixView())
            CViewMessage::Send(checkMatrix, CViewMessage::UpdateView, nullptr, 1);
}

// ---------------------------------------------------------------- the lists

void CZubProjectInfoFrm::FillNormSetCombo()
{
    m_normSet->clear();
    m_normSet->addItem(QStringLiteral("EN/ISO 12100 & ISO 13849"), int(NormISO));
    m_normSet->addItem(QStringLiteral("ANSI/B11.0 & ANSI/RIA TR15.306"), int(NormANSI));
    m_normSet->addItem(QStringLiteral("IEC 62061"), int(NormIEC62061));
    m_normSet->setCurrentIndex(entryOfData(*m_normSet, m_document->GetNormativeGraph()));
}

void CZubProjectInfoFrm::EnableNormSetCombo()
{
    bool open = editAllowed();
    if (open)
        for (const auto& point : m_document->GetAccessPointsArray())
            open = open && !point->HasMCs();
    m_normSet->setEnabled(open);
}

int CZubProjectInfoFrm::FillMinPLCombo(int normSet, int selection)
{
    m_minimumLevel->clear();
    if (normSet == NormIEC62061)
        for (char digit = '1'; digit <= '4'; ++digit)
            m_minimumLevel->addItem(QStringLiteral("SIL-%1").arg(QLatin1Char(digit)));
    else
        for (char letter = 'a'; letter <= 'e'; ++letter)
            m_minimumLevel->addItem(QString(QLatin1Char(letter)));
    if (selection >= 0 && selection < m_minimumLevel->count())
        m_minimumLevel->setCurrentIndex(selection);
    return m_minimumLevel->count();
}

void CZubProjectInfoFrm::FillMinCategoryCombo()
{
    m_minimumCategory->clear();
    m_minimumCategory->addItem(QStringLiteral("B"));
    for (int category = 1; category <= 4; ++category)
        m_minimumCategory->addItem(QString::number(category));
}

void CZubProjectInfoFrm::FillPLModuleCombo()
{
    m_plModule->clear();
    m_plModule->addItem(projectFormText("PL_TAB_NAME", "Standard PL", PlUi), int(CMovrekDoc::StandardPLModel));
    if (CMovrekDoc::IsPLDiagramAvailable())
        m_plModule->addItem(projectFormText("PLGFX_TAB_NAME", "PL Diagram", PlUi), int(CMovrekDoc::PLDiagramModel));
    const int entry = entryOfData(*m_plModule, m_document->GetPLCalculationModule());
    m_plModule->setCurrentIndex(std::max(entry, 0));
}

void CZubProjectInfoFrm::FillValidationMethodCombo()
{
    m_validationMethod->clear();
    m_validationMethod->addItem(projectFormText("LABEL_EXPERTMODE", "Fast Mode (for experts)"));
    m_validationMethod->addItem(projectFormText("LABEL_STEPBYSTEP", "Step by Step"));
    if (m_document->GetValidationMethod() < m_validationMethod->count())
        m_validationMethod->setCurrentIndex(m_document->GetValidationMethod());
}

void CZubProjectInfoFrm::FillAssessmentTypeCombo()
{
    m_assessmentType->clear();
    m_assessmentType->addItem(projectFormText("LABEL_HAZARDS", "Hazards"));
    m_assessmentType->addItem(projectFormText("BT_TASKS", "Tasks"));
    const int type = m_document->GetAssessmentType();
    if (type == 0 || type == 1)
        m_assessmentType->setCurrentIndex(type);
}

void CZubProjectInfoFrm::FillLanguageCombo()
{
    m_language->clear();
    const quint32 projectLanguage = m_document->GetDocumentLCID();
    auto* services = dynamic_cast<CMovrekAppServices*>(IAppInterface::instance());
    if (projectLanguage == quint32(-1) || !services)
        return;
    std::vector<ZubLanguage> languages;
    services->GetLanguageSet(languages);
    // The project keeps its language as a locale id, the one a new project takes from the user's
    // language and the spell checker switches to: the database's own row id is no locale.
    for (const ZubLanguage& language : languages)
        m_language->addItem(language.name, int(language.rtfLanguageId));
    m_language->setCurrentIndex(entryOfData(*m_language, int(projectLanguage)));
}

// ---------------------------------------------------------------- the lists' changes

void CZubProjectInfoFrm::CheckPLModuleNorm(int normSet, int plModule)
{
    if (plModule != CMovrekDoc::StandardPLModel || normSet != NormIEC62061)
        return;
    const int answer = showProjectFormBox("LABEL_ERR_STDPL_IEC62061",
                                          "Standard PL calculation module does not allow the use of IEC62061 "
                                          "standards.Do you want to use PL Diagram instead?",
                                          MsgBox::MB_YESNO | MsgBox::MB_ICONEXCLAMATION);
    // Without the PL Diagram module there is nothing to switch to: the norm set goes back.
    const int diagram = entryOfData(*m_plModule, CMovrekDoc::PLDiagramModel);
    if (answer == MsgBox::IDYES && diagram >= 0) {
        m_plModule->setCurrentIndex(diagram);
        OnPLModuleChange();
        return;
    }
    m_normSet->setCurrentIndex(entryOfData(*m_normSet, NormISO));
    m_document->SetNormativeGraph(NormISO);
    markModified();
    FillMinPLCombo(NormISO, 0);
    CheckPLModuleNorm(NormISO, m_document->GetPLCalculationModule());
}

std::optional<int> CZubProjectInfoFrm::chosenEntry(const QComboBox& list, bool itemData) const
{
    if (!editAllowed() || list.currentIndex() < 0)
        return std::nullopt;
    return itemData ? list.currentData().toInt() : list.currentIndex();
}

void CZubProjectInfoFrm::OnNormSetChange()
{
    const std::optional<int> normSet = chosenEntry(*m_normSet, true);
    if (!normSet)
        return;
    m_document->SetNormativeGraph(*normSet);
    markModified();
    FillMinPLCombo(*normSet, 0);
    CheckPLModuleNorm(*normSet, m_document->GetPLCalculationModule());
}

void CZubProjectInfoFrm::OnPLModuleChange()
{
    const std::optional<int> module = chosenEntry(*m_plModule, true);
    if (!module)
        return;
    m_document->SetPLCalculationModule(*module);
    markModified();
    CheckPLModuleNorm(m_document->GetNormativeGraph(), *module);
}

void CZubProjectInfoFrm::OnMinimumCategoryChange()
{
    if (const std::optional<int> category = chosenEntry(*m_minimumCategory, false)) {
        m_document->SetMinimumCat(*category);
        markModified();
    }
}

void CZubProjectInfoFrm::OnMinimumLevelChange()
{
    if (const std::optional<int> level = chosenEntry(*m_minimumLevel, false)) {
        m_document->SetMinimumPLorSIL(*level);
        markModified();
    }
}

void CZubProjectInfoFrm::OnValidationMethodChange()
{
    const std::optional<int> method = chosenEntry(*m_validationMethod, false);
    if (!method || *method == m_document->GetValidationMethod())
        return;
    m_document->SetValidationMethod(quint8(*method));
    markModified();
}

void CZubProjectInfoFrm::OnAssessmentTypeChange()
{
    const int type = m_assessmentType->currentIndex();
    if (type != 0 && type != 1)
        return;
    m_document->SetAssessmentType(type);
    // A project that already has access points keeps its type.
    m_assessmentType->setCurrentIndex(m_document->GetAssessmentType());
    if (IDocumentFrame* frame = m_document->GetFrame())
        frame->UpdateAssessmentTypeView();
}

void CZubProjectInfoFrm::OnLanguageChange()
{
    const std::optional<int> chosen = chosenEntry(*m_language, true);
    const quint32 language = quint32(chosen.value_or(-1));
    if (!chosen || language == m_document->GetDocumentLCID())
        return;
    const auto* services = dynamic_cast<const CMovrekAppServices*>(IAppInterface::instance());
    if (services && services->IsSpellCheckEnabled()) {
        const int answer = showProjectFormBox("MSG_ASKUSESAMEFORSPCHK",
                                              "Do you want to use the same language for the spell checker?",
                                              MsgBox::MB_YESNOCANCEL | MsgBox::MB_ICONQUESTION);
        if (answer != MsgBox::IDYES) {
            m_language->setCurrentIndex(entryOfData(*m_language, int(m_document->GetDocumentLCID())));
            return;
        }
        // No language manager to start here: the user is only told.
        if (!CustomUICtrls::CSpellCheckEdit::ChangeSpellChecker(language))
            showProjectFormBox("MSG_LANGNOTSBYSPKCHK",
                               "WARNING: The selected language is not supported by the spell checker.\nYou must "
                               "install a Window's dictionary for this language.\nDo you want to do it now?",
                               MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
    }
    m_document->SetDocumentLCID(language);
    markModified();
}

// ---------------------------------------------------------------- buttons

void CZubProjectInfoFrm::OnViewHRNScoring()
{
    if (m_document)
        CHRNCalculationFactor::EditDocumentScoring(this, *m_document);
}

void CZubProjectInfoFrm::showLogo()
{
    if (const CPicture* logo = m_document->GetLogoPicture())
        m_logo->SetPicture(logo);
    else
        m_logo->RemovePicture();
}

void CZubProjectInfoFrm::OnLoadLogo()
{
    if (!m_document)
        return;
    if (refusedWithoutRights())
        return;
    const QString path = AskPictureFile(m_document->GetDialogs());
    if (path.isEmpty())
        return;
    if (!m_document->SetLogoPicture(path)) {
        showProjectFormBox("MSG_IMG_LOAD_ERR", "ERROR: Could not load image file.",
                           MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
        return;
    }
    showLogo();
}

void CZubProjectInfoFrm::OnRemoveLogo()
{
    if (!m_document)
        return;
    if (refusedWithoutRights())
        return;
    m_document->SetLogoPicture(QString());
    showLogo();
}

void CZubProjectInfoFrm::OnMethodExplanation()
{
    showProjectFormBox("LABEL_RESTARTVAL",
                       "To re-start the validation procedure using a different methodology please, go to the "
                       "Validation module and click on the re-start validation button located in the toolbar.",
                       MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
}

} // namespace RiskAssessmentUI
