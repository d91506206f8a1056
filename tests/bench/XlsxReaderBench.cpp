// Reading an E-Plan I/O list of 20,000 rows with the program's workbook reader, against the
// least any reader must do: unpacking the sheet with minizip and parsing it with RapidXML.
#include "BenchTiming.h"
#include "ZipPackage.h"

#include "platform/CXlsxReader.h"

#include <minizip/unzip.h>
#include <rapidxml/rapidxml.hpp>

#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

namespace {

constexpr int Rows = 20000;
constexpr double Bound = 3.0;

const char* const Columns[] = {"ID", "USER CODE", "MODEL NUMBER", "SUPPLIER", "INPUT", "OUTPUT", "NUMBER CHANNEL",
                               "PLACE", "MODULE", "SLOT", "AUTOMATISM", "ELECTRICAL", "TEXT"};

// An I/O list as E-Plan writes it: identifiers and channels as numbers, the rest shared strings,
// most of them different on every row.
ZipMembers ioListPackage()
{
    QByteArray strings;
    int stringCount = 0;
    const auto shared = [&](const QByteArray& text) {
        strings += "<si><t>" + text + "</t></si>";
        return "<c t=\"s\"><v>" + QByteArray::number(stringCount++) + "</v></c>";
    };
    QByteArray sheet = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><worksheet xmlns=\"http://schemas.openxmlformats.org/"
                       "spreadsheetml/2006/main\"><sheetData><row r=\"1\">";
    for (const char* column : Columns)
        sheet += shared(column);
    sheet += "</row>";
    for (int r = 0; r < Rows; ++r) {
        const QByteArray n = QByteArray::number(r);
        sheet += "<row r=\"" + QByteArray::number(r + 2) + "\"><c><v>" + QByteArray::number(1000 + r) + "</v></c>";
        sheet += shared("-K" + n) + shared("DILM" + n) + shared("Supplier " + QByteArray::number(r % 20));
        sheet += r % 2 ? shared("%IX" + n + ".0") + "<c/>" : "<c/>" + shared("%QX" + n + ".1");
        sheet += "<c><v>" + QByteArray::number(r % 16) + "</v></c>" + shared("+CAB" + QByteArray::number(r % 7));
        sheet += shared("A" + n) + shared(QByteArray::number(r % 12)) + shared(n + ".3") + shared(n + ".4");
        sheet += shared("Function of element " + n + " &amp; its channel") + "</row>";
    }
    sheet += "</sheetData></worksheet>";
    const QByteArray rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
    return {
        {"_rels/.rels", "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                        "<Relationship Id=\"rId1\" Type=\"" + rel + "officeDocument\" Target=\"xl/workbook.xml\"/>"
                        "</Relationships>"},
        {"xl/workbook.xml", "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                            "xmlns:r=\"" + rel.chopped(1) + "\"><sheets><sheet name=\"IO list\" sheetId=\"1\" "
                            "r:id=\"rId1\"/></sheets></workbook>"},
        {"xl/_rels/workbook.xml.rels",
         "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
         "<Relationship Id=\"rId1\" Type=\"" + rel + "worksheet\" Target=\"worksheets/sheet1.xml\"/>"
         "<Relationship Id=\"rId2\" Type=\"" + rel + "sharedStrings\" Target=\"sharedStrings.xml\"/></Relationships>"},
        {"xl/sharedStrings.xml", "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">" + strings
                                     + "</sst>"},
        {"xl/worksheets/sheet1.xml", sheet},
    };
}

bool readWithReader(const QString& path, size_t& rows)
{
    CXlsxReader reader;
    std::vector<CXlsxReader::Row> read;
    if (!reader.Open(path) || !reader.ReadSheet(QStringLiteral("IO list"), read))
        return false;
    rows = read.size();
    return true;
}

// The sheet unpacked and parsed, nothing made of it.
bool unpackAndParse(const QString& path, size_t& rows)
{
    unzFile zip = unzOpen64(QFile::encodeName(path).constData());
    if (!zip)
        return false;
    std::vector<char> bytes;
    if (unzLocateFile(zip, "xl/worksheets/sheet1.xml", 1) == UNZ_OK && unzOpenCurrentFile(zip) == UNZ_OK) {
        char chunk[65536];
        int read = 0;
        while ((read = unzReadCurrentFile(zip, chunk, sizeof chunk)) > 0)
            bytes.insert(bytes.end(), chunk, chunk + read);
        unzCloseCurrentFile(zip);
    }
    unzClose(zip);
    if (bytes.empty())
        return false;
    bytes.push_back('\0');
    rapidxml::xml_document<char> document;
    document.parse<0>(bytes.data());
    const auto* data = document.first_node("worksheet")->first_node("sheetData");
    rows = 0;
    for (const auto* row = data->first_node("row"); row; row = row->next_sibling("row"))
        ++rows;
    return true;
}

} // namespace

int main()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("io-list.xlsx"));
    if (!writeZipMembers(path, ioListPackage())) {
        std::fprintf(stderr, "the workbook could not be written\n");
        return 2;
    }
    size_t readerRows = 0, parsedRows = 0;
    const BenchTiming::Pair times = BenchTiming::medianOf(
        1, 7, [&] { return readWithReader(path, readerRows); }, [&] { return unpackAndParse(path, parsedRows); });
    if (readerRows != parsedRows || readerRows != size_t(Rows) + 1) {
        std::fprintf(stderr, "rows read %zu, parsed %zu\n", readerRows, parsedRows);
        return 2;
    }
    std::printf("I/O list of %d rows x 13 columns: CXlsxReader %.1f ms, minizip + RapidXML %.1f ms (median of 7)\n",
                Rows, times.measured, times.baseline);
    return BenchTiming::report("workbook reader / unpack and parse", times.ratio(), Bound) ? 0 : 1;
}
