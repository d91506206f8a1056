// The readers' fuzz program: each reader reads its seed files, then mutated copies of them,
// the way the program reads such files. See FuzzRunner for how an input is named and kept.
#include "FuzzHost.h"
#include "FuzzReader.h"
#include "FuzzRunner.h"
#include "InputWatchdog.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <utility>

namespace {

struct FuzzOptions
{
    QStringList readers;
    int count = 2000;
    quint64 seed = 1;
    int timeLimit = 10;
    QString inputPath;
    QString programFolder;
    bool list = false;
    bool checkSeeds = false;
};

// 0 on success; 2 with the parser's message for options that do not parse.
int parseFuzzOptions(const QApplication& app, FuzzOptions& options)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Reads mutated copies of valid files through the program's readers."));
    parser.addHelpOption();
    const QCommandLineOption reader(QStringLiteral("reader"), QStringLiteral("A reader to run (repeatable; all by default)."),
                                    QStringLiteral("name"));
    const QCommandLineOption count(QStringLiteral("count"), QStringLiteral("Mutated inputs per reader."),
                                   QStringLiteral("n"), QString::number(options.count));
    const QCommandLineOption seed(QStringLiteral("seed"), QStringLiteral("Seed number of the first input."),
                                  QStringLiteral("n"), QString::number(options.seed));
    const QCommandLineOption timeLimit(QStringLiteral("time-limit"),
                                       QStringLiteral("Seconds of processor time an input may take."),
                                       QStringLiteral("s"), QString::number(options.timeLimit));
    const QCommandLineOption save(QStringLiteral("save"),
                                  QStringLiteral("The file each input is written to before it is read; after a "
                                                 "failure it holds the failing input."),
                                  QStringLiteral("file"));
    const QCommandLineOption programFolder(QStringLiteral("program-folder"),
                                           QStringLiteral("The built program folder (default: ../bin)."),
                                           QStringLiteral("folder"));
    const QCommandLineOption list(QStringLiteral("list"), QStringLiteral("Lists the readers."));
    const QCommandLineOption checkSeeds(QStringLiteral("check-seeds"),
                                        QStringLiteral("Makes each reader's seed files twice and fails "
                                                       "unless both times give the same bytes."));
    parser.addOptions({reader, count, seed, timeLimit, save, programFolder, list, checkSeeds});
    parser.process(app);

    bool countOk = false, seedOk = false, timeOk = false;
    options.readers = parser.values(reader);
    options.count = parser.value(count).toInt(&countOk);
    options.seed = parser.value(seed).toULongLong(&seedOk);
    options.timeLimit = parser.value(timeLimit).toInt(&timeOk);
    options.inputPath = parser.value(save);
    // Test programs live in <build>/tests, the program folder is <build>/bin.
    options.programFolder = parser.isSet(programFolder)
        ? parser.value(programFolder)
        : QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("../bin"));
    options.list = parser.isSet(list);
    options.checkSeeds = parser.isSet(checkSeeds);
    if (!countOk || options.count < 0 || !seedOk || !timeOk || options.timeLimit <= 0) {
        std::fprintf(stderr, "%s\n", qPrintable(parser.helpText()));
        return 2;
    }
    return 0;
}

// The readers named, in the order named; all of them when none is. Empty when a name is unknown.
std::vector<FuzzReader> chosenReaders(const std::vector<FuzzReader>& all, const QStringList& names)
{
    if (names.isEmpty())
        return all;
    std::vector<FuzzReader> chosen;
    for (const QString& name : names) {
        const auto found = std::find_if(all.begin(), all.end(), [&](const FuzzReader& reader) { return reader.name == name; });
        if (found == all.end()) {
            std::fprintf(stderr, "No reader %s\n", qPrintable(name));
            return {};
        }
        chosen.push_back(*found);
    }
    return chosen;
}

// The first seed file of two makings that differs, and its first differing byte; nullopt when none does.
std::optional<std::pair<size_t, qsizetype>> firstDifference(const std::vector<QByteArray>& first,
                                                            const std::vector<QByteArray>& second)
{
    for (size_t i = 0; i < std::max(first.size(), second.size()); ++i) {
        const QByteArray a = i < first.size() ? first[i] : QByteArray();
        const QByteArray b = i < second.size() ? second[i] : QByteArray();
        if (a != b) {
            const auto mismatch = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
            return std::pair{i, qsizetype(mismatch.first - a.begin())};
        }
    }
    return std::nullopt;
}

// 0 when every reader's seed files come out the same when made again; 1 naming those that do not.
int checkSeedsRepeat(const std::vector<FuzzReader>& readers)
{
    int result = 0;
    for (const FuzzReader& reader : readers) {
        const std::vector<QByteArray> first = FuzzRunner::Seeds(reader).bytes;
        if (const auto difference = firstDifference(first, FuzzRunner::Seeds(reader).bytes)) {
            std::printf("FAILED: %s seed file %zu is other bytes when made again, from byte %lld\n",
                        qPrintable(reader.name), difference->first + 1, qlonglong(difference->second));
            result = 1;
        }
    }
    std::printf("%zu readers' seed files checked\n", readers.size());
    return result;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    FuzzOptions options;
    if (const int failure = parseFuzzOptions(app, options))
        return failure;

    FuzzHost host;
    if (!host.Start(options.programFolder)) {
        std::fprintf(stderr, "No language database in %s\n", qPrintable(options.programFolder));
        return 2;
    }
    const std::vector<FuzzReader> all = FuzzReaders(host);
    const std::vector<FuzzReader> readers = chosenReaders(all, options.readers);
    if (options.list || readers.empty()) {
        for (const FuzzReader& reader : all)
            std::printf("%s\n", qPrintable(reader.name));
        return options.list ? 0 : 2;
    }
    if (options.checkSeeds)
        return checkSeedsRepeat(readers);

    const QTemporaryDir workFolder;
    const QString inputPath = options.inputPath.isEmpty() ? workFolder.filePath(QStringLiteral("input")) : options.inputPath;
    InputWatchdog watchdog{std::chrono::seconds(options.timeLimit)};
    FuzzRunner runner(host, watchdog, inputPath);
    int result = 0;
    for (const FuzzReader& reader : readers)
        result |= runner.Run(reader, options.count, options.seed);
    return result;
}
