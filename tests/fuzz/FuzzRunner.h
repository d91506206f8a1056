#pragma once

#include "FuzzReader.h"

#include <QString>

#include <optional>

class FuzzHost;
class InputWatchdog;

// Reads each reader's seeds, then mutated copies of them. Input i of a run is made from the
// seed number seed + i alone, so a reader's name and that number give the input again; the
// line naming it is printed before it is read. Every input is written to one file and read
// from there, so after a crash, a hang or a sanitizer report the file holds that input.
class FuzzRunner
{
public:
    FuzzRunner(FuzzHost& host, InputWatchdog& watchdog, const QString& inputPath);

    // 0 when every seed read (every refused seed was refused) and every input was read or
    // refused; 1 when a seed did not, an input could not be written or one was taken silently
    // with a value outside its domain.
    int Run(const FuzzReader& reader, int count, quint64 seed);

    // The reader's seed files, those it takes and then those it refuses.
    struct SeedFiles
    {
        std::vector<QByteArray> bytes;
        std::size_t firstRefused = 0;
    };
    // Made at a fixed time with identifiers counted from 1, so that they are the same bytes in
    // every run and an input is given again by its seed number.
    static SeedFiles Seeds(const FuzzReader& reader);

private:
    // Whether the reader took the input; nullopt when it could not be written.
    std::optional<bool> readInput(const FuzzReader& reader, const QByteArray& bytes, const QString& name);

    FuzzHost& m_host;
    InputWatchdog& m_watchdog;
    QString m_inputPath;
};
