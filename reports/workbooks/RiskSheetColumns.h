#pragma once

// The column blocks of the risk sheet, as 0-based column indexes, for a scoring template of
// `factors` factors: the hazard, the initial scoring, the corrective measures with their
// safety functions, the final scoring and, with gap data, the gap scoring.
struct RiskSheetColumns
{
    int factors = 0;
    bool gap = false;

    static constexpr int InitialFactors = 6;
    int InitialLevel() const { return factors + 6; }
    int InitialHRN() const { return factors + 7; }
    // The measure columns, one line per measure: reference, PLr, safety function code, S, F,
    // P, PL and category.
    int FirstMeasure() const { return factors + 8; }
    int SFCode() const { return factors + 10; }
    int LastMeasure() const { return factors + 15; }
    int FinalFactors() const { return factors + 16; }
    int FinalHRN() const { return 2 * factors + 17; }
    int GapFactors() const { return 2 * factors + 18; }
    int Count() const { return gap ? 3 * factors + 21 : 2 * factors + 18; }
    bool IsMeasureColumn(long index) const { return index >= FirstMeasure() && index <= LastMeasure(); }
};
