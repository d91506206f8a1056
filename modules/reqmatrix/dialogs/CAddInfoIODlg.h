#pragma once

#include <QDialog>

namespace LayoutMatrixSpace {
class elementAddInfo;
}

// The additional input or output information of an element (mode 0 input, 1 output,
// 2 feedback, 3 reset), edited on a copy that the caller takes back after OK.
class CAddInfoIODlg : public QDialog
{
    Q_OBJECT
public:
    enum Mode { InputMode = 0, OutputMode = 1, FeedbackMode = 2, ResetMode = 3 };

    // The dialog edits the record handed in, which the caller copied from the element.
    CAddInfoIODlg(LayoutMatrixSpace::elementAddInfo& info, int mode, QWidget* parent = nullptr);
    ~CAddInfoIODlg() override;

private:
    LayoutMatrixSpace::elementAddInfo& m_info;
    int m_mode;
};
