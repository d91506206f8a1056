// The manufacturer parameter tables of the PLC and safety relay editors: numbering, deletion,
// storing, value lists and the replacement from the PLC database.
#include "AppServicesFixture.h"
#include "MatrixLayoutFixture.h"
#include "TestData.h"

#include "controls/CListCtrlEx.h"
#include "layout/CLayoutPLC.h"
#include "layout/CLayoutSafetyRelay.h"
#include "layoutui/CPLCsDbManager.h"
#include "modules/reqmatrix/dialogs/CManufacturerParamTables.h"
#include "platform/MessageBoxStyles.h"

#include <QComboBox>
#include <QHeaderView>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

using namespace LayoutMatrixSpace;
using LayoutMatrixUI::CManufacturerParamTables;

namespace ManufacturerParamTablesTest {

using ParamMap = CManufacturerParamTables::ParamMap;
using Rows = std::vector<std::vector<QString>>;
constexpr int Inputs = CManufacturerParamTables::Inputs;
constexpr int Outputs = CManufacturerParamTables::Outputs;

// The tables of a PLC or relay editor over working maps, on a dialog of their own.
class ParamTables : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        logOnEditor();
    }

    std::unique_ptr<CManufacturerParamTables> open(CManufacturerParamTables::Kind kind, const CParamData* element)
    {
        auto tables = std::make_unique<CManufacturerParamTables>(kind, editor);
        tables->SetElement(element);
        tables->SetMaps(&inputs, &outputs);
        if (kind == CManufacturerParamTables::RelayTables)
            tables->SetValues(&inputValues, &outputValues);
        tables->SetupColumns();
        tables->SynchroniseValues();
        tables->Fill();
        return tables;
    }
    // Every row's cells, then its number.
    static Rows rows(const CManufacturerParamTables& tables, int selector)
    {
        const CustomUICtrls::CListCtrlEx& list = *tables.Table(selector);
        Rows shown;
        for (int row = 0; row < list.GetItemCount(); ++row) {
            std::vector<QString> cells;
            for (int column = 0; column < list.GetColumnCount(); ++column)
                cells.push_back(list.GetItemText(row, column));
            cells.push_back(QString::number(list.GetItemData(row)));
            shown.push_back(cells);
        }
        return shown;
    }
    static void select(CManufacturerParamTables& tables, int selector, std::initializer_list<int> rowsToSelect)
    {
        CustomUICtrls::CListCtrlEx& list = *tables.Table(selector);
        list.clearSelection();
        for (int row : rowsToSelect)
            list.SelectItem(row, true);
    }
    // Types the text into the cell's in-place editor and ends the edit with the key.
    static void typeInto(CManufacturerParamTables& tables, int selector, int row, int column, const QString& text,
                         Qt::Key endKey = Qt::Key_Return)
    {
        CustomUICtrls::CListCtrlEx& list = *tables.Table(selector);
        ASSERT_TRUE(list.DisplayEditor(row, column));
        auto* field = qobject_cast<QLineEdit*>(list.GetEditor());
        ASSERT_NE(field, nullptr);
        field->selectAll();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, endKey);
    }
    // The PLC database holds the shipped sample; the manager chooses its first manufacturer,
    // "Generic Compact Safety Controller", and closes with the answer.
    void scriptDatabaseChoice(int answer)
    {
        const QString copy = folder.filePath(QStringLiteral("GenericPLCs.mdb"));
        ASSERT_TRUE(QFile::copy(testProgramFolder() + QStringLiteral("/../bin/PLCs/GenericPLCs.mdb"), copy));
        ASSERT_EQ(host->GetPLCsDb().Open(copy), 1);
        host->modal = [this, answer](QDialog& dialog) {
            auto* manager = qobject_cast<LayoutMatrixUI::CPLCsDbManager*>(&dialog);
            EXPECT_NE(manager, nullptr) << "the PLC database manager runs";
            if (!manager)
                return int(MsgBox::IDCANCEL);
            ++managersRun;
            manager->GetManufacturerCombo()->setCurrentIndex(0);
            manager->OnCbnSelchangeManufacturer();
            return answer;
        };
    }

    QDialog editor;
    QTemporaryDir folder;
    ParamMap inputs;
    ParamMap outputs;
    PLCCfgParams inputValues;
    PLCCfgParams outputValues;
    int managersRun = 0;
};

TEST_F(ParamTables, PLCColumnsAndRelayColumnsWithTheirDefaultTitles)
{
    CLayoutPLC plc;
    const auto plcTables = open(CManufacturerParamTables::PLCTables, &plc);
    const CustomUICtrls::CListCtrlEx& plcList = *plcTables->Table(Inputs);
    ASSERT_EQ(plcList.GetColumnCount(), 2);
    EXPECT_EQ(plcList.GetColumnHeading(0), QStringLiteral("Param. Nº"));
    EXPECT_EQ(plcList.GetColumnHeading(1), QStringLiteral("Description"));
    EXPECT_EQ(plcList.GetColumnWidth(0), 100);
    EXPECT_TRUE(plcList.IsColumnReadOnly(0));
    EXPECT_FALSE(plcList.IsColumnReadOnly(1));

    CLayoutSafetyRelay relay;
    const auto relayTables = open(CManufacturerParamTables::RelayTables, &relay);
    const CustomUICtrls::CListCtrlEx& relayList = *relayTables->Table(Outputs);
    ASSERT_EQ(relayList.GetColumnCount(), 3);
    EXPECT_EQ(relayList.GetColumnHeading(1), QStringLiteral("Functional Description"));
    EXPECT_EQ(relayList.GetColumnHeading(2), QStringLiteral("Value"));
    // 60 pixels at least, and the number's heading whole.
    EXPECT_GE(relayList.GetColumnWidth(0), std::max(60, relayList.header()->sectionSizeHint(0)));
}

// Numbers go on from the largest; rows are labelled by position, not by number.
TEST_F(ParamTables, PLCAddNumbersFromTheLargestAndLabelsRowsByPosition)
{
    CLayoutPLC plc;
    const auto tables = open(CManufacturerParamTables::PLCTables, &plc);
    tables->Add(Inputs);
    tables->Add(Inputs);
    EXPECT_EQ(rows(*tables, Inputs), (Rows{{"Param 1", "", "1"}, {"Param 2", "", "2"}}));
    select(*tables, Inputs, {0});
    tables->Delete(Inputs);
    tables->Add(Inputs);
    EXPECT_EQ(rows(*tables, Inputs), (Rows{{"Param 1", "", "2"}, {"Param 2", "", "3"}}));
    EXPECT_TRUE(tables->Deleted(Inputs).empty()) << "the PLC had none of these parameters";
    tables->Store();
    EXPECT_EQ(inputs, (ParamMap{{2, ""}, {3, ""}}));
    EXPECT_TRUE(outputs.empty());
}

TEST_F(ParamTables, PLCDeletionListsOnlyTheNumbersThePLCItselfHasOnceEach)
{
    MatrixLayout layout;
    layout.plc->GetParamMap(CParamData::InputParams, inputs);
    layout.plc->GetParamMap(CParamData::OutputParams, outputs);
    const auto tables = open(CManufacturerParamTables::PLCTables, layout.plc);
    ASSERT_EQ(rows(*tables, Inputs), (Rows{{"Param 1", "Input address", "1"}, {"Param 2", "Test pulse", "2"}}));
    tables->Add(Inputs);
    select(*tables, Inputs, {2});
    tables->Delete(Inputs);
    EXPECT_TRUE(tables->Deleted(Inputs).empty()) << "a row added since the editor opened";
    select(*tables, Inputs, {0});
    tables->Delete(Inputs);
    select(*tables, Outputs, {0});
    tables->Delete(Outputs);
    EXPECT_EQ(tables->Deleted(Inputs), std::vector<quint32>{1});
    EXPECT_EQ(tables->Deleted(Outputs), std::vector<quint32>{1});
    EXPECT_EQ(rows(*tables, Inputs), (Rows{{"Param 1", "Test pulse", "2"}}));
    EXPECT_EQ(inputs.size(), 3u) << "the map keeps its entries until the next store";
    tables->Store();
    EXPECT_EQ(inputs, (ParamMap{{2, "Test pulse"}}));
    EXPECT_TRUE(outputs.empty());
}

TEST_F(ParamTables, WithoutItsElementNothingIsDeleted)
{
    inputs = {{1, "Input address"}};
    const auto tables = open(CManufacturerParamTables::PLCTables, nullptr);
    select(*tables, Inputs, {0});
    tables->Delete(Inputs);
    EXPECT_EQ(rows(*tables, Inputs).size(), 1u);
}

// Sorting by description moves rows, but each keeps its number; edits reach the map on store.
TEST_F(ParamTables, APLCTableSortedByDescriptionStoresTheSameNumbersWithTheEditedTexts)
{
    CLayoutPLC plc;
    inputs = {{1, "beta"}, {2, "alpha"}, {5, "gamma"}};
    const auto tables = open(CManufacturerParamTables::PLCTables, &plc);
    CustomUICtrls::CListCtrlEx& list = *tables->Table(Inputs);
    ASSERT_TRUE(list.SortOnColumn(1, false));
    ASSERT_NE(list.GetItemData(0), 1u) << "the rows left their number order";
    const int alpha = list.GetItemText(0, 1) == QStringLiteral("alpha") ? 0 : 2;
    ASSERT_EQ(list.GetItemText(alpha, 1), QStringLiteral("alpha"));
    typeInto(*tables, Inputs, alpha, 1, QStringLiteral("alpha edited"));
    typeInto(*tables, Inputs, 2 - alpha, 1, QStringLiteral("dropped"), Qt::Key_Escape);
    tables->Store();
    EXPECT_EQ(inputs, (ParamMap{{1, "beta"}, {2, "alpha edited"}, {5, "gamma"}}));
}

TEST_F(ParamTables, ARelayIsStoredRenumberedFromZeroWithTheValuesFollowingTheirRows)
{
    CLayoutSafetyRelay relay;
    inputs = {{1, "S12"}, {2, "S22"}, {3, "S34"}};
    inputValues.Add(1, QStringLiteral("a"));
    inputValues.Add(2, QStringLiteral("b"));
    inputValues.Add(3, QStringLiteral("c"));
    const auto tables = open(CManufacturerParamTables::RelayTables, &relay);
    EXPECT_EQ(rows(*tables, Inputs),
              (Rows{{"Param 1", "S12", "a", "1"}, {"Param 2", "S22", "b", "2"}, {"Param 3", "S34", "c", "3"}}));
    typeInto(*tables, Inputs, 1, 2, QStringLiteral("b2"));
    tables->Store();
    EXPECT_EQ(inputs, (ParamMap{{0, "S12"}, {1, "S22"}, {2, "S34"}}));
    EXPECT_EQ(inputValues.GetMap(), (ParamMap{{0, "a"}, {1, "b2"}, {2, "c"}}));
}

TEST_F(ParamTables, ARelayWhoseValuesAreFewerThanItsParametersOpensWithEveryValueEmpty)
{
    CLayoutSafetyRelay relay;
    inputs = {{1, "S12"}, {2, "S22"}};
    inputValues.Add(1, QStringLiteral("a"));
    outputs = {{1, "13-14"}};
    outputValues.Add(1, QStringLiteral("kept"));
    const auto tables = open(CManufacturerParamTables::RelayTables, &relay);
    EXPECT_EQ(inputValues.GetMap(), (ParamMap{{1, ""}, {2, ""}}));
    EXPECT_EQ(rows(*tables, Inputs), (Rows{{"Param 1", "S12", "", "1"}, {"Param 2", "S22", "", "2"}}));
    EXPECT_EQ(rows(*tables, Outputs), (Rows{{"Param 1", "13-14", "kept", "1"}})) << "counts that agree stay";
}

// The value lists agree in count with the maps, so they are shown as they are.
TEST_F(ParamTables, RelayAddNumbersByRowCountAndShowsTheValueHeldForTheNumber)
{
    CLayoutSafetyRelay relay;
    inputs = {{5, "S12"}};
    inputValues.Add(2, QStringLiteral("two"));
    outputs = {{7, "13-14"}};
    outputValues.Add(1, QStringLiteral("one"));
    const auto tables = open(CManufacturerParamTables::RelayTables, &relay);
    tables->Add(Inputs);
    tables->Add(Outputs);
    EXPECT_EQ(rows(*tables, Inputs), (Rows{{"Param 1", "S12", "", "5"}, {"Param 2", "", "two", "2"}}));
    EXPECT_EQ(rows(*tables, Outputs), (Rows{{"Param 1", "13-14", "", "7"}, {"Param 2", "", "one", "1"}}));
}

TEST_F(ParamTables, APLCReplacedFromTheDatabaseTakesTheChosenPLCsParametersAndListsItsOwnAsDeleted)
{
    MatrixLayout layout;
    layout.plc->GetParamMap(CParamData::InputParams, inputs);
    layout.plc->GetParamMap(CParamData::OutputParams, outputs);
    const auto tables = open(CManufacturerParamTables::PLCTables, layout.plc);
    tables->Add(Inputs);
    select(*tables, Inputs, {0});
    tables->Delete(Inputs);
    scriptDatabaseChoice(MsgBox::IDOK);

    EXPECT_TRUE(tables->ReplaceFromDatabase());

    EXPECT_EQ(managersRun, 1);
    EXPECT_EQ(inputs, (ParamMap{{1, "Input terminal"}, {2, "Input filter time (ms)"}}));
    EXPECT_EQ(outputs, (ParamMap{{1, "Output terminal"}, {2, "Output test pulses"}}));
    EXPECT_EQ(rows(*tables, Inputs),
              (Rows{{"Param 1", "Input terminal", "1"}, {"Param 2", "Input filter time (ms)", "2"}}));
    EXPECT_EQ(tables->Deleted(Inputs), (std::vector<quint32>{1, 2})) << "the added 3 was never the PLC's";
    EXPECT_EQ(tables->Deleted(Outputs), std::vector<quint32>{1});
    EXPECT_EQ(tables->Replaced(), 1);
}

TEST_F(ParamTables, ARelayReplacedFromTheDatabaseHasEveryValueEmpty)
{
    CLayoutSafetyRelay relay;
    inputs = {{1, "S12"}};
    inputValues.Add(1, QStringLiteral("a"));
    const auto tables = open(CManufacturerParamTables::RelayTables, &relay);
    scriptDatabaseChoice(MsgBox::IDOK);
    EXPECT_TRUE(tables->ReplaceFromDatabase());
    EXPECT_EQ(inputValues.GetMap(), (ParamMap{{1, ""}, {2, ""}}));
    EXPECT_EQ(outputValues.GetMap(), (ParamMap{{1, ""}, {2, ""}}));
    EXPECT_EQ(rows(*tables, Outputs),
              (Rows{{"Param 1", "Output terminal", "", "1"}, {"Param 2", "Output test pulses", "", "2"}}));
    EXPECT_EQ(tables->Replaced(), 0) << "only a PLC editor hands the flag back";
}

TEST_F(ParamTables, ACancelledDatabaseChoiceChangesNothing)
{
    MatrixLayout layout;
    layout.plc->GetParamMap(CParamData::InputParams, inputs);
    const ParamMap before = inputs;
    const auto tables = open(CManufacturerParamTables::PLCTables, layout.plc);
    scriptDatabaseChoice(MsgBox::IDCANCEL);
    EXPECT_FALSE(tables->ReplaceFromDatabase());
    EXPECT_EQ(managersRun, 1);
    EXPECT_EQ(inputs, before);
    EXPECT_TRUE(tables->Deleted(Inputs).empty());
    EXPECT_EQ(tables->Replaced(), 0);
    EXPECT_EQ(rows(*tables, Inputs).size(), 2u);
}

} // namespace ManufacturerParamTablesTest
