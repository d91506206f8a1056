#include "XlsxSheetReader.h"

#include <minizip/unzip.h>
#include <rapidxml/rapidxml.hpp>

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace {

using Node = rapidxml::xml_node<char>;

struct ZipCloser
{
    void operator()(void* zip) const { unzClose(zip); }
};
using Zip = std::unique_ptr<void, ZipCloser>;

// The unpacked bytes of one member of the package; none when it is missing.
std::optional<QByteArray> memberBytes(unzFile zip, const char* name)
{
    if (unzLocateFile(zip, name, 1) != UNZ_OK || unzOpenCurrentFile(zip) != UNZ_OK)
        return std::nullopt;
    QByteArray bytes;
    char chunk[4096];
    int read = 0;
    while ((read = unzReadCurrentFile(zip, chunk, sizeof chunk)) > 0)
        bytes.append(chunk, read);
    const bool complete = read == 0 && unzCloseCurrentFile(zip) == UNZ_OK;
    return complete ? std::optional<QByteArray>(bytes) : std::nullopt;
}

// A parsed part; the document refers into the buffer, so both live together.
struct XmlPart
{
    std::vector<char> buffer;
    rapidxml::xml_document<char> document;

    explicit XmlPart(const QByteArray& bytes) : buffer(bytes.begin(), bytes.end())
    {
        buffer.push_back('\0');
        document.parse<0>(buffer.data());
    }
};

QString utf8(const Node* node)
{
    return node ? QString::fromUtf8(node->value(), qsizetype(node->value_size())) : QString();
}

// The text of a string item: its own text, or the runs of a rich string joined.
QString itemText(const Node* item)
{
    if (const Node* text = item->first_node("t"))
        return utf8(text);
    QString joined;
    for (const Node* run = item->first_node("r"); run; run = run->next_sibling("r"))
        joined += utf8(run->first_node("t"));
    return joined;
}

std::vector<QString> sharedStrings(unzFile zip)
{
    std::vector<QString> strings;
    const std::optional<QByteArray> bytes = memberBytes(zip, "xl/sharedStrings.xml");
    if (!bytes)
        return strings;
    XmlPart part(*bytes);
    const Node* table = part.document.first_node("sst");
    for (const Node* item = table ? table->first_node("si") : nullptr; item; item = item->next_sibling("si"))
        strings.push_back(itemText(item));
    return strings;
}

// "B3" -> (2, 1).
std::pair<quint32, quint32> cellPosition(const QByteArray& reference)
{
    quint32 column = 0;
    qsizetype i = 0;
    for (; i < reference.size() && reference[i] >= 'A' && reference[i] <= 'Z'; ++i)
        column = column * 26 + quint32(reference[i] - 'A' + 1);
    return {reference.mid(i).toUInt() - 1, column - 1};
}

QByteArray attribute(const Node* node, const char* name)
{
    const auto* found = node->first_attribute(name);
    return found ? QByteArray(found->value(), qsizetype(found->value_size())) : QByteArray();
}

XlsxCell cellOf(const Node* cell, const std::vector<QString>& strings)
{
    XlsxCell read;
    read.style = attribute(cell, "s").toInt();
    const QByteArray type = attribute(cell, "t");
    if (type == "inlineStr") {
        read.text = itemText(cell->first_node("is"));
    } else if (const Node* value = cell->first_node("v")) {
        const QString text = utf8(value);
        const size_t index = text.toULongLong();
        read.text = type != "s" ? text : index < strings.size() ? strings[index] : QString();
        read.number = type.isEmpty() || type == "n";
    }
    return read;
}

Zip openWorkbook(const QString& path)
{
    Zip zip(unzOpen64(QFile::encodeName(path).constData()));
    if (!zip)
        ADD_FAILURE() << "no workbook at " << path.toStdString();
    return zip;
}

// The member's bytes; fails the test when it is missing.
std::optional<QByteArray> requiredMember(unzFile zip, const QByteArray& name)
{
    std::optional<QByteArray> bytes = memberBytes(zip, name.constData());
    if (!bytes)
        ADD_FAILURE() << "no " << name.constData() << " in the workbook";
    return bytes;
}

QByteArray sheetMember(int sheet)
{
    return "xl/worksheets/sheet" + QByteArray::number(sheet) + ".xml";
}

// The nodes named child under the named node of the root, in order.
std::vector<const Node*> children(const Node* root, const char* list, const char* child)
{
    std::vector<const Node*> nodes;
    const Node* parent = root ? root->first_node(list) : nullptr;
    for (const Node* node = parent ? parent->first_node(child) : nullptr; node; node = node->next_sibling(child))
        nodes.push_back(node);
    return nodes;
}

// The code of a built-in number format the writers use, or of one the style sheet defines.
QString numberFormatCode(const Node* sheet, const QByteArray& id)
{
    static const std::map<QByteArray, QString> builtIn{
        {"0", QStringLiteral("General")}, {"2", QStringLiteral("0.00")}, {"49", QStringLiteral("@")}};
    if (const auto found = builtIn.find(id.isEmpty() ? QByteArray("0") : id); found != builtIn.end())
        return found->second;
    for (const Node* format : children(sheet, "numFmts", "numFmt")) {
        if (attribute(format, "numFmtId") == id)
            return QString::fromUtf8(attribute(format, "formatCode"));
    }
    return QString::fromLatin1(id);
}

// The cell formats of the style sheet, by index.
std::vector<XlsxStyle> stylesOf(const Node* sheet)
{
    std::vector<XlsxStyle> styles;
    const std::vector<const Node*> fonts = children(sheet, "fonts", "font");
    const std::vector<const Node*> fills = children(sheet, "fills", "fill");
    const std::vector<const Node*> borders = children(sheet, "borders", "border");
    auto at = [](const std::vector<const Node*>& nodes, const Node* format, const char* id) -> const Node* {
        const size_t index = attribute(format, id).toULongLong();
        return index < nodes.size() ? nodes[index] : nullptr;
    };
    auto childAttribute = [](const Node* node, const char* child, const char* name) {
        const Node* found = node ? node->first_node(child) : nullptr;
        return found ? QString::fromUtf8(attribute(found, name)) : QString();
    };
    for (const Node* format : children(sheet, "cellXfs", "xf")) {
        XlsxStyle style;
        const Node* font = at(fonts, format, "fontId");
        style.fontName = childAttribute(font, "name", "val");
        style.fontSize = childAttribute(font, "sz", "val");
        style.bold = font && font->first_node("b");
        style.underline = font && font->first_node("u");
        style.strikethrough = font && font->first_node("strike");
        style.fontColor = childAttribute(font, "color", "rgb").right(6);
        style.numberFormat = numberFormatCode(sheet, attribute(format, "numFmtId"));
        const Node* fill = at(fills, format, "fillId");
        const Node* pattern = fill ? fill->first_node("patternFill") : nullptr;
        if (pattern && attribute(pattern, "patternType") == "solid")
            style.fill = childAttribute(pattern, "fgColor", "rgb").right(6);
        const Node* border = at(borders, format, "borderId");
        style.top = childAttribute(border, "top", "style");
        style.bottom = childAttribute(border, "bottom", "style");
        style.left = childAttribute(border, "left", "style");
        style.right = childAttribute(border, "right", "style");
        style.horizontal = childAttribute(format, "alignment", "horizontal");
        style.vertical = childAttribute(format, "alignment", "vertical");
        style.wrap = childAttribute(format, "alignment", "wrapText") == QLatin1String("1");
        style.rotation = childAttribute(format, "alignment", "textRotation").toInt();
        styles.push_back(style);
    }
    return styles;
}

// Hands the parsed member and the open package to read; fails the test, reading nothing,
// when the workbook or the member is missing.
void readPart(const QString& path, const QByteArray& member,
              const std::function<void(const rapidxml::xml_document<char>&, unzFile)>& read)
{
    const Zip zip = openWorkbook(path);
    const std::optional<QByteArray> bytes = zip ? requiredMember(zip.get(), member) : std::nullopt;
    if (!bytes)
        return;
    const XmlPart part(*bytes);
    read(part.document, zip.get());
}

// The cells of the parsed sheet number sheet; fails the test without sheet data.
XlsxCells sheetCells(const rapidxml::xml_document<char>& document, const std::vector<QString>& strings, int sheet)
{
    XlsxCells cells;
    const Node* worksheet = document.first_node("worksheet");
    const Node* data = worksheet ? worksheet->first_node("sheetData") : nullptr;
    if (!data) {
        ADD_FAILURE() << "no sheet data in " << sheetMember(sheet).constData();
        return cells;
    }
    for (const Node* row = data->first_node("row"); row; row = row->next_sibling("row")) {
        for (const Node* cell = row->first_node("c"); cell; cell = cell->next_sibling("c"))
            cells[cellPosition(attribute(cell, "r"))] = cellOf(cell, strings);
    }
    return cells;
}

constexpr double emusPerPoint = 12700.0;

double points(const Node* node, const char* child)
{
    const Node* found = node ? node->first_node(child) : nullptr;
    return found ? utf8(found).toDouble() / emusPerPoint : 0.0;
}

// The drawing part of the sheet ("xl/drawings/drawing1.xml"); empty without one.
QByteArray drawingMember(unzFile zip, int sheet)
{
    const std::optional<QByteArray> relations =
        memberBytes(zip, ("xl/worksheets/_rels/sheet" + QByteArray::number(sheet) + ".xml.rels").constData());
    if (!relations)
        return {};
    const XmlPart part(*relations);
    const Node* root = part.document.first_node("Relationships");
    for (const Node* relation = root ? root->first_node("Relationship") : nullptr; relation;
         relation = relation->next_sibling("Relationship")) {
        if (attribute(relation, "Type").endsWith("/drawing"))
            return "xl/" + attribute(relation, "Target").replace("../", "");
    }
    return {};
}

} // namespace

std::vector<QString> readXlsxSheetNames(const QString& path)
{
    std::vector<QString> names;
    readPart(path, "xl/workbook.xml", [&](const rapidxml::xml_document<char>& document, unzFile) {
        for (const Node* sheet : children(document.first_node("workbook"), "sheets", "sheet"))
            names.push_back(QString::fromUtf8(attribute(sheet, "name")));
    });
    return names;
}

std::vector<QString> readXlsxMergedRanges(const QString& path, int sheet)
{
    std::vector<QString> ranges;
    readPart(path, sheetMember(sheet), [&](const rapidxml::xml_document<char>& document, unzFile) {
        for (const Node* merge : children(document.first_node("worksheet"), "mergeCells", "mergeCell"))
            ranges.push_back(QString::fromLatin1(attribute(merge, "ref")));
    });
    return ranges;
}

std::map<quint32, double> readXlsxColumnWidths(const QString& path, int sheet)
{
    std::map<quint32, double> widths;
    readPart(path, sheetMember(sheet), [&](const rapidxml::xml_document<char>& document, unzFile) {
        for (const Node* column : children(document.first_node("worksheet"), "cols", "col")) {
            for (quint32 i = attribute(column, "min").toUInt(); i <= attribute(column, "max").toUInt(); ++i)
                widths[i - 1] = attribute(column, "width").toDouble();
        }
    });
    return widths;
}

std::vector<XlsxStyle> readXlsxStyles(const QString& path)
{
    std::vector<XlsxStyle> styles;
    readPart(path, "xl/styles.xml", [&](const rapidxml::xml_document<char>& document, unzFile) {
        styles = stylesOf(document.first_node("styleSheet"));
    });
    return styles;
}

XlsxCells readXlsxSheet(const QString& path, int sheet)
{
    XlsxCells cells;
    readPart(path, sheetMember(sheet), [&](const rapidxml::xml_document<char>& document, unzFile zip) {
        cells = sheetCells(document, sharedStrings(zip), sheet);
    });
    return cells;
}

std::vector<XlsxCells> readXlsxSheets(const QString& path)
{
    std::vector<XlsxCells> sheets;
    const Zip zip = openWorkbook(path);
    const std::optional<QByteArray> workbook = zip ? requiredMember(zip.get(), "xl/workbook.xml") : std::nullopt;
    if (!workbook)
        return sheets;
    const size_t count = children(XmlPart(*workbook).document.first_node("workbook"), "sheets", "sheet").size();
    const std::vector<QString> strings = sharedStrings(zip.get());
    for (int sheet = 1; sheet <= int(count); ++sheet) {
        const std::optional<QByteArray> bytes = requiredMember(zip.get(), sheetMember(sheet));
        sheets.push_back(bytes ? sheetCells(XmlPart(*bytes).document, strings, sheet) : XlsxCells());
    }
    return sheets;
}

std::map<quint32, double> readXlsxRowHeights(const QString& path, int sheet)
{
    std::map<quint32, double> heights;
    readPart(path, sheetMember(sheet), [&](const rapidxml::xml_document<char>& document, unzFile) {
        for (const Node* row : children(document.first_node("worksheet"), "sheetData", "row")) {
            if (row->first_attribute("ht"))
                heights[attribute(row, "r").toUInt() - 1] = attribute(row, "ht").toDouble();
        }
    });
    return heights;
}

bool xlsxHasMember(const QString& path, const char* member)
{
    const Zip zip = openWorkbook(path);
    return zip && unzLocateFile(zip.get(), member, 1) == UNZ_OK;
}

QByteArray readXlsxMember(const QString& path, const char* member)
{
    const Zip zip = openWorkbook(path);
    return zip ? requiredMember(zip.get(), member).value_or(QByteArray()) : QByteArray();
}

std::map<std::pair<quint32, quint32>, QString> readXlsxHyperlinks(const QString& path, int sheet)
{
    std::map<std::pair<quint32, quint32>, QString> links;
    readPart(path, sheetMember(sheet), [&](const rapidxml::xml_document<char>& document, unzFile) {
        for (const Node* link : children(document.first_node("worksheet"), "hyperlinks", "hyperlink"))
            links[cellPosition(attribute(link, "ref"))] = QString::fromUtf8(attribute(link, "location"));
    });
    return links;
}

std::vector<XlsxPicture> readXlsxPictures(const QString& path, int sheet)
{
    std::vector<XlsxPicture> pictures;
    const Zip zip = openWorkbook(path);
    const QByteArray drawing = zip ? drawingMember(zip.get(), sheet) : QByteArray();
    if (drawing.isEmpty())
        return pictures;
    const std::optional<QByteArray> bytes = requiredMember(zip.get(), drawing);
    if (!bytes)
        return pictures;
    const XmlPart part(*bytes);
    const Node* root = part.document.first_node("xdr:wsDr");
    for (const Node* anchor = root ? root->first_node("xdr:twoCellAnchor") : nullptr; anchor;
         anchor = anchor->next_sibling("xdr:twoCellAnchor")) {
        const Node* picture = anchor->first_node("xdr:pic");
        if (!picture)
            continue;
        XlsxPicture read;
        const Node* from = anchor->first_node("xdr:from");
        read.column = from ? utf8(from->first_node("xdr:col")).toUInt() : 0;
        read.row = from ? utf8(from->first_node("xdr:row")).toUInt() : 0;
        read.left = points(from, "xdr:colOff");
        read.top = points(from, "xdr:rowOff");
        const Node* shape = picture->first_node("xdr:spPr");
        const Node* frame = shape ? shape->first_node("a:xfrm") : nullptr;
        const Node* extent = frame ? frame->first_node("a:ext") : nullptr;
        if (extent) {
            read.width = attribute(extent, "cx").toDouble() / emusPerPoint;
            read.height = attribute(extent, "cy").toDouble() / emusPerPoint;
        }
        read.editAs = QString::fromLatin1(attribute(anchor, "editAs"));
        pictures.push_back(read);
    }
    return pictures;
}

int readXlsxActiveSheet(const QString& path)
{
    int active = 0;
    readPart(path, "xl/workbook.xml", [&](const rapidxml::xml_document<char>& document, unzFile) {
        const std::vector<const Node*> views = children(document.first_node("workbook"), "bookViews", "workbookView");
        if (!views.empty())
            active = attribute(views.front(), "activeTab").toInt();
    });
    return active;
}
