#pragma once

#include "AppServicesFixture.h"
#include "app/ExModuleExports.h"
#include "app/TVisualFramework.h"
#include "document/CMovrekDoc.h"
#include "modules/common/PaneFrame.h"

#include <QCoreApplication>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

// The tab of the module whose entries the test links, built by its CreateUIFrameWork in a
// shown window on the document, for a user who may edit, under the work area the test gives.
// A test forgets the module's panes at the end (forgetPanes).
class ModuleFrameFixture : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        logOnEditor();
    }

    void TearDown() override
    {
        framework.reset();
        PaneFrame::g_workArea = PaneFrame::ScreenWorkArea;
        forgetPanes();
        AppServicesFixture::TearDown();
    }

    virtual void forgetPanes() = 0;

    // Tall enough by default for the upper pane over the tabbed views' least height.
    TVisualFramework* build(PaneFrame::WorkAreaFn workArea, int height = 1400)
    {
        PaneFrame::g_workArea = workArea;
        window.resize(1400, height);
        const ModuleCreateContext context{0xE904, &document};
        framework.reset(static_cast<TVisualFramework*>(CreateUIFrameWork(&window, &context)));
        if (framework) {
            framework->resize(window.size());
            window.show();
            framework->show();
            QCoreApplication::processEvents();
        }
        return framework.get();
    }

    CMovrekDoc document;
    QWidget window;
    std::unique_ptr<TVisualFramework> framework;
};
