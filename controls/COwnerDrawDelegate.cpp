#include "controls/COwnerDrawDelegate.h"

namespace CustomUICtrls {

COwnerDrawDelegate::COwnerDrawDelegate(QObject* parent, Draw draw, Measure measure)
    : QStyledItemDelegate(parent)
    , m_draw(std::move(draw))
    , m_measure(std::move(measure))
{
}

void COwnerDrawDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    m_draw(*painter, option.rect, index.row(), option.state & QStyle::State_Selected,
           option.state & QStyle::State_HasFocus);
}

QSize COwnerDrawDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const
{
    return m_measure(index.row());
}

} // namespace CustomUICtrls
