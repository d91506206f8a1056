#include "document/CMovrekDoc.h"

#include "reports/CRTFWriter.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/ModeData.h"
#include "riskdata/RiskData.h"

#include <algorithm>

namespace {

QByteArray safeBookmarkOfFile(const CRTFWriter& file, const QString& name)
{
    return CRTFWriter::SafeBookmarkName(name, file.GetDocumentFormat().codePage);
}

QString accessPointBookmark(const RisksAssessmentSpace::CRiskZone& point)
{
    return QStringLiteral("%1-%2").arg(point.GetAccessPointTag(), point.GetDescription());
}

QString hazardBookmark(const QString& pointTag, const QString& mode, int hazardIndex)
{
    return QStringLiteral("H_%1.%2.%3").arg(pointTag).arg(hazardIndex + 1).arg(mode);
}

QString safetyFunctionBookmark(const QString& first, int number, const QString& second)
{
    return QStringLiteral("SF_%1-%2_%3").arg(first).arg(number, 2, 10, QLatin1Char('0')).arg(second);
}

} // namespace

// ---------------------------------------------------------------- bookmarks and links

int CMovrekDoc::AddRTFBookMark(CRTFWriter* file, const QString& name, const QString* text) const
{
    return file ? file->InsertBookmark(safeBookmarkOfFile(*file, name), text ? *text : QString()) : 0;
}

int CMovrekDoc::BeginRTFBookMark(CRTFWriter* file, const QString& name, const QByteArray& text) const
{
    return file ? file->BeginBookmark(safeBookmarkOfFile(*file, name), text) : 0;
}

int CMovrekDoc::EndRTFBookMark(CRTFWriter* file, const QString& name) const
{
    return file ? file->EndBookmark(safeBookmarkOfFile(*file, name)) : 0;
}

int CMovrekDoc::AddLinkToRTFBookMark(CRTFWriter* file, const QString& name, const QString& text) const
{
    return file ? file->AddLinkToBookmark(safeBookmarkOfFile(*file, name), text) : 0;
}

int CMovrekDoc::BeginAPBookMark(CRTFWriter* file, const RisksAssessmentSpace::CRiskZone* point) const
{
    return point ? BeginRTFBookMark(file, accessPointBookmark(*point)) : 0;
}

int CMovrekDoc::EndAPBookMark(CRTFWriter* file, const RisksAssessmentSpace::CRiskZone* point) const
{
    return point ? EndRTFBookMark(file, accessPointBookmark(*point)) : 0;
}

int CMovrekDoc::AddLinkToAPBookMark(CRTFWriter* file, const RisksAssessmentSpace::CRiskZone* point,
                                    const QString& text) const
{
    return point ? AddLinkToRTFBookMark(file, accessPointBookmark(*point), text) : 0;
}

int CMovrekDoc::BeginHazardBookMark(CRTFWriter* file, const QString& pointTag, const QString& mode,
                                    int hazardIndex) const
{
    return BeginRTFBookMark(file, hazardBookmark(pointTag, mode, hazardIndex));
}

int CMovrekDoc::EndHazardBookMark(CRTFWriter* file, const QString& pointTag, const QString& mode,
                                  int hazardIndex) const
{
    return EndRTFBookMark(file, hazardBookmark(pointTag, mode, hazardIndex));
}

int CMovrekDoc::AddLinkToHazardBookMark(CRTFWriter* file, const QString& pointTag, const QString& mode,
                                        int hazardIndex, const QString& text) const
{
    return AddLinkToRTFBookMark(file, hazardBookmark(pointTag, mode, hazardIndex), text);
}

int CMovrekDoc::BeginSafetyFuncBookMark(CRTFWriter* file, const QString& first, int number,
                                        const QString& second) const
{
    return BeginRTFBookMark(file, safetyFunctionBookmark(first, number, second));
}

int CMovrekDoc::EndSafetyFuncBookMark(CRTFWriter* file, const QString& first, int number,
                                      const QString& second) const
{
    return EndRTFBookMark(file, safetyFunctionBookmark(first, number, second));
}

int CMovrekDoc::AddLinkToSafetyFuncBookMark(CRTFWriter* file, const QString& first, int number,
                                            const QString& second, const QString& text) const
{
    return AddLinkToRTFBookMark(file, safetyFunctionBookmark(first, number, second), text);
}

// ---------------------------------------------------------------- table of contents

int CMovrekDoc::AddRTFTOCEntry(CRTFWriter* file, int level, const QString& text, int flag) const
{
    if (!file)
        return 0;
    // Deeper entries a half-point smaller per level, never below 2.
    const int base = 2 * GetReportGlobalFontsize();
    const int fontSize = level <= 1 ? base : std::max(2, base - level);
    return file->AddTOCEntry(level, fontSize, text, flag != 0, 'C') == CRTFWriter::TOCFailed ? 0 : 1;
}

int CMovrekDoc::AddRTFModeTOCEntry(CRTFWriter* file, const RisksAssessmentSpace::ModeData* mode) const
{
    return mode ? AddRTFTOCEntry(file, 4, mode->DisplayText(), 0) : 0;
}

int CMovrekDoc::AddRTFTOCEntryForHazard(CRTFWriter* file, const RisksAssessmentSpace::RiskData* hazard) const
{
    if (!hazard || !hazard->IsApplied())
        return 0;
    return AddRTFTOCEntry(file, 5, hazard->GetDescription(), 0);
}

int CMovrekDoc::CreateTOCTable(CRTFWriter* file, int byFields) const
{
    if (!file || !file->IsOpen())
        return 0;
    RTF_PARAGRAPH_FORMAT& paragraph = file->GetParagraphFormat();
    const int paragraphBreak = paragraph.paragraphBreak;
    const int fontSize = paragraph.fontSize;

    paragraph.alignment = 0;
    paragraph.fontNumber = 1;
    paragraph.fontSize = 4 * GetReportGlobalFontsize();
    file->StartParagraph(ReportText(QStringLiteral("REPORT_MSG"), QStringLiteral("LABEL_TOC"),
                                    QStringLiteral("TABLE OF CONTENTS")),
                         true);
    DoPrintLineSeparator(file, 2);
    paragraph.fontSize = 2 * GetReportGlobalFontsize();
    file->StartParagraph(QByteArray(), true, -1, 0);

    const int level = GetCurrentTOCLevel();
    const bool hyperlinks = GetUseHyperLinksOnTOC() != 0;
    const int result = byFields ? file->AddTOCByFields(level, hyperlinks, 'C')
                                : file->AddTOCByHeadings(level, hyperlinks, QByteArrayLiteral("MOVREKREPORT"));
    DoPrintLineSeparator(file, 2);
    if (const QString* note = GetTOCFootNotes())
        file->StartParagraph(*note, false);

    paragraph.paragraphBreak = paragraphBreak;
    paragraph.fontSize = fontSize;
    return result >= 0 ? 1 : 0;
}
