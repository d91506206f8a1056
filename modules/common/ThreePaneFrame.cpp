#include "modules/common/ThreePaneFrame.h"

#include "app/TVisualFramework.h"

#include <QSplitter>

namespace ThreePaneFrame {

TVisualFramework* Build(QWidget* parent, QWidget* left, QWidget* top, QWidget* bottom, int leftWidth, int topHeight)
{
    auto* framework = new TVisualFramework(parent);
    auto* root = new QSplitter(Qt::Horizontal);
    root->setObjectName(QStringLiteral("Splitter1"));
    auto* right = new QSplitter(Qt::Vertical);
    root->addWidget(left);
    root->addWidget(right);
    right->addWidget(top);
    right->addWidget(bottom);
    // The rest goes right and down.
    root->setStretchFactor(0, 0);
    root->setStretchFactor(1, 1);
    right->setStretchFactor(0, 0);
    right->setStretchFactor(1, 1);
    // A pane given no size would start collapsed: the others start at one pixel and grow.
    root->setSizes({leftWidth, 1});
    right->setSizes({topHeight, 1});
    framework->SetRoot(root);
    return framework;
}

} // namespace ThreePaneFrame
