#include "productdb/manager/CUDMChangePLSourceOrigins.h"

#include "services/IAppInterface.h"
#include "app/LanguageSections.h"
#include "complib/CVDMALib.h"
#include "controls/CListCtrlEx.h"
#include "controls/CMFCButtonEx.h"
#include "platform/ColorRef.h"
#include "platform/MessageBoxStyles.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace UniversalDbUI {

namespace {

constexpr int NotAssignedItem = -1;

QString currentSourceText(const UniversalDb::CProductDatabase::uniquePLSource& origin)
{
    return QStringLiteral("%1 | v%2 | CRC = %3")
        .arg(origin.PLSourceFileName, origin.PLSourceVer, QString::number(origin.PLSourceCRC32, 16).toUpper());
}

QString newSourceText(const vdml::CVDMALib& library)
{
    const vdml::CVDMAData& data = *library.GetVDMAData();
    return QStringLiteral("%1 | v%2 | CRC = %3").arg(data.GetFileName(), data.GetVersion(), data.GetCRC32AsString());
}

bool isSameSource(const vdml::CVDMALib& library, const UniversalDb::CProductDatabase::uniquePLSource& origin)
{
    const vdml::CVDMAData& data = *library.GetVDMAData();
    return data.GetCRC32() == origin.PLSourceCRC32 && data.GetFileName() == origin.PLSourceFileName
           && data.GetManufacturerVersion() == origin.PLSourceVer;
}

QLabel* wrappedLabel(QWidget* parent, int id, const QString& text)
{
    QLabel* label = AddIdLabel(*parent, id, text);
    label->setWordWrap(true);
    return label;
}

} // namespace

CUDMChangePLSourceOrigins::CUDMChangePLSourceOrigins(
    const std::list<UniversalDb::CProductDatabase::uniquePLSource>& origins, QWidget* parent)
    : QDialog(parent)
    , m_origins(origins.begin(), origins.end())
    , m_newSources(m_origins.size(), nullptr)
    , m_notAssigned(IAppInterface::TextOf(MovrekUi, QStringLiteral("IDC_NOTASSIGNED"), QString()))
{
    setObjectName(QString::number(IDD));
    // 515 x 265 dialog units of the 8-point dialog font.
    resize(773, 431);
    BuildLayout();
    TranslateStaticCtrls();
    FillEditor();
    FillRows();
    if (m_list->GetItemCount() > 0)
        m_list->SelectItem(0, true);
    m_ok->setEnabled(CheckSelection());
}

CUDMChangePLSourceOrigins::~CUDMChangePLSourceOrigins() { m_list->HideEditor(0); }

int CUDMChangePLSourceOrigins::DoModal() { return exec() == QDialog::Accepted ? MsgBox::IDOK : MsgBox::IDCANCEL; }

void CUDMChangePLSourceOrigins::BuildLayout()
{
    using CustomUICtrls::CListCtrlEx;
    setWindowTitle(QStringLiteral("Change PL Data Sources"));
    m_list = new CListCtrlEx(this);
    m_list->setObjectName(QString::number(IDC_ORIGINS));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_editor = new QComboBox(this);
    m_editor->setObjectName(QString::number(IDC_EDITOR));
    m_editor->hide();
    connect(m_editor, &QComboBox::activated, this, [this] { OnEditorChoice(); });

    const OkCancelButtons buttons = AddOkCancelButtons(*this);
    m_ok = buttons.ok;
    m_cancel = buttons.cancel;
    connect(m_ok, &QPushButton::clicked, this, [this] { OnOK(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(wrappedLabel(this, IDC_INFO, QStringLiteral("-")));
    layout->addWidget(
        wrappedLabel(this, IDC_CURRENTLABEL, QStringLiteral("These are the PL source origins used by the active database:")));
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons.row);

    const int half = qMax(100, width() / 2 - 20);
    m_list->InsertColumn(ColumnCurrent,
                         IAppInterface::TextOf(MovrekUi, QStringLiteral("COL_PLSOURCE_O"), QStringLiteral("Current Source")),
                         CListCtrlEx::FormatLeft, half);
    m_list->InsertColumn(ColumnNew,
                         IAppInterface::TextOf(MovrekUi, QStringLiteral("COL_PLSOURCE_N"), QStringLiteral("New Source")),
                         CListCtrlEx::FormatLeft, half);
    for (const int column : {int(ColumnCurrent), int(ColumnNew)})
        m_list->SetColumnSorting(column, CListCtrlEx::SortToggle, CListCtrlEx::ComparerStringNoCase);
    m_list->SetColumnReadOnly(ColumnCurrent);
    m_list->SetColumnEditor(
        ColumnNew, {},
        [this](QWidget**, int row, int, QString& text, quintptr, CListCtrlEx*, int update) {
            return update ? EndEdit(row, text) : 0;
        },
        m_editor);
    connect(m_list, &CListCtrlEx::itemClicked, this, [this](int row, int column) {
        if (row >= 0 && column == ColumnNew)
            m_list->DisplayEditor(row, column);
    });
}

void CUDMChangePLSourceOrigins::TranslateStaticCtrls()
{
    TranslateIfKnown(*this, MovrekUi, "DLG_UDMXCHGPLSOURCES");
    TranslateIfKnown(*findChild<QLabel*>(QString::number(IDC_INFO)), MovrekUi, "LABEL_UDMXCHGPLSOURCESINFO");
    TranslateIfKnown(*m_ok, MovrekUi, "OK_BUTTON");
    TranslateIfKnown(*m_cancel, MovrekUi, "CANCEL_BUTTON");
    TranslateIfKnown(*findChild<QLabel*>(QString::number(IDC_CURRENTLABEL)), MovrekUi, "LABEL_UDMCURRENTPLSOURCE");
}

void CUDMChangePLSourceOrigins::FillEditor()
{
    FillVDMALibraryBox(*m_editor, m_libraries, QStringLiteral("%1 - %2, v%3"));
    m_editor->insertItem(0, m_notAssigned, NotAssignedItem);
    m_editor->setCurrentIndex(0);
}

void CUDMChangePLSourceOrigins::FillRows()
{
    m_list->DeleteAllItems();
    for (size_t index = 0; index < m_origins.size(); ++index) {
        const Origin& origin = m_origins[index];
        if (origin.PLSource != UniversalDb::PLSourceVDMA)
            continue;
        const int row = m_list->InsertItem(m_list->GetItemCount(), currentSourceText(origin), -1, quintptr(index));
        const vdml::CVDMALib* library = m_newSources[index];
        m_list->SetItemText(row, ColumnNew, library ? newSourceText(*library) : m_notAssigned);
        SetNewSourceColors(row, library != nullptr);
    }
}

void CUDMChangePLSourceOrigins::SetNewSourceColors(int row, bool assigned)
{
    const QPalette colors = palette();
    const QColor text = assigned ? colors.color(QPalette::Active, QPalette::Text)
                                 : colors.color(QPalette::Disabled, QPalette::Text);
    m_list->SetCellColors(row, ColumnNew, fromQColor(colors.color(QPalette::Active, QPalette::Base)), fromQColor(text));
}

int CUDMChangePLSourceOrigins::EndEdit(int row, QString& text)
{
    const int chosen = m_editor->currentIndex();
    const size_t origin = size_t(m_list->GetItemData(row));
    if (chosen < 0 || origin >= m_newSources.size())
        return 0;
    const int position = m_editor->itemData(chosen).toInt();
    if (position == NotAssignedItem)
        m_newSources[origin] = nullptr;
    else if (position >= 0 && position < int(m_libraries.size()))
        m_newSources[origin] = m_libraries[size_t(position)].library;
    else
        return 0;
    SetNewSourceColors(row, m_newSources[origin] != nullptr);
    text = m_editor->itemText(chosen);
    return 1;
}

int CUDMChangePLSourceOrigins::RowOfOrigin(size_t origin) const
{
    return m_list->FindItem(CustomUICtrls::CListCtrlEx::FindParam, {}, quintptr(origin));
}

void CUDMChangePLSourceOrigins::OnEditorChoice()
{
    setFocus(Qt::OtherFocusReason);
    m_list->HideEditor(1);
    m_ok->setEnabled(CheckSelection());
}

bool CUDMChangePLSourceOrigins::CheckSelection()
{
    if (std::none_of(m_newSources.begin(), m_newSources.end(), [](const vdml::CVDMALib* l) { return l != nullptr; }))
        return false;
    for (size_t index = 0; index < m_origins.size(); ++index) {
        const vdml::CVDMALib* library = m_newSources[index];
        if (m_origins[index].PLSource != UniversalDb::PLSourceVDMA || !library || !isSameSource(*library, m_origins[index]))
            continue;
        m_list->clearSelection();
        m_list->SelectItem(RowOfOrigin(index), true);
        if (IAppInterface* app = IAppInterface::instance())
            app->DoMessageBox(QStringLiteral("Current and new PL Source are the same for selected row!"),
                              MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
        return false;
    }
    return true;
}

void CUDMChangePLSourceOrigins::OnOK()
{
    if (CheckSelection())
        accept();
}

std::list<PLSourceOriginChange> CUDMChangePLSourceOrigins::GetChanges() const
{
    std::list<PLSourceOriginChange> changes;
    for (size_t index = 0; index < m_origins.size(); ++index) {
        const Origin& origin = m_origins[index];
        if (origin.PLSource == UniversalDb::PLSourceVDMA && m_newSources[index])
            changes.push_back({origin.PLSource, origin.PLSourceName, origin.PLSourceFileName, origin.PLSourceVer,
                               origin.PLSourceCRC32, m_newSources[index]});
    }
    return changes;
}

} // namespace UniversalDbUI
