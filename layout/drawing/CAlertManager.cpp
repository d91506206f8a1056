#include "layout/drawing/CAlertManager.h"

#include "layout/CLayoutElement.h"
#include "platform/ColorRef.h"
#include "platform/QtIntervalTimer.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QTimerEvent>

#include <iterator>

namespace LayoutMatrixSpace {

namespace {

const quint32 AlertGrey = RGBValue(60, 60, 60);

} // namespace

CAlertManager::CAlertManager() : CAlertManager(std::make_unique<QtIntervalTimer>()) {}

CAlertManager::CAlertManager(std::unique_ptr<IIntervalTimer> timer, unsigned blinkTime)
    : m_colorTable{RGBValue(255, 0, 0), RGBValue(255, 210, 0), RGBValue(0, 255, 0), AlertGrey,
                   RGBValue(0, 168, 255)},
      m_currentColor(RGBValue(255, 0, 0)), m_timer(std::move(timer)), m_blinkTime(blinkTime)
{
}

CAlertManager::~CAlertManager()
{
    CAlertManager::Stop();
}

int CAlertManager::Add(CLayoutElement* element, quint8 status, const QImage& icon)
{
    if (!element || !element->IsLayoutElement())
        return 0;
    const auto [position, inserted] = m_alerts.try_emplace(element->GetId(), element, status, icon);
    if (inserted)
        return 1;
    // An element that took the id of a destroyed one gets an alert of its own.
    if (!position->second.IsValid()) {
        position->second = CLayoutAlert(element, status, icon);
        return 1;
    }
    position->second.SetStatus(status);
    position->second.SetIcon(icon);
    return 0;
}

int CAlertManager::Delete(long id)
{
    return m_alerts.erase(id) ? 1 : 0;
}

int CAlertManager::Start(QObject* window)
{
    if (!m_timer || m_timer->IsActive() || !window || m_blinkTime == 0)
        return 0;
    m_paused.exchange(false);
    m_window = window;
    m_timer->Start(int(m_blinkTime), [this] { tick(); });
    return 1;
}

void CAlertManager::Pause()
{
    m_paused.exchange(true);
}

void CAlertManager::Continue()
{
    m_paused.exchange(false);
}

int CAlertManager::Stop()
{
    if (!m_timer || !m_timer->IsActive())
        return 0;
    m_paused.exchange(true);
    m_timer->Stop();
    return 1;
}

void CAlertManager::Draw(QPainter* painter)
{
    if (IsPaused())
        return;
    dropOrphans();
    for (const auto& [id, alert] : m_alerts) {
        const auto [color, withIcon] = lookOf(alert.GetStatus());
        m_currentColor = color;
        alert.Draw(painter, color, withIcon);
    }
}

int CAlertManager::SetIcon(long id, const QImage& icon)
{
    const auto position = m_alerts.find(id);
    if (position == m_alerts.end())
        return 0;
    position->second.SetIcon(icon);
    return 1;
}

int CAlertManager::SetStatus(long id, quint8 status)
{
    const auto position = m_alerts.find(id);
    if (position == m_alerts.end())
        return 0;
    position->second.SetStatus(status);
    return 1;
}

quint8 CAlertManager::GetStatus(long id) const
{
    const auto position = m_alerts.find(id);
    return position == m_alerts.end() ? 255 : position->second.GetStatus();
}

void CAlertManager::UpdateAlerts(int phase)
{
    if (IsPaused() || m_alerts.empty())
        return;
    dropOrphans();
    // One repaint of the whole view covers every disc, those of dropped alerts included.
    if (m_window)
        QMetaObject::invokeMethod(m_window.data(), "update");
    m_blinkPhase = phase;
}

std::pair<quint32, bool> CAlertManager::lookOf(quint8 status) const
{
    switch (status) {
    case 0:
    case 1:
        return m_blinkPhase ? std::pair(m_colorTable[status], true) : std::pair(AlertGrey, false);
    case 2:
    case 4:
        return {m_colorTable[status], true};
    default:
        return {AlertGrey, false};
    }
}

void CAlertManager::dropOrphans()
{
    for (auto position = m_alerts.begin(); position != m_alerts.end();)
        position = position->second.IsValid() ? std::next(position) : m_alerts.erase(position);
}

void CAlertManager::tick()
{
    if (!m_window)
        return;
    QTimerEvent event(GetID());
    QCoreApplication::sendEvent(m_window.data(), &event);
}

} // namespace LayoutMatrixSpace
