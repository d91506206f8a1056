#pragma once

#include "productdb/CProductDataReg.h"

#include <QTableWidget>
#include <QVariantList>

#include <vector>

class CImageDownloadCache;
class COleDataSourceEx;
namespace UniversalDb {
class CProductDatabase;
}

namespace UniversalDbUI {

// The products of one product database that a condition selects, ordered by reference, one
// row each with its picture, reference and description. A row dragged away carries its product record in the product
// format, which also goes on the clipboard; a layout view turns it into an element.
class CUDMProductListCtrl : public QTableWidget
{
    Q_OBJECT
public:
    static constexpr int DragImageSize = 64;

    explicit CUDMProductListCtrl(QWidget* parent = nullptr);
    ~CUDMProductListCtrl() override;

    // The database queried; not owned.
    void SetDatabase(UniversalDb::CProductDatabase* database) { m_database = database; }
    UniversalDb::CProductDatabase* GetDatabase() const { return m_database; }
    // The cache the pictures come from; null shows none.
    void SetImageCache(CImageDownloadCache* cache) { m_cache = cache; }

    // The products of the database that the condition (with its WHERE keyword, values bound
    // to its ?s) selects, ordered by reference; their number. Without a database, or when the
    // query fails, the list is empty.
    int QueryProducts(const QString& condition, const QVariantList& values);
    int GetProductCount() const { return int(m_products.size()); }
    const UniversalDb::CProductDataReg& GetProduct(int row) const { return m_products.at(std::size_t(row)); }
    void SelectRow(int row);

    // The data a drag of the row carries; null for a row outside the list.
    COleDataSourceEx* CreateDragData(int row);
    // Stands in for the platform's drag loop (tests, platforms without one).
    void SetDragLoop(std::function<Qt::DropAction(QDrag&, Qt::DropActions)> loop) { m_dragLoop = std::move(loop); }

protected:
    void startDrag(Qt::DropActions supportedActions) override;

private:
    QImage productPicture(const UniversalDb::CProductDataReg& product) const;

    UniversalDb::CProductDatabase* m_database = nullptr;
    CImageDownloadCache* m_cache = nullptr;
    std::vector<UniversalDb::CProductDataReg> m_products;
    std::function<Qt::DropAction(QDrag&, Qt::DropActions)> m_dragLoop;
};

} // namespace UniversalDbUI
