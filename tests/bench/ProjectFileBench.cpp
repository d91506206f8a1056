// Saves and opens a large project (200 access points of 50 hazards, each with a measure, and a
// layout of 2,000 elements with 2,000 links) and one five times its size. Prints the times of
// open and save beside what the same run measures for the same amount and kinds of values as
// plain records: read and decoded with QDataStream for the open, encoded with QDataStream and
// written and committed for the save (the plain write alone is shown beside); exits non-zero
// when the open or the save of either project costs more than its bound over its baseline, or
// when the larger project costs more per access point than the smaller one by more than its
// bound.
// The fixtures are the tests'; their checks report through GoogleTest.
#include <gtest/gtest.h>

#include "BenchProject.h"
#include "BenchTiming.h"
#include "DocumentTestHost.h"

#include <QDataStream>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace DocumentTestHost;
using namespace BenchTiming;

namespace {

constexpr int SmallProject = BenchProject::SmallProject;
constexpr int LargeProject = 1000;
constexpr int EntriesPerAccessPoint = BenchProject::EntriesPerAccessPoint;
constexpr int Runs = 21;
constexpr double OpenBound = 1.3;      // open over the plain decode
constexpr double SaveBound = 1.3;      // save over the plain encode and write
constexpr double LinearityBound = 1.3; // per access point, large over small

// The values of a project file as plain records: one per hazard, access point, layout
// element and link, holding its share of the file's texts and of the rest of its bytes as
// 32-bit integers. Counted from the file itself: every Unicode text (FF FFFE, then its
// length) is skipped whole, so no text is counted twice.
struct PlainRecord
{
    std::vector<QString> texts;
    std::vector<qint32> values;
};

struct FileCensus
{
    qsizetype texts = 0;
    qsizetype characters = 0;
    qsizetype otherBytes = 0;
};

FileCensus censusOf(const QByteArray& bytes)
{
    FileCensus census;
    const auto byteAt = [&](qsizetype i) { return quint8(bytes[i]); };
    qsizetype i = 0;
    while (i < bytes.size()) {
        if (i + 4 <= bytes.size() && byteAt(i) == 0xFF && byteAt(i + 1) == 0xFE && byteAt(i + 2) == 0xFF) {
            const qsizetype length = byteAt(i + 3);
            if (length < 0xFF && i + 4 + 2 * length <= bytes.size()) {
                ++census.texts;
                census.characters += length;
                i += 4 + 2 * length;
                continue;
            }
        }
        ++census.otherBytes;
        ++i;
    }
    return census;
}

// The records written with QDataStream in little-endian order: the same texts in number and
// length, the same bytes of other values, spread over the same number of records.
QByteArray plainStream(const FileCensus& census, qsizetype records)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    const qsizetype textLength = census.characters / std::max<qsizetype>(census.texts, 1);
    const QString text(textLength, QLatin1Char('x'));
    qsizetype textsLeft = census.texts;
    qsizetype valuesLeft = census.otherBytes / 4;
    for (qsizetype r = 0; r < records; ++r) {
        const qsizetype texts = textsLeft / (records - r);
        const qsizetype values = valuesLeft / (records - r);
        out << qint32(texts) << qint32(values);
        for (qsizetype t = 0; t < texts; ++t)
            out << text;
        for (qsizetype v = 0; v < values; ++v)
            out << qint32(v);
        textsLeft -= texts;
        valuesLeft -= values;
    }
    return bytes;
}

std::vector<PlainRecord> decodePlain(const QByteArray& bytes)
{
    std::vector<PlainRecord> records;
    QDataStream in(bytes);
    in.setByteOrder(QDataStream::LittleEndian);
    while (!in.atEnd()) {
        qint32 texts = 0;
        qint32 values = 0;
        in >> texts >> values;
        PlainRecord& record = records.emplace_back();
        record.texts.resize(size_t(texts));
        for (QString& text : record.texts)
            in >> text;
        record.values.resize(size_t(values));
        for (qint32& value : record.values)
            in >> value;
    }
    return records;
}

struct Figures
{
    qsizetype bytes = 0;
    qsizetype plainBytes = 0;
    Pair open;
    Pair save;
    // Of the save, the project written into memory the way a save writes it, without the file.
    double intoMemory = 1e300;
    // The project's own bytes written and committed, nothing encoded.
    double plainWrite = 1e300;
};

Figures measureProject(int accessPoints, const QTemporaryDir& folder, const IClock& clock)
{
    const QString path = folder.filePath(QStringLiteral("project%1.zub").arg(accessPoints));
    const QString copy = folder.filePath(QStringLiteral("copy%1.zub").arg(accessPoints));
    Figures figures;
    CMovrekDoc project(&clock);
    BenchProject::buildProject(project, accessPoints);
    if (!project.OnSaveDocument(path))
        std::exit(2);
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    file.close();
    figures.bytes = bytes.size();
    const qsizetype hazards = qsizetype(accessPoints) * 2 * EntriesPerAccessPoint;
    const qsizetype layoutObjects = project.GetLayoutElementCount() + qsizetype(project.GetLayoutLinkLst().size());
    const qsizetype records = hazards + accessPoints + layoutObjects;
    const FileCensus census = censusOf(bytes);
    const auto commit = [&](const QByteArray& written) {
        QSaveFile target(copy);
        return target.open(QIODevice::WriteOnly) && target.write(written) == written.size() && target.commit();
    };
    figures.save = bestOf(Runs, [&] { return project.OnSaveDocument(path); },
                          [&] { return commit(plainStream(census, records)); });
    for (int i = 0; i < Runs; ++i)
        figures.plainWrite = std::min(figures.plainWrite, timed([&] { return commit(bytes); }));

    QByteArray written;
    for (int i = 0; i < Runs; ++i) {
        figures.intoMemory = std::min(figures.intoMemory, timed([&] {
            CArchive ar(written, CArchive::store);
            project.Serialize(ar);
            return true;
        }));
    }
    if (written != bytes)
        std::exit(2);

    const QByteArray plain = plainStream(census, records);
    figures.plainBytes = plain.size();
    CMovrekDoc opened(&clock);
    figures.open = bestOf(Runs,
        [&] {
            return opened.OnOpenDocument(path) && opened.GetAccessPointCount() == accessPoints
                   && opened.GetLayoutElementCount() == project.GetLayoutElementCount();
        },
        [&] {
            QFile source(path);
            return source.open(QIODevice::ReadOnly) && source.readAll().size() == bytes.size()
                   && decodePlain(plain).size() == size_t(records);
        });
    return figures;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    DocumentApp app;
    FixedClock clock;
    QTemporaryDir folder;

    const Figures small = measureProject(SmallProject, folder, clock);
    const Figures large = measureProject(LargeProject, folder, clock);
    for (const auto& [count, f] : {std::pair{SmallProject, small}, std::pair{LargeProject, large}}) {
        std::printf("%d access points: file %lld bytes, plain records %lld bytes\n", count,
                    static_cast<long long>(f.bytes), static_cast<long long>(f.plainBytes));
        std::printf("  open %8.2f ms   read + QDataStream decode %8.2f ms   %.4f ms per access point\n",
                    f.open.measured, f.open.baseline, f.open.measured / count);
        std::printf("  save %8.2f ms   QDataStream encode + QSaveFile write %8.2f ms   %.4f ms per access point\n",
                    f.save.measured, f.save.baseline, f.save.measured / count);
        std::printf("       of which %.2f ms write the project into memory; the file's bytes alone are written"
                    " and committed in %.2f ms\n",
                    f.intoMemory, f.plainWrite);
    }
    const auto perPoint = [](double large, double small) { return (large / LargeProject) / (small / SmallProject); };
    bool kept = report("open / plain decode, 200 access points", small.open.ratio(), OpenBound);
    kept &= report("open / plain decode, 1,000 access points", large.open.ratio(), OpenBound);
    kept &= report("save / encode + write, 200 access points", small.save.ratio(), SaveBound);
    kept &= report("save / encode + write, 1,000 access points", large.save.ratio(), SaveBound);
    kept &= report("open per access point, 1,000 over 200", perPoint(large.open.measured, small.open.measured),
                   LinearityBound);
    kept &= report("save per access point, 1,000 over 200", perPoint(large.save.measured, small.save.measured),
                   LinearityBound);
    return kept ? 0 : 1;
}
