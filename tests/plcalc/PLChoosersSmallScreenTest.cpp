// The PL pages, opened alone with their OK button on an element or on a subsystem of category 3,
// and the choosers they open fit a 1366 x 768 screen with their buttons in view, filled from the
// host's tables as the language database fills them.
#include "PLPagesTestHost.h"
#include "PLTestObjects.h"
#include "SmallScreenFit.h"

#include "plcalc/BElement.h"
#include "plcalc/PLCCFData.h"
#include "plcalc/PLCommonDCData.h"
#include "plcalc/diagram/CPLDiagramData.h"
#include "plcalc/pages/CDCCoverageDlg.h"
#include "plcalc/pages/CEN1394_C1Dlg.h"
#include "plcalc/pages/CElementDCDlg.h"
#include "plcalc/pages/CElementDocDlg.h"
#include "plcalc/pages/CElementMTTFdDlg.h"
#include "plcalc/pages/CMeasuresCCF.h"
#include "plcalc/pages/CSBCCFDlg.h"
#include "plcalc/pages/CSBCategoryDlg.h"
#include "plcalc/pages/CSBDCAvgDlg.h"
#include "plcalc/pages/CSBMTTfdDlg.h"
#include "plcalc/pages/CSFSTotalNop.h"

#include <gtest/gtest.h>

namespace {

using namespace PerformanceLevelCalculation;

TEST(PLChoosersSmallScreen, EachChooserFitsWithItsButtonsInView)
{
    PLPagesTestHost app;
    CPLDiagramData model;
    ExpectEachFitsSmallScreen({
        &madeDialog<CDCCoverageDlg>,
        &madeDialog<CEN1394_C1Dlg>,
        &madeDialog<CMeasuresCCF>,
        [&model] { return std::make_unique<CSFSTotalNop>(&model); },
    });
}

TEST(PLPagesSmallScreen, EachPageOpenedAloneFitsWithItsButtonsInView)
{
    PLPagesTestHost app;
    BElement element;
    element.SetName(QStringLiteral("S1"));
    element.SetReference(QStringLiteral("X1"));
    element.SetManufacturer(QStringLiteral("ACME"));
    PLCommonDCData coverage;
    coverage.SetDCOption(1);
    coverage.SetMinDC(90);
    coverage.SetMaxDC(99);
    coverage.SetDCFromMeasures(95);
    coverage.SetMeasureType(QStringLiteral("Input device"));
    coverage.SetMeasureDesc(QStringLiteral("Plausibility check"));
    PLCCFData ccf;
    ccf.SetCCFFrom(CCFFromMeasures);
    ccf.AddMeasure(CCFMeasure(QStringLiteral("Separation"), QStringLiteral("Physical separation"), 15));
    ccf.SetMeasuresCCF(15);
    PLTestObjects::TestSubsystem subsystem;
    subsystem.SetCategory(Category3);
    ExpectEachFitsSmallScreen({
        [&element] { return std::make_unique<CElementDocDlg>(1, &element, nullptr, 1); },
        [&element] { return std::make_unique<CElementMTTFdDlg>(&element, 1, 1); },
        [&coverage] {
            return std::make_unique<CElementDCDlg>(QStringLiteral("S1"), coverage, QStringLiteral("PL e"), 1);
        },
        [&ccf] { return std::make_unique<CSBCCFDlg>(&ccf); },
        [&subsystem] { return std::make_unique<CSBCategoryDlg>(subsystem.GetSubsystemData()); },
        [&subsystem] { return std::make_unique<CSBMTTfdDlg>(&subsystem, nullptr, 0); },
        [&subsystem] { return std::make_unique<CSBDCAvgDlg>(&subsystem, nullptr); },
    });
}

} // namespace
