#pragma once

#include "AppServicesFixture.h"
#include "app/ExModuleExports.h"
#include "app/TVisualFramework.h"
#include "document/CMovrekDoc.h"
#include "modules/common/PaneFrame.h"

#include <QWidget>

#include <memory>

// A module's tab as its CreateUIFrameWork export builds it over an empty project, in a shown
// window of windowSize, with the screen's work area as the test answers it. The work area goes
// back to the screen's at the end.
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
        AppServicesFixture::TearDown();
    }

    TVisualFramework* build(PaneFrame::WorkAreaFn workArea)
    {
        PaneFrame::g_workArea = workArea;
        window.resize(windowSize);
        const ModuleCreateContext context{0xE904, &document};
        framework.reset(static_cast<TVisualFramework*>(CreateUIFrameWork(&window, &context)));
        if (framework) {
            framework->resize(windowSize);
            window.show();
            framework->show();
        }
        return framework.get();
    }

    QSize windowSize{1400, 1000};
    CMovrekDoc document;
    QWidget window;
    std::unique_ptr<TVisualFramework> framework;
};
