#pragma once

#include "layout/CLayoutObject.h"
#include "layout/CLayoutTypedElement.h"

#include <QFont>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class CLogFont;

namespace LayoutMatrixSpace {

// One row of the legend: an element standing for its kind, shown by its picture, and the text.
struct legendItem
{
    QString text;
    std::unique_ptr<CLayoutTypedElement> element;
};

// A framed box listing element kinds: a header row, then one row per item, all rows of one
// height shared out of the box height. The text font follows from the row height.
class CLayoutLegend : public CLayoutObject
{
    QENTAR_DECLARE_SERIAL(CLayoutLegend)

public:
    CLayoutLegend();
    CLayoutLegend(const CLayoutLegend&) = delete;
    CLayoutLegend& operator=(const CLayoutLegend&) = delete;
    ~CLayoutLegend() override;

    // The legend owns the element from here on; a null element adds nothing.
    void AddItem(CLayoutTypedElement* element, const QString& text);
    // No header, no items; the row size stays until the rows are recomputed.
    void Clear();
    void SetHeaderTxt(const QString& text) { m_headerTxt = text; }
    void SetRect(const QRect& rect) override;
    int GetItemCount() const { return int(m_items.size()); }
    // The item at the index, which must be below GetItemCount.
    const legendItem& GetItem(int index) const { return m_items.at(size_t(index)); }

    // Frame, header and rows; the painter is given back as it came.
    void Draw(QPainter* painter) override;
    // After the object's level, without a class reference of its own: header, margin, layout
    // flag and the font record. Items are not stored (the document adds them again); loading
    // drops them and derives the font from the rows.
    void Serialize(CArchive& ar) override;

    const QString& GetHeaderTxt() const { return m_headerTxt; }
    // The size of one row at the origin.
    const QRect& GetItemRect() const { return m_itemRect; }
    int GetMargin() const { return m_margin; }
    int GetLayoutFlag() const { return m_layoutFlag; }
    // Null without a font; its height maps to layout units as label fonts do.
    const QFont* GetFont() const { return m_font ? &*m_font : nullptr; }

protected:
    void Free() override;
    virtual void DrawHeader(QPainter* painter, const QRect& row);
    virtual void DrawItem(QPainter* painter, const QRect& row, legendItem& item);

    // Non-zero when the font was replaced.
    int CreateFontW(const CLogFont& record);
    void FreeFont() { m_font.reset(); }
    // Shares the box height among the header and the items and makes the font to fit a row.
    void RecalItemRect(int layoutFlag);

private:
    QString m_headerTxt;
    QRect m_itemRect;
    std::optional<QFont> m_font;
    int m_margin = 5;
    int m_layoutFlag = 1;
    std::vector<legendItem> m_items;
};

} // namespace LayoutMatrixSpace
