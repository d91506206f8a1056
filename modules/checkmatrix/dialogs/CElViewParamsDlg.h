#pragma once

#include <QDialog>

class CMovrekDoc;
class QLabel;
namespace CustomUICtrls {
class CListCtrlEx;
}
namespace LayoutMatrixSpace {
class CLayoutElement;
class CLayoutPLC;
class PLCCfgParams;
} // namespace LayoutMatrixSpace

// Read-only view of the PLC parameters of an element wired to a PLC, and of an output's PLC
// feedback parameters.
class CElViewParamsDlg : public QDialog
{
    Q_OBJECT
public:
    static constexpr int IDD = 2026;
    static constexpr int IDC_PARAMS = 2000;
    static constexpr int IDC_FEEDBACK_LABEL = 1138;
    static constexpr int IDC_FEEDBACK = 2005;

    explicit CElViewParamsDlg(QWidget* parent = nullptr);
    ~CElViewParamsDlg() override;

    // The PLC (none when the element is wired to none), the element and its parameter values.
    void SetData(LayoutMatrixSpace::CLayoutPLC* plc, LayoutMatrixSpace::CLayoutElement* element,
                 const LayoutMatrixSpace::PLCCfgParams* parameters);

    // The first PLC of the document's layout with the id; null when there is none.
    static LayoutMatrixSpace::CLayoutPLC* FindPlcById(const CMovrekDoc* document, long id);

private:
    void TranslateControls();
    void SetupParamLists();
    void FillParams();

    CustomUICtrls::CListCtrlEx* m_params;
    QLabel* m_feedbackLabel;
    CustomUICtrls::CListCtrlEx* m_feedback;
    LayoutMatrixSpace::CLayoutPLC* m_plc = nullptr;
    LayoutMatrixSpace::CLayoutElement* m_element = nullptr;
    const LayoutMatrixSpace::PLCCfgParams* m_values = nullptr;
};
