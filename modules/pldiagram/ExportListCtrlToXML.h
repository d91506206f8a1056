#pragma once

class QAbstractItemModel;
class QString;

namespace PLDiagram {

// Writes the rows of a list as XML: root ListCtrlContents, one Item per row holding an element
// per column named after the column's caption, lines ending with CR LF. 1 when the file was
// written; 0 for an empty path or a file that cannot be written.
int ExportListCtrlToXML(const QAbstractItemModel& list, const QString& path);

// The element name of a column caption: blanks, punctuation, brackets and accented vowels
// dropped, as every other character an XML name cannot hold, and a leading digit made '_'. A
// caption with nothing left is named after the column's place, "Column1" for the first.
QString ColumnElementName(const QString& caption, int column);

} // namespace PLDiagram
