#include "app/CMainFrame.h"
#include "app/CMovrekApp.h"

int main(int argc, char** argv)
{
    CMovrekApp app(argc, argv);
    CMainFrame frame;
    frame.showMaximized();
    return app.exec();
}
