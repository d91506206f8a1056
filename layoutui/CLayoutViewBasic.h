#pragma once

#include "platform/CRuntimeClass.h"

#include <QWidget>

namespace RiskAssessmentUI {
class CTabbedViewView;
}

namespace LayoutMatrixUI {

// Base of the layout views; the frame finds them by this run-time class.
class CLayoutViewBasic : public QWidget, public CObject
{
    Q_OBJECT
    QENTAR_DECLARE_DYNAMIC(CLayoutViewBasic)
public:
    using QWidget::QWidget;

    // The view's tabbed bottom view; only the requirements matrix module's view has one.
    virtual RiskAssessmentUI::CTabbedViewView* GetTabsView() { return nullptr; }
};

} // namespace LayoutMatrixUI
