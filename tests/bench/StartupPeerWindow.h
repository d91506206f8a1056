#pragma once

#include <QMainWindow>

// A main window of plain Qt widgets in the numbers and kinds of the program's first window: its
// menus, the tool bar of SVG pictures, the docks (one shown, the others made hidden for the
// layout), the project form with its tabs in the middle and the status bar. A program that
// shows a window like this one can start no faster than this window paints.
class StartupPeerWindow : public QMainWindow
{
public:
    StartupPeerWindow();

private:
    void buildMenus();
    void buildToolBar();
    void buildDocks();
    QWidget* buildProjectForm();
    void buildStatusBar();
};
