#pragma once

#include "controls/CDialogExPos.h"

#include <QString>

class QListWidget;

namespace UniversalDbUI {

class CUDMLibManager;

// Chooses one of the product databases the program has open; the caller gets the chosen
// database's path in the product-database folder.
class CUDMPickLoadedLibraryDlg : public CDialogExPos
{
    Q_OBJECT
public:
    enum ControlId {
        IDD = 462,
        IDC_OK = 1,
        IDC_CANCEL = 2,
        IDC_LIST = 2016,
        IDC_FOLDERLABEL = 2017
    };

    // The list shows file names, or full paths with fullPath set; the entry equal to the
    // preselection is selected, else the first.
    CUDMPickLoadedLibraryDlg(CUDMLibManager& manager, bool fullPath, const QString& preselection,
                             QWidget* parent = nullptr);

    // MsgBox::IDOK or MsgBox::IDCANCEL.
    int DoModal();
    // The product-database folder joined with the chosen name.
    QString GetSelectedLibraryPath() const;
    QString GetChosenName() const { return m_chosenName; }

private:
    void BuildLayout();
    void TranslateStaticCtrls();
    void FillList();
    void OnOK();

    CUDMLibManager& m_manager;
    bool m_fullPath;
    QString m_preselection;
    QString m_chosenName;
    QListWidget* m_list = nullptr;
};

} // namespace UniversalDbUI
