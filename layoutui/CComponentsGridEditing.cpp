// Editing in the components table: cell edits written into the elements, the cell icons,
// double clicks, and the selection kept in step with the layout view.
#include "layoutui/CComponentsGrid.h"

#include "app/CMainFrame.h"
#include "services/IAppInterface.h"
#include "controls/CInputDlg.h"
#include "controls/grid/base_cell_table.h"
#include "controls/grid/combo_cell_data_base.h"
#include "document/CMovrekDoc.h"
#include "document/IDocumentDialogs.h"
#include "layout/CLayoutElement.h"
#include "layoutui/CAccesoriesDlg.h"
#include "layoutui/CElementValidationsDlg.h"
#include "layoutui/CLayoutViewBasic.h"
#include "productdb/CProductDataReg.h"
#include "productdb/UDMCopyOptionsFlags.h"
#include "serialization/PathUtils.h"
#include "serialization/ShellUtils.h"

using LayoutMatrixSpace::CLayoutElement;

namespace CustomUICtrls {

namespace {

enum GridIcon : int
{
    IconTextFilled = 585,
    IconTextEmpty = 586,
    IconUserCodeSet = 587,
    IconUserCodeEmpty = 588,
    IconLocationSet = 581,
    IconLocationEmpty = 582,
    IconCertificate = 713,
};

constexpr int CertificateLimit = 512;

} // namespace

LayoutMatrixUI::CLayoutViewBasic* CComponentsGrid::GetReqMatrixView() const
{
    if (m_findReqMatrixView)
        return m_findReqMatrixView();
    const CMainFrame* frame = CMainFrame::FindMainFrame();
    return frame ? qobject_cast<LayoutMatrixUI::CLayoutViewBasic*>(frame->GetReqMatrixView()) : nullptr;
}

bool CComponentsGrid::IsEditAllowed() const { return m_pDoc && m_pDoc->IsEditAllowed(); }

int CComponentsGrid::ColumnIdOf(unsigned col) const
{
    const base_cell_table* header = GetCell(0, col);
    return header ? int(header->GetItemData()) : -1;
}

void CComponentsGrid::SetCellIcon(base_cell_table& cell, int resourceId) const
{
    cell.SetIcon(resourceId > 0 ? GetGridIcon(resourceId) : QIcon());
}

void CComponentsGrid::SetFilledIcon(base_cell_table& cell, int filled, int empty) const
{
    SetCellIcon(cell, cell.GetText().isEmpty() ? empty : filled);
}

// ---------------------------------------------------------------- notifications

bool CComponentsGrid::OnReflectTableNotify(NMTABLECELL& record, long& result)
{
    switch (record.hdr.code) {
    case TableNotify::CellEdited: return OnEndEditCell(record, result);
    case TableNotify::CellClick: return OnElementSelChange(record, result);
    case TableNotify::DblClick: return OnDblClickCell(record, result);
    default: return CTableCtrl::OnReflectTableNotify(record, result);
    }
}

bool CComponentsGrid::OnEndEditCell(NMTABLECELL& record, long& result)
{
    result = 1;
    if (record.row == 0)
        return true;
    // A refused value is answered as a refusal, so the cell shows the element's value again.
    if (record.row < 0 || record.col < 0 || !OnEndEditElementRow(unsigned(record.row), unsigned(record.col), record.value)) {
        result = -1;
        return false;
    }
    InvalidateRow(record.row);
    result = 0;
    if (record.row + 1 < GetRowCount())
        SelectCell(CellPos{record.row + 1, record.col});
    return true;
}

bool CComponentsGrid::OnElementSelChange(NMTABLECELL& record, long& result)
{
    CLayoutElement* element = record.hdr.hwndFrom == this && record.row > 0 ? GetElementByRow(unsigned(record.row)) : nullptr;
    LayoutMatrixUI::CLayoutViewBasic* view = element ? GetActiveLayoutView() : nullptr;
    if (!view) {
        result = -1;
        return false;
    }
    view->SelectElement(element, 1, 1);
    result = 1;
    return true;
}

bool CComponentsGrid::OnDblClickCell(NMTABLECELL& record, long& result)
{
    result = 0;
    if (record.hdr.hwndFrom != this || record.row < 1 || record.col < 0)
        return true;
    const unsigned row = unsigned(record.row);
    const unsigned col = unsigned(record.col);
    switch (ColumnIdOf(col)) {
    case colAccessories:
    case colValidations:
    case colCertificate:
        if (base_cell_table* cell = GetCell(row, col))
            OnIconClickHandler(base_cell_table::hitIcon, row, col, cell);
        return true;
    default:
        result = ShowElementEditor(row, GetElementByRow(row)) ? 1 : 0;
        return true;
    }
}

QRect CComponentsGrid::SelectCell(const CellPos& cell)
{
    const QRect rect = CTableCtrl::SelectCell(cell);
    LayoutMatrixUI::CLayoutViewBasic* view = GetActiveLayoutView();
    if (!view)
        return rect;
    if (rect.isEmpty()) {
        view->UnSelectAll();
        return rect;
    }
    if (CLayoutElement* element = cell.row > 0 ? GetElementByRow(unsigned(cell.row)) : nullptr)
        view->SelectElement(element, 1, 1);
    return rect;
}

// ---------------------------------------------------------------- cell edits

bool CComponentsGrid::OnEndEditElementRow(unsigned row, unsigned col, quint32 data)
{
    CLayoutElement* element = GetElementByRow(row);
    base_cell_table* cell = GetCell(row, col);
    const int id = ColumnIdOf(col);
    if (id < 0 || !element || !cell || !IsEditAllowed())
        return false;
    const QString text = cell->GetText();
    switch (id) {
    case colFuncDesc:
        element->SetDescription(text);
        SetFilledIcon(*cell, IconTextFilled, IconTextEmpty);
        break;
    case colManuDesc:
        element->SetManufacturerDescription(text);
        SetFilledIcon(*cell, IconTextFilled, IconTextEmpty);
        break;
    case colUserCode:
        element->SetUserCode(text);
        SetFilledIcon(*cell, IconUserCodeSet, IconUserCodeEmpty);
        break;
    case colReference: element->SetReference(text); break;
    case colManufacturer: element->SetManufacturer(text); break;
    case colLocation:
        element->SetLocation(text);
        SetFilledIcon(*cell, IconLocationSet, IconLocationEmpty);
        break;
    case colAccessPoint: {
        const int accessPoint = int(data);
        if (accessPoint != NoAccessPoint && !m_pDoc->GetAccesPointById(accessPoint))
            return false;
        element->SetAccessPointId(accessPoint, 0);
        cell->SetItemData(data);
        // The list opens on the access point now shown, also after a paste.
        if (auto* combo = dynamic_cast<combo_cell_data_base*>(cell))
            combo->SetLastSelectedItemData(data);
        cell->SetImgIndx(accessPoint == NoAccessPoint ? m_nWarningImage : -1);
        break;
    }
    case colCertificate:
        element->SetCertificate(text);
        SetCellIcon(*cell, IsURL(text) ? IconCertificate : IconTextEmpty);
        break;
    default: return false;
    }
    m_pDoc->SetModifiedFlag(true);
    return true;
}

// ---------------------------------------------------------------- icons and editors

long CComponentsGrid::OnIconClickHandler(int, unsigned row, unsigned col, base_cell_table* cell)
{
    CLayoutElement* element = GetElementByRow(row);
    if (!cell || !element || !m_pDoc || ColumnIdOf(col) < 0)
        return 0;
    bool changed = false;
    switch (ColumnIdOf(col)) {
    case colReference:
        changed = IsEditable() && IsEditAllowed() && OnIconClickChooseProduct(*element);
        if (changed)
            UpdateElementRow(row, *element);
        break;
    // The editor dialogs also open where the project may not change, to show the lists only.
    case colAccessories:
        if (LayoutMatrixUI::CAccesoriesDlg::EditElementAccessories(this, m_pDoc, element)) {
            UpdateElementRow(row, *element);
            changed = true;
        }
        break;
    case colValidations:
        if (LayoutMatrixUI::CElementValidationsDlg::EditElementValidations(this, m_pDoc, element, GetActiveLayoutView())) {
            UpdateElementRow(row, *element);
            changed = true;
        }
        break;
    case colCertificate:
        if (IsEditable() && IsEditAllowed() && OnIconClickChElementCertificate(*cell, *element)) {
            cell->SetText(element->GetCertificate());
            SetFilledIcon(*cell, IconTextFilled, IconTextEmpty);
            changed = true;
        }
        break;
    default: break;
    }
    if (!changed)
        return 0;
    m_pDoc->SetModifiedFlag(true);
    RedrawCell(long(row), long(col));
    return 1;
}

bool CComponentsGrid::OnIconClickChooseProduct(CLayoutElement& element)
{
    IDocumentDialogs* dialogs = m_pDoc->GetDialogs();
    UniversalDb::CProductDataReg product;
    if (!dialogs || !dialogs->BrowseUDMProduct(this, element.GetType(), product))
        return false;
    // The document proposes the fields the element lacks and lets the user choose.
    return m_pDoc->DoCopyUDMProductDataToExistingLayoutElement(this, &element, product,
                                                               UniversalDb::CopyAccessoryList)
        != 0;
}

bool CComponentsGrid::OnIconClickChElementCertificate(base_cell_table& cell, CLayoutElement& element)
{
    const QString current = element.GetCertificate();
    if (IsURL(current)) {
        OpenWebLink(current);
        return false;
    }
    IAppInterface* app = IAppInterface::instance();
    if (!app || !app->UserCanEdit() || !cell.IsTxtEditable())
        return false;
    CInputDlg dialog(this);
    dialog.AllowNewLine(false);
    dialog.m_inputText = current;
    dialog.m_title = IAppInterface::TextOf(QStringLiteral("MOVREK_UI"), QStringLiteral("LABEL_CERT"),
                                           QStringLiteral("Certificate Information:"));
    dialog.m_prompt = IAppInterface::TextOf(QStringLiteral("MOVREK_UI"), QStringLiteral("LABEL_CERTURL"),
                                            QStringLiteral("Enter Certificate URL:"));
    dialog.SetLimitText(CertificateLimit);
    if (dialog.DoModal() != QDialog::Accepted || dialog.m_inputText == current)
        return false;
    element.SetCertificate(dialog.m_inputText);
    return true;
}

bool CComponentsGrid::ShowElementEditor(unsigned row, CLayoutElement* element)
{
    if (!element)
        return false;
    LayoutMatrixUI::CLayoutViewBasic* editorView = GetReqMatrixView();
    if (!editorView) {
        if (IAppInterface* app = IAppInterface::instance())
            app->DoMessageBox(QStringLiteral("ERROR: DAD Oderud module is not available on your system"),
                              MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
        return false;
    }
    if (!editorView->EditElement(element, nullptr, 1, nullptr))
        return false;
    return UpdateElementRow(row, *element);
}

} // namespace CustomUICtrls
