#pragma once

#include <Qt>

// The source side of one drag: records how the drag began and ended. Lives for one
// COleDataSourceEx::DoDragDropEx, which copies the flags to the data source afterwards.
class COleDropSourceEx
{
public:
    enum Answer { Continue, Drop, Cancel };

    // The drag starts while the drop button is still held; otherwise it was released
    // before the drag began.
    bool OnBeginDrag(Qt::MouseButtons buttons);
    // Escape cancels; a released drop button drops.
    Answer QueryContinueDrag(bool escapePressed, Qt::MouseButtons buttons);
    unsigned GetDragResult() const { return m_dragResult; }

private:
    unsigned m_dragResult = 0;
};
