#include <gtest/gtest.h>

#include <QApplication>

// Every test executable runs with a widget application so UI tests can make windows;
// QT_QPA_PLATFORM=offscreen keeps them off the screen.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                     : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
