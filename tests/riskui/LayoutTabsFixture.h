#pragma once

#include "DocumentLayoutBuilder.h"
#include "AppServicesFixture.h"
#include "document/CMovrekDoc.h"
#include "layout/CLayoutInputElement.h"
#include "layoutui/CLayoutViewBasic.h"

#include <vector>

// The element type whose name the log gives a logic block's missing PLC.
constexpr qint16 LogPLCNameType = 15;

// An input whose PLC configuration the test sets, whatever its PLC reference says.
class PLCConfiguredInput : public LayoutMatrixSpace::CLayoutInputElement
{
public:
    int IsPLCConfig() const override { return 1; }
};

// A layout view that notes what is selected in it.
class SelectionRecordingView : public LayoutMatrixUI::CLayoutViewBasic
{
public:
    std::vector<const LayoutMatrixSpace::CLayoutObject*> selected;
    int SelectElement(LayoutMatrixSpace::CLayoutObject* object, int, int) override
    {
        selected.push_back(object);
        return 1;
    }
};

// The application's services with element type names and an editor logged on, over an empty
// project that the test lays out.
class LayoutTabsFixture : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        exec(QStringLiteral("DELETE FROM [MATRIX_ELEMENTS_EN];"));
        insert("MATRIX_ELEMENTS", {{FixtureTypes::Input, 1000, 0, 0, 0, 0, "Light curtain", "B"},
                                   {FixtureTypes::Output, 2000, 0, 1, 0, 0, "Contactor", "K"},
                                   {FixtureTypes::Logic, 400, 0, 3, 0, 0, "Logic block", "L"},
                                   {FixtureTypes::Container, 300, 0, 2, 0, 0, "Cabinet", "C"},
                                   {FixtureTypes::Bridge, 1300, 0, 12, 0, 0, "Bridge", "X"},
                                   {LogPLCNameType, 700, 0, 6, 0, 0, "PLC", "P"}});
        exec(QStringLiteral("CREATE TABLE IF NOT EXISTS [RODEDEZAV_UI_EN] (CtrlID TEXT, Descripcion TEXT);"));
        insert("RODEDEZAV_UI", {{"ZONE_NONE", "<Not assigned>"}});
        insert("PL_UI", {{"IDC_LOGSTOP", "Error"}, {"IDC_LOGWARNING", "Warning"}, {"IDC_LOGINFO", "Information"}});
        host->LoadReferenceCaches();
        logOnEditor();
    }

    CMovrekDoc document;
    DocumentLayoutBuilder layout{document};
};
