#pragma once

#include <QTreeWidget>

namespace LayoutMatrixSpace {
class CLayoutObject;
}

namespace PropertyPanels {

// The property grid of a property pane: shows the properties of one layout object. It is
// empty and disabled while it shows none; the element and PL data grids fill the rows.
class CBasePropertyGrid : public QTreeWidget
{
    Q_OBJECT
public:
    explicit CBasePropertyGrid(QWidget* parent = nullptr);

    // True while an object is shown.
    virtual bool SetLayoutElement(LayoutMatrixSpace::CLayoutObject* object, int flags);
    virtual void UnSelectLayoutElement();
    virtual void UnSelectIfSelected(const LayoutMatrixSpace::CLayoutObject* object);
    virtual void UpdateGridPropiertiesContents() {}
    virtual void InvalidateLastPopulatedPLC() {}

    LayoutMatrixSpace::CLayoutObject* GetLayoutElement() const { return m_shown; }

private:
    LayoutMatrixSpace::CLayoutObject* m_shown = nullptr;
};

} // namespace PropertyPanels
