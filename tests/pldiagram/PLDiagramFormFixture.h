#pragma once

#include "../document/DocumentTestHost.h"
#include "PLDiagramProject.h"
#include "modules/pldiagram/CPlDiagramForm.h"
#include "modules/pldiagram/PLDiagramModule.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// The PL diagram form over the document, set up as the tab sets it up, its bar's height kept
// in the folder; the module's form from then on.
inline void SetUpPLDiagramForm(CPlDiagramForm& form, CMovrekDoc& document, const QString& profileFolder)
{
    form.SetDocument(&document);
    form.SetProfileFolder(profileFolder);
    form.resize(320, 700);
    form.OnInitialUpdate();
    g_pFormObj = &form;
}

// The PL diagram form over the test project, its bar's height kept in a folder of the test.
struct PLDiagramFormSetup
{
    PLDiagramFormSetup()
    {
        PLDiagramProject::Fill(document);
        form = std::make_unique<CPlDiagramForm>();
        SetUpPLDiagramForm(*form, document, profile.path());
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
