#include "plcalc/pages/CategoryRequirementList.h"

#include "controls/CMultiLineCheckListBox.h"
#include "controls/CStaticPicture.h"
#include "plcalc/PLCommonSubsystemData.h"
#include "serialization/CPicture.h"

#include <QFileInfo>

namespace PerformanceLevelCalculation {

namespace {
constexpr int CategoryCount = 5;
}

CategoryRequirementList::CategoryRequirementList(const TextLookup& text)
{
    m_channelTexts = {text(QStringLiteral("ARQ_CHANNELS1"), QStringLiteral("One channel")),
                      text(QStringLiteral("ARQ_CHANNELS2"), QStringLiteral("Two channels"))};
    m_testLevelTexts = {text(QStringLiteral("ARQ_TESTLVLNONE"), QStringLiteral("No test")),
                        text(QStringLiteral("ARQ_TESTLVLLOW"), QStringLiteral("Low test level")),
                        text(QStringLiteral("ARQ_TESTLVLNORMAL"), QStringLiteral("Normal test level")),
                        text(QStringLiteral("ARQ_TESTLVLHIGH"), QStringLiteral("High test level"))};
    m_requirementTexts[BasicPrinciplesUsed] =
        text(QStringLiteral("STR_BASICP"), QStringLiteral("Basic safety principles are applied (ISO 13849-2)."));
    m_requirementTexts[WellTriedPrinciples] =
        text(QStringLiteral("STR_WELLTRIEDP"), QStringLiteral("Well-tried safety principles are applied (ISO 13849-2)."));
    m_requirementTexts[WellTriedComponents] =
        text(QStringLiteral("STR_WELLTRIEDC"), QStringLiteral("Well-tried components are used."));
    m_requirementTexts[SingleFault] =
        text(QStringLiteral("STR_SINGLEFAULT"),
             QStringLiteral("A single fault does not lead to the loss of the safety function and is detected "
                            "whenever reasonably practicable."));
    m_requirementTexts[DemandRateLow] =
        text(QStringLiteral("STR_DEMANDRATELOW"),
             QStringLiteral("The test rate is at least 100 times the demand rate of the safety function."));
    m_requirementTexts[AccumulatedFaultsNoLoss] =
        text(QStringLiteral("STR_ACCFAULTNLOSS"),
             QStringLiteral("An accumulation of undetected faults does not lead to the loss of the safety function."));
    if (IAppInterface* app = IAppInterface::instance())
        app->Get1394CategoryItems(m_table10);
}

const std::vector<int>& CategoryRequirementList::Requirements(int category)
{
    static const std::vector<int> lines[CategoryCount] = {
        {BasicPrinciplesUsed},
        {BasicPrinciplesUsed, WellTriedPrinciples, WellTriedComponents},
        {BasicPrinciplesUsed, WellTriedPrinciples, DemandRateLow},
        {BasicPrinciplesUsed, WellTriedPrinciples, SingleFault},
        {BasicPrinciplesUsed, WellTriedPrinciples, SingleFault, AccumulatedFaultsNoLoss},
    };
    static const std::vector<int> none;
    return category >= 0 && category < CategoryCount ? lines[category] : none;
}

QString CategoryRequirementList::ArchitectureText(const PLCommonSubsystemData& data) const
{
    QString text = m_channelTexts[data.GetRequiredChannels() == 1 ? 0 : 1];
    const int testLevel = data.GetRequiredTestLvl();
    if (testLevel >= 0 && testLevel < int(m_testLevelTexts.size()))
        text += QLatin1Char('\n') + m_testLevelTexts[size_t(testLevel)];
    return text;
}

void CategoryRequirementList::Fill(CustomUICtrls::CMultiLineCheckListBox* list, const PLCommonSubsystemData& data,
                                   bool editable) const
{
    list->ResetContent();
    const int category = data.GetCategory();
    for (const int requirement : Requirements(category)) {
        QListWidgetItem* line =
            list->AddCheckItem(m_requirementTexts[size_t(requirement)], data.GetRequeriment(requirement) == 1);
        line->setData(Qt::UserRole, requirement + 1);
        if (!editable)
            list->Enable(list->row(line), false);
    }
    IAppInterface* app = IAppInterface::instance();
    if (!app)
        return;
    for (const Cat1394Data& record : m_table10) {
        if (record.ID != category + 1)
            continue;
        QString demands[3];
        app->GetDescByID(QStringLiteral("EN-1394-10-MTTFd"), QStringLiteral("ID"), record.MTTFd, demands[0]);
        app->GetDescByID(QStringLiteral("EN-1394-10-DCavg"), QStringLiteral("ID"), record.DCavg, demands[1]);
        app->GetDescByID(QStringLiteral("EN-1394-10-CCF"), QStringLiteral("ID"), record.CCF, demands[2]);
        for (const QString& info :
             {demands[0], demands[1], demands[2], record.Requisitos, record.Comportamiento, record.Principios}) {
            // What the category demands is information, confirmed by the choice itself.
            QListWidgetItem* line = list->AddCheckItem(info, true);
            list->Enable(list->row(line), false);
        }
        break;
    }
}

void CategoryRequirementList::StoreTicks(const CustomUICtrls::CMultiLineCheckListBox& list, PLCommonSubsystemData& data)
{
    for (int i = 0; i < list.count(); ++i) {
        const int requirement = list.item(i)->data(Qt::UserRole).toInt();
        if (requirement >= 1)
            data.SetRequeriment(requirement - 1, list.GetCheck(i) == 1 ? 1 : 0);
    }
}

void CategoryRequirementList::ShowSchema(CustomUICtrls::CStaticPicture* picture, int category)
{
    IAppInterface* app = IAppInterface::instance();
    const QString file = app ? app->GetSchemaFileForCategory(category, app->GetImagePath()) : QString();
    CPicture schema;
    if (!file.isEmpty() && QFileInfo::exists(file) && schema.Load(file))
        picture->SetPicture(&schema);
    else
        picture->RemovePicture();
}

} // namespace PerformanceLevelCalculation
