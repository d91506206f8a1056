// The drawing of the access-point view: the page, its background and the access points, on
// the screen, as a picture and on paper, and how the view follows the document.
#include "riskui/CMovrekView.h"

#include "app/CViewMessage.h"
#include "services/IAppInterface.h"
#include "controls/QBufferDC.h"
#include "document/CMovrekDoc.h"
#include "document/IDocumentFrame.h"
#include "platform/MessageBoxStyles.h"
#include "riskdata/CRiskZone.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <QPrinter>
#include <QScreen>

#include <cmath>

using RisksAssessmentSpace::CRiskZone;

namespace RiskAssessmentUI {

namespace {

constexpr qintptr AccessPointsChangedHint = 1;
constexpr qintptr HazardsChangedHint = 2;

} // namespace

CMovrekView::CMovrekView(QWidget* parent) : CDocumentDrawingView(parent)
{
    SetPresets(ZoomPresets());
    SetScrollSizes(MapLoMetric, QSize(DefaultPageWidth, DefaultPageHeight));
    recomputeGripSize();
}

CMovrekView::~CMovrekView()
{
    DestroyPropertyDlg();
}

const QList<float>& CMovrekView::ZoomPresets()
{
    static const QList<float> presets{0.15f, 0.35f, 0.5f, 0.7f, 1.0f, 1.4f, 2.0f, 2.8f, 4.0f, 5.6f, 8.0f, 9.0f, 10.0f};
    return presets;
}

// ---------------------------------------------------------------- following the document

void CMovrekView::OnInitialUpdate()
{
    m_selectedAccessPoint = nullptr;
    m_grabbedVertex = nullptr;
    LoadProjectCursors();
    SetPresets(ZoomPresets());
    if (CMovrekDoc* document = GetDocument())
        EnableGrid(document->GetGridStatus() != 0);
    QSize size;
    setPageSize(GetImageSize(size) && !size.isEmpty() ? size : QSize(DefaultPageWidth, DefaultPageHeight));
    recomputeGripSize();
    emit pageSizeChanged(GetPageSize());
    FitWhenShown();
}

void CMovrekView::OnUpdate(QWidget*, qintptr hint, CObject*)
{
    forgetLostSelection();
    if (hint == AccessPointsChangedHint || hint == HazardsChangedHint) {
        viewport()->update();
        return;
    }
    const float zoom = GetZoom();
    QSize size;
    if (GetImageSize(size) && !size.isEmpty()) {
        setPageSize(size);
        // The scroll sizes come back at zoom 1: the fit sets them for a factor, which is then
        // the user's again, unless the view still waits to be fitted when shown.
        OnViewZoomtowindow();
        if (!IsFitPending())
            ZoomTo(zoom);
    } else {
        setPageSize(QSize(DefaultPageWidth, DefaultPageHeight));
    }
    viewport()->update();
    recomputeGripSize();
    UpdateZonePane();
}

void CMovrekView::setPageSize(const QSize& size)
{
    SetScrollSizes(MapLoMetric, size);
}

void CMovrekView::recomputeGripSize()
{
    m_gripMargin = m_gripSize / 2;
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchX() : 96.0;
    m_gripSize = int(dpi / 25.4 * 5.0);
}

int CMovrekView::GetGripSize() const
{
    return int(m_gripSize / GetZoom());
}

int CMovrekView::GetGripMargin() const
{
    return int(m_gripMargin / GetZoom());
}

int CMovrekView::GetImageSize(QSize& size) const
{
    CMovrekDoc* document = GetDocument();
    if (!document)
        return 0;
    if (document->GetBkgImageType() == 1) {
        const CPicture* picture = document->GetBkgImage();
        if (!picture || !picture->GetHandle())
            return 0;
        size = picture->GetImageSize();
        return 1;
    }
    if (document->GetBkgImageType() == 2 && !document->GetBkgWMF().IsEmpty()) {
        size = QSize(document->GetBkgWMF().GetWidth(), document->GetBkgWMF().GetHeight());
        return 1;
    }
    return 0;
}

int CMovrekView::GetZoneIndex(const CRiskZone* zone) const
{
    const CMovrekDoc* document = GetDocument();
    if (!document || !zone)
        return -1;
    const auto& points = document->GetAccessPointsArray();
    for (int i = 0; i < points.GetCount(); ++i)
        if (points.GetAt(i) == zone)
            return i;
    return -1;
}

void CMovrekView::UpdateZonePane()
{
    emit pageSizeChanged(GetPageSize());
    if (CMovrekDoc* document = GetDocument(); document && document->GetFrame())
        document->GetFrame()->UpdateGenericZoneImg();
}

void CMovrekView::OnViewZoomtowindow()
{
    const QSize page = GetPageSize();
    QRect all;
    all.setCoords(0, -15, page.width(), page.height() + 15);
    ZoomToRectangle(all);
}

void CMovrekView::OnViewGrid()
{
    CDocumentDrawingView::OnViewGrid();
    // The project keeps the choice of those who may change it.
    if (CMovrekDoc* document = GetDocument(); document && document->IsEditAllowed())
        document->SetGridStatus(IsGridEnabled() ? 1 : 0);
}

bool CMovrekView::event(QEvent* event)
{
    if (event->type() == QEvent::Type(CViewMessage::ContentsDeleted)) {
        FitWhenShown();
        m_grabbedVertex = nullptr;
        m_selectedAccessPoint = nullptr;
        m_polygonPoints.clear();
        m_drawing = 0;
        event->accept();
        return true;
    }
    return CDocumentDrawingView::event(event);
}

// ---------------------------------------------------------------- painting

void CMovrekView::OnPrepareDC(QPainter* dc)
{
    CDocumentDrawingView::OnPrepareDC(dc);
    if (!QBufferDC::IsPrinting(dc))
        dc->setWorldTransform(DrawingTransform());
}

void CMovrekView::OnDraw(QPainter* dc)
{
    paintPage(dc, DrawingOptions{true, !m_rendering});
}

void CMovrekView::paintPage(QPainter* dc, const DrawingOptions& options)
{
    {
        std::unique_ptr<QBufferDC> buffer;
        if (m_doubleBuffer && !m_rendering)
            buffer = std::make_unique<QBufferDC>(dc);
        QPainter* target = buffer ? buffer->GetDC() : dc;
        if (!target)
            return;
        if (!m_rendering)
            DrawBackground(target);
        const QSize page = GetPageSize();
        target->fillRect(QRect(0, 0, page.width(), page.height()), Qt::white);
        if (m_drawShadowBorder) {
            // Under and right of the page, as paper lying on the desk.
            target->fillRect(QRect(ShadowWidth, -ShadowWidth, page.width(), ShadowWidth), Qt::black);
            target->fillRect(QRect(page.width() + 1, -ShadowWidth, ShadowWidth, page.height()), Qt::black);
        }
        if (CMovrekDoc* document = GetDocument()) {
            if (document->GetBkgImageType() == 1)
                drawPicture(target);
            else if (document->GetBkgImageType() == 2)
                drawMetafile(target);
        }
        DrawGrid(target);
    }
    CMovrekDoc* document = GetDocument();
    if (!options.accessPoints || !document)
        return;
    const QFont& font = document->GetLabelsFont();
    for (const auto& zone : document->GetAccessPointsArray()) {
        if (!zone)
            continue;
        const bool selected = options.selection && zone.get() == m_selectedAccessPoint;
        zone->Draw(dc, &font, selected ? 1 : 0, GetGripSize(), selected ? m_selectedVertex : -1,
                   CRiskZone::DesignOutline);
    }
}

void CMovrekView::DrawBackground(QPainter* dc)
{
    // The desk around the page: everything the painter can reach.
    const QRectF all = dc->worldTransform().inverted().mapRect(QRectF(dc->viewport()));
    dc->fillRect(all, QApplication::palette().color(QPalette::Dark));
}

void CMovrekView::drawPicture(QPainter* dc)
{
    DrawPictureOnPage(dc, GetDocument()->GetBkgImage(), GetPageSize());
}

void CMovrekView::drawMetafile(QPainter* dc)
{
    DrawMetafileOnPage(dc, &GetDocument()->GetBkgWMF(), GetPageSize());
}

void CMovrekView::paintEvent(QPaintEvent* event)
{
    CDocumentDrawingView::paintEvent(event);
    QPainter painter(viewport());
    painter.setWorldTransform(DrawingTransform());
    drawRubberBand(painter);
}

// ---------------------------------------------------------------- pictures and paper

void CMovrekView::drawBackgroundOnly(QPainter* dc, const QTransform& transform, const DrawingOptions& options)
{
    const bool grid = IsGridEnabled();
    const int shadow = m_drawShadowBorder;
    EnableGrid(false);
    m_drawShadowBorder = 0;
    m_rendering = true;
    dc->setWorldTransform(transform);
    paintPage(dc, options);
    m_rendering = false;
    m_drawShadowBorder = shadow;
    EnableGrid(grid);
}

QImage CMovrekView::CreateImageFromView()
{
    const QSize page = GetPageSize();
    const CMovrekDoc* document = GetDocument();
    const bool blank = !document
        || (document->GetBkgImageType() != 1 && document->GetBkgImageType() != 2
            && document->GetAccessPointCount() == 0);
    if (blank && m_blankPage.size() == page)
        return m_blankPage;
    QImage image(page, QImage::Format_RGB32);
    if (image.isNull())
        return {};
    image.fill(Qt::white);
    QPainter painter(&image);
    // One pixel a unit, y turned down.
    drawBackgroundOnly(&painter, QTransform(1, 0, 0, -1, 0, page.height()), DrawingOptions{true, false});
    painter.end();
    if (blank)
        m_blankPage = image;
    return image;
}

QImage CMovrekView::CreateImageFromZoneRect(const CRiskZone* zone)
{
    if (!zone)
        return {};
    QRect box;
    zone->GetBoundBox(box, CRiskZone::DesignOutline);
    box = box.normalized();
    if (box.width() <= 0 || box.height() <= 0)
        return {};
    QImage image(box.size(), QImage::Format_RGB32);
    if (image.isNull())
        return {};
    image.fill(Qt::white);
    QPainter painter(&image);
    // The box's lower left corner goes to the picture's lower left.
    drawBackgroundOnly(&painter, QTransform(1, 0, 0, -1, -box.left(), box.top() + box.height()),
                       DrawingOptions{false, false});
    return image;
}

void CMovrekView::PrintPage(QPainter& painter, const QRect& target)
{
    const QSize page = GetPageSize();
    if (page.isEmpty() || target.isEmpty())
        return;
    const double scale = std::min(double(target.width()) / page.width(), double(target.height()) / page.height());
    painter.save();
    painter.setClipRect(QRectF(target.topLeft(), QSizeF(page) * scale));
    drawBackgroundOnly(&painter, QTransform(scale, 0, 0, -scale, target.left(), target.top() + page.height() * scale),
                       DrawingOptions{true, false});
    painter.restore();
}

} // namespace RiskAssessmentUI
