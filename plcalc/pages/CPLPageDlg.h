#pragma once

#include "plcalc/pages/PLPageControls.h"

#include <QDialog>

namespace PerformanceLevelCalculation {

// A PL parameter page: runs alone as a modal dialog with OK and Cancel, or as a child page
// of a tabbed host without them. The page fills its controls once, when it is created as a
// child or first shown.
class CPLPageDlg : public QDialog
{
    Q_OBJECT
public:
    // To the host dialog: the subsystem changed, recompute it (wParam none).
    static constexpr int SubsystemChanged = 1025;
    // To the host dialog: enable (wParam 1) or disable (0) the host's other tabs.
    static constexpr int EnableHostTabs = 1026;

    // As a child page of the parent; 1.
    int Create(QWidget* parent);
    // MsgBox::IDOK or MsgBox::IDCANCEL.
    int DoModal();

    // Set before the page opens; hosts pass whether the project may be edited. A page that
    // may not edit shows its data and changes nothing.
    void SetEditAllowed(bool allowed) { m_editAllowed = allowed; }
    bool IsEditAllowed() const { return m_editAllowed; }

protected:
    CPLPageDlg(int showOkButton, QWidget* parent);

    virtual void onInitDialog() = 0;
    bool isInitialised() const { return m_initialised; }
    void showEvent(QShowEvent* event) override;
    // OK (accepts) and Cancel at the end of the layout.
    void addOkCancelRow(QBoxLayout* layout);
    // Shows and translates OK, and Cancel when asked, when the page may close itself; hides
    // them otherwise. A page that edits in place offers no Cancel that could not undo.
    void initOkCancelRow(bool withCancel = true);
    // Tells the window the page sits in, when that is a dialog: a page runs either as a
    // child of its host's tabs or as a dialog owned by its caller, and in both cases the
    // window above is the host.
    void tellHost(int message, qintptr number = 0);
    // Shows the value in the entry without its change handler taking it as an edit.
    void showNumber(CustomUICtrls::CNumEditCtrl* entry, double value);
    // The same with every digit of the stored figure, for an entry that the page reads back
    // to compute or store: a rounded text would become another figure.
    void showStoredNumber(CustomUICtrls::CNumEditCtrl* entry, double value);
    // Whether a handler may store what the controls say.
    bool canWrite() const { return m_editAllowed && !m_filling; }
    // Read-only entries and disabled choices on a page that may not edit; run once its own
    // enabling rules have run.
    void applyEditLock();
    // A control that only shows or lists something stays usable on a page that may not edit.
    virtual bool showsOnly(const QWidget* control) const;

    int m_showOkButton = 1;
    // While the page writes its controls, their change handlers must not read them back.
    bool m_filling = false;

private:
    void initDialog();

    bool m_initialised = false;
    bool m_editAllowed = true;
    PLPageControls::OkCancelRow m_okRow;
};

} // namespace PerformanceLevelCalculation
