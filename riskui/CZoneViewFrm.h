#pragma once

#include "app/CFormView.h"
#include "app/TUpdatableView.h"
#include "riskui/IFrameCommandView.h"

#include <QPointer>

namespace RiskAssessmentUI {

class CMovrekView;

// The form below the zone drawing that lists the access points of the project.
class CZoneViewFrm : public TUpdatableView<CFormView>, public IFrameCommandView
{
    Q_OBJECT
public:
    explicit CZoneViewFrm(QWidget* parent = nullptr);

    // The drawing above the form, which rules the grid while the form is active.
    void SetDrawView(CMovrekView* view);
    CMovrekView* GetDrawView() const;

    bool OnUpdateCommandUI(CCmdUI& state) override;

private:
    QPointer<CMovrekView> m_drawView;
};

} // namespace RiskAssessmentUI
