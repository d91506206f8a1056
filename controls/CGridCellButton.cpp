#include "controls/CGridCellButton.h"

#include <QAbstractItemView>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>

namespace CustomUICtrls {

namespace {

// How the theme part of a preset is drawn by the style: a standard glyph, or else an arrow.
struct ButtonPreset
{
    const char* themeClass;
    int partId;
    QStyle::StandardPixmap glyph;
    QStyle::PrimitiveElement arrow;
};

constexpr ButtonPreset buttonPresets[] = {
    {"Window", 23, QStyle::SP_TitleBarContextHelpButton, QStyle::PE_CustomBase},
    {"Window", 18, QStyle::SP_TitleBarCloseButton, QStyle::PE_CustomBase},
    {"Window", 19, QStyle::SP_DockWidgetCloseButton, QStyle::PE_CustomBase},
    {"Tooltip", 7, QStyle::SP_FileDialogDetailedView, QStyle::PE_CustomBase},
    {"Spin", 3, QStyle::SP_CustomBase, QStyle::PE_IndicatorArrowRight},
    {"DatePicker", 3, QStyle::SP_CustomBase, QStyle::PE_IndicatorArrowDown},
};

const ButtonPreset& presetOf(const CGridCellButton::Button& button)
{
    for (const ButtonPreset& preset : buttonPresets)
        if (button.themeClass == QLatin1String(preset.themeClass) && button.partId == preset.partId)
            return preset;
    return buttonPresets[0];
}

// Theme state ids: 1 normal, 2 hot, 3 pressed, anything else disabled.
QStyle::State styleState(int stateId)
{
    switch (stateId) {
    case 1: return QStyle::State_Enabled | QStyle::State_Raised;
    case 2: return QStyle::State_Enabled | QStyle::State_Raised | QStyle::State_MouseOver;
    case 3: return QStyle::State_Enabled | QStyle::State_Sunken | QStyle::State_On;
    default: return QStyle::State_None;
    }
}

QIcon::Mode iconMode(QStyle::State state)
{
    if (!(state & QStyle::State_Enabled))
        return QIcon::Disabled;
    return state & (QStyle::State_Sunken | QStyle::State_MouseOver) ? QIcon::Active : QIcon::Normal;
}

} // namespace

void CGridCellButton::Button::SetThemePart(int kind)
{
    if (kind < 0 || kind >= static_cast<int>(std::size(buttonPresets)))
        return;
    themeClass = QLatin1String(buttonPresets[kind].themeClass);
    partId = buttonPresets[kind].partId;
    pushedState = 3;
    selectedState = 2;
    normalState = 1;
}

CGridCellButton::CGridCellButton(QAbstractItemView* grid)
    : QStyledItemDelegate(grid)
    , m_grid(grid)
{
}

CGridCellButton::Button* CGridCellButton::findButton(const QModelIndex& index) const
{
    if (!index.isValid())
        return nullptr;
    for (auto& [cell, button] : m_cells)
        if (cell == index)
            return &button;
    return nullptr;
}

CGridCellButton::Button& CGridCellButton::Cell(const QModelIndex& index)
{
    if (Button* button = findButton(index))
        return *button;
    // Cells removed from the model leave their buttons behind; they go when a new one comes.
    std::erase_if(m_cells, [](const auto& cell) { return !cell.first.isValid(); });
    return m_cells.emplace_back(QPersistentModelIndex(index), Button()).second;
}

const CGridCellButton::Button* CGridCellButton::FindCell(const QModelIndex& index) const
{
    return findButton(index);
}

int CGridCellButton::buttonWidth() const
{
    return m_grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_grid);
}

int CGridCellButton::CellMargin() const
{
    return m_grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_grid) + 1;
}

QRect CGridCellButton::ButtonRect(const QRect& cellRect) const
{
    const int w = buttonWidth();
    const int right = cellRect.x() + cellRect.width();
    if (cellRect.height() >= w)
        return QRect(right - w, cellRect.top(), w, cellRect.height());
    return QRect(right - w, cellRect.top() + (cellRect.height() - w) / 2, w, w);
}

QRect CGridCellButton::TextRect(const QRect& cellRect, bool buttonShown) const
{
    const int right = cellRect.x() + cellRect.width() - (buttonShown ? buttonWidth() : 2 * CellMargin());
    const int left = std::min(cellRect.x(), right);
    return QRect(left, cellRect.top(), right - left, cellRect.height());
}

bool CGridCellButton::isEditable(const QModelIndex& index) const
{
    return m_grid->editTriggers() != QAbstractItemView::NoEditTriggers && (index.flags() & Qt::ItemIsEditable);
}

void CGridCellButton::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    Button* found = findButton(index);
    if (!found) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    Button& button = *found;
    QStyleOptionViewItem whole = option;
    initStyleOption(&whole, index);
    m_grid->style()->drawPrimitive(QStyle::PE_PanelItemViewItem, &whole, painter, m_grid);
    QStyleOptionViewItem text = option;
    text.rect = TextRect(option.rect, button.shown);
    QStyledItemDelegate::paint(painter, text, index);

    button.cellRect = option.rect;
    if (!button.shown)
        return;
    const QRect rect = ButtonRect(option.rect);
    if (rect.height() <= option.rect.height() && rect.width() <= option.rect.width())
        drawButton(*painter, button, rect, option.state & QStyle::State_Selected);
}

void CGridCellButton::drawButton(QPainter& painter, const Button& button, const QRect& rect, bool cellSelected) const
{
    QStyle* style = m_grid->style();
    const int stateId = button.pushed ? button.pushedState : cellSelected ? button.selectedState : button.normalState;
    painter.save();
    painter.setClipRect(rect);
    // The spin and drop glyphs sit on a push button; the others show a pushed button only when pushed.
    if (button.partId == 3 || button.partId == 5 || button.pushed) {
        QStyleOptionButton panel;
        panel.initFrom(m_grid);
        panel.rect = rect;
        panel.state = styleState(button.pushed ? 3 : 1);
        style->drawPrimitive(QStyle::PE_PanelButtonCommand, &panel, &painter, m_grid);
    }
    const ButtonPreset& preset = presetOf(button);
    QStyleOption glyph;
    glyph.initFrom(m_grid);
    glyph.rect = rect.adjusted(2, 2, -2, -2);
    glyph.state = styleState(stateId);
    if (preset.glyph != QStyle::SP_CustomBase)
        style->standardIcon(preset.glyph, &glyph, m_grid).paint(&painter, glyph.rect, Qt::AlignCenter, iconMode(glyph.state));
    else
        style->drawPrimitive(preset.arrow, &glyph, &painter, m_grid);
    painter.restore();
}

QSize CGridCellButton::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize extent = QStyledItemDelegate::sizeHint(option, index);
    const Button* button = FindCell(index);
    if (!button)
        return extent;
    const int margin = CellMargin();
    const int added = 2 * margin + buttonWidth();
    extent.rwidth() += added;
    extent.setHeight(std::max(extent.height(), added));

    QRect measure = button->cellRect;
    if (measure.width() < extent.width()) {
        if (measure.width() == 0)
            measure.setWidth(extent.width());
        QStyleOptionViewItem cell = option;
        initStyleOption(&cell, index);
        const int flags = int(cell.displayAlignment)
                          | (cell.features & QStyleOptionViewItem::WrapText ? int(Qt::TextWordWrap) : 0);
        const int height = cell.fontMetrics.boundingRect(measure, flags, cell.text).height();
        if (height > extent.height())
            extent.setHeight(height + 2 * margin);
    }
    return extent;
}

bool CGridCellButton::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                  const QModelIndex& index)
{
    Button* found = findButton(index);
    if (event->type() == QEvent::MouseButtonRelease && found) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        Button& button = *found;
        const QPoint point = mouse->position().toPoint();
        if (mouse->button() == Qt::LeftButton && button.shown && isEditable(m_grid->indexAt(point))
            && ButtonRect(button.cellRect).contains(point)) {
            button.pushed = !button.pushed;
            m_grid->viewport()->update(button.cellRect);
            return true;
        }
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

} // namespace CustomUICtrls
