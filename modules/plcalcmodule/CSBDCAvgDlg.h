#pragma once

#include "modules/plcalcmodule/CSubsystemPage.h"

class QLabel;
namespace CustomUICtrls {
class CNumEditCtrl;
class CRadioBtTransparent;
class CSpellCheckEdit;
}

// The subsystem's DCavg page: the DCavg of its channels' blocks or one entered directly with
// its reasoning. An MTTFd entered directly leaves only the direct DCavg.
class CSBDCAvgDlg : public CSubsystemPage
{
    Q_OBJECT
public:
    static constexpr unsigned TemplateId = 1014;
    enum ControlId {
        IDC_PLDETERMINEDCAVG = 1055,
        IDC_PLDETERMINEDCAVG2 = 1056,
        IDC_EDITDCAVGCH = 1301,
        IDC_DCAVGCHLEVEL = 1060,
        IDC_STATICDCAVGLEVEL = 1144,
        IDC_STATICDCAVG = 1057,
        IDC_EDITDCAVG = 1300,
        IDC_STATICDCAVGLEVEL2 = 1058,
        IDC_DCAVGLEVEL = 1059,
        IDC_STATICREASO = 1025,
        IDC_REASOTXT = 1026,
    };

    explicit CSBDCAvgDlg(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void fill();
    void applySourceRule();
    void toggleCtrlsOnOff();
    // Stores the source the page shows; true when it changed.
    bool storeSource(PerformanceLevelCalculation::Subsistema& sb);
    void showLevel();
    void onDirectDCAvgChanged();
    void onReasoningChanged();

    // The channels' DCavg as worked out, unrounded.
    double m_channelsDCAvgValue = 0.0;
    CustomUICtrls::CRadioBtTransparent* m_channelsRadio = nullptr;
    CustomUICtrls::CRadioBtTransparent* m_directRadio = nullptr;
    CustomUICtrls::CNumEditCtrl* m_channelsDCAvg = nullptr;
    QLabel* m_channelsLevel = nullptr;
    CustomUICtrls::CNumEditCtrl* m_directDCAvg = nullptr;
    QLabel* m_directLevel = nullptr;
    CustomUICtrls::CSpellCheckEdit* m_reasoning = nullptr;
};
