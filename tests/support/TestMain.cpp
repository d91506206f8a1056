#include "ScopedHome.h"
#include "SharedTestResources.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>

// Every test executable runs with a widget application so UI tests can make windows;
// QT_QPA_PLATFORM=offscreen keeps them off the screen. The run gets a home of its own, so
// whatever the program keeps in the user's folders never reaches the real home.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                     : qgetenv("QT_QPA_PLATFORM"));
    const QTemporaryDir home;
    if (!home.isValid()) {
        std::fprintf(stderr, "No temporary home: %s\n", qPrintable(home.errorString()));
        return 1;
    }
    const ScopedHome scopedHome(home.path());
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new SharedTestResources);
    return RUN_ALL_TESTS();
}
