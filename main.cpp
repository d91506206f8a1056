#include "app/CMovrekApp.h"

#include <cstdlib>

int main(int argc, char** argv)
{
    CMovrekApp app(argc, argv);
    const int result = app.InitInstance() ? app.exec() : EXIT_FAILURE;
    app.ExitInstance();
    return result;
}
