// The HRN matrix of a scoring template as the application lays it out in a table: headers of
// the function ranges and the severity values, one drop-down cell per pair on its value's colour.
#include "AppServicesFixture.h"

#include "controls/grid/CTableCtrl.h"
#include "controls/grid/combo_cell_data.h"
#include "platform/ColorRef.h"
#include "riskdata/userDefHRN.h"

#include <QComboBox>

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

using namespace RisksAssessmentSpace;
using CustomUICtrls::combo_cell_data;
using CustomUICtrls::CTableCtrl;

namespace {

constexpr quint32 Yellow = 0x00FFFF; // light: black text
constexpr quint32 Navy = 0x800000;   // dark: white text
constexpr quint32 Lime = 0x00FF00;   // light: black text
constexpr quint32 Grey = 0x808080;   // no value: luma 0.502, black text
constexpr quint32 Black = 0x000000;
constexpr quint32 White = 0xFFFFFF;

class HRNMatrixTable : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        table.resize(600, 400);
        scoring.ClearScoring(0);
        mapOfFactors severity;
        severity.AddFactorValue(1, descAndFactor(QStringLiteral("Slight"), QStringLiteral("First aid"), 1));
        severity.AddFactorValue(2, descAndFactor(QStringLiteral("Serious"), QStringLiteral("Lost time"), 2.5));
        severity.AddFactorValue(3, descAndFactor(QStringLiteral("Fatal"), QStringLiteral("One death"), 10));
        ASSERT_EQ(scoring.AddFactorMap(1, severity), 1);
        mapOfFactors exposure;
        exposure.AddFactorValue(1, descAndFactor(QStringLiteral("Rare"), QString(), 1));
        ASSERT_EQ(scoring.AddFactorMap(2, exposure), 1);
        ASSERT_EQ(scoring.AddFactorMap(3, mapOfFactors()), 1);
        ASSERT_EQ(scoring.SetSeverityFactor(1), 1);
        ASSERT_EQ(scoring.SetFunctionFactor(3, QStringLiteral("F2")), 1);
        userDefHRN::FuncRangeVector ranges;
        ranges.push_back(std::make_unique<min_max_range>(QStringLiteral("Low"), 0, 10, 0));
        ranges.push_back(std::make_unique<min_max_range>(QStringLiteral("High"), 10, 20.5, 0));
        ASSERT_TRUE(scoring.ReplaceFuncRanges(ranges));
        scoring.AddHRNMatrixValue(QStringLiteral("Tolerable"), tolerable, Yellow);
        scoring.AddHRNMatrixValue(QStringLiteral("Intolerable"), intolerable, Navy);
        scoring.AddHRNMatrixValue(QStringLiteral("Withdrawn"), withdrawn, Lime);
        const int cells[] = {tolerable, intolerable, withdrawn, tolerable, intolerable, intolerable};
        ASSERT_EQ(scoring.SetHRNMatrixValues(cells, 3, 2), 1);
        // A value the template no longer defines leaves its cells without one.
        ASSERT_EQ(scoring.DeleteHRNMatrixValue(withdrawn), 1);
    }

    int fill(int editable, const IAppInterface::HRNMatrixComboFiller& filler = {})
    {
        return host->FillHRNMatrixTable(&table, scoring, editable, filler);
    }
    combo_cell_data* bodyCell(unsigned row, unsigned col) const
    {
        return dynamic_cast<combo_cell_data*>(table.GetCell(row, col));
    }

    CTableCtrl table;
    userDefHRN scoring;
    int tolerable = 0, intolerable = 0, withdrawn = 0;
};

struct MatrixCellCase
{
    unsigned row, col;
    const char* text; // null: the template's text for no value
    int code;
    quint32 background, textColour;
};

} // namespace

TEST_F(HRNMatrixTable, EachCellShowsItsValueOnItsColourInText)
{
    ASSERT_EQ(fill(1), 3);
    ASSERT_EQ(table.GetRowCount(), 4);
    ASSERT_EQ(table.GetColCount(), 3);
    EXPECT_FALSE(table.HasFixedRowHeaders());
    EXPECT_FALSE(table.HasFixedColHeaders());

    const MatrixCellCase cases[] = {
        {1, 1, "Tolerable", tolerable, Yellow, Black},
        {1, 2, "Intolerable", intolerable, Navy, White},
        {2, 1, nullptr, -1, Grey, Black},
        {2, 2, "Tolerable", tolerable, Yellow, Black},
        {3, 1, "Intolerable", intolerable, Navy, White},
        {3, 2, "Intolerable", intolerable, Navy, White},
    };
    for (const MatrixCellCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "cell " << c.row << "," << c.col);
        const combo_cell_data* cell = bodyCell(c.row, c.col);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->GetText(), c.text ? QString::fromLatin1(c.text) : scoring.GetHRNName(-1));
        EXPECT_EQ(cell->GetItemData(), quint32(c.code));
        EXPECT_EQ(cell->GetLastSelectedItemData(), quint32(c.code));
        EXPECT_EQ(cell->GetBkColor(), c.background);
        EXPECT_EQ(cell->GetTextColor(), c.textColour);
        EXPECT_EQ(cell->GetBkFillStyle(), CustomUICtrls::base_cell_table::fillSolid);
    }
    EXPECT_EQ(table.GetCell(0, 0), nullptr) << "the corner stays empty";
    EXPECT_TRUE(table.IsEditable());
}

TEST_F(HRNMatrixTable, HeadersNameTheRangesAndTheSeverityValues)
{
    ASSERT_EQ(fill(1), 3);
    const std::pair<std::pair<unsigned, unsigned>, QString> headers[] = {
        {{0, 1}, QStringLiteral("1 - Low\r\n(0 - 10)")},
        {{0, 2}, QStringLiteral("2 - High\r\n(10 - 20.5)")},
        {{1, 0}, QStringLiteral("1 - Slight\nFirst aid")},
        {{2, 0}, QStringLiteral("2.5 - Serious\nLost time")},
        {{3, 0}, QStringLiteral("10 - Fatal\nOne death")},
    };
    const quint32 face = fromQColor(table.palette().color(QPalette::Active, QPalette::Button));
    const quint32 text = fromQColor(table.palette().color(QPalette::Active, QPalette::WindowText));
    for (const auto& [position, expected] : headers) {
        const auto* cell = table.GetCell(position.first, position.second);
        ASSERT_NE(cell, nullptr) << position.first << "," << position.second;
        EXPECT_EQ(cell->GetText(), expected);
        EXPECT_EQ(cell->GetBkColor(), face);
        EXPECT_EQ(cell->GetTextColor(), text);
        EXPECT_EQ(cell->IsTxtEditable(), 0);
        EXPECT_EQ(cell->GetFont(), host->GetFont());
        EXPECT_EQ(dynamic_cast<const combo_cell_data*>(cell), nullptr);
    }
}

TEST_F(HRNMatrixTable, ADisabledTableGreysEveryText)
{
    table.setEnabled(false);
    ASSERT_EQ(fill(1), 3);
    const quint32 grey = fromQColor(table.palette().color(QPalette::Disabled, QPalette::Text));
    for (unsigned row = 0; row < 4; ++row)
        for (unsigned col = 0; col < 3; ++col)
            if (const auto* cell = table.GetCell(row, col)) {
                EXPECT_EQ(cell->GetTextColor(), grey) << row << "," << col;
            }
}

TEST_F(HRNMatrixTable, WithoutAMatrixTheTableIsEmpty)
{
    // A filled table is emptied first.
    ASSERT_EQ(fill(1), 3);
    struct Case
    {
        const char* what;
        std::function<void(userDefHRN&)> spoil;
        int rows;
        bool editable; // while the template defines matrix values
    };
    const Case cases[] = {
        {"no function factor", [](userDefHRN& s) { s.SetFunctionFactor(0, QString()); }, -1, true},
        {"no severity factor", [](userDefHRN& s) { s.SetSeverityFactor(0); }, -1, true},
        {"no severity values", [](userDefHRN& s) { s.GetMapByType(1)->Clear(); }, -1, true},
        {"no ranges", [](userDefHRN& s) { s.ReplaceFuncRanges({}); }, -1, true},
        {"no matrix values", [](userDefHRN& s) { s.ClearHRNMatValues(); }, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        userDefHRN spoilt(scoring);
        c.spoil(spoilt);
        EXPECT_EQ(host->FillHRNMatrixTable(&table, spoilt, 1, {}), c.rows);
        EXPECT_EQ(table.GetRowCount(), c.rows + 1);
        EXPECT_EQ(table.IsEditable(), c.editable);
    }
    EXPECT_EQ(bodyCell(1, 1)->GetItemData(), quint32(-1)) << "a matrix without values has none in its cells";
    EXPECT_EQ(fill(0), 3);
    EXPECT_FALSE(table.IsEditable()) << "the caller did not allow editing";
    EXPECT_EQ(host->FillHRNMatrixTable(nullptr, scoring, 1, {}), -1);
}

TEST_F(HRNMatrixTable, EveryMatrixCellOpensItsListThroughTheCallersFiller)
{
    std::vector<std::tuple<unsigned, unsigned, unsigned long>> fills;
    table.show();
    ASSERT_EQ(fill(1,
                   [&fills](QWidget* combo, unsigned row, unsigned col, unsigned long code) {
                       fills.emplace_back(row, col, code);
                       qobject_cast<QComboBox*>(combo)->addItem(QStringLiteral("Tolerable"), 1);
                       return 1;
                   }),
              3);
    for (const auto& [row, col] : {std::pair{2u, 2u}, std::pair{2u, 1u}}) {
        combo_cell_data* cell = bodyCell(row, col);
        ASSERT_EQ(cell->OnClick(0, table.GetCellRect(row, col), CustomUICtrls::CellPos{int(row), int(col)},
                                QPoint(5, 5), &table),
                  1);
        ASSERT_NE(table.GetInPlaceEditor(), nullptr);
        CTableCtrl::CloseInPlaceEditor(table.GetInPlaceEditor());
        cell->SetEditing(0);
    }
    using Fill = std::tuple<unsigned, unsigned, unsigned long>;
    EXPECT_EQ(fills, (std::vector<Fill>{{2, 2, quint32(tolerable)}, {2, 1, quint32(-1)}}));

    // Without a filler the cells open nothing.
    ASSERT_EQ(fill(1), 3);
    combo_cell_data* cell = bodyCell(1, 1);
    EXPECT_EQ(cell->IsTxtEditable(), 0);
    EXPECT_EQ(cell->OnClick(0, table.GetCellRect(1, 1), CustomUICtrls::CellPos{1, 1}, QPoint(5, 5), &table), 0);
}
