#include "plcalc/diagram/SFCopyOptionRowFiller.h"

#include <stdexcept>

namespace PerformanceLevelCalculation {

SFCopyOptionRowFiller::SFCopyOptionRowFiller(QString defaultTypeText, QString flagClearText, QString flagSetText,
                                             const std::map<int, QString>& typeTexts, const CPLDiagramData& model)
    : DefaultTypeText(std::move(defaultTypeText))
    , FlagClearText(std::move(flagClearText))
    , FlagSetText(std::move(flagSetText))
    , TypeTexts(typeTexts)
    , Model(model)
{
}

void SFCopyOptionRowFiller::operator()(SFCopyOptionRow& row, const std::pair<long, int>& option) const
{
    const FuncDataPLGfx* safetyFunction = Model.GetSafetyFunctionById(option.first);
    if (!safetyFunction)
        return;
    if (row.texts.size() < 3)
        throw std::invalid_argument("a copy option row needs three texts");
    const auto type = TypeTexts.find(safetyFunction->GetIEC61800Type());
    row.texts[0] = type == TypeTexts.end() ? DefaultTypeText : type->second;
    row.texts[1] = safetyFunction->GetName();
    row.texts[2] = option.second ? FlagSetText : FlagClearText;
    row.image = -1;
    row.itemData = option.first;
}

} // namespace PerformanceLevelCalculation
