#include "riskui/measures/CElementEditorDlg.h"

#include "app/CMovrekAppServices.h"
#include "app/CQentarLanguageDb.h"
#include "app/LanguageSections.h"
#include "controls/CListCtrlExMultiLine.h"
#include "controls/CMFCButtonEx.h"
#include "document/CMovrekDoc.h"
#include "layout/CLayoutObject.h"
#include "platform/CWaitCursor.h"
#include "riskui/DialogControls.h"
#include "serialization/SafeFormat.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>

namespace RiskAssessmentUI {

QENTAR_IMPLEMENT_DYNAMIC(CElementEditorDlg, CObject)

namespace {

const QString ElementEditorSection = QStringLiteral("RODEDEZAV_UI");

struct ElementKindName
{
    const char* key;
    const char* english;
};

// By kind index; the PLC has no key.
constexpr ElementKindName ElementKindNames[] = {
    {"ELEMENT_INPUT", "Input"},         {"ELEMENT_OUTPUT", "Output"},           {"ELEMENT_OUTPUT", "Output"},
    {"ELEMENT_LOGICBL", "Logic Block"}, {"ELEMENT_PICTOGRAM", "Pictogram"},     {"ELEMENT_RESET", "Reset"},
    {"ELEMENT_LOGICBL", "Reset Logic Block"}, {nullptr, "PLC"}};

QString elementEditorText(const char* key, const char* english)
{
    return IAppInterface::TextOf(ElementEditorSection, QString::fromLatin1(key), QString::fromLatin1(english));
}

} // namespace

CElementEditorDlg::CElementEditorDlg(CMovrekDoc* document, QWidget* parent)
    : QDialog(parent)
    , m_document(document)
    , m_list(WithControlId(new CustomUICtrls::CListCtrlExMultiLine(this), IDC_ELEMENTS))
    , m_edit(WithControlId(new QLineEdit(this), IDC_CODE_EDIT))
    , m_info(WithControlId(new QLabel(QStringLiteral("-"), this), IDC_INFO))
    , m_ok(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_OK))
{
    setObjectName(QString::number(IDD));
    setWindowTitle(QStringLiteral("Element Editor"));
    resize(480, 520);
    m_edit->hide();
    m_info->setWordWrap(true);
    m_ok->setText(QStringLiteral("OK"));
    // Enter belongs to the cell editor: the dialog closes only by its button or its frame.
    m_ok->setAutoDefault(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_info, 1);
    bottom->addWidget(m_ok);
    layout->addLayout(bottom);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    RunOnFirstShow(this, [this] { OnInitDialog(); });
}

CElementEditorDlg::~CElementEditorDlg() = default;

CustomUICtrls::CListCtrlEx* CElementEditorDlg::ElementList() const
{
    return m_list;
}

int CElementEditorDlg::DoModal()
{
    exec();
    return MsgBox::IDOK;
}

void CElementEditorDlg::reject()
{
    done(Accepted);
}

void CElementEditorDlg::keyPressEvent(QKeyEvent* event)
{
    if (!EndCellEditByKey(event, m_list))
        QDialog::keyPressEvent(event);
}

void CElementEditorDlg::OnInitDialog()
{
    translateControls();
    PrepareHeaders();
    PopulateElementLst();
}

void CElementEditorDlg::translateControls()
{
    TranslateControl(this, ElementEditorSection, QStringLiteral("CAPTION_SYMBOLMANAGER"));
    TranslateControl(m_info, ElementEditorSection, QStringLiteral("LABEL_SYMBOLINFO"));
    TranslateControl(m_ok, MovrekUi, QStringLiteral("OK_BUTTON"));
    m_kindNames.clear();
    for (const ElementKindName& kind : ElementKindNames)
        m_kindNames << (kind.key ? elementEditorText(kind.key, kind.english) : QString::fromLatin1(kind.english));
}

void CElementEditorDlg::PrepareHeaders()
{
    using CustomUICtrls::CListCtrlEx;
    m_columnTitles = {elementEditorText("COL_DESC", "Description"), elementEditorText("COL_CODE", "Code"),
                      elementEditorText("COL_TYPE", "Type"), elementEditorText("COL_COUNT", "Count")};
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->Reset();
    const struct
    {
        int width;
        int format;
        int comparer;
    } columns[] = {{100, CListCtrlEx::FormatLeft, CListCtrlEx::ComparerStringNoCase},
                   {150, CListCtrlEx::FormatRight, CListCtrlEx::ComparerNumberString},
                   {100, CListCtrlEx::FormatCenter, CListCtrlEx::ComparerStringNoCase},
                   {50, CListCtrlEx::FormatCenter, CListCtrlEx::ComparerNumberString}};
    for (int column = 0; column < int(std::size(columns)); ++column) {
        m_list->InsertColumn(column, m_columnTitles[column], columns[column].format, columns[column].width);
        m_list->SetColumnSorting(column, CListCtrlEx::SortToggle, columns[column].comparer);
    }
    m_list->SetColumnEditor(
        ColumnCode, nullptr,
        [this](QWidget**, int row, int, QString& text, quintptr typeId, CListCtrlEx*, int update) {
            return EndEditor(row, text, typeId, update);
        },
        m_edit);
    // A user who may not change the project sees the codes only.
    m_list->SetColumnReadOnly(ColumnCode, !(m_document && m_document->IsEditAllowed()));
    if (CMovrekAppServices* services = CMovrekAppServices::Instance())
        m_list->SetImageList(&services->GetLayoutElementsImageList(), CustomUICtrls::CListCtrlExMultiLine::ImagesSmall);
}

bool CElementEditorDlg::layoutHasElements() const
{
    return m_document
        && std::ranges::any_of(m_document->GetLayoutElementLst(),
                               [](const LayoutMatrixSpace::CLayoutObject* object) { return object->IsLayoutElement(); });
}

CIdGenerator& CElementEditorDlg::ranges()
{
    return layoutHasElements() ? m_document->GetLayoutIdGenerator() : m_storedRanges;
}

void CElementEditorDlg::PopulateElementLst()
{
    const CWaitCursor wait;
    m_list->setUpdatesEnabled(false);
    m_list->DeleteAllItems();
    m_rows.clear();
    if (CMovrekAppServices* services = CMovrekAppServices::Instance())
        services->GetLanguageDb().GetAllMatrixElements(m_rows);
    m_storedRanges.Free();
    if (IAppInterface* app = IAppInterface::instance())
        CMovrekDoc::InitializeIdGenerator(m_storedRanges, app->GetLayoutElementsMap(), 0);
    const bool projectCodes = layoutHasElements();
    for (MatrixElementRow& row : m_rows) {
        if (projectCodes)
            if (const CSeqIdGen* sequence = m_document->GetLayoutIdGenerator().GetGenForType(qint16(row.Id)))
                row.Codigo = int(sequence->GetFirstId());
        row.useCount = m_document ? m_document->GetLayoutElementCountOfType(qint16(row.Id)) : 0;
        AddElementToLst(row);
    }
    m_list->AdjustItemsHeight();
    if (!m_rows.empty()) {
        m_list->SetColumnWidth(ColumnDescription, 200);
        m_list->SetColumnWidth(ColumnCode, 55);
        m_list->SetColumnWidth(ColumnType, 105);
    }
    m_list->setUpdatesEnabled(true);
}

int CElementEditorDlg::AddElementToLst(const MatrixElementRow& row)
{
    const CMovrekAppServices* services = CMovrekAppServices::Instance();
    const int image = services ? services->LayoutElementIdToImgIndex(row.Id) : -1;
    const int item = m_list->InsertItem(m_list->GetItemCount(), row.Descripcion, image, quintptr(row.Id));
    if (item < 0)
        return item;
    m_list->SetItemText(item, ColumnCode, QString::number(row.Codigo));
    const bool named = row.Tipo >= 0 && row.Tipo < m_kindNames.size();
    m_list->SetItemText(item, ColumnType, named ? m_kindNames[row.Tipo] : QString::number(row.Tipo));
    m_list->SetItemText(item, ColumnCount, QString::number(unsigned(row.useCount)));
    return item;
}

MatrixElementRow* CElementEditorDlg::FindElementOnList(long id)
{
    const auto found = std::ranges::find_if(m_rows, [id](const MatrixElementRow& row) { return row.Id == id; });
    return found == m_rows.end() ? nullptr : &*found;
}

MatrixElementRow* CElementEditorDlg::FindElementOnListByType(short kind)
{
    const auto found = std::ranges::find_if(m_rows, [kind](const MatrixElementRow& row) { return row.Tipo == kind; });
    return found == m_rows.end() ? nullptr : &*found;
}

long CElementEditorDlg::GetSelType() const
{
    const QList<int> rows = m_list->GetSelectedRows();
    return rows.isEmpty() ? -1 : long(m_list->GetItemData(rows.first()));
}

bool CElementEditorDlg::ParseCode(const QString& text, long& code)
{
    const QString number = QString(text).remove(QRegularExpression(QStringLiteral("^\\s+")));
    bool ok = false;
    const qlonglong value = number.toLongLong(&ok, 10);
    // toLongLong forgives blanks after the number; the code may not end in anything.
    if (!ok || number.isEmpty() || number.back().isSpace() || value < 1 || value > INT_MAX)
        return false;
    code = long(value);
    return true;
}

int CElementEditorDlg::SetCode(unsigned long id, const QString& text)
{
    MatrixElementRow* row = FindElementOnList(long(id));
    long code = 0;
    if (!row || !m_document || !m_document->IsEditAllowed() || !ParseCode(text, code))
        return 0;
    // The code the type has: nothing to renumber, nothing to warn about.
    if (code == row->Codigo)
        return 0;
    qint16 colliding = -1;
    if (ranges().CanRenumerate(qint16(row->Id), code, row->useCount, colliding))
        return storeCode(*row, code);
    const MatrixElementRow* other = FindElementOnList(colliding);
    // A type that has no element on the layout gives up its range; the document still
    // refuses to renumber elements into another type's range, and the user hears why.
    if (other && other->useCount == 0 && other->Codigo != code)
        if (const int result = storeCode(*row, code); result || !layoutHasElements())
            return result;
    QString name = other ? other->Descripcion : QString::number(colliding);
    // A type the list does not show (a deprecated one) keeps its range all the same.
    if (IAppInterface* app = IAppInterface::instance(); !other && app) {
        const auto type = app->GetLayoutElementsMap().find(uint16_t(colliding));
        if (type != app->GetLayoutElementsMap().end())
            name = type->second.Descripcion;
    }
    ShowCollideError(name);
    return 0;
}

int CElementEditorDlg::storeCode(MatrixElementRow& row, long code)
{
    MatrixElementRow changed = row;
    changed.Codigo = int(code);
    const bool stored = !layoutHasElements();
    const int result = m_document->Renumerate(qint16(row.Id), code, row.useCount, changed);
    if (!result)
        return 0;
    row.Codigo = int(code);
    if (stored) {
        // Later codes are checked against the ranges this one left and took.
        if (CSeqIdGen* sequence = m_storedRanges.GetGenForType(qint16(row.Id)))
            sequence->Reset(quint32(code));
        else
            m_storedRanges.AddGenForType(qint16(row.Id), quint32(code));
    }
    return result;
}

void CElementEditorDlg::ShowCollideError(const QString& description)
{
    const QString message =
        IAppInterface::TextOf(ElementEditorSection, QStringLiteral("MSG_CODEINUSE"),
                              QStringLiteral("Entered number is already in use by element type '%s'. Please enter "
                                             "another value."));
    if (IAppInterface* app = IAppInterface::instance())
        app->DoMessageBox(SafeFormat(message, {description}), MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
}

int CElementEditorDlg::EndEditor(int row, QString& text, quintptr typeId, int update)
{
    if (!update || row < 0)
        return 0;
    if (!SetCode(static_cast<unsigned long>(typeId), m_edit->text()))
        return 0;
    if (const MatrixElementRow* changed = FindElementOnList(long(typeId)))
        text = QString::number(changed->Codigo);
    return 1;
}

} // namespace RiskAssessmentUI
