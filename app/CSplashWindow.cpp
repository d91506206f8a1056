#include "app/CSplashWindow.h"

#include "complib/CProgressEvent.h"
#include "platform/QtIntervalTimer.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QtDebug>

namespace {
// Centred on the whole area of the screen under the cursor, taskbars included, so the picture
// sits in the middle of the monitor the user looks at.
QPoint centredPosition(const QSize& size)
{
    const QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    QRect area;
    if (screen)
        area = screen->geometry();
    else if (const QScreen* primary = QGuiApplication::primaryScreen())
        area = primary->availableGeometry();
    return {area.left() + (area.width() - size.width()) / 2, area.top() + (area.height() - size.height()) / 2};
}
} // namespace

CSplashWindow::CSplashWindow(std::unique_ptr<IIntervalTimer> animationTimer, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_animation(animationTimer ? std::move(animationTimer) : std::make_unique<QtIntervalTimer>())
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setCursor(Qt::BusyCursor);
}

CSplashWindow::~CSplashWindow()
{
    Hide();
}

void CSplashWindow::SetBitmap(const QImage& picture, float x, float y)
{
    if (picture.isNull() || !m_picture.isNull())
        return;
    m_textOrigin = QPointF(x, y);
    m_picture = picture;
    setFixedSize(m_picture.size());
}

bool CSplashWindow::Start()
{
    if (isVisible()) {
        raise();
        return false;
    }
    qDebug().noquote() << QStringLiteral("\nSplash screen initializing... ");
    if (m_picture.isNull())
        return false;
    move(centredPosition(size()));
    show();
    qDebug().noquote() << QStringLiteral("\nDone!");
    return true;
}

void CSplashWindow::SetStep(int position, const QString& text)
{
    if (text.isNull())
        return;
    QMetaObject::invokeMethod(this, [this, position, text] { OnStep(position, text); }, Qt::QueuedConnection);
}

void CSplashWindow::SetAnimation(int start, int end, int steps)
{
    QMetaObject::invokeMethod(this, [this, start, end, steps] { OnAnimation(start, end, steps); }, Qt::QueuedConnection);
}

void CSplashWindow::SetBarColor(const QColor& color)
{
    QMetaObject::invokeMethod(this, [this, color] { OnBarColor(color); }, Qt::QueuedConnection);
}

void CSplashWindow::Hide()
{
    m_animation->Stop();
    hide();
    // The bar belongs to the window's showing; the next start makes a new one.
    delete m_progress;
    m_progress = nullptr;
}

int CSplashWindow::HiddenWhile(QWidget* splash, const std::function<int()>& show)
{
    const QPointer<QWidget> window = splash && splash->isVisible() ? splash : nullptr;
    if (window)
        window->hide();
    const int answer = show();
    if (window)
        window->show();
    return answer;
}

void CSplashWindow::OnStep(int position, const QString& text)
{
    m_animation->Stop();
    ShowStep(position, text);
}

void CSplashWindow::ShowStep(int position, const QString& text)
{
    ProgressBar()->setValue(position);
    if (!text.isNull() && text != m_text) {
        // Only where the old text or the new one stands changes: the rest of the picture and
        // the bar stay on the screen.
        const QRect previous = textBounds();
        m_text = text;
        layOutText();
        repaint(previous.united(textBounds()));
    }
}

void CSplashWindow::OnAnimation(int start, int end, int steps)
{
    ShowStep(start, QString());
    // No steps would divide by zero: the bar then only moves to the start.
    if (steps <= 0)
        return;
    m_animationStep = (end - start) / steps;
    m_ticksLeft = steps;
    m_animation->Start(AnimationTickMs, [this] { OnAnimationTick(); });
}

void CSplashWindow::OnAnimationTick()
{
    // A bar never leaves its range.
    m_progress->setValue(qBound(m_progress->minimum(), m_progress->value() + m_animationStep, m_progress->maximum()));
    if (--m_ticksLeft <= 0)
        m_animation->Stop();
}

void CSplashWindow::OnBarColor(const QColor& color)
{
    if (!m_progress)
        ShowStep(0, QString());
    QPalette palette = m_progress->palette();
    palette.setColor(QPalette::Highlight, color);
    m_progress->setPalette(palette);
}

QProgressBar* CSplashWindow::ProgressBar()
{
    if (!m_progress) {
        m_progress = new QProgressBar(this);
        // The system's plain bar of chunks: Fusion's animated stripes took most of the repaint
        // each step asks for at once.
        if (QStyle* plain = QStyleFactory::create(QStringLiteral("Windows"))) {
            plain->setParent(m_progress);
            m_progress->setStyle(plain);
        }
        m_progress->setGeometry(58, height() - 20, width() - 63, 16);
        m_progress->setRange(0, 100);
        m_progress->setTextVisible(false);
        m_progress->show();
    }
    return m_progress;
}

bool CSplashWindow::event(QEvent* event)
{
    if (event->type() != vdml::CProgressEvent::EventType)
        return QWidget::event(event);
    const auto* progress = static_cast<vdml::CProgressEvent*>(event);
    ShowStep(int(progress->GetPosition()), progress->GetText());
    return true;
}

QFont CSplashWindow::TextFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    return font;
}

void CSplashWindow::layOutText()
{
    if (m_textDpi != logicalDpiY()) {
        m_textDpi = logicalDpiY();
        m_textFont = TextFont();
        // 10.5 pixels on this screen.
        m_textFont.setPointSizeF(10.5 * 72.0 / m_textDpi);
    }
    m_layout.setText(m_text);
    m_layout.setTextFormat(Qt::PlainText);
    m_layout.prepare(QTransform(), m_textFont);
}

QRect CSplashWindow::textBounds() const
{
    if (m_text.isEmpty())
        return {};
    // The shadow stands one pixel lower and to the left of the text.
    const QPointF origin(m_textOrigin.x(), m_picture.height() - m_textOrigin.y());
    return QRectF(origin, m_layout.size() + QSizeF(1, 1)).toAlignedRect().adjusted(-2, -2, 2, 2);
}

void CSplashWindow::paintEvent(QPaintEvent* event)
{
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, m_picture);
    // The bar's own repaints show the picture beneath it and leave the text alone.
    if (m_text.isEmpty() || !event->rect().intersects(textBounds()))
        return;
    // A new screen gives the text another size.
    if (m_textDpi != logicalDpiY())
        layOutText();
    painter.setFont(m_textFont);
    // White text over a shadow one pixel lower and to the left.
    const QPointF origin(m_textOrigin.x(), m_picture.height() - m_textOrigin.y());
    painter.setPen(Qt::black);
    painter.drawStaticText(origin + QPointF(0, 1), m_layout);
    painter.setPen(Qt::white);
    painter.drawStaticText(origin + QPointF(1, 0), m_layout);
}
