#pragma once

#include "layoutui/CDlgElementSelect.h"

namespace PLDiagram {

// The layout's element picker prepared before it runs, so that the program's services can run
// it like any dialog.
class CLayoutElementChooser : public LayoutMatrixUI::CDlgElementSelect
{
public:
    using CDlgElementSelect::CDlgElementSelect;
    void Prepare() { OnInitDialog(); }
};

} // namespace PLDiagram
