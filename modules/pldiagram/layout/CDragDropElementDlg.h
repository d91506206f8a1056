#pragma once

#include <QDialog>

#include <set>
#include <vector>

class QListWidget;
namespace LayoutMatrixSpace {
class CLayoutElement;
}
namespace LayoutMatrixUI {
class CLayoutViewBasic;
}

// "Draw Element": a palette of layout element types dragged onto the layout view; the
// elements the drops create are kept, in drop order, for the dialog's creator.
class CDragDropElementDlg : public QDialog
{
    Q_OBJECT
public:
    static constexpr int IDD = 3051;
    static constexpr int IDC_PALETTE = 1036;

    explicit CDragDropElementDlg(QWidget* parent = nullptr);
    ~CDragDropElementDlg() override;

    void SetLayoutView(LayoutMatrixUI::CLayoutViewBasic* view) { m_view = view; }
    // The element groups the palette offers; none offers nothing.
    void SetAllowedGroups(const std::set<int>& groups) { m_allowedGroups = groups; }
    const std::vector<LayoutMatrixSpace::CLayoutElement*>& GetDroppedElements() const { return m_dropped; }

    // The palette anew from the program's element types: true when one is listed. A row's
    // picture is its type's place in the whole map of types.
    virtual bool FillElementTypes();
    virtual bool IsElementTypeAllowed(int group) const;

    // The drag of the palette's row: it follows the mouse (screen points) until the button is
    // released over the layout view, which then gets an element of the row's type there, or
    // until Esc drops it.
    void BeginDrag(int row);
    void DragMoveTo(const QPoint& screenPoint);
    void DropAt(const QPoint& screenPoint);
    bool IsDragging() const { return m_dragRow >= 0; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void endDrag();
    // The view's client point under the screen point, when the layout view is there.
    bool viewPointAt(const QPoint& screenPoint, QPoint& clientPoint) const;

    LayoutMatrixUI::CLayoutViewBasic* m_view = nullptr;
    std::set<int> m_allowedGroups;
    std::vector<LayoutMatrixSpace::CLayoutElement*> m_dropped;
    QListWidget* m_palette = nullptr;
    int m_dragRow = -1;
    QPoint m_pressPoint;
};
