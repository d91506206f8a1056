#include "HelpScreenshots.h"

#include "app/CMainFrame.h"
#include "app/CMovrekApp.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <string>
#include <vector>

namespace {
// The program's settings and the user's copies of its databases go to a home of the run's own.
void setHome(const QString& home)
{
    const QDir folder(home);
    qputenv("HOME", QFile::encodeName(home));
    qputenv("XDG_DATA_HOME", QFile::encodeName(folder.filePath(QStringLiteral(".local/share"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder.filePath(QStringLiteral(".config"))));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(folder.filePath(QStringLiteral(".cache"))));
    qputenv("XDG_STATE_HOME", QFile::encodeName(folder.filePath(QStringLiteral(".local/state"))));
}
} // namespace

// qentar_screenshots PROGRAM-FOLDER PROJECT PICTURE-FOLDER: starts the program of the folder
// off screen on a copy of the project and writes the help documents' pictures.
int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "Usage: %s PROGRAM-FOLDER PROJECT PICTURE-FOLDER\n", argv[0]);
        return 2;
    }
    const QTemporaryDir home;
    if (!home.isValid()) {
        std::fprintf(stderr, "No temporary home: %s\n", qPrintable(home.errorString()));
        return 1;
    }
    setHome(home.path());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The sample stays as it is whatever the program does to its copy.
    const QString project = QDir(home.path()).filePath(QFileInfo(QFile::decodeName(argv[2])).fileName());
    if (!QFile::copy(QFile::decodeName(argv[2]), project)) {
        std::fprintf(stderr, "Cannot copy the project %s\n", argv[2]);
        return 1;
    }
    // Start-up takes the program folder from the program's path.
    std::string program = QDir(QFile::decodeName(argv[1])).filePath(QStringLiteral("qentar")).toStdString();
    std::string projectArgument = QFile::encodeName(project).toStdString();
    std::vector<char*> arguments{program.data(), projectArgument.data(), nullptr};
    int count = 2;
    CMovrekApp app(count, arguments.data());
    HelpScreenshots shots(QFile::decodeName(argv[3]));
    shots.WatchModalWindows();
    if (!app.InitInstance()) {
        std::fprintf(stderr, "The program did not start\n");
        app.ExitInstance();
        return 1;
    }
    CMainFrame* frame = CMainFrame::FindMainFrame();
    const bool taken = frame && shots.Take(*frame);
    app.ExitInstance();
    if (!taken)
        std::fprintf(stderr, "The pictures were not all taken\n");
    return taken ? 0 : 1;
}
