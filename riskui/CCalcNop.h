#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;

namespace CustomUICtrls {
class CMFCButtonEx;
}

namespace RiskAssessmentUI {

// Works out nop, the mean number of operations per year of a wearing component, from the
// days of operation per year, the hours per day and the cycle time.
class CCalcNop : public QDialog
{
    Q_OBJECT
public:
    enum ControlId {
        IDD = 4002,
        IDC_LBL_DAYS = 1799,
        IDC_DAYS = 1131,
        IDC_LBL_HOURS = 1800,
        IDC_HOURS = 1132,
        IDC_LBL_CYCLE = 1801,
        IDC_CYCLE = 1133,
        IDC_NOP = 1142,
        IDC_OK = 1,
        IDC_CANCEL = 2
    };

    explicit CCalcNop(QWidget* parent = nullptr);

    void SetDop(int days) { m_dop = days; }
    void SetHDop(int hours) { m_hop = hours; }
    void SetTCycle(int seconds) { m_tCycle = seconds; }
    int GetDop() const { return m_dop; }
    int GetHDop() const { return m_hop; }
    int GetTCycle() const { return m_tCycle; }
    float GetNop() const { return m_nop; }

    int DoModal() { return exec(); }

public slots:
    void accept() override;

private:
    void OnInitDialog();
    // Controls to data when saving, else data to controls; false when a field is refused.
    bool DoDataExchange(bool save);
    void TranslateStaticCtrls();
    void OnEnChangeEdit();

    int m_dop = 0;
    int m_hop = 0;
    int m_tCycle = 0;
    float m_nop = 0.0f;

    QLabel* m_daysLabel;
    QLineEdit* m_days;
    QLabel* m_hoursLabel;
    QLineEdit* m_hours;
    QLabel* m_cycleLabel;
    QLineEdit* m_cycle;
    QLabel* m_nopText;
    CustomUICtrls::CMFCButtonEx* m_ok;
    CustomUICtrls::CMFCButtonEx* m_cancel;
};

} // namespace RiskAssessmentUI
