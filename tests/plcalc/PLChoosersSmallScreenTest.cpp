// The choosers the PL pages open fit a 1366 x 768 screen with their buttons in view, filled
// from the host's tables as the language database fills them.
#include "PLPagesTestHost.h"
#include "SmallScreenFit.h"

#include "plcalc/diagram/CPLDiagramData.h"
#include "plcalc/pages/CDCCoverageDlg.h"
#include "plcalc/pages/CEN1394_C1Dlg.h"
#include "plcalc/pages/CMeasuresCCF.h"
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

} // namespace
