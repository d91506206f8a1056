#pragma once

#include <QDialog>

class QRadioButton;
namespace CustomUICtrls {
class CMFCButtonEx;
}

// "Select the number of devices:": one device in both channels, or two, of the component the
// element wizard builds (sensors, logic or actuators alike).
// Results: 1 OK (the choice read), 2 Cancel, 10 Back.
class CSelectSensorsDlg : public QDialog
{
    Q_OBJECT
public:
    static constexpr int IDD = 3024;
    static constexpr int IDC_1SENSOR = 3035;
    static constexpr int IDC_2SENSOR = 3036;
    static constexpr int IDC_BACK = 3016;
    static constexpr int BackResult = 10;

    explicit CSelectSensorsDlg(QWidget* parent = nullptr);

    // 0 one sensor, 1 two sensors; set before the dialog opens, read after OK.
    void SetChoice(int choice);
    int GetChoice() const { return m_choice; }

    void accept() override;

private:
    QRadioButton* m_radio[2] = {};
    int m_choice = 0;
};
