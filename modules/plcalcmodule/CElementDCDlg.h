#pragma once

#include "modules/plcalcmodule/CElementPage.h"

class QLabel;
class QPushButton;

namespace CustomUICtrls {
class CNumEditCtrl;
class CRadioBtTransparent;
class CSpellCheckEdit;
}

// The element's DC page: entered directly with a reasoning, or taken from one diagnostic
// measure of the standard's list, whose range bounds the DC claimed.
class CElementDCDlg : public CElementPage
{
    Q_OBJECT
public:
    static constexpr unsigned IDD = 1025;
    enum ControlId {
        IDC_DIRECT = 2301,
        IDC_FROMMEASURE,
        IDC_DC,
        IDC_DCLEVEL,
        IDC_REASONING,
        IDC_SELECT,
        IDC_TYPE,
        IDC_DESCRIPTION,
        IDC_MIN,
        IDC_MAX,
        IDC_DEPENDS,
        IDC_MEASUREDC,
        IDC_MEASURELEVEL,
        IDC_NOTENOUGH,
        IDC_REASONING_LABEL,
        IDC_DC_LABEL,
        IDC_MEASUREDC_LABEL,
        IDC_DCLEVEL_LABEL,
        IDC_MEASURELEVEL_LABEL,
        IDC_TYPE_LABEL,
        IDC_DESCRIPTION_LABEL,
        IDC_RANGE_LABEL,
        IDC_DEPENDS_LABEL,
        IDC_TO_LABEL,
        IDC_NOTENOUGH_LABEL,
    };

    explicit CElementDCDlg(QWidget* parent = nullptr);
    // The DC tab is usable while the element's block takes its DC from its elements and the
    // element is no fault exclusion.
    void EnableTabs();

private:
    void buildControls();
    void fillData();
    int checkedMode() const;
    void onModeSwitch();
    void showLevel(int mode);
    void onDirectDCChanged();
    void onMeasureDCChanged();
    void onReasoningChanged();
    void onSelectMeasure();
    // Takes the measure of the standard's list with that id into the element and the page.
    void applyMeasure(int measureId);
    void showMeasureTexts(const QString& type, const QString& description, const QString& dependsOn,
                          const QString& notEnough);
    void showRange(double minimum, double maximum);

    CustomUICtrls::CRadioBtTransparent* m_direct = nullptr;
    CustomUICtrls::CRadioBtTransparent* m_fromMeasure = nullptr;
    CustomUICtrls::CNumEditCtrl* m_dc = nullptr;
    QLabel* m_dcLevel = nullptr;
    CustomUICtrls::CSpellCheckEdit* m_reasoning = nullptr;
    QPushButton* m_select = nullptr;
    QLabel* m_type = nullptr;
    QLabel* m_description = nullptr;
    CustomUICtrls::CNumEditCtrl* m_min = nullptr;
    CustomUICtrls::CNumEditCtrl* m_max = nullptr;
    QLabel* m_dependsOn = nullptr;
    CustomUICtrls::CNumEditCtrl* m_measureDC = nullptr;
    QLabel* m_measureLevel = nullptr;
    QLabel* m_notEnough = nullptr;
};
