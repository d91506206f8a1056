#pragma once

#include <QDialog>
#include <map>
#include <vector>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace CustomUICtrls {
class CMultiLineCheckListBox;
}

namespace PerformanceLevelCalculation {

// Chooser of measures against common cause failure, browsed by type; a measure ticked
// under one type stays ticked while other types are shown.
class CMeasuresCCF : public QDialog
{
    Q_OBJECT
public:
    static constexpr int IDD = 1320;

    explicit CMeasuresCCF(QWidget* parent = nullptr);

    // MsgBox::IDOK with m_selected filled, or MsgBox::IDCANCEL.
    int DoModal();
    // The points of a measure listed so far; 0 when unknown.
    int GetMeasurePoints(int id) const;
    // The points of every ticked measure, whatever its type.
    int GetTotalPoints() const;

    // After OK: the ticked measure ids in ascending order.
    std::vector<int> m_selected;

private:
    struct MeasureState
    {
        int checked = 0;
        int points = 0;
    };

    void buildControls();
    void translateStaticCtrls();
    void onTypeSelected();
    void onMeasureSelected();
    void onCheckChange(QListWidgetItem* changed);
    void onOk();

    std::map<int, MeasureState> m_measures;
    bool m_filling = false;

    QListWidget* m_types = nullptr;
    CustomUICtrls::CMultiLineCheckListBox* m_list = nullptr;
    QLabel* m_points = nullptr;
    QLabel* m_total = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
};

} // namespace PerformanceLevelCalculation
