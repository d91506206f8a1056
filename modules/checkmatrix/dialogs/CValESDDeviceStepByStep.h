#pragma once

#include "platform/CImageList.h"

#include <QDialog>

class CMovrekDoc;
class CTestValidationGrid;
struct ValidationNoteControls;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
namespace CustomUICtrls {
class CListCtrlExMultiLine;
class CMFCButtonEx;
} // namespace CustomUICtrls
namespace LayoutMatrixSpace {
class CLayoutElement;
class CLayoutESSElement;
class ValidationParamList;
} // namespace LayoutMatrixSpace

// Validation of an embedded safety device: its embedded inputs and outputs, the tests of the
// device or of one of its logic subsystems, its checks and comments.
class CValESDDeviceStepByStep : public QDialog
{
    Q_OBJECT
public:
    enum ControlId {
        IDC_OK = 1,
        IDC_CANCEL = 2,
        IDC_TESTGRID = 1035,
        IDC_IOLIST = 1708,
        IDC_TESTVALCOMMENT = 2007,
        IDC_DRAWVAL = 2008,
        IDC_OTHERCOMMENT = 2010,
        IDC_STATICTESTVAL = 2011,
        IDC_STATICOTHER = 2012,
        IDC_SOFTVAL = 2013,
        IDC_GROUPTESTS = 2046,
        IDC_GROUPIO = 2047,
        IDC_SUBSYSTEMS = 2048,
    };
    // The item data of the entry that shows the device's own tests.
    static constexpr int GenericTestsEntry = -1;

    explicit CValESDDeviceStepByStep(QWidget* parent = nullptr);
    ~CValESDDeviceStepByStep() override;

    void SetElement(LayoutMatrixSpace::CLayoutElement* device);
    void SetDocument(CMovrekDoc* document);
    // 1: step by step.
    void SetValidationMethod(int method);
    // Whether anything of the device was changed: after OK, or a test status clicked, which is
    // stored at once.
    bool HasChanged() const;

    // Fills the dialog from the device; runs once, when first shown at the latest.
    void OnInitDialog();
    void OnSelchangeLogicSubsystem();
    // Asks the validation view to open the validation of the row's embedded element.
    void OnDblclkIOList(int row);
    // The device is validated when all its own tests passed; the checks and comments are stored.
    void OnOK();
    // Keeps the status clicks, drops the checks and comments.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildLayout();
    void TranslateControls();
    void SetupIOList();
    int FillLogicSubsystems();
    int FillIOList();
    // The tests of the selected source: a subsystem, or the device itself.
    LayoutMatrixSpace::ValidationParamList* SelectedTests() const;
    ValidationNoteControls Notes() const;

    LayoutMatrixSpace::CLayoutESSElement* m_device = nullptr;
    CMovrekDoc* m_document = nullptr;
    int m_method = 0;
    bool m_initialised = false;
    bool m_changed = false;
    CImageList m_elementImages;
    QString m_inputText;
    QString m_outputText;

    QGroupBox* m_ioGroup;
    CustomUICtrls::CListCtrlExMultiLine* m_ioList;
    QGroupBox* m_testsGroup;
    QLabel* m_subsystemLabel;
    QComboBox* m_subsystems;
    CTestValidationGrid* m_grid;
    QLabel* m_testValLabel;
    QPlainTextEdit* m_testValComment;
    QLabel* m_otherLabel;
    QPlainTextEdit* m_otherComment;
    QCheckBox* m_drawValidation;
    QCheckBox* m_softValidation;
    CustomUICtrls::CMFCButtonEx* m_ok;
    CustomUICtrls::CMFCButtonEx* m_cancel;
};
