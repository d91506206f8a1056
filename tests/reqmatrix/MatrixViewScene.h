#pragma once

#include "AppServicesFixture.h"
#include "ArchiveBytes.h"
#include "LayoutViewScene.h"
#include "MatrixLayoutFixture.h"
#include "tests/layoutui/ShownLayoutView.h"

#include "controls/CModelessWithMenu.h"
#include "layout/CLayoutContainer.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLogicBlock.h"
#include "layout/CLayoutOutputElement.h"
#include "modules/reqmatrix/CLayoutMatrixTabbedViews.h"
#include "modules/reqmatrix/CMatrixView.h"
#include "modules/reqmatrix/ReqMatrixModule.h"

#include <QAction>

#include <memory>
#include <set>

// The matrix view shown over the matrix layout's project with the tabbed views under it, both
// known to the module as the tab's panes; an editor is logged on.
template <class View = CMatrixView>
class MatrixViewScene : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        logOnEditor();
        matrix = std::make_unique<MatrixLayout>();
        host->document = &document();
        view = std::make_unique<View>();
        tabs = std::make_unique<CLayoutMatrixTabbedViews>();
        tabs->SetDocument(&document());
        g_pTabsObj = tabs.get();
        g_pMatrixObj = view.get();
        ShowWholeLayoutPage(*view, document(), QSize(800, 600));
        view->OnInitialUpdate();
        view->SetTool(LayoutMatrixUI::CLayoutBase::ToolSelect);
        // The small language database lacks tables the tabbed views read: only what the
        // tests do counts.
        host->boxes.clear();
    }

    void TearDown() override
    {
        g_pMatrixObj = nullptr;
        g_pTabsObj = nullptr;
        view.reset();
        tabs.reset();
        host->document = nullptr;
        matrix.reset();
        AppServicesFixture::TearDown();
    }

    CMovrekDoc& document() { return matrix->document; }

    void select(std::initializer_list<LayoutMatrixSpace::CLayoutObject*> objects)
    {
        LayoutViewScene::Select(*view, objects);
    }

    QByteArray layoutBytes() { return LayoutViewScene::LayoutBytes(document()); }

    template <class Window>
    static bool enables(Window& window, int command)
    {
        return LayoutViewScene::Enables(window, command);
    }

    std::unique_ptr<MatrixLayout> matrix;
    std::unique_ptr<View> view;
    std::unique_ptr<CLayoutMatrixTabbedViews> tabs;
};
