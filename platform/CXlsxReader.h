#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <memory>
#include <set>
#include <vector>

class QTemporaryDir;

// Reads the cell values of a workbook's worksheets. An .xlsx package is unpacked and parsed
// here; an .xls workbook is first converted to .xlsx by the office program, run headless.
// Only the values are read: numbers, texts, booleans and empty cells; dates, errors and
// anything else read as empty.
class CXlsxReader
{
public:
    struct Cell
    {
        enum class Kind { Empty, Number, Text, Boolean };
        Kind kind = Kind::Empty;
        // The number; 1 or 0 for a boolean.
        double number = 0.0;
        QString text;
    };
    // A row as the sheet holds it: its index from 0 and its non-empty cells by column from 0.
    struct Row
    {
        quint32 index = 0;
        std::vector<std::pair<quint32, Cell>> cells;
        // The cell of the column; null when the row has none there.
        const Cell* Find(quint32 column) const;
    };

    // Any unpacked part larger than this makes the workbook unreadable, so a small file
    // cannot unfold into a huge one.
    static constexpr qint64 MaxPartSize = qint64(64) * 1024 * 1024;
    static constexpr int ConversionTimeoutMs = 120000;
    static constexpr quint32 MaxRows = 1048576;
    static constexpr quint32 MaxColumns = 16384;

    CXlsxReader();
    ~CXlsxReader();
    CXlsxReader(const CXlsxReader&) = delete;
    CXlsxReader& operator=(const CXlsxReader&) = delete;

    // Opens the workbook and lists its worksheets; false, with no sheets and ErrorString
    // saying why, when it is no workbook, is damaged or cannot be converted.
    bool Open(const QString& path);
    void Close();
    // The names of the worksheets in the workbook's order (chart sheets are left out).
    const QStringList& SheetNames() const { return m_sheetNames; }
    // The rows of the named worksheet in the file's order; false with ErrorString when the
    // sheet is unknown or its part is damaged (rows then holds what was read before).
    bool ReadSheet(const QString& name, std::vector<Row>& rows);
    const QString& ErrorString() const { return m_error; }

    // "B3" -> row 2, column 1; false for anything that is no cell reference in the sheet's bounds.
    static bool ParseCellReference(const char* text, size_t size, quint32& row, quint32& column);

private:
    struct Package;
    bool fail(const QString& error);
    bool openPackage(const QString& path);
    bool convertToPackage(const QString& path, QString& converted);
    bool readWorkbook();
    bool readSharedStrings(const QString& part);
    bool readStyles(const QString& part);

    std::unique_ptr<Package> m_package;
    std::unique_ptr<QTemporaryDir> m_conversionFolder;
    QStringList m_sheetNames;
    QStringList m_sheetParts;
    std::vector<QString> m_sharedStrings;
    // The cell formats whose number format shows a date or a time.
    std::set<quint32> m_dateStyles;
    QString m_error;
};
