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
    // As a child page of the parent; 1.
    int Create(QWidget* parent);
    // MsgBox::IDOK or MsgBox::IDCANCEL.
    int DoModal();

protected:
    CPLPageDlg(int showOkButton, QWidget* parent);

    virtual void onInitDialog() = 0;
    bool isInitialised() const { return m_initialised; }
    void showEvent(QShowEvent* event) override;
    // OK (accepts) and Cancel at the end of the layout.
    void addOkCancelRow(QBoxLayout* layout);
    // Shows and translates OK and Cancel when the page may close itself, hides them otherwise.
    void initOkCancelRow();

    int m_showOkButton = 1;
    // While the page writes its controls, their change handlers must not read them back.
    bool m_filling = false;

private:
    void initDialog();

    bool m_initialised = false;
    PLPageControls::OkCancelRow m_okRow;
};

} // namespace PerformanceLevelCalculation
