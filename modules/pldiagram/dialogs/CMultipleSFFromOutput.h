#pragma once

#include "modules/pldiagram/dialogs/CComponentImageList.h"

#include <QDialog>
#include <QString>

#include <utility>
#include <vector>

class CMovrekDoc;
class QLabel;
class QRadioButton;
namespace CustomUICtrls {
class CColorStaticST;
class CComboBoxImg;
class CListBoxST;
class CListCtrlExMultiLine;
class CMFCButtonEx;
} // namespace CustomUICtrls
namespace LayoutMatrixSpace {
class CIdRefList;
class CLayoutElement;
} // namespace LayoutMatrixSpace

// "Assign or create Safety Functions by Output": one safety function per input that leads to
// the output, each holding the output's subsystem, the logic between them and the input's
// subsystem. Per input the engineer ticks the row and chooses a new function or an existing
// empty one; new functions take their access point from the output or from the input.
class CMultipleSFFromOutput : public QDialog
{
    Q_OBJECT
public:
    static constexpr int IDD = 3099;
    static constexpr int IDC_LOGIC = 1642;
    static constexpr int IDC_INPUTS = 1036;
    static constexpr int IDC_LOGICHEADER = 3070;
    static constexpr int IDC_INPUTSHEADER = 3061;
    static constexpr int IDC_RADIO_OUTPUT = 3002;
    static constexpr int IDC_RADIO_INPUT = 3003;
    static constexpr int IDC_ZONELABEL = 3044;
    static constexpr int IDC_SFCOMBO = 3099;
    enum Column { ColumnTag = 0, ColumnDescription = 1, ColumnFunction = 2, ColumnAccessPoint = 3 };
    enum Zone { ZoneByOutput = 0, ZoneByInput = 1 };

    struct Assignment
    {
        // -1 creates a new function.
        long safetyFunctionId = -1;
        long inputSubsystemId = 0;
        LayoutMatrixSpace::CLayoutElement* input = nullptr;
    };
    using LogicEntry = std::pair<long, LayoutMatrixSpace::CLayoutElement*>;

    CMultipleSFFromOutput(CMovrekDoc* document, QWidget* parent = nullptr);
    ~CMultipleSFFromOutput() override;

    void SetOutput(LayoutMatrixSpace::CLayoutElement* output, const LayoutMatrixSpace::CIdRefList* subsystems);

    int GetZoneChoice() const { return m_zone; }
    const std::vector<LogicEntry>& GetLogicList() const { return m_logic; }
    const std::vector<Assignment>& GetAssignments() const { return m_assignments; }
    CustomUICtrls::CListCtrlExMultiLine* InputTable() const { return m_inputs; }
    CustomUICtrls::CComboBoxImg* FunctionCombo() const { return m_functions; }

    // The inputs table filled again; its row count.
    int FillInputTable();
    void UpdateHeaders();
    // The ticked rows as assignments, in table order.
    void CollectCheckedRows();
    // The functions made or completed: true when at least one took a subsystem.
    bool CreateOrAssignSafetyFunctions();

    void accept() override;

private slots:
    void OnInitDialog();

private:
    void setTexts();
    void setUpInputTable();
    void collectLogic();
    void showLogic();
    int showFunctionEditor(int row, QString& text);
    int hideFunctionEditor(int row, QString& text);
    void selectRowElement(int row);
    QString accessPointText(int accessPointId) const;
    bool outputCarriesOneSubsystem() const;

    CMovrekDoc* m_document = nullptr;
    LayoutMatrixSpace::CLayoutElement* m_output = nullptr;
    const LayoutMatrixSpace::CIdRefList* m_outputSubsystems = nullptr;
    std::vector<LogicEntry> m_logic;
    std::vector<Assignment> m_assignments;
    int m_zone = ZoneByOutput;
    QString m_notAssigned;
    PLDiagram::CComponentImageList m_images;

    CustomUICtrls::CColorStaticST* m_logicHeader = nullptr;
    CustomUICtrls::CColorStaticST* m_inputsHeader = nullptr;
    CustomUICtrls::CListBoxST* m_logicList = nullptr;
    CustomUICtrls::CListCtrlExMultiLine* m_inputs = nullptr;
    CustomUICtrls::CComboBoxImg* m_functions = nullptr;
    QRadioButton* m_byOutput = nullptr;
    QRadioButton* m_byInput = nullptr;
    QLabel* m_zoneLabel = nullptr;
    CustomUICtrls::CMFCButtonEx* m_ok = nullptr;
};
