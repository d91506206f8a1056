#pragma once

#include <QDialog>

class QSpinBox;

namespace CustomUICtrls {

class CMFCButtonEx;
// A small modal dialog that asks for an integer in a range with a spin control.
class CNumInputDlg : public QDialog
{
    Q_OBJECT
public:
    static constexpr int IDD = 104;
    static constexpr int IDC_EDIT = 1009;
    static constexpr int IDC_SPIN = 1010;
    static constexpr int IDC_OK = 1248;

    explicit CNumInputDlg(QWidget* parent = nullptr);

    int DoModal() { return exec(); }
    // The smaller value becomes the minimum, whatever the order they come in.
    void SetRange(int first, int second);

    QString m_title = QStringLiteral("Introduzca valor");
    int m_value = 3;
    int m_minimum = 0;
    int m_maximum = 100;

public slots:
    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void OnInitDialog();

    QSpinBox* m_spin;
    CMFCButtonEx* m_ok;
};

} // namespace CustomUICtrls
