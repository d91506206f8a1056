#pragma once

#include <QDateTime>
#include <QString>

class CMovrekDoc;
class CRTFWriter;
struct RTF_TABLECELL_FORMAT;

// What the project tables of a report say of dates, the project file and the program, and the
// cell format their tables share.
namespace ReportProjectFacts {

// "dd/mm/yyyy" of the time in local time; "00/00/0000" for a time that is not valid.
QString DayMonthYear(const QDateTime& time);
// "dd/mm/yyyy" of the date; "00/00/0000" for a date that is not valid.
QString DayMonthYear(const QDate& date);
// "mm/yyyy" of the time in local time; "00/0000" for a time that is not valid.
QString MonthYear(const QDateTime& time);
// "yyyy" of the time in local time; "0000" for a time that is not valid.
QString Year(const QDateTime& time);
// The file's modification date as DayMonthYear; empty when the file cannot be read.
QString LastModification(const QString& path);
// The compiled-in version of the program, four numbers joined by ".".
QString ProgramVersion();
// A table cell with a plain frame (all four borders, width 5) in the background colour.
void SetFramedCell(RTF_TABLECELL_FORMAT& cell, int colourIndex);
// A row of one grey cell up to the right edge holding the title in bold.
void WriteTitleRow(CRTFWriter& file, int rightEdge, const QString& title);
// The value into the row's last cell, line by line when split, and the end of the row.
void WriteLastCell(const CMovrekDoc& document, CRTFWriter& file, const QString& value, bool split);

} // namespace ReportProjectFacts
