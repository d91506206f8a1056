#pragma once

#include <QBrush>
#include <QPainter>
#include <QPen>

namespace LayoutMatrixSpace {

// Gives the painter back the pen and brush it had when this was made: where a drawing changes
// nothing else, far cheaper than saving and restoring the painter's whole state.
class PenAndBrushKept
{
public:
    explicit PenAndBrushKept(QPainter& painter) : m_painter(painter), m_pen(painter.pen()), m_brush(painter.brush())
    {
    }
    PenAndBrushKept(const PenAndBrushKept&) = delete;
    PenAndBrushKept& operator=(const PenAndBrushKept&) = delete;
    ~PenAndBrushKept()
    {
        m_painter.setPen(m_pen);
        m_painter.setBrush(m_brush);
    }

private:
    QPainter& m_painter;
    QPen m_pen;
    QBrush m_brush;
};

} // namespace LayoutMatrixSpace
