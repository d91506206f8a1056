// Loads an access-point template of 250,000 hazard entries (1 MB of codes) through the
// template reader, and prints its time and peak memory beside those of reading the same
// bytes as plain integers through the archive.
#include "platform/CArchive.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/RiskData.h"

#include <QBuffer>
#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

using RisksAssessmentSpace::CRiskZone;
using RisksAssessmentSpace::RiskData;

namespace {

constexpr qint32 EntryCount = 250000;

qint32 codeOfEntry(qint32 index)
{
    return index % 120 + 1;
}

// The old template form: no header, no tasks, the hazard entries, then no functions and no modes.
QByteArray templateBytes()
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    CArchive ar(&buffer, CArchive::store);
    ar << EntryCount;
    for (qint32 i = 0; i < EntryCount; ++i)
        ar << codeOfEntry(i);
    ar << qint32(0) << qint32(0);
    return bytes;
}

// A field of /proc/self/status in kB, or -1.
long long statusKilobytes(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').front().toLongLong();
    }
    return -1;
}

// Resets the peak resident size to the present one, so that VmHWM is the peak of what follows.
bool resetPeakMemory()
{
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    return clearRefs.open(QIODevice::WriteOnly) && clearRefs.write("5") == 1;
}

struct Figures
{
    double seconds = 0;
    double peakMegabytes = 0;
};

bool holdsEveryCode(const std::vector<qint32>& codes)
{
    if (codes.size() != size_t(EntryCount))
        return false;
    for (qint32 i = 0; i < EntryCount; ++i) {
        if (codes[size_t(i)] != codeOfEntry(i))
            return false;
    }
    return true;
}

// The fastest of a few runs, and the largest growth of the resident peak over the run's start.
// What a run read is kept until it is measured and checked, so its release is in neither figure.
template <class Read, class Codes>
Figures measure(const QByteArray& bytes, Read read, Codes codesOf)
{
    Figures figures{1e9, 0};
    for (int run = 0; run < 3; ++run) {
        QByteArray data = bytes;
        QBuffer buffer(&data);
        buffer.open(QIODevice::ReadOnly);
        CArchive ar(&buffer, CArchive::load);
        const bool reset = resetPeakMemory();
        const long long before = statusKilobytes("VmRSS");
        QElapsedTimer timer;
        timer.start();
        const auto result = read(ar);
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        const long long peak = statusKilobytes("VmHWM");
        if (!holdsEveryCode(codesOf(result))) {
            std::fprintf(stderr, "the entries read are not those of the template\n");
            std::exit(1);
        }
        if (!reset)
            std::fprintf(stderr, "the peak resident size cannot be reset; the growth may be understated\n");
        figures.seconds = std::min(figures.seconds, seconds);
        figures.peakMegabytes = std::max(figures.peakMegabytes, double(peak - before) / 1024.0);
    }
    return figures;
}

} // namespace

int main()
{
    const QByteArray bytes = templateBytes();
    const Figures baseline = measure(
        bytes,
        [](CArchive& ar) {
            qint32 count = 0;
            ar >> count;
            std::vector<qint32> codes(static_cast<size_t>(count));
            for (qint32& code : codes)
                ar >> code;
            return codes;
        },
        [](const std::vector<qint32>& codes) { return codes; });

    const Figures load = measure(
        bytes,
        [](CArchive& ar) {
            auto zone = std::make_unique<CRiskZone>();
            zone->SerializeAsTemplate(ar, RiskData::FlagsTPL, 0, nullptr);
            return zone;
        },
        [](const std::unique_ptr<CRiskZone>& zone) {
            std::vector<qint32> codes;
            for (const auto& entry : zone->GetGenericRiskData())
                codes.push_back(entry->GetCode());
            return codes;
        });

    const double dataMegabytes = double(bytes.size()) / (1024.0 * 1024.0);
    std::printf("template: %d entries, %.2f MB\n", EntryCount, dataMegabytes);
    std::printf("baseline, plain integers through the archive: %.3f s, peak +%.1f MB\n", baseline.seconds,
                baseline.peakMegabytes);
    std::printf("template load: %.3f s, peak +%.1f MB\n", load.seconds, load.peakMegabytes);
    std::printf("ratio to baseline: time %.1fx, peak memory %.1fx the template's size\n",
                load.seconds / baseline.seconds, load.peakMegabytes / dataMegabytes);
    std::printf("target: under 0.5 s and 60 MB\n");
    return 0;
}
