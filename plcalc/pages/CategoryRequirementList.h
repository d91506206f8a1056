#pragma once

#include "services/IAppInterface.h"

#include <QString>
#include <array>
#include <functional>
#include <vector>

namespace CustomUICtrls {
class CMultiLineCheckListBox;
class CStaticPicture;
}

namespace PerformanceLevelCalculation {

class PLCommonSubsystemData;

// What a category page shows of a subsystem's category: the channels and test level the
// category asks for, the list of its requirements that the design may tick, followed by the
// fixed demands of ISO 13849-1 Table 10, and the circuit picture of the category. Texts and
// the table are read once, when the list is made.
class CategoryRequirementList
{
public:
    // The text of a key of section PL_UI; the English text is offered as the default.
    using TextLookup = std::function<QString(const QString& key, const QString& english)>;

    explicit CategoryRequirementList(const TextLookup& text);

    // The requirement indexes the category lists for ticking, in order; none outside B..4.
    static const std::vector<int>& Requirements(int category);
    // The category's channels, then on the next line its test level.
    QString ArchitectureText(const PLCommonSubsystemData& data) const;
    // The list emptied, then the tickable lines of the data's category (item data: the
    // requirement index + 1; usable only when editable), then the six fixed lines of its
    // Table 10 record, ticked and disabled.
    void Fill(CustomUICtrls::CMultiLineCheckListBox* list, const PLCommonSubsystemData& data, bool editable) const;
    // Each tickable line's tick into its requirement byte; only a full tick sets it.
    static void StoreTicks(const CustomUICtrls::CMultiLineCheckListBox& list, PLCommonSubsystemData& data);
    // The category's circuit picture from the image folder; empty when the file is missing or
    // does not load.
    static void ShowSchema(CustomUICtrls::CStaticPicture* picture, int category);

private:
    std::array<QString, 2> m_channelTexts;
    std::array<QString, 4> m_testLevelTexts;
    // By requirement index.
    std::array<QString, 6> m_requirementTexts;
    std::vector<Cat1394Data> m_table10;
};

} // namespace PerformanceLevelCalculation
