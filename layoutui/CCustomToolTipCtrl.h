#pragma once

#include "controls/CMFCToolTipCtrl.h"

#include <functional>

namespace LayoutMatrixUI {

class CLayoutBase;

// The tooltip of the layout views: the label and description of the layout object under the
// cursor in the active layout view, placed beside the cursor on the screen's work area.
class CCustomToolTipCtrl : public CMFCToolTipCtrl
{
    Q_OBJECT
public:
    using ViewFinder = std::function<CLayoutBase*()>;
    // Below the cursor the tip leaves room for the cursor's picture.
    static constexpr int CursorHeight = 20;

    explicit CCustomToolTipCtrl(QWidget* parent = nullptr);

    // The main frame's active layout view, the one asked unless another finder is set.
    static CLayoutBase* ActiveLayoutView();
    void SetViewFinder(ViewFinder finder) { m_findView = std::move(finder); }

    // Wider tips wrap their description to it; a tip with a description is never narrower.
    void SetFixedWidth(int width) { m_fixedWidth = width; }
    int GetFixedWidth() const { return m_fixedWidth; }

    // Nothing while no label was found under the cursor.
    QSize OnDrawLabel(QPainter& painter, const QRect& rect, bool measureOnly) const override;
    QSize sizeHint() const override;

    // Asks the active layout view what lies under the cursor and shows it there, sized to its
    // texts; hides and answers false when there is nothing.
    bool OnShow(const QPoint& globalCursor);
    // Where a tip of the size goes for the cursor: below it, or above when the work area ends
    // first, and moved left to stay on it.
    static QRect Placement(const QSize& size, const QPoint& cursor, const QRect& workArea);

private:
    bool FetchLabel(const QPoint& globalCursor);

    ViewFinder m_findView;
    int m_fixedWidth = 0;
};

} // namespace LayoutMatrixUI
