#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;

namespace CustomUICtrls {
class CMultiLineListBox;
}

namespace PerformanceLevelCalculation {

// Chooser of a component type from the table of typical MTTFd and B10d values; the chosen
// value goes into the element's MTTFd or B10d entry.
class CEN1394_C1Dlg : public QDialog
{
    Q_OBJECT
public:
    static constexpr int IDD = 1136;
    static constexpr int KindMTTFd = 0;
    static constexpr int KindB10d = 1;

    explicit CEN1394_C1Dlg(QWidget* parent = nullptr);

    // MsgBox::IDOK with the kind and the value of the chosen line, or MsgBox::IDCANCEL.
    int DoModal();

    // KindMTTFd (years) or KindB10d (cycles).
    int m_kind = KindMTTFd;
    int m_value = 0;

private:
    void onSelectionChanged();

    CustomUICtrls::CMultiLineListBox* m_list = nullptr;
    QLabel* m_kindText = nullptr;
    QLabel* m_valueText = nullptr;
    QPushButton* m_ok = nullptr;
};

} // namespace PerformanceLevelCalculation
