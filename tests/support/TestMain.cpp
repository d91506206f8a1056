#include "ModalWatchdog.h"
#include "ScopedHome.h"
#include "SharedTestResources.h"
#include "TestData.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Drawing tests measure glyphs: a program that cannot pin its fonts refuses to run rather than
// pass on one machine only.
bool pinTestFonts()
{
    const QString config = testProgramFolder() + QStringLiteral("/fonts.conf");
    if (!QFileInfo::exists(config)) {
        std::fprintf(stderr, "No test font configuration beside the test program: %s\n", qPrintable(config));
        return false;
    }
    return qputenv("FONTCONFIG_FILE", QFile::encodeName(config));
}

} // namespace

// Every test executable runs with a widget application so UI tests can make windows;
// QT_QPA_PLATFORM=offscreen keeps them off the screen. The run gets a home of its own, so
// whatever the program keeps in the user's folders never reaches the real home.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                     : qgetenv("QT_QPA_PLATFORM"));
    if (!pinTestFonts())
        return 1;
    const QTemporaryDir home;
    if (!home.isValid()) {
        std::fprintf(stderr, "No temporary home: %s\n", qPrintable(home.errorString()));
        return 1;
    }
    const ScopedHome scopedHome(home.path());
    QApplication app(argc, argv);
    const ModalWatchdog watchdog;
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new SharedTestResources);
    return RUN_ALL_TESTS();
}
