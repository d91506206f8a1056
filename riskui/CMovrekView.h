#pragma once

#include "riskui/CDocumentDrawingView.h"

namespace RisksAssessmentSpace {
class CRiskZone;
}

namespace RiskAssessmentUI {

// The zone drawing view of the access points.
class CMovrekView : public CDocumentDrawingView
{
    Q_OBJECT
public:
    explicit CMovrekView(QWidget* parent = nullptr);

    void EnableDoubleBuffer(int enable) { m_doubleBuffer = enable; }
    int IsDoubleBufferEnabled() const { return m_doubleBuffer; }
    void EnableDrawShadowBorder(int enable) { m_drawShadowBorder = enable; }
    bool IsAccessPointSelected() const { return m_selectedAccessPoint != nullptr; }
    // The drawing tool in use.
    int GetMode() const { return m_mode; }

protected:
    void OnDraw(QPainter* dc) override;

private:
    int m_doubleBuffer = 1;
    int m_drawShadowBorder = 0;
    int m_mode = 0;
    RisksAssessmentSpace::CRiskZone* m_selectedAccessPoint = nullptr;
};

} // namespace RiskAssessmentUI
