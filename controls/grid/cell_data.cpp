#include "controls/grid/cell_data.h"

#include "controls/grid/CInPlaceEdit.h"
#include "controls/grid/CSpellCheckInPlaceEdit.h"
#include "controls/grid/CTableCtrl.h"
#include "controls/grid/TableDrawing.h"
#include "controls/grid/TableTextCrc8.h"
#include "platform/CImageList.h"
#include "platform/ColorRef.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace CustomUICtrls {

cell_data::cell_data() : m_imgBkColor(m_bkColor)
{
    EnableTxtEditing(1);
}

cell_data::cell_data(const cell_data& other)
    : base_cell_table(other), m_imgBkColor(other.m_imgBkColor), m_txtCrc(other.m_txtCrc),
      m_measuredHeight(other.m_measuredHeight), m_measuredWidth(other.m_measuredWidth)
{
}

cell_data& cell_data::operator=(const cell_data& other)
{
    if (this == &other)
        return *this;
    base_cell_table::operator=(other);
    m_imgBkColor = other.m_imgBkColor;
    m_txtCrc = other.m_txtCrc;
    m_measuredHeight = other.m_measuredHeight;
    m_measuredWidth = other.m_measuredWidth;
    return *this;
}

cell_data::~cell_data() = default;

QRect cell_data::GetIconRect(const QRect& rect) const
{
    if (!HasIcon())
        return {};
    const int right = RectRight(rect);
    const int left = std::min(right - 2 * GetIconBorder() - GetIconWidth(), right);
    return RectLTRB(left, rect.y(), right, RectBottom(rect));
}

QRect cell_data::GetImageRect(const QRect& rect) const
{
    if (m_imgIndx < 0)
        return {};
    const int bottom = RectBottom(rect);
    return RectLTRB(rect.x(), std::min(rect.y() + GetIconBorder(), bottom),
                    std::max(rect.x() + GetIconBorder() + GetImgWidth(), rect.x()), bottom);
}

QRect cell_data::GetTxtRect(const QRect& rect) const
{
    // The icon column is kept free even without an icon, so texts of a column line up.
    const int left = rect.x() + GetInnerBorder() + GetImageRect(rect).width();
    const int right = std::max(RectRight(rect) - 2 * GetIconBorder() - GetIconWidth(), left);
    return RectLTRB(left, rect.y() + GetInnerBorder(), right, RectBottom(rect));
}

long cell_data::MeasureContentsHeight(const QFont* dcFont, const QRect& rect)
{
    if (!dcFont)
        return 0;
    const quint8 crc = TableTextCrc8(m_text);
    // A height of 0 is never a measurement: the first one always lays the text out.
    if (m_measuredHeight != 0 && crc == m_txtCrc && rect.width() == m_measuredWidth)
        return m_measuredHeight;
    int left = rect.x();
    if (m_imgIndx >= 0)
        left += GetInnerBorder() + GetImageRect(rect).width();
    int right = RectRight(rect);
    if (HasIcon())
        right -= 2 * GetIconBorder() + GetIconWidth();
    int height = GetIconWidth();
    if (!m_text.isEmpty()) {
        const QRect box = RectLTRB(left, 0, std::max(right, left), 0);
        height = MeasureTableText(QFontMetrics(EffectiveFont(*dcFont)), box, m_text, m_txtFormat | DT_NOCLIP).height();
    }
    m_measuredHeight = GetInnerBorder() + height;
    m_measuredWidth = rect.width();
    m_txtCrc = crc;
    return m_measuredHeight;
}

long cell_data::MeasureCellWidth(const QFont* dcFont, const QRect&)
{
    if (!dcFont)
        return 0;
    return 2 * GetInnerBorder() + GetImgWidth() + GetIconWidth() + WidestTextLine(EffectiveFont(*dcFont), m_text);
}

void cell_data::SetFont(const std::optional<QFont>& font)
{
    base_cell_table::SetFont(font);
    // Another font lays the same text out anew.
    m_measuredHeight = 0;
}

unsigned cell_data::HitTest(const QPoint& point, const QRect& rect)
{
    unsigned hit = hitNothing;
    if (GetIconRect(rect).contains(point))
        hit |= hitIcon;
    if (GetImageRect(rect).contains(point))
        hit |= hitImage;
    if (GetTxtRect(rect).contains(point))
        hit |= hitText;
    return hit;
}

void cell_data::SetBkColor(quint32 color)
{
    base_cell_table::SetBkColor(color);
    m_imgBkColor = color;
}

int cell_data::CellProcessClickMessage() { return IsEditing() ? 0 : 1; }

long cell_data::OnClick(unsigned flags, const QRect& rect, const CellPos& cell, const QPoint& point, CTableCtrl* table)
{
    // A sub-cell's click is the parent's to refuse first.
    if (m_parentCell && (!table || table->SendSubCellClick(flags, cell, point, this, m_parentCell) == 0))
        return 0;
    const unsigned hit = HitTest(point, rect);
    const bool imageOfEmptyText = m_text.isEmpty() && IsTxtEditable() && (hit & hitImage);
    if (!(hit & hitText) && !imageOfEmptyText) {
        if (!table)
            return 0;
        const CTableCtrl::IconClickHandler handler = table->GetIconClickHandlerFunc();
        return handler ? handler(int(hit), unsigned(cell.row), unsigned(cell.col), this) : 0;
    }
    // The button is still down: the editor opens on its release.
    if (!IsTxtEditable() || IsEditing() || (flags & MK_LBUTTON) || !table)
        return 0;
    SetEditing(1);
    m_pEditWnd = OpenTextEditor(*table, rect, cell);
    return 1;
}

QWidget* cell_data::OpenTextEditor(CTableCtrl& table, const QRect& rect, const CellPos& cell)
{
    const Qt::Alignment alignment = (m_txtFormat & DT_RIGHT)    ? Qt::AlignRight
                                    : (m_txtFormat & DT_CENTER) ? Qt::AlignHCenter
                                                                : Qt::AlignLeft;
    using namespace CTableCtrlsInplace;
    if (table.GetDefaultSpellChecker() && table.GetSpellCheckingFactory()) {
        auto* editor =
            new CSpellCheckInPlaceEdit(&table, this, rect, alignment, cell.row, cell.col, m_text, FirstCharClick);
        // The table learns of the change when the edit ends, not at every key.
        editor->SetNotifyParentOnChage(false);
        return editor;
    }
    return new CInPlaceEdit(&table, this, rect, alignment, cell.row, cell.col, m_text, FirstCharClick);
}

void cell_data::OnEndEdit()
{
    SetEditing(0);
    m_pEditWnd = nullptr;
}

base_cell_table* cell_data::clone() const { return new cell_data(*this); }

void cell_data::SetDisplayConfig(const tableDisplayConfig& config)
{
    base_cell_table::SetDisplayConfig(config);
    m_imgBkColor = config.cellBkColor;
}

int cell_data::OnDrawLeftImg(QPainter& painter, const QRect& rect, const CImageList* images)
{
    if (m_imgIndx < 0 || !images)
        return 0;
    const QRect box = GetImageRect(rect);
    painter.fillRect(box, toQColor(m_imgBkColor));
    if (m_imgIndx >= images->GetImageCount())
        return 0;
    painter.drawImage(QRect(box.topLeft(), QSize(GetImgWidth(), GetImgWidth())), images->Image(m_imgIndx));
    return 1;
}

int cell_data::OnDrawRightIcon(QPainter& painter, const QRect& rect)
{
    if (!HasIcon())
        return 0;
    QRect box = GetIconRect(rect);
    const int width = GetIconWidth();
    if ((m_txtFormat & DT_VCENTER) && 2 * width < rect.height())
        box.translate(0, rect.height() / 2 - width / 2);
    const int border = GetIconBorder();
    m_hIcon.paint(&painter, QRect(box.x() + border, box.y() + border, width, width));
    return 1;
}

void cell_data::Draw(QPainter* painter, long, long, const QRect& rect, int selected, const CImageList* images,
                     const CTableCtrl* table)
{
    if (!painter)
        return;
    BeginDraw(*painter, rect);
    OnDrawRightIcon(*painter, rect);
    OnDrawLeftImg(*painter, rect, images);
    OnDrawText(*painter, rect);
    if (selected)
        DrawSelection(*painter, rect);
    painter->restore();
    ReFitEditingWindow(rect, table);
}

int cell_data::GetIconBorder() const { return 1; }

void cell_data::EndEdit()
{
    if (auto* editor = dynamic_cast<CTableCtrlsInplace::IInPlaceEditor*>(m_pEditWnd.data()))
        editor->EndEdit();
}

void cell_data::ReFitEditingWindow(const QRect& rect, const CTableCtrl*)
{
    if (IsEditing() && m_pEditWnd && m_pEditWnd->geometry() != rect)
        m_pEditWnd->setGeometry(rect);
}

} // namespace CustomUICtrls
