#pragma once

// The word a validation report hands by reference to each of its part writers.
namespace ReportPartFlags {

enum : int {
    // Titles are numbered headings of the report; clear: they are title rows of their tables.
    TitlesAsHeadings = 0x2,
    // "Validation report" is still to be written; the first part that writes it clears the bit.
    ReportHeadingPending = 0x4,
    // A new kind of element starts in the element report: the next sheet writes its heading.
    NewElementKind = 0x8,
    // The part writes the page header and footer itself.
    PageHeaderFooter = 0x10,
};

// What the validation reports started by the host begin with.
inline constexpr int ReportStart = TitlesAsHeadings | ReportHeadingPending;

} // namespace ReportPartFlags
