#pragma once

#include "app/TUpdatableView.h"
#include "layout/CLayoutObjectList.h"
#include "platform/CRuntimeClass.h"

#include <QWidget>

class QPainter;

namespace LayoutMatrixSpace {
class CLayoutElement;
class CLayoutObject;
} // namespace LayoutMatrixSpace
namespace RiskAssessmentUI {
class CTabbedViewView;
}
namespace RisksAssessmentSpace {
class CRiskZone;
}

namespace LayoutMatrixUI {

// Base of the layout views; the frame finds them by this run-time class.
class CLayoutViewBasic : public TUpdatableView<QWidget>, public CObject
{
    Q_OBJECT
    QENTAR_DECLARE_DYNAMIC(CLayoutViewBasic)
public:
    using TUpdatableView<QWidget>::TUpdatableView;

    // The view's tabbed bottom view; only the requirements matrix module's view has one.
    virtual RiskAssessmentUI::CTabbedViewView* GetTabsView() { return nullptr; }
    // Redraws what the view shows of the layout rectangle; a view that does not map layout
    // units to its own redraws itself whole.
    virtual void InvalidateElementRect(const QRect&) { update(); }

    // What the document asks of a layout view. The basic view draws in layout units and has
    // no tools, selection or element editor of its own; the module views have them.
    virtual QPoint ClientToDoc(const QPoint& point) const { return point; }
    virtual void SelectElement(LayoutMatrixSpace::CLayoutObject*, int, int) {}
    virtual void UnSelectObject(const LayoutMatrixSpace::CLayoutObject*) {}
    // Back to the select tool.
    virtual void OnViewSelect() {}
    virtual void EditElement(LayoutMatrixSpace::CLayoutElement*, QWidget*, int, QWidget*) {}
    // The links of the list changed.
    virtual void UpdateLinkList(const LayoutMatrixSpace::CLayoutObjectList&) {}
    // Shows the access point as the one selected, while the user is still choosing it.
    virtual void ChangeSelAccessPoint(RisksAssessmentSpace::CRiskZone*) {}

    // The links of the list, with the widgets this kind of view shows; the switches are the
    // links' class-wide ones, so they are set anew before every drawing.
    void DrawLinks(QPainter* painter, const LayoutMatrixSpace::CLayoutObjectList& objects);

protected:
    // Which widgets the view's links show: the failed share of the tests, the dot of links
    // that carry OSSDs, the safety function's number.
    virtual int ShowsValidationWidget() const { return 1; }
    virtual int ShowsOSSDsWidget() const { return 1; }
    virtual int ShowsSFReference() const { return 1; }
};

} // namespace LayoutMatrixUI
