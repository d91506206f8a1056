#pragma once

#include "ShownLayoutView.h"

#include "DocumentLayoutBuilder.h"
#include "tests/document/DocumentTestHost.h"
#include "tests/support/MouseInput.h"

#include "controls/QTracker.h"
#include "document/CMovrekDoc.h"
#include "layoutui/CLayoutBase.h"
#include "riskdata/CRiskZone.h"

#include <QApplication>
#include <QMouseEvent>

#include <memory>

// The layout view base as a view of its own, with the mouse wiring its derived views give it:
// a press of the select tool edits the selected access point or selects in the document's
// elements, tools 6 and 7 follow the mouse and end with the button.
class LayoutBaseTestView : public LayoutMatrixUI::CLayoutBase
{
public:
    LayoutBaseTestView() = default;

    bool IsElementResizeAllowed() const override { return true; }
    bool IsMovementAllowed() const override { return true; }
    int IsLinkAllowed() const override { return 1; }
    void SetTool(int tool) override
    {
        CLayoutBase::SetTool(tool);
        m_bLinking = tool == ToolLink;
    }
    void DrawElements(QPainter* dc) override
    {
        if (GetDocument())
            DrawElementList(dc, &GetDocument()->GetLayoutElementLst());
    }
    int OnEndObjectsMoved() override
    {
        ++endMoves;
        return 0;
    }
    void OnUpdateContextMenuItems(QMenu*, int count, LayoutMatrixSpace::CLayoutElement* element) override
    {
        menuCount = count;
        menuElement = element;
    }
    // 101 only looks, 102 edits.
    std::vector<ContextCommand> ContextCommands() override
    {
        return {{101, false, [this](const QPoint&) { menuCommand = 101; }},
                {102, true, [this](const QPoint&) { menuCommand = 102; }}};
    }
    bool ContextEditAllowed() const override { return mayEdit; }
    void OnShowElementsPane() override { ++elementsPaneToggles; }

    // The menu a module's view would load.
    void LoadMenu(std::unique_ptr<QMenu> menu) { m_menuContext = std::move(menu); }
    int LastPressHit() const { return lastHit; }

    int endMoves = 0;
    int menuCount = -1;
    LayoutMatrixSpace::CLayoutElement* menuElement = nullptr;
    int menuCommand = -1;
    bool mayEdit = true;
    int elementsPaneToggles = 0;
    int lastHit = -1;

protected:
    void OnLButtonDown(int flags, const QPoint& point) override
    {
        if (GetTool() == ToolSelect && !DoEditAccessPointTool(flags, point, LayoutZoneMode))
            lastHit = OnSelectTool(flags, point, GetDocument() ? &GetDocument()->GetLayoutElementLst() : nullptr);
        CLayoutBase::OnLButtonDown(flags, point);
    }
    void OnMouseMove(int flags, const QPoint& point) override
    {
        if (GetTool() == ToolMoveVertex || GetTool() == ToolMoveAccessPoint)
            DoShapeMoveOrResize(flags, point, LayoutZoneMode);
        CLayoutBase::OnMouseMove(flags, point);
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        const QFont* font = GetDocument() ? &GetDocument()->GetLabelsFont() : nullptr;
        if (GetTool() == ToolMoveVertex) {
            DoAccessPointEndMoveVertex(font, LayoutZoneMode);
            SetTool(ToolSelect);
        } else if (GetTool() == ToolMoveAccessPoint) {
            MoveSelectedAccessPointToPoint(event->position().toPoint(), font, LayoutZoneMode);
            SetTool(ToolSelect);
        }
        CLayoutBase::mouseReleaseEvent(event);
    }
};

// A shown view of 800 x 600 pixels over a document's page of 1900 x 2970 units at the zoom, in
// the select tool; the application lets the user edit until a test says otherwise.
struct LayoutBaseScene
{
    explicit LayoutBaseScene(float zoom = 1.0f)
    {
        document.SetDialogs(&dialogs);
        ShowWholeLayoutPage(view, document, QSize(800, 600));
        view.ZoomTo(zoom);
        view.SetTool(LayoutMatrixUI::CLayoutBase::ToolSelect);
    }

    // The client point of a document point.
    QPoint client(const QPoint& point) const { return view.DocToClient(point); }
    void click(const QPoint& point, Qt::KeyboardModifiers keys = Qt::NoModifier)
    {
        SendMouse(view.viewport(), QEvent::MouseButtonPress, Qt::LeftButton, client(point), keys);
        SendMouse(view.viewport(), QEvent::MouseButtonRelease, Qt::LeftButton, client(point), keys);
    }
    // A drag between two client points in steps, as a hand makes it.
    void drag(const QPoint& from, const QPoint& to, Qt::KeyboardModifiers keys = Qt::NoModifier)
    {
        SendMouse(view.viewport(), QEvent::MouseButtonPress, Qt::LeftButton, from, keys);
        SendMouse(view.viewport(), QEvent::MouseMove, Qt::NoButton, (from + to) / 2, keys);
        SendMouse(view.viewport(), QEvent::MouseMove, Qt::NoButton, to, keys);
        SendMouse(view.viewport(), QEvent::MouseButtonRelease, Qt::LeftButton, to, keys);
    }
    template <class Element>
    Element& place(long id, qint16 type, const QRect& rect)
    {
        Element& element = layout.place<Element>(id, type);
        element.SetRect(rect);
        return element;
    }
    // An access point whose layout outline is the rectangle.
    RisksAssessmentSpace::CRiskZone& accessPoint(int id, const QRect& rect)
    {
        const QPoint corners[] = {rect.topLeft(), QPoint(rect.right() + 1, rect.top()),
                                  QPoint(rect.right() + 1, rect.bottom() + 1), QPoint(rect.left(), rect.bottom() + 1)};
        auto owned = std::make_unique<RisksAssessmentSpace::CRiskZone>(corners, 4);
        RisksAssessmentSpace::CRiskZone* zone = owned.get();
        zone->SetID(id);
        zone->CopyDesignPointsToLayoutPoints();
        document.GetAccessPointsArray().Add(std::move(owned));
        return *zone;
    }

    DocumentTestHost::DocumentApp app;
    DocumentTestHost::ScriptedDialogs dialogs;
    CMovrekDoc document;
    DocumentLayoutBuilder layout{document};
    LayoutBaseTestView view;
};
