#pragma once

#include <QString>
#include <cstdint>

// The user's report format options, one row of the users database; a new record holds the
// values a report takes when the stored row leaves them unset.
struct ZubFormatRpt
{
    int32_t Id = 1; // the row the program keeps its options in
    int32_t ImgSize = 40;
    int32_t FontSize = 8;
    int32_t HeadStartLvl = 1;
    int32_t Style = 2;
    int32_t Language = 9;
    int32_t TOCCreate = 1;
    int32_t UseAddHeadings = 1;
    int32_t AddTabHeadings = 1;
    int32_t AddNumHeadings = 1;
    int32_t HeadingsIsInTemplate = 1;
    uint16_t TOCLevel = 4;
    int32_t TOCHyperlinks = 1;
    QString TOCFootNote;
    QString Font = QStringLiteral("Arial");

    bool operator==(const ZubFormatRpt&) const = default;
};
