#pragma once

#include <QDockWidget>
#include <QPointer>

namespace LayoutMatrixSpace {
class CLayoutObject;
}

namespace PropertyPanels {

class CBasePropertyGrid;

// A docking pane that hosts one property grid and passes the frame's calls on to it. Until
// the pane is created it has no grid, and every call does nothing; a pane created when needed
// builds its grid when it is first shown or given an element.
class CBasePropPane : public QDockWidget
{
    Q_OBJECT
public:
    explicit CBasePropPane(QWidget* parent = nullptr);

    // Builds the pane's grid; false when the pane has one already.
    bool Create();
    // Leaves the grid to the pane's first showing or element: the frame's start builds none.
    void CreateWhenNeeded();
    // Hosts a grid made elsewhere in place of the pane's own; the pane owns it.
    void SetPropertyGrid(CBasePropertyGrid* grid);
    CBasePropertyGrid* GetPropertyGrid() const;
    bool HasGrid() const { return !m_pPropertyGrid.isNull(); }

    bool SetLayoutElement(LayoutMatrixSpace::CLayoutObject* object, int flags);
    void UnSelectLayoutElement();
    void UnSelectIfSelected(const LayoutMatrixSpace::CLayoutObject* object);
    void UpdatePropierties();
    void InvalidateLastPopulatedPLC();

protected:
    void showEvent(QShowEvent* event) override;
    // The grid of the pane's kind; the element and PL data grids replace the common one.
    virtual CBasePropertyGrid* CreatePropertyGrid();

private:
    void createIfNeeded();

    QPointer<CBasePropertyGrid> m_pPropertyGrid;
    bool m_createWhenNeeded = false;
};

} // namespace PropertyPanels
