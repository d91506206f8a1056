#include "exchange/dialogs/CLibraryDlg.h"
#include "exchange/dialogs/ScopedNoRedraw.h"

#include "app/CProgramResources.h"
#include "controls/CColorListCtrl.h"
#include "controls/CListCtrlExModel.h"
#include "controls/CMFCButtonEx.h"
#include "controls/IBrowseDialogs.h"
#include "exchange/sistema_library/SistemaCodes.h"
#include "exchange/sistema_library/SistemaMessages.h"
#include "exchange/sistema_library/SistemaRead.h"
#include "platform/ArchiveDomain.h"
#include "platform/CWaitCursor.h"
#include "platform/ColorRef.h"
#include "platform/MessageBoxStyles.h"
#include "platform/NumberText.h"
#include "platform/Windows1252.h"
#include "productdb/FirebirdException.h"
#include "productdb/IBPPDb.h"
#include "riskui/DialogControls.h"

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace PerformanceLevelCalculation;
using RiskAssessmentUI::WithControlId;

namespace {

enum LibraryDlgControl
{
    LibraryTreeId = 1135,
    LibraryLevelComboId = 1136,
    LibraryDataGroupId = 1138,
    LibraryListGroupId = 1139,
    LibraryDataListId = 1141,
    LibraryOpenId = 1119,
    LibraryCloseId = 1120,
    LibraryListId = 1227,
};

enum LibraryDlgColumn
{
    LibraryNameColumn,
    LibraryVersionColumn,
    LibraryNormativeColumn,
    LibraryOwnerColumn,
    LibraryPathColumn,
};

enum LibraryDlgLevel
{
    LibrarySubsystemLevel = 0,
    LibraryBlockLevel = 1,
    LibraryElementLevel = 2,
};

const QString LibraryDlgSection = QStringLiteral("PL_UI");

QString libraryUiText(const char* key, const QString& english)
{
    return IAppInterface::TextOf(LibraryDlgSection, QLatin1String(key), english);
}

// What the read checks of a project file refuse in the subsystem, block or element the
// level of filter was filled into; empty when it may enter the project.
QString refusedLibraryValue(int filter, Subsistema& subsystem, Bloque& block, BElement& element)
{
    switch (filter) {
    case CLibraryDlg::SubsystemNode:
        return ReadCheckFailure([&subsystem](CArchive& ar) { subsystem.Serialize(ar); },
                                [](CArchive& ar) { Subsistema().Serialize(ar); });
    case CLibraryDlg::BlockNode:
        return ReadCheckFailure([&block](CArchive& ar) { block.Serialize(ar); },
                                [](CArchive& ar) { Bloque().Serialize(ar); });
    default:
        return ReadCheckFailure([&element](CArchive& ar) { element.SerializeOld(ar); },
                                [](CArchive& ar) { BElement().SerializeOld(ar); });
    }
}

bool isLibraryFlagColumn(const QByteArray& name)
{
    return name == "ISPLPFHBIND" || name == "USEWORSTCASEMTTFD" || name == "CATCONDITIONSRELEVANT";
}

bool isLibraryDeterminationColumn(const QByteArray& name)
{
    return name == "DCDET" || name == "MTTFDDET" || name == "DCAVGDET" || name == "CCFSCOREDET" || name == "PLDET";
}

QIcon libraryTreeImage(int bitmap)
{
    return QIcon(QPixmap::fromImage(
        CProgramResources::LoadBitmap(bitmap, QSize(16, 16), CProgramResources::LoadTransparent)));
}

} // namespace

CLibraryDlg::CLibraryDlg(QWidget* parent)
    : QDialog(parent)
    , m_reader(nullptr, &m_mapTechIds)
{
    setObjectName(QStringLiteral("1137"));
    setWindowTitle(QStringLiteral("Library Manager"));
    setSizeGripEnabled(true);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    resize(RiskAssessmentUI::FormDialogRect(0, 0, 471, 390).size());

    auto* libraries = WithControlId(new QGroupBox(QStringLiteral("Libraries:"), this), LibraryListGroupId);
    m_btnOpen = WithControlId(new CustomUICtrls::CMFCButtonEx(libraries), LibraryOpenId);
    m_btnOpen->setText(QStringLiteral("Open"));
    m_btnClose = WithControlId(new CustomUICtrls::CMFCButtonEx(libraries), LibraryCloseId);
    m_btnClose->setText(QStringLiteral("Close"));
    m_listLibraries = WithControlId(new CustomUICtrls::CListCtrlEx(libraries), LibraryListId);
    m_listLibraries->setSelectionMode(QAbstractItemView::SingleSelection);
    auto* libraryButtons = new QVBoxLayout;
    libraryButtons->addWidget(m_btnOpen);
    libraryButtons->addWidget(m_btnClose);
    libraryButtons->addStretch();
    auto* librariesLayout = new QHBoxLayout(libraries);
    librariesLayout->addLayout(libraryButtons);
    librariesLayout->addWidget(m_listLibraries, 1);

    auto* selection = WithControlId(new QGroupBox(QStringLiteral("Data selection:"), this), LibraryDataGroupId);
    m_cbLoadType = WithControlId(new QComboBox(selection), LibraryLevelComboId);
    m_treeDb = WithControlId(new QTreeWidget(selection), LibraryTreeId);
    m_treeDb->setHeaderHidden(true);
    m_listData = WithControlId(new CustomUICtrls::CColorListCtrl(selection), LibraryDataListId);
    auto* browse = new QVBoxLayout;
    browse->addWidget(m_cbLoadType);
    browse->addWidget(m_treeDb, 1);
    auto* selectionLayout = new QHBoxLayout(selection);
    selectionLayout->addLayout(browse, 1);
    selectionLayout->addWidget(m_listData, 3);

    m_btnOk = WithControlId(new CustomUICtrls::CMFCButtonEx(this), MsgBox::IDOK);
    m_btnOk->setText(QStringLiteral("OK"));
    m_btnOk->setDefault(true);
    m_btnCancel = WithControlId(new CustomUICtrls::CMFCButtonEx(this), MsgBox::IDCANCEL);
    m_btnCancel->setText(QStringLiteral("Cancel"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(libraries, 1);
    layout->addWidget(selection, 4);
    layout->addLayout(RiskAssessmentUI::OkCancelRow(m_btnOk, m_btnCancel));

    m_strUnknownBlock = QStringLiteral("<Unknown block>");
    m_strUnknownElement = QStringLiteral("<Unknown element>");
    // No entry is chosen before a library is opened.
    m_btnClose->setEnabled(false);
    InitializeImageList();
    if (IAppInterface* app = IAppInterface::instance()) {
        app->ReadSISTEMATechMap(m_mapTechIds, m_mapTechDesc);
        app->ReadSISTEMADeterminationMap(m_mapDetermination);
    }

    connect(m_btnOpen, &QPushButton::clicked, this, &CLibraryDlg::OnBnClickedOpenlib);
    connect(m_cbLoadType, &QComboBox::currentIndexChanged, this, &CLibraryDlg::OnCbnSelchangeCbloadtype);
    // Enter activates through the view, a double-click through the list's own signal; an entry
    // already open is not read again.
    connect(m_listLibraries, &QAbstractItemView::activated, this, [this](const QModelIndex& index) {
        OnLvnItemActivateList1(m_listLibraries->Model()->RowOfIndex(index));
    });
    connect(m_listLibraries, &CustomUICtrls::CListCtrlEx::itemDoubleClicked, this,
            [this](int row, int) { OnLvnItemActivateList1(row); });
    connect(m_btnClose, &QPushButton::clicked, this, &CLibraryDlg::OnBnClickedOpenlib2);
    connect(m_listLibraries->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CLibraryDlg::OnNMClickList1);
    connect(m_treeDb, &QTreeWidget::currentItemChanged, this, &CLibraryDlg::OnTvnSelchangedTreedb);
    connect(m_btnOk, &QPushButton::clicked, this, &CLibraryDlg::OnBnClickedOk);
    connect(m_btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    RiskAssessmentUI::RunOnFirstShow(this, [this] { OnInitDialog(); });
}

CLibraryDlg::~CLibraryDlg() = default;

void CLibraryDlg::SetLibrary(IBPPDb& library)
{
    m_pLibrary = &library;
    m_reader = SistemaLibraryReader(m_pLibrary, &m_mapTechIds);
}

int CLibraryDlg::SetDataFilter(quint8 kind, SistemaQueries::SubsystemFilter filter)
{
    m_strDataFilter = filter;
    switch (kind) {
    case 2:
    case 3:
    case 8:
        m_nDataFilter = SubsystemNode;
        return 1;
    case 6:
        m_nDataFilter = BlockNode;
        return 1;
    case 9:
        m_nDataFilter = ElementNode;
        return 1;
    default:
        return 0;
    }
}

int CLibraryDlg::DoModal()
{
    return exec() == QDialog::Accepted ? MsgBox::IDOK : MsgBox::IDCANCEL;
}

// ---------------------------------------------------------------- opening

void CLibraryDlg::OnInitDialog()
{
    m_btnCancel->SetImage(RiskAssessmentUI::CancelButtonBitmap);
    m_btnOk->SetImage(RiskAssessmentUI::OkButtonBitmap);
    m_btnOpen->SetImage(224);
    m_btnClose->SetImage(RiskAssessmentUI::CancelButtonBitmap);
    IAppInterface* app = IAppInterface::instance();
    if (!app || !app->ReadSISTEMATableAlias(QStringLiteral("COMPONENTS"), m_mapAliasComponents)
        || !app->ReadSISTEMATableAlias(QStringLiteral("BLOCKS"), m_mapAliasBlocks)
        || !app->ReadSISTEMATableAlias(QStringLiteral("ELEMENTS"), m_mapAliasElements))
        return;
    TranslateStaticCtrls();
    PrepareListHeaders();
    m_btnClose->setEnabled(false);
    FillData();
}

void CLibraryDlg::InitializeImageList()
{
    m_nImgChannel = libraryTreeImage(1156);
    m_nImgTestChannel = libraryTreeImage(1007);
    m_nImgSubsystem = libraryTreeImage(1008);
    m_nImgBlock = libraryTreeImage(3001);
    m_nImgElement = libraryTreeImage(1057);
}

void CLibraryDlg::TranslateStaticCtrls()
{
    using RiskAssessmentUI::TranslateControl;
    TranslateControl(m_btnOpen, LibraryDlgSection, QStringLiteral("IDC_OPEN"));
    TranslateControl(m_btnClose, LibraryDlgSection, QStringLiteral("IDC_CLOSE"));
    TranslateControl(this, LibraryDlgSection, QStringLiteral("IDC_LIBRARYMANAGER"));
    TranslateControl(findChild<QWidget*>(QString::number(LibraryListGroupId)), LibraryDlgSection, QStringLiteral("IDC_STATICLIBLIST"));
    TranslateControl(findChild<QWidget*>(QString::number(LibraryDataGroupId)), LibraryDlgSection, QStringLiteral("IDC_STATICDATASEL"));
    m_strUnknownBlock = libraryUiText("IDSTR_UNKNOWBLOCK", m_strUnknownBlock);
    m_strUnknownElement = libraryUiText("IDSTR_UNKNOWELEMENT", m_strUnknownElement);
    TranslateControl(m_btnOk, LibraryDlgSection, QStringLiteral("IDOK"));
    TranslateControl(m_btnCancel, LibraryDlgSection, QStringLiteral("IDCANCEL"));
}

void CLibraryDlg::PrepareListHeaders()
{
    using CustomUICtrls::CListCtrlEx;
    const struct
    {
        const char* key;
        const char* english;
    } libraryColumns[] = {
        {"IDC_COLNAME", "Name"}, {"IDC_VERSION", "Version"}, {"IDC_NORMATIVE", "Normative"},
        {"IDC_OWNER", "Owner"},  {"IDC_PATH", "Path"},
    };
    int column = 0;
    for (const auto& heading : libraryColumns)
        m_listLibraries->InsertColumn(column++, libraryUiText(heading.key, QLatin1String(heading.english)),
                                      CListCtrlEx::FormatCenter);
    m_listLibraries->SetColumnWidthAuto(-1, true);
    m_listData->InsertColumn(0, libraryUiText("COL_DATA", QStringLiteral("Data")), CListCtrlEx::FormatLeft);
    m_listData->InsertColumn(1, libraryUiText("COL_VAL", QStringLiteral("Value")), CListCtrlEx::FormatLeft);
    m_listData->SetColumnWidthAuto(-1, true);
}

void CLibraryDlg::FillData()
{
    m_arrLoadTypeNames = {libraryUiText("STR_SUBSYSTEM", QStringLiteral("Subsystem")),
                          libraryUiText("STR_BLOCK", QStringLiteral("Block")),
                          libraryUiText("STR_ELEMENT", QStringLiteral("Element"))};
    m_strYes = libraryUiText("STR_YES", QStringLiteral("Yes"));
    m_strNo = libraryUiText("STR_NO", QStringLiteral("No"));
    {
        const QSignalBlocker quiet(m_cbLoadType);
        m_cbLoadType->clear();
        switch (m_nDataFilter) {
        case SubsystemNode:
            m_cbLoadType->addItem(m_arrLoadTypeNames[LibrarySubsystemLevel], int(LibrarySubsystemLevel));
            break;
        case BlockNode:
            m_cbLoadType->addItem(m_arrLoadTypeNames[LibraryBlockLevel], int(LibraryBlockLevel));
            break;
        case ElementNode:
            m_cbLoadType->addItem(m_arrLoadTypeNames[LibraryElementLevel], int(LibraryElementLevel));
            break;
        default:
            for (int level = LibrarySubsystemLevel; level <= LibraryElementLevel; ++level)
                m_cbLoadType->addItem(m_arrLoadTypeNames[level], level);
            break;
        }
        m_cbLoadType->setCurrentIndex(0);
    }
    // The library attached at an earlier run is listed at once.
    OnCbnSelchangeCbloadtype();
}

// ---------------------------------------------------------------- library files

int CLibraryDlg::OpenLibrary(const QString& path)
{
    if (!m_pLibrary)
        return 0;
    if (PathIsNetworkPath(path, m_fileSystemType)) {
        SistemaMessages::Show(QStringLiteral("ERROR: SISTEMA libraries must be stored in your local computer.\n"
                                             "Access to SISTEMA files from a network is not allowed.\n"
                                             "The file you've select is located in a network resource."),
                              MsgBox::MB_OK | MsgBox::MB_ICONERROR);
        return 0;
    }
    return m_pLibrary->Open(path) && m_pLibrary->ReadMetadaData() ? 1 : 0;
}

void CLibraryDlg::OnBnClickedOpenlib()
{
    const CWaitCursor wait;
    CustomUICtrls::IBrowseDialogs::FileRequest request;
    request.filter = QStringLiteral("Library|*.SLB||");
    const QString path = CustomUICtrls::IBrowseDialogs::Current().AskOpenFile(this, request);
    if (path.isEmpty() || !OpenLibrary(path))
        return;
    const int row = m_listLibraries->InsertItem(m_listLibraries->GetItemCount(), fromWindows1252(m_pLibrary->GetName()));
    m_listLibraries->SetItemText(row, LibraryVersionColumn, fromWindows1252(m_pLibrary->GetLibVersion()));
    m_listLibraries->SetItemText(row, LibraryNormativeColumn, fromWindows1252(m_pLibrary->GetNormativeVer()));
    m_listLibraries->SetItemText(row, LibraryOwnerColumn, fromWindows1252(m_pLibrary->GetOwner()));
    m_listLibraries->SetItemText(row, LibraryPathColumn, QFile::decodeName(m_pLibrary->GetFileName()));
    m_listLibraries->SetColumnWidthAuto(-1, true);
    OnCbnSelchangeCbloadtype();
}

void CLibraryDlg::OnNMClickList1()
{
    m_btnClose->setEnabled(!m_listLibraries->GetSelectedRows().isEmpty());
}

void CLibraryDlg::OnBnClickedOpenlib2()
{
    const QList<int> selected = m_listLibraries->GetSelectedRows();
    if (selected.isEmpty())
        return;
    m_listLibraries->DeleteItem(selected.first());
    if (m_listLibraries->GetItemCount() == 0)
        m_btnClose->setEnabled(false);
}

void CLibraryDlg::OnLvnItemActivateList1(int row)
{
    if (row < 0 || row >= m_listLibraries->GetItemCount() || !m_pLibrary)
        return;
    const QString path = m_listLibraries->GetItemText(row, LibraryPathColumn);
    if (m_pLibrary->IsConnected() && QFile::decodeName(m_pLibrary->GetFileName()) == path)
        return;
    OpenLibrary(path);
    OnCbnSelchangeCbloadtype();
}

void CLibraryDlg::OnCbnSelchangeCbloadtype()
{
    if (m_cbLoadType->currentIndex() < 0)
        return;
    const CWaitCursor wait;
    switch (m_cbLoadType->currentData().toInt()) {
    case LibrarySubsystemLevel:
        PopulateSubsystems();
        break;
    case LibraryBlockLevel:
        PopulateBlocks(nullptr);
        break;
    case LibraryElementLevel:
        PopulateElements(nullptr);
        break;
    default:
        break;
    }
    m_listData->setUpdatesEnabled(true);
}

// ---------------------------------------------------------------- the tree

bool CLibraryDlg::libraryReady() const
{
    return SistemaRead::CanRead(m_pLibrary);
}

int CLibraryDlg::CatstrToCode(const QByteArray& cat)
{
    return SistemaCodes::CatstrToCode(cat);
}

void CLibraryDlg::clearTree()
{
    m_mapNodeData.clear();
    m_treeDb->clear();
}

QTreeWidgetItem* CLibraryDlg::addItem(QTreeWidgetItem* parent, const QString& text, const QIcon& image, int kind,
                                      const QByteArray& oid)
{
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_treeDb);
    item->setText(0, text);
    item->setIcon(0, image);
    m_mapNodeData[item] = {kind, oid};
    return item;
}

void CLibraryDlg::listSafely(const std::function<void(SistemaRead&)>& listing)
{
    if (!libraryReady())
        return;
    const ScopedNoRedraw quiet(m_treeDb);
    SistemaRead::Attempt(*m_pLibrary, listing);
}

void CLibraryDlg::PopulateSubsystems()
{
    const ScopedNoRedraw quiet(m_treeDb);
    clearTree();
    listSafely([this](SistemaRead& read) {
        FirebirdStatement& rows = read.Run(SistemaQueries::Subsystems(m_strDataFilter));
        while (rows.Fetch()) {
            const SistemaRow row(rows);
            const QByteArray oid = row.Code("OID");
            QTreeWidgetItem* item = addItem(nullptr, row.Text("NAME"), m_nImgSubsystem, SubsystemNode, oid);
            showSubsystemChannels(read, item, oid, CatstrToCode(row.Code("CAT")));
        }
    });
}

void CLibraryDlg::showSubsystemChannels(SistemaRead& read, QTreeWidgetItem* item, const QByteArray& oid, int category)
{
    int number = 1;
    for (const SistemaLibraryReader::ChannelRow& channel :
         SistemaLibraryReader::ReadChannels(read, oid, category, SistemaQueries::ChannelsFor::Browser)) {
        QTreeWidgetItem* channelItem = channel.test
            ? addItem(item, QStringLiteral("Test Channel"), m_nImgTestChannel, TestChannelNode, oid)
            : addItem(item, QStringLiteral("Canal %1").arg(number), m_nImgChannel, ChannelNode, oid);
        ++number;
        PopulateBlocks(channelItem, channel.oid);
    }
}

void CLibraryDlg::PopulateBlocks(QTreeWidgetItem* parent, const QByteArray& channelOid)
{
    listRows(parent, {SistemaQueries::BlocksOfChannel, SistemaQueries::FreeBlocks, m_strUnknownBlock, m_nImgBlock,
                      BlockNode, &CLibraryDlg::PopulateElements},
             channelOid);
}

void CLibraryDlg::PopulateElements(QTreeWidgetItem* parent, const QByteArray& blockOid)
{
    listRows(parent, {SistemaQueries::ElementsOfBlock, SistemaQueries::FreeElements, m_strUnknownElement,
                      m_nImgElement, ElementNode, nullptr},
             blockOid);
}

void CLibraryDlg::listRows(QTreeWidgetItem* parent, const RowLevel& level, const QByteArray& parentOid)
{
    if (!parent)
        clearTree();
    listSafely([&](SistemaRead& read) {
        FirebirdStatement& rows = parent ? read.Run(level.ofParent, {parentOid}) : read.Run(level.ofNone);
        while (rows.Fetch()) {
            const SistemaRow row(rows);
            const QString name = row.Text("NAME");
            const QByteArray oid = row.Code("OID");
            QTreeWidgetItem* item = addItem(parent, name.isEmpty() ? level.unnamed : name, level.image, level.kind, oid);
            if (level.children)
                (this->*level.children)(item, oid);
        }
    });
}

const CLibraryDlg::SistemaNodeData* CLibraryDlg::GetNodeData(QTreeWidgetItem* item) const
{
    const auto found = item ? m_mapNodeData.find(item) : m_mapNodeData.end();
    return found == m_mapNodeData.end() ? nullptr : &found->second;
}

void CLibraryDlg::OnTvnSelchangedTreedb()
{
    const SistemaNodeData* node = GetNodeData(m_treeDb->currentItem());
    if (node && (node->nType == SubsystemNode || node->nType == BlockNode || node->nType == ElementNode))
        DisplayInfo(node);
}

// ---------------------------------------------------------------- the data list

const AliasDataTab* CLibraryDlg::GetDataForField(const QString& column, const std::map<QString, AliasDataTab>* aliases)
{
    if (!aliases)
        return nullptr;
    const auto found = aliases->find(column);
    return found == aliases->end() ? nullptr : &found->second;
}

QString CLibraryDlg::GetTechDesc(const QString& code) const
{
    const auto found = m_mapTechDesc.find(code);
    return found == m_mapTechDesc.end() ? code : found->second;
}

QString CLibraryDlg::Getdet(const QString& code) const
{
    const auto found = m_mapDetermination.find(code);
    return found == m_mapDetermination.end() ? code : found->second;
}

void CLibraryDlg::DisplayInfo(const SistemaNodeData* node)
{
    if (!node) {
        m_listData->DeleteAllItems();
        return;
    }
    if (!libraryReady())
        return;
    const char* sql = nullptr;
    const std::map<QString, AliasDataTab>* aliases = nullptr;
    switch (node->nType) {
    case SubsystemNode:
        sql = SistemaQueries::OneSubsystem;
        aliases = &m_mapAliasComponents;
        break;
    case BlockNode:
        sql = SistemaQueries::OneBlock;
        aliases = &m_mapAliasBlocks;
        break;
    case ElementNode:
        sql = SistemaQueries::OneElement;
        aliases = &m_mapAliasElements;
        break;
    default:
        return;
    }
    try {
        SistemaRead read(*m_pLibrary);
        FirebirdStatement& row = read.Run(sql, {node->strOid});
        // A row gone from the library leaves the data of the item shown before.
        if (!row.Fetch())
            return;
        const ScopedNoRedraw quiet(m_listData);
        m_listData->DeleteAllItems();
        for (int column = 1; column <= row.Columns(); ++column) {
            const QByteArray name = row.ColumnName(column);
            const AliasDataTab* alias = GetDataForField(fromWindows1252(name), aliases);
            if (!alias || !alias->visible)
                continue;
            const QString value = valueText(row, node->nType, column, name);
            const int line = m_listData->InsertItem(m_listData->GetItemCount(), alias->description);
            m_listData->SetItemText(line, 1, value);
            if (alias->colour) {
                m_listData->SetCellColor(RGBValue(154, 180, 255), line, 1);
                m_listData->SetCellColor(RGBValue(202, 137, 137), line, 0);
            }
        }
        m_listData->SetColumnColor(RGBValue(224, 218, 210), 0);
        m_listData->SetColumnWidthAuto(-1, true);
    } catch (const FirebirdException& error) {
        SistemaMessages::ShowClientError(*m_pLibrary, error);
        m_listData->DeleteAllItems();
    }
    m_listData->viewport()->update();
}

QString CLibraryDlg::valueText(FirebirdStatement& row, int kind, int column, const QByteArray& name)
{
    // A NULL value shows as an empty cell.
    switch (row.ColumnType(column)) {
    case FirebirdStatement::ColumnKind::Text: {
        QByteArray value;
        if (row.Get(column, value))
            return {};
        QString text = fromWindows1252(value);
        if (name == "TECHNOLOGY")
            return GetTechDesc(text);
        if (isLibraryDeterminationColumn(name))
            return Getdet(text);
        if (kind == SubsystemNode && name == "CAT") {
            const int category = CatstrToCode(value);
            return category < 0 ? text : category == 0 ? QStringLiteral("B") : QString::number(category);
        }
        // "plD" shows as the PL letter, d.
        if (kind == SubsystemNode && name == "PLDIRECTNOBIND" && text.size() > 2)
            return text.right(1).toLower();
        return text;
    }
    case FirebirdStatement::ColumnKind::Smallint: {
        int32_t value = 0;
        if (row.Get(column, value))
            return {};
        if (isLibraryFlagColumn(name))
            return value == 1 ? m_strYes : m_strNo;
        return QString::number(value);
    }
    case FirebirdStatement::ColumnKind::Integer: {
        int32_t value = 0;
        return row.Get(column, value) ? QString() : QString::number(value);
    }
    case FirebirdStatement::ColumnKind::Largeint: {
        // Read as a number, so that a value beyond 32 bits is shown too.
        double value = 0.0;
        return row.Get(column, value) ? QString() : QString::number(value, 'f', 0);
    }
    // A maker's PFHd of 1.5e-08 is no 0.000000, nor a B10d of 1234567 a 1.23457e+06: figures
    // show every digit they hold.
    case FirebirdStatement::ColumnKind::Float: {
        double value = 0.0;
        return row.Get(column, value) ? QString() : NumberText::ShortestSingle(float(value));
    }
    case FirebirdStatement::ColumnKind::Double: {
        double value = 0.0;
        return row.Get(column, value) ? QString() : NumberText::Shortest(value);
    }
    default:
        return QStringLiteral("<Unknow field type>");
    }
}

// ---------------------------------------------------------------- OK

int CLibraryDlg::FillSubsystemData(QByteArray oid, Subsistema* subsystem)
{
    return m_reader.FillSubsystemData(std::move(oid), subsystem);
}

int CLibraryDlg::FillBlockData(QByteArray oid, Bloque* block)
{
    return m_reader.FillBlockData(std::move(oid), block);
}

int CLibraryDlg::FillElementData(QByteArray oid, BElement* element)
{
    return m_reader.FillElementData(std::move(oid), element);
}

void CLibraryDlg::OnBnClickedOk()
{
    const SistemaNodeData* node = GetNodeData(m_treeDb->currentItem());
    if (!node)
        return;
    // Filled into copies of what the dialog was given: the reads add blocks and CCF measures
    // to what they fill, so a choice refused or read in part would leave its own in the next.
    Subsistema subsystem(m_subsystem);
    Bloque block(m_block);
    BElement element(m_element);
    // The level the caller wants decides, not the item's kind: a channel item gives its subsystem.
    int filled = 0;
    switch (m_nDataFilter) {
    case SubsystemNode:
        filled = FillSubsystemData(node->strOid, &subsystem);
        break;
    case BlockNode:
        filled = FillBlockData(node->strOid, &block);
        break;
    case ElementNode:
        filled = FillElementData(node->strOid, &element);
        break;
    default:
        accept();
        return;
    }
    if (!filled)
        return;
    // A library's numbers are its maker's: what the project's own file would refuse does
    // not enter the project, and the dialog stays for another choice.
    const QString refused = refusedLibraryValue(m_nDataFilter, subsystem, block, element);
    if (!refused.isEmpty()) {
        SistemaMessages::Show(libraryUiText("MSG_LIBVALUEREFUSED",
                                            QStringLiteral("ERROR: The library's data hold a value the project "
                                                           "cannot keep: %1."))
                                  .arg(refused),
                              MsgBox::MB_OK | MsgBox::MB_ICONERROR);
        return;
    }
    m_subsystem = subsystem;
    m_block = block;
    m_element = element;
    accept();
}
