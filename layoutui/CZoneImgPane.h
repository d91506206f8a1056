#pragma once

#include "layoutui/CPicturePane.h"

namespace RisksAssessmentSpace {
class CRiskZone;
}

namespace PropertyPanels {

// The picture of the current access point. One without a picture of the user's gets the cut
// of the drawing under its box, kept as its picture while the project may be changed.
class CZoneImgPane : public CPicturePane
{
    Q_OBJECT
public:
    enum { IDD = 288 };
    enum ControlId { IDC_PICTURE = 1529 };

    explicit CZoneImgPane(QWidget* parent = nullptr);
    ~CZoneImgPane() override;

    // Shows the access point's picture; nothing for null.
    void SelectRiskZone(RisksAssessmentSpace::CRiskZone* zone);

protected:
    bool OnInitDialog() override;
    void OnSize(int width, int height) override;
};

} // namespace PropertyPanels
