#include "platform/CsvTable.h"

#include "platform/CFileException.h"
#include "platform/CsvField.h"
#include "platform/WholeFileWriter.h"

#include <utility>

CsvTable::CsvTable(QString separator)
    : m_separator(std::move(separator))
{
}

void CsvTable::AddRow(const QStringList& fields)
{
    for (const QString& field : fields)
        AddField(field);
    EndRow();
}

void CsvTable::AddField(const QString& field)
{
    QString text = field;
    text.replace(QLatin1Char('\n'), QLatin1Char(',')).remove(QLatin1Char('\r'));
    m_text += CsvField::Quoted(CsvField::Inert(text)) + m_separator;
}

void CsvTable::EndRow()
{
    m_text += QLatin1String("\r\n");
}

bool CsvTable::Save(const QString& path) const
{
    return SaveText(path, m_text);
}

bool CsvTable::SaveText(const QString& path, const QString& text)
{
    if (path.isEmpty())
        return false;
    QByteArray bytes = text.toUtf8();
    if (!bytes.isEmpty())
        bytes.prepend("\xEF\xBB\xBF");
    try {
        WholeFileWriter::Save(path, bytes);
    } catch (const CFileException&) {
        return false;
    }
    return true;
}
