#include "complib/CCheckBoxHeader.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionHeader>

namespace vdml {

namespace {
constexpr int BoxMargin = 3;
} // namespace

CCheckBoxHeader::CCheckBoxHeader(QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent)
{
    setSectionsClickable(true);
    setStretchLastSection(false);
}

void CCheckBoxHeader::SetChecked(bool checked)
{
    if (m_checked == checked)
        return;
    m_checked = checked;
    viewport()->update();
}

QRect CCheckBoxHeader::boxInSection(const QRect& section) const
{
    QStyleOptionButton option;
    const QRect indicator = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
    return QRect(section.left() + BoxMargin, section.center().y() - indicator.height() / 2, indicator.width(),
                 indicator.height());
}

QRect CCheckBoxHeader::CheckBoxRect() const
{
    if (count() == 0)
        return {};
    const int first = logicalIndexAt(0) < 0 ? 0 : logicalIndex(0);
    return boxInSection(QRect(sectionViewportPosition(first), 0, sectionSize(first), height()));
}

int CCheckBoxHeader::titleOffset() const
{
    return boxInSection(QRect()).width() + BoxMargin;
}

QSize CCheckBoxHeader::sectionSizeFromContents(int logicalIndex) const
{
    QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
    if (logicalIndex == 0)
        size.rwidth() += titleOffset();
    return size;
}

void CCheckBoxHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    painter->save();
    if (logicalIndex == 0) {
        // The box stands where the title would begin: the section's face is drawn whole, and
        // its title and sort mark in the part right of the box.
        QStyleOptionHeader face;
        initStyleOption(&face);
        face.rect = rect;
        face.section = logicalIndex;
        style()->drawControl(QStyle::CE_HeaderSection, &face, painter, this);
        QHeaderView::paintSection(painter, rect.adjusted(titleOffset(), 0, 0, 0), logicalIndex);
    } else {
        QHeaderView::paintSection(painter, rect, logicalIndex);
    }
    painter->restore();
    if (logicalIndex != 0)
        return;
    QStyleOptionButton option;
    option.rect = boxInSection(rect);
    option.state = QStyle::State_Enabled | (m_checked ? QStyle::State_On : QStyle::State_Off);
    style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, painter, this);
}

void CCheckBoxHeader::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && CheckBoxRect().contains(event->position().toPoint())) {
        emit checkBoxClicked(m_checked);
        return;
    }
    QHeaderView::mousePressEvent(event);
}

} // namespace vdml
