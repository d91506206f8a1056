#include "modules/pldiagram/CSSplitter.h"

#include "platform/CSettingsStore.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>

CSSplitter::CSSplitter(int id, QWidget* parent, const QString& profileFolder)
    : QWidget(parent), m_id(id), m_profileFolder(profileFolder), m_tracker(new QWidget(this))
{
    setObjectName(QStringLiteral("splitter%1").arg(id));
    setMouseTracking(true);
    // Focus is taken by the drag itself, once the window that had it is remembered.
    setFocusPolicy(Qt::NoFocus);
    // The band is painted from the drag's state with the 3D face colour, over both panes.
    m_tracker->setAutoFillBackground(true);
    m_tracker->setBackgroundRole(QPalette::Button);
    m_tracker->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_tracker->hide();
}

CSSplitter::~CSSplitter()
{
    if (!m_lowerRect.isEmpty())
        Profile().WriteInt(ProfileSection(m_id), ProfileEntry(), quint32(m_lowerRect.height()));
}

CSettingsStore CSSplitter::Profile() const
{
    return CSettingsStore(QStringLiteral("Software\\Qentar\\Qentar"), m_profileFolder);
}

QString CSSplitter::ProfileSection(int id)
{
    return QStringLiteral("splt\\init_h%1").arg(id);
}

QString CSSplitter::ProfileEntry()
{
    return QStringLiteral("HorizSplitPos");
}

void CSSplitter::SetHorizontalPanes(QWidget* upper, QWidget* lower, int defaultLowerHeight)
{
    m_upper = upper;
    m_lower = lower;
    for (QWidget* pane : {upper, lower})
        if (pane && pane->parentWidget() != this)
            pane->setParent(this);
    SetMinimumPaneHeights(1, 1);
    defaultLowerHeight = std::max(defaultLowerHeight, 0);
    const quint32 stored = Profile().GetInt(ProfileSection(m_id), ProfileEntry(), quint32(defaultLowerHeight));
    // A height no window has is a damaged profile: the default serves instead.
    m_lowerHeight = stored > 100000 ? defaultLowerHeight : int(stored);
    Place(Clamp(height() - 1 - m_lowerHeight));
    for (QWidget* pane : {upper, lower})
        if (pane)
            pane->show();
    m_tracker->raise();
}

void CSSplitter::SetMinimumPaneHeights(int upper, int lower)
{
    m_minUpper = std::max(upper, 0);
    m_minLower = std::max(lower, 0);
    if (m_upper || m_lower)
        Place(Clamp(height() - 1 - m_lowerHeight));
}

QRect CSSplitter::GetTrackerRect() const
{
    return m_dragging ? m_tracker->geometry() : QRect();
}

// Each pane keeps its minimum height: the upper pane ends 3 pixels above the bar's line, the
// lower one starts a pixel below it.
int CSSplitter::Clamp(int y) const
{
    const int lowest = m_minUpper + 2;
    const int highest = height() - 1 - m_minLower;
    return highest < lowest ? lowest : std::clamp(y, lowest, highest);
}

void CSSplitter::Place(int y)
{
    m_barY = y;
    const int lowerTop = y + 1;
    m_lowerRect = QRect(0, lowerTop, width(), std::max(height() - lowerTop, 0));
    m_upperRect = QRect(0, 0, width(), std::max(lowerTop - BarThickness, 0));
    if (m_upper)
        m_upper->setGeometry(m_upperRect);
    if (m_lower)
        m_lower->setGeometry(m_lowerRect);
    update();
}

void CSSplitter::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_upper || m_lower)
        Place(Clamp(height() - 1 - m_lowerHeight));
}

void CSSplitter::mousePressEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    if (event->button() != Qt::LeftButton || !BarRect().contains(point)) {
        QWidget::mousePressEvent(event);
        return;
    }
    m_dragging = true;
    m_previousFocus = QApplication::focusWidget();
    setFocus(Qt::MouseFocusReason);
    grabMouse(Qt::SizeVerCursor);
    MoveTracker(point.y());
    m_tracker->show();
    m_tracker->raise();
}

void CSSplitter::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    if (BarRect().contains(point) || m_dragging)
        setCursor(Qt::SizeVerCursor);
    else
        unsetCursor();
    if (m_dragging)
        MoveTracker(point.y());
}

void CSSplitter::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_dragging) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    EndDrag();
    Place(Clamp(event->position().toPoint().y()));
    m_lowerHeight = m_lowerRect.height();
}

void CSSplitter::keyPressEvent(QKeyEvent* event)
{
    if (!m_dragging || event->key() != Qt::Key_Escape) {
        QWidget::keyPressEvent(event);
        return;
    }
    EndDrag();
    if (m_previousFocus)
        m_previousFocus->setFocus(Qt::OtherFocusReason);
}

void CSSplitter::MoveTracker(int y)
{
    m_tracker->setGeometry(0, Clamp(y) - 1, width(), BarThickness);
}

void CSSplitter::EndDrag()
{
    m_dragging = false;
    m_tracker->hide();
    releaseMouse();
}
