#pragma once

#include "MatrixLayoutViewFixture.h"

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
class MatrixViewScene : public MatrixLayoutViewFixture<View>
{
protected:
    using Base = MatrixLayoutViewFixture<View>;
    using Base::document;
    using Base::host;
    using Base::view;

    void SetUp() override
    {
        Base::SetUp();
        tabs = std::make_unique<CLayoutMatrixTabbedViews>();
        tabs->SetDocument(&document());
        g_pTabsObj = tabs.get();
        g_pMatrixObj = view.get();
        Base::showView();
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
        Base::TearDown();
    }

    std::unique_ptr<CLayoutMatrixTabbedViews> tabs;
};
