#pragma once

#include "controls/dragdrop/COleDataSourceEx.h"
#include "controls/grid/CTableCtrl.h"
#include "productdb/CProductDataReg.h"
#include "productdb/manager/CUDMDocumentLink.h"

#include <QVariantList>

#include <memory>
#include <vector>

namespace UniversalDb {
class CProductDatabase;
}

namespace UniversalDbUI {

// The products of one product database that a condition selects, ordered by reference, one
// row each with its picture beside its reference and description. A row dragged away carries
// its product record in the product format, which also goes on the clipboard; a layout view
// turns it into an element. A double click opens the product's documentation.
class CUDMProductListCtrl : public CustomUICtrls::CTableCtrl
{
    Q_OBJECT
public:
    static constexpr unsigned CellWidth = 160;
    static constexpr unsigned RowHeight = 64;

    explicit CUDMProductListCtrl(QWidget* parent = nullptr);
    ~CUDMProductListCtrl() override;

    // The database listed; not owned.
    void SetDatabase(UniversalDb::CProductDatabase* database) { m_database = database; }
    UniversalDb::CProductDatabase* GetDatabase() const { return m_database; }

    // Every row anew: the products the clause (with its WHERE keyword, values bound to its ?s)
    // selects, ordered by reference; the row count. Without a database, or when the query
    // fails, the list is empty.
    int LoadProducts(const QString& where = {}, const QVariantList& values = {});
    int GetProductCount() const { return int(m_products.size()); }
    // Null for a row outside the list.
    const UniversalDb::CProductDataReg* GetProductOfRow(int row) const;
    void DeleteAllRows(bool redraw) override;

    // The data a drag of the row carries, also put on the clipboard; null for a row without
    // a product.
    std::unique_ptr<COleDataSourceEx> CreateDragData(int row);
    bool OnBeginDragRow() override;
    void OnBeginDrag(const QPoint& point) override;
    // Stands in for the platform's drag loop (tests, platforms without one).
    void SetDragLoop(COleDataSourceEx::DragLoop loop) { m_dragLoop = std::move(loop); }

    // How a double click opens the documentation; tests stand in for the desktop here.
    CUDMDocumentLink& DocumentLink() { return m_documentLink; }

signals:
    // The load's progress in percent: 0 as it starts, then each quarter reached once.
    void progressChanged(int percent);

protected:
    bool OnReflectTableNotify(CustomUICtrls::NMTABLECELL& record, long& result) override;

private:
    // What a row shows, worked out off the GUI thread.
    struct RowContent
    {
        QString text;
        QString picturePath;
    };

    void FillRows();
    void BuildProductRow(unsigned row, const RowContent& content, UniversalDb::CProductDataReg* record);

    UniversalDb::CProductDatabase* m_database = nullptr;
    std::vector<UniversalDb::CProductDataReg> m_products;
    COleDataSourceEx::DragLoop m_dragLoop;
    CUDMDocumentLink m_documentLink;
};

} // namespace UniversalDbUI
