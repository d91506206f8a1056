#pragma once

#include "services/IAppInterface.h"
#include "plcalc/pages/CPLPageDlg.h"
#include "plcalc/pages/CategoryControls.h"
#include "plcalc/pages/CategoryRequirementList.h"

#include <QImage>
#include <array>
#include <vector>

namespace CustomUICtrls {
class CStaticPicture;
}

namespace PerformanceLevelCalculation {

class PLCommonSubsystemData;

// The category of a PL subsystem with the requirements of that category that the design
// meets and the reasoning; beside it what the category asks for: channels and test level,
// its designated architecture and the summary of ISO 13849-1 Table 10. Edits the data in
// place; a dialog host hears 1026 (its other tabs on or off) and 1025 (recompute).
class CSBCategoryDlg : public CPLPageDlg
{
    Q_OBJECT
public:
    static constexpr int IDD = 3012;
    static constexpr int CategoryCount = 5;

    explicit CSBCategoryDlg(QWidget* parent = nullptr);
    CSBCategoryDlg(PLCommonSubsystemData* data, QWidget* parent = nullptr);

    // Not owned; set before the page opens.
    void SetSubsystemData(PLCommonSubsystemData* data) { m_data = data; }
    PLCommonSubsystemData* GetRequerimentData() const { return m_data; }
    // Set before the page opens; non-zero shows the OK button and the caption.
    void EnableOkButton(int enable) { m_showOkButton = enable; }
    // Whether the category is stated by the manufacturer (the PL is given directly).
    void SetCategoryManu(int stated);
    // Tells a dialog host to enable or disable its other tabs.
    void EnableTabs(int enable) { tellHost(EnableHostTabs, enable); }

    static int GetResourceIDD() { return IDD; }
    // The built-in pictogram of the category 0..4 (B..4).
    static QImage CategoryPictogram(int category);

protected:
    void onInitDialog() override;
    void showEvent(QShowEvent* event) override;
    bool showsOnly(const QWidget* control) const override;

private:
    void buildControls();
    void fillData();
    void onCategoryClicked();
    void changePictureCat(int category);
    void showArchitecture();
    void updateReqList();
    void onChkChange();
    void onReasoningChanged();
    int checkedCategory() const;

    PLCommonSubsystemData* m_data = nullptr;
    int m_statedByManufacturer = 0;
    CategoryRequirementList m_requirementList;
    std::array<QImage, CategoryCount> m_pictograms;

    CategoryControls m_controls;
    CustomUICtrls::CStaticPicture* m_pictogram = nullptr;
};

} // namespace PerformanceLevelCalculation
