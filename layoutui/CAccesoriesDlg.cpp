#include "layoutui/CAccesoriesDlg.h"

#include "controls/CMFCButtonEx.h"
#include "controls/grid/CTableCtrlFindReplaceDialog.h"
#include "controls/grid/base_cell_table.h"
#include "document/CMovrekDoc.h"
#include "layout/CAccesoryList.h"
#include "layout/CLayoutElement.h"
#include "layoutui/CDlgElementSelect.h"
#include "layoutui/CSRSAccessoryGrid.h"
#include "layoutui/IAccessorySources.h"
#include "media/CImageDownloadCache.h"
#include "platform/CWaitCursor.h"
#include "riskui/DialogControls.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QVBoxLayout>

#include <set>

using LayoutMatrixSpace::CAccesoryList;
using LayoutMatrixSpace::CLayoutElement;
using LayoutMatrixSpace::CProductGenericData;
using LayoutMatrixSpace::CSRSAccessoryGrid;
using RiskAssessmentUI::WithControlId;

namespace LayoutMatrixUI {

namespace {

constexpr int ClearAllBitmap = 401;
constexpr int DeleteBitmap = 226;
constexpr int AddBitmap = 225;

QString dialogText(const char* section, const char* key, const char* english)
{
    return IAppInterface::TextOf(QLatin1String(section), QLatin1String(key), QString::fromUtf8(english));
}

int askQuestion(const QString& question)
{
    return RiskAssessmentUI::AppMessageBox(question, MsgBox::MB_YESNOCANCEL | MsgBox::MB_ICONQUESTION);
}

} // namespace

CAccesoriesDlg::CAccesoriesDlg(QWidget* parent)
    : CDialogExPos(IDD, parent)
    , m_grid(WithControlId(new CSRSAccessoryGrid(this), IDC_GRID))
    , m_clear(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_CLEAR))
    , m_ok(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_OK))
    , m_cancel(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_CANCEL))
    , m_delete(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_DELETE))
    , m_add(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_ADD))
    , m_addMenu(new QMenu(this))
{
    setWindowTitle(QStringLiteral("List of Accessories"));
    setSizeGripEnabled(true);
    m_add->setText(QStringLiteral("Add"));
    m_delete->setText(QStringLiteral("Delete"));
    m_clear->setText(QStringLiteral("Clear"));
    m_ok->setText(QStringLiteral("Ok"));
    m_ok->setDefault(true);
    m_cancel->setText(QStringLiteral("Cancel"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_add);
    buttons->addWidget(m_delete);
    buttons->addWidget(m_clear);
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_grid, 1);
    layout->addLayout(buttons);
    resize(RiskAssessmentUI::FormDialogRect(0, 0, 479, 286).size());

    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_clear, &QPushButton::clicked, this, &CAccesoriesDlg::OnBnClickedBtclear);
    connect(m_delete, &QPushButton::clicked, this, &CAccesoriesDlg::OnBnClickedBtdelete);
    // The selection changes under the mouse and the keys; Delete follows it.
    m_grid->viewport()->installEventFilter(this);
    m_grid->installEventFilter(this);
}

CAccesoriesDlg::~CAccesoriesDlg()
{
    // An open find dialog must not call back while the dialog goes.
    if (m_findDialog) {
        m_findDialog->SetRequestHandler({});
        delete m_findDialog;
    }
}

void CAccesoriesDlg::SetAccesoryList(const CAccesoryList& accessories)
{
    m_accessories.clear();
    for (const auto& accessory : accessories)
        if (accessory)
            m_accessories.push_back(*accessory);
}

int CAccesoriesDlg::GetAccesoryList(CAccesoryList& target) const
{
    target.Clear();
    for (const CProductGenericData& accessory : m_accessories)
        target.Add(std::make_unique<CProductGenericData>(accessory));
    return target.GetAccesoriesEntries();
}

bool CAccesoriesDlg::MayEdit() const
{
    if (m_document)
        return m_document->IsEditAllowed();
    const IAppInterface* app = IAppInterface::instance();
    return app && app->UserCanEdit();
}

int CAccesoriesDlg::DoModal()
{
    OnInitDialog();
    const int result = exec();
    return result == QDialog::Accepted && MayEdit() ? MsgBox::IDOK : MsgBox::IDCANCEL;
}

bool CAccesoriesDlg::EditAccessories(QWidget* parent, CMovrekDoc* document, const CLayoutElement* element,
                                     CAccesoryList& accessories)
{
    CAccesoriesDlg dialog(parent);
    dialog.SetDocument(document);
    dialog.SetAccesoryList(accessories);
    if (element) {
        dialog.SetElementType(element->GetType());
        dialog.SetElementId(element->GetId());
    }
    if (dialog.DoModal() != MsgBox::IDOK)
        return false;
    dialog.GetAccesoryList(accessories);
    return true;
}

bool CAccesoriesDlg::EditElementAccessories(QWidget* parent, CMovrekDoc* document, CLayoutElement* element)
{
    auto* accessories = dynamic_cast<CAccesoryList*>(element);
    if (!accessories || !EditAccessories(parent, document, element, *accessories))
        return false;
    if (document)
        document->SetModifiedFlag(true);
    return true;
}

// ---------------------------------------------------------------- opening

void CAccesoriesDlg::OnInitDialog()
{
    PrepareBtAddMenu();
    m_clear->SetImage(ClearAllBitmap);
    m_ok->SetImage(RiskAssessmentUI::OkButtonBitmap);
    m_cancel->SetImage(RiskAssessmentUI::CancelButtonBitmap);
    m_delete->SetImage(DeleteBitmap);
    m_add->SetImage(AddBitmap);
    TranslateControls();
    if (CImageDownloadCache* cache = IAccessorySources::Current().ImageCache(); cache && cache->RegisterNotifyWindow(m_grid))
        m_grid->SetDownloadImageCache(cache);
    m_grid->Init();
    Populate();
}

void CAccesoriesDlg::TranslateControls()
{
    setWindowTitle(dialogText("RODEDEZAV_UI", "DLG_ACCESORIES", "List of accessories"));
    m_add->setText(dialogText("MOVREK_UI", "IDC_ADD", "Add"));
    m_delete->setText(dialogText("RODEDEZAV_UI", "BT_DELETE", "Delete"));
    m_ok->setText(dialogText("MOVREK_UI", "OK_BUTTON", "Ok"));
    RiskAssessmentUI::TranslateControl(m_cancel, QStringLiteral("MOVREK_UI"), QStringLiteral("CANCEL_BUTTON"));
    m_descriptionPrompt = dialogText("MOVREK_UI", "IDC_INPUT_NORMDESC", "Enter description:");
    m_linkPrompt = dialogText("RODEDEZAV_UI", "IDC_INPUT_DOCORURL", "Enter Documentation or Technical's data URL:");
    m_columnTitles = {dialogText("RODEDEZAV_UI", "COL_QTY", "Quantity"),
                      dialogText("RODEDEZAV_UI", "COL_REF", "Referencia"),
                      dialogText("MOVREK_UI", "COL_NAME_DESC", "Description"),
                      dialogText("REPORT_MSG", "DOC_LABEL", "Documentation"),
                      dialogText("MOVREK_UI", "COL_IMG", "Image")};
}

void CAccesoriesDlg::PrepareBtAddMenu()
{
    m_addMenu->clear();
    const std::pair<int, QString> commands[] = {
        {AddNew, dialogText("RODEDEZAV_UI", "BT_ADDNEW", "")},
        {AddFromDatabase, dialogText("RODEDEZAV_UI", "BT_ADDFROMDB", "From database...")},
        {AddFromElement, dialogText("RODEDEZAV_UI", "BT_COPYFROMEL", "From another element...")},
    };
    for (const auto& [command, text] : commands) {
        QAction* action = m_addMenu->addAction(text);
        action->setData(command);
        connect(action, &QAction::triggered, this, [this, command = command] { OnBnClickedMenuAdd(command); });
    }
    m_add->setMenu(m_addMenu);
}

int CAccesoriesDlg::Populate()
{
    const CWaitCursor wait;
    const int rows = int(m_grid->FormatTable(m_accessories, MayEdit()));
    UpdateUIButtons();
    return rows;
}

void CAccesoriesDlg::UpdateUIButtons()
{
    const bool editable = MayEdit();
    m_delete->setEnabled(editable && m_grid->GetSelectedRowsCount() > 0);
    m_add->setEnabled(editable);
    m_clear->setEnabled(editable);
}

bool CAccesoriesDlg::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == m_grid->viewport() && event->type() == QEvent::MouseButtonRelease)
        || (watched == m_grid && event->type() == QEvent::KeyRelease))
        UpdateUIButtons();
    return CDialogExPos::eventFilter(watched, event);
}

void CAccesoriesDlg::resizeEvent(QResizeEvent* event)
{
    CDialogExPos::resizeEvent(event);
    if (m_grid->isVisible())
        m_grid->FitColumnsToWidth(true);
}

// ---------------------------------------------------------------- adding

void CAccesoriesDlg::AppendAccessory(const CProductGenericData& accessory)
{
    m_accessories.push_back(accessory);
    m_grid->AddAccessoryRow(&m_accessories.back());
}

void CAccesoriesDlg::OnBnClickedMenuAdd(int command)
{
    if (!MayEdit())
        return;
    switch (command) {
    case AddNew: {
        CProductGenericData accessory;
        accessory.SetQuantity(1);
        accessory.SetManufacturer(m_manufacturerFilter);
        AppendAccessory(accessory);
        break;
    }
    case AddFromDatabase: OnAddFromUDMDatabase(); break;
    case AddFromElement: OnAddFromElement(); break;
    default: break;
    }
    UpdateUIButtons();
}

void CAccesoriesDlg::OnAddFromUDMDatabase()
{
    std::list<CProductGenericData> chosen;
    if (!IAccessorySources::Current().BrowseDatabaseAccessories(this, m_elementType, chosen))
        return;
    for (const CProductGenericData& accessory : chosen)
        AppendAccessory(accessory);
}

void CAccesoriesDlg::OnAddFromElement()
{
    std::set<long> excluded{m_elementId};
    CDlgElementSelect select(this);
    select.SetDocument(m_document);
    select.SetLabelDisplayOpt(CMovrekDoc::LayoutGetLabelDisplayOpt());
    select.SetDefaultElementTypeFilter(m_elementType);
    select.SetFilterOfIds(&excluded);
    select.AllowOneCheckOnly(1);
    if (select.DoModal() != MsgBox::IDOK || select.GetSelectedElements().empty())
        return;
    const auto* source = dynamic_cast<const CAccesoryList*>(select.GetSelectedElements().front());
    if (!source)
        return;
    for (const auto& accessory : *source)
        if (accessory)
            AppendAccessory(*accessory);
}

// ---------------------------------------------------------------- deleting

void CAccesoriesDlg::OnBnClickedBtdelete() { DeleteRow(true); }

bool CAccesoriesDlg::DeleteRow(bool ask)
{
    if (!MayEdit())
        return false;
    if (ask && askQuestion(dialogText("MOVREK_UI", "MSG_UDMASKDELITEM",
                                      "Are you sure you want to delete the selected item/s?"))
                   != MsgBox::IDYES)
        return false;
    bool deleted = false;
    // From the highest row down, so the rows still to go keep their numbers.
    for (const quint32 row : m_grid->GetSelectedRows(true)) {
        const CProductGenericData* accessory = m_grid->GetRowAccessory(row);
        const auto held = std::find_if(m_accessories.begin(), m_accessories.end(),
                                       [accessory](const CProductGenericData& entry) { return &entry == accessory; });
        if (!accessory || held == m_accessories.end())
            continue;
        // The row goes before its accessory: a row never points at a freed one.
        m_grid->DeleteRow(row, false);
        m_accessories.erase(held);
        deleted = true;
    }
    m_grid->viewport()->update();
    UpdateUIButtons();
    return deleted;
}

void CAccesoriesDlg::OnBnClickedBtclear()
{
    if (!MayEdit()
        || askQuestion(dialogText("RODEDEZAV_UI", "MSG_ASKACCDELALL",
                                  "Are you sure you want to delete all the accesories?"))
               != MsgBox::IDYES)
        return;
    m_grid->DeleteNonFixedRows();
    m_accessories.clear();
    m_grid->viewport()->update();
    UpdateUIButtons();
}

// ---------------------------------------------------------------- what the grid tells

long CAccesoriesDlg::OnTableNotify(CustomUICtrls::NMTABLECELL& record)
{
    if (record.hdr.code == CustomUICtrls::TableNotify::DeleteRow && record.hdr.hwndFrom == m_grid) {
        DeleteRow(true);
        // The rows are the dialog's: the grid deletes nothing itself.
        return 0;
    }
    return 0;
}

void CAccesoriesDlg::OnTableMenuCommand(unsigned, QMenu*) {}

int CAccesoriesDlg::ColumnIdAt(int index) const
{
    const CustomUICtrls::base_cell_table* header = index >= 0 ? m_grid->GetCell(0, unsigned(index)) : nullptr;
    return header ? int(header->GetItemData()) : -1;
}

long CAccesoriesDlg::OnTableHeaderClick(CustomUICtrls::NMHEADER& record)
{
    const int id = ColumnIdAt(record.iItem);
    switch (id) {
    case CSRSAccessoryGrid::colImageAndReference:
    case CSRSAccessoryGrid::colManufacturerDescription:
    case CSRSAccessoryGrid::colTechnicalData:
        OnShowFindDialog(record.iItem, QString());
        return 1;
    case CSRSAccessoryGrid::colManufacturer: {
        QString choice;
        if (!m_grid->ShowManufacturerFilterMenu(m_manufacturerFilter, choice) || choice == m_manufacturerFilter)
            return 1;
        m_manufacturerFilter = choice;
        Populate();
        return 0;
    }
    default: return 1;
    }
}

// ---------------------------------------------------------------- searching

QString CAccesoriesDlg::SearchTextOf(int id) const
{
    switch (id) {
    case CSRSAccessoryGrid::colImageAndReference: return m_grid->GetFindTextReference();
    case CSRSAccessoryGrid::colManufacturerDescription: return m_grid->GetFindText();
    case CSRSAccessoryGrid::colTechnicalData: return m_grid->GetFindTextTechData();
    default: return {};
    }
}

void CAccesoriesDlg::SetSearchTextOf(int id, const QString& text)
{
    switch (id) {
    case CSRSAccessoryGrid::colImageAndReference: m_grid->SetFindTextReference(text); break;
    case CSRSAccessoryGrid::colManufacturerDescription: m_grid->SetFindText(text); break;
    case CSRSAccessoryGrid::colTechnicalData: m_grid->SetFindTextTechData(text); break;
    default: break;
    }
}

bool CAccesoriesDlg::OnShowFindDialog(int column, const QString& text)
{
    if (m_grid->IsInPlaceEditActive() || column < 0 || column >= m_grid->GetColCount() || m_findDialog)
        return false;
    const QString start = text.isEmpty() ? SearchTextOf(ColumnIdAt(column)) : text;
    auto* dialog = new CustomUICtrls::CTableCtrlFindReplaceDialog(this);
    dialog->SetSearchColumn(column);
    dialog->SetRequestHandler([this](CustomUICtrls::CTableCtrlFindReplaceDialog& request) { OnFindDialogMessage(request); });
    if (!dialog->Create(true, start, QString(), CustomUICtrls::CTableCtrlFindReplaceDialog::FR_DOWN, this)) {
        delete dialog;
        return false;
    }
    const CustomUICtrls::base_cell_table* header = m_grid->GetCell(0, unsigned(column));
    dialog->setWindowTitle(dialogText("MOVREK_UI", "LABEL_SEARCHON", "")
                           + QStringLiteral(" '%1'").arg(header ? header->GetText() : QString()));
    m_findDialog = dialog;
    return true;
}

void CAccesoriesDlg::OnFindDialogMessage(CustomUICtrls::CTableCtrlFindReplaceDialog& dialog)
{
    if (dialog.IsTerminating()) {
        m_findDialog = nullptr;
        s_findRow = 1;
        return;
    }
    if (!dialog.FindNext())
        return;
    const long selected = m_grid->GetFirstSelectedRow();
    const bool down = dialog.SearchDown();
    const int fixed = m_grid->GetFixedRowCount();
    s_findRow = selected < fixed ? (down ? fixed : m_grid->GetRowCount() - 1) : int(down ? selected + 1 : selected - 1);
    SetSearchTextOf(ColumnIdAt(dialog.GetSearchColumn()), dialog.GetFindString());
    long row = s_findRow;
    if (dialog.FindNextInTable(row, m_grid)) {
        s_findRow = int(row);
        m_grid->EnsureRowVisible(unsigned(row));
        m_grid->UnSelectAll(false);
        m_grid->SelectRow(unsigned(row), true);
        UpdateUIButtons();
        return;
    }
    RiskAssessmentUI::AppMessageBox(dialogText("MOVREK_UI", "MSG_NOMOREMATCHES", "No more matches were found!"),
                                    MsgBox::MB_OK | MsgBox::MB_ICONINFORMATION);
    s_findRow = 1;
}

} // namespace LayoutMatrixUI
