#include "productdb/manager/CUDMProductListCtrl.h"

#include "app/CMovrekAppServices.h"
#include "controls/dragdrop/COleDataSourceEx.h"
#include "media/CImageDownloadCache.h"
#include "productdb/CProductDatabase.h"
#include "productdb/ProductDbNames.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>

namespace UniversalDbUI {

CUDMProductListCtrl::CUDMProductListCtrl(QWidget* parent) : QTableWidget(parent)
{
    setColumnCount(1);
    horizontalHeader()->hide();
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->hide();
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
    setIconSize(QSize(DragImageSize / 2, DragImageSize / 2));
}

CUDMProductListCtrl::~CUDMProductListCtrl() = default;

int CUDMProductListCtrl::QueryProducts(const QString& condition, const QVariantList& values)
{
    setRowCount(0);
    m_products.clear();
    if (!m_database || !m_database->IsOpened())
        return 0;
    using namespace UniversalDb::ProductDbNames;
    CppSQLite3Query query = UniversalDb::CProductDatabase::QueryAllRecordsOnTable(m_database->GetDatabase(), PRODUCTS,
                                                                                 condition, Reference, values);
    if (query.isNull())
        return 0;
    UniversalDb::CProductDataReg product;
    while (UniversalDb::CProductDatabase::FillProductRecord(query, product)) {
        m_products.push_back(product);
        query.nextRow();
    }
    setRowCount(int(m_products.size()));
    for (int row = 0; row < rowCount(); ++row) {
        const UniversalDb::CProductDataReg& shown = m_products[std::size_t(row)];
        auto* item = new QTableWidgetItem(shown.GetReference() + QLatin1Char('\n') + shown.GetDescription());
        item->setToolTip(shown.GetManufacturer());
        const QImage picture = productPicture(shown);
        if (!picture.isNull())
            item->setIcon(QIcon(QPixmap::fromImage(picture)));
        setItem(row, 0, item);
    }
    resizeRowsToContents();
    return int(m_products.size());
}

QImage CUDMProductListCtrl::productPicture(const UniversalDb::CProductDataReg& product) const
{
    const QString path = product.GetImagePath();
    return m_cache && !path.isEmpty() ? m_cache->GetImage(path) : QImage();
}

void CUDMProductListCtrl::SelectRow(int row)
{
    if (row >= 0 && row < rowCount())
        selectRow(row);
}

COleDataSourceEx* CUDMProductListCtrl::CreateDragData(int row)
{
    if (row < 0 || row >= GetProductCount())
        return nullptr;
    COleDataSourceEx* data = CMovrekAppServices::DragUDMProducts(GetProduct(row), this);
    if (!data)
        return nullptr;
    const QString format = QString::fromLatin1(CMovrekAppServices::UDMProductMimeType);
    const QByteArray record = data->data(format);
    const QImage picture = productPicture(GetProduct(row));
    if (!picture.isNull())
        data->InitDragImage(picture.scaled(DragImageSize, DragImageSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    // The clipboard takes a copy of its own: the drag's data goes with the drag.
    auto* copy = new QMimeData;
    copy->setData(format, record);
    QApplication::clipboard()->setMimeData(copy);
    return data;
}

void CUDMProductListCtrl::startDrag(Qt::DropActions)
{
    std::unique_ptr<COleDataSourceEx> data(CreateDragData(currentRow()));
    if (!data)
        return;
    if (m_dragLoop)
        data->SetDragLoop(m_dragLoop);
    data->DoDragDropEx(this, COleDataSourceEx::EffectCopy);
}

} // namespace UniversalDbUI
