#pragma once

#include "modules/plcalcmodule/CSubsystemPage.h"
#include "modules/plcalcmodule/PLPageFields.h"

class QPushButton;
class QLineEdit;
class QTreeWidget;
namespace CustomUICtrls {
class CNumEditCtrl;
class CRadioBtTransparent;
}

// The subsystem's CCF page: a score entered directly, or the sum of the measures against
// common cause failure picked from the standard's catalogue.
class CSBCCFDlg : public CSubsystemPage
{
    Q_OBJECT
public:
    static constexpr unsigned TemplateId = 1015;
    enum ControlId {
        IDC_PLCCFOPT = 1060,
        IDC_PLCCFOPT2 = 1061,
        IDC_CCFTOTALPOINTS = 1065,
        IDC_CCFMINIMUNTXT = 1064,
        IDC_LIST1 = 1227,
        IDC_ADDMEASURE = 1066,
        IDC_REMOVEMEASURE = 1067,
        IDC_CCFTOTALPOINTS2 = 1069,
        IDC_CCFMINIMUNTXT2 = 1071,
        IDC_CCFPOINTS = PLPageFields::SubsystemCCFPoints,
        IDC_CCFTOTAL = PLPageFields::SubsystemCCFTotal,
    };
    static constexpr int AddBitmap = 1030;
    static constexpr int DeleteBitmap = 1031;

    explicit CSBCCFDlg(QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildControls();
    void fill();
    void toggleCtrlsOnOff();
    void onDirectPointsChanged();
    void colourDirectPoints();
    void onAdd();
    void onDelete();
    void enableDelete();
    // Lists the subsystem's measures and shows their sum; store puts the sum into the model.
    void updateMeasuresCCF(bool store);

    CustomUICtrls::CRadioBtTransparent* m_directRadio = nullptr;
    CustomUICtrls::CRadioBtTransparent* m_measuresRadio = nullptr;
    CustomUICtrls::CNumEditCtrl* m_points = nullptr;
    QTreeWidget* m_list = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_delete = nullptr;
    QLineEdit* m_total = nullptr;
};
