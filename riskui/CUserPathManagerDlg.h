#pragma once

#include "controls/CDialogExPos.h"
#include "riskui/OkCancelButtons.h"

#include <array>

class CMovrekAppServices;
class QLabel;

namespace CustomUICtrls {
class CEditBrowseFolderButton;
}

namespace RiskAssessmentUI {

// The logged user's eight working folders. OK checks them, keeps them in the application and
// saves them for the user; nothing is stored while a check fails.
class CUserPathManagerDlg : public CDialogExPos
{
    Q_OBJECT
public:
    enum ControlId {
        IDD = 295,
        IDC_PROJECTS = 1613,
        IDC_REPORTS = 1614,
        IDC_TEMPLATES = 1615,
        IDC_BLOCKS = 1616,
        IDC_RPTTEMPLATES = 2103,
        IDC_USERIMAGES = 1626,
        IDC_VDMA = 1629,
        IDC_UDM = 1630,
        IDC_OK = 1,
        IDC_CANCEL = 2
    };
    static constexpr int FolderCount = 8;

    explicit CUserPathManagerDlg(CMovrekAppServices& app, QWidget* parent = nullptr);

    int DoModal();

private:
    void OnInitDialog();
    void OnOK();
    // Focuses the folder's edit with its text selected, so the user can retype it.
    void selectFolder(int row);
    QString folderText(int row) const;
    void showBox(const QString& text, unsigned style) const;

    CMovrekAppServices& m_app;
    std::array<CustomUICtrls::CEditBrowseFolderButton*, FolderCount> m_folders{};
    std::array<QLabel*, FolderCount> m_labels{};
    QString m_vdmaAtOpening;
    OkCancelButtons m_buttons;
};

} // namespace RiskAssessmentUI
