#include "riskui/CUserPathManagerDlg.h"

#include "app/CMovrekAppServices.h"
#include "app/LanguageSections.h"
#include "controls/CEditBrowseFolderButton.h"
#include "controls/CMFCButtonEx.h"
#include "platform/MessageBoxStyles.h"
#include "riskui/DialogControls.h"
#include "serialization/PathUtils.h"
#include "serialization/SafeFormat.h"

#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace RiskAssessmentUI {

namespace {

struct UserFolderRow
{
    int edit;
    int label;
    const char* labelText;
    const char* key; // none: the label keeps its text
    // Plain functions rather than member pointers: GCC 12's sanitizer build miscalls pointers to
    // these virtual members.
    QString (*get)(const CMovrekAppServices&);
    void (*set)(CMovrekAppServices&, const QString&);
};

#define QENTAR_USER_FOLDER_ACCESS(getter, setter)                                                  \
    [](const CMovrekAppServices& app) { return app.getter(); },                                    \
        [](CMovrekAppServices& app, const QString& folder) { app.setter(folder); }

// In the order the folders are checked.
const UserFolderRow UserFolderRows[CUserPathManagerDlg::FolderCount] = {
    {CUserPathManagerDlg::IDC_PROJECTS, 1621, "Projects:", "LABEL_PROJECTS",
     QENTAR_USER_FOLDER_ACCESS(GetProjectsPath, SetProjectsPath)},
    {CUserPathManagerDlg::IDC_REPORTS, 1622, "Reports and other documents:", "LABEL_REPORTS",
     QENTAR_USER_FOLDER_ACCESS(GetReportsPath, SetReportsPath)},
    {CUserPathManagerDlg::IDC_TEMPLATES, 1623, "Access Point templates, Hazards Templates etc.:", "LABEL_TEMPLATES",
     QENTAR_USER_FOLDER_ACCESS(GetTPLPath, SetTPLPath)},
    {CUserPathManagerDlg::IDC_BLOCKS, 1624, "Layout elements blocks:", "LABEL_BLOCKS",
     QENTAR_USER_FOLDER_ACCESS(GetBlocksPath, SetBlocksPath)},
    {CUserPathManagerDlg::IDC_RPTTEMPLATES, 2102, "Templates for Report generation:", "LABEL_RPTTEMPLATES",
     QENTAR_USER_FOLDER_ACCESS(GetWordTemplatesPath, SetWordReportsPath)},
    {CUserPathManagerDlg::IDC_USERIMAGES, 1625, "User image's folders:", "LABEL_USERIMGF",
     QENTAR_USER_FOLDER_ACCESS(GetUserImageFolder, SetUserImageFolder)},
    {CUserPathManagerDlg::IDC_VDMA, 1628, "VDMA Library folder:", "LABEL_VDMAFOLDER",
     QENTAR_USER_FOLDER_ACCESS(GetUserVDMAFolder, SetUserVDMAFolder)},
    {CUserPathManagerDlg::IDC_UDM, 2015, "Universal Product Databases:", nullptr,
     QENTAR_USER_FOLDER_ACCESS(GetUserUDMFolder, SetUserUDMFolder)},
};
#undef QENTAR_USER_FOLDER_ACCESS
constexpr int VdmaRow = 6;
constexpr int UdmRow = 7;
// The order in which the folders are handed to the application.
constexpr int UserFolderStoreOrder[CUserPathManagerDlg::FolderCount] = {0, 1, 2, 3, 5, 6, 4, 7};

} // namespace

CUserPathManagerDlg::CUserPathManagerDlg(CMovrekAppServices& app, QWidget* parent)
    : CDialogExPos(IDD, parent)
    , m_app(app)
    , m_buttons(this)
{
    setObjectName(QString::number(IDD));
    setWindowTitle(QStringLiteral("Folder's Manager"));
    auto* form = new QFormLayout;
    for (int row = 0; row < FolderCount; ++row) {
        m_labels[size_t(row)] = WithControlId(new QLabel(QLatin1String(UserFolderRows[row].labelText), this),
                                              UserFolderRows[row].label);
        m_folders[size_t(row)] = WithControlId(new CustomUICtrls::CEditBrowseFolderButton(this), UserFolderRows[row].edit);
        m_folders[size_t(row)]->setMinimumWidth(360);
        form->addRow(m_labels[size_t(row)], m_folders[size_t(row)]);
    }
    connect(m_buttons.ok, &QPushButton::clicked, this, &CUserPathManagerDlg::OnOK);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(m_buttons.Row());
}

int CUserPathManagerDlg::DoModal()
{
    OnInitDialog();
    return exec() == QDialog::Accepted ? MsgBox::IDOK : MsgBox::IDCANCEL;
}

void CUserPathManagerDlg::OnInitDialog()
{
    for (int row = 0; row < FolderCount; ++row)
        m_folders[size_t(row)]->SetBrowserPropierties(UserFolderRows[row].get(m_app));
    m_vdmaAtOpening = folderText(VdmaRow);
    TranslateControl(this, MovrekUi, QStringLiteral("DLG_PATHMANAGER"));
    m_buttons.Translate();
    for (int row = 0; row < FolderCount; ++row)
        if (UserFolderRows[row].key)
            TranslateControl(m_labels[size_t(row)], MovrekUi, QLatin1String(UserFolderRows[row].key));
}

QString CUserPathManagerDlg::folderText(int row) const
{
    return m_folders[size_t(row)]->text();
}

void CUserPathManagerDlg::selectFolder(int row)
{
    CustomUICtrls::CEditBrowseFolderButton* edit = m_folders[size_t(row)];
    edit->setFocus();
    edit->selectAll();
}

void CUserPathManagerDlg::showBox(const QString& text, unsigned style) const
{
    m_app.DoMessageBox(text, style);
}

void CUserPathManagerDlg::OnOK()
{
    // Network shares count only once mounted: a folder is a directory of this machine.
    for (int row = 0; row < FolderCount; ++row) {
        const QString folder = folderText(row);
        if (folder.isEmpty() || QFileInfo(folder).isDir())
            continue;
        selectFolder(row);
        showBox(SafeFormat(m_app.Text(MovrekUi, QStringLiteral("MSG_INVFOLDER"),
                                      QStringLiteral("The folder or path '%s' does not exist or is invalid.")),
                           {folder}),
                MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
        return;
    }
    const QString udm = folderText(UdmRow);
    if (!udm.isEmpty() && folderText(VdmaRow).isEmpty()
        && m_app.DoMessageBox(
               m_app.Text(MovrekUi, QStringLiteral("MSG_ASKUDMFOLDERCONTINUE"),
                          QStringLiteral("You've setup UDM folder but VDMA folder is not set, VDMA may be used by UDM and "
                                         "will not work properlywhen PL sources come from VDMA libraries and the folder "
                                         "is not setup.\nContinue?")),
               MsgBox::MB_YESNOCANCEL | MsgBox::MB_ICONQUESTION)
               != MsgBox::IDYES)
        return;
    // No UDM folder is a choice of its own: the product databases are then not used.
    if (!udm.isEmpty() && !HasAccessRights(udm, ReadAccess | WriteAccess)) {
        showBox(m_app.Text(MovrekUi, QStringLiteral("MSG_UDMPATHERRRW"),
                           QStringLiteral("The selected UDM folder is not accesible for Read and Write operations, you "
                                          "can not use this folder.")),
                MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
        selectFolder(UdmRow);
        return;
    }
    for (int row : UserFolderStoreOrder)
        UserFolderRows[row].set(m_app, folderText(row));
    if (!m_app.SaveUserPaths())
        return;
    if (folderText(VdmaRow) != m_vdmaAtOpening) {
        // The libraries are read at start-up; the text says what that means for the user.
        QString notice;
        if (!m_app.GetUICtrlTxt(MovrekUi, QStringLiteral("MSG_VDMARELOAD"), notice))
            notice.clear();
        showBox(notice, MsgBox::MB_OK | MsgBox::MB_ICONINFORMATION);
    }
    accept();
}

} // namespace RiskAssessmentUI
