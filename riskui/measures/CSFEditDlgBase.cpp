#include "riskui/measures/CSFEditDlgBase.h"

#include "app/CMovrekAppServices.h"
#include "services/IAppInterface.h"
#include "app/LanguageSections.h"
#include "app/WindowUtils.h"
#include "controls/CComboBoxImg.h"
#include "controls/IntRangeField.h"
#include "controls/CMFCButtonEx.h"
#include "controls/CScrollPanel.h"
#include "controls/CSpellCheckEdit.h"
#include "controls/CStaticPicture.h"
#include "document/CMovrekDoc.h"
#include "document/IDocumentDialogs.h"
#include "exchange/dialogs/CCorvaneTabDlg.h"
#include "platform/MessageBoxStyles.h"
#include "platform/NumberText.h"
#include "riskdata/RiskGraph.h"
#include "riskdata/userDefHRN.h"
#include "riskui/CCalcNop.h"
#include "riskui/DialogControls.h"
#include "riskui/measures/CCategoriasDlg.h"
#include "riskui/measures/CCategoriasStatic.h"
#include "riskui/measures/CMCViewerDlg.h"
#include "riskui/measures/SFEditorSupport.h"
#include "serialization/WinUtils.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <array>
#include <cmath>

using PerformanceLevelCalculation::CommonSFData;
using RisksAssessmentSpace::RiskData;
using RisksAssessmentSpace::RiskGraph;

namespace RiskAssessmentUI {

namespace {

// The HRN factors of the built-in scoring the level is proposed from, and the kind of their
// values after the measures.
constexpr int SFBaseFactorFE = 1;
constexpr int SFBaseFactorPO = 2;
constexpr int SFBaseFactorDPH = 3;
constexpr int SFBaseFactorNP = 4;
constexpr int SFBaseValuesAfterMeasures = 1;

constexpr int SFBaseAssignPLrBitmap = 307;
constexpr int SFBaseLoadBitmap = 224;
constexpr int SFBaseRemovePictureBitmap = 299;
constexpr int SFBaseMeasureBitmap = 333;
constexpr int SFBaseNopBitmap = 359;
constexpr int SFBaseWebSearchBitmap = 711;
constexpr int SFBaseSaveTemplateBitmap = 361;
constexpr int SFBaseComponentListsBitmap = 331;

} // namespace

CSFEditDlgBase::CSFEditDlgBase(QWidget* parent) : CDialogExPos(IDD, parent)
{
    buildControls();
    RunOnFirstShow(this, [this] { OnInitDialog(); });
}

CSFEditDlgBase::~CSFEditDlgBase()
{
    m_loaded.DeleteContents();
}

void CSFEditDlgBase::buildControls()
{
    setWindowTitle(QStringLiteral("Safety Function:"));
    m_optionLabel = WithControlId(new QLabel(QStringLiteral("Select option to create the safety function:"), this),
                                  IDC_STATICCREATEOPT);
    const std::pair<int, const char*> radios[] = {
        {IDC_RADIO_NEW, "Create new safety function"},
        {IDC_RADIO_SHARE, "Share an existing safety function"},
        {IDC_RADIO_COPY, "Copy and create from an existing safety function"},
        {IDC_RADIO_IMPORT, "Import template"}};
    for (int option = CreateNew; option <= ImportTemplate; ++option) {
        m_radios[option] = WithControlId(new QRadioButton(QLatin1String(radios[option].second), this), radios[option].first);
        connect(m_radios[option], &QRadioButton::clicked, this, &CSFEditDlgBase::OnBnClickedRadio1);
    }
    m_shareList = WithControlId(new QComboBox(this), IDC_COMBO_SHARE);
    m_copyList = WithControlId(new QComboBox(this), IDC_COMBO_COPY);
    m_loadTemplate = WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_BTLOAD);
    m_accessPointLabel = WithControlId(new QLabel(QStringLiteral("Zone / Access point:"), this), IDC_STATICZONE);
    m_accessPoints = WithControlId(new CustomUICtrls::CComboBoxImg(this), IDC_COMBOAP);
    m_nameLabel = WithControlId(new QLabel(QStringLiteral("Name:"), this), IDC_STATICFUNCNAME);
    m_nameEdit = WithControlId(new QLineEdit(this), IDC_FUNCNAME);
    m_typeLabel = WithControlId(new QLabel(QStringLiteral("Safety function type:"), this), IDC_STATICFUNCTYPE);
    m_typeList = WithControlId(new QComboBox(this), IDC_CBFTYPE);
    m_typeList->setEditable(true);
    m_limitsButton = WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_BTLIMITSF);
    const std::array<std::tuple<int, int, const char*>, 7> texts{{
        {IDC_STATICFUNCEVENT, IDC_EVENT, "Trigger event:"},
        {IDC_STATICFUNCREACT, IDC_REACTION, "Reaction:"},
        {IDC_STATICSAFESTATE, IDC_SAFESTATE, "Safety status:"},
        {IDC_STATICDOCUMENTATION, IDC_DOCUMENTATION, "Documentation:"},
        {IDC_STATICPROCREQ, IDC_PROCREQ, "Procedure requirements:"},
        {IDC_STATICFUNCREQ, IDC_FUNCREQ, "Function requirements:"},
        {IDC_STATICCONDITIONS, IDC_CONDITIONS, "Successful conditions SF:"}}};
    for (size_t index = 0; index < texts.size(); ++index) {
        const auto& [labelId, editId, text] = texts[index];
        m_textLabels[index] = WithControlId(new QLabel(QLatin1String(text), this), labelId);
        auto* edit = WithControlId(new CustomUICtrls::CSpellCheckEdit(this), editId);
        edit->SetMinimumLines(CustomUICtrls::CSpellCheckEdit::FieldLines);
        m_textEdits[index] = edit;
    }
    m_runningTimeLabel = WithControlId(new QLabel(QStringLiteral("Running-On Time:"), this), IDC_STATICRTIME);
    m_runningTimeEdit = WithControlId(new QLineEdit(this), IDC_RTIME);
    // A time: letters typed there would reach the reports as the function's running-on time.
    CustomUICtrls::AllowUnsignedDecimalOnly(m_runningTimeEdit);
    m_priorityLabel = WithControlId(new QLabel(QStringLiteral("Priority:"), this), IDC_STATICPRIORITY);
    m_priorityEdit = WithControlId(new QLineEdit(this), IDC_PRIORITY);
    m_nopLabel = WithControlId(new QLabel(QStringLiteral("Number of operations per Year (nop):"), this), IDC_STATICNOP);
    m_nopEdit = WithControlId(new QLineEdit(this), IDC_NOP);
    m_nopCalculator = WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_CALCNOP);
    m_graph = WithControlId(new CCategoriasStatic(this), IDC_GRAPH);
    m_graph->setMinimumSize(320, 200);
    m_pictureCtrl = WithControlId(new CustomUICtrls::CStaticPicture(this), IDC_PICTURE);
    m_pictureCtrl->setMinimumSize(200, 150);
    m_removePicture = WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_UNLOADPIC);
    m_webPicture = WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_BTNGOOGLEIMG);
    m_loadPicture = WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_BTLOADPIC);
    m_saveTemplate = WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_BTSAVESF);
    m_measureButton = WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_BTMCDETAIL);
    m_measureButton->setText(QStringLiteral("Corrective Measures"));
    m_assignPLr = WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_ASSIGNPLBUTTON);
    m_assignPLr->setText(QStringLiteral("Assign PLr"));
    m_componentLists = WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_BTCOMPONENTLISTS);
    m_ok = WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_OK);
    m_ok->setText(QStringLiteral("OK"));
    m_cancel = WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_CANCEL);
    m_cancel->setText(QStringLiteral("Cancel"));

    auto* options = new QGridLayout;
    options->addWidget(m_optionLabel, 0, 0, 1, 3);
    options->addWidget(m_radios[CreateNew], 1, 0);
    options->addWidget(m_radios[ShareExisting], 2, 0);
    options->addWidget(m_shareList, 2, 1, 1, 2);
    options->addWidget(m_radios[CopyExisting], 3, 0);
    options->addWidget(m_copyList, 3, 1, 1, 2);
    options->addWidget(m_radios[ImportTemplate], 4, 0);
    options->addWidget(m_loadTemplate, 4, 1);
    auto* fields = new QGridLayout;
    fields->addWidget(m_accessPointLabel, 0, 0);
    fields->addWidget(m_accessPoints, 0, 1);
    fields->addWidget(m_nameLabel, 1, 0);
    fields->addWidget(m_nameEdit, 1, 1);
    auto* typeRow = new QHBoxLayout;
    typeRow->addWidget(m_typeList, 1);
    typeRow->addWidget(m_limitsButton);
    fields->addWidget(m_typeLabel, 2, 0);
    fields->addLayout(typeRow, 2, 1);
    for (int index = 0; index < 7; ++index) {
        fields->addWidget(m_textLabels[index], 3 + index, 0, Qt::AlignTop);
        fields->addWidget(m_textEdits[index], 3 + index, 1);
    }
    auto* timing = new QHBoxLayout;
    timing->addWidget(m_runningTimeEdit);
    timing->addWidget(m_priorityLabel);
    timing->addWidget(m_priorityEdit);
    fields->addWidget(m_runningTimeLabel, 10, 0);
    fields->addLayout(timing, 10, 1);
    auto* nopRow = new QHBoxLayout;
    nopRow->addWidget(m_nopEdit);
    nopRow->addWidget(m_nopCalculator);
    fields->addWidget(m_nopLabel, 11, 0);
    fields->addLayout(nopRow, 11, 1);
    auto* pictureButtons = new QHBoxLayout;
    pictureButtons->addWidget(m_loadPicture);
    pictureButtons->addWidget(m_webPicture);
    pictureButtons->addWidget(m_removePicture);
    pictureButtons->addStretch();
    pictureButtons->addWidget(m_saveTemplate);
    // The graph and the picture keep their size beside the texts, so that each scrolls whole
    // into view on a small screen.
    auto* right = new QVBoxLayout;
    right->addWidget(m_graph);
    right->addWidget(m_pictureCtrl);
    right->addLayout(pictureButtons);
    right->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_measureButton);
    buttons->addWidget(m_assignPLr);
    buttons->addWidget(m_componentLists);
    buttons->addLayout(OkCancelRow(m_ok, m_cancel));
    // The texts and pictures scroll: all of them are taller than a small screen, and OK and
    // Cancel below them must stay in reach.
    auto* body = new QHBoxLayout;
    body->addLayout(fields, 1);
    body->addLayout(right, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(options);
    layout->addWidget(new CustomUICtrls::CScrollPanel(body, this), 1);
    layout->addLayout(buttons);

    connect(m_shareList, &QComboBox::activated, this, &CSFEditDlgBase::OnCbnSelchangeCombo1);
    connect(m_copyList, &QComboBox::activated, this, &CSFEditDlgBase::OnCbnSelchangeCombo3);
    connect(m_typeList, &QComboBox::activated, this, &CSFEditDlgBase::OnCbnSelchangeCbftype);
    connect(m_nameEdit, &QLineEdit::textEdited, this, &CSFEditDlgBase::OnEnChangeFuncname);
    connect(m_assignPLr, &QPushButton::clicked, this, &CSFEditDlgBase::OnBnClickedAssignplbutton);
    connect(m_loadTemplate, &QPushButton::clicked, this, &CSFEditDlgBase::OnBnClickedBtload);
    connect(m_loadPicture, &QPushButton::clicked, this, &CSFEditDlgBase::OnBnClickedBtloadpic);
    connect(m_removePicture, &QPushButton::clicked, this, &CSFEditDlgBase::OnBnClickedUnloadpic);
    connect(m_webPicture, &QPushButton::clicked, this, &CSFEditDlgBase::OnBnClickedBtngoogleimg);
    connect(m_measureButton, &QPushButton::clicked, this, &CSFEditDlgBase::OnBnClickedBtmcdetail);
    connect(m_nopCalculator, &QPushButton::clicked, this, &CSFEditDlgBase::OnCalculateNop);
    connect(m_componentLists, &QPushButton::clicked, this, &CSFEditDlgBase::OnBnClickedComponentLists);
    connect(m_ok, &QPushButton::clicked, this, &CSFEditDlgBase::OnBnClickedOk);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// ---------------------------------------------------------------- set-up

void CSFEditDlgBase::SetRiskData(RiskData* hazard, int withoutMeasure)
{
    m_hazard = hazard;
    if (hazard)
        m_withoutMeasure = withoutMeasure;
}

int CSFEditDlgBase::DoModal()
{
    return exec() == QDialog::Accepted ? MsgBox::IDOK : MsgBox::IDCANCEL;
}

void CSFEditDlgBase::initCommonControls()
{
    if (const CMovrekDoc* document = CMovrekDoc::GetActiveMovrekDoc())
        m_norm = document->GetNormativeGraph();
    m_graph->SetNorm(m_norm);
    m_loadTemplate->setEnabled(false);
    for (const auto& [button, bitmap] :
         {std::pair{m_loadTemplate, SFBaseLoadBitmap}, {m_removePicture, SFBaseRemovePictureBitmap},
          {m_loadPicture, SFBaseLoadBitmap}, {m_measureButton, SFBaseMeasureBitmap}, {m_nopCalculator, SFBaseNopBitmap},
          {m_webPicture, SFBaseWebSearchBitmap}, {m_saveTemplate, SFBaseSaveTemplateBitmap},
          {m_ok, OkButtonBitmap}, {m_cancel, CancelButtonBitmap}, {m_assignPLr, SFBaseAssignPLrBitmap},
          {m_componentLists, SFBaseComponentListsBitmap}})
        button->SetImage(bitmap);
    m_componentLists->setText(IAppInterface::TextOf(MovrekUi, QStringLiteral("BT_CorvaneCOMPONENTLISTS"),
                                                    QStringLiteral("Corvane Component List")));
}

void CSFEditDlgBase::applyNoHazardRules()
{
    for (QWidget* control : {static_cast<QWidget*>(m_measureButton), static_cast<QWidget*>(m_assignPLr),
                             static_cast<QWidget*>(m_removePicture), static_cast<QWidget*>(m_loadPicture),
                             static_cast<QWidget*>(m_webPicture)}) {
        control->setEnabled(false);
        control->hide();
    }
    m_optionLabel->setEnabled(false);
    for (QRadioButton* radio : m_radios)
        radio->setEnabled(false);
    m_loadTemplate->hide();
}

void CSFEditDlgBase::startAtOption()
{
    switch (m_option) {
    case ShareExisting:
        m_shareList->setEnabled(true);
        startSharing();
        break;
    case CopyExisting:
        m_shareList->setEnabled(false);
        m_copyList->setEnabled(true);
        m_radios[CreateNew]->setEnabled(false);
        m_radios[ShareExisting]->setEnabled(false);
        OnCbnSelchangeCombo3();
        m_name += QStringLiteral("_copy");
        break;
    default:
        if (m_sfPicture)
            showPicture(m_sfPicture);
        m_shareList->setEnabled(false);
        break;
    }
    fillControls();
    readControls();
    m_ok->setEnabled(!m_name.isEmpty());
}

void CSFEditDlgBase::OnBnClickedRadio1()
{
    readControls();
    clearChart();
    m_option = checkedOption();
    switch (m_option) {
    case CreateNew:
        forgetChosenFunction();
        m_shareList->setEnabled(false);
        m_copyList->setEnabled(false);
        m_loadTemplate->setEnabled(false);
        clearTexts();
        removePicture();
        enableEditing(true);
        fillControls();
        break;
    case ShareExisting:
        m_loadTemplate->setEnabled(false);
        m_copyList->setEnabled(false);
        if (m_shareList->count() > 0) {
            m_shareList->setEnabled(true);
            m_ok->setEnabled(showSharePick());
        } else {
            m_shareList->setEnabled(false);
            removePicture();
        }
        // The shared function is edited elsewhere.
        enableEditing(false);
        break;
    case CopyExisting:
        m_loadTemplate->setEnabled(false);
        m_shareList->setEnabled(false);
        if (m_copyList->count() > 0) {
            m_copyList->setEnabled(true);
            m_ok->setEnabled(showCopyPick());
            OnCbnSelchangeCombo3();
        } else {
            m_copyList->setEnabled(false);
            removePicture();
        }
        enableEditing(true);
        break;
    case ImportTemplate:
        enableEditing(true);
        m_shareList->setEnabled(false);
        m_copyList->setEnabled(false);
        m_loadTemplate->setEnabled(true);
        removePicture();
        break;
    }
    optionChanged();
    enableAssignPLr();
}

void CSFEditDlgBase::warnMissingFunction()
{
    ShowSFEditorBox(MovrekUi, QStringLiteral("MSG_ERROR_MCNOSF"),
                    QStringLiteral("Warning: The correction measure you're editing is linked to a non existing "
                                   "safety function. A new safety function should be created."),
                    MsgBox::MB_ICONEXCLAMATION);
    m_option = CreateNew;
}

void CSFEditDlgBase::takeDefinition(const CommonSFData& function)
{
    copyTexts(function);
    m_sfPicture = function.GetPicture();
    m_lesion = function.GetCatLesion();
    m_freq = function.GetCatFreq();
    m_prob = function.GetCatProb();
}

void CSFEditDlgBase::importTemplate()
{
    const QString path = askTemplateFile();
    if (path.isEmpty())
        return;
    m_loaded.DeleteContents();
    CMovrekAppServices* services = CMovrekAppServices::Instance();
    const bool imported = services && services->ImportSafetyFunctionTemplate(path, m_loaded);
    if (imported) {
        ResetReditPLr();
        takeTemplate();
        UpdateSFPic(&m_loaded);
        // The shown copy stays; the record keeps none.
        m_loaded.DeletePicture();
        m_sfPicture = nullptr;
        fillControls();
    }
    m_ok->setEnabled(imported);
}

void CSFEditDlgBase::translateCommonTexts(const char* newKey)
{
    const std::tuple<QWidget*, const QString&, const char*> texts[] = {
        {m_nameLabel, PlUi, "IDC_STATICFUNCNAME"},
        {m_typeLabel, PlUi, "IDC_STATICFUNCTYPE"},
        {m_textLabels[0], PlUi, "IDC_STATICFUNCEVENT"},
        {m_textLabels[1], PlUi, "IDC_STATICFUNCREACT"},
        {m_textLabels[2], PlUi, "IDC_STATICSAFESTATE"},
        {m_textLabels[3], PlUi, "IDC_STATICDOCUMENTATION"},
        {m_textLabels[4], MovrekUi, "LABEL_REQPROC"},
        {m_textLabels[5], MovrekUi, "LABEL_REQFUNC"},
        {m_textLabels[6], MovrekUi, "LABEL_SFCOND"},
        {m_optionLabel, MovrekUi, "LABEL_SFCREATEOPT"},
        {m_radios[CreateNew], MovrekUi, newKey},
        {m_radios[ShareExisting], MovrekUi, "LABEL_SFCREATEEX"},
        {m_radios[ImportTemplate], MovrekUi, "LOAD_APTPL"},
        {m_radios[CopyExisting], MovrekUi, "LABEL_SFCREATECOPY"},
        {m_measureButton, MovrekUi, "BT_VIEWMC"},
        {m_nopLabel, MovrekUi, "LABEL_NOPYEAR"},
        {m_assignPLr, MovrekUi, "BT_ASSIGNPL"},
        {m_priorityLabel, PlUi, "IDC_STATICPRIORITY"},
        {m_runningTimeLabel, PlUi, "IDC_STATICRTIME"},
        {m_cancel, MovrekUi, "CANCEL_BUTTON"},
        {m_ok, MovrekUi, "OK_BUTTON"}};
    for (const auto& [control, section, key] : texts)
        TranslateControl(control, section, QLatin1String(key));
    m_saveTemplate->SetTooltipIfAny(IAppInterface::TextOf(MovrekUi, QStringLiteral("TT_BT_SAVESF"),
                                                          QStringLiteral("Save the safety function to a template file")));
}

// ---------------------------------------------------------------- values and controls

void CSFEditDlgBase::copyTexts(const CommonSFData& function)
{
    m_name = function.GetName();
    m_type = function.GetType();
    m_event = function.GetEvent();
    m_reaction = function.GetReaction();
    m_safeState = function.GetSState();
    m_documentation = function.GetDocumentation();
    m_procReq = function.GetProcReq();
    m_funcReq = function.GetRequeriments();
    m_conditions = function.GetConditions();
    m_priority = function.GetPriority();
    m_runningTime = function.GetRunningOnTime();
    m_nop = function.GetNop();
    m_inputDevices.clear();
    m_outputDevices.clear();
    m_logicDevices.clear();
    CommonSFData::CopyXMLComponentList(function.GetCorvaneInputDevices(), &m_inputDevices);
    CommonSFData::CopyXMLComponentList(function.GetCorvaneOutputDevices(), &m_outputDevices);
    CommonSFData::CopyXMLComponentList(function.GetCorvaneLogicDevices(), &m_logicDevices);
}

void CSFEditDlgBase::clearTexts()
{
    for (QString* text : {&m_name, &m_type, &m_event, &m_reaction, &m_safeState, &m_documentation, &m_procReq,
                          &m_funcReq, &m_conditions, &m_priority, &m_runningTime})
        text->clear();
}

void CSFEditDlgBase::writeDescription(CommonSFData& definition) const
{
    definition.SetName(m_name);
    definition.SetType(m_type);
    definition.SetEvent(m_event);
    definition.SetReaction(m_reaction);
    definition.SetSState(m_safeState);
    definition.SetDocumentation(m_documentation);
    definition.SetProcReq(m_procReq);
    definition.SetRequeriments(m_funcReq);
    definition.SetConditions(m_conditions);
    definition.SetNop(m_nop);
    definition.GetCorvaneInputDevices()->clear();
    definition.GetCorvaneOutputDevices()->clear();
    definition.GetCorvaneLogicDevices()->clear();
    CommonSFData::CopyXMLComponentList(&m_inputDevices, definition.GetCorvaneInputDevices());
    CommonSFData::CopyXMLComponentList(&m_outputDevices, definition.GetCorvaneOutputDevices());
    CommonSFData::CopyXMLComponentList(&m_logicDevices, definition.GetCorvaneLogicDevices());
    if (!m_picture.GetHandle() || !definition.SetPicture(&m_picture))
        definition.DeletePicture();
}

bool CSFEditDlgBase::readControls()
{
    m_name = m_nameEdit->text();
    m_type = m_typeList->currentText();
    QString* texts[] = {&m_event, &m_reaction, &m_safeState, &m_documentation, &m_procReq, &m_funcReq, &m_conditions};
    for (int index = 0; index < 7; ++index)
        *texts[index] = m_textEdits[index]->toPlainText();
    m_priority = m_priorityEdit->text();
    m_runningTime = m_runningTimeEdit->text();
    bool number = false;
    const double nop = m_nopEdit->text().trimmed().toDouble(&number);
    if (!number || nop < 0 || nop > MaximumNop)
        return false;
    m_nop = nop;
    return true;
}

void CSFEditDlgBase::fillControls()
{
    m_nameEdit->setText(m_name);
    m_typeList->setCurrentText(m_type);
    const QString* texts[] = {&m_event, &m_reaction, &m_safeState, &m_documentation, &m_procReq, &m_funcReq,
                              &m_conditions};
    for (int index = 0; index < 7; ++index)
        m_textEdits[index]->setPlainText(*texts[index]);
    m_priorityEdit->setText(m_priority);
    m_runningTimeEdit->setText(m_runningTime);
    m_nopEdit->setText(NumberText::Shortest(m_nop));
    for (int option = CreateNew; option <= ImportTemplate; ++option)
        m_radios[option]->setChecked(option == m_option);
}

CSFEditDlgBase::creationOpt CSFEditDlgBase::checkedOption() const
{
    for (int option = CreateNew; option <= ImportTemplate; ++option)
        if (m_radios[option]->isChecked())
            return creationOpt(option);
    return m_option;
}

void CSFEditDlgBase::enableEditing(bool enable)
{
    for (QWidget* control : {static_cast<QWidget*>(m_nameEdit), static_cast<QWidget*>(m_typeList),
                             static_cast<QWidget*>(m_removePicture), static_cast<QWidget*>(m_loadPicture),
                             static_cast<QWidget*>(m_webPicture), static_cast<QWidget*>(m_nopEdit),
                             static_cast<QWidget*>(m_nopCalculator), static_cast<QWidget*>(m_priorityEdit),
                             static_cast<QWidget*>(m_runningTimeEdit), static_cast<QWidget*>(m_accessPoints),
                             static_cast<QWidget*>(m_componentLists)})
        control->setEnabled(enable);
    for (QPlainTextEdit* edit : m_textEdits)
        edit->setEnabled(enable);
}

void CSFEditDlgBase::enableAssignPLr()
{
    m_assignPLr->setEnabled(m_hazard != nullptr && !(m_option == ShareExisting && m_withoutMeasure));
}

bool CSFEditDlgBase::populateFunctionList(QComboBox* list, bool available,
                                          const std::function<void(QComboBox*)>& fill)
{
    const QSignalBlocker quiet(list);
    list->clear();
    if (!available) {
        list->hide();
        list->setEnabled(false);
        return false;
    }
    fill(list);
    AdjustComboDropWidth(list);
    list->setEnabled(list->count() > 0);
    return list->count() > 0;
}

void CSFEditDlgBase::OnCbnSelchangeCbftype()
{
    m_typeList->setEditText(m_typeList->currentText());
    readControls();
}

void CSFEditDlgBase::OnEnChangeFuncname()
{
    readControls();
    m_ok->setEnabled(!m_name.isEmpty());
}

// ---------------------------------------------------------------- required level

void CSFEditDlgBase::ResetReditPLr()
{
    m_freq = m_lesion = m_prob = m_probW = 0;
    m_plrOptionsSet = 0;
}

void CSFEditDlgBase::drawChart(int P, int S, int F, int W)
{
    m_graph->show();
    m_graph->SetCatPath(RiskGraph::ComputePath(m_norm, S, F, P, W));
    m_graph->repaint();
}

void CSFEditDlgBase::clearChart()
{
    m_graph->SetCatPath(0);
    m_graph->update();
}

bool CSFEditDlgBase::proposeLevelFromHazard()
{
    CMovrekDoc* document = CMovrekDoc::GetActiveMovrekDoc();
    if (!m_autoPopulate || !m_hazard || m_editingMC || !document || !IsNullGUID(document->GetHRNFactorsObj().GetGUID()))
        return false;
    HazardFactors factors;
    factors.exposure = m_hazard->GetFactorValue(SFBaseValuesAfterMeasures, SFBaseFactorFE);
    factors.possibility = m_hazard->GetFactorValue(SFBaseValuesAfterMeasures, SFBaseFactorPO);
    factors.harm = m_hazard->GetFactorValue(SFBaseValuesAfterMeasures, SFBaseFactorDPH);
    factors.people = m_hazard->GetFactorValue(SFBaseValuesAfterMeasures, SFBaseFactorNP);
    m_prob = 0;
    m_probW = 0;
    proposeAnswers(factors);
    m_category = m_hazard->GetMaxMCCat();
    redrawChart();
    // Over the editor once it shows; not after it was closed meanwhile.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (isVisible())
                OnBnClickedAssignplbutton();
        },
        Qt::QueuedConnection);
    return true;
}

void CSFEditDlgBase::proposeByISOGraph(const HazardFactors& factors)
{
    m_lesion = factors.harm == 1 || factors.harm == 2 ? 1 : 2;
    m_freq = factors.exposure == 5 || factors.exposure == 6 ? 4 : 3;
}

void CSFEditDlgBase::proposeByThreeStepGraph(const HazardFactors& factors)
{
    m_lesion = factors.harm == 1 ? 1 : factors.harm >= 2 && factors.harm <= 4 ? 2 : 3;
    m_freq = factors.exposure >= 1 && factors.exposure <= 3 ? 4 : 5;
}

void CSFEditDlgBase::OnBnClickedAssignplbutton()
{
    if (!m_hazard)
        return;
    CMovrekDoc* document = CMovrekDoc::GetActiveMovrekDoc();
    CCategoriasDlg dialog(document ? &document->GetHRNFactorsObj() : nullptr, this);
    dialog.SetRiskData(m_hazard, m_defaultMC);
    presetRiskGraph(dialog);
    const int W = m_withW ? m_probW : 0;
    if (m_plrOptionsSet == 1 || m_freq + m_lesion + m_prob + W > 0)
        dialog.SetDefaultPLrOptions(m_freq, m_prob, m_lesion, W);
    if (dialog.DoModal() != MsgBox::IDOK)
        return;
    m_PLr = dialog.GetPerfLevel();
    m_direct = dialog.IsPLrDirect();
    m_freq = dialog.GetFreqID();
    m_lesion = dialog.GetLesionID();
    m_prob = dialog.GetProbID();
    if (m_withW)
        m_probW = dialog.GetProbSILW();
    m_category = dialog.GetCategory();
    redrawChart();
    m_plrOptionsSet = 1;
}

void CSFEditDlgBase::OnCalculateNop()
{
    CCalcNop calculator(this);
    calculator.SetHDop(24);
    calculator.SetDop(0);
    calculator.SetTCycle(0);
    if (calculator.DoModal() != QDialog::Accepted)
        return;
    // The box takes whole operations only, rounded up as more operations give the lower MTTFd.
    m_nop = std::ceil(std::max(0.0, double(calculator.GetNop())));
    m_nopEdit->setText(QString::number(m_nop, 'f', 0));
}

void CSFEditDlgBase::OnBnClickedComponentLists()
{
    CCorvaneTabDlg dialog(this);
    const std::pair<CommonSFData::ComponentList*, CommonSFData::ComponentList*> lists[] = {
        {&m_inputDevices, &dialog.Inputs()}, {&m_outputDevices, &dialog.Outputs()}, {&m_logicDevices, &dialog.Logic()}};
    for (const auto& [own, edited] : lists)
        CommonSFData::CopyXMLComponentList(own, edited);
    if (dialog.DoModal() != MsgBox::IDOK)
        return;
    for (const auto& [own, edited] : lists)
        CommonSFData::CopyXMLComponentList(edited, own);
}

void CSFEditDlgBase::OnBnClickedBtmcdetail()
{
    if (!m_hazard)
        return;
    CMCViewerDlg viewer(this);
    viewer.SetDocument(CMovrekDoc::GetActiveMovrekDoc());
    viewer.SetRiskData(m_hazard);
    viewer.m_positionToSelect = m_defaultMC;
    viewer.DoModal();
}

// ---------------------------------------------------------------- template and pictures

bool CSFEditDlgBase::mayEditPicture() const
{
    const CMovrekDoc* document = CMovrekDoc::GetActiveMovrekDoc();
    const IAppInterface* app = IAppInterface::instance();
    const bool allowed = document ? document->IsEditAllowed() : app && app->UserCanEdit();
    if (!allowed)
        ShowSFEditorBox(MovrekUi, QStringLiteral("MSG_NORIGHTS"),
                        QStringLiteral("You don't have permission to edit this information."),
                        MsgBox::MB_ICONEXCLAMATION);
    return allowed;
}

QString CSFEditDlgBase::askTemplateFile() const
{
    IDocumentDialogs* dialogs = SFEditorDialogs();
    if (!dialogs || !mayEditPicture())
        return {};
    IAppInterface* app = IAppInterface::instance();
    return dialogs->AskOpenFile(SFEditorFileFilter(QStringLiteral("FILE_FILTER_TPL")),
                                app ? app->GetTPLPath() : QString());
}

void CSFEditDlgBase::OnBnClickedBtloadpic()
{
    IDocumentDialogs* dialogs = SFEditorDialogs();
    if (!mayEditPicture() || !dialogs)
        return;
    IAppInterface* app = IAppInterface::instance();
    const QString folder = app ? app->GetImagePath() + QStringLiteral("ElectricSchema") : QString();
    const QString path = dialogs->AskOpenFile(SFEditorFileFilter(QStringLiteral("FILE_FILTER_PIC")), folder);
    if (path.isEmpty())
        return;
    auto picture = std::make_unique<CPicture>();
    const bool loaded = picture->Load(path);
    takePicture(std::move(picture), loaded);
}

void CSFEditDlgBase::OnBnClickedBtngoogleimg()
{
    IDocumentDialogs* dialogs = SFEditorDialogs();
    if (!mayEditPicture() || !dialogs)
        return;
    QImage chosen;
    if (!dialogs->SearchWebImage(this, QString(), chosen) || chosen.isNull())
        return;
    auto picture = std::make_unique<CPicture>();
    const bool created = picture->CreateFromTrueColorBitmap(chosen);
    takePicture(std::move(picture), created);
}

void CSFEditDlgBase::takePicture(std::unique_ptr<CPicture> picture, bool made)
{
    if (!made || !picture->GetHandle()) {
        ShowSFEditorBox(PlUi, QStringLiteral("ERROR_IMAGELOAD2"), QStringLiteral("ERROR: Could not load the picture file."),
                        MsgBox::MB_ICONEXCLAMATION);
        return;
    }
    if (picture->IsBitmap()) {
        const IAppInterface* app = IAppInterface::instance();
        if (app)
            CMovrekDoc::AskForResizePicture(picture, int(app->GetMaxSamplingXRes()), int(app->GetMaxSamplingYRes()), 0);
    }
    m_picture.Copy(picture.get());
    if (!m_pictureCtrl->SetPicture(&m_picture)) {
        removePicture();
        ShowSFEditorBox(PlUi, QStringLiteral("ERROR_IMAGELOAD"), QString(), MsgBox::MB_ICONEXCLAMATION);
    }
}

void CSFEditDlgBase::UpdateSFPic(const CommonSFData* function)
{
    if (function && function->GetPicture())
        showPicture(function->GetPicture());
    else
        removePicture();
}

void CSFEditDlgBase::showPicture(const CPicture* picture)
{
    m_picture.Copy(picture);
    if (!m_pictureCtrl->SetPicture(&m_picture))
        removePicture();
}

void CSFEditDlgBase::removePicture()
{
    m_picture.Free();
    m_pictureCtrl->RemovePicture();
}

void CSFEditDlgBase::OnBnClickedUnloadpic()
{
    removePicture();
}

// ---------------------------------------------------------------- closing

void CSFEditDlgBase::OnBnClickedOk()
{
    if (!readControls()) {
        // The field's own label first: the message alone does not say which entry it means.
        if (IAppInterface* app = IAppInterface::instance())
            app->DoMessageBox(m_nopLabel->text() + QLatin1Char('\n')
                                  + IAppInterface::TextOf(MovrekUi, QStringLiteral("MSG_NOPRANGE"),
                                                          QStringLiteral("Please enter a number between 0 and 2147483647.")),
                              MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
        m_nopEdit->setFocus();
        m_nopEdit->selectAll();
        return;
    }
    if (m_PLr == 0 && m_assignPLr->isEnabled()) {
        ShowSFEditorBox(MovrekUi, QStringLiteral("MSG_INSERTPLR"), levelMissingText(), MsgBox::MB_ICONINFORMATION);
        return;
    }
    if (mayClose())
        accept();
}

} // namespace RiskAssessmentUI
