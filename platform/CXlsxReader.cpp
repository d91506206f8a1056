#include "platform/CXlsxReader.h"

#include "platform/CWordApplication.h"
#include "platform/OpenRegularFile.h"

#include <minizip/unzip.h>
#include <rapidxml/rapidxml.hpp>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <charconv>
#include <cstring>
#include <map>
#include <optional>
#include <string_view>

namespace {

using Node = rapidxml::xml_node<char>;
using Attribute = rapidxml::xml_attribute<char>;

// Values of elements without data nodes of their own: texts and numbers are single runs, and
// leaving the nodes out halves the parse of a large sheet.
constexpr int ParseFlags = rapidxml::parse_no_data_nodes;

// Writers differ in namespace prefixes ("x:row"), so names are compared without them.
bool hasLocalName(const char* name, size_t size, const char* local)
{
    if (const void* colon = std::memchr(name, ':', size)) {
        const size_t skipped = size_t(static_cast<const char*>(colon) - name) + 1;
        name += skipped;
        size -= skipped;
    }
    return size == std::strlen(local) && std::memcmp(name, local, size) == 0;
}

bool isElement(const Node* node, const char* local)
{
    return node->type() == rapidxml::node_element && hasLocalName(node->name(), node->name_size(), local);
}

const Node* nextElement(const Node* node, const char* local)
{
    for (; node; node = node->next_sibling())
        if (isElement(node, local))
            return node;
    return nullptr;
}

const Node* child(const Node* parent, const char* local)
{
    return parent ? nextElement(parent->first_node(), local) : nullptr;
}

const Node* sibling(const Node* node, const char* local)
{
    return nextElement(node->next_sibling(), local);
}

const Attribute* attribute(const Node* node, const char* local)
{
    for (const Attribute* found = node->first_attribute(); found; found = found->next_attribute())
        if (hasLocalName(found->name(), found->name_size(), local))
            return found;
    return nullptr;
}

QString attributeText(const Node* node, const char* local)
{
    const Attribute* found = attribute(node, local);
    return found ? QString::fromUtf8(found->value(), qsizetype(found->value_size())) : QString();
}

QString valueText(const Node* node)
{
    return node ? QString::fromUtf8(node->value(), qsizetype(node->value_size())) : QString();
}

template <class Number>
bool parseNumber(const char* text, size_t size, Number& number)
{
    const char* end = text + size;
    const auto [stop, error] = std::from_chars(text, end, number);
    return error == std::errc() && stop == end;
}

// A string item's text: its own run, or the runs of a rich string joined (phonetic runs left out).
QString itemText(const Node* item)
{
    if (const Node* text = child(item, "t"))
        return valueText(text);
    QString joined;
    for (const Node* run = child(item, "r"); run; run = sibling(run, "r"))
        joined += valueText(child(run, "t"));
    return joined;
}

// A parsed part; the nodes point into the buffer, so both live together.
struct XmlPart
{
    QByteArray buffer;
    rapidxml::xml_document<char> document;

    explicit XmlPart(QByteArray bytes) : buffer(std::move(bytes)) { document.parse<ParseFlags>(buffer.data()); }
    const Node* root(const char* local) const { return child(&document, local); }
};

// Built-in number formats that show dates or times.
bool isBuiltInDateFormat(quint32 id)
{
    return (id >= 14 && id <= 22) || (id >= 27 && id <= 36) || (id >= 45 && id <= 47) || (id >= 50 && id <= 58);
}

// A format code shows a date or a time when a date or time letter stands outside quoted text,
// escaped characters and bracketed sections (colours, conditions, locales).
bool isDateFormatCode(const QString& code)
{
    bool quoted = false;
    bool bracketed = false;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code[i];
        if (quoted) {
            quoted = c != u'"';
        } else if (bracketed) {
            bracketed = c != u']';
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u'[') {
            bracketed = true;
        } else if (c == u'\\' || c == u'_' || c == u'*') {
            ++i;
        } else if (QStringLiteral("yYmMdDhHsS").contains(c)) {
            return true;
        }
    }
    return false;
}

// A part's place from a relationship's target, relative to the folder of the part that names it.
QString resolvePart(const QString& sourceFolder, const QString& target)
{
    if (target.startsWith(u'/'))
        return QDir::cleanPath(target.mid(1));
    return QDir::cleanPath(sourceFolder.isEmpty() ? target : sourceFolder + u'/' + target);
}

// False for a cell whose value does not fit its type.
bool readCell(const Node* node, const std::vector<QString>& sharedStrings, const std::set<quint32>& dateStyles,
              CXlsxReader::Cell& cell)
{
    const Attribute* typeAttribute = attribute(node, "t");
    const std::string_view type =
        typeAttribute ? std::string_view(typeAttribute->value(), typeAttribute->value_size()) : std::string_view("n");
    if (type == "inlineStr") {
        if (const Node* item = child(node, "is")) {
            cell.kind = CXlsxReader::Cell::Kind::Text;
            cell.text = itemText(item);
        }
        return true;
    }
    const Node* value = child(node, "v");
    if (!value)
        return true;
    if (type == "s") {
        size_t index = 0;
        if (!parseNumber(value->value(), value->value_size(), index) || index >= sharedStrings.size())
            return false;
        cell.kind = CXlsxReader::Cell::Kind::Text;
        cell.text = sharedStrings[index];
    } else if (type == "str") {
        cell.kind = CXlsxReader::Cell::Kind::Text;
        cell.text = valueText(value);
    } else if (type == "b") {
        cell.kind = CXlsxReader::Cell::Kind::Boolean;
        cell.number = value->value_size() == 1 && value->value()[0] == '1' ? 1.0 : 0.0;
    } else if (type == "n") {
        if (!parseNumber(value->value(), value->value_size(), cell.number))
            return false;
        quint32 style = 0;
        const Attribute* s = attribute(node, "s");
        const bool dated = s && parseNumber(s->value(), s->value_size(), style) && dateStyles.count(style);
        cell.kind = dated ? CXlsxReader::Cell::Kind::Empty : CXlsxReader::Cell::Kind::Number;
    }
    // Errors and dates written as text ("e", "d") read as empty.
    return true;
}

} // namespace

struct CXlsxReader::Package
{
    unzFile zip = nullptr;
    ~Package()
    {
        if (zip)
            unzClose(zip);
    }

    // The unpacked part; none when it is missing, damaged or larger than the bound.
    std::optional<QByteArray> part(const QString& name, QString& error) const
    {
        const QByteArray entry = name.toUtf8();
        unz_file_info64 info{};
        if (unzLocateFile(zip, entry.constData(), 1) != UNZ_OK
            || unzGetCurrentFileInfo64(zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) {
            error = QStringLiteral("The workbook has no part %1.").arg(name);
            return std::nullopt;
        }
        if (info.uncompressed_size > quint64(MaxPartSize) || unzOpenCurrentFile(zip) != UNZ_OK) {
            error = QStringLiteral("The workbook's part %1 cannot be unpacked.").arg(name);
            return std::nullopt;
        }
        QByteArray bytes;
        bytes.reserve(qsizetype(info.uncompressed_size));
        char chunk[65536];
        int read = 0;
        // The stated size may lie: the bound holds for what is really unpacked.
        while ((read = unzReadCurrentFile(zip, chunk, sizeof chunk)) > 0 && bytes.size() + read <= MaxPartSize)
            bytes.append(chunk, read);
        const bool complete = read == 0;
        if (unzCloseCurrentFile(zip) != UNZ_OK || !complete) {
            error = QStringLiteral("The workbook's part %1 is damaged or too large.").arg(name);
            return std::nullopt;
        }
        return bytes;
    }

    // Every part's stated size within the bound.
    bool sizesWithinBound() const
    {
        for (int at = unzGoToFirstFile(zip); at == UNZ_OK; at = unzGoToNextFile(zip)) {
            unz_file_info64 info{};
            if (unzGetCurrentFileInfo64(zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK
                || info.uncompressed_size > quint64(MaxPartSize))
                return false;
        }
        return true;
    }
};

const CXlsxReader::Cell* CXlsxReader::Row::Find(quint32 column) const
{
    for (const auto& [at, cell] : cells)
        if (at == column)
            return &cell;
    return nullptr;
}

CXlsxReader::CXlsxReader() = default;
CXlsxReader::~CXlsxReader() = default;

bool CXlsxReader::fail(const QString& error)
{
    m_error = error;
    return false;
}

void CXlsxReader::Close()
{
    m_package.reset();
    m_conversionFolder.reset();
    m_sheetNames.clear();
    m_sheetParts.clear();
    m_sharedStrings.clear();
    m_dateStyles.clear();
}

bool CXlsxReader::Open(const QString& path)
{
    Close();
    m_error.clear();
    QFile file;
    if (!OpenRegularFile(file, path)) {
        const QFileInfo info(path);
        if (info.exists() && !info.isFile())
            return fail(QStringLiteral("%1 is no workbook.").arg(path));
        // A plain file or none: opened again only for the system's reason.
        QFile named(path);
        named.open(QIODevice::ReadOnly);
        return fail(QStringLiteral("%1 cannot be opened: %2").arg(path, named.errorString()));
    }
    const QByteArray start = file.read(8);
    file.close();
    QString package = path;
    static const QByteArray compoundFile("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    if (start == compoundFile) {
        if (!convertToPackage(path, package))
            return false;
    } else if (!start.startsWith("PK\x03\x04")) {
        return fail(QStringLiteral("%1 is no workbook.").arg(path));
    }
    try {
        if (openPackage(package) && readWorkbook())
            return true;
    } catch (const rapidxml::parse_error& error) {
        m_error = QStringLiteral("The workbook %1 is damaged: %2").arg(path, QString::fromUtf8(error.what()));
    }
    const QString error = m_error;
    Close();
    m_error = error;
    return false;
}

bool CXlsxReader::convertToPackage(const QString& path, QString& converted)
{
    WordAutomation::CWordApplication office;
    office.AttachDispatch(WordAutomation::CWordApplication::FindOfficeProgram());
    m_conversionFolder = std::make_unique<QTemporaryDir>();
    if (!m_conversionFolder->isValid())
        return fail(QStringLiteral("No folder to convert %1 in.").arg(path));
    converted = m_conversionFolder->filePath(QStringLiteral("workbook.xlsx"));
    if (!office.ConvertDocument(path, converted, ConversionTimeoutMs))
        return fail(office.ErrorString());
    return true;
}

bool CXlsxReader::openPackage(const QString& path)
{
    m_package = std::make_unique<Package>();
    m_package->zip = unzOpen64(QFile::encodeName(path).constData());
    if (!m_package->zip)
        return fail(QStringLiteral("%1 is no workbook package or is damaged.").arg(path));
    if (!m_package->sizesWithinBound())
        return fail(QStringLiteral("%1 holds a part larger than %2 MiB unpacked.").arg(path).arg(MaxPartSize >> 20));
    return true;
}

bool CXlsxReader::readWorkbook()
{
    QString workbookPart = QStringLiteral("xl/workbook.xml");
    if (const std::optional<QByteArray> rels = m_package->part(QStringLiteral("_rels/.rels"), m_error)) {
        const XmlPart relations(*rels);
        for (const Node* r = child(relations.root("Relationships"), "Relationship"); r; r = sibling(r, "Relationship"))
            if (attributeText(r, "Type").endsWith(QLatin1String("/officeDocument")))
                workbookPart = resolvePart(QString(), attributeText(r, "Target"));
    }
    const std::optional<QByteArray> workbookBytes = m_package->part(workbookPart, m_error);
    if (!workbookBytes)
        return false;
    const QString workbookFolder = QFileInfo(workbookPart).path();
    const QString folder = workbookFolder == QLatin1String(".") ? QString() : workbookFolder;
    const QString relsPart = (folder.isEmpty() ? QString() : folder + u'/') + QStringLiteral("_rels/")
                             + QFileInfo(workbookPart).fileName() + QStringLiteral(".rels");
    const std::optional<QByteArray> relsBytes = m_package->part(relsPart, m_error);
    if (!relsBytes)
        return false;

    std::map<QString, std::pair<QString, QString>> targets; // id -> (type, part)
    const XmlPart relations(*relsBytes);
    QString sharedStrings, styles;
    for (const Node* r = child(relations.root("Relationships"), "Relationship"); r; r = sibling(r, "Relationship")) {
        const QString type = attributeText(r, "Type");
        const QString part = resolvePart(folder, attributeText(r, "Target"));
        targets[attributeText(r, "Id")] = {type, part};
        if (type.endsWith(QLatin1String("/sharedStrings")))
            sharedStrings = part;
        else if (type.endsWith(QLatin1String("/styles")))
            styles = part;
    }
    if ((!sharedStrings.isEmpty() && !readSharedStrings(sharedStrings)) || (!styles.isEmpty() && !readStyles(styles)))
        return false;

    const XmlPart workbook(*workbookBytes);
    const Node* sheets = child(workbook.root("workbook"), "sheets");
    if (!sheets)
        return fail(QStringLiteral("The workbook lists no sheets."));
    for (const Node* sheet = child(sheets, "sheet"); sheet; sheet = sibling(sheet, "sheet")) {
        const auto found = targets.find(attributeText(sheet, "id"));
        if (found == targets.end() || !found->second.first.endsWith(QLatin1String("/worksheet")))
            continue;
        m_sheetNames.append(attributeText(sheet, "name"));
        m_sheetParts.append(found->second.second);
    }
    return true;
}

bool CXlsxReader::readSharedStrings(const QString& part)
{
    const std::optional<QByteArray> bytes = m_package->part(part, m_error);
    if (!bytes)
        return false;
    const XmlPart strings(*bytes);
    for (const Node* item = child(strings.root("sst"), "si"); item; item = sibling(item, "si"))
        m_sharedStrings.push_back(itemText(item));
    return true;
}

bool CXlsxReader::readStyles(const QString& part)
{
    const std::optional<QByteArray> bytes = m_package->part(part, m_error);
    if (!bytes)
        return false;
    const XmlPart styles(*bytes);
    const Node* sheet = styles.root("styleSheet");
    std::set<quint32> dateFormats;
    for (const Node* format = child(child(sheet, "numFmts"), "numFmt"); format; format = sibling(format, "numFmt"))
        if (isDateFormatCode(attributeText(format, "formatCode")))
            dateFormats.insert(attributeText(format, "numFmtId").toUInt());
    quint32 index = 0;
    for (const Node* xf = child(child(sheet, "cellXfs"), "xf"); xf; xf = sibling(xf, "xf"), ++index) {
        const quint32 format = attributeText(xf, "numFmtId").toUInt();
        if (isBuiltInDateFormat(format) || dateFormats.count(format))
            m_dateStyles.insert(index);
    }
    return true;
}

bool CXlsxReader::ParseCellReference(const char* text, size_t size, quint32& row, quint32& column)
{
    size_t i = 0;
    quint32 letters = 0;
    for (; i < size && text[i] >= 'A' && text[i] <= 'Z' && i < 3; ++i)
        letters = letters * 26 + quint32(text[i] - 'A' + 1);
    quint32 number = 0;
    if (letters == 0 || letters > MaxColumns || !parseNumber(text + i, size - i, number) || number == 0
        || number > MaxRows)
        return false;
    row = number - 1;
    column = letters - 1;
    return true;
}

bool CXlsxReader::ReadSheet(const QString& name, std::vector<Row>& rows)
{
    rows.clear();
    const qsizetype index = m_sheetNames.indexOf(name);
    if (!m_package || index < 0)
        return fail(QStringLiteral("The workbook has no worksheet %1.").arg(name));
    const std::optional<QByteArray> bytes = m_package->part(m_sheetParts[index], m_error);
    if (!bytes)
        return false;
    try {
        const XmlPart sheet(*bytes);
        const Node* data = child(sheet.root("worksheet"), "sheetData");
        if (!data)
            return fail(QStringLiteral("The worksheet %1 holds no cells.").arg(name));
        quint32 nextRow = 0;
        for (const Node* rowNode = child(data, "row"); rowNode; rowNode = sibling(rowNode, "row")) {
            Row row;
            row.index = nextRow;
            if (const Attribute* r = attribute(rowNode, "r")) {
                if (!parseNumber(r->value(), r->value_size(), row.index) || row.index == 0 || row.index > MaxRows)
                    return fail(QStringLiteral("The worksheet %1 numbers a row wrongly.").arg(name));
                --row.index;
            }
            nextRow = row.index + 1;
            quint32 nextColumn = 0;
            for (const Node* cellNode = child(rowNode, "c"); cellNode; cellNode = sibling(cellNode, "c")) {
                quint32 column = nextColumn;
                if (const Attribute* r = attribute(cellNode, "r")) {
                    quint32 cellRow = 0;
                    if (!ParseCellReference(r->value(), r->value_size(), cellRow, column))
                        return fail(QStringLiteral("The worksheet %1 has a wrong cell reference.").arg(name));
                }
                if (column >= MaxColumns)
                    return fail(QStringLiteral("The worksheet %1 has cells beyond its last column.").arg(name));
                nextColumn = column + 1;
                Cell cell;
                if (!readCell(cellNode, m_sharedStrings, m_dateStyles, cell))
                    return fail(QStringLiteral("The worksheet %1 has a damaged cell in row %2.")
                                    .arg(name)
                                    .arg(row.index + 1));
                if (cell.kind != Cell::Kind::Empty)
                    row.cells.emplace_back(column, std::move(cell));
            }
            rows.push_back(std::move(row));
        }
    } catch (const rapidxml::parse_error& error) {
        return fail(QStringLiteral("The worksheet %1 is damaged: %2").arg(name, QString::fromUtf8(error.what())));
    }
    return true;
}
