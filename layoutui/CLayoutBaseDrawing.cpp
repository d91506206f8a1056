// The painting of the layout page, the feedback over it, the page copy and printing.
#include "layoutui/CLayoutBase.h"

#include "controls/QBufferDC.h"
#include "document/CMovrekDoc.h"
#include "document/IDocumentDialogs.h"
#include "layout/CLayoutContainer.h"
#include "layout/CLayoutElement.h"
#include "layout/CLayoutLink.h"
#include "layout/drawing/LayoutPainter.h"
#include "riskdata/CAccessPoints.h"
#include "riskdata/CRiskZone.h"
#include "serialization/CMetaFile.h"
#include "serialization/CPicture.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QLineF>
#include <QMimeData>
#include <QPaintEvent>
#include <QPainter>
#include <QPrinter>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace LayoutMatrixUI {

using LayoutMatrixSpace::CLayoutElement;
using LayoutMatrixSpace::CLayoutLink;
using LayoutMatrixSpace::LayoutPainter;

namespace {

// The shadow's width along the page's right and bottom edges, in document units.
constexpr int LayoutShadowWidth = 5;

// Adds the item, or takes it away when it is there: as drawing twice with an inverting pen.
template <class Item>
void toggleLayoutFeedback(std::vector<Item>& items, const Item& item)
{
    const auto found = std::find(items.begin(), items.end(), item);
    if (found == items.end())
        items.push_back(item);
    else
        items.erase(found);
}

} // namespace

// ---------------------------------------------------------------- painting

void CLayoutBase::OnDraw(QPainter* dc)
{
    if (GetMapMode() == MapNone)
        return;
    const bool printing = QBufferDC::IsPrinting(dc);
    const QSize page = DocumentSize();
    if (!printing && !m_pagePicture)
        DrawBackground(dc);
    dc->fillRect(QRect(0, 0, page.width(), page.height()), Qt::white);
    if (!printing && m_bDrawShadow) {
        // Under and right of the page, as paper lying on the desk.
        dc->fillRect(QRect(LayoutShadowWidth, -LayoutShadowWidth, page.width(), LayoutShadowWidth), Qt::black);
        dc->fillRect(QRect(page.width() + 1, -LayoutShadowWidth, LayoutShadowWidth, page.height()), Qt::black);
    }
    DrawBackgroundImg(dc);
    DrawGrid(dc);
    if (m_bDisplayAccessPoints)
        DrawAccessPoints(dc);
    if (m_bDisplayElements) {
        DrawElements(dc);
        DrawLinks(dc);
    }
    DrawTracker(dc);
}

QRect CLayoutBase::PaintedArea(const QPainter* dc, const QSize& page)
{
    if (dc->hasClipping())
        return dc->clipBoundingRect().toAlignedRect().adjusted(-1, -1, 1, 1);
    if (dc->device())
        return dc->worldTransform().inverted().mapRect(QRectF(0, 0, dc->device()->width(), dc->device()->height()))
            .toAlignedRect()
            .adjusted(-1, -1, 1, 1);
    return QRect(QPoint(0, 0), page);
}

void CLayoutBase::DrawBackground(QPainter* dc)
{
    // The desk around the page: everything the painter reaches.
    dc->fillRect(PaintedArea(dc, DocumentSize()), QApplication::palette().color(QPalette::Dark));
}

void CLayoutBase::DrawElementList(QPainter* dc, const CLayoutObjectList* list)
{
    if (list)
        LayoutPainter(dc, PaintedArea(dc, DocumentSize())).Draw(*list);
}

void CLayoutBase::DrawElements(QPainter*) {}

void CLayoutBase::DrawElements(const QSize& size, QPainter* dc, const CLayoutObjectList* list, int background,
                               int accessPoints, int links)
{
    DrawBackground(dc);
    dc->fillRect(QRect(QPoint(0, 0), size), Qt::white);
    if (m_bDrawShadow) {
        dc->fillRect(QRect(LayoutShadowWidth, -LayoutShadowWidth, size.width(), LayoutShadowWidth), Qt::black);
        dc->fillRect(QRect(size.width() + 1, -LayoutShadowWidth, LayoutShadowWidth, size.height()), Qt::black);
    }
    if (background)
        DrawBackgroundImg(dc);
    if (accessPoints)
        DrawAccessPoints(dc);
    DrawElementList(dc, list);
    if (links)
        DrawLinks(dc);
}

void CLayoutBase::DrawAccessPoints(QPainter*) {}

namespace {

template <class AccessPointRange, class AccessPointOf>
void drawLayoutAccessPoints(QPainter* dc, const AccessPointRange& accessPoints, AccessPointOf accessPointOf,
                            const RisksAssessmentSpace::CRiskZone* selected, int selectedVertex, const QFont* font,
                            int zoneMode, int grey, int gripSize)
{
    for (const auto& item : accessPoints) {
        const RisksAssessmentSpace::CRiskZone* accessPoint = accessPointOf(item);
        if (!accessPoint)
            continue;
        const bool isSelected = accessPoint == selected;
        if (grey && !isSelected)
            accessPoint->DrawGrayScale(dc, font, zoneMode);
        else
            accessPoint->Draw(dc, font, isSelected ? 1 : 0, gripSize, isSelected ? selectedVertex : -1, zoneMode);
    }
}

} // namespace

void CLayoutBase::DrawAccessPoints(QPainter* dc, const RisksAssessmentSpace::CAccessPoints* accessPoints,
                                   const QFont* font, int zoneMode, int grey)
{
    if (accessPoints)
        drawLayoutAccessPoints(
            dc, *accessPoints, [](const auto& item) { return item.get(); }, m_pagePicture ? nullptr : m_pSelectedAccessPoint, m_nSelVertex,
            font, zoneMode, grey, GetGripSize());
}

void CLayoutBase::DrawAccessPoints(QPainter* dc, const AccessPointArray* accessPoints, const QFont* font,
                                   int zoneMode, int grey)
{
    if (accessPoints)
        drawLayoutAccessPoints(
            dc, *accessPoints, [](const CRiskZone* item) { return item; }, m_pagePicture ? nullptr : m_pSelectedAccessPoint, m_nSelVertex,
            font, zoneMode, grey, GetGripSize());
}

void CLayoutBase::DrawLinks(QPainter*) {}

void CLayoutBase::DrawLinks(QPainter* dc, const CLayoutObjectList* links, int option)
{
    if (!links)
        return;
    // The links' switches are class-wide: each view sets its own before it draws.
    CLayoutLink::EnableDrawValidationWidget(IsDrawValidationWidgetEnabled());
    CLayoutLink::EnableDrawOSSDsWidget(IsDrawOSSDsWidgetEnabled());
    CLayoutLink::EnableDrawSFReference(IsDrawSFReference());
    const LayoutPainter painter(dc, PaintedArea(dc, DocumentSize()));
    if (option == 0) {
        CLayoutObjectList shown;
        std::copy_if(links->begin(), links->end(), std::back_inserter(shown),
                     [](const CLayoutObject* object) { return object && object->IsLayoutLink(); });
        painter.Draw(shown);
        return;
    }
    const auto* selected = dynamic_cast<const CLayoutElement*>(GetSelectedItem());
    if (option != 1 || !selected)
        return;
    std::vector<const CLayoutElement*> owners{selected};
    if (const auto* container = dynamic_cast<const LayoutMatrixSpace::CLayoutContainer*>(selected)) {
        const std::vector<CLayoutElement*> contained = container->GetContainedElements();
        owners.assign(contained.begin(), contained.end());
    }
    CLayoutObjectList shown;
    for (const CLayoutElement* owner : owners) {
        for (const CLayoutObjectList::iterator& position : owner->GetLinkPositions()) {
            if (std::find(shown.begin(), shown.end(), *position) == shown.end())
                shown.push_back(*position);
        }
    }
    painter.Draw(shown);
}

void CLayoutBase::DrawImage(QPainter* dc, const CPicture* picture)
{
    DrawPictureOnPage(dc, picture, DocumentSize());
}

void CLayoutBase::DrawMetaFile(QPainter* dc, const CMetaFile* metafile)
{
    DrawMetafileOnPage(dc, metafile, DocumentSize());
}

void CLayoutBase::DrawBackgroundImg(QPainter*) {}

void CLayoutBase::DrawTracker(QPainter* dc)
{
    if (m_pagePicture)
        return;
    UpdateTrackerHandleSize();
    m_tracker.Draw(dc);
}

void CLayoutBase::DrawCurrentAxisOrigin(QPainter* dc)
{
    constexpr int farEnd = 32767;
    dc->save();
    dc->setPen(QPen(Qt::black, 0));
    dc->setBrush(Qt::NoBrush);
    dc->drawLine(0, 0, 0, farEnd);
    dc->drawLine(0, 0, farEnd, 0);
    dc->drawRect(QRect(-5, -5, 10, 10));
    dc->restore();
}

// ---------------------------------------------------------------- feedback

std::array<QPoint, 3> CLayoutBase::LinkArrowHead(const QPoint& from, const QPoint& to)
{
    const float angle = std::atan2(float(from.y() - to.y()), float(from.x() - to.x()));
    const float c = std::cos(angle), s = std::sin(angle);
    return {to, QPoint(int(float(to.x()) + 10 * c - 5 * s), int(float(to.y()) + 10 * s + 5 * c)),
            QPoint(int(float(to.x()) + 10 * c + 5 * s), int(float(to.y()) + 10 * s - 5 * c))};
}

void CLayoutBase::DrawLinkArrow(QPainter* dc, const QPoint& from, const QPoint& to)
{
    const std::array<QPoint, 3> head = LinkArrowHead(from, to);
    dc->save();
    dc->setPen(QPen(Qt::red, 2));
    dc->setBrush(Qt::red);
    dc->drawLine(from, to);
    dc->drawPolygon(head.data(), int(head.size()));
    dc->restore();
}

void CLayoutBase::DrawRubberGrip(const QPoint& point)
{
    if (!m_pSelectedAccessPoint)
        return;
    toggleLayoutFeedback(m_feedback.grips, point);
    UpdateFeedback(GripClientRect(point));
}

void CLayoutBase::DrawLinkTool(const QPoint& from, const QPoint& to)
{
    // A line of no length shows nothing, and so is not kept to be taken away.
    if (from == to)
        return;
    toggleLayoutFeedback(m_feedback.linkLines, std::make_pair(from, to));
    UpdateFeedback(LinkToolClientRegion(from, to));
}

void CLayoutBase::DrawLinkRubberBandTool()
{
    DrawLinkTool(m_ptLinkStart, m_ptLinkEnd);
    DrawLinkTool(m_ptLinkStart, m_ptDrag);
    m_ptLinkEnd = m_ptDrag;
}

QRect CLayoutBase::GripClientRect(const QPoint& point) const
{
    const int half = std::max(1, GetGripSize() - GetGripMargin());
    return DocToClient(QRect(point - QPoint(half, half), QSize(2 * half, 2 * half))).normalized().adjusted(-2, -2, 2, 2);
}

QRect CLayoutBase::LinkToolClientRect(const QPoint& from, const QPoint& to) const
{
    // The arrow head reaches 10 units beyond the line's end.
    constexpr int head = 12;
    const QRect box = QRect(from, to).normalized().adjusted(-head, -head, head, head);
    return DocToClient(box).normalized().adjusted(-3, -3, 3, 3);
}

QRegion CLayoutBase::LinkToolClientRegion(const QPoint& from, const QPoint& to) const
{
    // A long line is covered by the boxes of its pieces rather than by one box over its whole
    // span: a diagonal line then repaints a band of the page, not half of it.
    constexpr double PieceLength = 48.0;
    const double length = QLineF(DocToClient(from), DocToClient(to)).length();
    const int pieces = std::clamp(int(length / PieceLength), 1, 64);
    QRegion area;
    QPoint pieceStart = from;
    for (int i = 1; i <= pieces; ++i) {
        const QPoint pieceEnd = from + (to - from) * i / pieces;
        area += LinkToolClientRect(pieceStart, pieceEnd);
        pieceStart = pieceEnd;
    }
    return area;
}

void CLayoutBase::PaintFeedbackOverlay(QPainter& painter) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const auto& [from, to] : m_feedback.linkLines)
        const_cast<CLayoutBase*>(this)->DrawLinkArrow(&painter, from, to);
    if (m_pSelectedAccessPoint) {
        if (m_feedback.vertexAt)
            m_pSelectedAccessPoint->DrawRubberBandGrip(&painter, &*m_feedback.vertexAt, m_nSelVertex, LayoutZoneMode);
        if (m_feedback.outlineShift) {
            painter.save();
            painter.translate(*m_feedback.outlineShift);
            m_pSelectedAccessPoint->DrawRubberBandPoly(&painter, LayoutZoneMode);
            painter.restore();
        }
        const int half = std::max(1, GetGripSize() - GetGripMargin());
        painter.setCompositionMode(QPainter::RasterOp_NotDestination);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        for (const QPoint& grip : m_feedback.grips)
            painter.drawRect(QRect(grip - QPoint(half, half), QSize(2 * half, 2 * half)));
    }
    painter.restore();
}

void CLayoutBase::UpdateFeedback(const QRegion& clientArea)
{
    m_feedbackOnly += clientArea;
    viewport()->update(clientArea);
}

// ---------------------------------------------------------------- invalidation and the page buffer

void CLayoutBase::InvalidateClient(const QRect& clientRect)
{
    m_feedbackOnly -= clientRect;
    viewport()->update(clientRect);
}

void CLayoutBase::InvalidateDocumentRect(const QRect& rect)
{
    InvalidateClient(DocToClient(rect).normalized().adjusted(-1, -1, 1, 1));
}

void CLayoutBase::InvalidateElementRect(const CLayoutObject* object)
{
    if (!object)
        return;
    const int margin = int(std::floor(m_nGripSize * m_fPixelsPerMM));
    InvalidateClient(DocToClient(*object->GetRect()).normalized().adjusted(-margin, -margin, margin, margin));
}

void CLayoutBase::InvalidateLinkList(const CLayoutObjectList* links)
{
    if (!links)
        return;
    for (const CLayoutObject* link : *links)
        InvalidateElementRect(link);
}

void CLayoutBase::PaintPageBuffer(const QRegion& region)
{
    const qreal ratio = viewport()->devicePixelRatioF();
    const QSize pixels = viewport()->size() * ratio;
    const QTransform transform = DocumentTransform();
    QRegion painted = region;
    if (m_pageBuffer.size() != pixels || m_pageTransform != transform || !m_pageBufferValid) {
        if (m_pageBuffer.size() != pixels)
            m_pageBuffer = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        m_pageBuffer.setDevicePixelRatio(ratio);
        painted = QRegion(viewport()->rect());
    }
    QPainter painter(&m_pageBuffer);
    painter.setClipRegion(painted);
    painter.setWorldTransform(transform);
    OnDraw(&painter);
    m_pageTransform = transform;
    m_pageBufferValid = true;
}

void CLayoutBase::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    if (GetMapMode() == MapNone) {
        // The page has no size yet: the desk alone, and OnDraw, which places nothing.
        painter.fillRect(event->rect(), QApplication::palette().color(QPalette::Dark));
        OnDraw(&painter);
        return;
    }
    const QTransform transform = DocumentTransform();
    // Feedback alone, or a drag of the trackers, shows over the page as it was painted.
    const bool dragging = m_tracker.IsTracking() || m_bandTracker.IsTracking();
    const bool pageUnchanged = m_pageBufferValid && m_pageTransform == transform
                               && m_pageBuffer.size() == viewport()->size() * viewport()->devicePixelRatioF()
                               && (dragging || (event->region() - m_feedbackOnly).isEmpty());
    m_feedbackOnly = QRegion();
    if (m_bDoubleBuffer) {
        if (!pageUnchanged)
            PaintPageBuffer(event->region());
        // Rectangle by rectangle: the area of a feedback line is a band, not its bounding box.
        for (const QRect& area : event->region())
            painter.drawImage(area, m_pageBuffer,
                              QRectF(QPointF(area.topLeft()) * m_pageBuffer.devicePixelRatio(),
                                     QSizeF(area.size()) * m_pageBuffer.devicePixelRatio()));
    } else {
        m_pageBufferValid = false;
        painter.setWorldTransform(transform);
        OnDraw(&painter);
    }
    painter.setWorldTransform(transform);
    PaintFeedbackOverlay(painter);
    painter.resetTransform();
    m_tracker.PaintFeedback(&painter);
    m_bandTracker.PaintFeedback(&painter);
    if (QTracker* tracker = GetActiveTracker())
        tracker->PaintFeedback(painter);
}

void CLayoutBase::OnPrepareDC(QPainter* dc)
{
    CDocumentDrawingView::OnPrepareDC(dc);
    if (!QBufferDC::IsPrinting(dc) && GetMapMode() != MapNone)
        dc->setWorldTransform(DrawingTransform());
}

// ---------------------------------------------------------------- copy and export

QByteArray CLayoutBase::RecordPage(const std::function<void(QPainter*)>& draw, const QSize& size, const QRect* clip)
{
    if (size.isEmpty())
        return {};
    QByteArray svg;
    QBuffer buffer(&svg);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    // A unit is a tenth of a millimetre: the drawing keeps the page's size on paper.
    generator.setResolution(254);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    const int alertDrawing = BeginPagePicture();
    m_bDoubleBuffer = 0;
    {
        QPainter painter(&generator);
        if (painter.isActive()) {
            painter.setWorldTransform(QTransform(1, 0, 0, -1, 0, size.height()));
            painter.setClipRect(clip ? clip->normalized() : QRect(QPoint(0, 0), size));
            draw(&painter);
        }
    }
    m_bDoubleBuffer = 1;
    EndPagePicture(alertDrawing);
    return svg;
}

QByteArray CLayoutBase::CreateEMFFromView()
{
    return RecordPage([this](QPainter* dc) { OnDraw(dc); }, DocumentSize(), nullptr);
}

QByteArray CLayoutBase::CreateEMFFromRect(QSize size, const QRect& rect, const CLayoutObjectList* list, int background)
{
    UnSelectAll();
    if (size.width() + size.height() == 0)
        size = DocumentSize();
    return RecordPage([&](QPainter* dc) { DrawElements(size, dc, list, background, background, 0); }, size, &rect);
}

QImage CLayoutBase::RenderPageAtScreenScale()
{
    return RenderPage((QSizeF(DocumentSize()) * (GetPixelsPerMM() / 10.0)).toSize());
}

QImage CLayoutBase::RenderPageAtDocumentScale()
{
    return RenderPage(DocumentSize());
}

QImage CLayoutBase::RenderRegion(const QSize& pixels, const QRect& region)
{
    QImage image(pixels, QImage::Format_RGB32);
    if (image.isNull() || region.isEmpty())
        return {};
    image.fill(Qt::white);
    const double scale = std::min(double(pixels.width()) / region.width(), double(pixels.height()) / region.height());
    const double left = (pixels.width() - region.width() * scale) / 2;
    const double bottom = (pixels.height() - region.height() * scale) / 2;
    const int alertDrawing = BeginPagePicture();
    {
        QPainter painter(&image);
        painter.setWorldTransform(QTransform(scale, 0, 0, -scale, left - region.left() * scale,
                                             pixels.height() - bottom + region.top() * scale));
        painter.setClipRect(region);
        OnDraw(&painter);
    }
    EndPagePicture(alertDrawing);
    return image;
}

QImage CLayoutBase::RenderPage(const QSize& pixels)
{
    const QSize page = DocumentSize();
    QImage image(pixels, QImage::Format_RGB32);
    if (image.isNull() || page.isEmpty())
        return {};
    image.fill(Qt::white);
    const int alertDrawing = BeginPagePicture();
    {
        QPainter painter(&image);
        const double scaleX = double(pixels.width()) / page.width();
        const double scaleY = double(pixels.height()) / page.height();
        painter.setWorldTransform(QTransform(scaleX, 0, 0, -scaleY, 0, pixels.height()));
        painter.setClipRect(QRect(QPoint(0, 0), page));
        OnDraw(&painter);
    }
    EndPagePicture(alertDrawing);
    return image;
}

int CLayoutBase::BeginPagePicture()
{
    const int alertDrawing = m_bAlertDrawing;
    m_bDrawShadow = 0;
    m_bAlertDrawing = 0;
    m_pagePicture = true;
    return alertDrawing;
}

void CLayoutBase::EndPagePicture(int alertDrawing)
{
    m_pagePicture = false;
    m_bDrawShadow = 1;
    m_bAlertDrawing = alertDrawing;
}

void CLayoutBase::OnEditCopy()
{
    const QByteArray svg = CreateEMFFromView();
    if (svg.isEmpty())
        return;
    // The picture beside it at the screen's resolution, for programs that take no SVG.
    const QImage image = RenderPage((QSizeF(DocumentSize()) * (m_fPixelsPerMM / 10.0)).toSize());
    auto* data = new QMimeData;
    data->setData(QStringLiteral("image/svg+xml"), svg);
    if (!image.isNull())
        data->setImageData(image);
    QApplication::clipboard()->setMimeData(data);
}

// ---------------------------------------------------------------- printing

double CLayoutBase::PrintScale(const QSize& page, const QRect& printRect)
{
    if (page.width() <= 0 || page.height() <= 0 || printRect.isEmpty())
        return 0.0;
    return std::min(double(printRect.width()) / page.width(), double(printRect.height()) / page.height());
}

void CLayoutBase::OnPrint(QPainter* dc, const QRect& printRect)
{
    m_rcPrint = printRect;
    const QSize page = DocumentSize();
    const double scale = PrintScale(page, printRect);
    if (scale <= 0.0)
        return;
    dc->save();
    dc->setWorldTransform(
        QTransform(scale, 0, 0, -scale, printRect.left(), printRect.top() + page.height() * scale));
    dc->setClipRect(QRect(QPoint(0, 0), page));
    OnDraw(dc);
    dc->restore();
}

void CLayoutBase::PrintOnPrinter(QPrinter* printer)
{
    if (!printer)
        return;
    printer->setFromTo(1, 1);
    QPainter painter(printer);
    if (!painter.isActive())
        return;
    const QRect paper = printer->pageLayout().paintRectPixels(printer->resolution());
    OnPrint(&painter, QRect(QPoint(0, 0), paper.size()));
}

void CLayoutBase::OnFilePrint()
{
    IDocumentDialogs* dialogs = GetDocument() ? GetDocument()->GetDialogs() : nullptr;
    if (!dialogs)
        return;
    QPrinter printer;
    if (dialogs->ChoosePrinter(this, printer))
        PrintOnPrinter(&printer);
}

void CLayoutBase::OnFilePrintPreview()
{
    IDocumentDialogs* dialogs = GetDocument() ? GetDocument()->GetDialogs() : nullptr;
    if (!dialogs)
        return;
    QPrinter printer;
    dialogs->ShowPrintPreview(this, printer, [this](QPrinter* target) { PrintOnPrinter(target); });
}

} // namespace LayoutMatrixUI
