#pragma once

#include "modules/plcalcmodule/CPLTreePage.h"

namespace PerformanceLevelCalculation {
class PLCommonSubsystemData;
class Subsistema;
}

// A page of the selected subsystem: every handler finds the subsystem anew, and what it
// stores is followed by the subsystem's recalculation, shown up to its safety function, and
// its checks.
class CSubsystemPage : public CPLTreePage
{
    Q_OBJECT
public:
    using CPLTreePage::CPLTreePage;

protected:
    // The subsystem selected in the tree; null when the selection is none.
    static PerformanceLevelCalculation::Subsistema* subsystem();
    static PerformanceLevelCalculation::PLCommonSubsystemData& data(PerformanceLevelCalculation::Subsistema& sb);
    // Recomputes and shows the subsystem and what it belongs to, then checks it into the log.
    static void recalculate(PerformanceLevelCalculation::Subsistema* sb);
    // recalculate, then the document marked modified.
    static void storedChange(PerformanceLevelCalculation::Subsistema* sb);
};
