#include "productdb/manager/CUDMEditAccessoryListDlg.h"

#include "services/IAppInterface.h"
#include "app/LanguageSections.h"
#include "app/Trace.h"
#include "app/WindowUtils.h"
#include "controls/CMFCButtonEx.h"
#include "platform/CppSQLite3Exception.h"
#include "platform/MessageBoxStyles.h"
#include "productdb/CProductDatabase.h"
#include "productdb/ProductDbNames.h"
#include "productdb/manager/CUDMAccessoryListGrid.h"
#include "productdb/manager/CUDMAddAccessoryDlg.h"
#include "productdb/manager/CUDMFamiliesDlg.h"
#include "riskui/DialogControls.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QResizeEvent>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

namespace UniversalDbUI {

namespace {

using UniversalDb::CAccessoryEntry;
using RiskAssessmentUI::WithControlId;

const QString ListEditorRodeUi = QStringLiteral("RODEDEZAV_UI");
constexpr int ListEditorAddBitmap = 225;
constexpr int ListEditorDeleteBitmap = 226;

QString listEditorText(const QString& section, const char* key, const char* english)
{
    return IAppInterface::TextOf(section, QLatin1String(key), QString::fromUtf8(english));
}

int askListEditor(const char* key, const char* english, unsigned buttons)
{
    return RiskAssessmentUI::AppMessageBox(listEditorText(MovrekUi, key, english), buttons | MsgBox::MB_ICONQUESTION);
}

void warnListEditor(const char* key, const char* english)
{
    RiskAssessmentUI::AppMessageBox(listEditorText(MovrekUi, key, english), MsgBox::MB_ICONEXCLAMATION);
}

bool isShownEntry(const CAccessoryEntry& entry)
{
    return entry.GetWorkDone() != CAccessoryEntry::Removed;
}

} // namespace

CUDMEditAccessoryListDlg::CUDMEditAccessoryListDlg(UniversalDb::CProductDatabase* database, qint64 listId,
                                                   QWidget* parent)
    : QDialog(parent),
      m_database(database),
      m_emptyEntryText(listEditorText(ListEditorRodeUi, "LABEL_EMPTY", "<Empty>")),
      m_mode(listId > 0 ? UseExistingList : CreateNewList),
      m_chosenListId(listId),
      m_existingSelectionId(listId),
      m_baseListId(listId)
{
    setObjectName(QString::number(IDD));
    // 457 x 262 dialog units of the 8-point dialog font.
    resize(686, 426);
    if (m_database && m_database->IsOpened()) {
        try {
            const auto lists = m_database->QueryAllAccessoryLists({}, UniversalDb::ProductDbNames::NameOfList);
            m_lists.assign(lists.begin(), lists.end());
        } catch (const CppSQLite3Exception& e) {
            // The database has shown its error; the boxes offer what was read.
            trace(QStringLiteral("\nERROR: CUDMEditAccessoryListDlg: reading the lists: ") + e.errorMessage());
        }
    }
    BuildControls();
    OnInitDialog();
}

CUDMEditAccessoryListDlg::~CUDMEditAccessoryListDlg() = default;

int CUDMEditAccessoryListDlg::DoModal()
{
    return exec() == QDialog::Accepted ? MsgBox::IDOK : MsgBox::IDCANCEL;
}

// ---------------------------------------------------------------- opening

void CUDMEditAccessoryListDlg::BuildControls()
{
    const auto button = [this](int id) {
        auto* made = WithControlId(new CustomUICtrls::CMFCButtonEx(this), id);
        made->setAutoDefault(false);
        return made;
    };
    m_useExisting =
        WithControlId(new QRadioButton(QStringLiteral("Use an existing Accessory List:"), this), IDC_USEEXISTING);
    m_createNew = WithControlId(new QRadioButton(QStringLiteral("Create New Accessory List:"), this), IDC_CREATENEW);
    auto* modes = new QButtonGroup(this);
    modes->addButton(m_useExisting, UseExistingList);
    modes->addButton(m_createNew, CreateNewList);
    m_existingLists = WithControlId(new QComboBox(this), IDC_EXISTINGLISTS);
    m_basedOn = WithControlId(new QComboBox(this), IDC_BASEDON);
    m_nameEdit = WithControlId(new QLineEdit(this), IDC_NEWNAME);
    m_add = button(IDC_ADD);
    m_delete = button(IDC_DELETE);
    m_deleteAll = button(IDC_DELETEALL);
    m_grid = WithControlId(new CUDMAccessoryListGrid(this), IDC_GRID);
    auto* ok = button(IDC_OK);
    ok->setText(QStringLiteral("Ok"));
    ok->setDefault(true);
    auto* cancel = button(IDC_CANCEL);
    cancel->setText(QStringLiteral("Cancel"));

    auto* choice = new QGridLayout;
    choice->addWidget(m_useExisting, 0, 0);
    choice->addWidget(m_existingLists, 0, 1, 1, 3);
    choice->addWidget(m_createNew, 1, 0);
    choice->addWidget(new QLabel(QStringLiteral("Based on:"), this), 2, 0, Qt::AlignRight);
    choice->addWidget(m_basedOn, 2, 1);
    choice->addWidget(new QLabel(QStringLiteral("New Name:"), this), 2, 2);
    choice->addWidget(m_nameEdit, 2, 3);
    choice->setColumnStretch(1, 1);
    choice->setColumnStretch(3, 1);
    auto* edits = new QHBoxLayout;
    edits->addWidget(m_add);
    edits->addWidget(m_delete);
    edits->addWidget(m_deleteAll);
    edits->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choice);
    layout->addLayout(edits);
    layout->addWidget(m_grid, 1);
    layout->addLayout(RiskAssessmentUI::OkCancelRow(ok, cancel));

    connect(modes, &QButtonGroup::idClicked, this, &CUDMEditAccessoryListDlg::OnBnChangeCreateMode);
    connect(m_existingLists, &QComboBox::activated, this, &CUDMEditAccessoryListDlg::OnCbnSelchangeCbacclists);
    connect(m_basedOn, &QComboBox::activated, this, &CUDMEditAccessoryListDlg::OnCbnSelchangeBaseList);
    connect(m_add, &QPushButton::clicked, this, &CUDMEditAccessoryListDlg::OnBnClickedAddnewaccessory);
    connect(m_delete, &QPushButton::clicked, this, &CUDMEditAccessoryListDlg::OnBnClickedDeleteaccessory);
    connect(m_deleteAll, &QPushButton::clicked, this, &CUDMEditAccessoryListDlg::OnBnClickedDeleteall);
    connect(ok, &QPushButton::clicked, this, &CUDMEditAccessoryListDlg::OnBnClickedOk);
    connect(cancel, &QPushButton::clicked, this, &CUDMEditAccessoryListDlg::reject);
}

void CUDMEditAccessoryListDlg::OnInitDialog()
{
    TranslateStaticCtrls();
    if (m_grid->InitGrid(true) && m_database)
        m_grid->SetFamilies(CUDMFamiliesDlg::ReadFamilies(*m_database));
    PopulateExistingAccessoryLists();
    PopulateBasedOnAccessoryLists();
    (m_mode == UseExistingList ? m_useExisting : m_createNew)->setChecked(true);
    OnBnChangeCreateMode();
    if (m_grid->GetColCount() > 0)
        m_grid->AutoFitColumns(false);
    UpdateUIButtons();
    m_nameEdit->setText(m_newListName);
}

void CUDMEditAccessoryListDlg::TranslateStaticCtrls()
{
    using RiskAssessmentUI::TranslateControl;
    setWindowTitle(listEditorText(MovrekUi, "DLG_ACCLISTSEDITOR", "Accessory Lists Editor"));
    auto* ok = findChild<CustomUICtrls::CMFCButtonEx*>(QString::number(IDC_OK));
    auto* cancel = findChild<CustomUICtrls::CMFCButtonEx*>(QString::number(IDC_CANCEL));
    TranslateControl(ok, MovrekUi, QStringLiteral("OK_BUTTON"));
    TranslateControl(cancel, MovrekUi, QStringLiteral("CANCEL_BUTTON"));
    m_delete->setText(listEditorText(ListEditorRodeUi, "BT_DELETE", "Delete"));
    m_deleteAll->setText(listEditorText(ListEditorRodeUi, "IDC_DELALL", "Delete All"));
    m_add->setText(listEditorText(MovrekUi, "IDC_ADD", "Add"));
    ok->SetImage(RiskAssessmentUI::OkButtonBitmap);
    cancel->SetImage(RiskAssessmentUI::CancelButtonBitmap);
    m_add->SetImage(ListEditorAddBitmap);
    m_delete->SetImage(ListEditorDeleteBitmap);
    m_deleteAll->SetImage(ListEditorDeleteBitmap);
}

void CUDMEditAccessoryListDlg::UpdateData()
{
    m_mode = m_useExisting->isChecked() ? UseExistingList : CreateNewList;
    m_newListName = m_nameEdit->text();
}

void CUDMEditAccessoryListDlg::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    FitVisibleGridColumns();
}

void CUDMEditAccessoryListDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The first resize comes before the grid is shown and laid out.
    FitVisibleGridColumns();
}

void CUDMEditAccessoryListDlg::FitVisibleGridColumns()
{
    if (m_grid && m_grid->isVisible() && m_grid->GetColCount() > 0)
        m_grid->AutoFitColumns(true);
}

// ---------------------------------------------------------------- the two boxes of lists

int CUDMEditAccessoryListDlg::PopulateAccCombo(QComboBox* box, bool select)
{
    const QSignalBlocker quiet(box);
    box->clear();
    if (box == m_basedOn)
        box->addItem(m_emptyEntryText);
    int remembered = -1;
    for (const UniversalDb::CAccessoryListReg& list : m_lists) {
        if (list.GetListId() == m_chosenListId)
            remembered = box->count();
        box->addItem(list.GetListName(), list.GetListId());
    }
    if (box->count() > 0)
        AdjustComboDropWidth(box);
    if (select)
        box->setCurrentIndex(remembered);
    return box->count();
}

const UniversalDb::CAccessoryListReg* CUDMEditAccessoryListDlg::GetSelAccessoryList(const QComboBox* box) const
{
    const QVariant id = box->currentData();
    if (!id.isValid())
        return nullptr;
    const auto found = std::find_if(m_lists.begin(), m_lists.end(), [&id](const UniversalDb::CAccessoryListReg& list) {
        return list.GetListId() == id.toLongLong();
    });
    return found == m_lists.end() ? nullptr : &*found;
}

const UniversalDb::CAccessoryListReg* CUDMEditAccessoryListDlg::GetSelAccessoryListFromExisting() const
{
    return GetSelAccessoryList(m_existingLists);
}

const UniversalDb::CAccessoryListReg* CUDMEditAccessoryListDlg::GetSelAccessoryListFromBase() const
{
    return GetSelAccessoryList(m_basedOn);
}

void CUDMEditAccessoryListDlg::SelectListById(QComboBox* box, qint64 id)
{
    // Id 0 is no list: the empty entry of "Based on", nothing in the other box.
    const int index = id > 0 ? box->findData(id) : -1;
    box->setCurrentIndex(index < 0 && box == m_basedOn ? 0 : index);
}

// ---------------------------------------------------------------- the mode and the list shown

void CUDMEditAccessoryListDlg::ApplyModeToControls(int mode)
{
    const bool creating = mode == CreateNewList;
    for (QWidget* control : std::initializer_list<QWidget*>{m_basedOn, m_nameEdit, m_add, m_delete, m_deleteAll})
        control->setEnabled(creating);
    m_existingLists->setEnabled(!creating);
}

void CUDMEditAccessoryListDlg::OnBnChangeCreateMode()
{
    UpdateData();
    const int mode = m_mode;
    if (mode == m_oldOpt)
        return;
    ApplyModeToControls(mode);
    const bool taken = mode == UseExistingList ? OnCbnSelchangeCbacclists() : OnCbnSelchangeBaseList();
    if (!taken && m_oldOpt >= 0) {
        // The user keeps the entries shown, so the mode they were made in comes back with them.
        m_mode = m_oldOpt;
        (m_mode == UseExistingList ? m_useExisting : m_createNew)->setChecked(true);
        ApplyModeToControls(m_mode);
        UpdateUIButtons();
        return;
    }
    m_oldOpt = mode;
}

bool CUDMEditAccessoryListDlg::OnCbnSelchangeCbacclists()
{
    return ChangeList(m_existingLists, m_existingSelectionId, false);
}

bool CUDMEditAccessoryListDlg::OnCbnSelchangeBaseList()
{
    // A copy of a list is a new list: every entry is stored anew when it is saved.
    return ChangeList(m_basedOn, m_baseListId, true);
}

bool CUDMEditAccessoryListDlg::ChangeList(QComboBox* box, qint64& loadedId, bool asAdded)
{
    if (!m_entries.empty() && IsCurrentListModified()
        && askListEditor("MSG_ASKCHGACCLIST",
                         "You've modified the accessory list if you change the source you'll lose the current "
                         "accessory list.\nContinue?",
                         MsgBox::MB_YESNOCANCEL)
               != MsgBox::IDYES) {
        SelectListById(box, loadedId);
        return false;
    }
    if (const UniversalDb::CAccessoryListReg* list = GetSelAccessoryList(box)) {
        m_entries = ReadStoredEntries(list->GetListId()).value_or(EntryList());
        if (asAdded)
            for (CAccessoryEntry& entry : m_entries)
                entry.SetWorkDone(CAccessoryEntry::Added);
        loadedId = list->GetListId();
    } else {
        m_entries.clear();
        loadedId = 0;
    }
    PopulateEntries();
    return true;
}

void CUDMEditAccessoryListDlg::PopulateEntries()
{
    m_grid->FillGrid(m_entries, true);
    UpdateUIButtons();
}

std::optional<CUDMEditAccessoryListDlg::EntryList> CUDMEditAccessoryListDlg::ReadStoredEntries(qint64 listId) const
{
    if (listId <= 0 || !m_database || !m_database->IsOpened())
        return EntryList();
    try {
        return m_database->QueryAccessoryEntries(listId);
    } catch (const CppSQLite3Exception& e) {
        // The database has shown its error.
        trace(QStringLiteral("\nERROR: CUDMEditAccessoryListDlg: reading list %1: %2").arg(listId).arg(e.errorMessage()));
        return std::nullopt;
    }
}

qint64 CUDMEditAccessoryListDlg::EntriesSourceListId() const
{
    return m_oldOpt == UseExistingList ? m_existingSelectionId : m_baseListId;
}

bool CUDMEditAccessoryListDlg::IsCurrentListModified()
{
    const std::optional<EntryList> stored = ReadStoredEntries(EntriesSourceListId());
    // What cannot be compared is treated as changed, so that nothing is dropped unasked.
    if (!stored || !std::all_of(m_entries.begin(), m_entries.end(), isShownEntry))
        return true;
    return !std::equal(m_entries.begin(), m_entries.end(), stored->begin(), stored->end());
}

int CUDMEditAccessoryListDlg::CountShownEntries() const
{
    return int(std::count_if(m_entries.begin(), m_entries.end(), isShownEntry));
}

void CUDMEditAccessoryListDlg::UpdateUIButtons()
{
    const bool creating = m_mode == CreateNewList;
    if (creating && m_grid->GetNonFixedRowCount() == 0) {
        m_basedOn->setCurrentIndex(0);
        m_entries.clear();
        m_baseListId = 0;
    }
    const bool editable = creating && CountShownEntries() > 0;
    m_delete->setEnabled(editable);
    m_deleteAll->setEnabled(editable);
}

// ---------------------------------------------------------------- adding and deleting

bool CUDMEditAccessoryListDlg::IsAccessoryOnList(qint64 accessoryId) const
{
    // Entries taken off the list count too: the list keeps them until it is saved.
    return accessoryId != 0 && std::any_of(m_entries.begin(), m_entries.end(), [accessoryId](const CAccessoryEntry& entry) {
               return entry.GetId() == accessoryId;
           });
}

void CUDMEditAccessoryListDlg::OnBnClickedAddnewaccessory()
{
    CUDMAddAccessoryDlg dialog(m_database, this);
    if (dialog.DoModal() == MsgBox::IDOK) {
        CAccessoryEntry entry = dialog.GetEntry();
        if (IsAccessoryOnList(entry.GetId())) {
            warnListEditor("MSG_UDMACCONLIST", "The accessory is already on the list.");
            if (const unsigned row = m_grid->FindRowByAccessoryId(entry.GetId()))
                m_grid->SelectRow(row, true);
        } else {
            entry.SetWorkDone(CAccessoryEntry::Added);
            m_entries.push_back(entry);
            if (m_grid->AddEntryRow(m_entries.back(), &m_entries.back()) == 0)
                m_entries.pop_back();
        }
    }
    UpdateUIButtons();
}

void CUDMEditAccessoryListDlg::OnBnClickedDeleteaccessory()
{
    const long row = m_grid->GetSelectedRow();
    if (row >= 1 && m_grid->GetRowEntry(int(row))
        && askListEditor("MSG_UDMDELACC", "Are you sure you want to delete the selected accessory?",
                         MsgBox::MB_YESNOCANCEL)
               == MsgBox::IDYES)
        DeleteAccessoryByRow(int(row), true);
    UpdateUIButtons();
    (m_grid->GetNonFixedRowCount() > 0 ? m_delete : m_add)->setFocus();
}

void CUDMEditAccessoryListDlg::DeleteAccessoryByRow(int row, bool redraw)
{
    CAccessoryEntry* entry = m_grid->GetRowEntry(row);
    if (!entry)
        return;
    // Only marked: the caller takes it off the stored list, the accessory itself stays.
    entry->SetWorkDone(CAccessoryEntry::Removed);
    m_grid->DeleteRow(quint32(row), redraw);
    if (row > 1)
        m_grid->SelectRow(unsigned(row - 1), redraw);
}

void CUDMEditAccessoryListDlg::OnBnClickedDeleteall()
{
    if (askListEditor("MSG_UDMASKDELLALLACC", "Delete all the accessories on the list?", MsgBox::MB_YESNOCANCEL)
        != MsgBox::IDYES)
        return;
    m_entries.clear();
    m_baseListId = 0;
    PopulateEntries();
}

// ---------------------------------------------------------------- closing

bool CUDMEditAccessoryListDlg::VerifyData()
{
    const bool creating = m_mode == CreateNewList;
    if (!creating && !GetSelAccessoryListFromExisting()) {
        warnListEditor("MSG_UDMSELEEXISTLIST", "You must pick an existing list of accesories from the combobox.");
        m_existingLists->setFocus();
        m_existingLists->showPopup();
        return false;
    }
    if (creating && m_newListName.trimmed().isEmpty()) {
        warnListEditor("MSG_UDMLISTNOTEMPTY", "The new accessory list name could not be empty!");
        m_nameEdit->setFocus();
        return false;
    }
    // The names of lists are unique: a taken one would be refused only after the dialog closed.
    if (creating && m_database && m_database->AccesoryListExists(m_newListName)) {
        warnListEditor("MSG_ACCLISTEXISTS", "A list with that name already exists.");
        m_nameEdit->setFocus();
        return false;
    }
    std::vector<const CAccessoryEntry*> shown;
    for (const CAccessoryEntry& entry : m_entries)
        if (isShownEntry(entry))
            shown.push_back(&entry);
    const auto anyShown = [&shown](auto test) { return std::any_of(shown.begin(), shown.end(), test); };
    const struct
    {
        bool failed;
        const char* key;
        const char* english;
    } rules[] = {
        {shown.empty(), "MSG_UDMLISTNOACC",
         "The new list does not contains any accessory, please add accesories to the list to continue."},
        {anyShown([](const CAccessoryEntry* entry) { return entry->GetAccessory().GetReference().trimmed().isEmpty(); }),
         "MSG_UDMACCREFEMPTY", "One or more accessory references are empty, please correct this."},
        {anyShown([](const CAccessoryEntry* entry) { return entry->GetQuantity() == 0; }), "MSG_UDMACCQ",
         "One or more accessory quantities are set to 0, please correct this."},
    };
    for (const auto& rule : rules)
        if (rule.failed) {
            warnListEditor(rule.key, rule.english);
            return false;
        }
    if (creating && !IsCurrentListModified()) {
        warnListEditor("MSG_UDMLISTEQUAL",
                       "The new list is identical to the base list.\nYou must select 'Use an existing Accessory "
                       "List' option if you're not going to change the list.");
        return false;
    }
    return true;
}

void CUDMEditAccessoryListDlg::OnBnClickedOk()
{
    UpdateData();
    if (!VerifyData())
        return;
    const UniversalDb::CAccessoryListReg* existing = GetSelAccessoryListFromExisting();
    m_chosenListId = m_mode == UseExistingList && existing ? existing->GetListId() : 0;
    accept();
}

void CUDMEditAccessoryListDlg::reject()
{
    if (m_mode == CreateNewList && IsCurrentListModified()
        && askListEditor("MSG_UDMASKLISTSAVE",
                         "You've made changes to the list, do you want to exit without saving them?", MsgBox::MB_YESNO)
               != MsgBox::IDYES)
        return;
    QDialog::reject();
}

} // namespace UniversalDbUI
