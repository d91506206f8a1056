#include "layoutui/CBasePropPane.h"

#include "layoutui/CBasePropertyGrid.h"

namespace PropertyPanels {

CBasePropPane::CBasePropPane(QWidget* parent) : QDockWidget(parent) {}

bool CBasePropPane::Create()
{
    if (m_pPropertyGrid)
        return false;
    SetPropertyGrid(CreatePropertyGrid());
    m_pPropertyGrid->SetBoolLabelsToLanguage();
    return true;
}

void CBasePropPane::CreateWhenNeeded()
{
    m_createWhenNeeded = !m_pPropertyGrid;
}

void CBasePropPane::createIfNeeded()
{
    if (!m_createWhenNeeded)
        return;
    m_createWhenNeeded = false;
    Create();
}

void CBasePropPane::showEvent(QShowEvent* event)
{
    createIfNeeded();
    QDockWidget::showEvent(event);
}

CBasePropertyGrid* CBasePropPane::CreatePropertyGrid()
{
    return new CBasePropertyGrid;
}

void CBasePropPane::SetPropertyGrid(CBasePropertyGrid* grid)
{
    delete m_pPropertyGrid.data();
    m_pPropertyGrid = grid;
    setWidget(grid);
}

CBasePropertyGrid* CBasePropPane::GetPropertyGrid() const
{
    return m_pPropertyGrid;
}

bool CBasePropPane::SetLayoutElement(LayoutMatrixSpace::CLayoutObject* object, int flags)
{
    // Hidden, the pane still shows the selection once opened.
    if (object)
        createIfNeeded();
    return m_pPropertyGrid && m_pPropertyGrid->SetLayoutElement(object, flags);
}

void CBasePropPane::UnSelectLayoutElement()
{
    if (m_pPropertyGrid)
        m_pPropertyGrid->UnSelectLayoutElement();
}

void CBasePropPane::UnSelectIfSelected(const LayoutMatrixSpace::CLayoutObject* object)
{
    if (m_pPropertyGrid)
        m_pPropertyGrid->UnSelectIfSelected(object);
}

void CBasePropPane::UpdatePropierties()
{
    if (m_pPropertyGrid)
        m_pPropertyGrid->UpdateGridPropiertiesContents();
}

void CBasePropPane::InvalidateLastPopulatedPLC()
{
    if (m_pPropertyGrid)
        m_pPropertyGrid->InvalidateLastPopulatedPLC();
}

} // namespace PropertyPanels
