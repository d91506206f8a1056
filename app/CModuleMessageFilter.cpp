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
    // A key reaches its window first and then the widget; offering it once is enough.
    if (!watched->isWidgetType() || (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease))
        return false;
    return PreTranslateMessage(static_cast<QKeyEvent*>(event));
}
