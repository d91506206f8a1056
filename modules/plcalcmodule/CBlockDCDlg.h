#pragma once

#include "modules/plcalcmodule/CPLTreePage.h"

class QLabel;
class QLineEdit;
namespace CustomUICtrls {
class CMFCButtonEx;
class CNumEditCtrl;
class CRadioBtTransparent;
class CSpellCheckEdit;
}
namespace PerformanceLevelCalculation {
class Bloque;
}

// The block's DC page: from its elements, entered, or from an applied measure.
class CBlockDCDlg : public CPLTreePage
{
    Q_OBJECT
public:
    static constexpr int TemplateId = 1022;
    enum ControlId {
        FromElementsId = 1201, DirectId = 1202, FromMeasureId = 1203, DCId = 1204, DCLevelId = 1205,
        ReasoningId = 1206, MeasureTypeId = 1207, MeasureDescId = 1208, DCMinId = 1209, DCMaxId = 1210,
        DependsOnId = 1211, NotEnoughId = 1212, MeasureDCId = 1213, MeasureLevelId = 1214, SelectMeasureId = 1215,
        ReasoningLabelId = 1216, DCLabelId = 1217, MeasureDCLabelId = 1218, DCLevelLabelId = 1219,
        MeasureLevelLabelId = 1220, MeasureTypeLabelId = 1221, MeasureDescLabelId = 1222, RangeLabelId = 1223,
        DependsOnLabelId = 1224, RangeToLabelId = 1225, NotEnoughLabelId = 1226,
    };

    explicit CBlockDCDlg(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    PerformanceLevelCalculation::Bloque* selectedBlock() const;
    int chosenMode() const;
    // The fields again from the block, its DC of the elements worked out first.
    void readBlock();
    void showMeasure(const PerformanceLevelCalculation::Bloque& block);
    void showDCLevel(double dc);
    void onModeClicked();
    void onDCChanged();
    void onReasoningChanged();
    void onMeasureDCChanged();
    void onSelectMeasure();

    CustomUICtrls::CRadioBtTransparent* m_fromElements = nullptr;
    CustomUICtrls::CRadioBtTransparent* m_direct = nullptr;
    CustomUICtrls::CRadioBtTransparent* m_fromMeasure = nullptr;
    CustomUICtrls::CNumEditCtrl* m_dc = nullptr;
    QLabel* m_dcLevel = nullptr;
    CustomUICtrls::CSpellCheckEdit* m_reasoning = nullptr;
    QLabel* m_measureType = nullptr;
    QLabel* m_measureDesc = nullptr;
    QLineEdit* m_dcMin = nullptr;
    QLineEdit* m_dcMax = nullptr;
    QLabel* m_dependsOn = nullptr;
    QLabel* m_notEnough = nullptr;
    CustomUICtrls::CNumEditCtrl* m_measureDC = nullptr;
    QLabel* m_measureLevel = nullptr;
    CustomUICtrls::CMFCButtonEx* m_select = nullptr;
};
