// Saves and opens a large project: 200 access points of 50 hazards, each with a measure, and
// a layout of 2,000 elements with 2,000 links. Prints the file's size and the times of open
// and save beside a plain read of the file and a plain committed write of the same bytes.
// The fixtures are the tests'; their checks report through GoogleTest.
#include <gtest/gtest.h>

#include "DocumentLayoutBuilder.h"
#include "DocumentTestHost.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutOutputElement.h"
#include "../riskdata/ZoneTestSupport.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>

using namespace DocumentTestHost;
using namespace LayoutFixtureTypes;
using namespace LayoutMatrixSpace;
using namespace RisksAssessmentSpace;

namespace {

constexpr int AccessPointCount = 200;
constexpr int EntriesPerAccessPoint = 25; // in two modes: 50 hazards
constexpr int ElementPairs = 1000;
constexpr int Runs = 3;

std::unique_ptr<CRiskZone> accessPoint(int id)
{
    auto zone = std::make_unique<CRiskZone>();
    zone->SetID(id);
    zone->SetDescription(QStringLiteral("Access point %1").arg(id));
    for (int code = 1; code <= EntriesPerAccessPoint; ++code)
        zone->AddRiskCode(code, code % 3 + 1);
    zone->AddMode(1, -1, QStringLiteral("Normal"), nullptr, 0, 0, 0, 0, nullptr);
    zone->AddMode(2, -1, QStringLiteral("Setting"), nullptr, 0, 0, 0, 0, nullptr);
    for (const auto& mode : zone->GetModesLst()) {
        for (int i = 0; i < mode->GetCount(); ++i) {
            RiskData& hazard = *mode->GetAt(i);
            const int code = zone->GetGenericRiskData()[size_t(i)]->GetCode();
            hazard.SetDescription(QStringLiteral("Hazard %1 in %2").arg(code).arg(mode->GetDescription()));
            hazard.SetApplied(1);
            HazardTest::giveMeasures(hazard, {HazardTest::measure({code})});
        }
    }
    return zone;
}

void buildProject(CMovrekDoc& document)
{
    for (int id = 1; id <= AccessPointCount; ++id)
        document.GetAccessPointsArray().Add(accessPoint(id));
    DocumentLayoutBuilder layout(document);
    std::vector<CLayoutOutputElement*> outputs;
    std::vector<CLayoutInputElement*> inputs;
    for (int i = 0; i < ElementPairs; ++i) {
        inputs.push_back(&layout.place<CLayoutInputElement>(3000 + i, InputType));
        outputs.push_back(&layout.place<CLayoutOutputElement>(5000 + i, OutputType));
    }
    for (int i = 0; i < ElementPairs; ++i) {
        layout.link(*inputs[size_t(i)], *outputs[size_t(i)]);
        layout.link(*inputs[size_t(i)], *outputs[size_t((i + 1) % ElementPairs)]);
    }
}

// The best of the runs, in milliseconds.
double bestOf(const std::function<bool()>& run)
{
    double best = 1e300;
    for (int i = 0; i < Runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        if (!run()) {
            std::fprintf(stderr, "a run failed\n");
            std::exit(1);
        }
        best = std::min(best, double(timer.nsecsElapsed()) / 1e6);
    }
    return best;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    DocumentApp app;
    FixedClock clock;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("large.zub"));
    const QString copy = folder.filePath(QStringLiteral("copy.zub"));

    CMovrekDoc project(&clock);
    buildProject(project);
    const double save = bestOf([&] { return project.OnSaveDocument(path); });
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    file.close();
    // One write of the document into bytes, without the file.
    const double writeOnce = bestOf([&] {
        QByteArray data;
        {
            CArchive ar(data, CArchive::store);
            project.Serialize(ar);
        }
        return data == bytes;
    });
    const double rawWrite = bestOf([&] {
        QSaveFile target(copy);
        return target.open(QIODevice::WriteOnly) && target.write(bytes) == bytes.size() && target.commit();
    });

    CMovrekDoc opened(&clock);
    const double open = bestOf([&] { return opened.OnOpenDocument(path); });
    // One read of the bytes into a document, without the check of the file before it.
    const double readOnce = bestOf([&] {
        QByteArray data = bytes;
        CArchive ar(data, CArchive::load);
        CMovrekDoc single(&clock);
        single.Serialize(ar);
        return single.GetAccessPointCount() == AccessPointCount;
    });
    const double rawRead = bestOf([&] {
        QFile source(path);
        return source.open(QIODevice::ReadOnly) && source.readAll().size() == bytes.size();
    });

    std::printf("project file: %lld bytes, %d access points x %d hazards, %d layout elements, %zu links\n",
                static_cast<long long>(bytes.size()), AccessPointCount, 2 * EntriesPerAccessPoint,
                opened.GetLayoutElementCount(), opened.GetLayoutLinkLst().size());
    std::printf("open  %9.2f ms   raw read         %9.2f ms   ratio %6.2f (bound 8)\n", open, rawRead, open / rawRead);
    std::printf("one read of the bytes into a document %9.2f ms\n", readOnce);
    std::printf("save  %9.2f ms   QSaveFile write  %9.2f ms   ratio %6.2f (bound 4)\n", save, rawWrite, save / rawWrite);
    std::printf("one write of the document into bytes  %9.2f ms\n", writeOnce);
    return 0;
}
