#pragma once

#include "reports/spreadsheets/XlsFormat.h"

#include <QString>
#include <QStringList>

#include <map>

class CMovrekDoc;
class Biff8Palette;
class XlsWorkbook;
class XlsWorksheet;

namespace RisksAssessmentSpace {
class CRiskZone;
class ModeData;
class RiskData;
class userDefHRN;
} // namespace RisksAssessmentSpace

// The one sheet "HAZARD REPORT" of the basic risk data workbook: a title row, then one row
// per hazard of every mode of every access point with its HRN factors and results in the
// initial, final and gap stages, its corrective measures and its current safeguards. The
// result cells are filled with the colours of their HRN bands.
class RiskDataSheet
{
public:
    // Rows and columns from 0.
    static constexpr int TitleRow = 0;
    static constexpr int FirstStageColumn = 5;
    // The widest a column grows to fit its texts, in characters; longer texts wrap.
    static constexpr double MaxColumnWidth = 50.0;

    RiskDataSheet(CMovrekDoc& document, XlsWorkbook& workbook);

    // Writes the sheet into the workbook, hazards that are not applied only with
    // withNonApplicable, and moves the frame's progress bar on by access point. The band
    // formats are left in the document's LevelFormats, valid while the workbook lives.
    // False, writing nothing, when the workbook cannot take the sheet.
    bool Write(int withNonApplicable);

    // The width of the table for a template of that many factors.
    static int ColumnCount(int factors) { return 13 + 3 * factors; }
    // Gives every HRN band of the template a palette index showing the band's own colour
    // (band id -> index). Bands of one colour share an index; the indices of the fixed
    // colours are never redefined. Once the palette is full, a band takes the index of the
    // colour nearest its own.
    static std::map<int, int> BandColorIndices(const RisksAssessmentSpace::userDefHRN& scoring,
                                               Biff8Palette& palette);

    // ---- the sheet's texts, shared with the risk assessment's CSV export
    // The stages in the order of their columns: initial, final, gap.
    static const int Stages[3];
    // The title row, column by column.
    static QStringList TitleTexts(const RisksAssessmentSpace::userDefHRN& scoring);
    // "01 - description" of the access point, "01.2 - hazard type" of its hazard.
    static QString AccessPointText(const RisksAssessmentSpace::CRiskZone& point);
    static QString HazardText(const RisksAssessmentSpace::CRiskZone& point, int hazardIndex);
    // The text standing for a factor or a gap not assigned.
    static QString NotAssignedText();
    // The stage's factor choices of the hazard, one text each, in the template's order.
    static QStringList FactorTexts(const RisksAssessmentSpace::userDefHRN& scoring, int stage,
                                   const RisksAssessmentSpace::RiskData& hazard, const QString& notAssigned);
    // The result of an applied hazard in the stage: its band, the band's description and the
    // HRN with two decimals; a gap not scored, or whose analysis does not apply to the hazard,
    // is not assigned, in both texts.
    struct StageResult
    {
        bool scored = false;
        int band = -1;
        QString description;
        QString value;
        double hrn = 0.0;
    };
    static StageResult Result(const RisksAssessmentSpace::userDefHRN& scoring, int stage,
                              const RisksAssessmentSpace::RiskData& hazard, const QString& notAssigned);

private:
    void makeFormats();
    void writeTitles();
    void writeAccessPoint(const RisksAssessmentSpace::CRiskZone& point, int withNonApplicable);
    void writeHazard(const RisksAssessmentSpace::CRiskZone& point, int hazardIndex,
                     const RisksAssessmentSpace::RiskData& hazard);
    void writeStage(int stage, int firstColumn, const RisksAssessmentSpace::RiskData& hazard);
    void writeResult(int stage, int column, const RisksAssessmentSpace::RiskData& hazard);
    // A cell of the workbook's default look, changed to the number format, alignment and
    // wrapping.
    void writePlain(int column, const QString& text, Xls::NumberFormat numbers, Xls::HAlign horizontal);
    int stageColumn(int stage) const { return FirstStageColumn + stage * (m_factors + 2); }

    CMovrekDoc& m_document;
    const RisksAssessmentSpace::userDefHRN& m_scoring;
    XlsWorkbook& m_workbook;
    XlsWorksheet* m_sheet = nullptr;
    int m_factors = 0;
    int m_row = TitleRow;
    const XlsFormat* m_title = nullptr;
    const XlsFormat* m_data = nullptr;
    const XlsFormat* m_description = nullptr;
    QString m_notAssigned;
};
