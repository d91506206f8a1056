#pragma once

#include "controls/CMFCPropertyGridCtrl.h"

class CMovrekDoc;
namespace CustomUICtrls {
class CMFCPropertyGridProperty;
}
namespace LayoutMatrixSpace {
class CLayoutObject;
}

namespace PropertyPanels {

// The property grid of a property pane: shows the properties of one layout object. It is
// empty and disabled while it shows none; the element and PL data grids fill the rows.
class CBasePropertyGrid : public CustomUICtrls::CMFCPropertyGridCtrl
{
    Q_OBJECT
public:
    explicit CBasePropertyGrid(QWidget* parent = nullptr);

    virtual bool CreatePropertyGroups() { return true; }
    // Enables or disables the group with every row below it, expanded while enabled.
    virtual void EnableGroup(CustomUICtrls::CMFCPropertyGridProperty* group, bool enable);
    // True while an object is shown.
    virtual bool SetLayoutElement(LayoutMatrixSpace::CLayoutObject* object, int flags);
    virtual void UnSelectLayoutElement();
    virtual void UnSelectIfSelected(const LayoutMatrixSpace::CLayoutObject* object);
    // The group's last row gets the descriptor of the property id; false for a group without
    // rows or an id above 19.
    virtual bool SetLastSubItemToPropIndex(CustomUICtrls::CMFCPropertyGridProperty* group, int propertyId);
    // The boolean labels in the user's language, "Yes" and "No" without them; true when both
    // were found, and then the picture rows take them too.
    virtual bool SetBoolLabelsToLanguage();
    virtual void UpdateGridPropiertiesContents() {}
    virtual void InvalidateLastPopulatedPLC() {}

    // The document of the main frame; null without one.
    CMovrekDoc* GetDocument() const;
    LayoutMatrixSpace::CLayoutObject* GetLayoutElement() const { return m_shown; }

protected:
    void SetShownObject(LayoutMatrixSpace::CLayoutObject* object) { m_shown = object; }

private:
    LayoutMatrixSpace::CLayoutObject* m_shown = nullptr;
};

} // namespace PropertyPanels
