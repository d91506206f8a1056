#include "layoutui/CPLCsDbManager.h"

#include "app/CMovrekAppServices.h"
#include "services/IAppInterface.h"
#include "controls/CListCtrlEx.h"
#include "controls/CMFCButtonEx.h"
#include "controls/IBrowseDialogs.h"
#include "layoutui/LinkDialogSupport.h"
#include "platform/CWaitCursor.h"
#include "platform/ColorRef.h"
#include "platform/MessageBoxStyles.h"
#include "riskui/DialogControls.h"

#include <QColor>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using CustomUICtrls::CListCtrlEx;
using MyDAODatabases::CPLCsDb;
using RiskAssessmentUI::WithControlId;

namespace LayoutMatrixUI {

namespace {

int messageBox(const QString& text, unsigned style)
{
    IAppInterface* app = IAppInterface::instance();
    return app ? app->DoMessageBox(text, style) : MsgBox::IDCANCEL;
}

// In the program's PLC folder, where the sample database is shipped.
CustomUICtrls::IBrowseDialogs::FileRequest databaseFileRequest()
{
    CustomUICtrls::IBrowseDialogs::FileRequest request;
    if (const CMovrekAppServices* services = CMovrekAppServices::Instance())
        request.initialDirectory = services->GetPLCsPath();
    request.defaultExtension = QStringLiteral("mdb");
    if (IAppInterface* app = IAppInterface::instance())
        app->GetFileFilter(request.filter, QStringLiteral("FILE_FILTER_MDB"));
    return request;
}

void showParameters(CListCtrlEx& list, const CPLCsDb::PLCList& parameters)
{
    int number = 0;
    for (const CPLCsDb::PLCData& parameter : parameters) {
        const int row = list.InsertItem(list.GetItemCount(), QStringLiteral("Param %1").arg(++number));
        list.SetItemText(row, 1, parameter.description);
    }
}

} // namespace

CPLCsDbManager::CPLCsDbManager(QWidget* parent)
    : QDialog(parent)
    , m_btCreate(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_CREATE))
    , m_btOk(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_OK))
    , m_labelManufacturer(WithControlId(new QLabel(QStringLiteral("Manufacturer:"), this), IDC_MANUFACTURER_LABEL))
    , m_comboManufacturers(WithControlId(new QComboBox(this), IDC_MANUFACTURER_COMBO))
    , m_labelInputs(WithControlId(new QLabel(QStringLiteral("Input parameters"), this), IDC_INPUT_LABEL))
    , m_labelOutputs(WithControlId(new QLabel(QStringLiteral("Output parameters"), this), IDC_OUTPUT_LABEL))
    , m_listOutputs(WithControlId(new CListCtrlEx(this), IDC_OUTPUT_LIST))
    , m_listInputs(WithControlId(new CListCtrlEx(this), IDC_INPUT_LIST))
    , m_btOpen(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_OPEN))
    , m_btExit(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_EXIT))
{
    setWindowTitle(QStringLiteral("PLC selection:"));
    m_btOk->setText(QStringLiteral("OK"));
    m_btOk->setDefault(true);
    connect(m_btCreate, &QPushButton::clicked, this, &CPLCsDbManager::OnBnClickedCreate);
    connect(m_btOpen, &QPushButton::clicked, this, &CPLCsDbManager::OnBnClickedOpen);
    connect(m_btExit, &QPushButton::clicked, this, &CPLCsDbManager::OnBnClickedExit);
    connect(m_btOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_comboManufacturers, qOverload<int>(&QComboBox::activated), this,
            &CPLCsDbManager::OnCbnSelchangeManufacturer);

    auto* files = new QHBoxLayout;
    files->addWidget(m_btCreate);
    files->addWidget(m_btOpen);
    files->addWidget(m_btExit);
    files->addStretch();
    files->addWidget(m_labelManufacturer);
    files->addWidget(m_comboManufacturers, 1);
    auto* lists = new QGridLayout;
    lists->addWidget(m_labelInputs, 0, 0);
    lists->addWidget(m_labelOutputs, 0, 1);
    lists->addWidget(m_listInputs, 1, 0);
    lists->addWidget(m_listOutputs, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_btOk);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(files);
    layout->addLayout(lists, 1);
    layout->addLayout(buttons);
    resize(1040, 420);
}

CPLCsDbManager::~CPLCsDbManager() = default;

int CPLCsDbManager::DoModal()
{
    OnInitDialog();
    return exec() == QDialog::Accepted ? MsgBox::IDOK : MsgBox::IDCANCEL;
}

void CPLCsDbManager::OnInitDialog()
{
    TranslateControls();
    PrepareListHeaders();
    FillManufacturers();
    FillParameters();
    UpdateBtStates();
}

void CPLCsDbManager::TranslateControls()
{
    using LinkDialogSupport::Translate;
    Translate(m_btOk, "MOVREK_UI", "OK_BUTTON");
    setWindowTitle(LinkDialogSupport::Text("RODEDEZAV_UI", "DLG_CAPPLCSEL", "PLC Selection:"));
    m_labelManufacturer->setText(LinkDialogSupport::Text("RODEDEZAV_UI", "COL_MANU", "Manufacturer") +
                                 QLatin1Char(':'));
    m_btOpen->setText(LinkDialogSupport::Text("RODEDEZAV_UI", "BT_OPEN", "Open"));
    m_btCreate->setText(LinkDialogSupport::Text("RODEDEZAV_UI", "BT_CREATE", "Create"));
    m_btExit->setText(LinkDialogSupport::Text("RODEDEZAV_UI", "BT_EXIT", "Exit"));
    m_labelInputs->setText(LinkDialogSupport::Text("RODEDEZAV_UI", "LABEL_INPUTPAR", "Input parameters:"));
    m_labelOutputs->setText(LinkDialogSupport::Text("RODEDEZAV_UI", "LABEL_OUTPAR", "Output parameters:"));
}

void CPLCsDbManager::PrepareListHeaders()
{
    const QString parameter = LinkDialogSupport::Text("RODEDEZAV_UI", "COL_PARAM2", "Parameter");
    const QString description = LinkDialogSupport::Text("RODEDEZAV_UI", "COL_DESC", "Description");
    for (CListCtrlEx* list : {m_listInputs, m_listOutputs}) {
        list->DeleteAllColumns();
        list->InsertColumn(0, parameter, CListCtrlEx::FormatLeft, 100);
        list->InsertColumn(1, description, CListCtrlEx::FormatLeft, 400);
        list->SetColumnColors(0, fromQColor(QColor(200, 200, 200)), fromQColor(Qt::black));
    }
}

void CPLCsDbManager::FillManufacturers()
{
    const CWaitCursor wait;
    m_comboManufacturers->clear();
    CPLCsDb::ManuList manufacturers;
    if (IsOpen())
        m_pDatabase->GetManufacturers(manufacturers);
    for (const CPLCsDb::ManuData& manufacturer : manufacturers)
        m_comboManufacturers->addItem(manufacturer.name, QVariant::fromValue<qint32>(manufacturer.id));
    if (m_comboManufacturers->count() > 0)
        m_comboManufacturers->setCurrentIndex(0);
}

void CPLCsDbManager::FillParameters()
{
    const CWaitCursor wait;
    m_listInputs->DeleteAllItems();
    m_listOutputs->DeleteAllItems();
    m_inputParams.clear();
    m_outputParams.clear();
    const int chosen = m_comboManufacturers->currentIndex();
    if (!IsOpen() || chosen < 0)
        return;
    const qint32 manufacturer = m_comboManufacturers->itemData(chosen).value<qint32>();
    m_pDatabase->GetPLCsParamsFromManufacturers(manufacturer, 0, m_inputParams);
    showParameters(*m_listInputs, m_inputParams);
    m_pDatabase->GetPLCsParamsFromManufacturers(manufacturer, 1, m_outputParams);
    showParameters(*m_listOutputs, m_outputParams);
}

void CPLCsDbManager::UpdateBtStates()
{
    m_btExit->setEnabled(IsOpen());
}

bool CPLCsDbManager::IsOpen() const
{
    return m_pDatabase && m_pDatabase->IsOpen();
}

void CPLCsDbManager::OnBnClickedCreate()
{
    const QString path = CustomUICtrls::IBrowseDialogs::Current().AskSaveFile(this, databaseFileRequest());
    if (path.isEmpty() || !m_pDatabase)
        return;
    // Creating replaces the file: the database shown must not stay open on a file that is gone.
    if (IsOpen() && QFileInfo(m_pDatabase->GetPath()) == QFileInfo(path))
        OnBnClickedExit();
    if (!CPLCsDb::Create(path)) {
        messageBox(QStringLiteral("ERROR: Could not create file."), MsgBox::MB_OK | MsgBox::MB_ICONERROR);
        return;
    }
    const QString question = LinkDialogSupport::Text("RODEDEZAV_UI", "MSG_ASK_USEDB",
                                                     "Use the newly created database as your current database?");
    if (messageBox(question, MsgBox::MB_YESNO | MsgBox::MB_ICONQUESTION) == MsgBox::IDYES)
        OpenDatabase(path);
}

void CPLCsDbManager::OnBnClickedOpen()
{
    const QString path = CustomUICtrls::IBrowseDialogs::Current().AskOpenFile(this, databaseFileRequest());
    if (!path.isEmpty() && m_pDatabase)
        OpenDatabase(path);
}

void CPLCsDbManager::OpenDatabase(const QString& path)
{
    if (!m_pDatabase->Open(path)) {
        messageBox(LinkDialogSupport::Text("RODEDEZAV_UI", "MSG_INV_DB",
                                           "The selected database has an invalid format. Database could not be "
                                           "opened"),
                   MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
        OnBnClickedExit();
        return;
    }
    FillManufacturers();
    FillParameters();
    UpdateBtStates();
}

void CPLCsDbManager::OnBnClickedExit()
{
    if (IsOpen())
        m_pDatabase->Close();
    FillManufacturers();
    FillParameters();
    UpdateBtStates();
}

void CPLCsDbManager::OnCbnSelchangeManufacturer()
{
    FillParameters();
}

} // namespace LayoutMatrixUI
