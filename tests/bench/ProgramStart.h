#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

// Starts of the program, or of any program, timed until a line of its error output, as the
// benchmarks of the program's start take them.
namespace ProgramStart {

constexpr int TimeoutMs = 60000;

// The environment with the home folder and the desktop's folders in the given folder, so that
// a start reads no settings of the user's.
inline QProcessEnvironment privateHome(const QTemporaryDir& home)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
        environment.remove(QLatin1String(variable));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
    return environment;
}

// Milliseconds from the start of the process to the line on its error output; the process is
// stopped then. Negative when it ends or times out without the line; lineSeen, when given,
// takes the line as the process wrote it, to its end.
inline double startUntil(const QString& program, const QStringList& arguments,
                         const QProcessEnvironment& environment, const QByteArray& line,
                         QByteArray* lineSeen = nullptr)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setReadChannel(QProcess::StandardError);
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    QByteArray seen;
    double shownAt = -1;
    while (shownAt < 0 && timer.elapsed() < TimeoutMs && process.waitForReadyRead(TimeoutMs)) {
        seen += process.readAll();
        if (seen.contains(line))
            shownAt = double(timer.nsecsElapsed()) / 1e6;
    }
    if (shownAt < 0)
        std::fprintf(stderr, "%s %s ended without \"%s\":\n%s\n", qPrintable(program),
                     qPrintable(arguments.join(QLatin1Char(' '))), line.constData(), seen.constData());
    else if (lineSeen)
        *lineSeen = seen.mid(seen.indexOf(line)).split('\n').value(0);
    process.kill();
    process.waitForFinished(TimeoutMs);
    return shownAt;
}

inline double median(std::vector<double> times)
{
    std::nth_element(times.begin(), times.begin() + std::ptrdiff_t(times.size() / 2), times.end());
    return times[times.size() / 2];
}

} // namespace ProgramStart
