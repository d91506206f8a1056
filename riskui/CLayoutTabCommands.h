#pragma once

#include "riskui/IFrameCommandView.h"

#include <functional>

class QEvent;

namespace LayoutMatrixUI {
class CLayoutViewBasic;
}

namespace RiskAssessmentUI {

// The commands the lists under a layout view share while one of them is the active view: the
// symbol manager of their own, and the element and validation commands they hand on to the
// layout view above them.
class CLayoutTabCommands : public IFrameCommandView
{
public:
    static constexpr int SymbolManagerCommand = 32903;
    static constexpr int LoadValidationsCommand = 32901;
    static constexpr int ExportElementsCommand = 32787;
    static constexpr int ImportElementsCommand = 32789;
    static constexpr int PrintPreviewCommand = 57609;

    using ViewFinder = std::function<LayoutMatrixUI::CLayoutViewBasic*()>;

    CLayoutTabCommands();

    // The layout view the commands go to; the frame's active layout view unless set.
    void SetViewFinder(ViewFinder finder) { m_findView = std::move(finder); }
    LayoutMatrixUI::CLayoutViewBasic* LayoutView() const { return m_findView ? m_findView() : nullptr; }

    bool OnUpdateCommandUI(CCmdUI& state) override;
    // Runs a command sent to the view; false when it is not one of these.
    bool OnTabCommand(int command);
    // A command message the view received, run; false for any other event.
    bool HandleCommandEvent(QEvent* event);

private:
    ViewFinder m_findView;
};

} // namespace RiskAssessmentUI
