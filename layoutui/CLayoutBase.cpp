#include "layoutui/CLayoutBase.h"

#include "controls/CKeyState.h"
#include "controls/CModelessWithMenu.h"
#include "controls/CMyRectTracker.h"
#include "controls/QTracker.h"
#include "document/CMovrekDoc.h"
#include "layoutui/CCustomToolTipCtrl.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>

namespace LayoutMatrixUI {

QENTAR_IMPLEMENT_DYNAMIC(CLayoutBase, CObject)

CLayoutBase::CLayoutBase(QWidget* parent) : CDocumentDrawingView(parent)
{
    m_tracker.SetView(this);
    m_tracker.SetCompletion([this](bool changed) { OnTrackerEnd(changed); });
    // Link and grip feedback follow the mouse without a click.
    viewport()->setMouseTracking(true);
}

CLayoutBase::~CLayoutBase() = default;

// ---------------------------------------------------------------- virtual operations

int CLayoutBase::CreateContextMenu()
{
    return 0;
}

void CLayoutBase::OnEditSelection(const QPoint&) {}

void CLayoutBase::OnViewSelect()
{
    SetTool(ToolSelect);
}

void CLayoutBase::OnUpdateContextMenuItems(QMenu*, int, LayoutMatrixSpace::CLayoutElement*) {}

std::vector<CLayoutBase::ContextCommand> CLayoutBase::ContextCommands()
{
    return {};
}

std::vector<int> CLayoutBase::ContextCommandIds()
{
    return RiskAssessmentUI::ContextCommandIdsOf(ContextCommands());
}

bool CLayoutBase::ContextEditAllowed() const
{
    return true;
}

void CLayoutBase::OnHandleContextCommand(int command, const QPoint& point)
{
    const std::vector<ContextCommand> commands = ContextCommands();
    const ContextCommand* dispatched = RiskAssessmentUI::ContextCommandOf(commands, command);
    if (dispatched && (!dispatched->edits || ContextEditAllowed()))
        dispatched->run(point);
}

int CLayoutBase::OnEndObjectsMoved()
{
    return 0;
}

void CLayoutBase::OnShowElementsPane() {}

void CLayoutBase::SetTool(int tool)
{
    m_nTool = tool;
}

void CLayoutBase::OnSelectTool(int, const QPoint&) {}

void CLayoutBase::DoLinkMouseMove(int, const QPoint&, CLayoutObjectList*) {}

bool CLayoutBase::PasteElementsFromClipBoard(const QPoint&)
{
    return false;
}

int CLayoutBase::CopySelectedElementsToClipBoard()
{
    return 0;
}

int CLayoutBase::IsLinkAllowed() const
{
    return 0;
}

int CLayoutBase::IsDrawValidationWidgetEnabled() const
{
    return 0;
}

int CLayoutBase::IsDrawOSSDsWidgetEnabled() const
{
    return 0;
}

int CLayoutBase::IsDrawSFReference() const
{
    return 0;
}

bool CLayoutBase::IsLeftShiftPressed() const
{
    return CKeyState::IsDown(Qt::Key_Shift);
}

int CLayoutBase::GetToolTipLabelText(const QPoint&, QString&, QString&) const
{
    return 0;
}

void CLayoutBase::OnMouseMove(int, const QPoint& clientPoint)
{
    // One position for all layout views: the tooltip goes whenever the cursor really moved.
    static QPoint lastSeen(-1, -1);
    if (clientPoint == lastSeen)
        return;
    lastSeen = clientPoint;
    for (CCustomToolTipCtrl* tip : findChildren<CCustomToolTipCtrl*>(Qt::FindDirectChildrenOnly))
        tip->hide();
}

// ---------------------------------------------------------------- coordinates

QTransform CLayoutBase::DocumentTransform() const
{
    // A view without its scroll sizes has no drawing to place yet: its pixels are the units.
    return GetMapMode() == MapNone ? QTransform() : DrawingTransform();
}

QPoint CLayoutBase::DocToClient(const QPoint& point) const
{
    return DocumentTransform().map(point);
}

QRect CLayoutBase::DocToClient(const QRect& rect) const
{
    const QPoint topLeft = DocToClient(rect.topLeft());
    const QPoint bottomRight = DocToClient(QPoint(CMyRectTracker::Right(rect), CMyRectTracker::Bottom(rect)));
    return CMyRectTracker::EdgeRect(topLeft.x(), topLeft.y(), bottomRight.x(), bottomRight.y());
}

QPoint CLayoutBase::ClientToDoc(const QPoint& point) const
{
    return DocumentTransform().inverted().map(QPointF(point)).toPoint();
}

QRect CLayoutBase::ClientToDoc(const QRect& rect) const
{
    const QPoint topLeft = ClientToDoc(rect.topLeft());
    const QPoint bottomRight = ClientToDoc(QPoint(CMyRectTracker::Right(rect), CMyRectTracker::Bottom(rect)));
    return CMyRectTracker::EdgeRect(topLeft.x(), topLeft.y(), bottomRight.x(), bottomRight.y());
}

QCursor CLayoutBase::GetDuplicateCursor() const
{
    const QCursor* cursor = QZoomView::GetDuplicateCursor();
    return cursor ? *cursor : QCursor(Qt::DragCopyCursor);
}

QCursor CLayoutBase::GetDragClosedCursor() const
{
    const QCursor* cursor = QZoomView::GetDragClosedCursor();
    return cursor ? *cursor : QCursor(Qt::ClosedHandCursor);
}

int CLayoutBase::GetGripSize() const
{
    return int(std::floor(m_nGripSize / GetZoom()));
}

int CLayoutBase::GetGripMargin() const
{
    return int(std::floor(m_nGripMargin / GetZoom()));
}

int CLayoutBase::ComputeGripSize()
{
    m_nGripMargin = m_nGripSize / 2;
    return int(std::floor(logicalDpiX() / 25.4 * 5.0));
}

void CLayoutBase::UpdateTrackerHandleSize()
{
    m_tracker.m_nHandleSize = std::max(6, int(std::floor(m_fPixelsPerMM * 6.0 / GetZoom())));
}

// ---------------------------------------------------------------- start-up and commands

void CLayoutBase::OnInitialUpdate()
{
    // The derived view has set the page from its background by now; a page still without a
    // size is one whose picture is missing.
    QSize page = GetTotalSize();
    if (page.width() == 0 && page.height() == 0)
        page = QSize(DefaultPageWidth, DefaultPageHeight);
    SetScrollSizes(MapLoMetric, page);
    m_tracker.m_nStyle = CMyRectTracker::solidLine | CMyRectTracker::resizeOutside;
    m_fPixelsPerMM = float(logicalDpiX() / 25.4);
    if (!CreateContextMenu())
        qDebug("No context menu loaded for this view '%s'", GetRuntimeClass()->ClassName());
    m_pSelVertex = nullptr;
}

void CLayoutBase::OnViewZoomtowindow()
{
    const QSize page = DocumentSize();
    ZoomToRectangle(QRect(0, 0, page.width(), page.height()));
}

void CLayoutBase::OnToolPan()
{
    SetZoomMode(ModePan);
    QZoomView::SetCursor();
    SetTool(ToolNone);
}

void CLayoutBase::OnToolZoomin()
{
    ToggleZoomTool(ModeZoomIn);
}

void CLayoutBase::OnToolZoomout()
{
    ToggleZoomTool(ModeZoomOut);
}

void CLayoutBase::ToggleZoomTool(ZoomViewMode mode)
{
    if (GetZoomMode() == mode) {
        SetTool(ToolSelect);
        return;
    }
    SetTool(ToolNone);
    SetZoomMode(mode);
    QZoomView::SetCursor();
}

QString CLayoutBase::ZoomIndicatorText() const
{
    return QString::asprintf("%.2f%%", double(GetZoom()) * 100.0);
}

QString CLayoutBase::CoordsIndicatorText(const QPoint& globalCursor) const
{
    const QPoint point = ClientToDoc(viewport()->mapFromGlobal(globalCursor));
    return QString::asprintf("%d,%d", point.x(), point.y());
}

bool CLayoutBase::OnUpdateCommandUI(CCmdUI& state)
{
    switch (state.m_nID) {
    case ZoomInCommand:
        state.Enable(CanZoomIn());
        state.SetCheck(GetZoomMode() == ModeZoomIn);
        return true;
    case ZoomOutCommand:
        state.Enable(CanZoomOut());
        state.SetCheck(GetZoomMode() == ModeZoomOut);
        return true;
    case PanCommand:
        state.Enable(true);
        state.SetCheck(GetZoomMode() == ModePan);
        return true;
    case ZoomToWindowCommand:
    case PrintCommand:
        state.Enable(true);
        return true;
    case PrintPreviewCommand:
        state.Enable(false);
        return true;
    case ZoomIndicator:
        state.Enable(true);
        state.SetText(ZoomIndicatorText());
        return true;
    case CoordsIndicator:
        state.Enable(true);
        state.SetText(CoordsIndicatorText(QCursor::pos()));
        return true;
    default:
        return CDocumentDrawingView::OnUpdateCommandUI(state);
    }
}

bool CLayoutBase::OnViewCommand(int command)
{
    switch (command) {
    case ZoomToWindowCommand:
        OnViewZoomtowindow();
        return true;
    case PanCommand:
        OnToolPan();
        return true;
    case ZoomInCommand:
        OnToolZoomin();
        return true;
    case ZoomOutCommand:
        OnToolZoomout();
        return true;
    case CopyCommand:
        OnEditCopy();
        return true;
    case PrintCommand:
        OnFilePrint();
        return true;
    case PrintPreviewCommand:
        OnFilePrintPreview();
        return true;
    default:
        return CDocumentDrawingView::OnViewCommand(command);
    }
}

// ---------------------------------------------------------------- events

void CLayoutBase::mouseMoveEvent(QMouseEvent* event)
{
    OnMouseMove(QTracker::KeyFlags(event->buttons(), event->modifiers()), event->position().toPoint());
    CDocumentDrawingView::mouseMoveEvent(event);
}

void CLayoutBase::keyPressEvent(QKeyEvent* event)
{
    if (HandleUserKeypress(event->key(), int(event->nativeScanCode()))) {
        event->accept();
        return;
    }
    CDocumentDrawingView::keyPressEvent(event);
}

void CLayoutBase::contextMenuEvent(QContextMenuEvent* event)
{
    OnContextMenu(this, event->globalPos());
    event->accept();
}

void CLayoutBase::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        OnEditSelection(event->position().toPoint());
    CDocumentDrawingView::mouseDoubleClickEvent(event);
}

// ---------------------------------------------------------------- document

bool CLayoutBase::EditAllowed() const
{
    const CMovrekDoc* document = GetDocument();
    return !document || document->IsEditAllowed();
}

void CLayoutBase::SetDocumentModified()
{
    if (CMovrekDoc* document = GetDocument())
        document->SetModifiedFlag(true);
}

} // namespace LayoutMatrixUI
