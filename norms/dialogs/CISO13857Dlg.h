#pragma once

#include "norms/dialogs/CTableOpDlg.h"

class QTabWidget;

namespace CustomUICtrls {
class CMenuButtonImage;
}

namespace NormativeDialogs {

class CISO13857Tab;
class CISO13857_1Dlg;
class CISO13857_2Dlg;

// A protective structure against reaching with the upper and the lower limbs, one tab each:
// the result joins the two tabs' texts, their figures become the measure's first two pictures
// and each tab's inputs are kept as a nested collection of the saved values. It needs the
// measure it is opened for.
class CISO13857Dlg : public CTableOpDlg
{
    Q_OBJECT

public:
    enum : int { TemplateId = 423, IdTabs = 1836, IdResultTitle = 1409, IdInfoTitle = 1343, IdPreResultLabel = 1342,
                 IdImageButton = 1813, IdImageDisplay = 1814 };

    CISO13857Dlg(QWidget* parent, const RisksAssessmentSpace::collectionOfValueItemForDialog* values);
    ~CISO13857Dlg() override;

    void SetOperation(const QString& operation) override { m_strOperation = operation; }
    // Without a measure the dialog closes at once and gives false.
    bool OnInitDialog() override;
    bool SaveUserInputValues() override;
    bool RestoreUserInputValues() override;
    // Each tab valid, else it comes to the front with its message; the figures written as
    // temporary files and the tabs' values nested in the result.
    void OnOK() override;
    // Nothing of the result is handed back.
    void reject() override;

    // The tabs' texts joined, OK enabled only while both tabs are valid.
    void OnSubDialogChanged();
    CISO13857_1Dlg* UpperLimbsTab() const { return m_pTabUpperLimbs; }
    CISO13857_2Dlg* LowerLimbsTab() const { return m_pTabLowerLimbs; }
    QTabWidget* Tabs() const { return m_wndTabs; }

private:
    void build();
    void CreateTabs();
    void addTab(CISO13857Tab* tab, const QString& labelKey, const QString& english);
    void removeWrittenFigures();

    QString m_strOperation;
    CISO13857_1Dlg* m_pTabUpperLimbs = nullptr;
    CISO13857_2Dlg* m_pTabLowerLimbs = nullptr;
    QTabWidget* m_wndTabs = nullptr;
    CustomUICtrls::CMenuButtonImage* m_btnAddImage = nullptr;
    // The figure files written by the last OK that did not close the dialog.
    QStringList m_writtenFigures;
};

} // namespace NormativeDialogs
