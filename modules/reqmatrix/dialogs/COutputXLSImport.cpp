#include "modules/reqmatrix/dialogs/COutputXLSImport.h"

#include "controls/IBrowseDialogs.h"
#include "document/CMovrekDoc.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutResetElement.h"
#include "modules/reqmatrix/ReqMatrixModule.h"
#include "platform/CWaitCursor.h"
#include "platform/MessageBoxStyles.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdio>

namespace {

using Cell = CXlsxReader::Cell;

// The columns in the order ColumnNames gives them.
namespace Col {
enum Column { Id, UserCode, ModelNumber, Supplier, Input, Output, NumberChannel, Place, Module, Slot, Automatism,
              Electrical, Text, Count };
}

// Numbers are whole numbers to the nearest, as E-Plan's lists mean them; booleans, dates
// and empty cells give no text.
QString cellText(const Cell* cell)
{
    if (!cell)
        return {};
    if (cell->kind == Cell::Kind::Text)
        return cell->text;
    if (cell->kind != Cell::Kind::Number)
        return {};
    char digits[400];
    std::snprintf(digits, sizeof digits, "%.0f", cell->number);
    return QString::fromLatin1(digits);
}

// Leading blanks and a sign are taken, nothing may follow the digits, and the number must
// fit 32 bits.
bool parseIdentifier(QStringView text, int& id)
{
    qsizetype at = 0;
    while (at < text.size() && text[at].isSpace())
        ++at;
    const QStringView number = text.mid(at);
    const qsizetype digitsFrom = !number.isEmpty() && (number[0] == u'+' || number[0] == u'-') ? 1 : 0;
    if (number.size() <= digitsFrom)
        return false;
    for (qsizetype i = digitsFrom; i < number.size(); ++i)
        if (number[i] < u'0' || number[i] > u'9')
            return false;
    bool ok = false;
    const qlonglong value = number.toLongLong(&ok, 10);
    if (!ok || value < INT_MIN || value > INT_MAX)
        return false;
    id = int(value);
    return true;
}

// A channel number from 0 to the largest the element keeps; -1 for an empty cell. False for
// a cell that holds no such number.
bool channelNumber(const Cell* cell, int& channel)
{
    channel = -1;
    if (!cell)
        return true;
    double value = cell->number;
    if (cell->kind == Cell::Kind::Text) {
        bool ok = false;
        value = QLocale::c().toDouble(cell->text.trimmed(), &ok);
        if (!ok)
            return false;
    } else if (cell->kind == Cell::Kind::Empty) {
        return true;
    }
    value = std::round(value);
    if (!(value >= 0.0 && value <= double(INT_MAX)))
        return false;
    channel = int(value);
    return true;
}

// "12.3" -> "12": the automatism diagram names its page before the column.
QString pageBeforeDot(const QString& text)
{
    const qsizetype dot = text.indexOf(u'.');
    return dot < 0 ? text : text.left(dot);
}

bool fits(int kind, const LayoutMatrixSpace::CLayoutElement& element)
{
    using namespace LayoutMatrixSpace;
    switch (kind) {
    case EPlanRecord::Output:
    case EPlanRecord::Feedback:
        return element.IsKindOf(CLayoutOutputElement::staticClass());
    case EPlanRecord::Input:
        return element.IsKindOf(CLayoutInputElement::staticClass());
    case EPlanRecord::Reset:
        return element.IsKindOf(CLayoutResetElement::staticClass());
    default:
        return false;
    }
}

QString misfitMessage(int kind, long id)
{
    const int shown = int(id);
    switch (kind) {
    case EPlanRecord::Output:
        return QString::asprintf("Element %04d is not an output.", shown);
    case EPlanRecord::Input:
        return QString::asprintf("Element %04d is not an input.", shown);
    case EPlanRecord::Reset:
        return QString::asprintf("Reset element R%04d is not a reset.", shown);
    case EPlanRecord::Feedback:
        return QString::asprintf("Feedback entry F%04d is not an output.", shown);
    default:
        return QString::asprintf("Unable to identify element %04d, input and output columns are both filled or empty.",
                                 shown);
    }
}

using Columns = std::array<quint32, Col::Count>;

// The place of each column named in the first row, in any order and any case; the name of
// the first one missing, empty when all are there.
QString headerColumns(const CXlsxReader::Row& header, Columns& columns)
{
    for (int column = 0; column < Col::Count; ++column) {
        const QString& name = COutputXLSImport::ColumnNames()[column];
        const auto named = std::find_if(header.cells.begin(), header.cells.end(), [&](const auto& cell) {
            return cellText(&cell.second).trimmed().compare(name, Qt::CaseInsensitive) == 0;
        });
        if (named == header.cells.end())
            return name;
        columns[column] = named->first;
    }
    return {};
}

struct RowCounts
{
    int outputs = 0;
    int feedbacks = 0;
    int resets = 0;
};

// The record's kind and identifier from the ID text ("F0012" a feedback, "R0031" a reset,
// "12" an output or input), the row counted by its first letter; false for a row to skip.
bool identify(const QString& idText, RowCounts& counts, EPlanRecord& record)
{
    if (idText.isEmpty())
        return false;
    QStringView number = idText;
    if (idText[0] == u'F') {
        ++counts.feedbacks;
        record.kind = EPlanRecord::Feedback;
        number = number.mid(1);
    } else if (idText[0] == u'R') {
        ++counts.resets;
        record.kind = EPlanRecord::Reset;
        number = number.mid(1);
    } else {
        ++counts.outputs;
        record.kind = EPlanRecord::Unidentified;
    }
    return parseIdentifier(number, record.id);
}

// The record's values from the row; an output or input row is told apart by which of the two
// module columns it fills. False when the channel number is none.
bool fillRecord(const CXlsxReader::Row& row, const Columns& columns, EPlanRecord& record)
{
    const auto text = [&](Col::Column column) { return cellText(row.Find(columns[column])); };
    record.userCode = text(Col::UserCode);
    record.reference = text(Col::ModelNumber);
    record.manufacturer = text(Col::Supplier);
    record.inputModule = text(Col::Input);
    record.outputModule = text(Col::Output);
    if (record.kind == EPlanRecord::Unidentified && record.inputModule.isEmpty() != record.outputModule.isEmpty())
        record.kind = record.outputModule.isEmpty() ? EPlanRecord::Input : EPlanRecord::Output;
    if (!channelNumber(row.Find(columns[Col::NumberChannel]), record.channelNumber))
        return false;
    record.location = text(Col::Place);
    record.module = text(Col::Module);
    record.slot = text(Col::Slot);
    record.automatismPage = pageBeforeDot(text(Col::Automatism));
    record.electricalPage = text(Col::Electrical);
    record.description = text(Col::Text);
    return true;
}

} // namespace

const QStringList& COutputXLSImport::ColumnNames()
{
    static const QStringList names = {
        QStringLiteral("ID"),        QStringLiteral("USER CODE"), QStringLiteral("MODEL NUMBER"),
        QStringLiteral("SUPPLIER"),  QStringLiteral("INPUT"),     QStringLiteral("OUTPUT"),
        QStringLiteral("NUMBER CHANNEL"), QStringLiteral("PLACE"), QStringLiteral("MODULE"),
        QStringLiteral("SLOT"),      QStringLiteral("AUTOMATISM"), QStringLiteral("ELECTRICAL"),
        QStringLiteral("TEXT")};
    return names;
}

COutputXLSImport::COutputXLSImport(QWidget* parent) : QDialog(parent)
{
    setObjectName(QString::number(IDD));
    setWindowTitle(QStringLiteral("Import data from E-Plan in Excel format"));
    auto* layout = new QGridLayout(this);
    m_fileLabel = new QLabel(QStringLiteral("Input file:"), this);
    m_file = new QLineEdit(this);
    m_file->setObjectName(QStringLiteral("inputFile"));
    m_file->setReadOnly(true);
    m_browse = new QPushButton(QStringLiteral("..."), this);
    m_browse->setObjectName(QStringLiteral("browse"));
    m_sheetLabel = new QLabel(QStringLiteral("Select Excel sheet to import:"), this);
    m_sheets = new QComboBox(this);
    m_sheets->setObjectName(QStringLiteral("sheets"));
    m_messages = new QListWidget(this);
    m_messages->setObjectName(QStringLiteral("messages"));
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("status"));
    m_ok = new QPushButton(QStringLiteral("Ok"), this);
    m_ok->setObjectName(QStringLiteral("1"));
    m_cancel = new QPushButton(QStringLiteral("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("2"));
    layout->addWidget(m_fileLabel, 0, 0);
    layout->addWidget(m_file, 0, 1);
    layout->addWidget(m_browse, 0, 2);
    layout->addWidget(m_sheetLabel, 1, 0);
    layout->addWidget(m_sheets, 1, 1, 1, 2);
    layout->addWidget(m_messages, 2, 0, 1, 3);
    layout->addWidget(m_status, 3, 0, 1, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    layout->addLayout(buttons, 4, 0, 1, 3);
    connect(m_browse, &QPushButton::clicked, this, &COutputXLSImport::OnBrowse);
    connect(m_sheets, &QComboBox::currentIndexChanged, this, &COutputXLSImport::OnSheetChanged);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    OnInitDialog();
}

COutputXLSImport::~COutputXLSImport() = default;

void COutputXLSImport::OnInitDialog()
{
    using namespace ReqMatrixModule;
    setWindowTitle(Text(RodeUi, QStringLiteral("DLG_EPLANIMPORT"), QStringLiteral("Import data from E-Plan")));
    SetTextByKey(m_ok, MovrekUi, QStringLiteral("OK_BUTTON"));
    SetTextByKey(m_cancel, MovrekUi, QStringLiteral("CANCEL_BUTTON"));
    SetTextByKey(m_sheetLabel, MovrekUi, QStringLiteral("LABEL_SELXLSSHT"));
    m_fileLabel->setText(Text(MovrekUi, QStringLiteral("LABEL_INFILE"), QStringLiteral("Input file:")));
    m_file->setText(m_filePath);
    m_ok->setEnabled(false);
}

void COutputXLSImport::OnBrowse()
{
    CustomUICtrls::IBrowseDialogs::FileRequest request;
    // Both kinds of workbook: the older .xls is converted before it is read.
    request.filter = ReqMatrixModule::Text(ReqMatrixModule::MovrekUi, QStringLiteral("FILE_FILTER_XLSIMPORT"),
                                           QStringLiteral("Excel Files (*.xlsx;*.xls)|*.xlsx;*.xls||"));
    request.defaultExtension = QStringLiteral("xlsx");
    request.initialDirectory = m_filePath;
    const QString chosen = CustomUICtrls::IBrowseDialogs::Current().AskOpenFile(this, request);
    if (chosen.isEmpty()) {
        m_workbook.Close();
        return;
    }
    const CWaitCursor wait;
    m_filePath = chosen;
    m_file->setText(m_filePath);
    // What a former workbook gave must not be applied once another one is chosen.
    m_records.clear();
    m_messages->clear();
    m_status->clear();
    m_ok->setEnabled(false);
    FillSheetList();
}

void COutputXLSImport::FillSheetList()
{
    const QSignalBlocker quiet(m_sheets);
    m_sheets->clear();
    if (!m_workbook.Open(m_filePath)) {
        ReqMatrixModule::MessageBox(
            ReqMatrixModule::Text(ReqMatrixModule::RodeUi, QStringLiteral("MSG_ERRINVXLSFMT"), QString()),
            MsgBox::MB_ICONEXCLAMATION);
        return;
    }
    m_sheets->addItems(m_workbook.SheetNames());
    m_sheets->setCurrentIndex(-1);
    ReqMatrixModule::SetComboDropWidth(*m_sheets);
}

void COutputXLSImport::OnSheetChanged()
{
    m_messages->clear();
    if (m_sheets->currentIndex() < 0) {
        m_ok->setEnabled(false);
        return;
    }
    const bool read = ReadSheet(m_sheets->currentText());
    if (read)
        MatchRecords();
    m_ok->setEnabled(read);
}

void COutputXLSImport::SetStatus(const QString& text)
{
    m_status->setText(text);
}

bool COutputXLSImport::ReadSheet(const QString& sheet)
{
    m_records.clear();
    std::vector<CXlsxReader::Row> rows;
    if (m_workbook.SheetNames().isEmpty()) {
        SetStatus(QStringLiteral("ERROR: Can not open recordset"));
        return false;
    }
    if (!m_workbook.ReadSheet(sheet, rows)) {
        SetStatus(m_workbook.ErrorString());
        return false;
    }
    Columns columns{};
    const QString missing = rows.empty() ? ColumnNames().front() : headerColumns(rows.front(), columns);
    if (!missing.isEmpty()) {
        SetStatus(QStringLiteral("ERROR: Can not open recordset, the sheet has no column [%1]").arg(missing));
        return false;
    }
    RowCounts counts;
    for (size_t r = 1; r < rows.size(); ++r) {
        const CXlsxReader::Row& row = rows[r];
        EPlanRecord record;
        const CXlsxReader::Cell* id = row.Find(columns[Col::Id]);
        if (!id || !identify(cellText(id), counts, record))
            continue;
        if (!fillRecord(row, columns, record)) {
            SetStatus(QStringLiteral("ERROR: The NUMBER CHANNEL of row %1 is no channel number: %2")
                          .arg(row.index + 1)
                          .arg(cellText(row.Find(columns[Col::NumberChannel]))));
            return false;
        }
        m_records.push_back(std::move(record));
    }
    SetStatus(QString::asprintf("Readed %d records of %d (Outputs %d, Feedbacks %d, Resets %d)", int(m_records.size()),
                                counts.outputs + counts.feedbacks + counts.resets, counts.outputs, counts.feedbacks,
                                counts.resets));
    return true;
}

int COutputXLSImport::MatchRecords()
{
    m_messages->clear();
    if (!m_document)
        return 0;
    int matched = 0;
    for (EPlanRecord& record : m_records) {
        LayoutMatrixSpace::CLayoutElement* element = m_document->LayoutFindElementById(record.id);
        if (!element)
            m_messages->addItem(QString::asprintf("Identifier %04d not found on project", record.id));
        else if (!fits(record.kind, *element))
            m_messages->addItem(misfitMessage(record.kind, element->GetId()));
        else {
            record.element = element;
            ++matched;
        }
    }
    const int unmatched = int(m_records.size()) - matched;
    m_messages->addItem(unmatched ? QString::asprintf("WARNING: Not all elements were matched, %d elements are not "
                                                      "found. Proceed at your own risk.",
                                                      unmatched)
                                  : QStringLiteral("All elements matched correctly, is safe to import the data."));
    return matched;
}
