// Starts the program, in a home folder of its own, until its main window has painted itself
// (its trace says "Main Window painted."), and, in turn with it, this benchmark again twice: as a
// plain Qt program that shows a window of the program's first window's widgets and links the
// program's libraries (its peer), and as a minimal Qt program that shows a main window. Prints
// the medians of the runs after a warm-up (the first start of the program copies the user's
// databases and records its modules) and exits with 1 when the program takes more than 1.2
// times its peer; the minimal window's figure is for the record.
#include "BenchTiming.h"
#include "ProgramStart.h"
#include "StartupPeerWindow.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTextEdit>
#include <QToolBar>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace ProgramStart;

namespace {

constexpr int WarmUps = 1;
constexpr int Runs = 5;
constexpr double Bound = 1.2;
const char* const MinimalArgument = "--minimal-window";
const char* const PeerArgument = "--peer-window";
const QByteArray MinimalShown = "minimal window shown";
const QByteArray PeerShown = "peer window shown";
const QByteArray ProgramShown = "Main Window painted.";

// Quits the application once the window has painted itself, and tells how many widgets there
// were then (quitting closes the windows).
template<class Window>
class QuitWhenPainted : public Window
{
public:
    int widgets = 0;
    int shown = 0;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        Window::paintEvent(event);
        if (!m_painted) {
            const QList<QWidget*> all = QApplication::allWidgets();
            widgets = int(all.size());
            shown = int(std::count_if(all.begin(), all.end(), [](QWidget* widget) { return widget->isVisible(); }));
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        }
        m_painted = true;
    }

private:
    bool m_painted = false;
};

// A main window as a program's is made of: a menu bar, a tool bar, a status bar and an edit in
// the middle; shown once it has painted itself.
class MinimalWindow : public QuitWhenPainted<QMainWindow>
{
public:
    MinimalWindow()
    {
        for (const char* title : {"&File", "&Edit", "&View", "&Help"}) {
            QMenu* menu = menuBar()->addMenu(QString::fromLatin1(title));
            for (const char* item : {"New", "Open...", "Save", "Close"})
                menu->addAction(QString::fromLatin1(item));
        }
        QToolBar* bar = addToolBar(QStringLiteral("Standard"));
        for (const char* item : {"New", "Open", "Save"})
            bar->addAction(QString::fromLatin1(item));
        statusBar()->showMessage(QStringLiteral("Ready"));
        setCentralWidget(new QTextEdit(QStringLiteral("A minimal main window")));
        resize(1280, 800);
    }
};

int showMinimalWindow(int argc, char** argv)
{
    QApplication application(argc, argv);
    MinimalWindow window;
    window.show();
    application.exec();
    std::fprintf(stderr, "%s\n", MinimalShown.constData());
    return 0;
}

// Shown maximized, as the program shows its window; says how many widgets it painted, so that the
// record shows the peer is of the program's size.
int showPeerWindow(int argc, char** argv)
{
    QApplication application(argc, argv);
    QuitWhenPainted<StartupPeerWindow> window;
    window.showMaximized();
    application.exec();
    std::fprintf(stderr, "%s: %d widgets, %d of them shown\n", PeerShown.constData(), window.widgets, window.shown);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc > 1 && QByteArray(argv[1]) == MinimalArgument)
        return showMinimalWindow(argc, argv);
    if (argc > 1 && QByteArray(argv[1]) == PeerArgument)
        return showPeerWindow(argc, argv);

    QCoreApplication application(argc, argv);
    // The benchmark lives in <build>/tests/bench, the program in <build>/bin.
    const QString program = QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("../../bin/qentar"));
    const QTemporaryDir home;
    const QProcessEnvironment environment = privateHome(home);

    std::vector<double> programTimes, peerTimes, minimalTimes;
    QByteArray peerCensus;
    for (int run = 0; run < WarmUps + Runs; ++run) {
        const double programTime = startUntil(program, {}, environment, ProgramShown);
        const double peerTime = startUntil(QCoreApplication::applicationFilePath(), {QLatin1String(PeerArgument)},
                                           environment, PeerShown, &peerCensus);
        const double minimalTime = startUntil(QCoreApplication::applicationFilePath(), {QLatin1String(MinimalArgument)},
                                              environment, MinimalShown);
        if (programTime < 0 || peerTime < 0 || minimalTime < 0)
            return 2;
        if (run < WarmUps)
            continue;
        programTimes.push_back(programTime);
        peerTimes.push_back(peerTime);
        minimalTimes.push_back(minimalTime);
    }
    const double programMedian = median(programTimes), peerMedian = median(peerTimes),
                 minimalMedian = median(minimalTimes);
    std::printf("%s\n", peerCensus.constData());
    std::printf("start-up to the main window, median of %d runs: %.1f ms, its peer window %.1f ms, minimal Qt main "
                "window %.1f ms (%.2fx)\n",
                Runs, programMedian, peerMedian, minimalMedian, programMedian / minimalMedian);
    return BenchTiming::report("start-up / peer window", programMedian / peerMedian, Bound) ? 0 : 1;
}
