#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <vector>

class CSettingsStore;
class QAction;
class QMainWindow;
class QObject;
class QToolBar;

// The tool bars the user made in the customisation dialog: their names and buttons live in
// the settings and come back at the next start. The program's own tool bars stay locked.
class CUserToolBars
{
public:
    // A button for a command, owned by the tool bar given as parent.
    using MakeAction = std::function<QAction*(int command, QObject* parent)>;

    CUserToolBars(QMainWindow& frame, CSettingsStore& settings, MakeAction makeAction);

    // Builds the stored tool bars.
    void Load();
    QToolBar* AddToolBar(const QString& name);
    void RemoveToolBar(QToolBar* bar);
    bool IsUserToolBar(const QToolBar* bar) const;
    QList<QToolBar*> GetToolBars() const;
    void AddCommand(QToolBar* bar, int command);
    void RemoveCommand(QToolBar* bar, int index);
    // Takes every button off the tool bar.
    void Reset(QToolBar* bar);
    QList<int> GetCommands(const QToolBar* bar) const;

private:
    struct UserBar
    {
        QToolBar* bar;
        QList<int> commands;
    };
    UserBar* find(const QToolBar* bar);
    QToolBar* createBar(const QString& name);
    void Save() const;

    QMainWindow& m_frame;
    CSettingsStore& m_settings;
    MakeAction m_makeAction;
    std::vector<UserBar> m_bars;
};
