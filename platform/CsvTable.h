#pragma once

#include <QString>
#include <QStringList>

// A table in the program's CSV form: every field made inert, in double quotes and followed by
// the separator (after the last one too), line feeds inside a field turned into commas, quotes
// doubled, rows ending in CR LF; the file is UTF-8 with a byte order mark, so spreadsheet
// programs read its accents.
class CsvTable
{
public:
    explicit CsvTable(QString separator);

    void AddRow(const QStringList& fields);
    // Appends one field to the row being built; EndRow closes it.
    void AddField(const QString& field);
    void EndRow();
    QString Text() const { return m_text; }
    // Written aside and put in place whole: false, keeping the file that was there, when the
    // file cannot be written.
    bool Save(const QString& path) const;
    // Any CSV text written in that file form (UTF-8 with a byte order mark), as Save writes.
    static bool SaveText(const QString& path, const QString& text);

private:
    QString m_separator;
    QString m_text;
};
