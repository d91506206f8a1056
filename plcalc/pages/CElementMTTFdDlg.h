#pragma once

#include "plcalc/pages/CPLPageDlg.h"

#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace CustomUICtrls {
class CNumEditCtrl;
}

namespace PerformanceLevelCalculation {

class BElement;
class CPLDiagramData;

// The MTTFd of one PL element: entered directly (with its dangerous failure rate in FIT),
// derived from B10d and the operations per year, or a fault exclusion; with the element's
// period of operation and its own process cycles. Every accepted entry goes into the
// element at once: a caller that wants Cancel to undo hands the page a copy.
class CElementMTTFdDlg : public CPLPageDlg
{
    Q_OBJECT
public:
    static constexpr int IDD = 1024;
    static constexpr int IconResId = 159;
    static constexpr double HoursFactor = PLPageControls::HoursFactor;
    // The lowest MTTFd the computation knows.
    static constexpr double MinimumMTTFd = 3.0;
    // The graphic PL model of the element, or null.
    using ModelFinder = std::function<const CPLDiagramData*()>;

    CElementMTTFdDlg(int showSFData, int showOkButton, QWidget* parent = nullptr);
    CElementMTTFdDlg(BElement* element, int showSFData, int showOkButton, QWidget* parent = nullptr);

    // Not owned; set before the page opens.
    void SetElement(BElement* element) { m_element = element; }
    BElement* GetElement() const { return m_element; }
    // The element's id in the graphic PL model; -1 when it has none.
    void SetElementIdRef(long id) { m_elementIdRef = id; }
    // Kept for the hosts that hand it; the page has no use for it.
    void SetDefaultFIT(double fit) { m_defaultFIT = fit; }
    // The model the safety-function Nop list reads: the active document's unless set.
    void SetModelFinder(ModelFinder finder) { m_findModel = std::move(finder); }
    static const CPLDiagramData* ActiveDocumentModel();

    static int GetResourceIDD() { return IDD; }
    static int GetIconResId() { return IconResId; }

protected:
    void onInitDialog() override;
    bool showsOnly(const QWidget* control) const override;

private:
    void buildControls();
    void translateStaticCtrls();
    void fillData();
    void toggleCtrlsOnOff();
    void enableSFNop();
    void updateMTTFdLvl();
    int checkedSource() const;
    void onFaultExclusion();
    void onDirectMTTFdLeft();
    void onFITLeft();
    // The direct MTTFd bounded below, shown with its FIT and stored; tells of a value that
    // had to be raised.
    void takeDirectMTTFd(double years);
    void onB10dChanged();
    void onProcessCyclesChanged();
    void fillT10d();
    void onPeriodChanged();
    void onTypicalValues();
    void onSFNop();

    BElement* m_element = nullptr;
    int m_showSFData = 1;
    long m_elementIdRef = -1;
    double m_defaultFIT = 0.0;
    ModelFinder m_findModel;
    PLPageControls::LevelTexts m_levels;
    QString m_mttfdError;

    QRadioButton* m_directRadio = nullptr;
    QRadioButton* m_b10dRadio = nullptr;
    CustomUICtrls::CNumEditCtrl* m_directMTTFd = nullptr;
    CustomUICtrls::CNumEditCtrl* m_fit = nullptr;
    QLabel* m_directLevel = nullptr;
    QCheckBox* m_faultExclusion = nullptr;
    QPushButton* m_typicalValues = nullptr;
    CustomUICtrls::CNumEditCtrl* m_b10d = nullptr;
    CustomUICtrls::CNumEditCtrl* m_processCycles = nullptr;
    CustomUICtrls::CNumEditCtrl* m_nop = nullptr;
    QLabel* m_nopLabel = nullptr;
    QLabel* m_nopUnit = nullptr;
    QPushButton* m_sfNop = nullptr;
    CustomUICtrls::CNumEditCtrl* m_t10d = nullptr;
    CustomUICtrls::CNumEditCtrl* m_b10dMTTFd = nullptr;
    QLabel* m_b10dLevel = nullptr;
    QGroupBox* m_sfData = nullptr;
    CustomUICtrls::CNumEditCtrl* m_period = nullptr;
};

} // namespace PerformanceLevelCalculation
