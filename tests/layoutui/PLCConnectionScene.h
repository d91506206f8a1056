#pragma once

#include "DocumentLayoutBuilder.h"
#include "tests/document/DocumentTestHost.h"
#include "tests/layoutui/LinkDialogScene.h"

#include "controls/CMultiLineCheckListBoxImg.h"
#include "document/CMovrekDoc.h"
#include "layout/CLayoutContainer.h"
#include "layout/CLayoutIOModule.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLogicBlock.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutPLC.h"
#include "layoutui/CLayoutViewBasic.h"
#include "riskdata/CRiskZone.h"

#include <QStringList>

#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

#include <memory>

namespace PLCConnectionTesting {

using namespace LayoutMatrixSpace;

// The texts of a check list's rows, each with "[x] " when ticked.
inline QStringList rowsOf(const CustomUICtrls::CMultiLineCheckListBox& list)
{
    QStringList rows;
    for (int row = 0; row < list.count(); ++row)
        rows << (list.GetCheck(row) ? QStringLiteral("[x] ") : QString()) + list.item(row)->text();
    return rows;
}

// The row whose text starts with the tag; -1 for none.
inline int rowOf(const CustomUICtrls::CMultiLineCheckListBox& list, const QString& tag)
{
    for (int row = 0; row < list.count(); ++row)
        if (list.item(row)->text().startsWith(tag + QLatin1Char('-')))
            return row;
    return -1;
}

using LinkDialogTesting::addAccessPoints;

// Access points 1 and 2; PLC 800 "Main" (inputs "In A", "In B"; output "Out A") and PLC 801
// "Spare" (input "X"; outputs "Y", "Z"); inputs 100 "Door" (A01) and 101 "Stop" (A02, on
// PLC 800), input 102 on PLC 801, input 103 that may not be linked, outputs 200 "Motor" (A01)
// and 201, logic block 400, IO module 1200 and container 300 holding input 104 "Inner"; a
// basic layout view shows it.
class PLCConnectionScene : public ::testing::Test
{
protected:
    PLCConnectionScene()
    {
        addAccessPoints(document);
        main.SetDescription(QStringLiteral("Main"));
        main.AddParam(QStringLiteral("In A"), CParamData::InputParams);
        main.AddParam(QStringLiteral("In B"), CParamData::InputParams);
        main.AddParam(QStringLiteral("Out A"), CParamData::OutputParams);
        spare.SetDescription(QStringLiteral("Spare"));
        spare.AddParam(QStringLiteral("X"), CParamData::InputParams);
        spare.AddParam(QStringLiteral("Y"), CParamData::OutputParams);
        spare.AddParam(QStringLiteral("Z"), CParamData::OutputParams);
        door.SetDescription(QStringLiteral("Door"));
        stop.SetDescription(QStringLiteral("Stop"));
        motor.SetDescription(QStringLiteral("Motor"));
        inner.SetDescription(QStringLiteral("Inner"));
        for (CLayoutElement* element : {static_cast<CLayoutElement*>(&door), static_cast<CLayoutElement*>(&motor),
                                        static_cast<CLayoutElement*>(&inner)})
            element->SetAccessPointId(1, 0);
        stop.SetAccessPointId(2, 0);
        stop.SetPLC(800, 0);
        elsewhere.SetPLC(801, 0);
        locked.SetAllowLinkage(0);
        view.SetDocument(&document);
    }

    DocumentTestHost::DocumentApp app;
    DocumentTestHost::FixedClock clock;
    CMovrekDoc document{&clock};
    DocumentLayoutBuilder layout{document};
    LayoutMatrixUI::CLayoutViewBasic view;
    CLayoutPLC& main = layout.place<CLayoutPLC>(800, FixtureTypes::PLC);
    CLayoutPLC& spare = layout.place<CLayoutPLC>(801, FixtureTypes::PLC);
    CLayoutInputElement& door = layout.place<CLayoutInputElement>(100, FixtureTypes::Input);
    CLayoutInputElement& stop = layout.place<CLayoutInputElement>(101, FixtureTypes::Input);
    CLayoutInputElement& elsewhere = layout.place<CLayoutInputElement>(102, FixtureTypes::Input);
    CLayoutInputElement& locked = layout.place<CLayoutInputElement>(103, FixtureTypes::Input);
    CLayoutOutputElement& motor = layout.place<CLayoutOutputElement>(200, FixtureTypes::Output);
    CLayoutOutputElement& pump = layout.place<CLayoutOutputElement>(201, FixtureTypes::Output);
    CLayoutLogicBlock& logic = layout.place<CLayoutLogicBlock>(400, FixtureTypes::Logic);
    CLayoutIOModule& module = layout.place<CLayoutIOModule>(1200, FixtureTypes::IOModule);
    CLayoutContainer& box = layout.place<CLayoutContainer>(300, FixtureTypes::Container);
    CLayoutInputElement& inner = layout.place<CLayoutInputElement>(104, FixtureTypes::Input, &box);
};

} // namespace PLCConnectionTesting
