// Commands of the components table: header clicks (sorting, filter menus, search), the column
// menu, the context menu, copying and dragging cell values between rows, and deleting elements.
#include "layoutui/CComponentsGrid.h"

#include "services/IAppInterface.h"
#include "app/MenuTranslator.h"
#include "controls/grid/CTableCtrlFindReplaceDialog.h"
#include "controls/grid/base_cell_table.h"
#include "controls/grid/checkbox_cell_data.h"
#include "controls/grid/fixed_cell_data.h"
#include "document/CMovrekDoc.h"
#include "layout/CAccesoryList.h"
#include "layout/CLayoutContainer.h"
#include "layout/CLayoutElement.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CValidableElement.h"
#include "layoutui/CLayoutViewBasic.h"
#include "riskdata/CRiskZone.h"

#include <QAction>
#include <QCursor>
#include <QMenu>

#include <algorithm>
#include <optional>

using LayoutMatrixSpace::CAccesoryList;
using LayoutMatrixSpace::CLayoutElement;
using LayoutMatrixSpace::CLayoutInputElement;
using LayoutMatrixSpace::CValidableElement;

namespace CustomUICtrls {

namespace {

enum TableMenuCommand : quint16
{
    CmdCopy = 57634,
    CmdPaste = 57637,
    CmdDelete = 57632,
    CmdFitColumns = 32947,
    CmdFitRows = 33017,
    CmdProperties = 32948,
};

QString commandText(const char* section, const char* key, const char* english)
{
    return IAppInterface::TextOf(QLatin1String(section), QLatin1String(key), QString::fromUtf8(english));
}

QAction* addChoice(QMenu& menu, const QString& text, int command, bool checked)
{
    QAction* action = menu.addAction(text);
    action->setData(command);
    action->setCheckable(true);
    action->setChecked(checked);
    return action;
}

// The command of the entry chosen in a menu shown at the point; nullopt when it was closed.
std::optional<int> runMenu(QMenu& menu, const QPoint& screenPoint)
{
    const QAction* chosen = menu.exec(screenPoint);
    return chosen ? std::optional<int>(chosen->data().toInt()) : std::nullopt;
}

// The columns of texts the user types: searched from their header, written back from a cell.
bool isTextColumn(int id)
{
    switch (id) {
    case CComponentsGrid::colFuncDesc:
    case CComponentsGrid::colManuDesc:
    case CComponentsGrid::colUserCode:
    case CComponentsGrid::colReference:
    case CComponentsGrid::colManufacturer:
    case CComponentsGrid::colLocation:
    case CComponentsGrid::colCertificate: return true;
    default: return false;
    }
}

} // namespace

// ---------------------------------------------------------------- header clicks

bool CComponentsGrid::OnReflectHeaderClick(NMHEADER& record, long& result)
{
    result = 0;
    return OnHeadersClick(record, result);
}

bool CComponentsGrid::OnHeadersClick(NMHEADER& record, long& result)
{
    const base_cell_table* header = record.item.lParam;
    if (record.iItem < 0 || !header)
        return false;
    const int id = int(header->GetItemData());
    if (record.iButton == 0) {
        const auto* fixed = dynamic_cast<const fixed_cell_data*>(header);
        // The table turns the header's sort mark round once the answer is 0.
        return SortRowsByColumnId(id, !fixed || fixed->IsColAscendingOrder());
    }
    if (record.iButton != 1)
        return false;
    result = 1;
    switch (id) {
    case colFuncType: return OnDisplayFilterForFunctionType();
    case colType: return OnDisplayFilterForType();
    case colAccessPoint: return OnDisplayFilterForAccessPoint();
    default: return isTextColumn(id) && DoColumnSearch(colNames(id));
    }
}

// ---------------------------------------------------------------- filter menus

std::optional<int> CComponentsGrid::ShowFilterMenu(QMenu& menu) { return runMenu(menu, QCursor::pos()); }

bool CComponentsGrid::ChooseFilter(QMenu& menu, const std::function<bool(int)>& take)
{
    const std::optional<int> chosen = ShowFilterMenu(menu);
    if (!chosen || !take(*chosen))
        return false;
    Populate(IsEditable(), nullptr);
    return true;
}

bool CComponentsGrid::OnDisplayFilterForFunctionType()
{
    QMenu menu(this);
    const auto entry = [&](const QString& text, int command) {
        addChoice(menu, text, command, command == m_nFunctionFilter);
    };
    entry(m_strAll, filterAll);
    menu.addSeparator();
    entry(m_strInput, filterInput);
    entry(m_strOutput, filterOutput);
    entry(m_strReset, filterReset);
    menu.addSeparator();
    entry(m_strIOModule, filterIOModule);
    entry(commandText("RODEDEZAV_UI", "CHECK_PLCCFG", "PLC"), filterPLC);
    entry(commandText("RODEDEZAV_UI", "XLS_RELAY", "Safety Relay").remove(QLatin1Char(':')), filterSafetyRelay);
    entry(commandText("RODEDEZAV_UI", "ELEMENT_LOGICBL", "Logic Block"), filterLogicBlock);
    menu.addSeparator();
    entry(commandText("RODEDEZAV_UI", "DLG_ESDDLG", "Embedded Safety Device"), filterESD);
    entry(commandText("RODEDEZAV_UI", "LABEL_AUXRELAY", "Auxiliary Relay"), filterAuxRelay);
    return ChooseFilter(menu, [this](int entry) { return SetFunctionFilter(entry); });
}

bool CComponentsGrid::OnDisplayFilterForType()
{
    QMenu menu(this);
    addChoice(menu, m_strAll, AllTypes, m_nTypeFilter < 1);
    for (const auto& [type, name] : OrderedTypeNames())
        addChoice(menu, name, int(type), m_nTypeFilter > 0 && m_nTypeFilter == int(type));
    return ChooseFilter(menu, [this](int type) {
        SetTypeFilter(type);
        return true;
    });
}

CQentarLanguageDb::ElementTypeNameList CComponentsGrid::OrderedTypeNames() const
{
    CQentarLanguageDb::ElementTypeNameList names;
    GetLanguageDb().GetLayoutElementTypeNamesOrdered(names);
    return names;
}

bool CComponentsGrid::OnDisplayFilterForAccessPoint()
{
    if (!m_pDoc)
        return false;
    QMenu menu(this);
    addChoice(menu, m_strAll, int(AllAccessPoints), m_nAccessPointFilter == AllAccessPoints);
    addChoice(menu, m_strNoAccessPoint, int(NoAccessPoint), m_nAccessPointFilter == NoAccessPoint);
    std::vector<std::pair<QString, int>> points;
    for (const auto& point : m_pDoc->GetAccessPointsArray())
        points.emplace_back(QStringLiteral("%1 - %2").arg(point->GetAccessPointTag(), point->GetDescription()),
                            point->GetID());
    std::stable_sort(points.begin(), points.end(),
                     [](const auto& a, const auto& b) { return QString::compare(a.first, b.first, Qt::CaseSensitive) < 0; });
    for (const auto& [text, id] : points)
        addChoice(menu, text, id, m_nAccessPointFilter == id);
    return ChooseFilter(menu, [this](int accessPoint) {
        SetAccessPointFilter(accessPoint);
        return true;
    });
}

// ---------------------------------------------------------------- column visibility

bool CComponentsGrid::OnDoFixedColumHeadersRightClick(const QPoint& point)
{
    QMenu menu(this);
    for (const auto& [id, column] : m_columns)
        if (id != colCode)
            addChoice(menu, column.title, id, !column.hidden);
    const std::optional<int> chosen = runMenu(menu, viewport()->mapToGlobal(point));
    if (!chosen)
        return false;
    HideColumnById(*chosen, IsColumnIdVisible(*chosen));
    return true;
}

// ---------------------------------------------------------------- context menu

bool CComponentsGrid::OnBeforeShowContextMnu(QMenu& menu, QPoint&)
{
    const bool editable = IsEditable() && IsEditAllowed();
    const CellPos active = GetActiveCell();
    const base_cell_table* activeCell = IsValidCell(active) ? GetCell(active) : nullptr;
    const bool dataCell = activeCell && active.row >= GetFixedRowCount();
    const bool pasteable = activeCell && activeCell->IsTxtEditable() && IsValidCell(m_cellCopied) &&
                           m_cellCopied != active && m_cellCopied.col == active.col;
    const std::map<int, bool> enabled = {
        {CmdCopy, editable && dataCell && CanDragCellContents(active)},
        {CmdPaste, editable && pasteable},
        {CmdDelete, editable && active.row > 0},
        {CmdProperties, editable && active.row > 0},
        {CmdFitColumns, GetColCount() > 0},
        {CmdFitRows, GetRowCount() > 0},
    };
    for (QAction* action : menu.actions())
        if (const auto rule = enabled.find(MenuTranslator::CommandId(action)); rule != enabled.end())
            action->setEnabled(rule->second);
    return true;
}

std::vector<CComponentsGrid::ContextCommand> CComponentsGrid::ContextCommands()
{
    return {
        {CmdCopy,
         [this](const CellPos& active) {
             m_cellCopied = active;
             return false;
         }},
        {CmdPaste,
         [this](const CellPos& active) {
             return IsValidCell(m_cellCopied) && m_cellCopied != active && CopyCellToCell(m_cellCopied, active);
         }},
        {CmdDelete,
         [this](const CellPos& active) {
             if (active.row > 0)
                 OnDeleteRow(unsigned(active.row), GetCell(active));
             return false;
         }},
        {CmdFitColumns,
         [this](const CellPos&) {
             AutoFitColumnsToClientWidth(true);
             return true;
         }},
        {CmdFitRows,
         [this](const CellPos&) {
             AutoSizeAllRowsHeight(true, unsigned(-1), true);
             return true;
         }},
        {CmdProperties,
         [this](const CellPos& active) {
             return active.row > 0 && ShowElementEditor(unsigned(active.row), GetElementByRow(unsigned(active.row)));
         }},
    };
}

std::vector<int> CComponentsGrid::ContextCommandIds()
{
    return RiskAssessmentUI::ContextCommandIdsOf(ContextCommands());
}

bool CComponentsGrid::OnContextMenuHandler(QMenu* menu, quint16 command, unsigned, unsigned)
{
    if (!menu || menu != GetShownContextMenu())
        return false;
    const std::vector<ContextCommand> commands = ContextCommands();
    const ContextCommand* chosen = RiskAssessmentUI::ContextCommandOf(commands, command);
    return chosen && chosen->run(GetActiveCell());
}

// ---------------------------------------------------------------- copying and dragging cells

bool CComponentsGrid::CanDragCellContents(const CellPos& cell)
{
    if (!CTableCtrl::CanDragCellContents(cell) || cell.col < 0)
        return false;
    const CLayoutElement* element = cell.row > 0 ? GetElementByRow(unsigned(cell.row)) : nullptr;
    switch (ColumnIdOf(unsigned(cell.col))) {
    case colFuncType:
    case colType: return false;
    // The rows of elements with the flag are those that show its box.
    case colAutoReset:
    case colExcluded: return dynamic_cast<const checkbox_cell_data*>(GetCell(cell)) != nullptr;
    case colAccessories: return dynamic_cast<const CAccesoryList*>(element) != nullptr;
    case colValidations: return dynamic_cast<const CValidableElement*>(element) != nullptr;
    default: return true;
    }
}

bool CComponentsGrid::OnEndCellDragger(const CellPos&, const base_cell_range&)
{
    IAppInterface* app = IAppInterface::instance();
    return app && IsEditAllowed() &&
           app->DoMessageBox(commandText("MOVREK_UI", "MSG_ASKCONFIRMCELLDRAG", ""),
                             MsgBox::MB_YESNOCANCEL | MsgBox::MB_ICONQUESTION) == MsgBox::IDYES;
}

bool CComponentsGrid::CopyCellToCell(const CellPos& source, const CellPos& target)
{
    if (!IsEditAllowed() || source.col != target.col || source.row < 1 || target.row < 1)
        return false;
    CLayoutElement* from = GetElementByRow(unsigned(source.row));
    CLayoutElement* to = GetElementByRow(unsigned(target.row));
    if (!from || !to || !CTableCtrl::CopyCellToCell(source, target))
        return false;
    const unsigned row = unsigned(target.row);
    const unsigned col = unsigned(target.col);
    const int id = ColumnIdOf(col);
    bool copied = false;
    if (isTextColumn(id) || id == colAccessPoint) {
        const base_cell_table* sourceCell = GetCell(source);
        copied = sourceCell && OnEndEditElementRow(row, col, sourceCell->GetItemData());
    }
    switch (id) {
    case colCode: copied = CopyLabelColour(*from, *to, target); break;
    case colAutoReset: copied = CopyCheckBox(source, target, &CComponentsGrid::OnClickAutoReset); break;
    case colExcluded: copied = CopyCheckBox(source, target, &CComponentsGrid::OnClickExcludeFromMatrix); break;
    case colAccessories: {
        const auto* list = dynamic_cast<const CAccesoryList*>(from);
        auto* targetList = dynamic_cast<CAccesoryList*>(to);
        if (list && targetList) {
            targetList->DeepCopy(*list);
            copied = true;
        }
        break;
    }
    case colValidations: {
        const auto* tests = dynamic_cast<const CValidableElement*>(from);
        auto* targetTests = dynamic_cast<CValidableElement*>(to);
        if (tests && targetTests) {
            const LayoutMatrixSpace::ValidationParamList copies =
                LayoutMatrixSpace::UntestedCopies(tests->GetValidationParams());
            targetTests->Replace(&copies);
            copied = true;
        }
        break;
    }
    default: break;
    }
    // The row shows the element again: what was taken, or what a refusal kept.
    if (!copied || id == colAccessories || id == colValidations)
        UpdateElementRow(row, *to);
    RedrawCell(long(row), long(col));
    if (copied)
        m_pDoc->SetModifiedFlag(true);
    return copied;
}

bool CComponentsGrid::CopyLabelColour(const CLayoutElement& from, CLayoutElement& to, const CellPos& target)
{
    to.SetLabelBkColor(from.GetLabelColor());
    if (base_cell_table* cell = GetCell(target)) {
        cell->SetBkColor(to.GetLabelColor());
        cell->SetTextColor(TextColorForBackground(to.GetLabelColor()));
    }
    if (LayoutMatrixUI::CLayoutViewBasic* view = GetActiveLayoutView())
        view->InvalidateElementRect(&to);
    return true;
}

bool CComponentsGrid::CopyCheckBox(const CellPos& source, const CellPos& target, CheckBoxClick click)
{
    const auto* from = dynamic_cast<const checkbox_cell_data*>(GetCell(source));
    auto* to = dynamic_cast<checkbox_cell_data*>(GetCell(target));
    if (!from || !to)
        return false;
    const int state = from->GetCheck() ? 1 : 0;
    // Told the box was the other way before the click, the element ends as the source is.
    if (!(this->*click)(unsigned(target.row), unsigned(target.col), QPoint(-1, -1), to, this, state ? 0 : 1))
        return false;
    to->SetCheck(state);
    return true;
}

// ---------------------------------------------------------------- deleting

bool CComponentsGrid::OnDeleteRow(unsigned row, base_cell_table*)
{
    LayoutMatrixUI::CLayoutViewBasic* view = GetActiveLayoutView();
    CLayoutElement* element = row > 0 ? GetElementByRow(row) : nullptr;
    if (!view || !m_pDoc || !element || !IsEditAllowed() || !m_pDoc->AskUserConfirmDelete())
        return false;
    // The view deletes its selection: it must hold exactly this row's element.
    view->SelectElement(element, 1, 0);
    const bool container = element->IsContainer();
    DeleteElement(*element);
    if (!view->DeleteSelection()) {
        // What the view kept shows again.
        Populate(IsEditable(), nullptr);
        return false;
    }
    if (container)
        return false;
    if (CLayoutElement* next = int(row) < GetRowCount() ? GetElementByRow(row) : nullptr) {
        view->SelectElement(next, 1, 1);
        EnsureRowVisible(row);
    }
    return false;
}

// ---------------------------------------------------------------- searching

bool CComponentsGrid::DoColumnSearch(colNames id)
{
    if (m_pFindDlg)
        return false;
    auto* dialog = new CTableCtrlFindReplaceDialog(this);
    dialog->SetSearchColumn(GetColumnIndexById(id));
    dialog->SetRequestHandler([this](CTableCtrlFindReplaceDialog& request) { OnFindDialogMessage(request); });
    if (!dialog->Create(true, m_strFindText, QString(), CTableCtrlFindReplaceDialog::FR_DOWN, this)) {
        delete dialog;
        return false;
    }
    m_pFindDlg = dialog;
    return true;
}

void CComponentsGrid::OnFindDialogMessage(CTableCtrlFindReplaceDialog& dialog)
{
    if (dialog.IsTerminating()) {
        m_pFindDlg = nullptr;
        s_nFindRow = 1;
        return;
    }
    if (!dialog.FindNext())
        return;
    // Without a selected row the search starts at the first row in its direction.
    const long selected = GetSelectedRow();
    const bool down = dialog.SearchDown();
    s_nFindRow = selected < GetFixedRowCount() ? (down ? GetFixedRowCount() : GetRowCount() - 1)
                                               : (down ? selected + 1 : selected - 1);
    m_strFindText = dialog.GetFindString();
    if (dialog.FindNextInTable(s_nFindRow, this)) {
        EnsureRowVisible(unsigned(s_nFindRow));
        SelectCell(CellPos{int(s_nFindRow), dialog.GetSearchColumn()});
        return;
    }
    if (IAppInterface* app = IAppInterface::instance())
        app->DoMessageBox(commandText("MOVREK_UI", "MSG_NOMOREMATCHES", "No more matches were found!"),
                          MsgBox::MB_OK | MsgBox::MB_ICONINFORMATION);
    s_nFindRow = 1;
}

} // namespace CustomUICtrls
