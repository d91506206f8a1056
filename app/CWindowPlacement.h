#pragma once

#include <QRect>

class CSettingsStore;
class QWidget;

// The main window's placement in the settings, in the form the registry keeps it: the
// normal rectangle (left, top, right, bottom as four little-endian 32-bit values), flags and
// show command, below the window workspace key.
class CWindowPlacement
{
public:
    // Show commands as stored.
    enum ShowCommand : int { SW_HIDE = 0, SW_SHOWNORMAL = 1, SW_SHOWMINIMIZED = 2, SW_SHOWMAXIMIZED = 3 };

    explicit CWindowPlacement(CSettingsStore& settings) : m_settings(settings) {}

    bool Store(const QWidget& window);
    // The stored placement. The show command handed back is always SW_HIDE: the main window
    // is made invisible and start-up shows it once everything is loaded. The rectangle and
    // flags stay unchanged when nothing (or nothing readable) is stored.
    bool Load(QRect& normalRect, int& flags, int& showCmd) const;
    // Moves the window to its stored rectangle without showing it.
    bool Restore(QWidget& window) const;

private:
    CSettingsStore& m_settings;
};
