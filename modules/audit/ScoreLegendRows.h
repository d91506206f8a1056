#pragma once

#include <QString>

#include <optional>

class Priorities;
class QWidget;
class Score;
namespace CustomUICtrls {
class CListCtrlEx;
}

namespace Audit {

// The lists of a template's scores and priority ranges as the score editor and the legend
// show them: their columns, their rows with a colour cell, and the rule by which two ranges
// meet. Numbers are shown and read in the user's locale.
class ScoreLegendRows
{
public:
    enum ScoreColumn { ScoreName = 0, ScoreValue = 1, ScorePersonnel = 2, ScoreColor = 3, ScoreDescription = 4 };
    enum PriorityColumn { PriorityName = 0, PriorityMin = 1, PriorityMax = 2, PriorityColor = 3 };

    static CustomUICtrls::CListCtrlEx* NewScoreList(QWidget* parent, int id);
    static CustomUICtrls::CListCtrlEx* NewPriorityList(QWidget* parent, int id);
    static void FillScoreRow(CustomUICtrls::CListCtrlEx& list, int row, const Score& score);
    static void FillPriorityRow(CustomUICtrls::CListCtrlEx& list, int row, const Priorities& range);

    // Six significant digits, without group separators.
    static QString NumberText(float value);
    // None for a text that is no finite number.
    static std::optional<float> ReadNumber(const QString& text);

    // Whether the range [minimum, maximum] meets the listed range [listedMin, listedMax]: one
    // of its bounds lies in the listed range, bounds included, or it encloses the listed range.
    static bool RangesMeet(float listedMin, float listedMax, float minimum, float maximum);
    static void ShowRangeConflict();
};

} // namespace Audit
