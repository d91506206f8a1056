#pragma once

#include "controls/ILayoutTrackerView.h"
#include "layout/CLayoutLink.h"
#include "layout/CLayoutObjectList.h"
#include "platform/CRuntimeClass.h"
#include "riskui/CDocumentDrawingView.h"

namespace RisksAssessmentSpace {
class CRiskZone;
}

namespace LayoutMatrixUI {

// The run-time class of the layout views: a zoomed drawing of the layout in its own units
// (0.1 mm, y up), whose trackers ask it how objects may change.
class CLayoutBase : public RiskAssessmentUI::CDocumentDrawingView, public ILayoutTrackerView, public CObject
{
    Q_OBJECT
    QENTAR_DECLARE_DYNAMIC(CLayoutBase)
public:
    // The label and description of the object at the client point for the view's tooltip;
    // 0 when there is none there.
    virtual int GetToolTipLabelText(const QPoint& clientPoint, QString& label, QString& description) const;
    // Shows the access point as the one selected, while the user is still choosing it.
    virtual void ChangeSelAccessPoint(RisksAssessmentSpace::CRiskZone*) {}
    // Appends the objects selected in the view; how many. A view without a selection of its
    // own has none.
    virtual int GetSelectedItems(LayoutMatrixSpace::CLayoutObjectList&) const { return 0; }

    // Whether the access points are drawn over the layout; the document's switch.
    void EnableDrawAccessPoints(int enable) { m_drawAccessPoints = enable; }
    int IsDrawAccessPointsEnabled() const { return m_drawAccessPoints; }

    // The document's layout coordinates are the drawing coordinates of the zoomed view.
    QPoint DocToClient(const QPoint& point) const override;
    QRect DocToClient(const QRect& rect) const override;
    QPoint ClientToDoc(const QPoint& point) const override;
    QRect ClientToDoc(const QRect& rect) const override;

    bool IsElementResizeAllowed() const override { return false; }
    bool IsMovementAllowed() const override { return false; }
    bool IsRotationAllowed() const override { return false; }
    bool IsLeftShiftPressed() const override;
    int GetTool() const override { return m_tool; }
    void OnObjectRectChanging(LayoutMatrixSpace::CLayoutObject*, const QRect&) override {}
    void OnObjectRectChanged(LayoutMatrixSpace::CLayoutObject*) override {}
    bool OnObjectMove(LayoutMatrixSpace::CLayoutObject*, const QRect&, bool) override { return true; }
    void OnEndObjectsMoved() override {}
    QCursor GetDuplicateCursor() const override;
    QCursor GetDragClosedCursor() const override;

protected:
    explicit CLayoutBase(QWidget* parent = nullptr);

    void SetTool(int tool) { m_tool = tool; }

public:
    // The switch type new links of the view take.
    void SetLinkType(LayoutMatrixSpace::CLayoutLink::eSWType type) { m_eLinkType = type; }
    LayoutMatrixSpace::CLayoutLink::eSWType GetLinkType() const { return m_eLinkType; }

protected:
    LayoutMatrixSpace::CLayoutLink::eSWType m_eLinkType = LayoutMatrixSpace::CLayoutLink::SwitchedOnLink;

private:
    QTransform DocumentTransform() const;

    int m_tool = 0;
    int m_drawAccessPoints = 1;
};

} // namespace LayoutMatrixUI
