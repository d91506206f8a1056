#include "productdb/manager/CUDMFamiliesDlg.h"

#include "services/IAppInterface.h"
#include "app/LanguageSections.h"
#include "controls/CListCtrlEx.h"
#include "controls/CMFCButtonEx.h"
#include "platform/ColorRef.h"
#include "platform/CppSQLite3Exception.h"
#include "platform/CWaitCursor.h"
#include "platform/MessageBoxStyles.h"
#include "productdb/CProductDatabase.h"
#include "serialization/SafeFormat.h"

#include <QApplication>
#include <QDebug>
#include <QFrame>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace UniversalDbUI {

namespace {
const QString FamiliesRodeUi = QStringLiteral("RODEDEZAV_UI");
const QString FamiliesReportMsg = QStringLiteral("REPORT_MSG");

constexpr int FamilyAddBitmap = 225;
constexpr int FamilyDeleteBitmap = 226;
constexpr int FamilyOkBitmap = 228;
constexpr int FamilyCancelBitmap = 229;

QString familiesText(const QString& section, const char* key, const char* english)
{
    return IAppInterface::TextOf(section, QLatin1String(key), QString::fromUtf8(english));
}

int askFamilies(const QString& prompt, unsigned style)
{
    IAppInterface* app = IAppInterface::instance();
    return app ? app->DoMessageBox(prompt, style) : MsgBox::IDCANCEL;
}

// A name of blanks only describes nothing either.
bool isValidFamilyName(const QString& name)
{
    return !name.trimmed().isEmpty();
}

void rollBackFamilies(UniversalDb::CProductDatabase& database)
{
    try {
        database.RollBackTransaction();
    } catch (const CppSQLite3Exception& e) {
        // The error that stopped the writes may have ended the transaction already.
        qDebug().noquote() << "\nCUDMFamiliesDlg: rollback:" << e.errorMessage();
    }
}

void reportFamilyWriteFailure(const CppSQLite3Exception& e)
{
    qDebug().noquote() << "\nERROR: CUDMFamiliesDlg: writing the families:" << e.errorMessage();
    askFamilies(SafeFormat(familiesText(MovrekUi, "MSG_UDMFAMSAVEERR",
                                        "The accessory families could not be saved, nothing was changed:\n%s"),
                           {e.errorMessage()}),
                MsgBox::MB_OK | MsgBox::MB_ICONERROR);
}
} // namespace

CUDMFamiliesDlg::CUDMFamiliesDlg(const std::vector<UniversalDb::CFamilyReg>& families, QWidget* parent)
    : CDialogExPos(IDD, parent)
{
    setObjectName(QString::number(IDD));
    // 201 x 200 dialog units of the 8-point dialog font.
    resize(302, 325);
    for (const UniversalDb::CFamilyReg& family : families)
        m_entries.emplace_back(Unchanged, family);
    BuildLayout();
    TranslateStaticCtrls();
    InitList();
    FillList();
}

CUDMFamiliesDlg::~CUDMFamiliesDlg() = default;

std::vector<UniversalDb::CFamilyReg> CUDMFamiliesDlg::ReadFamilies(UniversalDb::CProductDatabase& database)
{
    return database.QueryAllFamilies();
}

int CUDMFamiliesDlg::DoModal()
{
    return exec() == QDialog::Accepted ? MsgBox::IDOK : MsgBox::IDCANCEL;
}

void CUDMFamiliesDlg::BuildLayout()
{
    auto button = [this](int id) {
        auto* made = new CustomUICtrls::CMFCButtonEx(this);
        made->setObjectName(QString::number(id));
        made->setAutoDefault(false);
        return made;
    };
    m_list = new CustomUICtrls::CListCtrlEx(this);
    m_list->setObjectName(QString::number(IDC_LIST));
    m_list->setRootIsDecorated(false);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_nameEdit = new QLineEdit(this);
    m_nameEdit->setObjectName(QString::number(IDC_NAMEEDIT));
    m_nameEdit->hide();
    m_add = button(IDC_ADD);
    m_delete = button(IDC_DELETE);
    m_ok = button(IDC_OK);
    m_ok->setDefault(true);
    m_cancel = button(IDC_CANCEL);
    auto* separator = new QFrame(this);
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list, 1);
    auto* edits = new QHBoxLayout;
    edits->addWidget(m_add);
    edits->addWidget(m_delete);
    layout->addLayout(edits);
    layout->addWidget(separator);
    auto* closing = new QHBoxLayout;
    closing->addWidget(m_cancel);
    closing->addWidget(m_ok);
    layout->addLayout(closing);

    connect(m_add, &QPushButton::clicked, this, &CUDMFamiliesDlg::OnAdd);
    connect(m_delete, &QPushButton::clicked, this, &CUDMFamiliesDlg::OnDelete);
    connect(m_ok, &QPushButton::clicked, this, &CUDMFamiliesDlg::OnOK);
    connect(m_cancel, &QPushButton::clicked, this, &CUDMFamiliesDlg::reject);
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this, &CUDMFamiliesDlg::EnableDelete);
}

void CUDMFamiliesDlg::TranslateStaticCtrls()
{
    setWindowTitle(familiesText(FamiliesRodeUi, "DLG_ACCFAMMNGMENT", "Accessory Families Management"));
    m_ok->setText(familiesText(MovrekUi, "OK_BUTTON", "Ok"));
    m_cancel->setText(familiesText(MovrekUi, "CANCEL_BUTTON", "Cancel"));
    m_add->setText(familiesText(MovrekUi, "IDC_ADD", "Add"));
    m_delete->setText(familiesText(MovrekUi, "IDC_DELETE", "Delete"));
    m_ok->SetImage(FamilyOkBitmap);
    m_cancel->SetImage(FamilyCancelBitmap);
    m_add->SetImage(FamilyAddBitmap);
    m_delete->SetImage(FamilyDeleteBitmap);
    m_yesText = familiesText(FamiliesReportMsg, "YES_LABEL", "Yes");
    m_noText = familiesText(FamiliesReportMsg, "NO_LABEL", "No");
    m_newNameFormat = familiesText(MovrekUi, "LABEL_UDMFAMILYID", "Family %d");
}

void CUDMFamiliesDlg::InitList()
{
    using CustomUICtrls::CListCtrlEx;
    m_list->InsertColumn(ColumnId, QStringLiteral("Id"));
    m_list->InsertColumn(ColumnInternal, familiesText(FamiliesRodeUi, "COL_INTERNAL", "Internal"));
    m_list->InsertColumn(ColumnName, familiesText(PlUi, "IDC_COLNAME", "Name"));
    m_list->SetColumnSorting(ColumnId, CListCtrlEx::SortToggle, CListCtrlEx::ComparerNumberString);
    m_list->SetColumnSorting(ColumnInternal, CListCtrlEx::SortToggle, CListCtrlEx::ComparerStringNoCase);
    m_list->SetColumnSorting(ColumnName, CListCtrlEx::SortToggle, CListCtrlEx::ComparerStringNoCase);
}

void CUDMFamiliesDlg::FillList()
{
    using CustomUICtrls::CListCtrlEx;
    CWaitCursor wait;
    m_list->DeleteAllItems();
    const QPalette palette = QApplication::palette();
    const quint32 reservedBackground = fromQColor(palette.color(QPalette::ToolTipBase));
    const quint32 reservedText = fromQColor(palette.color(QPalette::WindowText));
    const auto showName = [this](QWidget**, int, int, QString& text, quintptr, CListCtrlEx*, int) {
        m_nameEdit->setText(text);
        m_nameEdit->selectAll();
        return 1;
    };
    const auto endName = [this](QWidget**, int, int, QString& text, quintptr entry, CListCtrlEx*, int update) {
        if (update == 0 || !StoreEditedName(*reinterpret_cast<FamilyEntry*>(entry), m_nameEdit->text()))
            return 0;
        text = m_nameEdit->text();
        return 1;
    };
    for (FamilyEntry& entry : m_entries) {
        if (entry.first == Deleted)
            continue;
        const UniversalDb::CFamilyReg& family = entry.second;
        const int row = m_list->InsertItem(m_list->GetItemCount(), QString::number(family.GetId()), -1,
                                           reinterpret_cast<quintptr>(&entry));
        m_list->SetItemText(row, ColumnInternal, family.IsReserved() ? m_yesText : m_noText);
        m_list->SetItemText(row, ColumnName, family.GetName());
        if (family.IsReserved())
            m_list->SetCellColors(row, ColumnName, reservedBackground, reservedText);
        else
            m_list->SetCellEditor(row, ColumnName, showName, endName, m_nameEdit);
    }
    // Fitted to every fill: the ids of added families are longer than those of the reserved ones.
    m_list->SetColumnWidthAuto(-1, true);
    EnableDelete();
}

void CUDMFamiliesDlg::EnableDelete()
{
    m_delete->setEnabled(!m_list->GetSelectedRows().isEmpty());
}

bool CUDMFamiliesDlg::StoreEditedName(FamilyEntry& entry, const QString& text)
{
    if (!isValidFamilyName(text)) {
        askFamilies(familiesText(MovrekUi, "MSG_UDMFAMNAMEEMPTY", "A description for family is required"),
                    MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
        return false;
    }
    if (text == entry.second.GetStoredName() || !entry.second.SetName(text))
        return true;
    if (entry.first == Unchanged)
        entry.first = NameChanged;
    return true;
}

int CUDMFamiliesDlg::HasChanges() const
{
    return int(std::count_if(m_entries.begin(), m_entries.end(),
                             [](const FamilyEntry& entry) { return entry.first != Unchanged; }));
}

bool CUDMFamiliesDlg::IsFamilyDeleted(qint64 familyId) const
{
    return std::any_of(m_entries.begin(), m_entries.end(), [familyId](const FamilyEntry& entry) {
        return entry.first == Deleted && entry.second.GetId() == familyId;
    });
}

qint64 CUDMFamiliesDlg::NextFamilyId() const
{
    // Ids of stored families marked for deletion are free again.
    qint64 largest = UniversalDb::LastReservedFamily;
    for (const FamilyEntry& entry : m_entries)
        if (entry.first != Deleted)
            largest = std::max(largest, entry.second.GetId());
    return largest + 1;
}

void CUDMFamiliesDlg::OnAdd()
{
    m_list->HideEditor(1);
    UniversalDb::CFamilyReg family;
    family.SetId(NextFamilyId());
    family.SetName(SafeFormat(m_newNameFormat, {family.GetId()}));
    m_entries.emplace_back(Added, family);
    FillList();
}

void CUDMFamiliesDlg::OnDelete()
{
    m_list->HideEditor(0);
    QList<int> rows = m_list->GetSelectedRows();
    if (rows.isEmpty())
        return;
    const int answer = askFamilies(
        familiesText(MovrekUi, "MSG_UDMDELFAMILY",
                     "Deleting a family will cause all accessories of that family to be reassigned to family "
                     "None.\n\nDo you want to continue?"),
        MsgBox::MB_YESNO | MsgBox::MB_ICONQUESTION);
    if (answer != MsgBox::IDYES)
        return;
    std::sort(rows.begin(), rows.end());
    bool reservedSelected = false;
    bool changed = false;
    for (const int row : rows) {
        auto* entry = reinterpret_cast<FamilyEntry*>(m_list->GetItemData(row));
        if (entry->second.IsReserved()) {
            reservedSelected = true;
        } else if (entry->first == Added) {
            // Never stored: it leaves without any database work.
            m_entries.remove_if([entry](const FamilyEntry& each) { return &each == entry; });
            changed = true;
        } else {
            entry->first = Deleted;
            changed = true;
        }
    }
    if (changed)
        FillList();
    if (reservedSelected)
        askFamilies(familiesText(MovrekUi, "MSG_SELINTFAM",
                                 "Several of the selected families are internal families, this families must not be "
                                 "deleted."),
                    MsgBox::MB_OK | MsgBox::MB_ICONINFORMATION);
}

void CUDMFamiliesDlg::OnOK()
{
    m_list->HideEditor(1);
    // A deleted family's name is never written, so it cannot stand in the way.
    const auto unnamed = std::find_if(m_entries.begin(), m_entries.end(), [](const FamilyEntry& entry) {
        return entry.first != Deleted && !entry.second.IsReserved() && !isValidFamilyName(entry.second.GetName());
    });
    if (unnamed != m_entries.end()) {
        askFamilies(SafeFormat(familiesText(MovrekUi, "MSG_UDMFAMINAME", "The family id %I64u does not have a valid name."),
                               {unnamed->second.GetId()}),
                    MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
        return;
    }
    accept();
}

void CUDMFamiliesDlg::reject()
{
    m_list->HideEditor(0);
    if (HasChanges()
        && askFamilies(familiesText(MovrekUi, "MSAG_UDMSAVEFAMCHG", "There are pending changes, exit and lose the changes?"),
                       MsgBox::MB_YESNOCANCEL | MsgBox::MB_ICONQUESTION)
               != MsgBox::IDYES)
        return;
    CDialogExPos::reject();
}

bool CUDMFamiliesDlg::WriteChanges(UniversalDb::CProductDatabase& database) const
{
    try {
        database.BeginTransaction();
    } catch (const CppSQLite3Exception& e) {
        reportFamilyWriteFailure(e);
        return false;
    }
    // The writes show their own SQL errors; one of them failing undoes the others.
    bool written = true;
    for (const FamilyEntry& entry : m_entries)
        if (written && entry.first == Deleted)
            written = database.DeleteFamily(entry.second.GetId(), false);
    for (const FamilyEntry& entry : m_entries)
        if (written && (entry.first == NameChanged || entry.first == Added))
            written = database.UpdateFamily(entry.second, false);
    if (!written) {
        rollBackFamilies(database);
        return false;
    }
    try {
        database.CommitTransaction();
        return true;
    } catch (const CppSQLite3Exception& e) {
        rollBackFamilies(database);
        reportFamilyWriteFailure(e);
        return false;
    }
}

} // namespace UniversalDbUI
