#pragma once

class QMainWindow;
class QString;

namespace LayoutMatrixSpace {
class CLayoutObject;
}
namespace PropertyPanels {
class CElementPropPane;
class CPLPropPane;
} // namespace PropertyPanels

// The main frame's two property panes and what the layout views and the document ask of
// them. The element pane builds its grid when first shown or given an element; the PL pane
// never does, so calls pass it by until someone creates it.
class CFramePropertyPanes
{
public:
    explicit CFramePropertyPanes(QMainWindow& frame);

    // Places the element pane, floating and hidden.
    void CreateElementPropPane(const QString& title);

    PropertyPanels::CElementPropPane* GetElementPropPane() const { return m_element; }
    PropertyPanels::CPLPropPane* GetPLPropPane() const { return m_pl; }

    void NotifyElementSelected(LayoutMatrixSpace::CLayoutObject* object, int flags);
    void NotifyElementDeleted(const LayoutMatrixSpace::CLayoutObject* object);
    void UnSelectLayoutElement();
    void InvalidateLastPopulatedPLC();

private:
    QMainWindow& m_frame;
    PropertyPanels::CElementPropPane* m_element;
    PropertyPanels::CPLPropPane* m_pl;
};
