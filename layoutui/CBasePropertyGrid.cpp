#include "layoutui/CBasePropertyGrid.h"

namespace PropertyPanels {

CBasePropertyGrid::CBasePropertyGrid(QWidget* parent) : QTreeWidget(parent)
{
    setColumnCount(2);
    setHeaderHidden(true);
    setEnabled(false);
}

bool CBasePropertyGrid::SetLayoutElement(LayoutMatrixSpace::CLayoutObject* object, int)
{
    if (!object) {
        UnSelectLayoutElement();
        return false;
    }
    m_shown = object;
    setEnabled(true);
    return true;
}

void CBasePropertyGrid::UnSelectLayoutElement()
{
    m_shown = nullptr;
    setEnabled(false);
}

void CBasePropertyGrid::UnSelectIfSelected(const LayoutMatrixSpace::CLayoutObject* object)
{
    if (object && object == m_shown)
        UnSelectLayoutElement();
}

} // namespace PropertyPanels
