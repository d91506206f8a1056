// List boxes and combo boxes filled from the reference data: order, filters and item data.
#include "AppServicesFixture.h"

#include "controls/CComboBoxImg.h"
#include "controls/CListBoxST.h"
#include "riskdata/CAccessPoints.h"
#include "riskdata/CRiskZone.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <tuple>

namespace {
using Items = std::vector<std::pair<QString, int>>;

Items itemsOf(const QListWidget& list, int role = CMovrekAppServices::ItemDataRole)
{
    Items items;
    for (int i = 0; i < list.count(); ++i)
        items.emplace_back(list.item(i)->text(), list.item(i)->data(role).toInt());
    return items;
}

// Text, item data and picture of each item.
using Elements = std::vector<std::tuple<QString, qintptr, int>>;

Elements elementsOf(const CustomUICtrls::CListBoxST& list)
{
    Elements elements;
    for (int i = 0; i < list.count(); ++i) {
        int image = -1;
        list.GetImage(i, image);
        elements.emplace_back(list.item(i)->text(), list.GetItemData(i), image);
    }
    return elements;
}

Items itemsOf(const QComboBox& combo)
{
    Items items;
    for (int i = 0; i < combo.count(); ++i)
        items.emplace_back(combo.itemText(i), combo.itemData(i).toInt());
    return items;
}
} // namespace

TEST_F(AppServicesFixture, TypeTablesFillListsInRowOrderWithTheirIds)
{
    QListWidget list;
    list.addItem(QStringLiteral("old"));
    EXPECT_EQ(host->FillListBoxWith1394_F1_Types(&list), 2u);
    EXPECT_EQ(itemsOf(list), (Items{{"Separation", 2}, {"Diversity", 1}}));

    QComboBox combo;
    EXPECT_EQ(host->FillComboWith1394_E1_Types(&combo), 1);
    EXPECT_EQ(itemsOf(combo), (Items{{"Input", 3}, {"Logic", 1}}));

    EXPECT_EQ(host->FillListBoxWith1394_C1(&list), 1);
    EXPECT_EQ(itemsOf(list), (Items{{"Relay", 1}}));

    exec(QStringLiteral("DELETE FROM [EN-1394-E1-TIPOS_EN]"));
    EXPECT_EQ(host->FillComboWith1394_E1_Types(&combo), 0);
    EXPECT_EQ(combo.count(), 0);
}

TEST_F(AppServicesFixture, TechnologyComboSelectsTheLastItemOfTheIdOrNothing)
{
    const struct
    {
        int id;
        int selected;
    } cases[] = {{1, 2}, {2, 1}, {9, -1}};
    for (const auto& c : cases) {
        QComboBox combo;
        EXPECT_EQ(host->FillComboWith_ComponentTechnologies(&combo, c.id), 1);
        EXPECT_EQ(combo.count(), 3);
        EXPECT_EQ(combo.currentIndex(), c.selected) << c.id;
    }
}

TEST_F(AppServicesFixture, SafetyFunctionTypesPutTheISORowsBeforeTheDriveFunctions)
{
    const struct
    {
        bool iecOnly;
        int code;
        Items items;
        int selected;
    } cases[] = {
        {false, -1, {{"Stop function", -1}, {"Reset function", -1}, {"Safe torque off", 1}}, -1},
        {false, 1, {{"Stop function", -1}, {"Reset function", -1}, {"Safe torque off", 1}}, 2},
        {true, 7, {{"Safe torque off", 1}}, -1},
    };
    for (const auto& c : cases) {
        QComboBox combo;
        combo.setEditable(true);
        EXPECT_EQ(host->PopulateComboWithSFTypes(&combo, c.iecOnly, c.code), int(c.items.size()));
        EXPECT_EQ(itemsOf(combo), c.items);
        EXPECT_EQ(combo.currentIndex(), c.selected) << c.code;
        EXPECT_EQ(combo.lineEdit()->text(), combo.currentText());
    }
    QListWidget list;
    EXPECT_EQ(host->PopulateListBoxWithFunctionTypes(&list), 3);
    EXPECT_EQ(itemsOf(list).back(), (std::pair<QString, int>{"Safe torque off", 1}));
}

TEST_F(AppServicesFixture, ElementListsFilterByFunctionKindAndKeepThePictureOfTheType)
{
    copyBundle(QStringLiteral("SharedRes.rcc"));
    exec(QStringLiteral("UPDATE [MATRIX_ELEMENTS_EN] SET IDBMPResource = 1000 + Id"));
    host->LoadReferenceCaches();
    ASSERT_EQ(host->LoadLayoutElImages(QStringLiteral("SharedRes.dll"), host->GetLayoutElementsImageList(), 0), 1);

    CustomUICtrls::CListBoxST list;
    EXPECT_EQ(host->PopulateListBoxWithElementsOfType(&list, 1, 0), 1);
    EXPECT_EQ(elementsOf(list), (Elements{{"Contactor", 2, 1}}));
    EXPECT_EQ(list.GetImageList(), &host->GetLayoutElementsImageList());

    EXPECT_EQ(host->PopulateListBoxWithElements(&list, {0}, 0), 2);
    EXPECT_EQ(elementsOf(list), (Elements{{"Contactor", 2, 1}, {"No kind", 6, 2}}));

    CustomUICtrls::CComboBoxImg combo;
    combo.addItem("kept first");
    EXPECT_EQ(host->FillComboBoxImgWithElements(&combo, [](uint16_t type) { return type != 2; }), 1);
    EXPECT_EQ(itemsOf(combo), (Items{{"Switch", 1}, {"Zero id", 0}, {"kept first", 0}}));
    EXPECT_EQ(combo.GetImageList(), &host->GetLayoutElementsImageList());
    EXPECT_EQ(combo.GetItemImage(0), 0);
    EXPECT_EQ(combo.GetItemImage(1), -1);
}

TEST_F(AppServicesFixture, ElementListsWithoutElementTypesSayTheTableIsMissing)
{
    exec(QStringLiteral("DELETE FROM [MATRIX_ELEMENTS_EN]"));
    host->LoadReferenceCaches();
    CustomUICtrls::CListBoxST list;
    list.addItem(QStringLiteral("kept"));
    EXPECT_EQ(host->PopulateListBoxWithElementsOfType(&list, 0, 0), 0);
    EXPECT_EQ(list.count(), 1);
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_EQ(host->boxes[0].prompt,
              QStringLiteral("CMovrekApp::PopulateListBoxWithElementsOfType: Could not load elements table."));
}

TEST_F(AppServicesFixture, AccessPointListShowsTagAndNameWithTheIdAndSkipsEmptySlots)
{
    using RisksAssessmentSpace::CRiskZone;
    RisksAssessmentSpace::CAccessPoints points;
    const struct
    {
        quint16 type;
        int id;
        const char* name;
    } zones[] = {{2, 7, "Press"}, {1, 12, "Robot cell"}};
    for (const auto& z : zones) {
        auto zone = std::make_unique<CRiskZone>();
        zone->SetAccessPointType(z.type);
        zone->SetID(z.id);
        zone->SetDescription(QString::fromUtf8(z.name));
        points.Add(std::move(zone));
    }
    points.Add(nullptr);
    QListWidget list;
    list.addItem(QStringLiteral("stale"));
    EXPECT_EQ(host->PopulateListBoxWithAccessPoints(&list, points), 2);
    EXPECT_EQ(itemsOf(list), (Items{{"A07 - Press", 7}, {"G12 - Robot cell", 12}}));
    EXPECT_EQ(host->PopulateListBoxWithAccessPoints(nullptr, points), 0);
}
