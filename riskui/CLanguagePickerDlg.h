#pragma once

#include "app/ZubLanguage.h"

#include <QDialog>

namespace CustomUICtrls {
class CMFCButtonEx;
}

namespace RiskAssessmentUI {

class CLanguageCombo;

// Chooses the interface language. Its texts are not looked up: the language is not chosen yet.
class CLanguagePickerDlg : public QDialog
{
    Q_OBJECT
public:
    enum ControlId { IDD = 217, IDC_LANGUAGE = 1443, IDC_OK = 1, IDC_CANCEL = 2 };

    explicit CLanguagePickerDlg(QWidget* parent = nullptr);
    ~CLanguagePickerDlg() override;

    // The language selected when the dialog opens; the current one, given before it opens.
    void SetDefLanguage(const ZubLanguage& language);
    int DoModal() { return exec(); }
    // The chosen language after OK; English before.
    ZubLanguage GetLanguage() const { return m_chosen; }

public slots:
    // Closes only with a language chosen.
    void accept() override;

private:
    void OnInitDialog();

    ZubLanguage m_chosen;
    CLanguageCombo* m_combo;
    CustomUICtrls::CMFCButtonEx* m_ok;
    CustomUICtrls::CMFCButtonEx* m_cancel;
};

} // namespace RiskAssessmentUI
