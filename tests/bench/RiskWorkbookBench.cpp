// Writes the detailed risk assessment workbook of a large project (200 access points of 50
// hazards, each with two measures linked to safety functions and with gap data, no pictures)
// to a file, and prints its size, the median times and their ratio beside libxlsxwriter
// writing the same cell texts with one format, measured in the same run; exits non-zero when
// the workbook costs more than its bound over that baseline. A first argument sets another
// number of access points, to see how the time grows with the project.
#include "DocumentTestHost.h"
#include "PlainWorkbook.h"
#include "RiskWorkbookFixture.h"

#include "document/CMovrekDoc.h"

#include <QGuiApplication>

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int DefaultAccessPoints = 200;
constexpr int HazardsPerPoint = 50;
constexpr int MeasuresPerHazard = 2;
constexpr double WorkbookBound = 4.0; // the workbook over writing its texts with one format

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    DocumentTestHost::DocumentApp app;
    app.userLocaleName = QStringLiteral("en_US");
    HazardTest::ScriptedServices services;
    DocumentTestHost::FixedClock clock;
    CMovrekDoc project{&clock};
    RiskWorkbookFixture::Options options;
    options.pictures = false;
    options.accessPoints = argc > 1 ? std::max(1, std::atoi(argv[1])) : DefaultAccessPoints;
    options.hazardsPerPoint = HazardsPerPoint;
    options.operationModeOnly = true;
    options.measuresPerHazard = MeasuresPerHazard;
    options.gapEverywhere = true;
    const RiskWorkbookFixture sample(project, services, app, options);

    return RunAgainstPlainWorkbook("risk workbook over its texts in one format", WorkbookBound,
                                   QStringLiteral("%1 access points, %2 hazards")
                                       .arg(options.accessPoints)
                                       .arg(sample.hazardDescriptions.size()),
                                   [&](const QString& path) {
                                       return project.SaveRiskAssessmentToXLS(QStringLiteral("Press line"), 0, 1, &path)
                                              == 1;
                                   });
}
