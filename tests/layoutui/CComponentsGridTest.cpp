#include "../document/ElementScene.h"
#include "controls/grid/base_cell_table.h"
#include "controls/grid/cell_cimg.h"
#include "controls/grid/TableDrawing.h"
#include "controls/grid/checkbox_cell_data.h"
#include "controls/grid/combo_cell_data.h"
#include "layout/CAccesoryList.h"
#include "layout/CLayoutEMSElement.h"
#include "layout/CLayoutESSElement.h"
#include "layout/CLayoutIOModule.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLogicBlock.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutPLC.h"
#include "layout/CLayoutPictogram.h"
#include "layout/CLayoutResetElement.h"
#include "layout/ValidationParam.h"
#include "layoutui/CComponentsGrid.h"
#include "riskdata/CRiskZone.h"

#include <QComboBox>
#include <gtest/gtest.h>

#include <numeric>

using namespace LayoutMatrixSpace;
using CustomUICtrls::base_cell_table;
using CustomUICtrls::CComponentsGrid;
using CustomUICtrls::CellPos;
using CustomUICtrls::checkbox_cell_data;

namespace {

constexpr qint16 ESSType = FixtureTypes::Embedded;
constexpr qint16 PictogramType = 40;

// A grid over the scene's document with every column; the layout holds one element of each
// class the grid tells apart, and a container with two inputs.
class ComponentsGrid : public ElementSceneFixture::ElementFixture
{
protected:
    ComponentsGrid()
    {
        input = &layout.place<CLayoutInputElement>(100, FixtureTypes::Input);
        output = &layout.place<CLayoutOutputElement>(200, FixtureTypes::Output);
        logic = &layout.place<CLayoutLogicBlock>(400, FixtureTypes::Logic);
        plc = &layout.place<CLayoutPLC>(800, FixtureTypes::PLC);
        module = &layout.place<CLayoutIOModule>(1200, FixtureTypes::IOModule);
        pictogram = &layout.place<CLayoutPictogram>(500, PictogramType);
        box = &layout.place<CLayoutContainer>(300, FixtureTypes::Container);
        held = &layout.place<CLayoutInputElement>(101, FixtureTypes::Input, box);
        heldOutput = &layout.place<CLayoutOutputElement>(201, FixtureTypes::Output, box);
        device = &layout.place<CLayoutESSElement>(900, ESSType);
        member = &layout.place<CLayoutOutputElement>(202, FixtureTypes::Output, device);
        ems = &layout.place<CLayoutEMSElement>(901, ESSType);
        grid.resize(1280, 400);
        EXPECT_TRUE(grid.Init(&document, CComponentsGrid::AllColumnsMask));
    }

    int fill(bool editable = true) { return grid.Populate(editable, nullptr); }
    int col(int id) const { return grid.GetColumnIndexById(id); }
    base_cell_table* cellOf(const CLayoutElement& element, int id) const
    {
        const long row = grid.FindElementRow(&element);
        return row > 0 && col(id) >= 0 ? grid.GetCell(unsigned(row), unsigned(col(id))) : nullptr;
    }
    QString textOf(const CLayoutElement& element, int id) const
    {
        base_cell_table* cell = cellOf(element, id);
        return cell ? cell->GetText() : QStringLiteral("<no cell>");
    }
    std::vector<long> rowIds() const
    {
        std::vector<long> ids;
        for (int row = 1; row < grid.GetRowCount(); ++row)
            ids.push_back(grid.GetElementByRow(unsigned(row)) ? grid.GetElementByRow(unsigned(row))->GetId() : -1);
        return ids;
    }
    // The box's click as the table hands it over on the button's release.
    bool clickBox(const CLayoutElement& element, int id)
    {
        auto* box = dynamic_cast<checkbox_cell_data*>(cellOf(element, id));
        if (!box)
            return false;
        const long row = grid.FindElementRow(&element);
        const int before = box->GetCheck();
        box->OnClick(0, QRect(), CellPos{int(row), col(id)}, QPoint(), &grid);
        return box->GetCheck() != before;
    }

    CComponentsGrid grid;
    CLayoutInputElement* input = nullptr;
    CLayoutOutputElement* output = nullptr;
    CLayoutLogicBlock* logic = nullptr;
    CLayoutPLC* plc = nullptr;
    CLayoutIOModule* module = nullptr;
    CLayoutPictogram* pictogram = nullptr;
    CLayoutContainer* box = nullptr;
    CLayoutInputElement* held = nullptr;
    CLayoutOutputElement* heldOutput = nullptr;
    CLayoutESSElement* device = nullptr;
    CLayoutOutputElement* member = nullptr;
    CLayoutEMSElement* ems = nullptr;
};

TEST_F(ComponentsGrid, TheFullMaskBuildsFifteenColumnsWhoseSharesFillTheWidth)
{
    fill();
    ASSERT_EQ(grid.GetVisibleColumnCount(), 15u);
    ASSERT_EQ(grid.GetColCount(), 15);
    float shares = 0.0f;
    for (const auto& [id, column] : grid.GetColumns()) {
        shares += column.widthShare;
        ASSERT_EQ(col(id), id) << "all columns shown, in id order";
        EXPECT_EQ(grid.GetCell(0, unsigned(id))->GetItemData(), quint32(id)) << "the header carries the id";
    }
    EXPECT_FLOAT_EQ(shares, 100.0f);
    EXPECT_EQ(grid.GetCell(0, unsigned(col(CComponentsGrid::colAccessPoint)))->GetText(), QStringLiteral("Access Point"));

    CComponentsGrid few;
    ASSERT_TRUE(few.Init(&document, CComponentsGrid::maskType | CComponentsGrid::maskCertificate));
    EXPECT_EQ(few.GetVisibleColumnCount(), 3u) << "the code comes whatever the mask";
    EXPECT_EQ(few.GetColumnIndexById(CComponentsGrid::colCertificate), 2);
    EXPECT_EQ(few.GetColumnIndexById(CComponentsGrid::colFuncDesc), -1);
}

TEST_F(ComponentsGrid, RepopulatingKeepsTheUsersWidthsOfTheSameColumns)
{
    // Wide enough for every title: the shares alone decide.
    grid.resize(4000, 400);
    grid.show();
    fill();
    long total = 0;
    for (int column = 0; column < grid.GetColCount(); ++column)
        total += grid.GetColWidth(unsigned(column));
    EXPECT_NEAR(total, grid.viewport()->width(), grid.GetColCount()) << "the first fill fits the window";
    grid.SetColWidth(3, 77, false);
    fill();
    EXPECT_EQ(grid.GetColWidth(3), 77);
}

TEST_F(ComponentsGrid, EveryTitleReadsWholeInANarrowWindowToo)
{
    for (const int width : {1280, 900, 500}) {
        SCOPED_TRACE(width);
        CComponentsGrid opened;
        opened.resize(width, 300);
        ASSERT_TRUE(opened.Init(&document, CComponentsGrid::AllColumnsMask));
        opened.Populate(true, nullptr);
        const QFont font = opened.OnGetFont();
        long total = 0;
        long titles = 0;
        for (int column = 0; column < opened.GetColCount(); ++column) {
            base_cell_table* title = opened.GetCell(0, unsigned(column));
            ASSERT_NE(title, nullptr);
            const long needed = title->MeasureCellWidth(&font, QRect());
            EXPECT_GT(needed, 0) << qPrintable(title->GetText());
            EXPECT_GE(opened.GetColWidth(unsigned(column)), needed) << qPrintable(title->GetText());
            // Beside the sort mark and the filter's icon, not under them.
            const QRect cell(0, 0, int(opened.GetColWidth(unsigned(column))), int(opened.GetRowHeight(0)));
            EXPECT_GE(title->GetTxtRect(cell).width(), CustomUICtrls::WidestTextLine(font, title->GetText()))
                << qPrintable(title->GetText());
            total += opened.GetColWidth(unsigned(column));
            titles += needed;
        }
        // The window's width is kept while the titles leave room; beyond, the table scrolls.
        EXPECT_NEAR(total, std::max<long>(titles, opened.viewport()->width()), opened.GetColCount());
    }
}

TEST_F(ComponentsGrid, AHiddenColumnsShareGoesEvenlyToTheVisibleOnes)
{
    // Wide enough for every title: the shares alone decide.
    grid.resize(4000, 400);
    grid.show();
    fill();
    EXPECT_FALSE(grid.HideColumnById(CComponentsGrid::colCode, true)) << "the code cannot be hidden";
    ASSERT_TRUE(grid.HideColumnById(CComponentsGrid::colLocation, true));
    EXPECT_FALSE(grid.HideColumnById(CComponentsGrid::colLocation, true)) << "already hidden";
    EXPECT_FALSE(grid.IsColumnIdVisible(CComponentsGrid::colLocation));
    ASSERT_EQ(grid.GetColCount(), 14);
    EXPECT_EQ(col(CComponentsGrid::colAccessPoint), 10) << "the columns after it move left";
    EXPECT_EQ(textOf(*input, CComponentsGrid::colAccessPoint), QStringLiteral("<Not assigned>"));

    grid.AutoFitColumnsToClientWidth(false);
    const double width = grid.viewport()->width();
    const double extra = 10.0 / 14.0;
    for (const auto& [id, column] : grid.GetColumns()) {
        if (column.hidden)
            continue;
        EXPECT_NEAR(grid.GetColWidth(unsigned(col(id))), width * (column.widthShare + extra) / 100.0, 2.0) << id;
    }
}

TEST_F(ComponentsGrid, EachClassGetsTheCellsItKeeps)
{
    input->SetDescription(QStringLiteral("Door switch"));
    input->SetReset(1);
    output->SetExcludeFromMatrix(1);
    fill();
    struct Case
    {
        const CLayoutElement* element;
        const char* functionType;
        bool userCode, autoReset, excluded, accessories, tests;
    };
    const Case cases[] = {
        {input, "Input", true, true, true, true, true},
        {output, "Output", true, false, true, true, true},
        {logic, "Control Logic", false, false, false, false, true},
        {plc, "Control Logic", true, false, true, true, true},
        {module, "IO Module", true, false, false, true, false},
        {pictogram, "Other", true, false, false, false, false},
        {box, "Other", true, false, false, true, false},
        {device, "ESD", true, false, false, true, true},
        {ems, "EMS", true, false, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.functionType);
        EXPECT_EQ(textOf(*c.element, CComponentsGrid::colFuncType), QString::fromLatin1(c.functionType));
        EXPECT_EQ(cellOf(*c.element, CComponentsGrid::colType)->GetItemData(), quint32(c.element->GetType()));
        for (const int id : {CComponentsGrid::colUserCode, CComponentsGrid::colReference,
                             CComponentsGrid::colManufacturer, CComponentsGrid::colLocation})
            EXPECT_EQ(cellOf(*c.element, id) != nullptr, c.userCode) << id;
        EXPECT_EQ(dynamic_cast<checkbox_cell_data*>(cellOf(*c.element, CComponentsGrid::colAutoReset)) != nullptr,
                  c.autoReset);
        EXPECT_EQ(dynamic_cast<checkbox_cell_data*>(cellOf(*c.element, CComponentsGrid::colExcluded)) != nullptr,
                  c.excluded);
        EXPECT_EQ(cellOf(*c.element, CComponentsGrid::colAccessories) != nullptr, c.accessories);
        EXPECT_EQ(cellOf(*c.element, CComponentsGrid::colValidations) != nullptr, c.tests);
        EXPECT_NE(cellOf(*c.element, CComponentsGrid::colCertificate), nullptr);
    }
    EXPECT_EQ(textOf(*input, CComponentsGrid::colFuncDesc), QStringLiteral("Door switch"));
    EXPECT_EQ(cellOf(*input, CComponentsGrid::colFuncDesc)->IsTxtEditable(), 1);
    EXPECT_EQ(cellOf(*input, CComponentsGrid::colCode)->IsTxtEditable(), 0);
    EXPECT_EQ(textOf(*input, CComponentsGrid::colAccessories), QStringLiteral("(0) items"));
    EXPECT_EQ(textOf(*input, CComponentsGrid::colValidations), QStringLiteral("(0) tests"));
    EXPECT_EQ(static_cast<checkbox_cell_data*>(cellOf(*input, CComponentsGrid::colAutoReset))->GetCheck(), 1);
    EXPECT_EQ(static_cast<checkbox_cell_data*>(cellOf(*output, CComponentsGrid::colExcluded))->GetCheck(), 1);
    EXPECT_EQ(static_cast<checkbox_cell_data*>(cellOf(*input, CComponentsGrid::colExcluded))->GetCheck(), 0);
}

TEST_F(ComponentsGrid, RowsFollowTheLayoutWithEachContainersElementsAfterIt)
{
    EXPECT_EQ(fill(), 12);
    EXPECT_EQ(rowIds(), (std::vector<long>{100, 200, 400, 800, 1200, 500, 300, 101, 201, 900, 202, 901}));
    EXPECT_EQ(textOf(*held, CComponentsGrid::colCode), QStringLiteral("0300.101")) << "the container's sub-tag";
    EXPECT_EQ(cellOf(*held, CComponentsGrid::colCode)->GetItemData(), 101u);
    EXPECT_EQ(grid.FindElementRow(held), 8);
    EXPECT_EQ(grid.FindElementRowByPos(grid.GetElementPositionByRow(8)), 8);
    EXPECT_EQ(grid.GetElementByRow(0), nullptr);
    EXPECT_EQ(grid.GetElementByRow(99), nullptr);
}

TEST_F(ComponentsGrid, TheCodeTextIsBlackOnALightLabelAndWhiteOnADarkOne)
{
    struct Case
    {
        quint32 label;
        quint32 text;
    };
    // COLORREF: red in the low byte. Pure green is light (0.587), pure red (0.299) and blue dark.
    for (const Case c : {Case{0xFFFFFF, 0x000000}, Case{0x000000, 0xFFFFFF}, Case{0x00FF00, 0x000000},
                         Case{0x0000FF, 0xFFFFFF}, Case{0xFF0000, 0xFFFFFF}, Case{0x808080, 0x000000},
                         Case{0x7F7F7F, 0xFFFFFF}}) {
        EXPECT_EQ(CComponentsGrid::TextColorForBackground(c.label), c.text) << std::hex << c.label;
        input->SetLabelBkColor(c.label);
        fill();
        EXPECT_EQ(cellOf(*input, CComponentsGrid::colCode)->GetBkColor(), c.label);
        EXPECT_EQ(cellOf(*input, CComponentsGrid::colCode)->GetTextColor(), c.text) << std::hex << c.label;
    }
}

TEST_F(ComponentsGrid, SortingByCodeFollowsTheIdsAsNumbers)
{
    fill();
    ASSERT_TRUE(grid.SortRowsByColumnId(CComponentsGrid::colCode, true));
    EXPECT_EQ(rowIds(), (std::vector<long>{100, 101, 200, 201, 202, 300, 400, 500, 800, 900, 901, 1200}))
        << "1200 after 901: numbers, not texts";
    EXPECT_EQ(grid.FindElementRow(module), 12) << "a row keeps its element through the sort";
    ASSERT_TRUE(grid.SortRowsByColumnId(CComponentsGrid::colCode, false));
    EXPECT_EQ(rowIds().front(), 1200);
    EXPECT_EQ(rowIds().back(), 100);

    grid.HideColumnById(CComponentsGrid::colType, true);
    EXPECT_FALSE(grid.SortRowsByColumnId(CComponentsGrid::colType, true)) << "a hidden column does not sort";
}

TEST_F(ComponentsGrid, TheFiltersShowOnlyTheElementsThatPassAll)
{
    auto point = std::make_unique<RisksAssessmentSpace::CRiskZone>();
    point->SetID(3);
    document.GetAccessPointsArray().Add(std::move(point));
    input->SetAccessPointId(3, 0);
    held->SetAccessPointId(3, 0);
    struct Case
    {
        int function;
        int type;
        long accessPoint;
        std::vector<long> ids;
    };
    const Case cases[] = {
        {CComponentsGrid::filterESD, -1, CComponentsGrid::AllAccessPoints, {900, 901}},
        {CComponentsGrid::filterInput, -1, CComponentsGrid::AllAccessPoints, {100, 101}},
        {CComponentsGrid::filterOutput, -1, CComponentsGrid::AllAccessPoints, {200, 201, 202}},
        {CComponentsGrid::filterLogicBlock, -1, CComponentsGrid::AllAccessPoints, {400}},
        {CComponentsGrid::filterAll, FixtureTypes::Output, CComponentsGrid::AllAccessPoints, {200, 201, 202}},
        {CComponentsGrid::filterAll, -1, 3, {100, 101}},
        {CComponentsGrid::filterInput, -1, CComponentsGrid::NoAccessPoint, {}},
        {CComponentsGrid::filterAll, -1, CComponentsGrid::NoAccessPoint,
         {200, 400, 800, 1200, 500, 300, 201, 900, 202, 901}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(grid.SetFunctionFilter(c.function));
        grid.SetTypeFilter(c.type);
        grid.SetAccessPointFilter(c.accessPoint);
        EXPECT_EQ(fill(), int(c.ids.size()));
        EXPECT_EQ(rowIds(), c.ids) << c.function << " " << c.type << " " << c.accessPoint;
    }
    EXPECT_FALSE(grid.SetFunctionFilter(11));
    EXPECT_FALSE(grid.SetFunctionFilter(0));
    EXPECT_EQ(grid.GetFunctionFilter(), CComponentsGrid::filterAll);
    EXPECT_FALSE(grid.MatchFilter(nullptr));

    // A list handed over keeps its order and only what passes.
    grid.SetAccessPointFilter(CComponentsGrid::AllAccessPoints);
    ASSERT_TRUE(grid.SetFunctionFilter(CComponentsGrid::filterOutput));
    const CLayoutObjectList list{member, input, output};
    EXPECT_EQ(grid.Populate(true, &list), 2);
    EXPECT_EQ(rowIds(), (std::vector<long>{202, 200}));
}

TEST_F(ComponentsGrid, TheAccessPointCellNamesThePointOrWarnsThatThereIsNone)
{
    auto point = std::make_unique<RisksAssessmentSpace::CRiskZone>();
    point->SetID(4);
    point->SetDescription(QStringLiteral("Loading door"));
    document.GetAccessPointsArray().Add(std::move(point));
    input->SetAccessPointId(4, 0);
    output->SetAccessPointId(77, 0);
    fill();
    auto* assigned = cellOf(*input, CComponentsGrid::colAccessPoint);
    EXPECT_EQ(assigned->GetText(), QStringLiteral("A04-Loading door"));
    EXPECT_EQ(assigned->GetItemData(), 4u);
    EXPECT_EQ(assigned->GetImgIndx(), -1);
    for (const CLayoutElement* without : {static_cast<const CLayoutElement*>(output), static_cast<const CLayoutElement*>(logic)}) {
        auto* cell = cellOf(*without, CComponentsGrid::colAccessPoint);
        EXPECT_EQ(cell->GetText(), QStringLiteral("<Not assigned>")) << "an unknown id is no access point";
        EXPECT_EQ(cell->GetItemData(), quint32(-1));
        EXPECT_EQ(cell->GetImgIndx(), grid.GetWarningImage());
    }
    EXPECT_GE(grid.GetWarningImage(), 0);

    QComboBox combo;
    EXPECT_EQ(grid.PopulateAPCombo(&combo, 1, unsigned(col(CComponentsGrid::colAccessPoint)), 4), 2);
    EXPECT_EQ(combo.itemText(0), QStringLiteral("<Not assigned>"));
    EXPECT_EQ(combo.itemData(0).toUInt(), quint32(-1));
    EXPECT_EQ(combo.itemText(1), QStringLiteral("A04-Loading door"));
    EXPECT_EQ(combo.currentIndex(), 1);
    EXPECT_EQ(grid.PopulateAPCombo(nullptr, 1, 1, 4), 0);

    input->SetAccessPointId(-1, 0);
    EXPECT_TRUE(grid.UpdateElementAccessPoint(*input));
    EXPECT_EQ(textOf(*input, CComponentsGrid::colAccessPoint), QStringLiteral("<Not assigned>"));
    EXPECT_FALSE(grid.UpdateElementAccessPoint(CLayoutInputElement())) << "an element without row";
}

TEST_F(ComponentsGrid, TheCodePictureIsTheElementsTheDevicesOrTheValidationState)
{
    QImage inputPicture(8, 8, QImage::Format_RGB32);
    inputPicture.fill(Qt::blue);
    QImage devicePicture(8, 8, QImage::Format_RGB32);
    devicePicture.fill(Qt::red);
    QImage greyInput(8, 8, QImage::Format_RGB32);
    greyInput.fill(Qt::gray);
    app.elementPictures[uint16_t(FixtureTypes::Input)] = inputPicture;
    app.elementPictures[uint16_t(ESSType)] = devicePicture;
    app.greyElementPictures[uint16_t(FixtureTypes::Input)] = greyInput;
    fill();
    const auto picture = [&](const CLayoutElement& element) {
        auto* cell = dynamic_cast<CustomUICtrls::cell_cimg*>(cellOf(element, CComponentsGrid::colCode));
        return cell && cell->GetImgHandle() ? *cell->GetImgHandle() : QImage();
    };
    EXPECT_EQ(picture(*input), inputPicture);
    EXPECT_EQ(picture(*member), devicePicture) << "a member of a device shows the device";
    EXPECT_TRUE(cellOf(*input, CComponentsGrid::colCode)->GetIcon().isNull());

    grid.EnableValidationCheck(true);
    EXPECT_TRUE(grid.IsValidationChk());
    EXPECT_EQ(picture(*input), greyInput) << "tests not done: the grey picture";
    EXPECT_EQ(cellOf(*input, CComponentsGrid::colCode)->GetIcon().cacheKey(),
              grid.GetGridIcon(579).cacheKey());
    input->ValidateAll();
    input->SetFuncValidation(1);
    input->SetDrawingValidation(1);
    input->SetSoftValidation(1);
    ASSERT_TRUE(input->AllTestAndValidationsCompleted(CValidableElement::validationMode(document.GetValidationMethod())));
    grid.UpdateElementRow(unsigned(grid.FindElementRow(input)), *input);
    EXPECT_EQ(picture(*input), inputPicture);
    EXPECT_EQ(cellOf(*input, CComponentsGrid::colCode)->GetIcon().cacheKey(), grid.GetGridIcon(552).cacheKey());

    grid.EnableValidationCheck(false);
    EXPECT_TRUE(cellOf(*input, CComponentsGrid::colCode)->GetIcon().isNull());
}

TEST_F(ComponentsGrid, AContainersRowRefreshesTheRowsOfItsElements)
{
    fill();
    box->SetDescription(QStringLiteral("Cabinet"));
    held->SetDescription(QStringLiteral("Key switch"));
    input->SetDescription(QStringLiteral("untouched"));
    EXPECT_TRUE(grid.UpdateElementRow(unsigned(grid.FindElementRow(box)), *box));
    EXPECT_EQ(textOf(*box, CComponentsGrid::colFuncDesc), QStringLiteral("Cabinet"));
    EXPECT_EQ(textOf(*held, CComponentsGrid::colFuncDesc), QStringLiteral("Key switch"));
    EXPECT_EQ(textOf(*input, CComponentsGrid::colFuncDesc), QString()) << "other rows stay";
    EXPECT_FALSE(grid.UpdateElementRow(0, *input));
    EXPECT_FALSE(grid.UpdateElementRow(unsigned(grid.GetRowCount()), *input));

    EXPECT_TRUE(grid.DeleteElement(*box));
    EXPECT_EQ(rowIds(), (std::vector<long>{100, 200, 400, 800, 1200, 500, 900, 202, 901}));
    EXPECT_EQ(grid.GetElements().size(), 9u) << "the rows' elements go with them";
    EXPECT_TRUE(document.GetLayoutElementLst().size() == 9u && box->GetContainedElements().size() == 2u)
        << "the document keeps them";
    EXPECT_FALSE(grid.DeleteElement(*box));
}

TEST_F(ComponentsGrid, TheBoxesWriteTheElementAndMarkTheProjectChanged)
{
    fill();
    EXPECT_TRUE(clickBox(*input, CComponentsGrid::colAutoReset));
    EXPECT_EQ(input->IsAutoReset(), 1);
    EXPECT_TRUE(document.IsModified());
    EXPECT_TRUE(clickBox(*output, CComponentsGrid::colExcluded));
    EXPECT_EQ(output->IsExcludedFromMatrix(), 1);
    EXPECT_TRUE(clickBox(*output, CComponentsGrid::colExcluded));
    EXPECT_EQ(output->IsExcludedFromMatrix(), 0);
}

TEST_F(ComponentsGrid, AReadOnlyUserOrACertifiedProjectChangesNothingThroughTheGrid)
{
    for (const bool certified : {false, true}) {
        app.canEdit = certified;
        document.GetCertificate().fingerprint[0] = certified ? 0x5A : 0;
        document.SetModifiedFlag(false);
        fill(false);
        EXPECT_FALSE(clickBox(*input, CComponentsGrid::colAutoReset));
        EXPECT_FALSE(clickBox(*plc, CComponentsGrid::colExcluded));
        EXPECT_EQ(input->IsAutoReset(), 0);
        EXPECT_EQ(plc->IsExcludedFromMatrix(), 0);
        EXPECT_FALSE(document.IsModified());
        EXPECT_TRUE(cellOf(*input, CComponentsGrid::colCertificate)->GetIcon().isNull())
            << "an empty certificate of a read-only grid shows no pencil";
    }
}

TEST_F(ComponentsGrid, WithoutADocumentPopulateKeepsTheTable)
{
    fill();
    const int rows = grid.GetRowCount();
    grid.Init(nullptr, CComponentsGrid::AllColumnsMask);
    EXPECT_EQ(grid.Populate(true, nullptr), rows - 1);
    EXPECT_EQ(grid.GetRowCount(), rows);
    EXPECT_EQ(grid.FindElementRow(input), -1);

    CComponentsGrid fresh;
    EXPECT_EQ(fresh.Populate(true, nullptr), 0) << "not set up";
    EXPECT_EQ(fresh.GetRowCount(), 0);
}

} // namespace

// Each state a cell shows by its icon, the empty ones too, is drawn: an element with nothing yet
// is where a user clicks the accessories or tests icon to add the first.
TEST_F(ComponentsGrid, EveryIconACellShowsIsDrawnBothEmptyAndFilled)
{
    const int iconCells[] = {CComponentsGrid::colUserCode, CComponentsGrid::colReference, CComponentsGrid::colLocation,
                             CComponentsGrid::colAccessories, CComponentsGrid::colValidations,
                             CComponentsGrid::colCertificate};
    const auto expectDrawn = [&](const char* state) {
        for (const int id : iconCells) {
            base_cell_table* cell = cellOf(*input, id);
            ASSERT_NE(cell, nullptr) << state << " column " << id;
            EXPECT_FALSE(cell->GetIcon().isNull()) << state << " column " << id;
        }
        EXPECT_FALSE(cellOf(*input, CComponentsGrid::colCode)->GetIcon().isNull()) << state << " validation mark";
    };
    grid.EnableValidationCheck(true);
    input->SetUserCode(QString());
    input->SetLocation(QString());
    fill();
    expectDrawn("empty");

    input->SetUserCode(QStringLiteral("S1"));
    input->SetLocation(QStringLiteral("Door"));
    input->SetCertificate(QStringLiteral("TÜV 123"));
    input->Add(std::make_unique<LayoutMatrixSpace::CProductGenericData>());
    input->GetValidationParams().push_back(std::make_unique<LayoutMatrixSpace::ValidationParam>());
    input->ValidateAll();
    input->SetFuncValidation(1);
    input->SetDrawingValidation(1);
    input->SetSoftValidation(1);
    fill();
    expectDrawn("filled");

    // A table that is only read shows a certificate by the rosette.
    fill(false);
    EXPECT_FALSE(cellOf(*input, CComponentsGrid::colCertificate)->GetIcon().isNull());
}
