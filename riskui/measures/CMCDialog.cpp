#include "riskui/measures/CMCDialog.h"

#include "app/CMovrekAppServices.h"
#include "app/CQentarLanguageDb.h"
#include "services/IAppInterface.h"
#include "controls/CMFCButtonEx.h"
#include "controls/CRadioListBox.h"
#include "controls/CStaticPicture.h"
#include "document/CMovrekDoc.h"
#include "document/IDocumentFrame.h"
#include "document/SafetyFunctionEditing.h"
#include "norms/CalculatorRegistry.h"
#include "platform/MessageBoxStyles.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/MCData.h"
#include "riskdata/RiskData.h"
#include "riskdata/RiskGenData.h"
#include "riskui/DialogControls.h"
#include "riskui/measures/CMCSearchDlg.h"
#include "riskui/measures/MeasureTreeTexts.h"

#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

using NormativeDialogs::CalculatorRegistry;
using NormativeDialogs::ITableOpCalculator;
using NormativeDialogs::TableOpResult;
using RisksAssessmentSpace::collectionOfValueItemForDialog;

namespace RiskAssessmentUI {

QENTAR_IMPLEMENT_DYNAMIC(CMCDialog, CObject)

namespace {

constexpr int WizardCancelBitmap = 229;
constexpr int WizardNextBitmap = 230;
constexpr int WizardPreviousBitmap = 231;
constexpr int WizardSearchBitmap = 333;

// A norm table the wizard knows, under which its calculator is registered, and what that
// calculator needs.
struct WizardTableRow
{
    const char* table;
    bool mustExist;
    const char* tableGiven; // null: the table name itself
    bool optionFlag;
};

constexpr WizardTableRow WizardTables[] = {
    {"EN-349", true, nullptr, false},
    {"EN-294", false, nullptr, false},
    {"EN-294-3", false, nullptr, false},
    {"EN-294-4", false, nullptr, true},
    {"EN-811-1", false, nullptr, true},
    {"EN-811-A1", false, nullptr, true},
    {"EN-13855-1", false, "EN-294-4", true},
    {"EN-13855-2", false, "EN-294-4", true},
    {"EN-13855-3", false, "EN-294-4", true},
    {"EN-13855-4", false, nullptr, true},
    {"EN-1032", false, nullptr, false},
    {"EN-547", true, nullptr, false},
    {"EN-1037", true, nullptr, false},
    {"EN-15066", true, nullptr, false},
    {"IEC-61800-5-2", true, nullptr, false},
    {"ISO13857", false, nullptr, true},
};

// The measure options that change the hazard's collaborative-robot parameters.
bool wizardSetsCollabParams(int option)
{
    return option == 240 || option == 254 || option == 272;
}

CQentarLanguageDb* wizardLanguageDb()
{
    CMovrekAppServices* services = CMovrekAppServices::Instance();
    return services ? &services->GetLanguageDb() : nullptr;
}

void wizardMessage(const QString& text, unsigned style)
{
    if (IAppInterface* app = IAppInterface::instance())
        app->DoMessageBox(text, style);
}

// The message of an operation that could not run, which it names.
void wizardOperationMessage(const QString& key, const QString& english, const QString& operation)
{
    wizardMessage(MeasureTreeTexts::Text(key, english).replace(QLatin1String("%s"), operation),
                  MsgBox::MB_ICONEXCLAMATION);
}

// Only what a calculator wrote for the measure goes: ".tmp" files right in its folder.
bool isCalculatorTemporaryFile(const QString& path)
{
    if (!path.endsWith(QLatin1String(".tmp")))
        return false;
    const QString folder = CalculatorRegistry::TemporaryFolder();
    if (folder.isEmpty())
        return false;
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    return !canonicalFolder.isEmpty() && QFileInfo(path).canonicalPath() == canonicalFolder;
}

} // namespace

CMCDialog::CMCDialog(QWidget* parent, int calculatorMode) : QDialog(parent), m_calculatorMode(calculatorMode)
{
    buildControls();
}

CMCDialog::~CMCDialog() = default;

void CMCDialog::SetMCData(RisksAssessmentSpace::MCData* measure, RisksAssessmentSpace::RiskData* hazard)
{
    m_measure = measure;
    m_hazard = hazard;
}

bool CMCDialog::IsOptionExcluded(int option, int hazardCode)
{
    return (option == 272 && hazardCode == 119) || (option == 254 && hazardCode == 118);
}

bool CMCDialog::PathHasMarkedOption(const std::vector<int>& path)
{
    return std::any_of(path.begin(), path.end(), [](int id) { return id == 505 || id == 197 || id == 198; });
}

void CMCDialog::buildControls()
{
    setObjectName(QString::number(IDD));
    setWindowTitle(QStringLiteral("Corrective measures wizard"));
    m_description = new QLineEdit(this);
    m_description->setObjectName(QString::number(IDC_DESCRIPTION));
    m_description->setReadOnly(true);
    m_hazardPicture = new CustomUICtrls::CStaticPicture(this);
    m_hazardPicture->setObjectName(QString::number(IDC_HAZARD_PICTURE));
    m_hazardPicture->setMinimumSize(160, 120);
    m_prompt = new QLabel(this);
    m_prompt->setObjectName(QString::number(IDC_PROMPT));
    m_prompt->setWordWrap(true);
    m_options = new CustomUICtrls::CRadioListBox(this);
    m_options->setObjectName(QString::number(IDC_OPTIONS));
    m_optionPicture = new CustomUICtrls::CStaticPicture(this);
    m_optionPicture->setObjectName(QString::number(IDC_OPTION_PICTURE));
    m_optionPicture->setMinimumSize(160, 120);
    m_path = new QPlainTextEdit(this);
    m_path->setObjectName(QString::number(IDC_PATH));
    m_path->setReadOnly(true);
    m_path->setMaximumHeight(90);
    const auto button = [this](int id, const QString& label) {
        auto* made = new CustomUICtrls::CMFCButtonEx(this);
        made->setObjectName(QString::number(id));
        made->setText(label);
        // Enter is the wizard's own key: it goes to Next whatever button has the focus.
        made->setAutoDefault(false);
        return made;
    };
    m_search = button(IDC_SEARCH, QString());
    m_previous = button(IDC_PREVIOUS, QStringLiteral("&Previous"));
    m_next = button(IDC_NEXT, QStringLiteral("&Next"));
    m_cancel = button(IDC_CANCEL, QStringLiteral("&Cancel"));
    m_finish = new QPushButton(QStringLiteral("&Finish"), this);
    m_finish->setObjectName(QString::number(IDC_FINISH));
    m_finish->setAutoDefault(false);
    m_finish->hide();

    auto* top = new QHBoxLayout;
    top->addWidget(m_description, 1);
    top->addWidget(m_search);
    auto* middle = new QGridLayout;
    middle->addWidget(m_hazardPicture, 0, 0);
    middle->addWidget(m_optionPicture, 1, 0);
    middle->addWidget(m_prompt, 0, 1);
    middle->addWidget(m_options, 1, 1);
    middle->setColumnStretch(1, 1);
    middle->setRowStretch(1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_previous);
    buttons->addWidget(m_next);
    buttons->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(middle, 1);
    layout->addWidget(m_path);
    layout->addLayout(buttons);

    connect(m_next, &QPushButton::clicked, this, &CMCDialog::OnNext);
    connect(m_previous, &QPushButton::clicked, this, &CMCDialog::OnPrevious);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_search, &QPushButton::clicked, this, &CMCDialog::OnSearch);
    connect(m_finish, &QPushButton::clicked, this, &CMCDialog::OnFinish);
    connect(m_options, &QListWidget::itemDoubleClicked, this, &CMCDialog::OnNext);
    connect(m_options, &QListWidget::currentRowChanged, this, &CMCDialog::OnOptionSelChange);
}

void CMCDialog::translateControls()
{
    if (IAppInterface* app = IAppInterface::instance()) {
        QString caption = windowTitle();
        if (app->GetUICtrlTxt(MeasureTreeTexts::Section, QStringLiteral("IDC_DLGCAPTIONMCWIZARD"), caption))
            setWindowTitle(caption);
    }
    m_previous->setText(MeasureTreeTexts::Text(QStringLiteral("PREV_BUTTON"), m_previous->text()));
    m_next->setText(MeasureTreeTexts::Text(QStringLiteral("NEXT_BUTTON"), m_next->text()));
    m_cancel->setText(MeasureTreeTexts::Text(QStringLiteral("CANCEL_BUTTON"), m_cancel->text()));
    m_prompt->setText(MeasureTreeTexts::Text(QStringLiteral("IDC_WIZARDSELECTOPT"),
                                             QStringLiteral("Select an option from the list and click Next.")));
    m_cancel->SetImage(WizardCancelBitmap);
    m_next->SetImage(WizardNextBitmap);
    m_previous->SetImage(WizardPreviousBitmap);
    m_search->SetImage(WizardSearchBitmap);
}

int CMCDialog::DoModal()
{
    if (!OnInitDialog())
        return MsgBox::IDCANCEL;
    exec();
    return m_stored ? MsgBox::IDOK : MsgBox::IDCANCEL;
}

bool CMCDialog::OnInitDialog()
{
    translateControls();
    if (!m_hazardType) {
        wizardMessage(MeasureTreeTexts::Text(QStringLiteral("MSG_ERRINVRISKCODE"),
                                             QStringLiteral("ERROR: Invalid risk code.")),
                      MsgBox::MB_ICONEXCLAMATION);
        return false;
    }
    if (m_accessPoint && !m_hazardPicture->SetPicture(m_hazardType->GetInitialImg()))
        m_hazardPicture->SetEmptyImageStr(
            MeasureTreeTexts::Text(QStringLiteral("IDC_NOIMAGELOADED"), QStringLiteral("Image not loaded")));
    QString codeDescription;
    if (CMovrekAppServices* services = CMovrekAppServices::Instance())
        services->GetRiskDescByCode(m_hazardType->GetCode(), codeDescription);
    const QString format =
        MeasureTreeTexts::Text(QStringLiteral("IDC_WIZARDAPPLYDESC"), QStringLiteral("Corrective measures for: %s-%s"));
    m_descriptionText = format;
    // The texts go in one after the other, so a "%s" inside the first is not taken for the second.
    qsizetype at = 0;
    for (const QString& part : {m_hazard ? m_hazard->GetDescription() : QString(), codeDescription}) {
        at = m_descriptionText.indexOf(QLatin1String("%s"), at);
        if (at < 0)
            break;
        m_descriptionText.replace(at, 2, part);
        at += part.size();
    }
    if (IAppInterface* app = IAppInterface::instance())
        m_description->setFont(app->GetFont());
    SetTextQuietly(m_description, m_descriptionText);
    FillFirstLevel();
    SelectStoredOption();
    m_next->setFocus();
    return true;
}

int CMCDialog::hazardCode() const
{
    return m_hazardType ? m_hazardType->GetCode() : -1;
}

int CMCDialog::FillFirstLevel()
{
    m_options->show();
    m_options->setEnabled(true);
    m_options->clear();
    int added = 0;
    if (CQentarLanguageDb* db = wizardLanguageDb()) {
        for (const auto& [id, item] : db->GetMCForRiskType(1, m_depth)) {
            auto* row = new QListWidgetItem(item.Descripcion, m_options);
            row->setData(Qt::UserRole, id);
            ++added;
        }
    }
    m_next->setEnabled(added > 0);
    m_previous->setEnabled(added > 0 && m_depth >= 1);
    return added;
}

int CMCDialog::fillChildren(int option)
{
    CQentarLanguageDb* db = wizardLanguageDb();
    if (!db)
        return 0;
    int added = 0;
    m_options->setUpdatesEnabled(false);
    m_options->clear();
    for (const auto& [id, description] : db->GetMCOptionsByRoot(option)) {
        if (IsOptionExcluded(id, hazardCode()))
            continue;
        auto* row = new QListWidgetItem(description, m_options);
        row->setData(Qt::UserRole, id);
        ++added;
    }
    return added;
}

void CMCDialog::repaintList()
{
    UpdatePathText();
    m_options->setUpdatesEnabled(true);
    m_options->viewport()->repaint();
}

int CMCDialog::selectedOption() const
{
    const QListWidgetItem* item = m_options->currentItem();
    return item && item->isSelected() ? item->data(Qt::UserRole).toInt() : 0;
}

void CMCDialog::selectOption(int option)
{
    for (int row = 0; row < m_options->count(); ++row)
        if (m_options->item(row)->data(Qt::UserRole).toInt() == option) {
            m_options->setCurrentRow(row);
            return;
        }
}

void CMCDialog::OnNext()
{
    if (!m_options->currentItem() || !m_options->currentItem()->isSelected()) {
        m_prompt->setText(MeasureTreeTexts::Text(QStringLiteral("IDC_WIZARDSELECTERROR"),
                                                 QStringLiteral("You must select an option before continuing.")));
        if (m_depth >= 1)
            m_previous->setEnabled(true);
        return;
    }
    const int option = selectedOption();
    CQentarLanguageDb* db = wizardLanguageDb();
    if (!db || !db->OptionHasMoreOptions(option)) {
        OnFinish();
        return;
    }
    const std::map<int, QString> children = db->GetMCOptionsByRoot(option);
    // An option whose children are all excluded for this hazard leads nowhere: the wizard stays
    // where it is rather than showing an empty level it cannot leave by Next.
    const bool anyAllowed = std::any_of(children.begin(), children.end(), [this](const auto& child) {
        return !IsOptionExcluded(child.first, hazardCode());
    });
    if (!anyAllowed)
        return;
    fillChildren(option);
    m_optionPath.push_back(option);
    m_options->setCurrentRow(0);
    repaintList();
    SelectStoredOption();
    ++m_depth;
    m_previous->setEnabled(m_depth >= 1);
}

void CMCDialog::OnPrevious()
{
    if (m_depth < 1 || m_optionPath.empty()) {
        m_previous->setEnabled(false);
        return;
    }
    --m_depth;
    const int left = m_optionPath.back();
    m_optionPath.pop_back();
    if (!m_optionPath.empty()) {
        fillChildren(m_optionPath.back());
        selectOption(left);
        repaintList();
        m_previous->setEnabled(true);
        return;
    }
    m_depth = 0;
    FillFirstLevel();
    UpdatePathText();
    m_optionImage = QImage();
    m_optionPicture->RemovePicture();
    if (!m_options->currentItem())
        SelectStoredOption();
}

void CMCDialog::SelectStoredOption()
{
    if (m_options->count() == 0)
        return;
    if (!m_measure || !m_measure->HasOptions()) {
        m_options->setCurrentRow(0);
        return;
    }
    const int n = int(m_optionPath.size());
    if (n == 0) {
        selectOption(m_measure->GetOptionAt(0));
        return;
    }
    bool samePrefix = m_measure->GetOptionsCount() > n;
    for (int i = 0; samePrefix && i < n; ++i)
        samePrefix = m_measure->GetOptionAt(i) == m_optionPath[size_t(i)];
    if (!samePrefix) {
        m_options->setCurrentRow(0);
        return;
    }
    selectOption(m_measure->GetOptionAt(n));
}

void CMCDialog::OnOptionSelChange()
{
    const int option = selectedOption();
    CMovrekAppServices* services = CMovrekAppServices::Instance();
    m_optionImage = QImage();
    if (option > 0 && services && services->GetCorrectiveMeasureImage(option, m_optionImage) && !m_optionImage.isNull())
        m_optionPicture->SetImage(&m_optionImage);
    else
        m_optionPicture->RemovePicture();
}

void CMCDialog::UpdatePathText()
{
    m_path->setPlainText(MeasureTreeTexts::PathText(m_optionPath).remove(QLatin1Char('\r')));
    m_path->verticalScrollBar()->setValue(m_path->verticalScrollBar()->maximum());
}

void CMCDialog::OnSearch()
{
    CMCSearchDlg search(hazardCode(), this);
    if (search.DoModal() != MsgBox::IDOK)
        return;
    const int found = search.GetSelectedOption();
    search.GetSelectedOptionPath(m_optionPath, false);
    m_depth = int(m_optionPath.size());
    CMovrekAppServices* services = CMovrekAppServices::Instance();
    CQentarLanguageDb* db = wizardLanguageDb();
    const int parent = services ? services->GetMCRootId(found) : -1;
    if (!db || db->GetMCOptionsByRoot(parent).empty())
        return;
    fillChildren(parent);
    selectOption(found);
    m_previous->setEnabled(m_options->count() > 0 && m_depth > 0);
    repaintList();
    if (db->OptionHasMoreOptions(found)) {
        OnNext();
        m_options->setFocus();
    } else {
        OnFinish();
    }
}

bool CMCDialog::samePathAsMeasure() const
{
    if (!m_measure || !m_measure->HasOptions() || m_measure->GetOptionsCount() != int(m_optionPath.size()))
        return false;
    for (int i = 0; i < m_measure->GetOptionsCount(); ++i)
        if (m_measure->GetOptionAt(i) != m_optionPath[size_t(i)])
            return false;
    return true;
}

void CMCDialog::showNoOperationMessage(int option)
{
    wizardMessage(MeasureTreeTexts::Text(QStringLiteral("MSG_ERRNOOPTFOROP"),
                                         QStringLiteral("ERROR: No valid operations defined for option %d"))
                      .replace(QLatin1String("%d"), QString::number(option)),
                  MsgBox::MB_OK);
}

void CMCDialog::OnFinish()
{
    if (!m_options->currentItem() || !m_options->currentItem()->isSelected())
        return;
    m_samePath = 1;
    const int option = selectedOption();
    int kind = 0;
    QString operation;
    CQentarLanguageDb* db = wizardLanguageDb();
    // Without an operation nothing can be stored: the wizard stays open, unlike a measure
    // closed as confirmed with nothing in it.
    if (!db || !db->GetOperationForOption(option, kind, operation)) {
        showNoOperationMessage(option);
        return;
    }
    m_optionPath.push_back(option);
    UpdatePathText();
    m_samePath = samePathAsMeasure() ? 1 : 0;
    bool cancelled = false;
    bool done = false;
    if (kind == NormTable) {
        done = RunTableProcedure(option, operation, cancelled);
        if (!done && !cancelled)
            wizardOperationMessage(QStringLiteral("MSG_ERRTABNOTEX"),
                                   QStringLiteral("Table %s does not exist, could not execute correction measure"),
                                   operation);
    } else if (kind == Formula) {
        done = RunFormulaProcedure(option, operation, cancelled);
        if (!done && !cancelled)
            wizardOperationMessage(QStringLiteral("MSG_ERRTPROCNOTDEF"),
                                   QStringLiteral("There is no procedure defined to perform formula %s, could not "
                                                  "execute corrective measure."),
                                   operation);
    } else if (kind == Information && operation == QLatin1String("INFO")) {
        m_samePath = 1;
        done = RunInfoProcedure(option, operation, cancelled);
        if (!done && !cancelled)
            showNoOperationMessage(option);
    } else {
        // An operation that runs nothing stores nothing: said, and the wizard stays open.
        showNoOperationMessage(option);
    }
    if (!done) {
        m_optionPath.pop_back();
        UpdatePathText();
        return;
    }
    if (m_document && m_document->GetFrame())
        m_document->GetFrame()->PopulateMCTree();
    accept();
}

bool CMCDialog::RunTableProcedure(int option, const QString& table, bool& cancelled)
{
    const WizardTableRow* row = nullptr;
    for (const WizardTableRow& known : WizardTables)
        if (table == QLatin1String(known.table))
            row = &known;
    CQentarLanguageDb* db = wizardLanguageDb();
    if (!row || !db || (row->mustExist && !db->TableExists(table)))
        return false;
    collectionOfValueItemForDialog* values1 = m_measure ? &m_measure->GetCalculatorValues() : nullptr;
    CalculatorExtras extras;
    extras.optionFlag = row->optionFlag;
    // The calculator's picture button starts from the picture of the option chosen.
    extras.optionPath = true;
    QWidget* parent = this;
    const bool needsOperation2 = table == QLatin1String("EN-547") || table == QLatin1String("EN-15066");
    QString operation2;
    if (needsOperation2 && !db->GetOperation2ForOption(option, operation2))
        return false;
    if (table == QLatin1String("EN-547"))
        extras.operation2 = operation2;
    // The contact calculators keep their values in the hazard's contact data.
    if (table == QLatin1String("EN-15066")) {
        parent = nullptr;
        values1 = nullptr;
    }
    const std::unique_ptr<ITableOpCalculator> calculator =
        CalculatorRegistry::Instance().Create(table, parent, values1, nullptr, operation2);
    if (!calculator)
        return false;
    const QString given = row->tableGiven ? QString::fromLatin1(row->tableGiven) : table;
    if (!runCalculator(*calculator, given, extras, cancelled))
        return false;
    StoreCalculatorResult(calculator->GetResult(), option);
    return true;
}

bool CMCDialog::RunFormulaProcedure(int option, const QString& formula, bool& cancelled)
{
    CQentarLanguageDb* db = wizardLanguageDb();
    if (!db)
        return false;
    collectionOfValueItemForDialog* values1 = m_measure ? &m_measure->GetCalculatorValues() : nullptr;
    collectionOfValueItemForDialog* values2 = m_measure ? &m_measure->GetSecondCalculatorValues() : nullptr;
    CalculatorExtras extras;
    QString calculatorName;
    QString operation2;
    if ((formula == QLatin1String("EN-842") || formula == QLatin1String("EN-999"))
        && !db->GetOperation2ForOption(option, operation2))
        return false;
    if (formula == QLatin1String("EN-842")) {
        calculatorName = formula;
        extras.operation2 = operation2;
        values2 = nullptr;
    } else if (formula == QLatin1String("EN-999")) {
        // The device's kind is the second operation; the registry makes none for another.
        calculatorName = formula;
    } else if (formula == QLatin1String("S=K(t1+t2)+(1200-0.4H)") || formula == QLatin1String("S=1600(t1+t2)+1200")
               || formula == QLatin1String("S=K(t1+t2)+250")) {
        calculatorName = formula;
        extras.optionPath = true;
    } else if (formula == QLatin1String("EN-626")) {
        calculatorName = QStringLiteral("CEN626Dlg");
        values2 = nullptr;
    } else {
        return false;
    }
    const std::unique_ptr<ITableOpCalculator> calculator =
        CalculatorRegistry::Instance().Create(calculatorName, this, values1, values2, operation2);
    if (!calculator || !runCalculator(*calculator, formula, extras, cancelled))
        return false;
    StoreCalculatorResult(calculator->GetResult(), -1);
    return true;
}

bool CMCDialog::RunInfoProcedure(int, const QString& text, bool& cancelled)
{
    collectionOfValueItemForDialog* values1 = m_measure ? &m_measure->GetCalculatorValues() : nullptr;
    const std::unique_ptr<ITableOpCalculator> calculator =
        CalculatorRegistry::Instance().Create(QStringLiteral("CInfoDlg"), this, values1, nullptr);
    CalculatorExtras extras;
    extras.optionFlag = true;
    extras.optionPath = true;
    if (!calculator || !runCalculator(*calculator, text, extras, cancelled))
        return false;
    StoreCalculatorResult(calculator->GetResult(), -1);
    return true;
}

bool CMCDialog::runCalculator(ITableOpCalculator& calculator, const QString& operation, const CalculatorExtras& extras,
                              bool& cancelled)
{
    calculator.SetReadOnly(m_calculatorMode != 0);
    calculator.SetAccessPoint(m_accessPoint);
    calculator.SetEditingMeasure(m_editFlag != 0);
    calculator.SetMCData(m_measure, m_hazard);
    calculator.SetMatchesMeasureOption(m_samePath != 0);
    calculator.SetOperation(operation);
    if (extras.operation2)
        calculator.SetOperation2(*extras.operation2);
    if (extras.optionFlag)
        calculator.SetOptionFlag(PathHasMarkedOption(m_optionPath));
    if (extras.optionPath)
        calculator.SetOptionPath(m_optionPath);
    calculator.SetDescription(MeasureTreeTexts::PathText(m_optionPath));
    if (calculator.DoModal() == MsgBox::IDOK)
        return true;
    cancelled = true;
    return false;
}

void CMCDialog::StoreCalculatorResult(const TableOpResult& accepted, int option)
{
    m_stored = true;
    if (!m_measure)
        return;
    // The document may renumber the safety function in the record it is given.
    TableOpResult result = accepted;
    TakeRequiredLevel(*m_measure, result.GetRequiredLevel(), result.bDirectPLr);
    m_measure->SetInfoStr(result.strInfo);
    m_measure->SetResultStr(result.strResult);
    m_measure->GetCalculatorValues().CopyFrom(result.savedValues);
    m_measure->GetSecondCalculatorValues().CopyFrom(result.savedValues2);
    // The calculators give the contact after the measure; the one estimated before it is the
    // pre-calculation's and stays.
    if (wizardSetsCollabParams(option) && m_hazard)
        m_hazard->GetCollabParams().CopyParameters(result.collabParams, 0);
    for (int index = 0; index < 3; ++index)
        storePicture(index, result);
    m_measure->ReplaceOptions(m_optionPath);
    if (!result.bSFAccepted || !m_document || !m_hazard)
        return;
    if (m_document->GetPLCalculationModule() == CMovrekDoc::StandardPLModel)
        m_document->CreateOrAssignSFForStandardPLFromTableResult(m_accessPoint, m_hazard, m_measure, &result);
    else if (m_document->GetPLCalculationModule() == CMovrekDoc::PLDiagramModel)
        m_document->CreateOrAssignSFForPLDiagramFromTableResult(m_hazard, m_measure, &result);
}

void CMCDialog::storePicture(int index, const TableOpResult& result)
{
    using RisksAssessmentSpace::MCData;
    static constexpr int (MCData::*load[])(const QString&) = {&MCData::LoadPicture1, &MCData::LoadPicture2,
                                                             &MCData::LoadPicture3};
    static constexpr void (MCData::*release[])() = {&MCData::FreePicture1, &MCData::FreePicture2,
                                                   &MCData::FreePicture3};
    static constexpr CPicture* (MCData::*held[])() const = {&MCData::GetPicture1, &MCData::GetPicture2,
                                                           &MCData::GetPicture3};
    static constexpr QString TableOpResult::*paths[] = {&TableOpResult::strPicture1, &TableOpResult::strPicture2,
                                                        &TableOpResult::strPicture3};
    static constexpr int TableOpResult::*resize[] = {&TableOpResult::bResizePicture1, &TableOpResult::bResizePicture2,
                                                     &TableOpResult::bResizePicture3};
    const QString& path = result.*paths[index];
    (m_measure->*release[index])();
    if (path.isEmpty() || !QFileInfo::exists(path))
        return;
    const bool loaded = (m_measure->*load[index])(path) && (m_measure->*held[index])();
    if (!loaded && index == 0)
        wizardMessage(QStringLiteral("ERROR: Failed to load additional picture!"), MsgBox::MB_ICONEXCLAMATION);
    IAppInterface* app = IAppInterface::instance();
    CPicture* picture = (m_measure->*held[index])();
    if (loaded && app && result.*resize[index] && picture->IsBitmap())
        app->ResizePicture(picture, int(app->GetMaxSamplingXRes()), int(app->GetMaxSamplingYRes()), false);
    if (isCalculatorTemporaryFile(path))
        QFile::remove(path);
}

void CMCDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        OnNext();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace RiskAssessmentUI
