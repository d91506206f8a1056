#include "modules/plcalcmodule/PLTreeFrame.h"

#include "modules/common/PaneFrame.h"
#include "modules/plcalcmodule/CLogView.h"
#include "modules/plcalcmodule/CPSMRSTreeForm.h"
#include "modules/plcalcmodule/CPerformanceLevel.h"
#include "modules/plcalcmodule/PLCalcModule.h"

namespace PLTreeFrame {

TVisualFramework* Build(QWidget* parent, const ModuleCreateContext* context)
{
    if (!context)
        return nullptr;
    auto* form = new CPSMRSTreeForm;
    auto* nodeView = new CPerformanceLevel;
    auto* log = new CLogView;
    TVisualFramework* framework = PaneFrame::BuildThreePanes(parent, form, nodeView, log, TreeFormWidth,
                                                                   NodeViewHeight);

    g_pTreePane = form;
    g_pNodePane = nodeView;
    g_pLogPane = log;

    form->SetDocument(context->document);
    nodeView->SetDocument(context->document);
    form->OnInitialUpdate();
    nodeView->OnInitialUpdate();
    log->OnInitialUpdate();
    form->OnUpdate(nullptr, RebuildHint, nullptr);
    return framework;
}

} // namespace PLTreeFrame
