// Opens the large projects of the project file benchmark (200 and 1,000 access points) in the
// program's main window and prints, at each size, the document's open of the file alone beside
// what the file adds to the user's wait for the painted window: the program started, in a home
// folder of its own, with the file until its main window has painted itself (its trace says
// "Main Window painted."), less the same start without a file, the two starts alternating.
// Exits with 1 when the painted window takes more than 3 times the open at 1,000 access points,
// or when it costs more per access point at 1,000 than at 200 by more than 1.3 times.
// A folder given as its argument keeps the project files, to profile the program on them.
#include "BenchProject.h"
#include "BenchTiming.h"
#include "DocumentTestHost.h"
#include "ProgramStart.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace DocumentTestHost;
using namespace BenchTiming;
using namespace ProgramStart;

namespace {

constexpr int SmallProject = BenchProject::SmallProject;
constexpr int LargeProject = 1000;
constexpr int WarmUps = 1;
constexpr int Runs = 7;
constexpr int OpenRuns = 11;
constexpr double WindowBound = 3.0;    // painted window over the open, 1,000 access points
constexpr double LinearityBound = 1.3; // per access point, 1,000 over 200
const QByteArray Painted = "Main Window painted.";

struct Project
{
    int accessPoints = 0;
    QString path;
    double open = 0;            // the document's open of the file, best of the runs
    std::vector<double> starts; // the program started with the file until painted
};

// The project saved into the folder, and the best of its opens by a document of its own, as the
// project file benchmark times them.
Project saveAndOpen(int accessPoints, const QDir& folder, const IClock& clock)
{
    Project project;
    project.accessPoints = accessPoints;
    project.path = folder.absoluteFilePath(QStringLiteral("project%1.zub").arg(accessPoints));
    {
        CMovrekDoc built(&clock);
        BenchProject::buildProject(built, accessPoints);
        if (!built.OnSaveDocument(project.path))
            std::exit(2);
    }
    CMovrekDoc opened(&clock);
    project.open = 1e300;
    for (int i = 0; i < OpenRuns; ++i)
        project.open = std::min(project.open, timed([&] {
            return opened.OnOpenDocument(project.path) && opened.GetAccessPointCount() == accessPoints;
        }));
    return project;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    DocumentApp app;
    FixedClock clock;
    const QTemporaryDir temporary;
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : temporary.path());
    if (!folder.exists())
        return 2;
    std::vector<Project> projects{saveAndOpen(SmallProject, folder, clock), saveAndOpen(LargeProject, folder, clock)};

    // The benchmark lives in <build>/tests/bench, the program in <build>/bin.
    const QString program = QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("../../bin/qentar"));
    const QTemporaryDir home;
    const QProcessEnvironment environment = privateHome(home);
    std::vector<double> emptyStarts;
    for (int run = 0; run < WarmUps + Runs; ++run) {
        const double empty = startUntil(program, {}, environment, Painted);
        if (empty < 0)
            return 2;
        if (run >= WarmUps)
            emptyStarts.push_back(empty);
        for (Project& project : projects) {
            const double start = startUntil(program, {project.path}, environment, Painted);
            if (start < 0)
                return 2;
            if (run >= WarmUps)
                project.starts.push_back(start);
        }
    }

    const double empty = median(emptyStarts);
    std::printf("start-up without a project until the main window has painted, median of %d runs: %.1f ms\n", Runs,
                empty);
    std::vector<double> waits;
    for (const Project& project : projects) {
        const double started = median(project.starts);
        const double wait = started - empty;
        waits.push_back(wait);
        std::printf("%d access points: open %8.2f ms   painted window %8.2f ms (start-up with it %.1f ms)   "
                    "%.2f times the open   %.4f ms per access point\n",
                    project.accessPoints, project.open, wait, started, wait / project.open, wait / project.accessPoints);
    }
    const double perPoint = (waits[1] / LargeProject) / (waits[0] / SmallProject);
    bool kept = report("painted window / open, 1,000 access points", waits[1] / projects[1].open, WindowBound);
    kept &= report("painted window per access point, 1,000 over 200", perPoint, LinearityBound);
    return kept ? 0 : 1;
}
