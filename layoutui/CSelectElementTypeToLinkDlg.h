#pragma once

#include "controls/CDialogExPos.h"
#include "layoutui/LinkOptionControls.h"

namespace LayoutMatrixUI {

// Which kind of element a new link goes to: an IO module or any other element. The answer
// outlives the dialog and is offered again at the next opening.
class CSelectElementTypeToLinkDlg : public CDialogExPos
{
    Q_OBJECT
public:
    enum ControlId { IDD = 317, IDC_OK = 1, IDC_IOMODULES = 1559, IDC_OTHERS = 1560 };
    enum ElementType { IOModules = 0, Others = 1 };

    explicit CSelectElementTypeToLinkDlg(QWidget* parent = nullptr);

    // Zero takes away the choice of IO modules; call before DoModal.
    void EnableIOOpt(int enable) { m_enableIO = enable; }
    static int GetSelectedType() { return m_nType; }
    // MsgBox::IDOK, or MsgBox::IDCANCEL when closed otherwise.
    int DoModal();

    // The last answer of the run; the modules may preset it.
    static int m_nType;

private:
    void OnInitDialog();
    void OnOK();

    int m_enableIO = 1;
    LinkOptionControls m_controls;
};

} // namespace LayoutMatrixUI
