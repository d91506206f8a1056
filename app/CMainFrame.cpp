#include "app/CMainFrame.h"

#include "app/CMovrekApp.h"

CMainFrame::CMainFrame(QWidget* parent)
    : QMainWindow(parent)
{
    setWindowTitle(CMovrekApp::appName());
    resize(1280, 800);
}
