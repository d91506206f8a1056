#include "AppServicesFixture.h"
#include "MouseInput.h"
#include "app/MenuTranslator.h"
#include "controls/grid/cell_cimg.h"
#include "controls/grid/cell_multi_cell.h"
#include "layout/CLayoutESSElement.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutPLC.h"
#include "layoutui/CLayoutViewBasic.h"
#include "plcalc/diagram/CPLDiagramData.h"
#include "plcalc/pages/CPLGfxGrid.h"
#include "platform/ColorRef.h"
#include "serialization/CPicture.h"

#include <QMenu>
#include <QScopeGuard>

#include <memory>
#include <vector>

using CustomUICtrls::base_cell_table;
using CustomUICtrls::cell_cimg;
using CustomUICtrls::cell_multi_cell;
using CustomUICtrls::NMTABLECELL;
using LayoutMatrixSpace::CLayoutElement;
using LayoutMatrixSpace::CLayoutObject;
using PerformanceLevelCalculation::CPLGfxGrid;

namespace {

// A layout view that records what the grid asks of it.
class RecordingLayoutView : public LayoutMatrixUI::CLayoutViewBasic
{
public:
    struct Selection
    {
        const CLayoutObject* object;
        int clearFirst;
        int show;
        bool operator==(const Selection&) const = default;
    };

    void UnSelectAll() override { calls.push_back({nullptr, -1, -1}); }
    int SelectElement(CLayoutObject* object, int clearFirst, int show) override
    {
        calls.push_back({object, clearFirst, show});
        return 1;
    }

    std::vector<Selection> calls;
};

// Three safety functions over four layout elements: a door switch (10) carrying subsystem 1,
// a PLC (20) carrying the directly given subsystem 2, a contactor (30) carrying subsystem 3
// and a second contactor (31) with no subsystem. Function 5 (access point 1, drive type STO)
// is complete; 6 (access point 2, a type not in the table) has no inputs; 7 (access point 1)
// ends in the contactor without PL data.
class PLGfxGridTest : public AppServicesFixture
{
protected:
    static constexpr quint32 Red = 0x0000FF;
    static constexpr quint32 LabelBlue = 0xFF8000;

    void SetUp() override
    {
        AppServicesFixture::SetUp();
        savedColors = CustomUICtrls::CTableCtrl::m_colors;
        savedSchema = CustomUICtrls::CTableCtrl::m_colorSchema;
        insert("MOVREK_UI", {{"LABEL_OTHER", "Other type"}});
        insert("PL_UI", {{"LABEL_NOCOMPONENTS", "No components"}, {"LABEL_MISSINGPLDATA", "PL data missing"}});

        door = place<LayoutMatrixSpace::CLayoutInputElement>(10, 1, {1});
        door->SetUserCode(QStringLiteral("B10"));
        door->SetDescription(QStringLiteral("Door switch"));
        door->SetLocation(QStringLiteral("Gate"));
        door->SetLabelBkColor(LabelBlue);
        plc = place<LayoutMatrixSpace::CLayoutPLC>(20, 25, {2});
        plc->SetUserCode(QStringLiteral("K20"));
        contactor = place<LayoutMatrixSpace::CLayoutOutputElement>(30, 60, {3});
        contactor->SetUserCode(QStringLiteral("Q30"));
        bare = place<LayoutMatrixSpace::CLayoutOutputElement>(31, 60, {});
        bare->SetUserCode(QStringLiteral("Q31"));
        model.SetLayoutElementList(&layout);

        // Subsystem 1 stands on the contactor and on the door switch, listed in that order.
        addElement(1, 30);
        addElement(2, 10);
        auto& input = model.GetMapOfSubsystems()[1];
        input.SetName(QStringLiteral("Door SB"));
        input.SetReference(QStringLiteral("XS-1"));
        input.SetManufacturer(QStringLiteral("Acme"));
        input.SetCategory(PerformanceLevelCalculation::Category3);
        input.SetPL('d');
        for (long id : {1L, 2L}) {
            PerformanceLevelCalculation::BloquePLGfx block;
            block.AddElementRefToBl(id);
            input.GetFirstChannelGfx()->AddBlock(block);
        }
        auto& logic = model.GetMapOfSubsystems()[2];
        logic.SetName(QStringLiteral("PLC SB"));
        logic.SetPLFrom(PerformanceLevelCalculation::PLDirect);
        logic.SetPL('e');
        auto& output = model.GetMapOfSubsystems()[3];
        output.SetName(QStringLiteral("Contactors"));
        output.SetCategory(PerformanceLevelCalculation::Category1);
        output.SetPL('c');

        function(5, 1, 1, "Door stop");
        function(6, 2, -1, "Gate");
        function(7, 1, 99, "Reset");
        relate(functions[5].inputs, door);
        relate(functions[5].logic, plc);
        relate(functions[5].outputs, contactor);
        relate(functions[6].logic, plc);
        relate(functions[6].outputs, contactor);
        relate(functions[7].inputs, door);
        relate(functions[7].logic, plc);
        relate(functions[7].outputs, bare);

        grid = std::make_unique<CPLGfxGrid>();
        grid->resize(900, 600);
        grid->SetViewFinder([this] { return &view; });
    }

    // The colours are every table's: a test that changes the schema leaves them as they were.
    void TearDown() override
    {
        grid.reset();
        CustomUICtrls::CTableCtrl::m_colors = savedColors;
        CustomUICtrls::CTableCtrl::m_colorSchema = savedSchema;
        AppServicesFixture::TearDown();
    }

    template <class Element>
    Element* place(long id, int type, std::initializer_list<long> subsystems)
    {
        auto* element = new Element;
        element->SetId(id);
        element->SetType(type, nullptr);
        element->SetRect(QRect(int(id) * 100, 0, 50, 50));
        for (long subsystem : subsystems)
            element->GetSBRefs()->IdRefAdd(subsystem);
        owned.emplace_back(element);
        layout.push_back(element);
        return element;
    }

    void addElement(long id, long layoutId)
    {
        PerformanceLevelCalculation::BElement element;
        element.SetLayoutElementId(layoutId);
        model.GetMapOfElements()[id] = element;
    }

    void function(long id, qint32 accessPoint, int type, const char* name)
    {
        auto& function = model.GetSafetyFunctionMap()[id];
        function.SetName(QString::fromLatin1(name));
        function.SetAccessPointId(accessPoint);
        function.SetIEC61800Type(type);
        functions[id].pSafetyFunction = &function;
    }

    // The relation's object is the element's own link stand-in: any layout object will do.
    void relate(CPLGfxGrid::RelationMap& relations, CLayoutElement* element)
    {
        relations[element->GetId()] = {element, element};
    }

    unsigned populate(int editable = 1) { return grid->Populate(-1, -1, functions, &model, editable, 1); }

    cell_multi_cell* relationCell(unsigned row, CPLGfxGrid::colNames column) const
    {
        return dynamic_cast<cell_multi_cell*>(grid->GetCell(row, grid->GetColumnIndexById(column)));
    }

    // The sub-cell clicked, reported as the table reports it.
    long click(base_cell_table* subCell, QWidget* from = nullptr)
    {
        NMTABLECELL record;
        record.hdr.code = CustomUICtrls::TableNotify::SubCellClick;
        record.hdr.hwndFrom = from ? from : grid.get();
        record.cell = subCell;
        long result = -5;
        grid->OnSubCellClick(record, &result);
        return result;
    }

    std::vector<std::unique_ptr<CLayoutObject>> owned;
    LayoutMatrixSpace::CLayoutObjectList layout;
    PerformanceLevelCalculation::CPLDiagramData model;
    CPLGfxGrid::ArchitectureMap functions;
    CLayoutElement* door = nullptr;
    CLayoutElement* plc = nullptr;
    CLayoutElement* contactor = nullptr;
    CLayoutElement* bare = nullptr;
    RecordingLayoutView view;
    std::unique_ptr<CPLGfxGrid> grid;
    CustomUICtrls::tableDisplayConfig savedColors;
    quint8 savedSchema = 0;
};

QAction* commandOf(QMenu& menu, int command)
{
    for (QAction* action : menu.actions())
        if (MenuTranslator::CommandId(action) == command)
            return action;
    return nullptr;
}

} // namespace

TEST_F(PLGfxGridTest, ShowsARowPerFunctionNamedByIdTypeAndName)
{
    ASSERT_EQ(populate(), 3u);
    EXPECT_EQ(grid->GetRowCount(), 4);
    QStringList headers;
    for (unsigned col = 0; col < 4; ++col) {
        headers << grid->GetCell(0, col)->GetText();
        EXPECT_EQ(grid->GetCell(0, col)->GetItemData(), col);
    }
    EXPECT_EQ(headers.join(QLatin1Char('|')), QStringLiteral("Safety Function|Inputs|Logic|Outputs"));
    EXPECT_EQ(grid->GetRowHeight(0), grid->GetHeaderHeight());
    EXPECT_GT(grid->GetHeaderHeight(), 0);

    const QStringList expected{QStringLiteral("5 (STO) - Door stop"), QStringLiteral("6 (Other type) - Gate"),
                               QStringLiteral("7 (Other type) - Reset")};
    for (unsigned row = 1; row <= 3; ++row) {
        EXPECT_EQ(grid->GetCell(row, 0)->GetText(), expected[int(row) - 1]) << row;
        EXPECT_EQ(grid->GetSafetyFunctionIdByRow(row), long(4 + row));
    }
    EXPECT_EQ(grid->GetSafetyFunctionIdByRow(0), -1);
    EXPECT_EQ(grid->GetSafetyFunctionIdByRow(4), -1);
    EXPECT_EQ(grid->GetColumnIndexById(CPLGfxGrid::colOutputs), 3u);
    EXPECT_EQ(grid->GetColumnIndexById(9), unsigned(-1));
}

TEST_F(PLGfxGridTest, ElementsShowTheirTextsAndBesideThemTheirSubsystems)
{
    populate();
    cell_multi_cell* inputs = relationCell(1, CPLGfxGrid::colInputs);
    ASSERT_NE(inputs, nullptr);
    EXPECT_EQ(inputs->GetSubRowsCount(), 1u);
    EXPECT_EQ(inputs->GetSubColsCount(), 2u);
    EXPECT_EQ(inputs->GetItemData(), 5u);
    EXPECT_EQ(inputs->GetItemDataPtr(), &functions[5].inputs);

    const base_cell_table* element = inputs->GetSubCell(0, 0);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->GetText(), QStringLiteral("B10\r\nDoor switch\r\nGate\r\n"));
    EXPECT_EQ(element->GetItemData(), 2u);
    EXPECT_EQ(element->GetItemDataPtr(), &functions[5].inputs.at(10));
    EXPECT_FALSE(element->IsTxtEditable());

    // Each subsystem's lines: name, the reference and manufacturer it has, the channels its
    // category needs unless its PL is given directly, its PL.
    struct Case
    {
        CPLGfxGrid::colNames column;
        const char* lines;
    };
    for (const Case& c : {Case{CPLGfxGrid::colInputs, "Door SB\r\nXS-1\r\nAcme\r\nChannels = 2\r\nPL: d"},
                          Case{CPLGfxGrid::colLogic, "PLC SB\r\nPL: e"},
                          Case{CPLGfxGrid::colOutputs, "Contactors\r\nChannels = 1\r\nPL: c"}}) {
        cell_multi_cell* cell = relationCell(1, c.column);
        ASSERT_NE(cell, nullptr) << c.lines;
        auto* subsystems = dynamic_cast<cell_multi_cell*>(cell->GetSubCell(0, 1));
        ASSERT_NE(subsystems, nullptr) << c.lines;
        ASSERT_EQ(subsystems->GetSubRowsCount(), 1u);
        EXPECT_EQ(subsystems->GetSubCell(0, 0)->GetText(), QString::fromLatin1(c.lines));
        EXPECT_EQ(subsystems->GetSubCell(0, 0)->GetItemData(), 1u);
    }
}

TEST_F(PLGfxGridTest, RowsMissingPLDataAreRedAndTheOthersAlternate)
{
    // The dark schema's base colour, which lightening changes (white would stay white).
    RisksAssessmentSpace::CPreferencesConfiguration preferences = host->GetPreferences();
    preferences.SetColorSchema(1);
    host->SetPreferences(preferences);
    grid = std::make_unique<CPLGfxGrid>();
    populate();
    const quint32 base = CustomUICtrls::CTableCtrl::m_colors.cellBkColor;
    auto lighter = [](int channel) { return channel + int((255 - channel) * 0.1); };
    const quint32 even = RGBValue(lighter(GetRValue(base)), lighter(GetGValue(base)), lighter(GetBValue(base)));
    ASSERT_NE(even, base);

    // Row 1 is complete; row 2 has no inputs, which is no missing PL data.
    for (unsigned col = 0; col < 4; ++col) {
        EXPECT_EQ(grid->GetCell(1, col)->GetBkColor(), base) << col;
        EXPECT_EQ(grid->GetCell(2, col)->GetBkColor(), even) << col;
    }
    const base_cell_table* noInputs = grid->GetCell(2, 1);
    EXPECT_EQ(noInputs->GetText(), QStringLiteral("No components"));
    EXPECT_EQ(noInputs->GetTextColor(), Red);
    EXPECT_EQ(noInputs->GetItemData(), 0u);
    EXPECT_EQ(noInputs->GetItemDataPtr(), &functions[6].inputs);

    // Row 3 is marked by its output element alone.
    auto* function = dynamic_cast<cell_cimg*>(grid->GetCell(3, 0));
    ASSERT_NE(function, nullptr);
    EXPECT_EQ(function->GetBkColor(), Red);
    EXPECT_EQ(function->GetImgBkColor(), Red);
    EXPECT_EQ(function->GetTextColor(), 0xFFFFFFu);
    EXPECT_NE(dynamic_cast<cell_cimg*>(grid->GetCell(1, 0))->GetImgBkColor(), Red);
    auto* labelled = dynamic_cast<cell_cimg*>(relationCell(1, CPLGfxGrid::colInputs)->GetSubCell(0, 0));
    ASSERT_NE(labelled, nullptr);
    EXPECT_EQ(labelled->GetImgBkColor(), LabelBlue) << "the element's label colour behind its picture";
    auto* element = dynamic_cast<cell_cimg*>(relationCell(3, CPLGfxGrid::colOutputs)->GetSubCell(0, 0));
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->GetText(), QStringLiteral("Q31\r\n\r\n\r\nPL data missing"));
    EXPECT_EQ(element->GetTextColor(), Red);
    EXPECT_EQ(element->GetImgBkColor(), Red);
    EXPECT_EQ(relationCell(3, CPLGfxGrid::colOutputs)->GetSubCell(0, 1)->GetText(), QString())
        << "no subsystems beside an element without any";
}

TEST_F(PLGfxGridTest, FiltersChooseTheRows)
{
    struct Case
    {
        long accessPoint;
        long safetyFunction;
        std::vector<long> shown;
    };
    for (const Case& c : {Case{-1, -1, {5, 6, 7}}, Case{1, -1, {5, 7}}, Case{-1, 6, {6}}, Case{1, 6, {}},
                          Case{3, -1, {}}}) {
        const unsigned rows = grid->Populate(c.accessPoint, c.safetyFunction, functions, &model, 1, 1);
        std::vector<long> shown;
        for (int row = 1; row < grid->GetRowCount(); ++row)
            shown.push_back(grid->GetSafetyFunctionIdByRow(unsigned(row)));
        EXPECT_EQ(shown, c.shown) << c.accessPoint << " " << c.safetyFunction;
        EXPECT_EQ(rows, c.shown.size());
        EXPECT_EQ(grid->GetRowCount(), int(c.shown.size()) + 1) << "the header row stays";
        EXPECT_EQ(grid->GetCell(0, 1)->GetText(), QStringLiteral("Inputs"));
    }
    EXPECT_EQ(grid->Populate(-1, -1, {}, &model, 1, 1), 0u);
    EXPECT_EQ(grid->GetRowCount(), 1);
}

TEST_F(PLGfxGridTest, ACellIsBuiltAgainInItsRow)
{
    populate();
    CPLGfxGrid::RelationMap none;
    ASSERT_EQ(grid->FillOutputColumn(1, 5, none), 1);
    EXPECT_EQ(grid->GetCell(1, 3)->GetText(), QStringLiteral("No components"));
    ASSERT_EQ(grid->FillInputColumn(2, 6, functions[7].inputs), 1);
    EXPECT_EQ(relationCell(2, CPLGfxGrid::colInputs)->GetItemData(), 6u);
    EXPECT_EQ(grid->FillLogicColumn(9, 5, functions[5].logic), 0) << "no such row";
}

TEST_F(PLGfxGridTest, ClickingAnElementSelectsItInTheLayoutView)
{
    populate();
    cell_multi_cell* inputs = relationCell(1, CPLGfxGrid::colInputs);
    EXPECT_EQ(click(inputs->GetSubCell(0, 0)), 1);
    using Selection = RecordingLayoutView::Selection;
    EXPECT_EQ(view.calls, (std::vector<Selection>{{nullptr, -1, -1}, {door, 1, 1}, {door, 0, 0}}));

    // A subsystem selects, in layout-id order, the elements its channels stand on.
    view.calls.clear();
    auto* subsystems = dynamic_cast<cell_multi_cell*>(inputs->GetSubCell(0, 1));
    EXPECT_EQ(click(subsystems->GetSubCell(0, 0)), 1);
    EXPECT_EQ(view.calls, (std::vector<Selection>{{nullptr, -1, -1}, {door, 0, 1}, {contactor, 0, 1}}));

    // A subsystem no element stands on only clears the selection.
    view.calls.clear();
    auto* outputs = dynamic_cast<cell_multi_cell*>(relationCell(1, CPLGfxGrid::colOutputs)->GetSubCell(0, 1));
    EXPECT_EQ(click(outputs->GetSubCell(0, 0)), 1);
    EXPECT_EQ(view.calls, (std::vector<Selection>{{nullptr, -1, -1}}));
}

TEST_F(PLGfxGridTest, OtherClicksSelectNothing)
{
    populate();
    base_cell_table* element = relationCell(1, CPLGfxGrid::colInputs)->GetSubCell(0, 0);
    QWidget other;
    EXPECT_EQ(click(element, &other), 1) << "not the grid's own: ignored";
    EXPECT_TRUE(view.calls.empty());
    EXPECT_EQ(click(nullptr), 0);
    EXPECT_TRUE(view.calls.empty());
    EXPECT_EQ(click(relationCell(3, CPLGfxGrid::colOutputs)->GetSubCell(0, 1)), 0) << "an empty slot";

    grid->SetViewFinder([] { return nullptr; });
    EXPECT_EQ(click(element), 1) << "without a layout view nothing is selected";
}

TEST_F(PLGfxGridTest, AMouseClickOnAnElementReachesTheView)
{
    // The table reports a cell's own clicks only while it is some window's child.
    QWidget window;
    grid->setParent(&window);
    const auto release = qScopeGuard([this] { grid->setParent(nullptr); });
    populate();
    window.show();
    // Sub-cells are placed by the paint.
    grid->grab();
    cell_multi_cell* inputs = relationCell(1, CPLGfxGrid::colInputs);
    const QRect element = inputs->GetSubCellRect(0, 0);
    ASSERT_FALSE(element.isEmpty());
    const QPoint at = element.center();
    // The first click makes the cell active, the second one is the cell's.
    for (int i = 0; i < 2; ++i) {
        SendMouse(grid->viewport(), QEvent::MouseMove, Qt::NoButton, at);
        SendMouse(grid->viewport(), QEvent::MouseButtonPress, Qt::LeftButton, at);
        SendMouse(grid->viewport(), QEvent::MouseButtonRelease, Qt::LeftButton, at);
    }
    using Selection = RecordingLayoutView::Selection;
    EXPECT_EQ(view.calls, (std::vector<Selection>{{nullptr, -1, -1}, {door, 1, 1}, {door, 0, 0}}));
}

TEST_F(PLGfxGridTest, TheContextMenuOnlyFitsColumnsAndRows)
{
    QMenu* menu = grid->GetGridContextMenu();
    ASSERT_NE(menu, nullptr);
    QPoint at;
    grid->OnBeforeShowContextMnu(*menu, at);
    for (int command : {57634, 57637, 57632, 32948})
        EXPECT_FALSE(commandOf(*menu, command)->isEnabled()) << command;
    EXPECT_FALSE(commandOf(*menu, 32947)->isEnabled()) << "no columns yet";
    populate();
    grid->OnBeforeShowContextMnu(*menu, at);
    EXPECT_TRUE(commandOf(*menu, 32947)->isEnabled());
    EXPECT_TRUE(commandOf(*menu, 33017)->isEnabled());

    for (unsigned col = 0; col < 4; ++col)
        grid->SetColWidth(col, 30, false);
    EXPECT_EQ(grid->OnContextMenuHandler(menu, 32947, 0, 0), 1);
    EXPECT_GT(grid->GetColWidth(1), grid->GetColWidth(0)) << "28 per cent against 15";
    EXPECT_EQ(grid->OnContextMenuHandler(menu, 33017, 0, 0), 1);
    EXPECT_EQ(grid->OnContextMenuHandler(menu, 57634, 0, 0), 0);
    QMenu other;
    EXPECT_EQ(grid->OnContextMenuHandler(&other, 32947, 0, 0), 0);
    EXPECT_EQ(grid->CanDragCellContents({1, 1}), false);
}

TEST_F(PLGfxGridTest, PicturesComeFromTheDeviceTheElementOrItsGreyVersion)
{
    auto solid = [](QRgb color) {
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(color);
        return picture;
    };
    auto* ownPictured = dynamic_cast<LayoutMatrixSpace::CElementImage*>(door);
    auto* greyPictured = dynamic_cast<LayoutMatrixSpace::CElementImage*>(bare);
    ASSERT_TRUE(ownPictured && greyPictured);
    ASSERT_TRUE(ownPictured->SetImage(solid(qRgb(0, 0, 200))));
    ASSERT_TRUE(greyPictured->SetImage(solid(qRgb(0, 0, 200))));
    ASSERT_NE(greyPictured->GetGrayScaleImage(), nullptr);
    // The PLC sits in a safety-solution device, whose picture stands for it.
    auto* device = place<LayoutMatrixSpace::CLayoutESSElement>(50, 7, {});
    ASSERT_TRUE(device->SetImage(solid(qRgb(0, 150, 0))));
    plc->SetContainer(device);
    CPicture symbol(solid(qRgb(200, 0, 0)));
    model.GetSafetyFunctionMap()[5].SetPicture(&symbol);

    populate();
    auto pixelOf = [](const base_cell_table* cell) {
        const auto* pictured = dynamic_cast<const cell_cimg*>(cell);
        const QImage* picture = pictured ? pictured->GetImgHandle() : nullptr;
        return picture ? picture->pixel(4, 4) : QRgb(0);
    };
    EXPECT_EQ(pixelOf(grid->GetCell(1, 0)), qRgb(200, 0, 0)) << "the function's symbol";
    EXPECT_EQ(pixelOf(relationCell(1, CPLGfxGrid::colInputs)->GetSubCell(0, 0)), qRgb(0, 0, 200));
    EXPECT_EQ(pixelOf(relationCell(1, CPLGfxGrid::colLogic)->GetSubCell(0, 0)), qRgb(0, 150, 0));
    EXPECT_EQ(pixelOf(relationCell(3, CPLGfxGrid::colOutputs)->GetSubCell(0, 0)),
              greyPictured->GetGrayScaleImage()->pixel(4, 4));
    EXPECT_NE(greyPictured->GetGrayScaleImage()->pixel(4, 4), qRgb(0, 0, 200));
    plc->SetContainer(nullptr);
}
