#include "riskui/measures/CSFEditDlg.h"

#include "app/CMovrekAppServices.h"
#include "app/IAppInterface.h"
#include "app/LanguageSections.h"
#include "app/WindowUtils.h"
#include "controls/CMFCButtonEx.h"
#include "controls/CSpellCheckEdit.h"
#include "controls/CStaticPicture.h"
#include "document/CMovrekDoc.h"
#include "document/IDocumentDialogs.h"
#include "platform/MessageBoxStyles.h"
#include "riskdata/RiskGraph.h"
#include "riskdata/userDefHRN.h"
#include "riskui/CCalcNop.h"
#include "riskui/DialogControls.h"
#include "riskui/measures/CCategoriasDlg.h"
#include "riskui/measures/CCategoriasStatic.h"
#include "riskui/measures/CMCViewerDlg.h"
#include "serialization/SafeFormat.h"
#include "serialization/WinUtils.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cmath>

using PerformanceLevelCalculation::CommonSFData;
using PerformanceLevelCalculation::FuncData;
using RisksAssessmentSpace::CRiskZone;
using RisksAssessmentSpace::RiskData;
using RisksAssessmentSpace::RiskGraph;

namespace RiskAssessmentUI {

QENTAR_IMPLEMENT_DYNAMIC(CSFEditDlg, CObject)

namespace {

// The factors of the built-in HRN scoring the level is proposed from, and the kind of their
// values after the measures.
constexpr int SFEditFactorFE = 1;
constexpr int SFEditFactorDPH = 3;
constexpr int SFEditValuesAfterMeasures = 1;

constexpr int SFEditAssignPLrBitmap = 307;
constexpr int SFEditLoadBitmap = 224;
constexpr int SFEditRemovePictureBitmap = 299;
constexpr int SFEditMeasureBitmap = 333;
constexpr int SFEditNopBitmap = 359;
constexpr int SFEditWebSearchBitmap = 711;

int showSFEditBox(const QString& section, const QString& key, const QString& englishDefault, unsigned icon)
{
    IAppInterface* app = IAppInterface::instance();
    return app ? app->DoMessageBox(IAppInterface::TextOf(section, key, englishDefault), MsgBox::MB_OK | icon)
               : int(MsgBox::IDOK);
}

IDocumentDialogs* sfEditDialogs()
{
    const CMovrekDoc* document = CMovrekDoc::GetActiveMovrekDoc();
    return document ? document->GetDialogs() : nullptr;
}

QString sfEditFileFilter(const QString& key)
{
    QString filter;
    if (IAppInterface* app = IAppInterface::instance())
        app->GetFileFilter(filter, key);
    return filter;
}

} // namespace

CSFEditDlg::CSFEditDlg(QWidget* parent) : CDialogExPos(IDD, parent)
{
    buildControls();
    RunOnFirstShow(this, [this] { OnInitDialog(); });
}

CSFEditDlg::~CSFEditDlg()
{
    m_loaded.DeleteContents();
}

void CSFEditDlg::buildControls()
{
    setWindowTitle(QStringLiteral("Safety Function:"));
    m_optionLabel = WithControlId(new QLabel(QStringLiteral("Select option to create the safety function:"), this),
                                  IDC_STATICCREATEOPT);
    const std::pair<int, const char*> radios[] = {
        {IDC_RADIO_NEW, "Create new safety function"},
        {IDC_RADIO_SHARE, "Share and existing safety function"},
        {IDC_RADIO_COPY, "Copy and create from and existing safety function"},
        {IDC_RADIO_IMPORT, "Import template"}};
    for (int option = CreateNew; option <= ImportTemplate; ++option) {
        m_radios[option] = WithControlId(new QRadioButton(QLatin1String(radios[option].second), this), radios[option].first);
        connect(m_radios[option], &QRadioButton::clicked, this, &CSFEditDlg::OnBnClickedRadio1);
    }
    m_shareList = WithControlId(new QComboBox(this), IDC_COMBO_SHARE);
    m_copyList = WithControlId(new QComboBox(this), IDC_COMBO_COPY);
    m_loadTemplate = WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_BTLOAD);
    m_nameLabel = WithControlId(new QLabel(QStringLiteral("Name:"), this), IDC_STATICFUNCNAME);
    m_nameEdit = WithControlId(new QLineEdit(this), IDC_FUNCNAME);
    m_typeLabel = WithControlId(new QLabel(QStringLiteral("Safety function type:"), this), IDC_STATICFUNCTYPE);
    m_typeList = WithControlId(new QComboBox(this), IDC_CBFTYPE);
    m_typeList->setEditable(true);
    const std::array<std::tuple<int, int, const char*>, 7> texts{{
        {IDC_STATICFUNCEVENT, IDC_EVENT, "Trigger event:"},
        {IDC_STATICFUNCREACT, IDC_REACTION, "Reaction:"},
        {IDC_STATICSAFESTATE, IDC_SAFESTATE, "Safety status:"},
        {IDC_STATICDOCUMENTATION, IDC_DOCUMENTATION, "Documentation:"},
        {IDC_STATICPROCREQ, IDC_PROCREQ, "Procedure requeriments:"},
        {IDC_STATICFUNCREQ, IDC_FUNCREQ, "Function requeriments:"},
        {IDC_STATICCONDITIONS, IDC_CONDITIONS, "Successful conditions SF:"}}};
    for (size_t index = 0; index < texts.size(); ++index) {
        const auto& [labelId, editId, text] = texts[index];
        m_textLabels[index] = WithControlId(new QLabel(QLatin1String(text), this), labelId);
        m_textEdits[index] = WithControlId(new CustomUICtrls::CSpellCheckEdit(this), editId);
        m_textEdits[index]->setMinimumHeight(40);
    }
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
    m_measureButton = WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_BTMCDETAIL);
    m_measureButton->setText(QStringLiteral("Corrective Measures"));
    m_assignPLr = WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_ASSIGNPLBUTTON);
    m_assignPLr->setText(QStringLiteral("Assign PLr"));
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
    fields->addWidget(m_nameLabel, 0, 0);
    fields->addWidget(m_nameEdit, 0, 1);
    fields->addWidget(m_typeLabel, 1, 0);
    fields->addWidget(m_typeList, 1, 1);
    for (int index = 0; index < 7; ++index) {
        fields->addWidget(m_textLabels[index], 2 + index, 0, Qt::AlignTop);
        fields->addWidget(m_textEdits[index], 2 + index, 1);
    }
    auto* nopRow = new QHBoxLayout;
    nopRow->addWidget(m_nopEdit);
    nopRow->addWidget(m_nopCalculator);
    fields->addWidget(m_nopLabel, 9, 0);
    fields->addLayout(nopRow, 9, 1);
    auto* pictureButtons = new QHBoxLayout;
    pictureButtons->addWidget(m_loadPicture);
    pictureButtons->addWidget(m_webPicture);
    pictureButtons->addWidget(m_removePicture);
    pictureButtons->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(m_graph, 1);
    right->addWidget(m_pictureCtrl, 1);
    right->addLayout(pictureButtons);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_measureButton);
    buttons->addWidget(m_assignPLr);
    buttons->addLayout(OkCancelRow(m_ok, m_cancel));
    auto* layout = new QGridLayout(this);
    layout->addLayout(options, 0, 0, 1, 2);
    layout->addLayout(fields, 1, 0);
    layout->addLayout(right, 1, 1);
    layout->addLayout(buttons, 2, 0, 1, 2);

    connect(m_shareList, &QComboBox::activated, this, &CSFEditDlg::OnCbnSelchangeCombo1);
    connect(m_copyList, &QComboBox::activated, this, &CSFEditDlg::OnCbnSelchangeCombo3);
    connect(m_typeList, &QComboBox::activated, this, &CSFEditDlg::OnCbnSelchangeCbftype);
    connect(m_nameEdit, &QLineEdit::textEdited, this, &CSFEditDlg::OnEnChangeFuncname);
    connect(m_assignPLr, &QPushButton::clicked, this, &CSFEditDlg::OnBnClickedAssignplbutton);
    connect(m_loadTemplate, &QPushButton::clicked, this, &CSFEditDlg::OnBnClickedBtload);
    connect(m_loadPicture, &QPushButton::clicked, this, &CSFEditDlg::OnBnClickedBtloadpic);
    connect(m_removePicture, &QPushButton::clicked, this, &CSFEditDlg::OnBnClickedUnloadpic);
    connect(m_webPicture, &QPushButton::clicked, this, &CSFEditDlg::OnBnClickedBtngoogleimg);
    connect(m_measureButton, &QPushButton::clicked, this, &CSFEditDlg::OnBnClickedBtmcdetail);
    connect(m_nopCalculator, &QPushButton::clicked, this, &CSFEditDlg::OnCalculateNop);
    connect(m_ok, &QPushButton::clicked, this, &CSFEditDlg::OnBnClickedOk);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// ---------------------------------------------------------------- set-up

void CSFEditDlg::SetRiskData(RiskData* hazard, int withoutMeasure)
{
    m_hazard = hazard;
    if (hazard)
        m_withoutMeasure = withoutMeasure;
}

void CSFEditDlg::SetDefaultPLrOptions(int freq, int prob, int lesion)
{
    m_freq = freq;
    m_prob = prob;
    m_lesion = lesion;
}

void CSFEditDlg::SetSF(quint32 code)
{
    if (!m_point || code == 0) {
        m_code = 0;
        return;
    }
    const FuncData* function = m_point->GetSFByCode(code);
    if (!function) {
        showSFEditBox(MovrekUi, QStringLiteral("MSG_ERROR_MCNOSF"),
                      QStringLiteral("Warning: The correction measure you're editing is linked to a non existing "
                                     "safety function. A new safety function should be created."),
                      MsgBox::MB_ICONEXCLAMATION);
        m_option = CreateNew;
        m_code = 0;
        return;
    }
    m_option = ShareExisting;
    m_code = code;
    copyTexts(*function);
}

void CSFEditDlg::SetSF(const FuncData* function)
{
    if (!function)
        return;
    m_PLr = function->GetPLrAsNumber();
    copyTexts(*function);
    m_sfPicture = function->GetPicture();
    m_lesion = function->GetCatLesion();
    m_freq = function->GetCatFreq();
    m_prob = function->GetCatProb();
    UpdatePLChart(m_prob, m_lesion, m_freq);
}

int CSFEditDlg::DoModal()
{
    return exec() == QDialog::Accepted ? MsgBox::IDOK : MsgBox::IDCANCEL;
}

// The texts, the operations per year and the device lists.
void CSFEditDlg::copyTexts(const CommonSFData& function)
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
    m_nop = function.GetNop();
    m_inputDevices.clear();
    m_outputDevices.clear();
    m_logicDevices.clear();
    CommonSFData::CopyXMLComponentList(function.GetCorvaneInputDevices(), &m_inputDevices);
    CommonSFData::CopyXMLComponentList(function.GetCorvaneOutputDevices(), &m_outputDevices);
    CommonSFData::CopyXMLComponentList(function.GetCorvaneLogicDevices(), &m_logicDevices);
}

void CSFEditDlg::clearTexts()
{
    for (QString* text : {&m_name, &m_type, &m_event, &m_reaction, &m_safeState, &m_documentation, &m_procReq,
                          &m_funcReq, &m_conditions})
        text->clear();
}

void CSFEditDlg::FillDefinition(FuncData& definition) const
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

// ---------------------------------------------------------------- start-up

void CSFEditDlg::OnInitDialog()
{
    if (const CMovrekDoc* document = CMovrekDoc::GetActiveMovrekDoc())
        m_norm = document->GetNormativeGraph();
    m_graph->SetNorm(m_norm);
    FillData();
    TranslateStaticCtrls();
    m_nameEdit->setFocus();

    m_loadTemplate->setEnabled(false);
    for (const auto& [button, bitmap] :
         {std::pair{m_loadTemplate, SFEditLoadBitmap}, {m_removePicture, SFEditRemovePictureBitmap},
          {m_loadPicture, SFEditLoadBitmap}, {m_measureButton, SFEditMeasureBitmap}, {m_nopCalculator, SFEditNopBitmap},
          {m_webPicture, SFEditWebSearchBitmap}, {m_ok, OkButtonBitmap}, {m_cancel, CancelButtonBitmap},
          {m_assignPLr, SFEditAssignPLrBitmap}})
        button->SetImage(bitmap);

    switch (m_option) {
    case ShareExisting:
        m_shareList->setEnabled(true);
        OnCbnSelchangeCombo1();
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

    if (!m_hazard) {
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
    } else {
        enableAssignPLr();
        if (m_withoutMeasure) {
            m_measureButton->setEnabled(false);
            m_measureButton->hide();
        }
    }
    if (!m_name.isEmpty())
        m_nameEdit->selectAll();

    if (proposeLevelFromHazard()) {
        // Over the editor once it shows; not after it was closed meanwhile.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (isVisible())
                    OnBnClickedAssignplbutton();
            },
            Qt::QueuedConnection);
    }
}

bool CSFEditDlg::proposeLevelFromHazard()
{
    CMovrekDoc* document = CMovrekDoc::GetActiveMovrekDoc();
    if (!m_autoPopulate || !m_hazard || m_editingMC || !document || !IsNullGUID(document->GetHRNFactorsObj().GetGUID()))
        return false;
    const int exposure = m_hazard->GetFactorValue(SFEditValuesAfterMeasures, SFEditFactorFE);
    const int harm = m_hazard->GetFactorValue(SFEditValuesAfterMeasures, SFEditFactorDPH);
    if (m_norm == RiskGraph::ISO13849) {
        m_lesion = harm == 1 || harm == 2 ? 1 : 2;
        m_freq = exposure == 5 || exposure == 6 ? 4 : 3;
    } else {
        m_lesion = harm == 1 ? 1 : harm >= 2 && harm <= 4 ? 2 : 3;
        m_freq = exposure >= 1 && exposure <= 3 ? 4 : 5;
    }
    m_prob = 0;
    m_category = m_hazard->GetMaxMCCat();
    UpdatePLChart(m_prob, m_lesion, m_freq);
    return true;
}

void CSFEditDlg::TranslateStaticCtrls()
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
        {m_radios[CreateNew], MovrekUi, "LABEL_SFCREATENEW"},
        {m_radios[ShareExisting], MovrekUi, "LABEL_SFCREATEEX"},
        {m_radios[ImportTemplate], MovrekUi, "LOAD_APTPL"},
        {m_radios[CopyExisting], MovrekUi, "LABEL_SFCREATECOPY"},
        {m_measureButton, MovrekUi, "BT_VIEWMC"},
        {m_nopLabel, MovrekUi, "LABEL_NOPYEAR"},
        {m_assignPLr, MovrekUi, "BT_ASSIGNPL"},
        {m_cancel, MovrekUi, "CANCEL_BUTTON"},
        {m_ok, MovrekUi, "OK_BUTTON"}};
    for (const auto& [control, section, key] : texts)
        TranslateControl(control, section, QLatin1String(key));
    IAppInterface* app = IAppInterface::instance();
    QString title;
    if (app && app->GetUICtrlTxt(MovrekUi, QStringLiteral("IDC_DLGSFEDIT"), title)) {
        setWindowTitle(m_point ? SafeFormat(QStringLiteral("%s, %s - %s"),
                                            {title, m_point->GetAccessPointTag(), m_point->GetDescription()})
                               : title);
    }
}

void CSFEditDlg::FillData()
{
    if (CMovrekAppServices* services = CMovrekAppServices::Instance())
        services->PopulateComboWithSFTypes(m_typeList, false, -1);
    PopulateSFCb();
    PopulateSFCbCopy();
}

bool CSFEditDlg::populateFunctionList(QComboBox* list)
{
    const QSignalBlocker quiet(list);
    list->clear();
    if (!m_point) {
        list->hide();
        list->setEnabled(false);
        return false;
    }
    const CRiskZone::SFList& functions = m_point->GetSFList();
    for (CRiskZone::POSITION position = 0; position < CRiskZone::POSITION(functions.size()); ++position) {
        const FuncData* function = functions[size_t(position)].get();
        if (!function)
            continue;
        list->addItem(function->GetName(), position);
        if (m_code != 0 && function->GetCode() == m_code) {
            list->setCurrentIndex(list->count() - 1);
            UpdateSFPic(function);
            UpdatePLChart(function->GetCatProb(), function->GetCatLesion(), function->GetCatFreq());
        }
    }
    AdjustComboDropWidth(list);
    list->setEnabled(list->count() > 0);
    return list->count() > 0;
}

void CSFEditDlg::PopulateSFCb()
{
    m_radios[ShareExisting]->setEnabled(populateFunctionList(m_shareList));
}

void CSFEditDlg::PopulateSFCbCopy()
{
    populateFunctionList(m_copyList);
}

// ---------------------------------------------------------------- values and controls

bool CSFEditDlg::readControls()
{
    m_name = m_nameEdit->text();
    m_type = m_typeList->currentText();
    QString* texts[] = {&m_event, &m_reaction, &m_safeState, &m_documentation, &m_procReq, &m_funcReq, &m_conditions};
    for (int index = 0; index < 7; ++index)
        *texts[index] = m_textEdits[index]->toPlainText();
    bool number = false;
    const double nop = m_nopEdit->text().trimmed().toDouble(&number);
    if (!number || nop < 0 || nop > MaximumNop)
        return false;
    m_nop = nop;
    return true;
}

void CSFEditDlg::fillControls()
{
    m_nameEdit->setText(m_name);
    m_typeList->setCurrentText(m_type);
    const QString* texts[] = {&m_event, &m_reaction, &m_safeState, &m_documentation, &m_procReq, &m_funcReq,
                              &m_conditions};
    for (int index = 0; index < 7; ++index)
        m_textEdits[index]->setPlainText(*texts[index]);
    m_nopEdit->setText(QString::number(m_nop, 'f', m_nop == std::trunc(m_nop) ? 0 : 6));
    for (int option = CreateNew; option <= ImportTemplate; ++option)
        m_radios[option]->setChecked(option == m_option);
}

CSFEditDlg::creationOpt CSFEditDlg::checkedOption() const
{
    for (int option = CreateNew; option <= ImportTemplate; ++option)
        if (m_radios[option]->isChecked())
            return creationOpt(option);
    return m_option;
}

void CSFEditDlg::enableEditing(bool enable)
{
    for (QWidget* control : {static_cast<QWidget*>(m_nameEdit), static_cast<QWidget*>(m_typeList),
                             static_cast<QWidget*>(m_removePicture), static_cast<QWidget*>(m_loadPicture),
                             static_cast<QWidget*>(m_webPicture), static_cast<QWidget*>(m_nopEdit),
                             static_cast<QWidget*>(m_nopCalculator)})
        control->setEnabled(enable);
    for (QPlainTextEdit* edit : m_textEdits)
        edit->setEnabled(enable);
}

void CSFEditDlg::enableAssignPLr()
{
    m_assignPLr->setEnabled(m_hazard != nullptr && !(m_option == ShareExisting && m_withoutMeasure));
}

const FuncData* CSFEditDlg::functionOfItem(const QComboBox* list) const
{
    if (!m_point || list->currentIndex() < 0)
        return nullptr;
    return m_point->GetSFByPos(CRiskZone::POSITION(list->currentData().toInt()));
}

const FuncData* CSFEditDlg::GetCurSelSF() const
{
    return functionOfItem(m_shareList);
}

const FuncData* CSFEditDlg::GetCurCopySF() const
{
    return functionOfItem(m_copyList);
}

// ---------------------------------------------------------------- creation options

void CSFEditDlg::OnBnClickedRadio1()
{
    readControls();
    m_graph->SetCatPath(0);
    m_graph->update();
    m_option = checkedOption();
    switch (m_option) {
    case CreateNew:
        m_code = 0;
        m_existingPos = CRiskZone::NullPosition;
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
            const FuncData* function = GetCurSelSF();
            m_ok->setEnabled(function != nullptr);
            if (function) {
                m_code = function->GetCode();
                UpdateSFPic(function);
                UpdatePLChart(function->GetCatProb(), function->GetCatLesion(), function->GetCatFreq());
            }
        } else {
            m_shareList->setEnabled(false);
            removePicture();
        }
        enableEditing(false);
        break;
    case CopyExisting:
        m_loadTemplate->setEnabled(false);
        m_shareList->setEnabled(false);
        if (m_copyList->count() > 0) {
            m_copyList->setEnabled(true);
            const FuncData* function = GetCurCopySF();
            m_ok->setEnabled(function != nullptr);
            if (function) {
                UpdateSFPic(function);
                UpdatePLChart(function->GetCatProb(), function->GetCatLesion(), function->GetCatFreq());
            }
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
    enableAssignPLr();
}

void CSFEditDlg::OnCbnSelchangeCombo1()
{
    const FuncData* function = functionOfItem(m_shareList);
    if (!function) {
        m_graph->SetCatPath(0);
        m_graph->update();
        m_existingPos = CRiskZone::NullPosition;
        m_ok->setEnabled(false);
        return;
    }
    ResetReditPLr();
    m_existingPos = CRiskZone::POSITION(m_shareList->currentData().toInt());
    m_code = function->GetCode();
    // The device lists come along: the caller writes them back into the shared function.
    copyTexts(*function);
    m_ok->setEnabled(true);
    UpdatePLChart(function->GetCatProb(), function->GetCatLesion(), function->GetCatFreq());
    UpdateSFPic(function);
    fillControls();
}

void CSFEditDlg::OnCbnSelchangeCombo3()
{
    const FuncData* function = functionOfItem(m_copyList);
    if (!function) {
        m_existingPos = CRiskZone::NullPosition;
        m_copied = nullptr;
        m_ok->setEnabled(false);
        m_graph->hide();
        return;
    }
    ResetReditPLr();
    m_existingPos = CRiskZone::POSITION(m_copyList->currentData().toInt());
    m_code = 0;
    m_copied = function;
    SetSF(function);
    m_ok->setEnabled(true);
    UpdateSFPic(function);
    fillControls();
}

void CSFEditDlg::OnCbnSelchangeCbftype()
{
    m_typeList->setEditText(m_typeList->currentText());
    readControls();
}

void CSFEditDlg::OnEnChangeFuncname()
{
    readControls();
    m_ok->setEnabled(!m_name.isEmpty());
}

// ---------------------------------------------------------------- required level

void CSFEditDlg::ResetReditPLr()
{
    m_freq = m_lesion = m_prob = 0;
    m_plrOptionsSet = 0;
}

void CSFEditDlg::UpdatePLChart(int P, int S, int F)
{
    m_graph->show();
    m_graph->SetCatPath(RiskGraph::ComputePath(m_norm, S, F, P, 0));
    m_graph->repaint();
}

void CSFEditDlg::OnBnClickedAssignplbutton()
{
    if (!m_hazard)
        return;
    CMovrekDoc* document = CMovrekDoc::GetActiveMovrekDoc();
    CCategoriasDlg dialog(document ? &document->GetHRNFactorsObj() : nullptr, this);
    dialog.SetRiskData(m_hazard, m_defaultMC);
    if (m_existingPos != CRiskZone::NullPosition && m_point) {
        if (const FuncData* function = m_point->GetSFByPos(m_existingPos))
            dialog.SetSF(function);
    }
    if (m_plrOptionsSet == 1 || m_freq + m_lesion + m_prob > 0)
        dialog.SetDefaultPLrOptions(m_freq, m_prob, m_lesion, 0);
    if (dialog.DoModal() != MsgBox::IDOK)
        return;
    m_PLr = dialog.GetPerfLevel();
    m_direct = dialog.IsPLrDirect();
    m_freq = dialog.GetFreqID();
    m_lesion = dialog.GetLesionID();
    m_prob = dialog.GetProbID();
    m_category = dialog.GetCategory();
    UpdatePLChart(m_prob, m_lesion, m_freq);
    m_plrOptionsSet = 1;
}

void CSFEditDlg::OnCalculateNop()
{
    CCalcNop calculator(this);
    calculator.SetHDop(24);
    calculator.SetDop(0);
    calculator.SetTCycle(0);
    if (calculator.DoModal() != QDialog::Accepted)
        return;
    // The box takes whole operations only.
    m_nop = std::trunc(std::max(0.0, double(calculator.GetNop())));
    m_nopEdit->setText(QString::number(m_nop, 'f', 0));
}

void CSFEditDlg::OnBnClickedBtmcdetail()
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

bool CSFEditDlg::mayEditPicture() const
{
    const CMovrekDoc* document = CMovrekDoc::GetActiveMovrekDoc();
    const IAppInterface* app = IAppInterface::instance();
    const bool allowed = document ? document->IsEditAllowed() : app && app->UserCanEdit();
    if (!allowed)
        showSFEditBox(MovrekUi, QStringLiteral("MSG_NORIGHTS"),
                      QStringLiteral("You don't have permission to edit this information."), MsgBox::MB_ICONEXCLAMATION);
    return allowed;
}

void CSFEditDlg::OnBnClickedBtload()
{
    IDocumentDialogs* dialogs = sfEditDialogs();
    if (!m_point || !dialogs || !mayEditPicture())
        return;
    IAppInterface* app = IAppInterface::instance();
    const QString path = dialogs->AskOpenFile(sfEditFileFilter(QStringLiteral("FILE_FILTER_TPL")),
                                              app ? app->GetTPLPath() : QString());
    if (path.isEmpty())
        return;
    m_loaded.DeleteContents();
    CMovrekAppServices* services = CMovrekAppServices::Instance();
    const bool imported = services && services->ImportSafetyFunctionTemplate(path, m_loaded);
    if (imported) {
        ResetReditPLr();
        m_code = 0;
        SetSF(&m_loaded);
        UpdateSFPic(&m_loaded);
        // The shown copy stays; the record keeps none.
        m_loaded.DeletePicture();
        m_sfPicture = nullptr;
        fillControls();
    }
    m_ok->setEnabled(imported);
}

void CSFEditDlg::OnBnClickedBtloadpic()
{
    IDocumentDialogs* dialogs = sfEditDialogs();
    if (!mayEditPicture() || !dialogs)
        return;
    IAppInterface* app = IAppInterface::instance();
    const QString folder = app ? app->GetImagePath() + QStringLiteral("ElectricSchema") : QString();
    const QString path = dialogs->AskOpenFile(sfEditFileFilter(QStringLiteral("FILE_FILTER_PIC")), folder);
    if (path.isEmpty())
        return;
    auto picture = std::make_unique<CPicture>();
    if (!picture->Load(path) || !picture->GetHandle()) {
        showSFEditBox(PlUi, QStringLiteral("ERROR_IMAGELOAD2"), QStringLiteral("ERROR: Could not load the picture file."),
                      MsgBox::MB_ICONEXCLAMATION);
        return;
    }
    takePicture(std::move(picture));
}

void CSFEditDlg::OnBnClickedBtngoogleimg()
{
    IDocumentDialogs* dialogs = sfEditDialogs();
    if (!mayEditPicture() || !dialogs)
        return;
    QImage chosen;
    if (!dialogs->SearchWebImage(this, QString(), chosen) || chosen.isNull())
        return;
    auto picture = std::make_unique<CPicture>();
    if (!picture->CreateFromTrueColorBitmap(chosen) || !picture->GetHandle()) {
        showSFEditBox(PlUi, QStringLiteral("ERROR_IMAGELOAD2"), QStringLiteral("ERROR: Could not load the picture file."),
                      MsgBox::MB_ICONEXCLAMATION);
        return;
    }
    takePicture(std::move(picture));
}

void CSFEditDlg::takePicture(std::unique_ptr<CPicture> picture)
{
    if (picture->IsBitmap()) {
        const IAppInterface* app = IAppInterface::instance();
        if (app)
            CMovrekDoc::AskForResizePicture(picture, int(app->GetMaxSamplingXRes()), int(app->GetMaxSamplingYRes()), 0);
    }
    m_picture.Copy(picture.get());
    if (!m_pictureCtrl->SetPicture(&m_picture)) {
        removePicture();
        showSFEditBox(PlUi, QStringLiteral("ERROR_IMAGELOAD"), QString(), MsgBox::MB_ICONEXCLAMATION);
    }
}

void CSFEditDlg::UpdateSFPic(const FuncData* function)
{
    if (function && function->GetPicture())
        showPicture(function->GetPicture());
    else
        removePicture();
}

void CSFEditDlg::showPicture(const CPicture* picture)
{
    m_picture.Copy(picture);
    if (!m_pictureCtrl->SetPicture(&m_picture))
        removePicture();
}

void CSFEditDlg::removePicture()
{
    m_picture.Free();
    m_pictureCtrl->RemovePicture();
}

void CSFEditDlg::OnBnClickedUnloadpic()
{
    removePicture();
}

// ---------------------------------------------------------------- closing

void CSFEditDlg::OnBnClickedOk()
{
    if (!readControls()) {
        showSFEditBox(MovrekUi, QStringLiteral("MSG_NOPRANGE"),
                      QStringLiteral("Please enter a number between 0 and 2147483647."), MsgBox::MB_ICONEXCLAMATION);
        m_nopEdit->setFocus();
        m_nopEdit->selectAll();
        return;
    }
    if (m_PLr == 0 && m_assignPLr->isEnabled()) {
        showSFEditBox(MovrekUi, QStringLiteral("MSG_INSERTPLR"), QStringLiteral("Please enter PLr before continuing."),
                      MsgBox::MB_ICONINFORMATION);
        return;
    }
    accept();
}

} // namespace RiskAssessmentUI
