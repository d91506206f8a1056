#include "app/CModuleMessageFilter.h"

#include "app/CExModuleManager.h"
#include "app/IModuleMessageFilter.h"

#include <QKeyEvent>

CModuleMessageFilter::CModuleMessageFilter(const CExModuleManager& modules, MainWindowFn mainWindow, QObject* parent)
    : QObject(parent)
    , m_modules(modules)
    , m_mainWindow(std::move(mainWindow))
{
}

bool CModuleMessageFilter::PreTranslateMessage(QKeyEvent* event) const
{
    if (!m_mainWindow || !m_mainWindow())
        return false;
    for (int i = 0; i < m_modules.GetModuleCount(); ++i) {
        auto* filter = qobject_cast<IModuleMessageFilter*>(m_modules.GetModuleFrameWork(i));
        if (filter && filter->PreTranslateMessage(event))
            return true;
    }
    return false;
}

bool CModuleMessageFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (!watched->isWidgetType())
        return false;
    // Only these types are key events; any other event is no QKeyEvent to cast to.
    switch (event->type()) {
    case QEvent::ShortcutOverride: return offerKeyBeforeShortcuts(*static_cast<QKeyEvent*>(event));
    case QEvent::KeyPress: return offerKeyPress(*static_cast<QKeyEvent*>(event));
    case QEvent::KeyRelease: return PreTranslateMessage(static_cast<QKeyEvent*>(event));
    default: return false;
    }
}

bool CModuleMessageFilter::offerKeyBeforeShortcuts(QKeyEvent& key)
{
    if (&key == m_override)
        return m_overrideTaken;
    // Shortcuts run before the key press is delivered, so the frameworks see the press now.
    QKeyEvent press(QEvent::KeyPress, key.key(), key.modifiers(), key.text(), key.isAutoRepeat(), key.count());
    m_override = &key;
    m_press = nullptr;
    m_pressAnnounced = true;
    m_key = key.key();
    m_modifiers = key.modifiers();
    m_overrideTaken = PreTranslateMessage(&press);
    if (!m_overrideTaken)
        return false;
    // An accepted override keeps the shortcuts away; the press that follows is swallowed.
    key.accept();
    return true;
}

bool CModuleMessageFilter::offerKeyPress(QKeyEvent& key)
{
    if (&key == m_press)
        return false;
    m_press = &key;
    m_override = nullptr;
    const bool announced = m_pressAnnounced && m_key == key.key() && m_modifiers == key.modifiers();
    m_pressAnnounced = false;
    return announced ? m_overrideTaken : PreTranslateMessage(&key);
}
