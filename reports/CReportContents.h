#pragma once

#include <QByteArray>

// Fills the tables of contents of a finished RTF report. Office programs that convert a
// report do not update its fields, so a table left to its TOC field would stay empty: each
// TOC field is replaced by its entries, written out from the headings (outline levels) or the
// TC entries it collects, each linked to its place when the field asks for links. An entry's
// page number is a PAGEREF field to a bookmark set at its heading: readers lay out the page
// numbers themselves, which a number written here could not know. Run on the joined report,
// where every part's headings are known.
class CReportContents
{
public:
    // The document with its TOC fields filled; unchanged without any or without entries.
    static QByteArray Fill(const QByteArray& document);
};
