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

CSplashWindow::CSplashWindow(std::unique_ptr<IIntervalTimer> animationTimer, std::unique_ptr<IIntervalTimer> showTimer,
                             QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_animation(animationTimer ? std::move(animationTimer) : std::make_unique<QtIntervalTimer>())
    , m_showTimer(showTimer ? std::move(showTimer) : std::make_unique<QtIntervalTimer>())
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
    m_started = true;
    if (!m_text.isEmpty())
        layOutText();
    if (m_stepped)
        showBar();
    show();
    qDebug().noquote() << QStringLiteral("\nDone!");
    return true;
}

void CSplashWindow::StartAfter(int delayMs, std::function<QImage()> readPicture, float x, float y)
{
    m_pendingShow = [this, readPicture = std::move(readPicture), x, y] {
        SetBitmap(readPicture(), x, y);
        if (!Start())
            qDebug().noquote() << QStringLiteral("\nThe splash window has no picture: start-up goes on without it.");
    };
    m_showTimer->Start(delayMs, [this] { showPending(); });
}

void CSplashWindow::showPending()
{
    m_showTimer->Stop();
    const std::function<void()> show = std::move(m_pendingShow);
    m_pendingShow = nullptr;
    if (show)
        show();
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
    m_showTimer->Stop();
    m_pendingShow = nullptr;
    hide();
    m_started = false;
    // The bar belongs to the window's showing; the next start makes a new one.
    delete m_progress;
    m_progress = nullptr;
    m_stepped = false;
    m_position = 0;
    m_barColor = QColor();
}

int CSplashWindow::HiddenWhile(QWidget* splash, const std::function<int()>& show)
{
    const QPointer<CSplashWindow> waiting = qobject_cast<CSplashWindow*>(splash);
    const bool delayed = waiting && waiting->m_showTimer->IsActive();
    if (delayed)
        waiting->m_showTimer->Stop();
    const QPointer<QWidget> window = splash && splash->isVisible() ? splash : nullptr;
    if (window)
        window->hide();
    const int answer = show();
    if (window)
        window->show();
    if (delayed && waiting && waiting->m_pendingShow)
        waiting->m_showTimer->Start(0, [splash = waiting.data()] { splash->showPending(); });
    return answer;
}

void CSplashWindow::OnStep(int position, const QString& text)
{
    m_animation->Stop();
    ShowStep(position, text);
}

void CSplashWindow::ShowStep(int position, const QString& text)
{
    m_position = position;
    m_stepped = true;
    if (text.isNull() || text == m_text) {
        if (m_started)
            showBar();
        return;
    }
    // A window not started yet only keeps the text: measuring it would wait for the fonts.
    if (!m_started) {
        m_text = text;
        return;
    }
    showBar();
    // Only where the old text or the new one stands changes: the rest of the picture and the
    // bar stay on the screen.
    const QRect previous = textBounds();
    m_text = text;
    layOutText();
    repaint(previous.united(textBounds()));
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
    m_position = qBound(0, m_position + m_animationStep, 100);
    if (m_progress)
        m_progress->setValue(m_position);
    if (--m_ticksLeft <= 0)
        m_animation->Stop();
}

void CSplashWindow::OnBarColor(const QColor& color)
{
    m_barColor = color;
    m_stepped = true;
    if (m_started)
        showBar();
}

void CSplashWindow::showBar()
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
    m_progress->setValue(m_position);
    if (m_barColor.isValid() && m_progress->palette().color(QPalette::Highlight) != m_barColor) {
        QPalette palette = m_progress->palette();
        palette.setColor(QPalette::Highlight, m_barColor);
        m_progress->setPalette(palette);
    }
}

bool CSplashWindow::event(QEvent* event)
{
    if (event->type() != vdml::CProgressEvent::EventType)
        return QWidget::event(event);
    const auto* progress = static_cast<vdml::CProgressEvent*>(event);
    ShowStep(int(progress->GetPosition()), progress->GetText());
    return true;
}

void CSplashWindow::layOutText()
{
    if (m_textDpi != logicalDpiY()) {
        m_textDpi = logicalDpiY();
        m_textFont = QFont(QStringLiteral("Arial"));
        m_textFont.setStyleHint(QFont::SansSerif);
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
