#include "FuzzRunner.h"

#include "FuzzHost.h"
#include "InputMutator.h"
#include "InputWatchdog.h"
#include "ScopedClockAndGuids.h"

#include <QFile>

#include <cstdio>

namespace {

void printLine(const QString& line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

} // namespace

FuzzRunner::SeedFiles FuzzRunner::Seeds(const FuzzReader& reader)
{
    const ScopedClockAndGuids fixed;
    SeedFiles seeds{reader.seeds(), 0};
    seeds.firstRefused = seeds.bytes.size();
    if (reader.refusedSeeds) {
        for (QByteArray& refused : reader.refusedSeeds())
            seeds.bytes.push_back(std::move(refused));
    }
    return seeds;
}

FuzzRunner::FuzzRunner(FuzzHost& host, InputWatchdog& watchdog, const QString& inputPath)
    : m_host(host), m_watchdog(watchdog), m_inputPath(inputPath)
{
}

int FuzzRunner::Run(const FuzzReader& reader, int count, quint64 seed)
{
    const SeedFiles seedFiles = Seeds(reader);
    const std::vector<QByteArray>& seeds = seedFiles.bytes;
    if (seedFiles.firstRefused == 0) {
        printLine(QStringLiteral("FAILED: %1 has no seed file").arg(reader.name));
        return 1;
    }
    for (size_t i = 0; i < seeds.size(); ++i) {
        const bool refused = i >= seedFiles.firstRefused;
        const QString name = QStringLiteral("%1 %2seed file %3")
                                 .arg(reader.name, refused ? QStringLiteral("refused ") : QString())
                                 .arg(i + 1);
        printLine(name);
        if (readInput(reader, seeds[i], name) != !refused) {
            printLine(QStringLiteral("FAILED: %1 %2")
                          .arg(name, refused ? QStringLiteral("is taken") : QStringLiteral("does not read")));
            return 1;
        }
    }
    int taken = 0;
    int stray = 0;
    for (int i = 0; i < count; ++i) {
        FuzzRandom random(seed + quint64(i));
        const QByteArray& original = seeds[random.below(seeds.size())];
        const InputMutator::Mutation mutation = InputMutator::mutate(original, random, reader.xml);
        const QString name = QStringLiteral("%1 seed %2").arg(reader.name).arg(seed + quint64(i));
        printLine(name + QStringLiteral(": ") + mutation.steps.join(QStringLiteral("; ")));
        const std::optional<bool> read = readInput(reader, mutation.bytes, name);
        if (!read) {
            printLine(QStringLiteral("FAILED: %1 cannot be written to %2").arg(name, m_inputPath));
            return 1;
        }
        taken += *read;
        if (const QString value = *read && reader.strayValue ? reader.strayValue() : QString(); !value.isEmpty()) {
            printLine(QStringLiteral("STRAY: %1 opened silently with %2").arg(name, value));
            ++stray;
        }
    }
    printLine(QStringLiteral("%1: %2 inputs, %3 read, %4 refused").arg(reader.name).arg(count).arg(taken).arg(count - taken)
              + (reader.strayValue ? QStringLiteral(", %1 opened silently with a value outside its domain").arg(stray)
                                   : QString()));
    return stray > 0 ? 1 : 0;
}

std::optional<bool> FuzzRunner::readInput(const FuzzReader& reader, const QByteArray& bytes, const QString& name)
{
    QFile file(m_inputPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size() || !file.flush())
        return std::nullopt;
    file.close();
    // Each input is read as the first file of a session: the current version until it says otherwise.
    m_host.SetFileVersionBeingRead(IAppInterface::CurrentDocVersion);
    m_watchdog.Arm(name);
    const bool read = reader.read(m_inputPath);
    m_watchdog.Disarm();
    return read;
}
