#pragma once

// The column blocks of the risk sheet, as 0-based column indexes, for a scoring template of
// `factors` factors: the hazard, the initial scoring, the corrective measures with their
// safety functions, the final scoring and, with gap data, the gap scoring.
struct RiskSheetColumns
{
    int factors = 0;
    bool gap = false;

    static constexpr int InitialFactors = 6;
    // The measure columns, one line per measure: reference, PLr, safety function code, S, F,
    // P, the PL reached, its PFH and the category.
    static constexpr int MeasureColumns = 9;
    int InitialLevel() const { return factors + 6; }
    int InitialHRN() const { return factors + 7; }
    int FirstMeasure() const { return factors + 8; }
    int SFCode() const { return factors + 10; }
    int LastMeasure() const { return FirstMeasure() + MeasureColumns - 1; }
    int FinalFactors() const { return LastMeasure() + 1; }
    int FinalHRN() const { return FinalFactors() + factors + 1; }
    int GapFactors() const { return FinalHRN() + 1; }
    // The gap block ends with the safeguards after its level and HRN.
    int Count() const { return gap ? GapFactors() + factors + 3 : GapFactors(); }
    bool IsMeasureColumn(long index) const { return index >= FirstMeasure() && index <= LastMeasure(); }
};
