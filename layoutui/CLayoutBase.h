#pragma once

#include "controls/CMultiRectTracker.h"
#include "controls/ILayoutTrackerView.h"
#include "layout/CLayoutLink.h"
#include "layout/CLayoutObjectList.h"
#include "platform/CRuntimeClass.h"
#include "riskui/CDocumentDrawingView.h"
#include "riskui/IContextCommands.h"

#include <QByteArray>
#include <QFont>
#include <QImage>
#include <QMenu>
#include <QRegion>
#include <QTransform>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class CCmdUI;
class CMetaFile;
class CPicture;
class QPrinter;

namespace RisksAssessmentSpace {
class CAccessPoints;
class CRiskZone;
} // namespace RisksAssessmentSpace

namespace LayoutMatrixUI {

// The zoomable page of the layout views: the layout in its own units (0.1 mm, y up, the page
// from (0, 0) to the page size), painted whole in a fixed order, its selection held by the
// multi-object tracker, the hit tests, keys and access-point edits the layout views share.
//
// The virtual operations below keep the order that the modules' views are built against.
class CLayoutBase : public RiskAssessmentUI::CDocumentDrawingView,
                    public ILayoutTrackerView,
                    public CObject,
                    public RiskAssessmentUI::IContextCommands
{
    Q_OBJECT
    QENTAR_DECLARE_DYNAMIC(CLayoutBase)
public:
    using CLayoutObject = LayoutMatrixSpace::CLayoutObject;
    using CLayoutObjectList = LayoutMatrixSpace::CLayoutObjectList;
    using CRiskZone = RisksAssessmentSpace::CRiskZone;
    using AccessPointArray = std::vector<CRiskZone*>;

    // The tools of the layout views.
    enum Tool { ToolNone = 0, ToolSelect = 1, ToolLink = 2, ToolMoveVertex = 6, ToolMoveAccessPoint = 7 };
    // The layout outline of the access points, used for all their geometry in these views.
    static constexpr int LayoutZoneMode = 1;
    // The page of a layout whose size could not be taken: A4 portrait.
    static constexpr int DefaultPageWidth = 2100;
    static constexpr int DefaultPageHeight = 2970;

    static constexpr int ZoomInCommand = 32772;
    static constexpr int ZoomOutCommand = 32774;
    static constexpr int PanCommand = 32776;
    static constexpr int ZoomToWindowCommand = 32781;
    static constexpr int CopyCommand = 57634;
    static constexpr int PrintCommand = 57607;
    static constexpr int PrintPreviewCommand = 57609;
    static constexpr int ZoomIndicator = 129;
    static constexpr int CoordsIndicator = 131;

    // ---- virtual operations, in their binding order
    // Loads the view's context menu into m_menuContext; false for a view without one.
    virtual int CreateContextMenu();
    virtual void OnEditSelection(const QPoint& point);
    virtual void OnViewSelect();
    virtual void OnUpdateContextMenuItems(QMenu* menu, int selectedCount, LayoutMatrixSpace::CLayoutElement* element);
    // A command of the view's own context menu, with what choosing it there does at the point;
    // one that changes the project runs only while ContextEditAllowed.
    struct ContextCommand
    {
        int command;
        bool edits;
        std::function<void(const QPoint& point)> run;
    };
    // Every command the context menu dispatches: the menu's items run nothing else.
    virtual std::vector<ContextCommand> ContextCommands();
    std::vector<int> ContextCommandIds() override;
    virtual bool ContextEditAllowed() const;
    // Runs the command of ContextCommands chosen at the point; any other does nothing.
    void OnHandleContextCommand(int command, const QPoint& point);
    // The context menu at the screen point; cancels a link being drawn.
    virtual void OnContextMenu(QWidget* window, const QPoint& screenPoint);
    // Escape, the arrows, E and L; whether the key was taken.
    virtual int HandleUserKeypress(int key, int keyData);
    int OnEndObjectsMoved() override;
    virtual void OnShowElementsPane();
    virtual void SetTool(int tool);
    int GetTool() const override { return m_nTool; }
    // A click of the select tool in the list: the tracker's drags, the rubber band, or the
    // object under the point; whether it hit something.
    virtual int OnSelectTool(int flags, const QPoint& clientPoint, CLayoutObjectList* list);
    virtual void OnSelectTool(int flags, const QPoint& clientPoint);
    virtual void UpdateTrackerHandleSize();
    virtual void SelectAccessPoint(CRiskZone* accessPoint);
    // The access point that was selected, now forgotten.
    virtual CRiskZone* UnSelectAccessPoint(int redraw);
    virtual void MoveSelectedAccessPointToPoint(const QPoint& clientPoint, const QFont* font, int zoneMode);
    // A press of the select tool on the selected access point: a vertex grip starts tool 6, the
    // centroid grip tool 7; anything else drops the access point (false).
    virtual int DoEditAccessPointTool(int flags, const QPoint& clientPoint, int zoneMode);
    virtual void DoAccessPointMoveVertex(int flags, const QPoint& clientPoint);
    virtual void DoAccessPointEndMoveVertex(const QFont* font, int zoneMode);
    virtual void DoShapeMoveOrResize(int flags, const QPoint& clientPoint, int zoneMode);
    void OnObjectRectChanged(CLayoutObject*) override {}
    void OnObjectRectChanging(CLayoutObject*, const QRect&) override {}
    bool OnObjectMove(CLayoutObject*, const QRect&, bool) override { return true; }
    virtual void DoLinkMouseMove(int flags, const QPoint& clientPoint, CLayoutObjectList* list);
    // The first link of the list within the zoom's tolerance of the document point, added to
    // the selection.
    virtual LayoutMatrixSpace::CLayoutLink* SelectLinkOnPoint(CLayoutObjectList* links, const QPoint& point);
    virtual void SelectElements(const CLayoutObjectList* list, int clear);
    virtual int SelectElement(CLayoutObject* object, int clear);
    // The first visible object of the list whose rectangle holds the document point.
    virtual CLayoutObject* SelectElementOnPoint(CLayoutObjectList* list, const QPoint& point, int clear);
    // The first visible object of the list whose rectangle holds the point (document units).
    CLayoutObject* ObjectOnPoint(const CLayoutObjectList* list, const QPoint& point) const;
    virtual void UnSelectAll();
    // Shows the access point as the one selected, while the user is still choosing it.
    virtual void ChangeSelAccessPoint(CRiskZone* accessPoint);
    virtual void InvalidateElementRect(const CLayoutObject* object);
    virtual void InvalidateLinkList(const CLayoutObjectList* links);
    virtual void OnMouseMove(int flags, const QPoint& clientPoint);
    // The feedback drawn over the page: drawing one twice takes it away again.
    virtual void DrawRubberGrip(const QPoint& point);
    virtual void DrawTracker(QPainter* dc);
    virtual void DrawLinkArrow(QPainter* dc, const QPoint& from, const QPoint& to);
    virtual void DrawLinkRubberBandTool();
    virtual void DrawLinkTool(const QPoint& from, const QPoint& to);
    virtual void DrawElementList(QPainter* dc, const CLayoutObjectList* list);
    virtual void DrawElements(QPainter* dc);
    virtual void DrawElements(const QSize& size, QPainter* dc, const CLayoutObjectList* list, int background,
                              int accessPoints, int links);
    virtual void DrawAccessPoints(QPainter* dc);
    virtual void DrawAccessPoints(QPainter* dc, const RisksAssessmentSpace::CAccessPoints* accessPoints,
                                  const QFont* font, int zoneMode, int grey);
    virtual void DrawAccessPoints(QPainter* dc, const AccessPointArray* accessPoints, const QFont* font,
                                  int zoneMode, int grey);
    virtual void DrawCurrentAxisOrigin(QPainter* dc);
    virtual void DrawBackground(QPainter* dc);
    virtual void DrawLinks(QPainter* dc);
    virtual void DrawLinks(QPainter* dc, const CLayoutObjectList* links, int option);
    virtual void DrawImage(QPainter* dc, const CPicture* picture);
    virtual void DrawMetaFile(QPainter* dc, const CMetaFile* metafile);
    virtual void DrawBackgroundImg(QPainter* dc);
    virtual int GetGripSize() const;
    virtual int ComputeGripSize();
    virtual int GetGripMargin() const;
    virtual bool PasteElementsFromClipBoard(const QPoint& point);
    virtual int CopySelectedElementsToClipBoard();
    virtual void EnableDrawValidationWidget(int) {}
    virtual void EnableDrawOSSDsWidget(int) {}
    virtual int IsLinkAllowed() const;
    bool IsElementResizeAllowed() const override { return false; }
    bool IsRotationAllowed() const override { return false; }
    bool IsMovementAllowed() const override { return false; }
    virtual int IsDrawValidationWidgetEnabled() const;
    virtual int IsDrawOSSDsWidgetEnabled() const;
    virtual int IsDrawSFReference() const;
    bool IsLeftShiftPressed() const override;
    // The label and description of the object at the client point for the view's tooltip;
    // 0 when there is none there.
    virtual int GetToolTipLabelText(const QPoint& clientPoint, QString& label, QString& description) const;

    // ---- coordinates: the document's layout units are the drawing units of the zoomed view
    QPoint DocToClient(const QPoint& point) const override;
    QRect DocToClient(const QRect& rect) const override;
    QPoint ClientToDoc(const QPoint& point) const override;
    QRect ClientToDoc(const QRect& rect) const override;
    QCursor GetDuplicateCursor() const override;
    QCursor GetDragClosedCursor() const override;

    // ---- start-up, painting, copy and printing
    void OnInitialUpdate();
    // Zooms so that the whole page fills the window.
    void OnViewZoomtowindow();
    void OnToolPan();
    void OnToolZoomin();
    void OnToolZoomout();
    // The whole page as SVG and as a picture on the clipboard.
    void OnEditCopy();
    // The whole page as a vector drawing, selection handles included; empty when it cannot be
    // made.
    QByteArray CreateEMFFromView();
    // The whole page drawn on white into a picture of the size, stretched to fill it.
    QImage RenderPage(const QSize& pixels);
    // The region of the drawing (page units) fitted into the pixels, its proportions kept and
    // centred on white.
    QImage RenderRegion(const QSize& pixels, const QRect& region);
    // The whole page at the scale the screen shows it unzoomed.
    QImage RenderPageAtScreenScale();
    // The whole page at one pixel a document unit.
    QImage RenderPageAtDocumentScale();
    // The objects of the list, without links, over the page of the size (the document's for
    // 0 x 0) clipped to the rectangle (document units); the selection is emptied first.
    QByteArray CreateEMFFromRect(QSize size, const QRect& rect, const CLayoutObjectList* list, int background);
    // The page on one sheet of a printer chosen in the print dialog, or in the preview.
    void OnFilePrint();
    void OnFilePrintPreview();
    // Draws the page on the printer's sheet (rectangle in device pixels) at the print scale.
    void OnPrint(QPainter* dc, const QRect& printRect);
    // Device pixels per document unit that put the whole page on the print rectangle; 0 for an
    // empty page or rectangle.
    static double PrintScale(const QSize& page, const QRect& printRect);
    QString ZoomIndicatorText() const;
    // The cursor position in document units; the screen position is given for tests.
    QString CoordsIndicatorText(const QPoint& globalCursor) const;
    bool OnUpdateCommandUI(CCmdUI& state) override;
    bool OnViewCommand(int command) override;
    // Painters of the view map document units.
    void OnPrepareDC(QPainter* dc) override;

    // The arrow head of a link line: its tip at the end, 10 units long and 10 wide.
    static std::array<QPoint, 3> LinkArrowHead(const QPoint& from, const QPoint& to);

    // ---- selection queries (all of the tracker's objects, in selection order)
    // The element under the client point in the list.
    LayoutMatrixSpace::CLayoutElement* GetElementFromPoint(const QPoint& clientPoint,
                                                           const CLayoutObjectList* list) const;
    // Fills the array with the access points whose layout outline holds the document point.
    int GetAccessPointsOnPoint(const QPoint& point, const RisksAssessmentSpace::CAccessPoints* accessPoints,
                               AccessPointArray& found) const;
    // The smallest of them; the first of equal areas.
    static CRiskZone* GetLowestAPArea(const AccessPointArray& accessPoints);
    void TrackerRemoveAll();
    int GetSelectedCount() const;
    CLayoutObject* GetSelectedItem() const;
    int GetSelectedItems(CLayoutObjectList& list) const;
    const CRuntimeClass* GetClassOfSelection() const;
    int IsSelectionOfClass(const CRuntimeClass* runtimeClass) const;
    int IsSelectedElementOfClass(const CRuntimeClass* runtimeClass) const;
    int IsLayoutElementSelected() const;
    int IsContainerSelected() const;
    int IsESSElementSelected() const;
    int IsIOModuleSelected() const;
    int IsInputSelected() const;
    int IsOutputSelected() const;
    int IsPLCSelected() const;
    int IsOutputOrContainerSelected() const;
    int IsSelectedElementSubsystem() const;
    static void GetElementsBoundBox(const CLayoutObjectList* list, QRect& rect);
    // Nothing calls it; the view has no horizontal bar over its page.
    int IsMouseOnHScrollBar() const { return 0; }
    // 0 left, 1 right, 2 top, 3 bottom edges (as the screen shows them) to the first object's.
    void AlignToFirstSelectedElement(int mode);
    void MakeSelectedElementsSameSize();
    // Moves the selection one unit (0.1 mm) for an arrow key; whether the move was taken.
    int DoMoveSelectionWithArrowKeys(int key);
    // Moves an object by the offset; a shape moves its points with its box.
    void MoveObjectBy(CLayoutObject* object, const QPoint& offset) override;

    CRiskZone* GetSelectedAccessPoint() const { return m_pSelectedAccessPoint; }
    int IsAccessPointSelected() const { return m_pSelectedAccessPoint != nullptr; }
    void RedrawAccessPoint(const CRiskZone* accessPoint, const QFont* font, int zoneMode);

    // ---- switches
    void EnableDisplayAccessPoints(int enable) { m_bDisplayAccessPoints = enable; }
    int IsDisplayAccessPointsEnabled() const { return m_bDisplayAccessPoints; }
    void EnableDisplayElements(int enable) { m_bDisplayElements = enable; }
    int IsDisplayElementsEnabled() const { return m_bDisplayElements; }
    void EnableDoubleBuffer(int enable) { m_bDoubleBuffer = enable; }
    int IsDoubleBufferEnabled() const { return m_bDoubleBuffer; }
    void EnableValidationManager(int enable) { m_bValidationManager = enable; }
    int IsValidationAvailable() const { return m_bValidationManager; }
    void SetAlertDrawingEnabled(int enable) { m_bAlertDrawing = enable; }
    int GetAlertDrawingEnabled() const { return m_bAlertDrawing; }
    void EnableDrawTracker(int enable) { m_bDrawTracker = enable; }
    int IsDrawTrackerEnabled() const { return m_bDrawTracker; }
    int GetEnableDrawShadow() const { return m_bDrawShadow; }
    void SetLinkType(LayoutMatrixSpace::CLayoutLink::eSWType type) { m_eLinkType = type; }
    LayoutMatrixSpace::CLayoutLink::eSWType GetLinkType() const { return m_eLinkType; }
    CMultiRectTracker& GetTracker() { return m_tracker; }
    const CMultiRectTracker& GetTracker() const { return m_tracker; }
    float GetPixelsPerMM() const { return m_fPixelsPerMM; }
    int IsLinking() const { return m_bLinking; }

protected:
    explicit CLayoutBase(QWidget* parent = nullptr);
    ~CLayoutBase() override;

    void OnDraw(QPainter* dc) override;
    void FitToPage() override { OnViewZoomtowindow(); }
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

    // Whether the document lets the user change the layout; a view without one lets them.
    bool EditAllowed() const;
    // The page size in document units.
    QSize DocumentSize() const { return GetTotalSize(); }
    // The painter's area in document units, for drawing only what it shows.
    static QRect PaintedArea(const QPainter* dc, const QSize& page);
    // Marks the document changed after an edit of the view.
    void SetDocumentModified();
    // Repaints what the view shows of the document rectangle, or of the client rectangle.
    void InvalidateDocumentRect(const QRect& rect);
    void InvalidateClient(const QRect& clientRect);

    QRect m_rcPrint;
    CMultiRectTracker m_tracker;
    int m_bDrawTracker = 1;
    float m_fPixelsPerMM = 96.0f / 25.4f;
    int m_nGripSize = 10;
    int m_nGripMargin = 0;
    // Nothing sets it before the first page export, which leaves it on.
    int m_bDrawShadow = 1;
    // On while the page is drawn as a picture: a report or a copy shows no desk and no selection.
    bool m_pagePicture = false;
    CRiskZone* m_pSelectedAccessPoint = nullptr;
    int m_bLinking = 0;
    int m_bDoubleBuffer = 1;
    int m_bAlertDrawing = 0;
    int m_bDisplayAccessPoints = 1;
    int m_bDisplayElements = 1;
    int m_bValidationManager = 0;
    int m_nTool = ToolNone;
    int m_nSelVertex = -1;
    QPoint* m_pSelVertex = nullptr;
    QPoint m_ptDrag;
    QRect m_rcMovedAccessPoint;
    QPoint m_ptLinkStart;
    QPoint m_ptLinkEnd;
    LayoutMatrixSpace::CLayoutLink::eSWType m_eLinkType = LayoutMatrixSpace::CLayoutLink::SwitchedOnLink;
    std::unique_ptr<QMenu> m_menuContext;

private:
    // What is shown over the page without drawing it again, in document units. Grips and link
    // lines behave as drawings inverted on the screen: the same one drawn twice goes away.
    struct Feedback
    {
        std::vector<QPoint> grips;
        std::vector<std::pair<QPoint, QPoint>> linkLines;
        // The dragged vertex of the selected access point.
        std::optional<QPoint> vertexAt;
        // How far the outline of the moved access point is shown from where it stands.
        std::optional<QPoint> outlineShift;
    };

    QTransform DocumentTransform() const;
    // The zoom command chosen again gives the select tool back.
    void ToggleZoomTool(ZoomViewMode mode);
    // Repaints the client rectangle from the page buffer with the feedback over it.
    void UpdateFeedback(const QRegion& clientArea);
    QRect LinkToolClientRect(const QPoint& from, const QPoint& to) const;
    QRegion LinkToolClientRegion(const QPoint& from, const QPoint& to) const;
    QRect GripClientRect(const QPoint& point) const;
    void PaintFeedbackOverlay(QPainter& painter) const;
    void PaintPageBuffer(const QRegion& region);
    // The selection click once the rubber band ends.
    void OnRubberBandEnd(bool dragged, CLayoutObject* addedByClick, CLayoutObjectList* list);
    void OnTrackerEnd(bool changed);
    // The drawing of the whole page into a vector device of the page's size.
    QByteArray RecordPage(const std::function<void(QPainter*)>& draw, const QSize& size, const QRect* clip);
    // The page drawn as a picture: no shadow, alert or selection until it ends; the alert
    // drawing to give back.
    int BeginPagePicture();
    void EndPagePicture(int alertDrawing);
    void PrintOnPrinter(QPrinter* printer);
    // The access point's area for repainting: its box grown by the text and grip around it.
    QRect AccessPointArea(const CRiskZone* accessPoint, const QFont* font, int zoneMode, bool withText) const;
    void FinishAccessPointEdit(const QRect& oldArea, const QFont* font, int zoneMode);
    // The selected access point while the document still holds it.
    CRiskZone* LiveSelectedAccessPoint();

    Feedback m_feedback;
    // The page as last painted, in viewport pixels, and the view transform it was painted at.
    QImage m_pageBuffer;
    QTransform m_pageTransform;
    bool m_pageBufferValid = false;
    // Rectangles asked for by feedback changes alone: painted from the buffer.
    QRegion m_feedbackOnly;
    CMyRectTracker m_bandTracker;
    int m_alertBeforeTracking = 0;
};

} // namespace LayoutMatrixUI
