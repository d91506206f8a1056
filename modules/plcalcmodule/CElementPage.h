#pragma once

#include "modules/plcalcmodule/CPLTreePage.h"

class CXPTabCtrl;

namespace PerformanceLevelCalculation {
class BElement;
}

// What the element's three pages share: the element the tree form reports as selected, and
// which of the element's tabs may be used.
class CElementPage : public CPLTreePage
{
    Q_OBJECT
public:
    // The element's tabs, in the node view's order.
    static constexpr int ElementTabCount = 3;
    static constexpr int MTTFdTab = 1;
    static constexpr int DCTab = 2;

protected:
    using CPLTreePage::CPLTreePage;

    // Null without a selected element.
    static PerformanceLevelCalculation::BElement* element();
    // The tab control the page sits in, when it holds the element's three tabs; else null.
    CXPTabCtrl* elementTabs() const;
    // The DC tab is usable while the element's block takes its DC from its elements and the
    // element is no fault exclusion: a DC the element could not contribute is not edited.
    // Without a selected element the tab stays as it is.
    void enableDCTab() const;
};
