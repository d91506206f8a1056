#pragma once

#include "../document/DocumentTestHost.h"
#include "PLDiagramProject.h"
#include "modules/pldiagram/CPlDiagramForm.h"
#include "modules/pldiagram/PLDiagramModule.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// The PL diagram form over the test project, set up as the tab sets it up, its bar's height
// kept in a folder of the test.
struct PLDiagramFormSetup
{
    PLDiagramFormSetup()
    {
        PLDiagramProject::Fill(document);
        form = std::make_unique<CPlDiagramForm>();
        form->SetDocument(&document);
        form->SetProfileFolder(profile.path());
        form->resize(320, 700);
        form->OnInitialUpdate();
        g_pFormObj = form.get();
    }
    ~PLDiagramFormSetup() { g_pFormObj = nullptr; }

    PerformanceLevelCalculation::CPLDiagramData& model() { return document.GetPLGfxData(); }

    DocumentTestHost::DocumentApp app;
    DocumentTestHost::FixedClock clock;
    CMovrekDoc document{&clock};
    QTemporaryDir profile;
    std::unique_ptr<CPlDiagramForm> form;
};

struct PLDiagramFormTest : ::testing::Test, PLDiagramFormSetup
{
};
