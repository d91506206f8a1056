#include "productdb/manager/CUDMVDMAPickerDlg.h"

#include "services/IAppInterface.h"
#include "app/LanguageSections.h"
#include "complib/CGroup.h"
#include "controls/CMFCButtonEx.h"
#include "controls/CMultiLineCheckListBox.h"
#include "platform/MessageBoxStyles.h"
#include "productdb/UDMCopyOptionsFlags.h"
#include "productdb/manager/CUDMDataCopyOptions.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace UniversalDbUI {

namespace {

// In the order the picker lists them.
constexpr unsigned PickerOptions[] = {UniversalDb::CopyReference,     UniversalDb::CopyManufacturer,
                                      UniversalDb::CopyDescription,   UniversalDb::CopyDocumentation,
                                      UniversalDb::CopyImage,         UniversalDb::CopyPLData};

const vdml::CGroup* groupOf(const QListWidgetItem& item)
{
    return reinterpret_cast<const vdml::CGroup*>(item.data(Qt::UserRole).value<quintptr>());
}

} // namespace

unsigned CUDMVDMAPickerDlg::s_copyOptions = UniversalDb::CopyAll;
int CUDMVDMAPickerDlg::s_lastLibraryIndex = -1;

CUDMVDMAPickerDlg::CUDMVDMAPickerDlg(unsigned offeredOptions, QWidget* parent)
    : CDialogExPos(IDD, parent), m_offeredOptions(offeredOptions)
{
    setObjectName(QString::number(IDD));
    BuildLayout();
    if (PopulateCopyOptions() == 0)
        return;
    m_btnOK->setEnabled(PopulateLibraries() > 0);
    m_listCopyOptions->setEnabled(m_selectedLibrary != nullptr);
}

void CUDMVDMAPickerDlg::ForgetChoices()
{
    s_copyOptions = UniversalDb::CopyAll;
    s_lastLibraryIndex = -1;
}

int CUDMVDMAPickerDlg::DoModal() { return exec() == QDialog::Accepted ? MsgBox::IDOK : MsgBox::IDCANCEL; }

void CUDMVDMAPickerDlg::BuildLayout()
{
    setWindowTitle(QStringLiteral("VDMA Import"));
    m_comboLibrary = new QComboBox(this);
    m_comboLibrary->setObjectName(QString::number(IDC_LIBRARIES));
    connect(m_comboLibrary, &QComboBox::activated, this, [this] { OnSelChangeLibrary(); });
    m_listGroups = new CustomUICtrls::CMultiLineCheckListBox(this);
    m_listGroups->setObjectName(QString::number(IDC_GROUPS));
    m_listCopyOptions = new CustomUICtrls::CMultiLineCheckListBox(this);
    m_listCopyOptions->setObjectName(QString::number(IDC_COPYOPTIONS));
    for (CustomUICtrls::CMultiLineCheckListBox* list : {m_listGroups, m_listCopyOptions}) {
        connect(list, &QListWidget::itemChanged, this, [this] { OnCheckChange(); });
        connect(list, &CustomUICtrls::CMultiLineCheckListBox::chkChange, this, [this] { OnCheckChange(); });
    }

    const OkCancelButtons buttons = AddOkCancelButtons(*this);
    m_btnOK = buttons.ok;
    m_btnCancel = buttons.cancel;
    connect(m_btnOK, &QPushButton::clicked, this, [this] { OnBnClickedOk(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(AddIdLabel(*this, IDC_LIBRARYLABEL, QStringLiteral("Select source library:")));
    layout->addWidget(m_comboLibrary);
    layout->addWidget(AddIdLabel(*this, IDC_GROUPSLABEL, QStringLiteral("Select the library groups to import:")));
    layout->addWidget(m_listGroups, 1);
    layout->addWidget(
        AddIdLabel(*this, IDC_COPYLABEL, QStringLiteral("Select the information to copy from the library:")));
    layout->addWidget(m_listCopyOptions);
    layout->addLayout(buttons.row);
}

int CUDMVDMAPickerDlg::PopulateCopyOptions()
{
    const QSignalBlocker quiet(m_listCopyOptions);
    m_listCopyOptions->clear();
    for (const unsigned option : PickerOptions) {
        if (!(m_offeredOptions & option))
            continue;
        QListWidgetItem* item =
            m_listCopyOptions->AddCheckItem(CUDMDataCopyOptions::OptionText(option), (s_copyOptions & option) != 0);
        item->setData(Qt::UserRole, option);
    }
    return m_listCopyOptions->count();
}

int CUDMVDMAPickerDlg::PopulateLibraries()
{
    const int count = int(FillVDMALibraryBox(*m_comboLibrary, m_libraries));
    if (s_lastLibraryIndex == -1 && count > 0)
        s_lastLibraryIndex = 0;
    m_comboLibrary->setCurrentIndex(s_lastLibraryIndex < count ? s_lastLibraryIndex : -1);
    if (m_comboLibrary->currentIndex() >= 0)
        OnSelChangeLibrary();
    return count;
}

const vdml::CVDMALib* CUDMVDMAPickerDlg::GetLibraryOnCombo()
{
    const int position = SelectedVDMALibrary(*m_comboLibrary, m_libraries);
    if (position < 0)
        return nullptr;
    s_lastLibraryIndex = position;
    return m_libraries[size_t(position)].library;
}

void CUDMVDMAPickerDlg::OnSelChangeLibrary()
{
    m_selectedLibrary = GetLibraryOnCombo();
    m_listCopyOptions->setEnabled(m_selectedLibrary != nullptr);
    const QSignalBlocker quiet(m_listGroups);
    m_listGroups->setEnabled(false);
    m_listGroups->clear();
    if (!m_selectedLibrary)
        return;
    vdml::GroupList groups;
    m_selectedLibrary->QueryGroups(groups, true);
    for (const vdml::CGroup* group : groups) {
        QListWidgetItem* item = m_listGroups->AddCheckItem(group->GetLangTextValue(), true);
        item->setData(Qt::UserRole, QVariant::fromValue(reinterpret_cast<quintptr>(group)));
    }
    m_listGroups->setEnabled(m_listGroups->count() > 0);
}

void CUDMVDMAPickerDlg::OnCheckChange()
{
    m_btnOK->setEnabled(m_listGroups->GetCheckedCount() > 0 && m_listCopyOptions->GetCheckedCount() > 0);
}

void CUDMVDMAPickerDlg::OnBnClickedOk()
{
    m_selectedLibrary = GetLibraryOnCombo();
    const bool groupsTicked = m_listGroups->GetCheckedCount() > 0;
    if (m_selectedLibrary && groupsTicked && m_listCopyOptions->GetCheckedCount() > 0) {
        QList<quint32> options;
        m_listCopyOptions->GetCheckedItemValues(options);
        s_copyOptions = 0;
        for (const quint32 option : options)
            s_copyOptions |= option;
        m_selectedGroups.clear();
        for (int row = 0; row < m_listGroups->count(); ++row) {
            if (m_listGroups->GetCheck(row))
                m_selectedGroups.insert(groupOf(*m_listGroups->item(row))->GetGroupKey());
        }
        accept();
        return;
    }
    if (groupsTicked)
        return;
    IAppInterface* app = IAppInterface::instance();
    if (app
        && app->DoMessageBox(app->Text(MovrekUi, QStringLiteral("MSG_UDMVDMANOGROUPS"),
                                       QStringLiteral("Library has no groups information. Continue?")),
                             MsgBox::MB_YESNOCANCEL | MsgBox::MB_ICONQUESTION)
               == MsgBox::IDYES)
        accept();
}

} // namespace UniversalDbUI
