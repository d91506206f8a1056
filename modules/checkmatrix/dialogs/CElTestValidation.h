#pragma once

#include "serialization/CPicture.h"

#include <QDialog>
#include <QStringList>

class CTestValidationGrid;
struct ValidationNoteControls;
class CMovrekDoc;
class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
namespace CustomUICtrls {
class CListCtrlEx;
class CStaticPicture;
} // namespace CustomUICtrls
namespace LayoutMatrixSpace {
class CLayoutContainer;
class CLayoutElement;
class CValidableElement;
} // namespace LayoutMatrixSpace

// The test validations of one element, or of each element of a container: every test's
// status, the drawing and software (for a safety relay: device configuration) checks and two
// comments.
class CElTestValidation : public QDialog
{
    Q_OBJECT
public:
    static constexpr int IDD = 2009;
    static constexpr int IDC_CONTAINER_LABEL = 2045;
    static constexpr int IDC_CONTAINED = 2027;
    static constexpr int IDC_PICTURE = 2034;
    static constexpr int IDC_INFO = 2000;
    static constexpr int IDC_DRAWING = 2008;
    static constexpr int IDC_SOFTWARE = 2013;
    static constexpr int IDC_FEEDBACK = 2014;
    static constexpr int IDC_PLC_PARAMS = 2023;
    static constexpr int IDC_GRID = 1035;
    static constexpr int IDC_TESTCOMMENT_LABEL = 2011;
    static constexpr int IDC_TESTCOMMENT = 2007;
    static constexpr int IDC_OTHERCOMMENT_LABEL = 2012;
    static constexpr int IDC_OTHERCOMMENT = 2010;
    static constexpr int IDC_OK = 1;
    static constexpr int IDC_CANCEL = 2;

    CElTestValidation(CMovrekDoc* document, QWidget* parent = nullptr);
    ~CElTestValidation() override;

    void SetElement(LayoutMatrixSpace::CLayoutElement* element);
    // 1: step by step.
    void SetValidationMethod(int method);
    // Fills the dialog from the element; runs by itself when the dialog first shows. False
    // without an element.
    bool OnInitDialog();

    // The validations of the element shown last are written, then the dialog closes.
    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildLayout();
    void TranslateControls();
    void SetupInfoList();
    void ShowPicture(LayoutMatrixSpace::CLayoutElement* element);
    void ShowElementDrawing(LayoutMatrixSpace::CLayoutElement* element);
    void FillElementInfo();
    void FillContainedElements();
    // The shown element's tests that its validation method lists.
    void ShowTests();
    void OnSelchangeContainedElement();
    void LoadChecksAndComments();
    // The checks, comments and feedback flag of the shown element from the controls.
    void StoreChecksAndComments();
    // The checks and comments and, for the kinds judged here, the verdict of the shown element.
    void SaveToElement();
    void OnViewPlcParameters();
    bool MayEdit() const;
    ValidationNoteControls Notes() const;

    CMovrekDoc* m_document;
    LayoutMatrixSpace::CLayoutElement* m_element = nullptr;
    LayoutMatrixSpace::CValidableElement* m_validable = nullptr;
    LayoutMatrixSpace::CLayoutContainer* m_container = nullptr;
    int m_lastShown = -1;
    int m_validationMethod = 0;
    bool m_initialised = false;
    QStringList m_infoLabels;
    CPicture m_picture;

    QLabel* m_containerLabel;
    QComboBox* m_contained;
    CustomUICtrls::CStaticPicture* m_pictureCtrl;
    CustomUICtrls::CListCtrlEx* m_info;
    QCheckBox* m_drawing;
    QCheckBox* m_software;
    QCheckBox* m_feedback;
    QPushButton* m_plcParams;
    CTestValidationGrid* m_grid;
    QLabel* m_testCommentLabel;
    QPlainTextEdit* m_testComment;
    QLabel* m_otherCommentLabel;
    QPlainTextEdit* m_otherComment;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};
