#include "controls/grid/checkbox_cell_data.h"

#include "controls/grid/CTableCtrl.h"
#include "controls/grid/TableDrawing.h"
#include "platform/ColorRef.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <algorithm>

namespace CustomUICtrls {

namespace {

// A white box with a grey frame, and with a green tick when checked.
QIcon checkPicture(int size, bool checked)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal unit = size / 16.0;
    const QRectF box(1.5 * unit, 1.5 * unit, 13 * unit, 13 * unit);
    painter.setPen(QPen(QColor(112, 112, 112), std::max(1.0, unit)));
    painter.setBrush(Qt::white);
    painter.drawRect(box);
    if (checked) {
        painter.setPen(QPen(QColor(0, 160, 0), 2.2 * unit, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        const QPointF tick[] = {{4 * unit, 8.5 * unit}, {6.8 * unit, 11.3 * unit}, {12 * unit, 4.8 * unit}};
        painter.drawPolyline(tick, 3);
    }
    painter.end();
    return QIcon(pixmap);
}

} // namespace

checkbox_cell_data::checkbox_cell_data()
{
    m_txtFormat = DT_CENTER | DT_VCENTER;
    EnableTxtEditing(0);
    m_iconWidth = std::min(int(2 * m_defaultImgWidth), 32);
    Register();
}

checkbox_cell_data::checkbox_cell_data(quint32 format, int check) : checkbox_cell_data()
{
    m_txtFormat = format;
    m_check = check;
}

checkbox_cell_data::checkbox_cell_data(ClickFunc onClick, quint32 format, int check)
    : checkbox_cell_data(format, check)
{
    m_onClick = std::move(onClick);
}

checkbox_cell_data::checkbox_cell_data(const checkbox_cell_data& other)
    : cell_data(other), m_check(other.m_check), m_onClick(other.m_onClick)
{
    Register();
}

checkbox_cell_data& checkbox_cell_data::operator=(const checkbox_cell_data& other)
{
    if (this == &other)
        return *this;
    cell_data::operator=(other);
    m_check = other.m_check;
    m_onClick = other.m_onClick;
    return *this;
}

checkbox_cell_data::~checkbox_cell_data()
{
    if (--_refcount == 0) {
        m_hIconChecked = QIcon();
        m_hIconUnChecked = QIcon();
    }
}

void checkbox_cell_data::Register()
{
    ++_refcount;
    // Pictures need the GUI; without it the cells draw no check mark.
    if (m_hIconChecked.isNull() && qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        m_hIconChecked = checkPicture(m_iconWidth, true);
        m_hIconUnChecked = checkPicture(m_iconWidth, false);
    }
}

QRect checkbox_cell_data::GetIconRect(const QRect& rect) const
{
    QRect square;
    GetAlignedSquareRect(square, rect, GetInnerBorder(), GetIconWidth(), m_txtFormat & 0xF);
    return square;
}

long checkbox_cell_data::MeasureContentsHeight(const QFont*, const QRect&)
{
    return GetIconWidth() + GetInnerBorder();
}

long checkbox_cell_data::OnClick(unsigned flags, const QRect&, const CellPos& cell, const QPoint& point,
                                 CTableCtrl* table)
{
    // Bit 0 of the flags: the button is still down; the cell acts on its release.
    if (flags & 1)
        return 0;
    if (m_onClick) {
        if (m_onClick(unsigned(cell.row), unsigned(cell.col), point, this, table, m_check) == 0)
            return 0;
    } else if (table && table->SendCellEditedMessage(this, unsigned(cell.row), unsigned(cell.col), m_itemData) < 0) {
        // The parent vetoed the change; the click is handled all the same.
        return 1;
    }
    m_check = m_check ? 0 : 1;
    return 1;
}

int checkbox_cell_data::OnDrawRightIcon(QPainter& painter, const QRect& rect)
{
    const QIcon& picture = m_check ? m_hIconChecked : m_hIconUnChecked;
    if (picture.isNull())
        return 0;
    // Stretched to the square, whatever size the pictures were made at.
    painter.drawPixmap(GetIconRect(rect), picture.pixmap(picture.availableSizes().value(0)));
    return 1;
}

void checkbox_cell_data::Draw(QPainter* painter, long, long, const QRect& rect, int selected, const CImageList*,
                              const CTableCtrl*)
{
    if (!painter)
        return;
    painter->save();
    painter->setClipRect(rect, Qt::IntersectClip);
    painter->fillRect(rect, toQColor(m_bkColor));
    OnDrawRightIcon(*painter, rect);
    if (selected)
        DrawSelection(*painter, rect);
    painter->restore();
}

} // namespace CustomUICtrls
