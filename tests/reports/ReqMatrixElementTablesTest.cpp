#include "DocumentLayoutBuilder.h"
#include "RecordingApp.h"
#include "layout/CLayoutBridge.h"
#include "layout/CLayoutIOModule.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutPictogram.h"
#include "reports/spreadsheets/CExcelWs.h"
#include "reports/spreadsheets/XlsWorkbook.h"
#include "reports/workbooks/ReqMatrix.h"
#include "riskdata/CRiskZone.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <vector>

using namespace LayoutMatrixSpace;
using namespace LayoutFixtureTypes;

namespace {

// The application with the names of the layout's element types.
struct TypeNamesApp : RecordingApp
{
    std::map<int, QString> typeNames{{InputType, "Safety switch"}, {OutputType, "Contactor"},
                                     {FixtureTypes::IOModule, "IO module"}, {ContainerType, "Cabinet"}};
    int GetLayoutElementNameByType(elementDbTypes type, QString& text) const override
    {
        const auto found = typeNames.find(type);
        if (found == typeNames.end())
            return 0;
        text = found->second;
        return 1;
    }
};

struct TablesMatrix : ReqMatrix
{
    using ReqMatrix::EmitBOM;
    using ReqMatrix::EmitElementCodeTable;
    using ReqMatrix::EmitElementList;
    using ReqMatrix::EmitIOModulesInfo;

    TablesMatrix(CMovrekDoc& document, XlsWorkbook& book)
    {
        m_pDoc = &document;
        PrepareFonts(book);
    }
    const XlsFormat* header() const { return m_xfHeaderCenter; }
};

// Access point 7 "Press"; inputs 12 and 14 and a bridge on the layout, cabinet 3 holding
// output 20; input 12 is wired into IO module 30, which drives output 20.
struct ElementTables : ::testing::Test
{
    TypeNamesApp app;
    CMovrekDoc document;
    DocumentLayoutBuilder layout{document};
    XlsWorkbook book;
    XlsWorksheet* sheet = book.AddSheet(QStringLiteral("Sheet"));
    TablesMatrix writer{document, book};
    // Input 3 light blue, output 4 red; the others have no colour.
    const ReqMatrix::ColorMap colours{{InputType, 41}, {OutputType, 10}};

    ElementTables()
    {
        auto point = std::make_unique<RisksAssessmentSpace::CRiskZone>();
        point->SetID(7);
        point->SetDescription(QStringLiteral("Press"));
        document.GetAccessPointsArray().Add(std::move(point));

        auto& first = layout.place<CLayoutInputElement>(12, InputType);
        first.SetUserCode(QStringLiteral("S1"));
        first.SetDescription(QStringLiteral("Door left"));
        first.SetManufacturer(QStringLiteral("Acme"));
        first.SetManufacturerDescription(QStringLiteral("Safety switch AZ16"));
        first.SetReference(QStringLiteral("AZ16"));
        first.SetAccessPointId(7, 0);
        auto& second = layout.place<CLayoutInputElement>(14, InputType);
        second.SetManufacturerDescription(QStringLiteral("Door switch"));
        second.SetReference(QStringLiteral("AZ16"));
        second.SetManufacturer(QStringLiteral("Acme"));
        layout.place<CLayoutBridge>(16, BridgeType).SetReference(QStringLiteral("BR"));
        cabinet = &layout.place<CLayoutContainer>(3, ContainerType);
        cabinet->SetDescription(QStringLiteral("Main cabinet"));
        auto& output = layout.place<CLayoutOutputElement>(20, OutputType, cabinet);
        output.SetDescription(QStringLiteral("Main motor"));
        output.SetManufacturer(QStringLiteral("Relays Inc"));
        output.SetReference(QStringLiteral("K-100"));
        module = &layout.place<CLayoutIOModule>(30, FixtureTypes::IOModule);
        module->SetUserCode(QStringLiteral("IM1"));
        module->SetDescription(QStringLiteral("Safe inputs"));
        module->SetSlot(QStringLiteral("2"));
        layout.link(first, *module);
        layout.link(*module, output);
    }

    // The texts of the sheet's row from column 1 on, as many as asked.
    QStringList row(const XlsWorksheet& on, int index, int count) const
    {
        QStringList texts;
        for (int column = 1; column <= count; ++column)
            texts.append(on.Text(index, column));
        return texts;
    }
    std::optional<quint32> fill(const XlsWorksheet& on, int index, int column) const
    {
        return on.Model().CellsByPosition().at({index + 1, column + 1}).style.fill;
    }

    CLayoutContainer* cabinet = nullptr;
    CLayoutIOModule* module = nullptr;
};

TEST_F(ElementTables, ElementListHasOneRowPerDeviceByContainerAndId)
{
    ASSERT_EQ(writer.EmitElementList(sheet, writer.header(), QStringLiteral("ELEMENT LIST"), &colours, 1, 1), 1);

    EXPECT_EQ(sheet->Text(1, 1), "ELEMENT LIST");
    EXPECT_EQ(row(*sheet, 2, 7), (QStringList{"CODE", "USER CODE", "TYPE", "DESCRIPTION", "MANUFACTURER",
                                              "REFERENCE", "ACCESS POINT"}));
    const std::vector<QStringList> expected{
        {"0003", "", "Cabinet", "Main cabinet", "", "", ""},
        {"0003.20", "", "Contactor", "Main motor", "Relays Inc", "K-100", ""},
        {"0012", "S1", "Safety switch", "Door left", "Acme", "AZ16", "07-Press"},
        {"0014", "", "Safety switch", "Door switch", "Acme", "AZ16", ""},
        {"0030", "IM1", "IO module", "Safe inputs", "", "", ""},
    };
    for (size_t index = 0; index < expected.size(); ++index)
        EXPECT_EQ(row(*sheet, 3 + int(index), 7), expected[index]) << "row " << index;
    EXPECT_TRUE(row(*sheet, 3 + int(expected.size()), 7).join(QString()).isEmpty()) << "the bridge is no device";

    // The code cell shows the type's colour, white for a type without one.
    EXPECT_EQ(fill(*sheet, 3, 1), book.ColorRef(Xls::ColorWhite));
    EXPECT_EQ(fill(*sheet, 4, 1), book.ColorRef(10));
    EXPECT_EQ(fill(*sheet, 5, 1), book.ColorRef(41));
    const auto& merged = sheet->Model().MergedAreas();
    ASSERT_EQ(merged.size(), 1u);
    EXPECT_EQ(merged.front(), QRect(QPoint(2, 2), QPoint(8, 2))) << "the title spans the seven columns";
}

TEST_F(ElementTables, BillOfMaterialsCountsTheDevicesOfEachReference)
{
    // A third device of the first reference, inside the cabinet, and one without reference.
    layout.place<CLayoutInputElement>(15, InputType, cabinet).SetReference(QStringLiteral("AZ16"));
    layout.place<CLayoutInputElement>(17, InputType).SetDescription(QStringLiteral("No product"));

    ASSERT_EQ(writer.EmitBOM(sheet, QStringLiteral("BOM"), &colours, 2, 4), 1);

    EXPECT_EQ(sheet->Text(4, 2), "BOM");
    EXPECT_EQ(sheet->Text(5, 2), "REFERENCE");
    EXPECT_EQ(sheet->Text(5, 5), "QUANTITY");
    const auto line = [&](int index) {
        QStringList texts;
        for (int column = 2; column <= 5; ++column)
            texts.append(sheet->Text(index, column));
        return texts;
    };
    // By reference; the product's description before the element's.
    EXPECT_EQ(line(6), (QStringList{"AZ16", "Acme", "Safety switch AZ16", "3"}));
    // The bridge's reference is left out: a bridge is no device.
    EXPECT_EQ(line(7), (QStringList{"K-100", "Relays Inc", "Main motor", "1"}));
    EXPECT_TRUE(line(8).join(QString()).isEmpty());
}

TEST_F(ElementTables, IOModulesSheetListsTheElementsWiredToEachModule)
{
    app.texts[{"RODEDEZAV_UI", "XLS_IOMODULES"}] = QStringLiteral("E-A MODULE");

    ASSERT_EQ(writer.EmitIOModulesInfo(book, writer.header(), &colours), 1);

    ASSERT_EQ(book.Sheets().size(), 2u);
    const XlsWorksheet& modules = *book.Sheets().back();
    EXPECT_EQ(modules.Name(), "E-A MODULE");
    EXPECT_EQ(modules.Text(1, 1), "E-A MODULE");
    EXPECT_EQ(row(modules, 2, 7),
              (QStringList{"CODE", "USER CODE", "DESCRIPTION", "TYPE", "SLOT", "INPUTS", "OUTPUTS"}));
    EXPECT_EQ(row(modules, 3, 7), (QStringList{"0030", "IM1", "Safe inputs", "IO module", "2", "0012", "0003.20"}));
    EXPECT_EQ(fill(modules, 3, 1), book.ColorRef(Xls::ColorWhite));
    EXPECT_TRUE(row(modules, 4, 7).join(QString()).isEmpty());
}

TEST_F(ElementTables, NoIOModuleNoSheet)
{
    CMovrekDoc withoutModules;
    DocumentLayoutBuilder(withoutModules).place<CLayoutInputElement>(12, InputType);
    TablesMatrix other(withoutModules, book);
    EXPECT_EQ(other.EmitIOModulesInfo(book, writer.header(), &colours), 0);
    EXPECT_EQ(book.Sheets().size(), 1u);
}

TEST_F(ElementTables, CodificationTableShowsEveryColouredType)
{
    ASSERT_EQ(writer.EmitElementCodeTable(sheet, QStringLiteral("CODES"), &colours, 1, 1), 1);

    EXPECT_EQ(row(*sheet, 2, 3), (QStringList{"TYPE ID", "ELEMENT TYPE", "COLOUR"}));
    EXPECT_EQ(row(*sheet, 3, 3), (QStringList{"3", "Safety switch", ""}));
    EXPECT_EQ(row(*sheet, 4, 3), (QStringList{"4", "Contactor", ""}));
    EXPECT_TRUE(row(*sheet, 5, 3).join(QString()).isEmpty());
    EXPECT_EQ(fill(*sheet, 3, 3), book.ColorRef(41));
    EXPECT_EQ(fill(*sheet, 4, 3), book.ColorRef(10));
    EXPECT_NE(book.ColorRef(41), book.ColorRef(10));
}

TEST_F(ElementTables, NothingWithoutSheetOrColourMap)
{
    struct Case
    {
        const char* name;
        std::function<int(XlsWorksheet*, const ReqMatrix::ColorMap*)> write;
    };
    const std::vector<Case> cases{
        {"element list",
         [&](XlsWorksheet* on, const ReqMatrix::ColorMap* map) {
             return writer.EmitElementList(on, writer.header(), QStringLiteral("L"), map, 1, 1);
         }},
        {"BOM", [&](XlsWorksheet* on, const ReqMatrix::ColorMap* map) {
             return writer.EmitBOM(on, QStringLiteral("BOM"), map, 1, 1);
         }},
        {"codification", [&](XlsWorksheet* on, const ReqMatrix::ColorMap* map) {
             return writer.EmitElementCodeTable(on, QStringLiteral("C"), map, 1, 1);
         }},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.write(nullptr, &colours), 0) << c.name;
        EXPECT_EQ(c.write(sheet, nullptr), 0) << c.name;
    }
    EXPECT_EQ(writer.EmitIOModulesInfo(book, writer.header(), nullptr), 0);
    EXPECT_TRUE(sheet->Model().CellsByPosition().empty());
    EXPECT_EQ(book.Sheets().size(), 1u);
}

} // namespace
