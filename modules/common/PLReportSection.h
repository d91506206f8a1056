#pragma once

#include <functional>
#include <set>
#include <span>

class CMovrekDoc;
class CRTFWriter;

namespace RisksAssessmentSpace {
class CAccessPoints;
} // namespace RisksAssessmentSpace

// A chapter of a PL report part: the report option that asks for it, its title and the writer
// of its body.
struct PLReportSection
{
    int (CMovrekDoc::*option)() const;
    const char* key;
    const char* title;
    void (*write)(CRTFWriter&, RisksAssessmentSpace::CAccessPoints&, const std::set<long>&);
    // Whether the chapter has anything to show; a chapter with nothing is left out, title and
    // all. None: it always has.
    bool (*hasContent)() = nullptr;
};

namespace PLReport {

// Body text in the report font, then each section whose option is on, in the order given:
// a page break when one is pending, its title (section REPORT_MSG) as a heading unless the
// template holds the headings, and its body. Every section leaves a page break pending for
// what follows.
void PrintSections(CRTFWriter& file, CMovrekDoc& document, RisksAssessmentSpace::CAccessPoints& accessPoints,
                   const std::set<long>& selectedIds, std::span<const PLReportSection> sections);

// The entry of a PL report part: 0, with nothing written, without an active document or
// without access points; otherwise print runs with them and the selected ids (none for
// null), and the result is 1.
int PrintReportPart(RisksAssessmentSpace::CAccessPoints* accessPoints, const std::set<long>* selectedIds,
                    const std::function<void(CMovrekDoc&, RisksAssessmentSpace::CAccessPoints&,
                                             const std::set<long>&)>& print);

} // namespace PLReport
