#pragma once

#include "plcalc/pages/CPLPageDlg.h"

class QCheckBox;
class QLabel;
class QRadioButton;

namespace CustomUICtrls {
class CNumEditCtrl;
}

namespace PerformanceLevelCalculation {

class PLCommonSubsystemData;
class PLSubsystemInterface;

// How a PL subsystem gets its MTTFd: from its channels (after symmetrisation) or entered
// directly, with the subsystem's fault exclusion. Edits the subsystem in place; a dialog
// host hears 1025 (recompute) after every change.
class CSBMTTfdDlg : public CPLPageDlg
{
    Q_OBJECT
public:
    static constexpr int IDD = 3013;
    static constexpr int IconResId = 3013;
    // The caps of the computation: a direct MTTFd above them counts as the cap.
    static constexpr double MaximumMTTFd = 100.0;
    static constexpr double MaximumMTTFdCategory4 = 2500.0;

    // A direct MTTFd within what the computation takes for the category: at least 3 years,
    // at most 100, or 2500 in category 4.
    static double BoundedDirectMTTFd(double years, int category);

    explicit CSBMTTfdDlg(QWidget* parent = nullptr);
    CSBMTTfdDlg(PLSubsystemInterface* subsystem, QWidget* parent, int hideChannelMTTFd);

    // Not owned; set before the page opens.
    void SetSBInterface(PLSubsystemInterface* subsystem) { m_subsystem = subsystem; }
    PLSubsystemInterface* GetSBInterface() const { return m_subsystem; }
    // Set before the page opens; 0 keeps the OK button hidden.
    void EnableOkButton(int enable) { m_showOkButton = enable; }

    static int GetResourceIDD() { return IDD; }
    static int GetIconResId() { return IconResId; }

protected:
    void onInitDialog() override;

private:
    void buildControls();
    void fillData();
    void toggleCtrlsOnOff();
    void showChannelsMTTFd();
    void updateMTTFLevel();
    void onDirectMTTFdChanged();
    void onDirectMTTFdLeft();
    void onFaultExclusion();
    bool isExcluded() const;
    PLCommonSubsystemData& data() const;

    PLSubsystemInterface* m_subsystem = nullptr;
    int m_hideChannelMTTFd = 0;
    PLPageControls::LevelTexts m_levels;

    QRadioButton* m_channelsRadio = nullptr;
    QRadioButton* m_directRadio = nullptr;
    CustomUICtrls::CNumEditCtrl* m_channelsMTTFd = nullptr;
    QLabel* m_channelsLevel = nullptr;
    CustomUICtrls::CNumEditCtrl* m_directMTTFd = nullptr;
    QLabel* m_directLevel = nullptr;
    QCheckBox* m_faultExclusion = nullptr;
};

} // namespace PerformanceLevelCalculation
