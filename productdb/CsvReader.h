#pragma once

#include <QString>
#include <QVariant>
#include <vector>

// Reads comma-separated rows as mdb-export writes them: texts in double quotes with inner
// quotes doubled (line breaks allowed inside), numbers bare, NULL as an empty bare field.
class CsvReader
{
public:
    using Row = std::vector<QVariant>; // a null QVariant for NULL, else the field's text

    static std::vector<Row> Parse(const QString& text);
};
