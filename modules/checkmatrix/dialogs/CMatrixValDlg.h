#pragma once

#include <QDialog>
#include <QString>

class CMovrekDoc;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
namespace CustomUICtrls {
class CListCtrlEx;
class CMFCButtonEx;
} // namespace CustomUICtrls
namespace LayoutMatrixSpace {
class CLayoutElement;
class CLayoutLink;
class CLayoutLogicBlock;
} // namespace LayoutMatrixSpace

// The safety matrix of one input in fast mode: the outputs it switches, the logic blocks it
// acts through and the resets acting on it, each checked as its link is validated, and the
// input's own functional check and comment, which the opener writes back after OK.
class CMatrixValDlg : public QDialog
{
    Q_OBJECT
public:
    enum ControlId {
        IDC_OK = 1,
        IDC_CANCEL = 2,
        IDC_TAG = 1005,
        IDC_DESCRIPTION = 1007,
        IDC_STATICTAG = 1017,
        IDC_STATICDESC = 1018,
        IDC_OUTPUTS = 2000,
        IDC_STATICOUTPUTS = 2001,
        IDC_STATICLOGIC = 2002,
        IDC_LOGIC = 2003,
        IDC_STATICRESETS = 2004,
        IDC_RESETS = 2005,
        IDC_STATICCOMMENT = 2006,
        IDC_COMMENT = 2007,
        IDC_FUNCTIONAL = 2008,
    };
    // The state of an output switched by the input itself rather than through a block's link.
    static constexpr int SwitchedDirectly = -1;

    explicit CMatrixValDlg(QWidget* parent = nullptr);
    ~CMatrixValDlg() override;

    void SetElement(LayoutMatrixSpace::CLayoutElement* input);
    void SetFunctional(int functional);
    int GetFunctional() const;
    void SetComment(const QString& comment);
    QString GetComment() const;

    // Fills the dialog from the input; runs once, when first shown at the latest.
    void OnInitDialog();
    // Writes the links' checks and re-evaluates the elements at their far ends.
    void OnOK();

    // The text and background of an output's state.
    static QString StateText(int state);
    static quint32 StateColour(int state);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildLayout();
    void SetupMatrixLists();
    void TranslateControls();
    void FillMatrixLists();
    int AddOutputRow(LayoutMatrixSpace::CLayoutElement* output, int state, LayoutMatrixSpace::CLayoutLink* link);
    int AddLogicRow(LayoutMatrixSpace::CLayoutElement* block, LayoutMatrixSpace::CLayoutLink* link);
    int AddResetRow(LayoutMatrixSpace::CLayoutElement* reset, LayoutMatrixSpace::CLayoutLogicBlock* block,
                    LayoutMatrixSpace::CLayoutLink* link);
    // Appends a row of the element's tag and description standing for the link.
    int AddLinkRow(CustomUICtrls::CListCtrlEx* list, const LayoutMatrixSpace::CLayoutElement& element,
                   const QString& description, LayoutMatrixSpace::CLayoutLink* link, bool tagColour);
    // A typed element is validated when every one of its links is.
    void UpdateElementValidated(LayoutMatrixSpace::CLayoutElement* element);
    CMovrekDoc* Document() const;

    LayoutMatrixSpace::CLayoutElement* m_input = nullptr;
    bool m_initialised = false;
    int m_functional = 0;
    QString m_comment;
    QString m_directText;

    QLabel* m_tagLabel;
    QLineEdit* m_tag;
    QLabel* m_descriptionLabel;
    QPlainTextEdit* m_description;
    QLabel* m_outputsLabel;
    CustomUICtrls::CListCtrlEx* m_outputs;
    QLabel* m_logicLabel;
    CustomUICtrls::CListCtrlEx* m_logic;
    QLabel* m_resetsLabel;
    CustomUICtrls::CListCtrlEx* m_resets;
    QLabel* m_commentLabel;
    QPlainTextEdit* m_commentEdit;
    QCheckBox* m_functionalCheck;
    CustomUICtrls::CMFCButtonEx* m_ok;
    CustomUICtrls::CMFCButtonEx* m_cancel;
};
