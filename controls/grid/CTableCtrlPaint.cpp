#include "controls/grid/CTableCtrl.h"

#include "controls/CScrollSupport.h"
#include "controls/grid/CMFCToolTipCtrlTable.h"
#include "controls/grid/TableDrawing.h"
#include "controls/grid/base_cell_table.h"
#include "platform/ColorRef.h"

#include <QApplication>
#include <QChildEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QScrollBar>
#include <QWheelEvent>

namespace CustomUICtrls {

namespace {

quint32 paletteColor(const QPalette& palette, QPalette::ColorRole role, QPalette::ColorGroup group = QPalette::Active)
{
    return fromQColor(palette.color(group, role));
}

// The light schema follows the desktop's colours.
tableDisplayConfig lightSchema(const QPalette& palette)
{
    tableDisplayConfig colors;
    const quint32 buttonFace = paletteColor(palette, QPalette::Button);
    colors.cellBkColor = paletteColor(palette, QPalette::Base);
    colors.tooltipBkColor = paletteColor(palette, QPalette::ToolTipBase);
    colors.tooltipTxtColor = paletteColor(palette, QPalette::ToolTipText);
    colors.cellTxtColor = paletteColor(palette, QPalette::Text);
    colors.disabledTxtColor = paletteColor(palette, QPalette::Text, QPalette::Disabled);
    colors.progressTxtColor = paletteColor(palette, QPalette::HighlightedText);
    colors.progressBarColor = fromQColor(palette.color(QPalette::Highlight).lighter(140));
    colors.progressBkColor = paletteColor(palette, QPalette::Midlight);
    colors.balloonBorderColor = paletteColor(palette, QPalette::Mid);
    // 16 less in every channel, stopping at 0.
    colors.headerProtoBkColor = RGBValue(std::max(GetRValue(buttonFace) - 16, 0), std::max(GetGValue(buttonFace) - 16, 0),
                                         std::max(GetBValue(buttonFace) - 16, 0));
    colors.menuButtonBkColor = paletteColor(palette, QPalette::Window);
    colors.tooltipBorderColor = paletteColor(palette, QPalette::Shadow);
    colors.fixedBkColor = buttonFace;
    colors.fixedTxtColor = paletteColor(palette, QPalette::ButtonText);
    colors.workspaceColor = paletteColor(palette, QPalette::Dark);
    colors.gridLineColor = RGBValue(48, 48, 48);
    colors.selectionColor = RGBValue(50, 255, 255);
    colors.selectionAlpha = 20;
    colors.imageMargin = 8;
    return colors;
}

tableDisplayConfig darkSchema(const QPalette& palette)
{
    tableDisplayConfig colors;
    colors.cellBkColor = RGBValue(39, 40, 34);
    colors.tooltipBkColor = paletteColor(palette, QPalette::ToolTipBase);
    colors.tooltipTxtColor = paletteColor(palette, QPalette::ToolTipText);
    colors.cellTxtColor = RGBValue(205, 205, 205);
    colors.disabledTxtColor = RGBValue(128, 128, 128);
    colors.progressTxtColor = paletteColor(palette, QPalette::HighlightedText);
    colors.progressBarColor = RGBValue(13, 25, 255);
    colors.progressBkColor = paletteColor(palette, QPalette::Midlight);
    colors.balloonBorderColor = RGBValue(59, 60, 28);
    colors.headerProtoBkColor = RGBValue(39, 40, 34);
    colors.menuButtonBkColor = RGBValue(39, 40, 34);
    colors.tooltipBorderColor = RGBValue(200, 200, 100);
    colors.fixedBkColor = RGBValue(59, 60, 54);
    colors.fixedTxtColor = RGBValue(225, 225, 225);
    colors.workspaceColor = RGBValue(29, 30, 24);
    colors.gridLineColor = RGBValue(0, 10, 4);
    colors.selectionColor = RGBValue(50, 255, 255);
    colors.selectionAlpha = 20;
    colors.imageMargin = 8;
    return colors;
}

constexpr int kFocusShadowDepth = 7;
constexpr int kFloatingHeaderAlpha = 225;

} // namespace

// ---- colour schemas

void CTableCtrl::UseColorSchema(quint8 schema)
{
    m_colorSchema = schema == 1 ? 1 : 0;
    m_colors = m_colorSchema == 1 ? darkSchema(QApplication::palette()) : lightSchema(QApplication::palette());
    m_balloonBorderColor = m_colors.balloonBorderColor;
}

void CTableCtrl::SetColorSchemaLight()
{
    UseColorSchema(0);
    SetDisplayConfig(m_colors);
}

void CTableCtrl::SetColorSchemaDark()
{
    UseColorSchema(1);
    SetDisplayConfig(m_colors);
}

void CTableCtrl::SetDisplayConfig(const tableDisplayConfig& config)
{
    m_colors = config;
    m_balloonBorderColor = config.balloonBorderColor;
    for (unsigned row = 0; row < m_rows.size(); ++row)
        SetRowDisplayConfig(row, config);
    if (isVisible())
        viewport()->update();
}

bool CTableCtrl::IsColorSchemaInitiated() { return !(m_colors == tableDisplayConfig{}); }

QPen CTableCtrl::GetBorderPen() { return QPen(toQColor(m_colors.gridLineColor), 1); }

QPen CTableCtrl::GetSelectionPen() { return QPen(toQColor(m_colors.selectionColor), 1); }

void CTableCtrl::SetCellBallonBorderStyle(int width, quint32 color)
{
    m_balloonBorderWidth = width;
    m_balloonBorderColor = color;
}

QPen CTableCtrl::GetBalloonBorderPen() { return QPen(toQColor(m_balloonBorderColor), m_balloonBorderWidth); }

QPalette CTableCtrl::ChildPalette(QPalette palette)
{
    const QColor text = toQColor(m_colors.cellTxtColor);
    const QColor background = toQColor(m_colors.cellBkColor);
    for (const QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        palette.setColor(role, text);
    for (const QPalette::ColorRole role : {QPalette::Base, QPalette::Window, QPalette::Button})
        palette.setColor(role, background);
    return palette;
}

bool CTableCtrl::SetRowDisplayConfig(unsigned row, const tableDisplayConfig& config)
{
    if (row >= m_rowHeights.size())
        return false;
    ForRowCells(row, 0, [&config](base_cell_table& cell) { cell.SetDisplayConfig(config); });
    return true;
}

// ---- painting

void CTableCtrl::paintEvent(QPaintEvent*)
{
    // Qt's backing store is the off-screen buffer: the painting reaches the screen in one piece.
    QPainter painter(viewport());
    OnDraw(painter);
}

void CTableCtrl::OnDraw(QPainter& painter)
{
    const QRect client = ClientRect();
    if (client.isEmpty())
        return;
    painter.setFont(m_font);
    painter.fillRect(client, toQColor(m_colors.workspaceColor));
    DrawCells(painter);
    if (m_drawCellDivisions)
        DrawDivisions(painter);
    DrawActiveCellFocus(painter);
    DrawCellDragging(painter);
    m_floatingHeaderDrawn = DrawFixedHeaders(painter) > 0;
    DrawSizerLine(painter);
    PaintRowDragImage(painter);
}

void CTableCtrl::DrawCells(QPainter& painter)
{
    if (m_rows.empty())
        return;
    ForgetVisiblePositions();
    int rowY = 0;
    int colX = 0;
    const int firstRow = GetFirstVisibleRowAndYPos(rowY);
    const int firstCol = GetFirstVisibleColAndXPos(colX);
    if (firstRow < 0 || firstCol < 0)
        return;
    m_firstVisibleRow = firstRow;
    m_firstVisibleRowY = rowY;
    m_firstVisibleCol = firstCol;
    m_firstVisibleColX = colX;
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QSize scroll = GetScrollPosition();
    const QRect client = ClientRect();
    const bool rowModes = m_selMode != selSingleCell;
    int top = rowY - scroll.height();
    for (int row = firstRow; row < GetRowCount() && top < client.height(); ++row) {
        const int height = int(m_rowHeights[std::size_t(row)]);
        const CellRow* cells = m_rows[std::size_t(row)].get();
        if (height > 0 && cells) {
            const bool rowSelected = IsRowInMultipleSelectionSet(quint32(row)) || row == m_activeCell.row;
            int left = colX - scroll.width();
            for (int col = firstCol; col < int(cells->size()) && left < client.width(); ++col) {
                const int width = int(m_colWidths[std::size_t(col)]);
                if (base_cell_table* cell = (*cells)[std::size_t(col)].get()) {
                    const int selected = rowModes ? rowSelected : IsActiveCell(row, col);
                    cell->Draw(&painter, row, col, QRect(left, top, width, height), selected, m_pImageList, this);
                }
                left += width;
            }
        }
        top += height;
    }
    painter.restore();
}

void CTableCtrl::DrawDivisions(QPainter& painter)
{
    const QSize scroll = GetScrollPosition();
    const QRect client = ClientRect();
    painter.save();
    painter.setPen(QPen(toQColor(m_colors.gridLineColor), 1));
    if (m_rows.empty()) {
        painter.setBrush(Qt::NoBrush);
        const QSize display = GetDisplaySize();
        painter.drawRect(QRect(-scroll.width(), -scroll.height(), display.width(), display.height()).adjusted(0, 0, -1, -1));
        painter.restore();
        return;
    }
    int x = int(GetColXPos(m_firstVisibleCol)) - scroll.width();
    for (std::size_t col = std::size_t(std::max(m_firstVisibleCol, 0)); col < m_colWidths.size() && x <= client.width(); ++col) {
        x += int(m_colWidths[col]);
        painter.drawLine(x, client.top(), x, client.height());
    }
    int y = int(GetRowYPos(m_firstVisibleRow)) - scroll.height();
    for (std::size_t row = std::size_t(std::max(m_firstVisibleRow, 0)); row < m_rowHeights.size() && y <= client.height(); ++row) {
        y += int(m_rowHeights[row]);
        painter.drawLine(client.left(), y, client.width(), y);
    }
    painter.restore();
}

namespace {

// A soft shadow along the right and bottom of the frame, fading out over depth pixels.
void drawFocusShadow(QPainter& painter, const QRect& rect, int depth)
{
    const QColor dark(0, 0, 0, 100);
    const QColor clear(0, 0, 0, 0);
    QLinearGradient right(RectRight(rect), 0, RectRight(rect) + depth, 0);
    right.setColorAt(0, dark);
    right.setColorAt(1, clear);
    painter.fillRect(QRect(RectRight(rect), rect.y() + depth, depth, rect.height() - depth), right);
    QLinearGradient bottom(0, RectBottom(rect), 0, RectBottom(rect) + depth);
    bottom.setColorAt(0, dark);
    bottom.setColorAt(1, clear);
    painter.fillRect(QRect(rect.x() + depth, RectBottom(rect), rect.width() - depth, depth), bottom);
}

} // namespace

void CTableCtrl::DrawActiveCellFocus(QPainter& painter)
{
    const QRect rect = GetCellRect(m_activeCell.row, m_activeCell.col);
    if (rect.isEmpty())
        return;
    const QRect client = ClientRect();
    painter.save();
    if (m_selMode != selSingleCell)
        AlphaFillRect(&painter, client.left() + int(GetFixedRowHeaderWidth()), rect.y(), RectRight(client), RectBottom(rect),
                      m_colors.selectionColor, 20);
    painter.setPen(QPen(toQColor(m_colors.selectionColor), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    if (rect.height() > kFocusShadowDepth)
        drawFocusShadow(painter, rect, kFocusShadowDepth);
    if (CanDragCellContents(m_activeCell)) {
        const QRect dragger = DraggerRect(rect);
        m_activeCellNotDraggable =
            !(m_selCellDragging && rect.width() > 2 * dragger.width() && rect.height() > 2 * dragger.height());
        if (!m_activeCellNotDraggable)
            painter.fillRect(dragger, toQColor(m_colors.selectionColor));
    } else {
        m_activeCellNotDraggable = true;
    }
    painter.restore();
}

bool CTableCtrl::CanDragCellContents(const CellPos&)
{
    return m_activeCell.row >= (m_hasColHeaders ? 1 : 0) && m_activeCell.col >= (m_hasRowHeaders ? 1 : 0);
}

int CTableCtrl::DrawFixedHeaders(QPainter& painter)
{
    if (!m_hasColHeaders || m_rows.empty() || !m_mouseOverScrollBars || !m_rows[0])
        return 0;
    const QSize scroll = GetScrollPosition();
    const int height = int(m_rowHeights[0]);
    if (scroll.height() <= height || height <= 0)
        return 0;
    const QRect client = ClientRect();
    QImage strip(client.width(), height, QImage::Format_ARGB32_Premultiplied);
    strip.fill(Qt::transparent);
    {
        QPainter stripPainter(&strip);
        stripPainter.setFont(m_font);
        int left = -scroll.width();
        const CellRow& header = *m_rows[0];
        for (std::size_t col = 0; col < header.size() && left < client.width(); ++col) {
            const int width = int(m_colWidths[col]);
            if (header[col] && left + width > 0)
                header[col]->Draw(&stripPainter, 0, long(col), QRect(left, 0, width, height), 0, m_pImageList, this);
            left += width;
        }
    }
    painter.save();
    painter.setOpacity(kFloatingHeaderAlpha / 255.0);
    painter.drawImage(client.topLeft(), strip);
    painter.restore();
    return height;
}

void CTableCtrl::SetMouseOverScrollBars(bool over)
{
    if (over == m_mouseOverScrollBars)
        return;
    m_mouseOverScrollBars = over;
    if (m_hasColHeaders && !m_floatingHeaderDrawn)
        viewport()->update();
}

bool CTableCtrl::focusNextPrevChild(bool) { return false; }

bool CTableCtrl::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == viewport() && event->type() == QEvent::ChildAdded) {
        // Editors opened over cells take the cells' colours.
        if (auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child())) {
            child->setPalette(ChildPalette(child->palette()));
            child->setAutoFillBackground(true);
        }
    } else if (watched == horizontalScrollBar() || watched == verticalScrollBar()) {
        if (event->type() == QEvent::Enter)
            SetMouseOverScrollBars(true);
        else if (event->type() == QEvent::Leave)
            SetMouseOverScrollBars(false);
    }
    return QAbstractScrollArea::eventFilter(watched, event);
}

bool CTableCtrl::SetTableFontHeight(long height, bool scale, bool redraw)
{
    if (height <= 0)
        return false;
    QFont font = m_font;
    // Pixel heights follow the screen's text scale when asked.
    const double factor = scale ? logicalDpiY() / 96.0 : 1.0;
    font.setPixelSize(int(height * factor));
    font.setWeight(QFont::Normal);
    m_font = font;
    if (redraw)
        viewport()->update();
    return true;
}

// ---- mouse, wheel and tooltip

void CTableCtrl::leaveEvent(QEvent* event)
{
    if (m_toolTip)
        m_toolTip->hide();
    QAbstractScrollArea::leaveEvent(event);
}

bool CTableCtrl::CreateTrackingToolTip()
{
    if (m_toolTip)
        return false;
    m_toolTip = std::make_unique<CMFCToolTipCtrlTable>(this);
    m_toolTip->SetMaxTipWidth(150);
    m_trackingToolTip = true;
    return true;
}

void CTableCtrl::TrackToolTip(const QPoint& point)
{
    if (!m_toolTip || point == m_toolTipPos)
        return;
    m_toolTipPos = point;
    const base_cell_table* cell = GetCell(GetCellInPt(point));
    if (!cell)
        return;
    const QString text = cell->GetTipText();
    if (text != m_toolTip->GetDescription())
        m_toolTip->SetDescription(text);
    if (text.isEmpty()) {
        m_toolTip->hide();
        return;
    }
    m_toolTip->setWindowTitle(QStringLiteral("Tip"));
    m_toolTip->resize(m_toolTip->sizeHint());
    m_toolTip->move(viewport()->mapToGlobal(point + QPoint(10, -20)));
    m_toolTip->show();
    m_toolTip->update();
}

void CTableCtrl::wheelEvent(QWheelEvent* event)
{
    const QPoint point = event->position().toPoint();
    base_cell_table* active = GetCell(m_activeCell);
    const short delta = short(event->angleDelta().y());
    // An open list in the active cell takes the wheel first.
    if (active && active->OnMouseWheel(unsigned(event->modifiers()), delta, point)) {
        event->accept();
        return;
    }
    if (m_scroll->OnMouseWheel(event->modifiers(), delta, point))
        event->accept();
    else
        event->ignore();
}

void CTableCtrl::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    const QSize window = maximumViewportSize();
    if (GetDisplaySize().isEmpty() && !window.isEmpty())
        SetDisplaySize(window.width(), window.height() + GetHScrollBarHeight());
    m_scroll->OnSize(viewport()->width(), viewport()->height());
}

void CTableCtrl::scrollContentsBy(int, int)
{
    // The scroll support moves the content itself when it sets the bars.
}

} // namespace CustomUICtrls
