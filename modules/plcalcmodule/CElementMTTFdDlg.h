#pragma once

#include "modules/plcalcmodule/CElementPage.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace CustomUICtrls {
class CNumEditCtrl;
class CRadioBtTransparent;
}

// The element's MTTFd page: entered directly in years or as a dangerous failure rate, a
// fault exclusion, or derived from the element's B10d and its operations per year; with the
// element's period of operation, the typical component values and the nop calculator.
class CElementMTTFdDlg : public CElementPage
{
    Q_OBJECT
public:
    static constexpr unsigned IDD = 1024;
    enum ControlId {
        IDC_DIRECT = 2201,
        IDC_FROMB10D,
        IDC_DIRECTMTTFD,
        IDC_DIRECTLEVEL,
        IDC_FIT,
        IDC_FAULT,
        IDC_B10D,
        IDC_NOP,
        IDC_B10DMTTFD,
        IDC_B10DLEVEL,
        IDC_TYPICAL,
        IDC_CALCNOP,
        IDC_FIT_LABEL,
        IDC_DIRECTLEVEL_LABEL,
        IDC_B10DLEVEL_LABEL,
        IDC_CYCLES_LABEL,
        IDC_NOPUNIT_LABEL,
        IDC_PERIOD_GROUP,
        IDC_PERIOD_LABEL,
    };

    explicit CElementMTTFdDlg(QWidget* parent = nullptr);
    // The MTTFd tab is usable while the element's block takes its MTTFd from its elements;
    // then the DC tab by its own rule.
    void EnableTabs();

private:
    void buildControls();
    void fillData();
    int checkedMode() const;
    void onModeSwitch();
    void updateLevels();
    void onDirectMTTFdLeft();
    void onFITLeft();
    void onFaultExclusion();
    void onB10dChanged();
    void onNopChanged();
    void onPeriodChanged();
    void onTypicalValues();
    void onCalculateNop();
    // The element's value shown and its block, subsystem and function recomputed, upwards.
    void showElement() const;

    QString m_mttfdError;
    // The nop calculator's inputs, kept while the page lives.
    int m_hoursPerDay = 0;
    int m_daysPerYear = 0;
    int m_cycleTime = 0;

    CustomUICtrls::CRadioBtTransparent* m_direct = nullptr;
    CustomUICtrls::CRadioBtTransparent* m_fromB10d = nullptr;
    CustomUICtrls::CNumEditCtrl* m_directMTTFd = nullptr;
    QLabel* m_directLevel = nullptr;
    CustomUICtrls::CNumEditCtrl* m_fit = nullptr;
    QCheckBox* m_faultExclusion = nullptr;
    CustomUICtrls::CNumEditCtrl* m_b10d = nullptr;
    CustomUICtrls::CNumEditCtrl* m_nop = nullptr;
    CustomUICtrls::CNumEditCtrl* m_t10d = nullptr;
    CustomUICtrls::CNumEditCtrl* m_b10dMTTFd = nullptr;
    QLabel* m_b10dLevel = nullptr;
    CustomUICtrls::CNumEditCtrl* m_period = nullptr;
    QPushButton* m_typical = nullptr;
    QPushButton* m_calculateNop = nullptr;
};
