#pragma once

#include "layout/drawing/CLayoutAlert.h"

#include <QPointer>

#include <array>
#include <atomic>
#include <map>
#include <memory>
#include <utility>

class IIntervalTimer;
class QObject;

namespace LayoutMatrixSpace {

class CLayoutElement;

// One alert per element id, drawn over the layout after everything else. Statuses 0 and 1
// blink: on every tick of its timer the manager sends its window a timer event of id GetID,
// whose handler calls UpdateAlerts with the phase alternating.
class CAlertManager
{
public:
    // Pauses the manager for its lifetime, on every way out of a scope that removes elements.
    // A manager paused already stays so, so nested removals leave it paused until the
    // outermost ends.
    class ScopedPause
    {
    public:
        explicit ScopedPause(CAlertManager& manager) : m_manager(manager), m_pausedHere(!manager.IsPaused())
        {
            if (m_pausedHere)
                m_manager.Pause();
        }
        ~ScopedPause()
        {
            if (m_pausedHere)
                m_manager.Continue();
        }
        ScopedPause(const ScopedPause&) = delete;
        ScopedPause& operator=(const ScopedPause&) = delete;

    private:
        CAlertManager& m_manager;
        const bool m_pausedHere;
    };

    // Milliseconds from one blink phase to the next.
    static constexpr unsigned DefaultBlinkTime = 1000;

    // Ticks with the event loop's clock.
    CAlertManager();
    // Ticks with that timer at that period; without a timer or period it never starts.
    explicit CAlertManager(std::unique_ptr<IIntervalTimer> timer, unsigned blinkTime = DefaultBlinkTime);
    CAlertManager(const CAlertManager&) = delete;
    CAlertManager& operator=(const CAlertManager&) = delete;
    // Stops a running timer.
    virtual ~CAlertManager();

    // 1 for an element without alert, which gets one; 0 when the element already has one,
    // whose status becomes the given one and whose icon the given one unless it is null.
    // 0 also for a null element.
    virtual int Add(CLayoutElement* element, quint8 status, const QImage& icon);
    // Non-zero when the element had an alert.
    virtual int Delete(long id);
    // Starts blinking in the window (the layout view, repainted through its update slot); 0
    // while the timer runs, for a destroyed window or a blink time of 0.
    virtual int Start(QObject* window);
    virtual void Pause();
    virtual void Continue();
    // 0 when the timer does not run.
    virtual int Stop();
    virtual bool IsPaused() const { return m_paused.load(); }
    // Every alert in ascending id order, in the colours of the current blink phase; nothing
    // while paused.
    virtual void Draw(QPainter* painter);
    // 1 when the element has an alert; a null icon leaves its icon.
    virtual int SetIcon(long id, const QImage& icon);
    // 1 when the element has an alert.
    virtual int SetStatus(long id, quint8 status);

    // 255 when the element has no alert.
    quint8 GetStatus(long id) const;
    void RemoveAll() { m_alerts.clear(); }
    // Takes the blink phase and has the window repainted; nothing while paused or without
    // alerts.
    void UpdateAlerts(int phase);
    int GetAlertCount() const { return int(m_alerts.size()); }
    unsigned GetBlinkTime() const { return m_blinkTime; }
    static constexpr int GetID() { return 1001; }
    void SetAlertColor(quint32 color) { m_currentColor = color; }

private:
    // The colour (0x00BBGGRR) of the status in the current phase, and whether the icon shows.
    std::pair<quint32, bool> lookOf(quint8 status) const;
    // Alerts whose element has been destroyed are forgotten.
    void dropOrphans();
    void tick();

    std::atomic<bool> m_paused{true};
    const std::array<quint32, 5> m_colorTable;
    quint32 m_currentColor;
    std::map<long, CLayoutAlert> m_alerts;
    std::unique_ptr<IIntervalTimer> m_timer;
    QPointer<QObject> m_window;
    int m_blinkPhase = 0;
    const unsigned m_blinkTime;
};

} // namespace LayoutMatrixSpace
