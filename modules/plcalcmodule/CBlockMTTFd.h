#pragma once

#include "modules/plcalcmodule/CPLTreePage.h"

#include <QString>

class QCheckBox;
class QLabel;
class QLineEdit;
namespace CustomUICtrls {
class CNumEditCtrl;
class CRadioBtTransparent;
}
namespace PerformanceLevelCalculation {
class Bloque;
}

// The block's MTTFd page: from its elements or entered, with fault exclusion and period.
class CBlockMTTFd : public CPLTreePage
{
    Q_OBJECT
public:
    static constexpr int TemplateId = 1021;
    enum ControlId {
        FromElementsId = 1101, DirectId = 1102, ElementsMTTFdId = 1103, ElementsLevelId = 1104,
        DirectLevelId = 1105, FITId = 1106, FaultExclusionId = 1107, ShortestPeriodId = 1108, MessageId = 1109,
        ElementsMTTFdLabelId = 1110, DirectMTTFdLabelId = 1111, ElementsLevelLabelId = 1112,
        DirectLevelLabelId = 1113, PeriodGroupId = 1114, PeriodLabelId = 1115, ShortestPeriodLabelId = 1116,
        FITLabelId = 1117,
    };

    explicit CBlockMTTFd(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    PerformanceLevelCalculation::Bloque* selectedBlock() const;
    // The fields again from the block; stores nothing.
    void readBlock();
    // Direct entry, its level, fault exclusion and rate only in direct mode; MTTFd and rate
    // only while the block is not excluded.
    void enableFields();
    void showLevels(const PerformanceLevelCalculation::Bloque& block);
    // The block's figures recomputed in the value panel and its warnings in the log.
    void showAndVerify(PerformanceLevelCalculation::Bloque* block);
    // The entered MTTFd and its rate into the block, shown with their levels.
    void storeDirect(PerformanceLevelCalculation::Bloque* block, double years, double rate);
    void onModeClicked();
    void onFaultExclusion();
    void onDirectMTTFdChanged();
    void onDirectMTTFdLeft();
    void onFITChanged();
    void onPeriodChanged();

    QString m_mttfdError;
    CustomUICtrls::CRadioBtTransparent* m_fromElements = nullptr;
    CustomUICtrls::CRadioBtTransparent* m_direct = nullptr;
    QLineEdit* m_elementsMTTFd = nullptr;
    QLabel* m_elementsLevel = nullptr;
    CustomUICtrls::CNumEditCtrl* m_directMTTFd = nullptr;
    QLabel* m_directLevel = nullptr;
    CustomUICtrls::CNumEditCtrl* m_fit = nullptr;
    QCheckBox* m_faultExclusion = nullptr;
    CustomUICtrls::CNumEditCtrl* m_period = nullptr;
    CustomUICtrls::CNumEditCtrl* m_shortestPeriod = nullptr;
    QLabel* m_message = nullptr;
};
