#pragma once

#include "AppServicesFixture.h"
#include "ArchiveBytes.h"
#include "MatrixLayoutFixture.h"
#include "tests/layoutui/ShownLayoutView.h"

#include "controls/CModelessWithMenu.h"
#include "layoutui/CLayoutBase.h"

#include <QAction>

#include <initializer_list>
#include <memory>

// A module's layout view over the matrix layout's project (see MatrixLayoutFixture.h), an
// editor logged on, and what the view tests ask of it: a selection, a command's state as a
// toolbar asks it, and the layout as the project file keeps it.
template <class View>
class MatrixLayoutViewFixture : public AppServicesFixture
{
protected:
    // The view is made, not shown: the tests' scenes show it once its panes are in place.
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        logOnEditor();
        matrix = std::make_unique<MatrixLayout>();
        host->document = &document();
        view = std::make_unique<View>();
    }

    void TearDown() override
    {
        view.reset();
        host->document = nullptr;
        matrix.reset();
        AppServicesFixture::TearDown();
    }

    void showView() { ShowWholeLayoutPage(*view, document(), QSize(800, 600)); }

    CMovrekDoc& document() { return matrix->document; }

    // The view's selection becomes exactly these objects, in order.
    void select(std::initializer_list<LayoutMatrixSpace::CLayoutObject*> objects)
    {
        view->UnSelectAll();
        for (LayoutMatrixSpace::CLayoutObject* object : objects)
            view->SelectElement(object, 0);
    }

    // The layout with its validations as the project file keeps it.
    QByteArray layoutBytes()
    {
        return storedBytes([this](CArchive& ar) { document().SerializeLayoutMatrix(ar); });
    }

    // Whether the window enables the command, asked as a toolbar asks: handled and enabled.
    template <class Window>
    static bool enables(Window& window, int command)
    {
        QAction probe;
        CCmdUI state;
        state.m_nID = command;
        state.m_pAction = &probe;
        return window.OnUpdateCommandUI(state) && probe.isEnabled();
    }

    std::unique_ptr<MatrixLayout> matrix;
    std::unique_ptr<View> view;
};
