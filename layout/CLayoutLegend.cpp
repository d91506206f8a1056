#include "layout/CLayoutLegend.h"

#include "layout/LayoutPageRange.h"
#include "layout/drawing/LayoutDrawing.h"
#include "platform/CArchive.h"
#include "platform/CLogFont.h"
#include "platform/ColorRef.h"

#include <QPainter>

#include <algorithm>
#include <limits>

namespace LayoutMatrixSpace {

QENTAR_IMPLEMENT_SERIAL(CLayoutLegend, CLayoutObject, 2)

namespace {

constexpr int BoldWeight = 700;
const quint32 LegendInk = RGBValue(0, 0, 0);
const quint32 LegendPaper = RGBValue(255, 255, 255);

// Sizes come from stored boxes and margins of any value: worked out in 64 bits, then kept in
// the range a rectangle's size may take.
int toSize(qint64 value)
{
    return int(std::clamp<qint64>(value, std::numeric_limits<int>::min() + 1, std::numeric_limits<int>::max()));
}

// The size between inclusive edges, whichever way round they lie.
qint64 span(int first, int last)
{
    return std::abs(qint64(last) - first + 1);
}

CLogFont legendFontRecord(int characterHeight)
{
    CLogFont record(CLogFont::FaceForm::WidePrefix);
    record.lfHeight = -characterHeight;
    record.lfWeight = BoldWeight;
    record.lfCharSet = CLogFont::DefaultCharSet;
    record.lfQuality = CLogFont::AntialiasedQuality;
    record.setFaceName(QStringLiteral("Arial"));
    return record;
}

// Text hangs from the box's upper edge at its left, cut off at the box.
void drawRowText(QPainter* painter, const QRect& box, const QString& text, const QFont& font)
{
    DrawUprightText(painter, box, text, LayoutFont(font), LegendInk, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine);
}

} // namespace

CLayoutLegend::CLayoutLegend()
{
    ClearMemberList();
}

CLayoutLegend::~CLayoutLegend() = default;

void CLayoutLegend::AddItem(CLayoutTypedElement* element, const QString& text)
{
    if (!element)
        return;
    m_items.push_back({text, std::unique_ptr<CLayoutTypedElement>(element)});
    RecalItemRect(m_layoutFlag);
}

void CLayoutLegend::Clear()
{
    m_layoutFlag = 1;
    m_headerTxt.clear();
    Free();
}

void CLayoutLegend::Free()
{
    m_items.clear();
}

void CLayoutLegend::SetRect(const QRect& rect)
{
    CLayoutObject::SetRect(rect);
    RecalItemRect(m_layoutFlag);
}

int CLayoutLegend::CreateFontW(const CLogFont& record)
{
    m_font = record.toQFont();
    return 1;
}

void CLayoutLegend::RecalItemRect(int layoutFlag)
{
    const qint64 margins = 2 * qint64(m_margin);
    const qint64 rowHeight = span(m_rect.top(), m_rect.bottom()) / (qint64(m_items.size()) + 1);
    m_itemRect = QRect(0, 0, toSize(span(m_rect.left(), m_rect.right()) - margins), toSize(rowHeight));
    m_layoutFlag = layoutFlag;
    FreeFont();
    const qint64 characterHeight = std::abs(rowHeight - margins);
    if (characterHeight != 0)
        CreateFontW(legendFontRecord(toSize(characterHeight)));
}

// Rows are stacked from the upper edge downwards, the header first. The lowest row reaches past
// the box by the margin: rows stay inside the frame, so that repainting the box alone leaves
// nothing behind.
void CLayoutLegend::Draw(QPainter* painter)
{
    if (!painter)
        return;
    DrawOutlinedBox(painter, m_rect, LegendInk, LegendPaper);
    painter->save();
    painter->setClipRect(m_rect.adjusted(1, 1, -1, -1), Qt::IntersectClip);
    const int left = m_rect.x() + m_margin;
    const int upper = BoxBottom(m_rect) - m_margin;
    const int rowHeight = m_itemRect.height();
    DrawHeader(painter, QRect(left, upper - rowHeight, m_itemRect.width(), rowHeight));
    for (size_t k = 0; k < m_items.size(); ++k) {
        const int rowTop = upper - int(k + 2) * rowHeight;
        DrawItem(painter, QRect(left, rowTop, m_itemRect.width(), rowHeight), m_items[k]);
    }
    painter->restore();
}

void CLayoutLegend::DrawHeader(QPainter* painter, const QRect& row)
{
    if (m_font)
        drawRowText(painter, row, m_headerTxt, *m_font);
}

void CLayoutLegend::DrawItem(QPainter* painter, const QRect& row, legendItem& item)
{
    if (!painter || !item.element)
        return;
    const int halfMargin = m_margin / 2;
    const int upper = BoxBottom(row);
    const int side = std::abs((upper - halfMargin) - (row.y() + halfMargin));
    const QImage* picture = item.element->GetTransparentImage();
    if (picture && side < m_rect.width() - m_margin)
        DrawTransparentBitmap(painter, QRect(row.x(), upper - halfMargin - side, side, side), *picture);
    // The text is cut at the row but hangs from the margin below its upper edge: nothing of it
    // lies in that margin.
    if (m_font) {
        const QRect textBox(row.x() + row.height(), row.y(), row.width() - row.height(), row.height() - m_margin);
        drawRowText(painter, textBox, item.text, *m_font);
    }
}

void CLayoutLegend::Serialize(CArchive& ar)
{
    CLayoutObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_headerTxt << qint32(m_margin) << qint32(m_layoutFlag) << qint32(m_font ? 1 : 0);
        if (m_font) {
            const QByteArray record
                = CLogFont::fromQFont(*m_font, CLogFont::DefaultDpi, CLogFont::FaceForm::WidePrefix).toBytes();
            ar.Write(record.constData(), record.size());
        }
        return;
    }
    // The legend's own fields change only once its level has been read whole.
    QString header;
    qint32 margin = 0;
    qint32 storedLayoutFlag = 0;
    qint32 hasFont = 0;
    ar >> header >> margin >> storedLayoutFlag >> hasFont;
    LayoutPageRange::Require(ar, margin, "a legend margin");
    // The stored font gives way to the one the rows call for.
    if (hasFont)
        ar.ReadBytes(CLogFont::RecordSize);
    Free();
    m_headerTxt = header;
    m_margin = margin;
    RecalItemRect(1);
}

} // namespace LayoutMatrixSpace
