#pragma once

class QPoint;
namespace RisksAssessmentSpace {
class CRiskZone;
}

namespace RiskAssessmentUI {

// What the access-point list asks of the drawing view beside it, besides the drawing's commands
// whose buttons the list's toolbar carries too: the selection and the access-point operations.
class IAccessPointDrawing
{
public:
    virtual ~IAccessPointDrawing() = default;
    // Nothing when the access point is selected already; null clears the selection.
    virtual void ChangeSelAccessPoint(RisksAssessmentSpace::CRiskZone* point) = 0;
    virtual bool IsAccessPointSelected() const = 0;
    virtual bool IsSelectMode() const = 0;
    // The graphic properties window, opened or shown, with the selection.
    virtual void OnViewEditProp() = 0;
    // The access-point form of the selection.
    virtual void OnViewAssocRisk() = 0;
    // A quarter turn of the selection.
    virtual void OnEditRotateZoneRight() = 0;
    virtual void OnEditRotateZoneLeft() = 0;
    virtual void OnEditExportTemplate() = 0;
    virtual void OnEditImportTemplate() = 0;
    // Moves the selection as a drop at the point of the view's client area does; with shift it
    // asks whether to leave a copy there instead.
    virtual void MoveSelectedAccessPointToPoint(const QPoint& point, bool shift) = 0;
};

} // namespace RiskAssessmentUI
