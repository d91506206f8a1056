#include "modules/pldiagram/CPLPropertyGrid.h"

#include <QPainter>
#include <QPaintEvent>

CPLPropertyGrid::CPLPropertyGrid(QWidget* parent) : CMFCPropertyGridCtrl(parent)
{
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void CPLPropertyGrid::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(viewport());
        painter.fillRect(viewport()->rect(), palette().color(QPalette::Button));
    }
    CMFCPropertyGridCtrl::paintEvent(event);
}
