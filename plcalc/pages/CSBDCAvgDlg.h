#pragma once

#include "plcalc/pages/CPLPageDlg.h"

class QLabel;
class QRadioButton;

namespace CustomUICtrls {
class CNumEditCtrl;
class CSpellCheckEdit;
}

namespace PerformanceLevelCalculation {

class PLCommonSubsystemData;
class PLSubsystemInterface;

// How a PL subsystem gets its DCavg: from its channels or entered directly with a
// reasoning. Edits the subsystem in place; a dialog host hears 1025 (recompute) after a
// change of the direct DCavg and whenever the page applies its source.
class CSBDCAvgDlg : public CPLPageDlg
{
    Q_OBJECT
public:
    static constexpr int IDD = 3014;
    static constexpr int IconResId = 156;

    explicit CSBDCAvgDlg(QWidget* parent = nullptr);
    CSBDCAvgDlg(PLSubsystemInterface* subsystem, QWidget* parent);

    // Not owned; set before the page opens.
    void SetSubsystem(PLSubsystemInterface* subsystem) { m_subsystem = subsystem; }
    PLSubsystemInterface* GetSubsystem() const { return m_subsystem; }
    // Set before the page opens; 0 keeps the OK button hidden, as a tab host does.
    void EnableOkButton(int enable) { m_showOkButton = enable; }

    static int GetResourceIDD() { return IDD; }
    static int GetIconResId() { return IconResId; }

protected:
    void onInitDialog() override;

private:
    void buildControls();
    void fillData();
    void toggleCtrlsOnOff();
    void onDirectDCAvgChanged();
    void onReasoningChanged();
    PLCommonSubsystemData& data() const;

    PLSubsystemInterface* m_subsystem = nullptr;
    // The channels' DCavg as shown, in whole percents.
    double m_shownChannelsDCAvg = 0.0;
    PLPageControls::LevelTexts m_levels;

    QRadioButton* m_channelsRadio = nullptr;
    QRadioButton* m_directRadio = nullptr;
    CustomUICtrls::CNumEditCtrl* m_channelsDCAvg = nullptr;
    QLabel* m_channelsLevel = nullptr;
    CustomUICtrls::CNumEditCtrl* m_directDCAvg = nullptr;
    QLabel* m_directLevel = nullptr;
    CustomUICtrls::CSpellCheckEdit* m_reasoning = nullptr;
};

} // namespace PerformanceLevelCalculation
