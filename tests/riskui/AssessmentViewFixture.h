#pragma once

#include "../controls/grid/GridTestSupport.h"
#include "../document/HazardDocument.h"
#include "document/CMovrekDoc.h"
#include "riskdata/CRiskZone.h"
#include "riskui/hazards/CHazardsGrid.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

// An assessment view over a project of the test host, opening the test's dialogs; the
// tables' shared look is given back afterwards. The test fills the project and sets up the view.
template <class View, class Dialogs>
class AssessmentViewFixture : public ::testing::Test
{
protected:
    QPushButton* button(int id) const { return view.template findChild<QPushButton*>(QString::number(id)); }
    void click(int id) { QTest::mouseClick(button(id), Qt::LeftButton); }
    int tableRows() const { return view.GetGrid().GetNonFixedRowCount(); }

    const ScopedTableLook savedLook;
    DocumentTestHost::HazardDocument host;
    DocumentTestHost::DocumentApp& app = host.app;
    CMovrekDoc& document = host.document;
    Dialogs dialogs;
    RisksAssessmentSpace::CRiskZone* point = nullptr;
    View view;
};
