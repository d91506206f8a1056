#include "productdb/CsvReader.h"

std::vector<CsvReader::Row> CsvReader::Parse(const QString& text)
{
    std::vector<Row> rows;
    Row row;
    QString field;
    bool quoted = false; // the current field began with a quote
    bool inQuotes = false; // between its opening and closing quote
    const auto endField = [&] {
        row.push_back(quoted || !field.isEmpty() ? QVariant(field) : QVariant());
        field.clear();
        quoted = false;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (inQuotes) {
            if (c != u'"')
                field += c;
            else if (i + 1 < text.size() && text.at(i + 1) == u'"')
                field += text.at(++i);
            else
                inQuotes = false;
        } else if (c == u'"') {
            quoted = inQuotes = true;
        } else if (c == u',') {
            endField();
        } else if (c == u'\n') {
            endField();
            rows.push_back(std::move(row));
            row.clear();
        } else if (c != u'\r') {
            field += c;
        }
    }
    if (quoted || !field.isEmpty() || !row.empty()) {
        endField();
        rows.push_back(std::move(row));
    }
    return rows;
}
