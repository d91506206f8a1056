#pragma once

#include <QDialog>
#include <QString>
#include <vector>

class QComboBox;
class QLabel;
class QListWidgetItem;
class QPushButton;

namespace CustomUICtrls {
class CMultiLineCheckListBox;
}

namespace PerformanceLevelCalculation {

// Chooser of one diagnostic measure, listed by measure type.
class CDCCoverageDlg : public QDialog
{
    Q_OBJECT
public:
    static constexpr int IDD = 1135;

    // A measure of the listed type, in list order.
    struct MeasureRecord
    {
        int typeId = 0;
        int dcMin = 0;
        int dcMax = 0;
        QString description;
        QString dependsOn;
        QString notEnoughFor;
    };

    explicit CDCCoverageDlg(QWidget* parent = nullptr);

    // MsgBox::IDOK with m_selectedMeasure set, or MsgBox::IDCANCEL.
    int DoModal();

    // The id of the measure chosen; -1 until OK.
    int m_selectedMeasure = -1;

private:
    void buildControls();
    void translateStaticCtrls();
    void onTypeChanged(int index);
    void onMeasureSelected();
    void onCheckChange(QListWidgetItem* changed);
    void onOk();

    std::vector<MeasureRecord> m_measures;
    bool m_updatingChecks = false;

    QComboBox* m_types = nullptr;
    CustomUICtrls::CMultiLineCheckListBox* m_list = nullptr;
    QLabel* m_rangeMin = nullptr;
    QLabel* m_rangeMax = nullptr;
    QLabel* m_dependsOn = nullptr;
    QLabel* m_notEnough = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
};

} // namespace PerformanceLevelCalculation
