#include "productdb/manager/CUDMProductListCtrl.h"

#include "controls/grid/TableNotify.h"
#include "controls/grid/cell_cimg_from_path.h"
#include "platform/CWaitCursor.h"
#include "productdb/CProductDatabase.h"
#include "productdb/ProductDbNames.h"
#include "productdb/manager/CUDMProductDrag.h"
#include "serialization/imaging/ParallelFor.h"

namespace UniversalDbUI {

using UniversalDb::CProductDataReg;

CUDMProductListCtrl::CUDMProductListCtrl(QWidget* parent) : CTableCtrl(parent)
{
    SetEditable(false);
    EnableRowDragging(true);
    EnableDragOnFirstClick(true);
}

CUDMProductListCtrl::~CUDMProductListCtrl()
{
    // The rows point into the products: they go first.
    CTableCtrl::DeleteAllRows(false);
    m_database = nullptr;
}

const CProductDataReg* CUDMProductListCtrl::GetProductOfRow(int row) const
{
    if (row < 0 || row >= GetRowCount())
        return nullptr;
    const CustomUICtrls::base_cell_table* cell = GetCell(unsigned(row), 0);
    return cell ? static_cast<const CProductDataReg*>(cell->GetItemDataPtr()) : nullptr;
}

void CUDMProductListCtrl::DeleteAllRows(bool redraw)
{
    CTableCtrl::DeleteAllRows(redraw);
    m_products.clear();
}

int CUDMProductListCtrl::LoadProducts(const QString& where, const QVariantList& values)
{
    const CWaitCursor wait;
    setUpdatesEnabled(false);
    DeleteAllRows(false);
    emit progressChanged(0);
    if (m_database) {
        std::vector<CProductDataReg> products;
        if (m_database->IsOpened()) {
            using namespace UniversalDb::ProductDbNames;
            UniversalDb::CProductDatabase::ReadTableRows(
                m_database->GetDatabase(), PRODUCTS, where, Reference, values, [&](const CppSQLite3Query& row) {
                    CProductDataReg product;
                    if (!UniversalDb::CProductDatabase::FillProductRecord(row, product))
                        return false;
                    products.push_back(product);
                    return true;
                });
        }
        m_products = std::move(products);
        if (m_products.empty()) {
            emit progressChanged(100);
            DeleteAllRows(false);
        } else {
            FillRows();
        }
    }
    setUpdatesEnabled(true);
    viewport()->update();
    return GetRowCount();
}

void CUDMProductListCtrl::FillRows()
{
    const unsigned count = unsigned(m_products.size());
    if (!SetTableSizes(CellWidth, RowHeight, count, 1, false, false, headerRowIcon | headerRowImage))
        return;
    std::vector<RowContent> contents(count);
    const auto build = [this, &contents](int i) {
        const CProductDataReg& product = m_products[std::size_t(i)];
        contents[std::size_t(i)] = {product.GetReference() + QLatin1Char('\n') + product.GetDescription(),
                                    product.GetImagePath()};
    };
    // One row is not worth the threads.
    if (count == 1)
        build(0);
    else
        ParallelFor(int(count), build);
    const unsigned fixedRows = unsigned(GetFixedRowCount());
    int reported = 0;
    for (unsigned i = 0; i < count; ++i) {
        BuildProductRow(fixedRows + i, contents[i], &m_products[i]);
        const int percent = int(float(i + 1) * 100.0f) / int(count);
        if (percent % 25 == 0 && percent != reported) {
            reported = percent;
            emit progressChanged(percent);
        }
    }
    for (int row = 0; row < GetRowCount(); ++row)
        AutoSizeRowHeight(unsigned(row));
    SetColWidth(0, unsigned(std::max(0, ClientRect().width())), false);
}

void CUDMProductListCtrl::BuildProductRow(unsigned row, const RowContent& content, CProductDataReg* record)
{
    auto* cell = new CustomUICtrls::cell_cimg_from_path(content.picturePath, 1);
    if (!content.picturePath.isEmpty())
        cell->SetFixedHeight(RowHeight);
    cell->SetText(content.text);
    cell->SetImgBkMode(1);
    cell->SetItemDataPtr(record);
    SetCell(row, 0, cell, long(RowHeight), false);
}

bool CUDMProductListCtrl::OnReflectTableNotify(CustomUICtrls::NMTABLECELL& record, long& result)
{
    if (record.hdr.code != CustomUICtrls::TableNotify::DblClick || record.hdr.hwndFrom != this)
        return false;
    result = 0;
    if (record.col == 0)
        if (const CProductDataReg* product = GetProductOfRow(record.row))
            m_documentLink.Open(product->GetDocumentation());
    return true;
}

std::unique_ptr<COleDataSourceEx> CUDMProductListCtrl::CreateDragData(int row)
{
    const CProductDataReg* product = GetProductOfRow(row);
    if (!product)
        return nullptr;
    const auto* cell = dynamic_cast<const CustomUICtrls::cell_cimg_from_path*>(GetCell(unsigned(row), 0));
    return CUDMProductDrag::Prepare(*product, cell ? cell->GetBitmapPath() : QString(), GetDownloadImageCache(),
                                    this);
}

bool CUDMProductListCtrl::OnBeginDragRow()
{
    std::unique_ptr<COleDataSourceEx> data = CreateDragData(int(GetSelectedRow()));
    return data && CUDMProductDrag::Run(*data, this, m_dragLoop);
}

void CUDMProductListCtrl::OnBeginDrag(const QPoint& point)
{
    // The product's drag is over when the row drag returns: the table must not go on moving rows.
    CTableCtrl::OnBeginDrag(point);
    OnEndDrag();
}

} // namespace UniversalDbUI
