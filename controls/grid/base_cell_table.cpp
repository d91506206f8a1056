#include "controls/grid/base_cell_table.h"

#include "controls/grid/CTableCtrl.h"
#include "controls/grid/TableDrawing.h"
#include "platform/ColorRef.h"
#include "platform/CsvField.h"

#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

namespace CustomUICtrls {

base_cell_table::base_cell_table()
    : m_bkColor(CTableCtrl::m_colors.cellBkColor), m_txtColor(CTableCtrl::m_colors.cellTxtColor)
{
}

base_cell_table::base_cell_table(const base_cell_table& other)
    : m_text(other.m_text), m_itemData(other.m_itemData), m_itemDataPtr(other.m_itemDataPtr), m_hIcon(other.m_hIcon),
      m_txtFormat(other.m_txtFormat), m_bkColor(other.m_bkColor), m_txtColor(other.m_txtColor),
      m_imgIndx(other.m_imgIndx), m_hFont(other.m_hFont), m_iconWidth(other.m_iconWidth), m_flags(other.m_flags),
      m_fillStyle(other.m_fillStyle)
{
}

base_cell_table& base_cell_table::operator=(const base_cell_table& other)
{
    if (this == &other)
        return *this;
    base_cell_table* const ownParent = m_parentCell;
    m_text = other.m_text;
    m_itemData = other.m_itemData;
    m_itemDataPtr = other.m_itemDataPtr;
    m_hIcon = other.m_hIcon;
    m_txtFormat = other.m_txtFormat;
    m_bkColor = other.m_bkColor;
    m_txtColor = other.m_txtColor;
    m_imgIndx = other.m_imgIndx;
    m_hFont = other.m_hFont;
    m_iconWidth = other.m_iconWidth;
    m_flags = other.m_flags;
    m_fillStyle = other.m_fillStyle;
    m_parentCell = ownParent;
    return *this;
}

base_cell_table::~base_cell_table() = default;

void base_cell_table::FillBackground(QPainter* painter, const QRect& rect)
{
    if (!painter)
        return;
    constexpr float gradientLightening = 0.17f;
    switch (m_fillStyle) {
    case fillHorizontalGradient:
        FillGradientRect(painter, rect, m_bkColor, gradientLightening, GRADIENT_FILL_RECT_H);
        break;
    case fillVerticalGradient:
        FillGradientRect(painter, rect, m_bkColor, gradientLightening, GRADIENT_FILL_RECT_V);
        break;
    default:
        painter->fillRect(rect, toQColor(m_bkColor));
        break;
    }
}

QRect base_cell_table::GetIconRect(const QRect&) const { return {}; }
QRect base_cell_table::GetImageRect(const QRect&) const { return {}; }

QRect base_cell_table::GetTxtRect(const QRect& rect) const
{
    const int border = GetInnerBorder();
    return rect.adjusted(border, 0, -border, 0);
}

long base_cell_table::MeasureContentsHeight(const QFont* dcFont, const QRect& rect)
{
    if (!dcFont)
        return 0;
    const int border = GetInnerBorder();
    const QRect box = RectLTRB(rect.x() + border, 0, std::max(RectRight(rect) - border, rect.x() + border), 0);
    return MeasureTableText(QFontMetrics(EffectiveFont(*dcFont)), box, m_text, m_txtFormat | DT_NOCLIP).height() + border;
}

long base_cell_table::MeasureCellWidth(const QFont* dcFont, const QRect&)
{
    if (!dcFont)
        return 0;
    return GetIconWidth() + 2 * GetInnerBorder() + WidestTextLine(EffectiveFont(*dcFont), m_text);
}

void base_cell_table::SetFont(const std::optional<QFont>& font) { m_hFont = font; }

unsigned base_cell_table::HitTest(const QPoint& point, const QRect& rect)
{
    return GetTxtRect(rect).contains(point) ? hitText : hitNothing;
}

int base_cell_table::GetInnerBorder() const { return 2; }
int base_cell_table::GetIconWidth() const { return m_iconWidth; }
int base_cell_table::GetImgWidth() const { return int(m_defaultImgWidth); }
void base_cell_table::SetTextFormat(quint32 format) { m_txtFormat = format; }
void base_cell_table::SetTextColor(quint32 color) { m_txtColor = color; }
void base_cell_table::SetBkColor(quint32 color) { m_bkColor = color; }
quint32 base_cell_table::GetBkColor() const { return m_bkColor; }
void base_cell_table::OnMouseLeave(unsigned, const QPoint&, const CTableCtrl*) {}
void base_cell_table::OnMouseEnter(unsigned, const QPoint&, const CTableCtrl*) {}
int base_cell_table::CellProcessClickMessage() { return 0; }

long base_cell_table::OnClick(unsigned, const QRect&, const CellPos&, const QPoint&, CTableCtrl*) { return 0; }

void base_cell_table::OnEndEdit() {}
void base_cell_table::SetItemData(quint32 data) { m_itemData = data; }
void base_cell_table::SetItemDataPtr(void* data) { m_itemDataPtr = data; }
int base_cell_table::GetImgIndx() const { return m_imgIndx; }

void base_cell_table::SetIcon(const QIcon& icon, int width)
{
    if (icon.isNull())
        return;
    m_hIcon = icon;
    m_iconWidth = width;
}

void base_cell_table::SetIcon(const QIcon& icon)
{
    if (icon.isNull()) {
        m_hIcon = QIcon();
        return;
    }
    const QList<QSize> sizes = icon.availableSizes();
    if (sizes.isEmpty())
        return;
    m_hIcon = icon;
    m_iconWidth = sizes.first().width();
}

base_cell_table* base_cell_table::clone() const { return new base_cell_table(*this); }

int base_cell_table::OnMouseWheel(unsigned, short, const QPoint&) { return 0; }
int base_cell_table::IsEditing() const { return m_flags & flagEditing ? 1 : 0; }
int base_cell_table::IsTxtEditable() const { return m_flags & flagTextEditable ? 1 : 0; }
int base_cell_table::IsMulticell() const { return m_flags & flagMultiCell ? 1 : 0; }
int base_cell_table::IsSolidFill() const { return m_fillStyle == fillSolid ? 1 : 0; }

namespace {

void setFlag(quint16& flags, quint16 flag, int on)
{
    flags = on ? quint16(flags | flag) : quint16(flags & ~flag);
}

} // namespace

void base_cell_table::EnableTxtEditing(int enable) { setFlag(m_flags, flagTextEditable, enable); }
void base_cell_table::SetEditing(int editing) { setFlag(m_flags, flagEditing, editing); }
void base_cell_table::SetMultiCell(int multiCell) { setFlag(m_flags, flagMultiCell, multiCell); }

void base_cell_table::SetDisplayConfig(const tableDisplayConfig& config)
{
    m_bkColor = config.cellBkColor;
    m_txtColor = config.cellTxtColor;
}

int base_cell_table::OnDrawLeftImg(QPainter&, const QRect&, const CImageList*) { return 0; }
int base_cell_table::OnDrawRightIcon(QPainter&, const QRect&) { return 0; }

void base_cell_table::DrawSelection(QPainter& painter, const QRect& rect)
{
    const tableDisplayConfig& colors = CTableCtrl::m_colors;
    AlphaFillRect(&painter, rect.x(), rect.y(), RectRight(rect), RectBottom(rect), colors.selectionColor,
                  colors.selectionAlpha);
}

void base_cell_table::BeginDraw(QPainter& painter, const QRect& rect)
{
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    if (m_hFont)
        painter.setFont(*m_hFont);
    FillBackground(&painter, rect);
}

void base_cell_table::Draw(QPainter* painter, long, long, const QRect& rect, int selected, const CImageList*,
                           const CTableCtrl*)
{
    if (!painter)
        return;
    BeginDraw(*painter, rect);
    OnDrawText(*painter, rect);
    if (selected)
        DrawSelection(*painter, rect);
    painter->restore();
}

void base_cell_table::OnDrawText(QPainter& painter, const QRect& rect)
{
    if (m_text.isEmpty())
        return;
    painter.setPen(toQColor(m_txtColor));
    DrawTableText(painter, GetTxtRect(rect), m_text, m_txtFormat);
}

int base_cell_table::OnCopyCellToClipBoard()
{
    QClipboard* clipboard = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::clipboard() : nullptr;
    if (!clipboard)
        return 0;
    // A spreadsheet program runs a pasted cell that begins with a formula sign; the table's own
    // paste takes the text as it was.
    auto* data = new QMimeData;
    data->setText(CsvField::InertCells(m_text));
    data->setData(QLatin1String(CellTextMimeType), m_text.toUtf8());
    clipboard->setMimeData(data);
    return 1;
}

QString base_cell_table::ClipboardText(const QMimeData& data)
{
    return data.hasFormat(QLatin1String(CellTextMimeType)) ? QString::fromUtf8(data.data(QLatin1String(CellTextMimeType)))
                                                           : data.text();
}

int base_cell_table::OnPasteCellFromClipboard()
{
    if (!IsTxtEditable() || !qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return 0;
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasText())
        return 0;
    SetText(ClipboardText(*data));
    return 1;
}

QString base_cell_table::getClassName() const
{
    const char* mangled = typeid(*this).name();
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                                &std::free);
    return QString::fromLatin1(status == 0 && demangled ? demangled.get() : mangled);
}

} // namespace CustomUICtrls
