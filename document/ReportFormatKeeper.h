#pragma once

#include "reports/CRTFWriter.h"

// Keeps the paragraph and cell formats of a report file and gives them back when it goes, so
// that a table leaves the formats as the text after it expects them.
class ReportFormatKeeper
{
public:
    explicit ReportFormatKeeper(CRTFWriter& file)
        : m_file(file), m_paragraph(file.GetParagraphFormat()), m_cell(file.GetTableCellFormat())
    {
    }
    ~ReportFormatKeeper()
    {
        m_file.GetParagraphFormat() = m_paragraph;
        m_file.GetTableCellFormat() = m_cell;
    }
    ReportFormatKeeper(const ReportFormatKeeper&) = delete;
    ReportFormatKeeper& operator=(const ReportFormatKeeper&) = delete;

private:
    CRTFWriter& m_file;
    const RTF_PARAGRAPH_FORMAT m_paragraph;
    const RTF_TABLECELL_FORMAT m_cell;
};
