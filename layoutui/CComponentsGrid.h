#pragma once

#include "controls/grid/CTableCtrl.h"
#include "layout/CLayoutObjectList.h"

#include <QFont>
#include <QString>

#include <map>
#include <vector>

class CMovrekDoc;
namespace LayoutMatrixSpace {
class CLayoutElement;
}

namespace CustomUICtrls {

// The table of the layout's elements on the Components tab under a layout view: a header row
// and one row per element, the elements a container holds following it.
class CComponentsGrid : public CTableCtrl
{
    Q_OBJECT
public:
    // Column ids; a column is built when its bit (1 << id) is in the mask, the code always.
    enum colNames
    {
        colCode = 0,
        colFuncType,
        colType,
        colFuncDesc,
        colManuDesc,
        colUserCode,
        colAutoReset,
        colExcluded,
        colReference,
        colManufacturer,
        colLocation,
        colAccessPoint,
        colAccessories,
        colValidations,
        colCertificate,
        colCount
    };
    static constexpr unsigned AllColumnsMask = 0x7FFE;

    explicit CComponentsGrid(QWidget* parent = nullptr);

    // Keeps the document and the columns to build.
    bool Init(CMovrekDoc* document, unsigned columnMask);
    // Rebuilds every row from the elements, or from the whole layout without a list; the
    // number of element rows.
    int Populate(bool editable, const LayoutMatrixSpace::CLayoutObjectList* elements);
    // Shares the client width among the columns by their weights.
    bool AutoFitColumnsToClientWidth(bool redraw);

    CMovrekDoc* GetDocument() const { return m_document; }
    unsigned GetColumnMask() const { return m_columnMask; }
    unsigned GetVisibleColumnCount() const { return unsigned(m_columns.size()); }
    // -1 for a column that is not built.
    int GetColumnIndexById(int id) const;
    // Null for the header row and rows past the end.
    LayoutMatrixSpace::CLayoutElement* GetElementByRow(unsigned row) const;
    // The element's row; -1 when the table has none.
    int FindElementRow(const LayoutMatrixSpace::CLayoutElement* element) const;
    // The row shows the element's data anew.
    void UpdateElementRow(const LayoutMatrixSpace::CLayoutElement& element, unsigned row);

private:
    struct ColumnInfo
    {
        QString title;
        float widthShare = 0;
    };
    void BuildColumnMap();
    void AddElementRows(LayoutMatrixSpace::CLayoutElement* element);
    void PutElementInRow(const LayoutMatrixSpace::CLayoutElement& element, unsigned row, bool editable);
    QString CellText(const LayoutMatrixSpace::CLayoutElement& element, int columnId) const;

    CMovrekDoc* m_document = nullptr;
    unsigned m_columnMask = AllColumnsMask;
    std::map<int, ColumnInfo> m_columns;
    std::vector<LayoutMatrixSpace::CLayoutElement*> m_elements;
    QString m_noAccessPoint;
    QFont m_boldFont;
    int m_rowHeight = 0;
};

} // namespace CustomUICtrls
