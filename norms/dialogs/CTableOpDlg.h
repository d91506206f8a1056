#pragma once

#include "norms/ITableOpCalculator.h"
#include "norms/dialogs/CDialogValueControls.h"

#include <QDialog>
#include <QStringList>

class CPicture;
class IDocumentDialogs;
class QLabel;
class QPlainTextEdit;
struct SafetyFunctionEditorRequest;

namespace CustomUICtrls {
class CMFCButtonEx;
class CMenuButtonImage;
class CSpellCheckEdit;
class CStaticPicture;
}

namespace NormativeDialogs {

// The base of the corrective-measure wizard's norm calculators: the result record the wizard
// takes on OK, the measure, hazard and access point it was opened for, the saved values of the
// inputs, and the controls every calculator shows. Its controls are found by their ids as
// object names; a calculator places those it has with the Make... helpers, then builds its own.
class CTableOpDlg : public QDialog, public ITableOpCalculator
{
    Q_OBJECT

public:
    // Common control ids.
    enum : int {
        IdOk = 1,
        IdCancel = 2,
        IdManualInfo = 101,
        IdDescription = 1070,
        IdPreResult = 1250,
        IdResult = 3103,
        IdInfo = 3105,
        IdAssignSF = 3106,
        IdFigure = 3107,
    };
    // The notice of provisional reference values has no control id of its own.
    static constexpr const char* ProvisionalNoticeName = "provisionalNotice";

    // The saved values are taken only when they were saved by this template (the second
    // collection with them); the result's collection carries the template id in any case.
    CTableOpDlg(int templateId, QWidget* parent, const RisksAssessmentSpace::collectionOfValueItemForDialog* values,
                const RisksAssessmentSpace::collectionOfValueItemForDialog* values2);
    ~CTableOpDlg() override;

    int GetTemplateId() const { return m_templateId; }

    // ---- ITableOpCalculator
    void SetOperation(const QString& operation) override = 0;
    void SetOperation2(const QString& operation) override { m_strOperation2 = operation; }
    // With the editing flag set, the result starts from the measure's level and risk graph.
    void SetMCData(RisksAssessmentSpace::MCData* measure, RisksAssessmentSpace::RiskData* hazard) override;
    void SetMatchesMeasureOption(bool matches) override { m_bMatchesMeasureOption = matches; }
    void SetDescription(const QString& description) override { m_strDescription = description; }
    void SetReadOnly(bool readOnly) override { m_bReadOnly = readOnly; }
    bool IsReadOnly() const { return m_bReadOnly; }
    void SetAccessPoint(RisksAssessmentSpace::CRiskZone* accessPoint) override { m_pAccessPoint = accessPoint; }
    void SetEditingMeasure(bool editing) override { m_bEditingMeasure = editing; }
    void SetOptionFlag(bool flag) override { m_bOptionFlag = flag; }
    bool GetOptionFlag() const { return m_bOptionFlag; }
    void SetOptionPath(const std::vector<int>& path) override { m_optionPath = path; }
    // Opens the dialog once (OnInitDialog), then runs it; MsgBox::IDOK on OK.
    int DoModal() override;
    const TableOpResult& GetResult() const override { return m_result; }

    // The drive-function type the PL-diagram editor starts at; -1 for none.
    virtual int GetIEC61800Type() const { return -1; }
    // The calculator's inputs into the result's saved values; false keeps the dialog open.
    virtual bool SaveUserInputValues() { return true; }
    // The saved values back into the inputs; false when nothing was restored.
    virtual bool RestoreUserInputValues() { return false; }

    // Fills the common controls; calculators run it first from their own, once per opening.
    virtual bool OnInitDialog();
    bool IsInitialized() const { return m_initialized; }
    // The info text into the result, the safety-function question, the saved values; closes
    // with OK only when all of them passed.
    virtual void OnOK();
    // The safety-function editor of the project's PL model for the measure; on OK the result
    // carries the function, its level and risk graph.
    void OnBnClickedAssignSF();
    // Asks for the measure's manual information, written into the measure at once.
    void OnBnClickedManualInfo();
    // The editors of each PL model, reopened on what they were accepted with before.
    void EditSFForStandardPL();
    void EditSFForPLDiagram();

protected:
    // The language's captions for the buttons and labels that have an id (section
    // "MOVREK_UI", column "NumID"); the OK and Cancel pictures in any case.
    void TranslateChildControls(bool translate);
    // The picture of the last option of the wizard's path into the button; false when none.
    bool ShowOptionImage(CustomUICtrls::CMenuButtonImage& button);
    void ShowManualInfoButton(bool show);
    void MsgMustAssignPLr();
    // Whether the engineer agreed to have the picture (index 0 to 2 of the result) reduced to
    // the report's sampling size; asks only when ask is set and the picture is larger than
    // twice that area.
    bool CheckPictureResolution(const CPicture* picture, int index, bool ask);
    // The measure's first picture into picture and view when the measure was calculated
    // before; false, with the view's empty text set, otherwise.
    bool SetGeneralImage(CPicture& picture, CustomUICtrls::CStaticPicture& view);
    // The dialog's control of the id, null when it has none.
    template <class Control = QWidget>
    Control* control(int id) const
    {
        return findChild<Control*>(QString::number(id));
    }
    // The application's text of the key, else the English given.
    static QString Text(const QString& key, const QString& english);
    static int Message(const QString& text, unsigned style);

    // The common controls, made as children with their ids; calculators lay them out.
    QPlainTextEdit* MakeDescription();
    QPlainTextEdit* MakePreResult();
    QPlainTextEdit* MakeResultText();
    CustomUICtrls::CSpellCheckEdit* MakeInfoEdit();
    CustomUICtrls::CMFCButtonEx* MakeAssignSFButton();
    // OK (accepting through OnOK) and Cancel.
    QWidget* MakeOkCancelRow();
    // The notice of provisional reference values, hidden until ShowProvisionalNotice finds some.
    QLabel* MakeProvisionalNotice();
    // Shows the notice while a table the calculator reads is provisional and keeps its text,
    // which the result text carries on to the report; hides it and keeps an empty text once
    // every table is marked checked.
    void ShowProvisionalNotice(const QString& standard, const QStringList& tables);
    // The result text followed by the provisional notice, when there is one.
    QString WithProvisionalNotice(const QString& result) const;

    RisksAssessmentSpace::collectionOfValueItemForDialog& SavedValues() { return m_result.savedValues; }
    // Binds the saved values to this dialog's controls; false when it could not.
    bool BindSavedValues();

    std::vector<int> m_optionPath;
    bool m_bMatchesMeasureOption = false;
    bool m_bReadOnly = false;
    bool m_bSFAssigned = false;
    bool m_bEditingMeasure = false;
    RisksAssessmentSpace::MCData* m_pMC = nullptr;
    RisksAssessmentSpace::RiskData* m_pHazard = nullptr;
    TableOpResult m_result;
    QString m_strDescription;
    QString m_strOperation2;
    CustomUICtrls::CMFCButtonEx* m_btnOK = nullptr;
    CustomUICtrls::CMFCButtonEx* m_btnCancel = nullptr;
    CustomUICtrls::CMFCButtonEx* m_pBtnManualInfo = nullptr;
    QLabel* m_stProvisional = nullptr;
    QString m_strProvisionalNotice;
    bool m_bOptionFlag = false;
    RisksAssessmentSpace::CRiskZone* m_pAccessPoint = nullptr;

private:
    template <class Choice>
    using ChooseFunction = bool (IDocumentDialogs::*)(QWidget*, const SafetyFunctionEditorRequest&, Choice&);
    SafetyFunctionEditorRequest editorRequest() const;
    // The editor of the active project; true when it was accepted.
    template <class Choice>
    bool runEditor(ChooseFunction<Choice> choose, const SafetyFunctionEditorRequest& request, Choice& choice);
    static void showNoCopiedData();

    int m_templateId;
    bool m_initialized = false;
    CDialogValueControls m_controls;
};

} // namespace NormativeDialogs
