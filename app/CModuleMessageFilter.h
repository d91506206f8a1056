#pragma once

#include <QObject>
#include <Qt>
#include <functional>

class CExModuleManager;
class QKeyEvent;
class QWidget;

// Installed on the application: offers every key event for a widget to the view frameworks
// of the loaded modules, in module order, before the widget gets it and before any shortcut
// of the frame runs. The first framework that takes the key ends its delivery.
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
    bool offerKeyBeforeShortcuts(QKeyEvent& key);
    bool offerKeyPress(QKeyEvent& key);

    const CExModuleManager& m_modules;
    // A key event climbs from the focused widget to its window and passes this filter at
    // every step; the frameworks see each key once. The override offered last, whether a
    // framework took it, and the press it announced:
    const QEvent* m_override = nullptr;
    bool m_overrideTaken = false;
    bool m_pressAnnounced = false;
    int m_key = 0;
    Qt::KeyboardModifiers m_modifiers;
    const QEvent* m_press = nullptr;
    MainWindowFn m_mainWindow;
};
