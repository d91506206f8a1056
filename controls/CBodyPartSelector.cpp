#include "controls/CBodyPartSelector.h"

#include "platform/QtIntervalTimer.h"

#include <QFontDatabase>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace CustomUICtrls {

namespace {

constexpr int kFadeTimerInterval = 16;
constexpr int kFadeFrames = 36;

QImage loadBodyPicture(const char* name)
{
    return QImage(QStringLiteral(":/BODY/") + QLatin1String(name)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The label font: the heavy faces the picture was laid out with, else a bold face every
// system here has.
QFont labelFont(int tenthsOfPoint)
{
    QFont font;
    const QStringList families = QFontDatabase::families();
    if (families.contains(QStringLiteral("Segoe UI Black")))
        font.setFamily(QStringLiteral("Segoe UI Black"));
    else if (families.contains(QStringLiteral("Arial Black")))
        font.setFamily(QStringLiteral("Arial Black"));
    else {
        font.setFamily(QStringLiteral("DejaVu Sans"));
        font.setBold(true);
    }
    font.setPointSizeF(tenthsOfPoint / 10.0);
    return font;
}

void drawMarker(QPainter& painter, int shape, const QPoint& centre, int halfSize)
{
    if (shape == 0)
        painter.drawEllipse(centre, halfSize, halfSize);
    else
        painter.drawRect(QRect(centre - QPoint(halfSize, halfSize), QSize(2 * halfSize, 2 * halfSize)));
}

} // namespace

const std::array<BodyPart, 29>& BodyParts()
{
    static const std::array<BodyPart, 29> parts{{
        {0, 0, 0, 175, 47, 15},   {1, 0, 0, 195, 53, 15},   {2, 0, 0, 187, 92, 15},   {3, 0, 1, 150, 76, 15},
        {4, 0, 1, 171, 120, 25},  {5, 0, 0, 250, 151, 15},  {6, 0, 1, 177, 311, 25},  {7, 0, 0, 173, 172, 20},
        {8, 0, 0, 192, 183, 20},  {9, 0, 0, 176, 260, 55},  {10, 0, 0, 211, 332, 55}, {11, 0, 1, 240, 149, 55},
        {12, 0, 1, 255, 215, 40}, {13, 0, 1, 62, 339, 20},  {14, 0, 1, 68, 272, 25},  {15, 0, 0, 265, 292, 20},
        {16, 0, 0, 36, 405, 15},  {17, 0, 0, 315, 411, 15}, {18, 0, 1, 312, 404, 20}, {19, 0, 1, 36, 404, 20},
        {20, 0, 0, 306, 355, 20}, {21, 0, 0, 54, 365, 20},  {22, 0, 0, 293, 366, 20}, {23, 0, 1, 292, 362, 20},
        {24, 0, 1, 51, 362, 20},  {25, 0, 0, 214, 426, 20}, {26, 0, 0, 205, 513, 20}, {27, 0, 0, 203, 575, 30},
        {28, 0, 1, 143, 568, 20},
    }};
    return parts;
}

QRect BodyPartCrop(int index)
{
    if (index < 0 || index >= int(BodyParts().size()))
        return {};
    const BodyPart& part = BodyParts()[index];
    const int left = std::max(part.x - 128, 0);
    const int top = std::max(part.y - 64, 0);
    return QRect(left, top, std::min(left + 256, CBodyPartSelector::PictureWidth) - left,
                 std::min(top + 128, CBodyPartSelector::PictureHeight) - top);
}

bool GetBodyPartImage(int index, QImage& image)
{
    const QRect crop = BodyPartCrop(index);
    if (crop.isEmpty())
        return false;
    const BodyPart& part = BodyParts()[index];
    QImage picture = loadBodyPicture(part.view == 0 ? "front" : "back");
    image = QImage();
    if (picture.isNull())
        return false;
    {
        QPainter painter(&picture);
        painter.setPen(QPen(QColor(0, 255, 0), 3));
        painter.setBrush(Qt::NoBrush);
        const int radius = part.diameter / 2;
        painter.drawEllipse(QPoint(part.x, part.y), radius, radius);
    }
    image = QImage(crop.size(), picture.format());
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.drawImage(QPoint(0, 0), picture, crop);
    return !image.isNull();
}

CBodyPartSelector::CBodyPartSelector(QWidget* parent, std::unique_ptr<IIntervalTimer> fadeTimer)
    : QWidget(parent)
    , m_fadeTimer(fadeTimer ? std::move(fadeTimer) : std::make_unique<QtIntervalTimer>())
    , m_flipIcon(loadBodyPicture("flip"))
    , m_front(loadBodyPicture("front"))
    , m_back(loadBodyPicture("back"))
{
    // Every pixel is painted by the control itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

CBodyPartSelector::~CBodyPartSelector() = default;

QRect CBodyPartSelector::GetPictureRect() const
{
    const QRect client = rect();
    const int pw = m_front.isNull() ? PictureWidth : m_front.width();
    const int ph = m_front.isNull() ? PictureHeight : m_front.height();
    if (client.width() * ph <= client.height() * pw) {
        const int height = client.width() * ph / pw;
        return QRect(0, (client.height() - height) / 2, client.width(), height);
    }
    const int width = client.height() * pw / ph;
    return QRect((client.width() - width) / 2, 0, width, client.height());
}

QRect CBodyPartSelector::GetFlipButtonRect() const
{
    const QRect picture = GetPictureRect();
    const int q = picture.width() / 4;
    const int right = picture.left() + picture.width();
    const int bottom = int(q / 180.0 * 180.0 + 5.0);
    return QRect(QPoint(right - q - 5, 5), QPoint(right - 5 - 1, bottom - 1));
}

CBodyPartSelector::Marker CBodyPartSelector::markerOf(const BodyPart& part, const QRect& picture)
{
    const double sx = picture.width() / double(PictureWidth);
    const double sy = picture.height() / double(PictureHeight);
    return {QPoint(picture.left() + int(part.x * sx), picture.top() + int(part.y * sy)), int((part.diameter / 2) * sx)};
}

QRect CBodyPartSelector::GetHitBox(const BodyPart& part) const
{
    const Marker marker = markerOf(part, GetPictureRect());
    const int h = marker.halfSize;
    return QRect(marker.centre - QPoint(h, h), QSize(2 * h, 2 * h));
}

int CBodyPartSelector::HitTest(int x, int y) const
{
    if (!isEnabled())
        return NotAnyPart;
    if (m_animating)
        return Animating;
    const QPoint point(x, y);
    if (m_flipEnabled && GetFlipButtonRect().contains(point))
        return FlipButton;
    for (const BodyPart& part : BodyParts())
        if (part.view == m_view && GetHitBox(part).contains(point))
            return part.id;
    return NotAnyPart;
}

void CBodyPartSelector::SelectPart(int index)
{
    if (index < 0 || index >= int(BodyParts().size())) {
        m_selected = nullptr;
        update();
        return;
    }
    const BodyPart& part = BodyParts()[index];
    if (part.view != m_view) {
        m_selected = nullptr;
        m_labelText.clear();
        if (m_animationEnabled)
            startFade();
        else
            m_view = part.view;
    }
    m_selected = &part;
    update();
}

void CBodyPartSelector::ToggleView()
{
    m_selected = nullptr;
    if (m_animationEnabled)
        startFade();
    else
        m_view = 1 - m_view;
    update();
}

void CBodyPartSelector::SetColors(const QColor& selection, const QColor& region)
{
    m_selectionColour = selection;
    m_regionColour = region;
    update();
}

void CBodyPartSelector::startFade()
{
    const BodyPart* selected = m_selected;
    m_selected = nullptr;
    m_fadeImage = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    {
        QPainter painter(&m_fadeImage);
        paintBody(painter);
    }
    m_selected = selected;
    m_animating = 1;
    m_frame = 0;
    m_fadeTimer->Start(kFadeTimerInterval, [this] { fadeStep(); });
}

void CBodyPartSelector::fadeStep()
{
    if (m_frame < kFadeFrames) {
        const QImage& other = pictureOf(1 - m_view);
        if (!m_fadeImage.isNull() && !other.isNull()) {
            QPainter painter(&m_fadeImage);
            painter.setOpacity(m_frame / 255.0);
            painter.drawImage(GetPictureRect(), other);
        }
        ++m_frame;
        update();
        return;
    }
    m_fadeTimer->Stop();
    m_frame = 0;
    m_animating = 0;
    m_fadeImage = QImage();
    m_view = 1 - m_view;
    update();
}

void CBodyPartSelector::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_animating && !m_fadeImage.isNull())
        painter.drawImage(0, 0, m_fadeImage);
    else
        paintBody(painter);
}

void CBodyPartSelector::paintBody(QPainter& painter)
{
    const QRect client = rect();
    if (m_front.isNull() || m_back.isNull()) {
        painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
        painter.setBrush(palette().color(QPalette::Dark));
        painter.drawRect(client.adjusted(0, 0, -1, -1));
        painter.drawLine(client.topLeft(), client.bottomRight());
        painter.drawLine(client.bottomLeft(), client.topRight());
        return;
    }
    painter.fillRect(client, palette().color(m_background));
    const QRect picture = GetPictureRect();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(picture, pictureOf(m_view));
    painter.setPen(QPen(m_regionColour, 2));
    painter.setBrush(Qt::NoBrush);
    for (const BodyPart& part : BodyParts()) {
        if (part.view != m_view)
            continue;
        const Marker marker = markerOf(part, picture);
        drawMarker(painter, part.shape, marker.centre, marker.halfSize);
    }
    paintSelection(painter, picture);
    if (m_flipEnabled)
        painter.drawImage(GetFlipButtonRect(), m_flipIcon);
}

void CBodyPartSelector::paintSelection(QPainter& painter, const QRect& picture)
{
    if (!m_selected)
        return;
    const BodyPart& part = *m_selected;
    const double sx = picture.width() / double(PictureWidth);
    const int r = int(part.diameter * 0.5 * sx);
    const QPoint centre(picture.left() + int(part.x * sx), picture.top() + int(picture.height() / 717.0 * part.y));
    const QPen pen(m_selectionColour, 2);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    drawMarker(painter, part.shape, centre, r);
    if (m_labelText.isEmpty())
        return;
    painter.setFont(labelFont(std::clamp(picture.height() / 6, 65, 120)));
    const bool leftOfCentre = picture.width() / 2.5 > centre.x();
    QRect label(QPoint(4, centre.y() + 2 * r), QPoint(picture.width() / 2 - 1, centre.y() + 2 * r));
    if (centre.y() > picture.height())
        label.translate(0, -2 * r);
    if (leftOfCentre)
        label.translate(label.width() / 2, 0);
    const QRect text = painter.fontMetrics().boundingRect(QRect(label.left(), label.top(), label.width(), 10000),
                                                          Qt::TextWordWrap | Qt::AlignLeft, m_labelText);
    label = QRect(label.left(), label.top(), text.width() + 5, text.height() + 5);
    painter.fillRect(label, palette().color(QPalette::Base));
    painter.setPen(Qt::black);
    painter.drawText(label, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, m_labelText);
    painter.setPen(pen);
    painter.drawRect(label);
    const QPoint edge = leftOfCentre ? QPoint(label.left(), label.center().y()) : QPoint(label.right(), label.center().y());
    painter.drawLine(edge, QPoint(centre.x() - r, centre.y()));
}

void CBodyPartSelector::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    update();
}

void CBodyPartSelector::mousePressEvent(QMouseEvent* event)
{
    emit clicked(event->position().toPoint());
    QWidget::mousePressEvent(event);
}

} // namespace CustomUICtrls
