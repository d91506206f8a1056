#pragma once

#include "layout/CLayoutObjectList.h"
#include "layoutui/CLayoutBase.h"

class QPainter;

namespace LayoutMatrixSpace {
class CLayoutElement;
class CLayoutObject;
} // namespace LayoutMatrixSpace
namespace RiskAssessmentUI {
class CTabbedViewView;
}

namespace LayoutMatrixUI {

class CCustomToolTipCtrl;

// The layout editor view, the base of the modules' layout views.
class CLayoutViewBasic : public CLayoutBase
{
    Q_OBJECT
    QENTAR_DECLARE_DYNAMIC(CLayoutViewBasic)
public:
    explicit CLayoutViewBasic(QWidget* parent = nullptr);

    // The view's tabbed bottom view; only the requirements matrix module's view has one.
    virtual RiskAssessmentUI::CTabbedViewView* GetTabsView() { return nullptr; }
    // Redraws what the view shows of the layout rectangle.
    virtual void InvalidateElementRect(const QRect& rect);

    // What the document asks of a layout view. The basic view has no selection or element
    // editor of its own; the module views have them.
    virtual void SelectElement(LayoutMatrixSpace::CLayoutObject*, int, int) {}
    virtual void UnSelectObject(const LayoutMatrixSpace::CLayoutObject*) {}
    // Back to the select tool.
    virtual void OnViewSelect() {}
    virtual void EditElement(LayoutMatrixSpace::CLayoutElement*, QWidget*, int, QWidget*) {}
    // The links of the list changed.
    virtual void UpdateLinkList(const LayoutMatrixSpace::CLayoutObjectList&) {}

    // The links of the list, with the widgets this kind of view shows; the switches are the
    // links' class-wide ones, so they are set anew before every drawing.
    void DrawLinks(QPainter* painter, const LayoutMatrixSpace::CLayoutObjectList& objects);

    // The access points under the point, named by the first of them in the project.
    int GetToolTipLabelText(const QPoint& clientPoint, QString& label, QString& description) const override;
    // The text before an access point's tag in the tooltip.
    void SetAccessPointLabel(const QString& text) { m_accessPointLabel = text; }
    CCustomToolTipCtrl* GetToolTip() const { return m_toolTip; }

    bool IsElementResizeAllowed() const override { return true; }
    bool IsMovementAllowed() const override { return true; }
    // A container places the elements it holds again.
    void OnObjectRectChanged(LayoutMatrixSpace::CLayoutObject* object) override;

protected:
    void OnDraw(QPainter* dc) override;
    bool viewportEvent(QEvent* event) override;

    // Which widgets the view's links show: the failed share of the tests, the dot of links
    // that carry OSSDs, the safety function's number.
    virtual int ShowsValidationWidget() const { return 1; }
    virtual int ShowsOSSDsWidget() const { return 1; }
    virtual int ShowsSFReference() const { return 1; }

private:
    QString m_accessPointLabel;
    CCustomToolTipCtrl* m_toolTip;
};

} // namespace LayoutMatrixUI
