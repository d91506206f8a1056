#pragma once

#include "plcalc/PLCommonDCData.h"
#include "plcalc/pages/CPLPageDlg.h"

#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace CustomUICtrls {
class CSpellCheckEdit;
}

namespace PerformanceLevelCalculation {

// The diagnostic coverage of one PL element: entered directly with a reasoning, or taken
// from a diagnostic measure whose DC range bounds the value claimed. The page edits its
// own copy; the caller takes GetDCData and GetNotEnoughPLString back after OK. It runs
// alone (DoModal) or as a child page of a tabbed element dialog (Create).
class CElementDCDlg : public CPLPageDlg
{
    Q_OBJECT
public:
    static constexpr int IDD = 1025;
    static constexpr int IconResId = 156;

    explicit CElementDCDlg(int showOkButton, QWidget* parent = nullptr);
    CElementDCDlg(const QString& elementName, const PLCommonDCData& data, const QString& notEnoughPL, int showOkButton,
                  QWidget* parent = nullptr);

    void SetDCData(const QString& elementName, const PLCommonDCData& data, const QString& notEnoughPL);
    const PLCommonDCData& GetDCData() const { return m_data; }
    QString GetNotEnoughPLString() const { return m_notEnoughPL; }

    static int GetResourceIDD() { return IDD; }
    static int GetIconResId() { return IconResId; }

protected:
    void onInitDialog() override;

private:
    void buildControls();
    void translateStaticCtrls();
    void fillData();
    void toggleCtrlsOnOff();
    void updateDCLvl(int option, double dc);
    void onDirectDCChanged();
    void onReasoningChanged();
    void onMeasureDCChanged();
    void onSelectMeasure();
    // Takes the measure of the table with that id into the page.
    void updateSelectedDC(int measureId);
    void setMeasureRange(double minimum, double maximum);
    void pushMeasureTexts();
    int checkedOption() const;

    PLCommonDCData m_data;
    QString m_elementName;
    QString m_notEnoughPL;
    PLPageControls::LevelTexts m_levels;

    QRadioButton* m_directRadio = nullptr;
    QRadioButton* m_measureRadio = nullptr;
    QLineEdit* m_directDC = nullptr;
    QLabel* m_directLevel = nullptr;
    CustomUICtrls::CSpellCheckEdit* m_reasoning = nullptr;
    QPushButton* m_selectMeasure = nullptr;
    QLabel* m_measureType = nullptr;
    QLabel* m_measureDesc = nullptr;
    QLineEdit* m_rangeMin = nullptr;
    QLineEdit* m_rangeMax = nullptr;
    QLabel* m_dependsOn = nullptr;
    QLineEdit* m_measureDC = nullptr;
    QLabel* m_measureLevel = nullptr;
    QLabel* m_notEnough = nullptr;
};

} // namespace PerformanceLevelCalculation
