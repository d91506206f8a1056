#include "XlsxSheetReader.h"

#include <minizip/unzip.h>
#include <rapidxml/rapidxml.hpp>

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>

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
    }
    return read;
}

} // namespace

XlsxCells readXlsxSheet(const QString& path, int sheet)
{
    XlsxCells cells;
    const Zip zip(unzOpen64(QFile::encodeName(path).constData()));
    if (!zip) {
        ADD_FAILURE() << "no workbook at " << path.toStdString();
        return cells;
    }
    const QByteArray name = "xl/worksheets/sheet" + QByteArray::number(sheet) + ".xml";
    const std::optional<QByteArray> bytes = memberBytes(zip.get(), name.constData());
    if (!bytes) {
        ADD_FAILURE() << "no " << name.constData() << " in " << path.toStdString();
        return cells;
    }
    const std::vector<QString> strings = sharedStrings(zip.get());
    XmlPart part(*bytes);
    const Node* worksheet = part.document.first_node("worksheet");
    const Node* data = worksheet ? worksheet->first_node("sheetData") : nullptr;
    if (!data) {
        ADD_FAILURE() << "no sheet data in " << name.constData();
        return cells;
    }
    for (const Node* row = data->first_node("row"); row; row = row->next_sibling("row")) {
        for (const Node* cell = row->first_node("c"); cell; cell = cell->next_sibling("c"))
            cells[cellPosition(attribute(cell, "r"))] = cellOf(cell, strings);
    }
    return cells;
}
