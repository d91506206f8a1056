#pragma once

#include "riskdata/collectionOfValueItemForDialog.h"
#include "norms/dialogs/CDialogValueControls.h"

#include <QDialog>

namespace CustomUICtrls {
class CMFCButtonEx;
}

namespace RiskAssessmentUI {

// The base of a hazard's pre-calculation (noise, vibration, surface temperature, radiation,
// robot contact): what the hazard takes on OK, a result text and whether the hazard applies,
// with the dialog's saved input values; OK and Cancel with their pictures, and the language's
// captions and tooltips for the controls, found by their ids as object names.
class CPreCalculos : public QDialog
{
    Q_OBJECT

public:
    // The saved values are taken only when they were saved by this template; the dialog's
    // collection carries the template id in any case.
    CPreCalculos(int templateId, QWidget* parent, const RisksAssessmentSpace::collectionOfValueItemForDialog* values);
    ~CPreCalculos() override;

    int GetTemplateId() const { return m_templateId; }
    const QString& GetPreResultStr() const { return m_strPreResult; }
    bool IsApplied() const { return m_bApplied; }
    const RisksAssessmentSpace::collectionOfValueItemForDialog& GetSavedValues() const { return m_SavedValues; }

    // The inputs into the saved values; false keeps the dialog open.
    virtual bool SaveUserValues() { return true; }
    // The saved values back into the inputs; false when nothing was restored.
    virtual bool RestoreUserValues() { return false; }

    // Saves the values and closes with OK; says so and stays open when they could not be saved.
    virtual void OnOK();
    // Fills the controls; run once, as the dialog is first shown or when asked before.
    virtual bool OnInitDialog() { return true; }
    void InitOnce();
    // Runs the dialog; MsgBox::IDOK on OK.
    int DoModal();
    // Tooltips on the controls without captions, shown for 15 s; before InitBaseControls.
    void InitToolTips();
    bool AreToolTipsOn() const { return m_bToolTipsCreated; }

protected:
    void showEvent(QShowEvent* event) override;
    // The OK and Cancel pictures, then every control with an id: a button's or label's caption
    // from the language, another control's tooltip while tooltips are on.
    void InitBaseControls();
    // OK (through OnOK) and Cancel, with ids 1 and 2.
    QWidget* MakeOkCancelRow();
    // Binds the saved values to this dialog's controls; false when it could not.
    bool BindSavedValues();
    // The application's text of the key, else the English given.
    static QString Text(const QString& key, const QString& english);
    static int Message(const QString& text, unsigned style);
    template <class Control = QWidget>
    Control* control(int id) const
    {
        return findChild<Control*>(QString::number(id));
    }

    QString m_strPreResult;
    // Nothing found yet: a hazard applies only when a calculation says so.
    bool m_bApplied = false;
    CustomUICtrls::CMFCButtonEx* m_btnOK = nullptr;
    CustomUICtrls::CMFCButtonEx* m_btnCancel = nullptr;
    RisksAssessmentSpace::collectionOfValueItemForDialog m_SavedValues;
    bool m_bToolTipsCreated = false;

private:
    int m_templateId;
    bool m_opened = false;
    NormativeDialogs::CDialogValueControls m_controls;
};

} // namespace RiskAssessmentUI
