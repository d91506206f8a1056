#include "GridTestSupport.h"
#include "controls/grid/CInPlaceList.h"
#include "controls/grid/TableDrawing.h"
#include "controls/grid/combo_cell_data.h"
#include "controls/grid/combodir_cell_data.h"
#include "platform/ColorRef.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QPainter>
#include <memory>

using namespace CustomUICtrls;

namespace {


TEST(ComboCell, ConstructorsSetStyleListsAndText)
{
    EXPECT_EQ(combo_cell_data_base().GetStyle(), quint32(CBS_DROPDOWN | CBS_SORT));
    const combo_cell_data plain;
    EXPECT_EQ(plain.GetStyle(), quint32(CBS_DROPDOWN));
    EXPECT_EQ(plain.GetOptions(), nullptr);
    EXPECT_EQ(plain.OwnsOptions(), 0);
    EXPECT_EQ(plain.IsTxtEditable(), 1);
    EXPECT_EQ(plain.GetLastSelectedItemData(), 0u);

    const combo_cell_data owning(1, CBS_DROPDOWNLIST);
    EXPECT_EQ(owning.GetStyle(), quint32(CBS_DROPDOWNLIST));
    EXPECT_EQ(owning.OwnsOptions(), 1);
    ASSERT_NE(owning.GetOptions(), nullptr);
    EXPECT_TRUE(owning.GetOptions()->isEmpty());
    ASSERT_NE(owning.GetOptionsData(), nullptr);

    const combo_cell_data filled([](QComboBox*, unsigned, unsigned, quint32) { return 0; }, QStringLiteral("Low"));
    EXPECT_EQ(filled.GetStyle(), quint32(CBS_DROPDOWN));
    EXPECT_EQ(filled.GetText(), QStringLiteral("Low"));
}

TEST(ComboCell, ACellNotOwningItsListsRefersToTheCallers)
{
    QStringList texts{QStringLiteral("A"), QStringLiteral("B")};
    QList<quint32> data{10, 20};
    combo_cell_data cell;
    EXPECT_EQ(cell.SetOptions(texts, data), -1);
    EXPECT_EQ(cell.GetOptions(), &texts);
    texts.append(QStringLiteral("C"));
    EXPECT_EQ(cell.GetOptions()->size(), 3);
}

TEST(ComboCell, AnOwningCellCopiesTheLists)
{
    QStringList texts{QStringLiteral("A"), QStringLiteral("B")};
    QList<quint32> data{10, 20, 30};
    combo_cell_data cell(1, CBS_DROPDOWN);
    EXPECT_EQ(cell.SetOptions(texts, data), 2);
    texts.clear();
    EXPECT_EQ(*cell.GetOptions(), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    EXPECT_EQ(*cell.GetOptionsData(), (QList<quint32>{10, 20}));
}

TEST(ComboCell, RefusesDataShorterThanTheTexts)
{
    QStringList texts{QStringLiteral("A"), QStringLiteral("B")};
    QList<quint32> data{10};
    combo_cell_data owning(1, CBS_DROPDOWN);
    EXPECT_EQ(owning.SetOptions(texts, data), 0);
    EXPECT_TRUE(owning.GetOptions()->isEmpty());
    combo_cell_data referring;
    EXPECT_EQ(referring.SetOptions(texts, data), 0);
    EXPECT_EQ(referring.GetOptions(), nullptr);
}

TEST(ComboCell, CopiesOfAnOwningCellOutliveIt)
{
    QStringList texts{QStringLiteral("Low"), QStringLiteral("High")};
    QList<quint32> data{1, 2};
    auto source = std::make_unique<combo_cell_data>(1, CBS_DROPDOWNLIST);
    source->SetOptions(texts, data);
    source->SetLastSelectedItemData(2);
    std::unique_ptr<base_cell_table> clone(source->clone());
    combo_cell_data assigned;
    assigned = *source;
    source.reset();
    auto* copy = dynamic_cast<combo_cell_data*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetStyle(), quint32(CBS_DROPDOWNLIST));
    EXPECT_EQ(copy->GetLastSelectedItemData(), 2u);
    for (const combo_cell_data* cell : std::vector<const combo_cell_data*>{copy, &assigned}) {
        EXPECT_EQ(cell->OwnsOptions(), 1);
        EXPECT_EQ(*cell->GetOptions(), (QStringList{QStringLiteral("Low"), QStringLiteral("High")}));
        EXPECT_EQ(*cell->GetOptionsData(), (QList<quint32>{1, 2}));
    }
}

TEST(ComboCell, CopiesOfAReferringCellReferToTheSameLists)
{
    QStringList texts{QStringLiteral("Low")};
    QList<quint32> data{1};
    combo_cell_data source;
    source.SetOptions(texts, data);
    const combo_cell_data copy(source);
    EXPECT_EQ(copy.OwnsOptions(), 0);
    EXPECT_EQ(copy.GetOptions(), &texts);
    EXPECT_EQ(copy.GetOptionsData(), &data);
    // An owning target copies the entries into its own lists.
    combo_cell_data owning(1, CBS_DROPDOWN);
    owning = source;
    EXPECT_EQ(owning.OwnsOptions(), 1);
    EXPECT_NE(owning.GetOptions(), &texts);
    EXPECT_EQ(*owning.GetOptions(), texts);
}

TEST(ComboCell, DrawsGreyTextAndNoMarkWhenNotEditable)
{
    tableDisplayConfig colours;
    colours.cellBkColor = RGBValue(250, 250, 250);
    colours.cellTxtColor = RGBValue(0, 0, 200);
    colours.disabledTxtColor = RGBValue(150, 0, 0);
    const ScopedTableColors scoped(colours);
    combo_cell_data cell;
    cell.SetText(QStringLiteral("Medium"));
    cell.SetIcon(SolidIcon(16, QColor(0, 180, 0)), 16);
    const QImage editable = DrawCellOnCanvas(cell, QSize(120, 24));
    EXPECT_GT(CountPixels(editable, QColor(0, 0, 200)), 0);
    EXPECT_EQ(CountPixels(editable, QColor(150, 0, 0)), 0);
    // The drop-down mark at the icon column's top-left corner.
    EXPECT_EQ(editable.pixelColor(120 - 18 + 1, 1), QColor(0, 180, 0));
    cell.EnableTxtEditing(0);
    const QImage disabled = DrawCellOnCanvas(cell, QSize(120, 24));
    EXPECT_EQ(CountPixels(disabled, QColor(0, 0, 200)), 0);
    EXPECT_GT(CountPixels(disabled, QColor(150, 0, 0)), 0);
    EXPECT_EQ(CountPixels(disabled, QColor(0, 180, 0)), 0);
    EXPECT_EQ(CountPixels(disabled, Qt::magenta), 0);
}

TEST(ComboCell, RefusesPastes)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));
    combo_cell_data list;
    combodir_cell_data folder;
    for (base_cell_table* cell : {static_cast<base_cell_table*>(&list), static_cast<base_cell_table*>(&folder)}) {
        cell->SetText(QStringLiteral("kept"));
        EXPECT_EQ(cell->OnPasteCellFromClipboard(), 0);
        EXPECT_EQ(cell->GetText(), QStringLiteral("kept"));
    }
}

struct ComboRefusalCase
{
    const char* name;
    unsigned flags;
    bool editable;
    bool editing;
    bool withLists;
    bool withTable;
};

class ComboClickRefusal : public ::testing::TestWithParam<ComboRefusalCase>
{
};

TEST_P(ComboClickRefusal, OpensNoEditor)
{
    const ComboRefusalCase& c = GetParam();
    auto table = ShownTable(300, 200);
    table->SetTableSizes(80, 20, 3, 3, true, true, 0);
    QStringList texts{QStringLiteral("A")};
    QList<quint32> data{1};
    auto* cell = new combo_cell_data;
    if (c.withLists)
        cell->SetOptions(texts, data);
    cell->EnableTxtEditing(c.editable ? 1 : 0);
    cell->SetEditing(c.editing ? 1 : 0);
    table->SetCell(1, 1, cell, 20, false);
    EXPECT_EQ(cell->OnClick(c.flags, table->GetCellRect(1, 1), CellPos{1, 1}, QPoint(5, 5),
                            c.withTable ? table.get() : nullptr),
              0);
    EXPECT_EQ(cell->IsEditing(), c.editing ? 1 : 0);
    EXPECT_EQ(cell->GetEditWnd(), nullptr);
    EXPECT_FALSE(table->IsInPlaceEditActive());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ComboClickRefusal,
    ::testing::Values(ComboRefusalCase{"press", 1, true, false, true, true},
                      ComboRefusalCase{"notEditable", 0, false, false, true, true},
                      ComboRefusalCase{"alreadyEditing", 0, true, true, true, true},
                      // A combo with neither lists nor function object has nothing to offer.
                      ComboRefusalCase{"nothingToList", 0, true, false, false, true},
                      ComboRefusalCase{"noTable", 0, true, false, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FolderCell, KeepsPathAndAttributesAlsoInCopies)
{
    const combodir_cell_data plain;
    EXPECT_EQ(plain.GetStyle(), quint32(CBS_DROPDOWN | CBS_SORT));
    EXPECT_TRUE(plain.GetPath().isEmpty());
    EXPECT_EQ(plain.GetDirAttributes(), quint32(DDL_ARCHIVE));
    const combodir_cell_data noPath(QString(), CBS_DROPDOWNLIST, DDL_DIRECTORY);
    EXPECT_EQ(noPath.GetStyle(), quint32(CBS_DROPDOWNLIST));
    EXPECT_EQ(noPath.GetDirAttributes(), quint32(DDL_ARCHIVE));

    combodir_cell_data cell(QStringLiteral("/pictures/*.png"), CBS_DROPDOWN, DDL_DIRECTORY);
    cell.SetPathToList(QString(), DDL_HIDDEN);
    EXPECT_EQ(cell.GetPath(), QStringLiteral("/pictures/*.png"));
    EXPECT_EQ(cell.GetDirAttributes(), quint32(DDL_DIRECTORY));
    cell.SetLastSelectedItemData(7);
    const std::unique_ptr<base_cell_table> clone(cell.clone());
    const auto* copy = dynamic_cast<const combodir_cell_data*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetPath(), QStringLiteral("/pictures/*.png"));
    EXPECT_EQ(copy->GetDirAttributes(), quint32(DDL_DIRECTORY));
    EXPECT_EQ(copy->GetLastSelectedItemData(), 7u);
}

} // namespace
