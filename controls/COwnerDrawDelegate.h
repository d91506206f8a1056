#pragma once

#include <QStyledItemDelegate>
#include <functional>

namespace CustomUICtrls {

// Hands the drawing and measuring of a view's items to the owner-drawn control that shows them.
class COwnerDrawDelegate : public QStyledItemDelegate
{
public:
    using Draw = std::function<void(QPainter& painter, const QRect& rect, int row, bool selected, bool focused)>;
    using Measure = std::function<QSize(int row)>;

    COwnerDrawDelegate(QObject* parent, Draw draw, Measure measure);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    Draw m_draw;
    Measure m_measure;
};

} // namespace CustomUICtrls
