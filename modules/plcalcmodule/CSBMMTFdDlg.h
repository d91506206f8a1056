#pragma once

#include "modules/plcalcmodule/CSubsystemPage.h"
#include "modules/plcalcmodule/PLPageFields.h"

class QCheckBox;
class QLabel;
namespace CustomUICtrls {
class CNumEditCtrl;
class CRadioBtTransparent;
}

// The subsystem's MTTFd page: the symmetrised MTTFd of its channels or one entered directly
// (then also as a fault exclusion), with its period of operation.
class CSBMMTFdDlg : public CSubsystemPage
{
    Q_OBJECT
public:
    static constexpr unsigned TemplateId = 1013;
    enum ControlId {
        IDC_MTTFDOPT = 1039,
        IDC_MTTFDOPT2 = 1040,
        IDC_EDITMMTFDCH = 1041,
        IDC_MTTFDCHLEVEL = 1042,
        IDC_STATICMTTF = 1043,
        IDC_STATICMTTFDLVL = 1044,
        IDC_STATICMTTF2 = 1049,
        IDC_EDITMMTFDD = 1050,
        IDC_STATICMTTFDLVL2 = 1051,
        IDC_MTTFDDLEVEL = 1052,
        IDC_CHECKFAULT = 1053,
        IDC_STATICPERIODFRM = 1054,
        IDC_STATICPERIOD = 1055,
        IDC_STATICSHORTESTPERIOD = 1056,
        IDC_SHORTESTPERIOD = 1057,
        IDC_PERIOD = PLPageFields::SubsystemPeriod,
    };

    explicit CSBMMTFdDlg(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void fill();
    void toggleCtrlsOnOff();
    void showChannelsMTTFd();
    void updateMTTFLevel();
    void onFaultExclusion();
    void onDirectMTTFdChanged();
    void onDirectMTTFdLeft();
    void onPeriodChanged();
    void onShortestPeriodChanged();

    CustomUICtrls::CRadioBtTransparent* m_channelsRadio = nullptr;
    CustomUICtrls::CRadioBtTransparent* m_directRadio = nullptr;
    CustomUICtrls::CNumEditCtrl* m_channelsMTTFd = nullptr;
    QLabel* m_channelsLevel = nullptr;
    CustomUICtrls::CNumEditCtrl* m_directMTTFd = nullptr;
    QLabel* m_directLevel = nullptr;
    QCheckBox* m_faultExclusion = nullptr;
    CustomUICtrls::CNumEditCtrl* m_period = nullptr;
    CustomUICtrls::CNumEditCtrl* m_shortestPeriod = nullptr;
};
