#include "app/CMovrekApp.h"
#include "app/ExModuleExports.h"

#include <cstdlib>

QENTAR_MODULE_VERSION_INFO(QENTAR_VERSION, QENTAR_VERSION, "ProductName\0" "Qentar");

int main(int argc, char** argv)
{
    CMovrekApp app(argc, argv);
    const int result = app.InitInstance() ? app.exec() : EXIT_FAILURE;
    app.ExitInstance();
    return result;
}
