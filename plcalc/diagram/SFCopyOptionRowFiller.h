#pragma once

#include "plcalc/diagram/CPLDiagramData.h"

#include <QString>

#include <map>
#include <utility>
#include <vector>

namespace PerformanceLevelCalculation {

// One row of the list in which the user chooses, for each safety function of an access point
// being copied, whether the copy shares it or gets a duplicate.
struct SFCopyOptionRow
{
    std::vector<QString> texts;
    int image = 0;
    long itemData = 0;
};

// Fills a row from a pair (safety-function id, option flag): the function's drive type, its
// name and the text of the flag; no image, the id as item data.
class SFCopyOptionRowFiller
{
public:
    SFCopyOptionRowFiller(QString defaultTypeText, QString flagClearText, QString flagSetText,
                          const std::map<int, QString>& typeTexts, const CPLDiagramData& model);

    // A row of a function the model does not hold stays as it was; one of fewer than three
    // texts throws std::invalid_argument.
    void operator()(SFCopyOptionRow& row, const std::pair<long, int>& option) const;

private:
    QString DefaultTypeText;
    QString FlagClearText;
    QString FlagSetText;
    const std::map<int, QString>& TypeTexts;
    const CPLDiagramData& Model;
};

} // namespace PerformanceLevelCalculation
