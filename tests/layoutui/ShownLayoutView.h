#pragma once

#include "document/CMovrekDoc.h"
#include "layoutui/CLayoutBase.h"

#include <QApplication>

// Shows the layout view of the document at the window's size over a page of the size, the
// whole page zoomed into the window, everything pending painted.
inline void ShowWholeLayoutPage(LayoutMatrixUI::CLayoutBase& view, CMovrekDoc& document, const QSize& window,
                                const QSize& page = QSize(1900, 2970))
{
    view.SetDocument(&document);
    view.resize(window);
    view.SetScrollSizes(QZoomView::MapLoMetric, page);
    view.show();
    QApplication::processEvents();
    view.OnViewZoomtowindow();
    QApplication::processEvents();
}
