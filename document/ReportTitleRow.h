#pragma once

#include "reports/CRTFWriter.h"

#include <QString>

// A table's title as one grey row across the page, centred and bold; the cells after it are
// white and the text plain and left-aligned.
inline void ReportTitleRow(CRTFWriter* file, const QString& title)
{
    RTF_PARAGRAPH_FORMAT& paragraph = file->GetParagraphFormat();
    file->StartTableRow();
    file->StartTableCell(10206);
    paragraph.alignment = 1;
    paragraph.bold = true;
    file->StartParagraph(title, false);
    paragraph.alignment = 0;
    paragraph.colourOn = false;
    paragraph.bold = false;
    file->GetTableCellFormat().cellColourIndex = 3;
    file->EndTableCell();
    file->EndTableRow();
}
