#pragma once

#include "platform/IIntervalTimer.h"

#include <QColor>
#include <QImage>
#include <QFont>
#include <QPointF>
#include <QStaticText>
#include <QWidget>

#include <functional>
#include <memory>

class QProgressBar;

// The start-up window: the program's picture, a progress bar and the current step's text.
// It lives on the main thread; loaders on worker threads report to it through the queued
// calls SetStep, SetAnimation and SetBarColor, which any thread may make.
class CSplashWindow : public QWidget
{
    Q_OBJECT
public:
    // One animation step each second.
    static constexpr int AnimationTickMs = 1000;

    // A start-up over sooner shows no splash window.
    static constexpr int ShowDelayMs = 400;

    // The animation steps at each interval of its timer, and StartAfter's delay passes as one
    // interval of the other; without them, of the event loop's.
    explicit CSplashWindow(std::unique_ptr<IIntervalTimer> animationTimer = {},
                           std::unique_ptr<IIntervalTimer> showTimer = {}, QWidget* parent = nullptr);
    ~CSplashWindow() override;

    // Only the first picture counts; x is the text's distance from the left edge, y from the bottom.
    void SetBitmap(const QImage& picture, float x, float y);
    // Shows the window centred on the screen under the mouse cursor. False without a picture,
    // or when it is already showing (it is then only brought forward).
    bool Start();
    // Starts the window as Start does once the delay has passed, with the picture read then and
    // the steps reported meanwhile; a Hide before leaves it unshown, and nothing of it is read or
    // laid out: a start that is over by then needs no splash window.
    void StartAfter(int delayMs, std::function<QImage()> readPicture, float x, float y);
    // Moves the bar to position (0 to 100) and shows the text; a null text reports nothing.
    void SetStep(int position, const QString& text);
    // From start to end in the given number of one-second steps.
    void SetAnimation(int start, int end, int steps);
    void SetBarColor(const QColor& color);
    void Hide();
    // Runs show with the splash window (which stays on top) hidden while it shows a message,
    // and shows the window again after it; gives show's answer. A null splash only runs it. A
    // window still waiting for its delay waits for the message, and shows after it: the start
    // was long then.
    static int HiddenWhile(QWidget* splash, const std::function<int()>& show);

    QString GetText() const { return m_text; }

protected:
    // Loaders on worker threads post their progress as vdml::CProgressEvent.
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void OnStep(int position, const QString& text);
    void ShowStep(int position, const QString& text);
    void OnAnimation(int start, int end, int steps);
    void OnAnimationTick();
    void OnBarColor(const QColor& color);
    // The bar and the text show the last step only while the window is started.
    void showBar();
    void showPending();
    // The text laid out once for its paints, at the size the window's screen gives it.
    void layOutText();
    // Where the text and its shadow draw, with a margin for the glyphs' edges.
    QRect textBounds() const;

    QImage m_picture;
    QProgressBar* m_progress = nullptr;
    QString m_text;
    int m_position = 0;
    QColor m_barColor;
    // A step or a bar colour has come since the window was last hidden.
    bool m_stepped = false;
    bool m_started = false;
    std::unique_ptr<IIntervalTimer> m_animation;
    std::unique_ptr<IIntervalTimer> m_showTimer;
    std::function<void()> m_pendingShow;
    int m_animationStep = 0;
    int m_ticksLeft = 0;
    QPointF m_textOrigin{2, 2};
    QFont m_textFont;
    int m_textDpi = 0;
    QStaticText m_layout;
};
