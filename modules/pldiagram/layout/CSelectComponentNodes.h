#pragma once

#include <QDialog>

class QCheckBox;

// Which components of a safety-function template were last chosen for loading; each starts
// ticked and keeps the last choice until the module is unloaded.
extern int g_bLoadInputComponents;
extern int g_bLoadLogicComponents;
extern int g_bLoadOutputComponents;

// "Safety Function Template Load": which components of a template with layout elements are
// loaded. After OK the component bits tell: 1 input, 4 logic, 8 output.
class CSelectComponentNodes : public QDialog
{
    Q_OBJECT
public:
    static constexpr int IDD = 3095;
    static constexpr int IDC_INPUT = 3095;
    static constexpr int IDC_LOGIC = 3096;
    static constexpr int IDC_OUTPUT = 3097;
    static constexpr int IDC_GROUP = 3098;
    enum ComponentBits { InputComponents = 1, LogicComponents = 4, OutputComponents = 8 };

    explicit CSelectComponentNodes(QWidget* parent = nullptr);

    // 0 until OK.
    int GetComponentBits() const { return m_bits; }

    void accept() override;

private:
    QCheckBox* m_input = nullptr;
    QCheckBox* m_logic = nullptr;
    QCheckBox* m_output = nullptr;
    int m_bits = 0;
};
