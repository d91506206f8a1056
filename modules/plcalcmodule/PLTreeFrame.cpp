#include "modules/plcalcmodule/PLTreeFrame.h"

#include "app/TVisualFramework.h"
#include "modules/plcalcmodule/CLogView.h"
#include "modules/plcalcmodule/CPSMRSTreeForm.h"
#include "modules/plcalcmodule/CPerformanceLevel.h"
#include "modules/plcalcmodule/PLCalcModule.h"

#include <QSplitter>

namespace PLTreeFrame {

TVisualFramework* Build(QWidget* parent, const ModuleCreateContext* context)
{
    if (!context)
        return nullptr;
    auto* framework = new TVisualFramework(parent);
    auto* root = new QSplitter(Qt::Horizontal);
    root->setObjectName(QStringLiteral("Splitter1"));
    auto* form = new CPSMRSTreeForm;
    auto* right = new QSplitter(Qt::Vertical);
    auto* nodeView = new CPerformanceLevel;
    auto* log = new CLogView;
    root->addWidget(form);
    root->addWidget(right);
    right->addWidget(nodeView);
    right->addWidget(log);
    // The form keeps its width and the node view its height as the tab grows: the rest goes
    // right and down.
    root->setStretchFactor(0, 0);
    root->setStretchFactor(1, 1);
    right->setStretchFactor(0, 0);
    right->setStretchFactor(1, 1);
    // A pane given no size would start collapsed: the others start at one pixel and grow.
    root->setSizes({TreeFormWidth, 1});
    right->setSizes({NodeViewHeight, 1});
    framework->SetRoot(root);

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
