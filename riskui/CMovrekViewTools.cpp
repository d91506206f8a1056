// The drawing tools of the access-point view: selecting, drawing new access points,
// dragging vertices and moving or duplicating access points with the mouse.
#include "riskui/CMovrekView.h"

#include "services/IAppInterface.h"
#include "controls/CNumInputDlg.h"
#include "controls/QTracker.h"
#include "document/CMovrekDoc.h"
#include "document/IDocumentDialogs.h"
#include "document/IDocumentFrame.h"
#include "platform/CWaitCursor.h"
#include "platform/MessageBoxStyles.h"
#include "riskdata/CRiskZone.h"
#include "riskui/CZoneViewFrm.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>
#include <limits>
#include <numbers>

using RisksAssessmentSpace::CRiskZone;

namespace RiskAssessmentUI {

namespace {

constexpr int MinSides = 3;
constexpr int MaxSides = 24;
constexpr qintptr AccessPointsChanged = 1;

bool isShapeTool(int mode)
{
    return mode == CMovrekView::RectangleMode || mode == CMovrekView::EllipseMode
           || mode == CMovrekView::PolygonMode || mode == CMovrekView::RegularPolygonMode;
}

QRect squareAround(const QPoint& centre, int halfWidth)
{
    return QRect(centre.x() - halfWidth, centre.y() - halfWidth, 2 * halfWidth, 2 * halfWidth);
}

} // namespace

// ---------------------------------------------------------------- geometry of the tools

std::vector<QPoint> CMovrekView::RegularPolygon(const QPoint& centre, const QPoint& first, int sides)
{
    std::vector<QPoint> points;
    if (sides < MinSides || sides > MaxSides)
        return points;
    const double radius = std::hypot(double(first.x() - centre.x()), double(first.y() - centre.y()));
    const double a0 = std::numbers::pi / 2.0 - std::numbers::pi / sides;
    const double side = std::cos(a0) * radius;
    double x = first.x();
    double y = first.y();
    for (int i = 0; i < sides; ++i) {
        points.emplace_back(int(std::trunc(x)), int(std::trunc(y)));
        const double th = std::atan2(y - centre.y(), x - centre.x()) - a0;
        x -= 2.0 * side * std::cos(th);
        y -= 2.0 * side * std::sin(th);
    }
    return points;
}

QPoint CMovrekView::SquareCorner(const QPoint& start, const QPoint& current)
{
    const int side = std::abs(current.x() - start.x());
    return QPoint(current.x(), current.y() > start.y() ? start.y() + side : start.y() - side);
}

QPoint CMovrekView::OrthoPoint(const QPoint& start, const QPoint& current)
{
    if (std::abs(current.x() - start.x()) < std::abs(current.y() - start.y()))
        return QPoint(start.x(), current.y());
    return QPoint(current.x(), start.y());
}

// ---------------------------------------------------------------- state

bool CMovrekView::mayEdit() const
{
    const CMovrekDoc* document = GetDocument();
    return document && document->IsEditAllowed();
}

QPoint CMovrekView::toDrawing(const QPoint& pixel) const
{
    return DrawingTransform().inverted().map(QPointF(pixel)).toPoint();
}

QRect CMovrekView::toPixels(const QRect& box) const
{
    return DrawingTransform().mapRect(QRectF(box)).toAlignedRect().adjusted(-2, -2, 2, 2);
}

void CMovrekView::SetMode(int mode)
{
    m_mode = mode;
    m_drawing = 0;
}

void CMovrekView::startTool(Mode mode)
{
    if (m_mode > BaseToolMode)
        cancelEditTool();
    SetZoomMode(mode == SelectMode ? ModeNone : ModeDraw);
    SetMode(mode);
}

void CMovrekView::cancelEditTool()
{
    if (isShapeTool(m_mode)) {
        m_polygonPoints.clear();
        m_drawing = 0;
    }
    if (m_selectedAccessPoint)
        ChangeSelAccessPoint(nullptr);
    viewport()->update();
}

bool CMovrekView::AskNumberOfSides(int& sides)
{
    CustomUICtrls::CNumInputDlg dialog(this);
    dialog.SetRange(MinSides, MaxSides);
    dialog.m_value = sides;
    dialog.m_title = text("IDC_DLGCAPTIONPOLDRAW", QStringLiteral("Enter num. of sides"));
    if (dialog.DoModal() != QDialog::Accepted)
        return false;
    sides = dialog.m_value;
    return true;
}

// ---------------------------------------------------------------- selection

void CMovrekView::ChangeSelAccessPoint(CRiskZone* zone)
{
    if (zone != m_selectedAccessPoint)
        setSelection(zone);
}

void CMovrekView::forgetLostSelection()
{
    if (m_selectedAccessPoint && GetZoneIndex(m_selectedAccessPoint) < 0) {
        // Taken out of the project elsewhere: forgotten without being touched.
        m_selectedAccessPoint = nullptr;
        setSelection(nullptr);
    }
}

void CMovrekView::setSelection(CRiskZone* zone)
{
    m_selectedVertex = -1;
    m_grabbedVertex = nullptr;
    if (m_selectedAccessPoint)
        RedrawAccessPoint(m_selectedAccessPoint);
    m_selectedAccessPoint = zone;
    if (zone)
        RedrawAccessPoint(zone);
    if (CMovrekDoc* document = GetDocument()) {
        if (document->GetWorkAccessPoint() != zone) {
            document->SetWorkStep(-1);
            document->SetWorkingTask(0);
            document->SetWorkingMode(-1);
            document->SetWorkingAccessPoint(zone);
        }
        document->UpdatePreviewPicture();
    }
    emit selectionChanged(zone);
    if (zone)
        UpdateZonePane();
}

void CMovrekView::RedrawAccessPoint(const CRiskZone* zone)
{
    if (zone)
        viewport()->update(toPixels(shapeBox(*zone)));
}

QRect CMovrekView::shapeBox(const CRiskZone& zone) const
{
    QRect box;
    zone.GetBoundBox(box, CRiskZone::DesignOutline);
    box = box.normalized();
    // The label may stand beside the box; the grips stand over its edge.
    const CMovrekDoc* document = GetDocument();
    const QFontMetrics metrics(document ? document->GetLabelsFont() : font());
    const QString tag = zone.GetAccessPointTag();
    const int width = metrics.horizontalAdvance(tag);
    const int height = metrics.height();
    const int grow = zone.GetPenWidth() + GetGripSize();
    return box.adjusted(-width - grow, -height - grow, width + grow, height + grow);
}

void CMovrekView::selectAt(const QPoint& point)
{
    m_grabbedVertex = nullptr;
    CMovrekDoc* document = GetDocument();
    if (!document)
        return;
    CRiskZone* smallest = nullptr;
    double smallestArea = std::numeric_limits<double>::max();
    for (const auto& zone : document->GetAccessPointsArray()) {
        if (!zone || !zone->HitTest(&point, CRiskZone::DesignOutline))
            continue;
        const double area = zone->GetArea(CRiskZone::DesignOutline);
        // Of overlapping access points the smaller one lies on top; the first of equals.
        if (!smallest || area < smallestArea) {
            smallest = zone.get();
            smallestArea = area;
        }
    }
    ChangeSelAccessPoint(smallest);
    if (smallest)
        setFocus();
}

void CMovrekView::OnActivateView(bool activate, QWidget* activated, QWidget* deactivated)
{
    if (!activate) {
        if (activated != this && m_propertyDlg)
            m_propertyDlg->hide();
        return;
    }
    if (deactivated == this || qobject_cast<CZoneViewFrm*>(deactivated))
        return;
    startTool(SelectMode);
    CMovrekDoc* document = GetDocument();
    ChangeSelAccessPoint(document ? document->GetWorkAccessPoint() : nullptr);
    if (document && document->GetAccessPointCount() > 0)
        UpdateZonePane();
    setFocus();
    if (m_propertyDlg)
        m_propertyDlg->show();
}

// ---------------------------------------------------------------- mouse

void CMovrekView::OnLButtonDown(int flags, const QPoint& pixel)
{
    const QPoint point = toDrawing(pixel);
    const bool shift = flags & QTracker::ShiftKey;
    const int t = GetGripSize();
    switch (m_mode) {
    case SelectMode:
        if (m_selectedAccessPoint && mayEdit()) {
            QPoint* vertex = nullptr;
            m_selectedVertex = m_selectedAccessPoint->GripHitTest(&point, &vertex, t, CRiskZone::DesignOutline);
            m_grabbedVertex = m_selectedVertex >= 0 ? vertex : nullptr;
            if (m_grabbedVertex && !shift) {
                m_current = *m_grabbedVertex;
                SetMode(VertexDragMode);
                viewport()->update();
                return;
            }
            if (m_selectedAccessPoint->IsCentroidHit(&point, t, CRiskZone::DesignOutline)) {
                m_moveBox = shapeBox(*m_selectedAccessPoint);
                m_start = m_current = point;
                m_shiftMove = shift;
                SetMode(MoveMode);
                return;
            }
            if (m_selectedAccessPoint->GetGeometryType() == CRiskZone::Polygon && shift) {
                const auto [segment, insertAt] = m_selectedAccessPoint->GetHittedSegment(point, float(t),
                                                                                         CRiskZone::DesignOutline);
                if (segment != CRiskZone::NoIndex
                    && m_selectedAccessPoint->AddPointToPolygonGeometry(point, long(insertAt))) {
                    m_selectedVertex = int(insertAt);
                    GetDocument()->SetModifiedFlag(true);
                    refreshDetailPicture(*m_selectedAccessPoint);
                    viewport()->update();
                }
                return;
            }
        }
        selectAt(point);
        break;
    case RectangleMode:
    case EllipseMode:
    case RegularPolygonMode:
        if (!m_drawing) {
            m_start = m_current = point;
            m_pressPixel = pixel;
            m_drawing = 1;
        } else {
            finishTwoPointShape(point);
        }
        viewport()->update();
        break;
    case PolygonMode:
        if (!m_drawing)
            m_start = m_current = point;
        else
            m_start = m_current;
        m_drawing = 1;
        if (m_ortho && !m_polygonPoints.empty())
            m_current = OrthoPoint(m_polygonPoints.back(), point);
        else
            m_current = point;
        m_polygonPoints.push_back(m_current);
        viewport()->update();
        break;
    default:
        break;
    }
    CDocumentDrawingView::OnLButtonDown(flags, pixel);
}

void CMovrekView::OnRButtonDown(int flags, const QPoint& pixel)
{
    if (m_mode == PolygonMode && m_drawing && m_polygonPoints.size() >= 3) {
        m_drawing = 0;
        placeZone();
    } else if (m_mode == BaseToolMode) {
        return;
    }
    CDocumentDrawingView::OnRButtonDown(flags, pixel);
}

void CMovrekView::finishTwoPointShape(const QPoint& point)
{
    m_current = m_mode == RegularPolygonMode && m_ortho ? OrthoPoint(m_start, point) : point;
    m_drawing = 0;
    placeZone();
}

void CMovrekView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        const QPoint pixel = event->position().toPoint();
        const bool twoPointShape = m_mode == RectangleMode || m_mode == EllipseMode || m_mode == RegularPolygonMode;
        // A press dragged away and let go draws the shape as a second click would; a release
        // where the press was leaves the shape open for its second click.
        if (twoPointShape && m_drawing
            && (pixel - m_pressPixel).manhattanLength() >= QApplication::startDragDistance()) {
            finishTwoPointShape(toDrawing(pixel));
            viewport()->update();
        } else if (m_mode == VertexDragMode) {
            placeGripPoint();
            SetMode(SelectMode);
        } else if (m_mode == MoveMode) {
            SetMode(SelectMode);
            if (m_selectedAccessPoint)
                MoveSelectedAccessPointToPoint(event->position().toPoint(),
                                               m_shiftMove || (event->modifiers() & Qt::ShiftModifier));
            viewport()->update();
        }
    }
    CDocumentDrawingView::mouseReleaseEvent(event);
}

void CMovrekView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = toDrawing(event->position().toPoint());
    m_mousePosition = point;
    const bool left = event->buttons() & Qt::LeftButton;
    if ((m_mode == VertexDragMode || m_mode == MoveMode) && left) {
        if (m_mode == MoveMode) {
            m_shiftMove = event->modifiers() & Qt::ShiftModifier;
            if (const QCursor* cursor = m_shiftMove ? GetDuplicateCursor() : GetDragClosedCursor())
                viewport()->setCursor(*cursor);
        } else if (const QCursor* cursor = GetDragClosedCursor()) {
            viewport()->setCursor(*cursor);
        }
        m_current = point;
        viewport()->update();
        return;
    }
    if (m_mode == SelectMode && m_selectedAccessPoint) {
        const int t = GetGripSize();
        const int vertex = m_selectedAccessPoint->GripHitTest(&point, nullptr, t, CRiskZone::DesignOutline);
        if (vertex >= 0 || m_selectedAccessPoint->IsCentroidHit(&point, t, CRiskZone::DesignOutline)) {
            if (const QCursor* cursor = GetDragOpenCursor())
                viewport()->setCursor(*cursor);
            CDocumentDrawingView::mouseMoveEvent(event);
            return;
        }
        if (event->modifiers() & Qt::ShiftModifier)
            if (const QCursor* cursor = GetAddVertexCursor())
                viewport()->setCursor(*cursor);
    }
    if (m_drawing && !(m_mode == PolygonMode && event->buttons() == Qt::LeftButton)) {
        m_ortho = (event->modifiers() & Qt::ControlModifier) ? 1 : 0;
        const QPoint from = m_mode == PolygonMode && !m_polygonPoints.empty() ? m_polygonPoints.back() : m_start;
        m_current = m_ortho && (m_mode == PolygonMode || m_mode == RegularPolygonMode) ? OrthoPoint(from, point)
                                                                                       : point;
        viewport()->update();
    }
    CDocumentDrawingView::mouseMoveEvent(event);
}

void CMovrekView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (m_drawing || event->button() != Qt::LeftButton) {
        CDocumentDrawingView::mouseDoubleClickEvent(event);
        return;
    }
    if (m_selectedAccessPoint) {
        OnViewAssocRisk();
        return;
    }
    if (!mayEdit())
        return;
    if (ask("MSG_ASK_BKGXCHG", QStringLiteral("Are you sure you want to change the background file?"),
            MsgBox::MB_YESNO | MsgBox::MB_ICONQUESTION)
        != MsgBox::IDYES)
        return;
    loadBackgroundFromCamera();
}

void CMovrekView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        cancelEditTool();
        SetZoomMode(ModeNone);
        SetMode(SelectMode);
    }
    CDocumentDrawingView::keyPressEvent(event);
}

// ---------------------------------------------------------------- feedback

QPolygon CMovrekView::shapeOutline() const
{
    switch (m_mode) {
    case RectangleMode:
    case EllipseMode: {
        const QPoint corner = m_ortho ? SquareCorner(m_start, m_current) : m_current;
        return QPolygon(QRect(m_start, corner).normalized());
    }
    case RegularPolygonMode: {
        const std::vector<QPoint> points = RegularPolygon(m_start, m_current, m_sides);
        return QPolygon(QList<QPoint>(points.begin(), points.end()));
    }
    default: {
        QPolygon band(QList<QPoint>(m_polygonPoints.begin(), m_polygonPoints.end()));
        band << m_current;
        return band;
    }
    }
}

void CMovrekView::drawRubberBand(QPainter& painter)
{
    const int t = GetGripSize();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setCompositionMode(QPainter::RasterOp_NotDestination);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 0));
    if (m_drawing && isShapeTool(m_mode)) {
        const QPolygon band = shapeOutline();
        if (m_mode == EllipseMode)
            painter.drawEllipse(band.boundingRect());
        else if (m_mode == PolygonMode)
            painter.drawPolyline(band);
        else
            painter.drawPolygon(band);
        if (m_mode == PolygonMode || m_mode == RegularPolygonMode)
            for (const QPoint& vertex : band)
                painter.drawRect(squareAround(vertex, t));
    } else if (m_mode == VertexDragMode && m_selectedAccessPoint) {
        painter.fillRect(squareAround(m_current, t - GetGripMargin()), Qt::black);
        m_selectedAccessPoint->DrawRubberBandGrip(&painter, &m_current, m_selectedVertex, CRiskZone::DesignOutline);
    } else if (m_mode == MoveMode && m_selectedAccessPoint && m_current != m_start) {
        painter.fillRect(squareAround(m_current, t - GetGripMargin()), Qt::black);
        painter.translate(m_current - m_start);
        m_selectedAccessPoint->DrawRubberBandPoly(&painter, CRiskZone::DesignOutline);
    }
}

// ---------------------------------------------------------------- placing and dropping

void CMovrekView::placeZone()
{
    CMovrekDoc* document = GetDocument();
    std::unique_ptr<CRiskZone> zone;
    if (m_mode == RectangleMode || m_mode == EllipseMode) {
        const QPoint corner = m_ortho ? SquareCorner(m_start, m_current) : m_current;
        zone = std::make_unique<CRiskZone>(m_mode == RectangleMode ? CRiskZone::Rectangle : CRiskZone::Ellipse,
                                           m_start.x(), m_start.y(), corner.x(), corner.y());
    } else {
        std::vector<QPoint> points = m_mode == RegularPolygonMode ? RegularPolygon(m_start, m_current, m_sides)
                                                                  : m_polygonPoints;
        m_polygonPoints.clear();
        if (points.size() > 2)
            zone = std::make_unique<CRiskZone>(points.data(), int(points.size()));
    }
    m_drawing = 0;
    viewport()->update();
    if (!zone || !document || !mayEdit())
        return;
    zone->DefinePen(m_penWidth, m_penColor, m_penStyle);
    zone->DefineHatch(m_hatchColor, m_hatchStyle, 1, 0);
    zone->SetLabelColor(document->GetLabelsColor());
    const int index = document->AddAccessPoint(std::move(zone));
    CRiskZone* added = index >= 0 ? document->GetAccessPointsArray().GetAt(index) : nullptr;
    if (!added)
        return;
    added->CopyDesignPointsToLayoutPoints();
    if (!runAccessPointForm(*added)) {
        document->DeleteAccessPoint(added);
        viewport()->update();
        return;
    }
    const CWaitCursor wait;
    added->SetRequiresBackgroundUpdate(1);
    document->SortAccessPoints();
    document->SetModifiedFlag(true);
    if (IDocumentFrame* frame = document->GetFrame())
        frame->PopulateMCTree();
    document->UpdateAllViews(nullptr, AccessPointsChanged);
    ChangeSelAccessPoint(added);
    viewport()->update();
}

bool CMovrekView::runAccessPointForm(CRiskZone& zone)
{
    CMovrekDoc* document = GetDocument();
    IDocumentDialogs* dialogs = document ? document->GetDialogs() : nullptr;
    return dialogs && dialogs->EditAccessPointData(this, *document, zone, CreateImageFromZoneRect(&zone));
}

void CMovrekView::refreshDetailPicture(CRiskZone& zone)
{
    CMovrekDoc* document = GetDocument();
    if (zone.UsesImg() || !document)
        return;
    const QImage picture = CreateImageFromZoneRect(&zone);
    if (!picture.isNull())
        zone.SetPictureAsBmp(picture, 1);
    zone.SetRequiresBackgroundUpdate(1);
    document->UpdateAllViews(nullptr, AccessPointsChanged);
    UpdateZonePane();
}

void CMovrekView::placeGripPoint()
{
    CMovrekDoc* document = GetDocument();
    if (!m_grabbedVertex || !m_selectedAccessPoint || !document || !mayEdit())
        return;
    const CWaitCursor wait;
    RedrawAccessPoint(m_selectedAccessPoint);
    *m_grabbedVertex = m_current;
    m_selectedAccessPoint->UpdateBoundBox(CRiskZone::DesignOutline);
    m_selectedAccessPoint->ReCalculateCentroid(CRiskZone::DesignOutline);
    RedrawAccessPoint(m_selectedAccessPoint);
    document->SetModifiedFlag(true);
    refreshDetailPicture(*m_selectedAccessPoint);
}

void CMovrekView::MoveSelectedAccessPointToPoint(const QPoint& pixel, bool shift)
{
    CMovrekDoc* document = GetDocument();
    CRiskZone* zone = m_selectedAccessPoint;
    if (!zone || !document || !mayEdit())
        return;
    const QPoint point = toDrawing(pixel);
    viewport()->update(toPixels(m_moveBox));
    if (shift) {
        if (ask("MSG_ASKAPDUPLICATE", QString(), MsgBox::MB_YESNOCANCEL | MsgBox::MB_ICONQUESTION) != MsgBox::IDYES)
            return;
        CRiskZone* copy = document->CopyAccessPointToPoint(*zone, point);
        if (!copy)
            return;
        const CWaitCursor wait;
        ChangeSelAccessPoint(copy);
        document->UpdateAllViews(nullptr, AccessPointsChanged);
    } else {
        document->MoveAccessPointToPoint(*zone, point);
    }
    RedrawAccessPoint(m_selectedAccessPoint);
}

} // namespace RiskAssessmentUI
