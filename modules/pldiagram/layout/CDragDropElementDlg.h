#pragma once

#include <QDialog>

#include <set>
#include <vector>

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
    explicit CDragDropElementDlg(QWidget* parent = nullptr);
    ~CDragDropElementDlg() override;

    void SetLayoutView(LayoutMatrixUI::CLayoutViewBasic* view) { m_view = view; }
    // The element groups the palette offers; none offers nothing.
    void SetAllowedGroups(const std::set<int>& groups) { m_allowedGroups = groups; }
    const std::vector<LayoutMatrixSpace::CLayoutElement*>& GetDroppedElements() const { return m_dropped; }

private:
    LayoutMatrixUI::CLayoutViewBasic* m_view = nullptr;
    std::set<int> m_allowedGroups;
    std::vector<LayoutMatrixSpace::CLayoutElement*> m_dropped;
};
