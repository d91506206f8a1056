#pragma once

#include <QObject>
#include <functional>

class CExModuleManager;
class QKeyEvent;
class QWidget;

// Installed on the application: offers every key event for a widget to the view frameworks
// of the loaded modules, in module order, before the widget gets it. The first framework that
// takes the key ends its delivery.
class CModuleMessageFilter : public QObject
{
    Q_OBJECT
public:
    // The main window, or null while there is none (keys then go their usual way).
    using MainWindowFn = std::function<QWidget*()>;

    CModuleMessageFilter(const CExModuleManager& modules, MainWindowFn mainWindow, QObject* parent = nullptr);

    bool PreTranslateMessage(QKeyEvent* event) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const CExModuleManager& m_modules;
    MainWindowFn m_mainWindow;
};
