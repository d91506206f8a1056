// Editing and commands of the components table under a layout view: cell edits written into the
// elements, icons, copy, paste and drag of cell values, filter and column menus, search,
// deletion, and the selection kept in step with the layout view.
#include "../document/ElementScene.h"
#include "../layout/ValidationTestSupport.h"
#include "DesktopLinkRecorder.h"
#include "NextModalDialog.h"
#include "PopupMenuAnswer.h"

#include "controls/CInputDlg.h"
#include "controls/grid/CTableCtrlFindReplaceDialog.h"
#include "controls/grid/base_cell_table.h"
#include "controls/grid/checkbox_cell_data.h"
#include "controls/grid/combo_cell_data_base.h"
#include "controls/grid/fixed_cell_data.h"
#include "document/IDocumentDialogs.h"
#include "layout/CLayoutContainer.h"
#include "layout/CLayoutEMSElement.h"
#include "layout/CLayoutESSElement.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLogicBlock.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutSafetyRelay.h"
#include "layoutui/CComponentsGrid.h"
#include "layoutui/CLayoutViewBasic.h"
#include "productdb/CProductDataReg.h"
#include "productdb/UDMCopyOptionsFlags.h"
#include "riskdata/CRiskZone.h"
#include "riskui/CTabbedViewView.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QMenu>
#include <QPlainTextEdit>
#include <QUrl>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

using namespace LayoutMatrixSpace;
using namespace ElementSceneFixture;
using CustomUICtrls::base_cell_table;
using CustomUICtrls::CComponentsGrid;
using CustomUICtrls::CellPos;

namespace {

constexpr elementDbTypes GridESSType = 26;

// A module's layout view with its tabbed bottom view, whose deletion deletes the selected
// objects through the document in selection order and whose element editor is scripted.
class GridLayoutView : public LayoutMatrixUI::CLayoutViewBasic
{
public:
    RiskAssessmentUI::CTabbedViewView tabs;
    std::vector<const CLayoutObject*> repainted;
    std::vector<CLayoutElement*> edited;
    int editorAnswer = 0;

    RiskAssessmentUI::CTabbedViewView* GetTabsView() override { return &tabs; }
    using LayoutMatrixUI::CLayoutViewBasic::InvalidateElementRect;
    void InvalidateElementRect(const CLayoutObject* object) override { repainted.push_back(object); }
    int EditElement(CLayoutElement* element, QWidget*, int, QWidget*) override
    {
        edited.push_back(element);
        return editorAnswer;
    }
    int DeleteSelection() override
    {
        CLayoutObjectList selected;
        GetSelectedItems(selected);
        UnSelectAll();
        int deleted = 0;
        for (CLayoutObject* object : selected)
            deleted += GetDocument()->DeleteLayoutElement(this, object) ? 1 : 0;
        return deleted > 0;
    }
    std::vector<CLayoutObject*> selection() const
    {
        CLayoutObjectList selected;
        GetSelectedItems(selected);
        return {selected.begin(), selected.end()};
    }
};

class ComponentsGridEditing : public ElementFixture
{
protected:
    ComponentsGridEditing()
    {
        accessPoint(5, QStringLiteral("Press"));
        accessPoint(6, QStringLiteral("Robot"));
        input.SetAccessPointId(5, 0);
        output.SetAccessPointId(6, 0);
        view.SetDocument(&document);
        view.tabs.SetDocument(&document);
        grid.SetActiveViewFinder([this] { return &view; });
        grid.SetReqMatrixViewFinder([this] { return editorView; });
        grid.resize(1280, 800);
        fill();
    }

    void fill(bool editable = true) { grid.Populate(editable, nullptr); }
    void accessPoint(int id, const QString& name)
    {
        auto point = std::make_unique<RisksAssessmentSpace::CRiskZone>();
        point->SetID(id);
        point->SetDescription(name);
        document.GetAccessPointsArray().Add(std::move(point));
    }
    unsigned col(int id) const { return unsigned(grid.GetColumnIndexById(id)); }
    unsigned row(const CLayoutElement& element) const { return unsigned(grid.FindElementRow(&element)); }
    base_cell_table* cell(const CLayoutElement& element, int id) const { return grid.GetCell(row(element), col(id)); }
    QString text(const CLayoutElement& element, int id) const
    {
        const base_cell_table* shown = cell(element, id);
        return shown ? shown->GetText() : QStringLiteral("<no cell>");
    }
    // Ends an in-place edit of the cell with the text, as the cell's editor ends it.
    void edit(const CLayoutElement& element, int id, const QString& typed, quint32 data = 0)
    {
        base_cell_table* edited = cell(element, id);
        ASSERT_NE(edited, nullptr);
        edited->SetEditing(1);
        static_cast<CustomUICtrls::CTableCtrl&>(grid).OnEndEditCell(edited, row(element), col(id), typed, data);
    }
    std::vector<long> shownIds() const
    {
        std::vector<long> ids;
        for (int r = 1; r < grid.GetRowCount(); ++r)
            if (const CLayoutElement* element = grid.GetElementByRow(unsigned(r)))
                ids.push_back(element->GetId());
        return ids;
    }
    // The context menu's item of the command, enabled as the grid makes it before it shows.
    QAction* menuItem(int command)
    {
        QMenu* menu = grid.GetShownContextMenu();
        if (!menu)
            return nullptr;
        QPoint point;
        grid.OnBeforeShowContextMnu(*menu, point);
        for (QAction* action : menu->actions())
            if (action->data().toInt() == command)
                return action;
        return nullptr;
    }
    bool command(int id) { return grid.OnContextMenuHandler(grid.GetShownContextMenu(), quint16(id), 0, 0); }
    void readOnlyUser() { app.canEdit = false; }

    GridLayoutView view;
    CComponentsGrid& grid = *view.tabs.GetComponentsGrid();
    LayoutMatrixUI::CLayoutViewBasic* editorView = nullptr;
    CLayoutInputElement& input = layout.place<CLayoutInputElement>(110, PaletteInput);
    CLayoutOutputElement& output = layout.place<CLayoutOutputElement>(210, PaletteOutput);
    CLayoutLogicBlock& logic = layout.place<CLayoutLogicBlock>(403, PaletteLogic);
};

TEST_F(ComponentsGridEditing, CellEditsWriteTheElementAndMarkTheProjectModified)
{
    struct Case
    {
        int column;
        QString (*value)(const CLayoutElement&);
    };
    const Case cases[] = {
        {CComponentsGrid::colFuncDesc, [](const CLayoutElement& e) { return e.GetDescription(); }},
        {CComponentsGrid::colManuDesc, [](const CLayoutElement& e) { return e.GetManufacturerDescription(); }},
        {CComponentsGrid::colUserCode, [](const CLayoutElement& e) { return e.GetUserCode(); }},
        {CComponentsGrid::colReference, [](const CLayoutElement& e) { return e.GetProductRef(); }},
        {CComponentsGrid::colManufacturer, [](const CLayoutElement& e) { return e.GetManufacturer(); }},
        {CComponentsGrid::colLocation, [](const CLayoutElement& e) { return e.GetLocationName(); }},
        {CComponentsGrid::colCertificate, [](const CLayoutElement& e) { return e.GetCertificate(); }},
    };
    for (const Case& c : cases) {
        document.SetModifiedFlag(false);
        const QString typed = QStringLiteral("Value %1").arg(c.column);
        edit(output, c.column, typed);
        EXPECT_EQ(c.value(output), typed) << c.column;
        EXPECT_EQ(text(output, c.column), typed) << c.column;
        EXPECT_TRUE(document.IsModified()) << c.column;
        EXPECT_EQ(grid.GetActiveCell(), CellPos(int(row(output)) + 1, int(col(c.column)))) << "the next row is selected";
        EXPECT_EQ(view.selection(), std::vector<CLayoutObject*>{&logic}) << "and so is its element in the view";
    }
}

TEST_F(ComponentsGridEditing, TheAccessPointCellTakesOnlyAnAccessPointTheProjectKnows)
{
    edit(input, CComponentsGrid::colAccessPoint, QStringLiteral("U06-Robot"), 6);
    EXPECT_EQ(input.GetAccessPointId(), 6);
    EXPECT_EQ(cell(input, CComponentsGrid::colAccessPoint)->GetItemData(), 6u);

    edit(input, CComponentsGrid::colAccessPoint, grid.GetNoAccessPointText(), quint32(-1));
    EXPECT_EQ(input.GetAccessPointId(), -1);
    EXPECT_EQ(cell(input, CComponentsGrid::colAccessPoint)->GetImgIndx(), grid.GetWarningImage());

    EXPECT_TRUE(grid.CopyCellToCell(CellPos{int(row(output)), int(col(CComponentsGrid::colAccessPoint))},
                                    CellPos{int(row(input)), int(col(CComponentsGrid::colAccessPoint))}));
    EXPECT_EQ(input.GetAccessPointId(), 6) << "a pasted access point cell gives its access point";
    EXPECT_EQ(dynamic_cast<CustomUICtrls::combo_cell_data_base*>(cell(input, CComponentsGrid::colAccessPoint))
                  ->GetLastSelectedItemData(),
              6u);

    edit(output, CComponentsGrid::colAccessPoint, QStringLiteral("U09-Gone"), 9);
    EXPECT_EQ(output.GetAccessPointId(), 6) << "an id the project does not know is refused";
    EXPECT_EQ(text(output, CComponentsGrid::colAccessPoint), document.GetAccesPointById(6)->GetAccessPointTag() + "-Robot")
        << "the cell shows the element's value";
}

TEST_F(ComponentsGridEditing, RowSelectionAndViewSelectionFollowEachOther)
{
    grid.SelectCell(CellPos{int(row(output)), int(col(CComponentsGrid::colFuncDesc))});
    EXPECT_EQ(view.selection(), std::vector<CLayoutObject*>{&output});

    view.SelectElement(&logic, 1, 1);
    EXPECT_EQ(grid.GetSelectedRow(), long(row(logic)));

    grid.SelectCell(CellPos{-1, -1});
    EXPECT_TRUE(view.selection().empty()) << "no cell, no selection";
}

TEST_F(ComponentsGridEditing, CopyAndPasteStayInTheirColumn)
{
    input.SetLabelBkColor(0x00FF00);
    output.SetLabelBkColor(0x0000FF);
    input.SetDescription(QStringLiteral("Light curtain"));
    fill();

    grid.SelectCell(CellPos{int(row(input)), int(col(CComponentsGrid::colFuncType))});
    EXPECT_FALSE(menuItem(CComponentsGrid::cmdEditCopy)->isEnabled()) << "a function type is not copied";

    grid.SelectCell(CellPos{int(row(input)), int(col(CComponentsGrid::colCode))});
    ASSERT_TRUE(menuItem(CComponentsGrid::cmdEditCopy)->isEnabled());
    command(CComponentsGrid::cmdEditCopy);
    EXPECT_FALSE(menuItem(CComponentsGrid::cmdEditPaste)->isEnabled()) << "not onto the copied cell";
    grid.SelectCell(CellPos{int(row(output)), int(col(CComponentsGrid::colFuncDesc))});
    EXPECT_FALSE(menuItem(CComponentsGrid::cmdEditPaste)->isEnabled()) << "not across columns";
    EXPECT_FALSE(grid.CopyCellToCell(grid.GetCopiedCell(), grid.GetActiveCell()));
    EXPECT_EQ(output.GetDescription(), QString());

    grid.SelectCell(CellPos{int(row(output)), int(col(CComponentsGrid::colCode))});
    const QString outputCode = text(output, CComponentsGrid::colCode);
    document.SetModifiedFlag(false);
    view.repainted.clear();
    EXPECT_TRUE(command(CComponentsGrid::cmdEditPaste));
    EXPECT_EQ(output.GetLabelColor(), 0x00FF00u) << "a code cell gives its label colour";
    EXPECT_EQ(output.GetId(), 210) << "and nothing else";
    EXPECT_EQ(text(output, CComponentsGrid::colCode), outputCode) << "the row keeps its element";
    EXPECT_EQ(cell(output, CComponentsGrid::colCode)->GetBkColor(), 0x00FF00u);
    EXPECT_EQ(view.repainted, std::vector<const CLayoutObject*>{&output});
    EXPECT_TRUE(document.IsModified());

    grid.SelectCell(CellPos{int(row(input)), int(col(CComponentsGrid::colFuncDesc))});
    command(CComponentsGrid::cmdEditCopy);
    grid.SelectCell(CellPos{int(row(output)), int(col(CComponentsGrid::colFuncDesc))});
    EXPECT_TRUE(command(CComponentsGrid::cmdEditPaste));
    EXPECT_EQ(output.GetDescription(), "Light curtain");
}

// The tests go to the other element; what the first element's tests gave stays with it.
TEST_F(ComponentsGridEditing, PastedTestsArriveUntested)
{
    input.GetValidationParams() = ValidationTest::threeTests();
    fill();
    grid.SelectCell(CellPos{int(row(input)), int(col(CComponentsGrid::colValidations))});
    ASSERT_TRUE(menuItem(CComponentsGrid::cmdEditCopy)->isEnabled());
    command(CComponentsGrid::cmdEditCopy);
    grid.SelectCell(CellPos{int(row(output)), int(col(CComponentsGrid::colValidations))});
    EXPECT_TRUE(command(CComponentsGrid::cmdEditPaste));
    EXPECT_TRUE(ValidationTest::sameLists(output.GetValidationParams(),
                                          ValidationTest::untested(ValidationTest::threeTests())));
    EXPECT_TRUE(ValidationTest::sameLists(input.GetValidationParams(), ValidationTest::threeTests()));
}

TEST_F(ComponentsGridEditing, ADraggedValueGoesToTheOtherRowsOnlyOnYes)
{
    auto& second = layout.place<CLayoutInputElement>(111, PaletteInput);
    app.texts[{QStringLiteral("MOVREK_UI"), QStringLiteral("MSG_ASKCONFIRMCELLDRAG")}] = QStringLiteral("Copy the value?");
    input.SetReset(1);
    fill();
    const CellPos source{int(row(input)), int(col(CComponentsGrid::colAutoReset))};
    for (const int answer : {MsgBox::IDNO, MsgBox::IDCANCEL, MsgBox::IDYES}) {
        app.boxAnswers.push_back(answer);
        const bool copies = grid.OnEndCellDragger(source, {});
        EXPECT_EQ(copies, answer == MsgBox::IDYES);
        ASSERT_FALSE(app.boxes.empty());
        EXPECT_EQ(app.boxes.back().style, MsgBox::MB_YESNOCANCEL | MsgBox::MB_ICONQUESTION);
    }
    EXPECT_EQ(app.boxes.back().prompt, "Copy the value?");

    EXPECT_TRUE(grid.CopyCellToCell(source, CellPos{int(row(second)), source.col}));
    EXPECT_EQ(second.IsAutoReset(), 1);
    EXPECT_EQ(dynamic_cast<CustomUICtrls::checkbox_cell_data*>(cell(second, CComponentsGrid::colAutoReset))->GetCheck(), 1);
    EXPECT_FALSE(grid.CanDragCellContents(CellPos{int(row(output)), source.col})) << "an output has no box";
    EXPECT_FALSE(grid.CanDragCellContents(CellPos{int(row(input)), int(col(CComponentsGrid::colType))}));
}

TEST_F(ComponentsGridEditing, FilterMenusChooseTheRowsShown)
{
    auto& ess = layout.place<CLayoutESSElement>(900, GridESSType);
    auto& ems = layout.place<CLayoutEMSElement>(901, GridESSType);
    fill();
    {
        PopupMenuAnswer answer([](const QAction& a) { return a.text() == "Embedded Safety Device"; });
        EXPECT_TRUE(grid.OnDisplayFilterForFunctionType());
        EXPECT_EQ(answer.items.front(), "1") << "All comes first";
    }
    EXPECT_EQ(shownIds(), (std::vector<long>{ess.GetId(), ems.GetId()})) << "an EMS device is an ESD";
    {
        PopupMenuAnswer answer([](const QAction& a) { return a.data().toInt() == CComponentsGrid::filterAll; });
        EXPECT_TRUE(grid.OnDisplayFilterForFunctionType());
    }
    EXPECT_EQ(shownIds().size(), 5u);
    {
        PopupMenuAnswer answer([](const QAction& a) { return a.text() == "<Not assigned>"; });
        EXPECT_TRUE(grid.OnDisplayFilterForAccessPoint());
        EXPECT_EQ(answer.items, (QStringList{"-2", "-1", "5", "6"}));
    }
    EXPECT_EQ(shownIds(), (std::vector<long>{403, 900, 901}));
    {
        PopupMenuAnswer answer([](const QAction&) { return false; });
        EXPECT_FALSE(grid.OnDisplayFilterForAccessPoint()) << "closed without a choice";
    }
    EXPECT_EQ(shownIds(), (std::vector<long>{403, 900, 901}));
}

// A click on a header cell's sort mark (button 0) or its icon (button 1).
long clickHeader(CComponentsGrid& grid, int column, int button)
{
    CustomUICtrls::NMHEADER record;
    record.iItem = column;
    record.iButton = button;
    record.item.mask = CustomUICtrls::HDITEM::HDI_LPARAM;
    record.item.lParam = grid.GetCell(0, unsigned(column));
    return grid.NotifyParentHeaderClick(record);
}

TEST_F(ComponentsGridEditing, TheSortMarkOfCodeSortsByTheIdsAsNumbersEachWayInTurn)
{
    layout.place<CLayoutSafetyRelay>(1005, 6);
    layout.place<CLayoutInputElement>(99, PaletteInput);
    fill();
    auto* mark = dynamic_cast<CustomUICtrls::fixed_cell_data*>(grid.GetCell(0, col(CComponentsGrid::colCode)));
    ASSERT_NE(mark, nullptr);
    ASSERT_GE(mark->GetImgIndx(), 0) << "the header shows a sort mark";
    const std::vector<long> ascending{99, 110, 210, 403, 1005};
    const std::vector<long> descending(ascending.rbegin(), ascending.rend());
    for (int click = 0; click < 2; ++click) {
        const bool up = mark->IsColAscendingOrder();
        EXPECT_EQ(clickHeader(grid, int(col(CComponentsGrid::colCode)), 0), 0) << "the table turns the mark round";
        EXPECT_EQ(shownIds(), up ? ascending : descending) << click;
        // What the table does with the answer 0 to a click on the mark.
        mark->SwapSortImg();
        EXPECT_NE(bool(mark->IsColAscendingOrder()), up);
    }
}

TEST_F(ComponentsGridEditing, HeaderIconsOpenTheFilterMenuOrTheSearchOfTheirColumn)
{
    {
        PopupMenuAnswer answer([](const QAction& a) { return a.data().toInt() == CComponentsGrid::filterOutput; });
        clickHeader(grid, int(col(CComponentsGrid::colFuncType)), 1);
    }
    EXPECT_EQ(shownIds(), std::vector<long>{210});
    clickHeader(grid, int(col(CComponentsGrid::colManufacturer)), 1);
    ASSERT_NE(grid.GetFindDialog(), nullptr);
    EXPECT_EQ(grid.GetFindDialog()->GetSearchColumn(), int(col(CComponentsGrid::colManufacturer)));
    grid.GetFindDialog()->close();
    clickHeader(grid, int(col(CComponentsGrid::colAutoReset)), 1);
    EXPECT_EQ(grid.GetFindDialog(), nullptr) << "a box column has no search";
}

TEST_F(ComponentsGridEditing, TheTypeMenuChecksTheTypeShownAndAllShowsEveryType)
{
    grid.SetTypeFilter(PaletteOutput);
    fill();
    ASSERT_EQ(shownIds(), std::vector<long>{210});
    bool allChecked = true;
    {
        PopupMenuAnswer answer([&](const QAction& a) {
            allChecked = a.isChecked();
            return a.data().toInt() == CComponentsGrid::AllTypes;
        });
        EXPECT_TRUE(grid.OnDisplayFilterForType());
    }
    EXPECT_FALSE(allChecked) << "All is not the filter shown";
    EXPECT_EQ(grid.GetTypeFilter(), CComponentsGrid::AllTypes);
    EXPECT_EQ(shownIds(), (std::vector<long>{110, 210, 403}));
}

TEST_F(ComponentsGridEditing, TheHeaderMenuHidesAndShowsColumnsButNotTheCode)
{
    {
        PopupMenuAnswer answer([](const QAction& a) { return a.data().toInt() == CComponentsGrid::colLocation; });
        EXPECT_TRUE(grid.OnDoFixedColumHeadersRightClick(QPoint(10, 5)));
        EXPECT_FALSE(answer.items.contains(QString::number(CComponentsGrid::colCode)));
        EXPECT_EQ(answer.items.size(), 14);
    }
    EXPECT_FALSE(grid.IsColumnIdVisible(CComponentsGrid::colLocation));
    EXPECT_EQ(grid.GetColCount(), 14);
    {
        PopupMenuAnswer answer([](const QAction& a) { return a.data().toInt() == CComponentsGrid::colLocation; });
        EXPECT_TRUE(grid.OnDoFixedColumHeadersRightClick(QPoint(10, 5)));
    }
    EXPECT_TRUE(grid.IsColumnIdVisible(CComponentsGrid::colLocation));
}

TEST_F(ComponentsGridEditing, DeletingARowDeletesItsElementAndSelectsTheNext)
{
    view.SelectElement(&logic, 1, 1);
    app.boxAnswers.push_back(MsgBox::IDNO);
    EXPECT_FALSE(grid.OnDeleteRow(row(input), nullptr));
    EXPECT_TRUE(s.inLayout(&input));

    view.SelectElement(&logic, 1, 1);
    const unsigned deletedRow = row(input);
    app.boxAnswers.push_back(MsgBox::IDYES);
    EXPECT_FALSE(grid.OnDeleteRow(deletedRow, nullptr)) << "the grid removes its rows itself";
    EXPECT_FALSE(s.inLayout(&input));
    EXPECT_TRUE(s.inLayout(&logic)) << "not the one the view had selected";
    EXPECT_EQ(shownIds(), (std::vector<long>{210, 403}));
    EXPECT_EQ(view.selection(), std::vector<CLayoutObject*>{&output}) << "the element now at the row";

    app.boxAnswers.push_back(MsgBox::IDYES);
    grid.OnDeleteRow(row(logic), nullptr);
    app.boxAnswers.push_back(MsgBox::IDYES);
    grid.OnDeleteRow(row(output), nullptr);
    EXPECT_TRUE(shownIds().empty());
    EXPECT_TRUE(view.selection().empty()) << "the last row leaves nothing selected";
}

TEST_F(ComponentsGridEditing, AContainerGoesWithTheRowsOfItsElements)
{
    CLayoutContainer& box = s.containerAt(300, QRect(0, 0, 500, 500));
    auto& held = layout.place<CLayoutInputElement>(112, PaletteInput, &box);
    fill();
    ASSERT_GT(grid.FindElementRow(&held), 0);
    app.boxAnswers.push_back(MsgBox::IDYES);
    grid.OnDeleteRow(row(box), nullptr);
    EXPECT_FALSE(s.inLayout(&box));
    EXPECT_EQ(shownIds(), (std::vector<long>{110, 210, 403}));
}

TEST_F(ComponentsGridEditing, ASearchSelectsTheNextMatchAndSaysWhenThereIsNone)
{
    input.SetDescription(QStringLiteral("Door switch"));
    logic.SetDescription(QStringLiteral("Door logic"));
    fill();
    ASSERT_TRUE(grid.DoColumnSearch(CComponentsGrid::colFuncDesc));
    EXPECT_FALSE(grid.DoColumnSearch(CComponentsGrid::colUserCode)) << "one dialog at a time";
    CustomUICtrls::CTableCtrlFindReplaceDialog* dialog = grid.GetFindDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->findChild<QLineEdit*>(QStringLiteral("findWhat"))->setText(QStringLiteral("Door"));
    const auto findNext = [&] { dialog->findChild<QPushButton*>(QStringLiteral("findNext"))->click(); };
    findNext();
    EXPECT_EQ(view.selection(), std::vector<CLayoutObject*>{&input});
    findNext();
    EXPECT_EQ(view.selection(), std::vector<CLayoutObject*>{&logic});
    findNext();
    EXPECT_EQ(app.prompts(), std::vector<QString>{"No more matches were found!"});
    dialog->close();
    EXPECT_EQ(grid.GetFindDialog(), nullptr);
}

TEST_F(ComponentsGridEditing, ACertificateLinkOpensOnTheWebAndOtherTextIsEdited)
{
    auto links = std::make_unique<DesktopLinkRecorder>(QStringList{QStringLiteral("https"), QStringLiteral("file")});
    input.SetCertificate(QStringLiteral("https://certificates.example/123"));
    output.SetCertificate(QStringLiteral("file:///etc/passwd"));
    fill();
    const unsigned certificate = col(CComponentsGrid::colCertificate);
    EXPECT_EQ(grid.OnIconClickHandler(0, row(input), certificate, cell(input, CComponentsGrid::colCertificate)), 0);
    EXPECT_EQ(links->opened, QList<QUrl>{QUrl(QStringLiteral("https://certificates.example/123"))});
    EXPECT_EQ(grid.OnIconClickHandler(0, row(output), certificate, cell(output, CComponentsGrid::colCertificate)), 0);
    EXPECT_EQ(links->opened.size(), 1) << "a file link is not opened";
    EXPECT_EQ(app.boxes.size(), 1u);
    CustomUICtrls::NMTABLECELL doubleClick = grid.MakeCellRecord(CustomUICtrls::TableNotify::DblClick, int(row(input)),
                                                                 int(certificate), QPoint(), nullptr, 0);
    EXPECT_EQ(grid.NotifyParent(doubleClick), 0);
    EXPECT_EQ(links->opened.size(), 2) << "a double click is a click on the icon";
    links.reset();

    logic.SetCertificate(QStringLiteral("EC type examination"));
    fill();
    {
        NextModalDialog<CustomUICtrls::CInputDlg> typed([](CustomUICtrls::CInputDlg& dialog) {
            QPlainTextEdit* edit = dialog.findChild<QPlainTextEdit*>();
            ASSERT_NE(edit, nullptr);
            EXPECT_EQ(edit->toPlainText(), "EC type examination");
            edit->setPlainText(QStringLiteral("TÜV 0123"));
            dialog.accept();
        });
        EXPECT_EQ(grid.OnIconClickHandler(0, row(logic), certificate, cell(logic, CComponentsGrid::colCertificate)), 1);
    }
    EXPECT_EQ(logic.GetCertificate(), "TÜV 0123");
    EXPECT_EQ(text(logic, CComponentsGrid::colCertificate), "TÜV 0123");
}

// The product browser picks product (or is cancelled without one); the copy dialog takes the
// offered fields that chosen names.
struct ProductPickDialogs : DocumentTestHost::ScriptedDialogs
{
    std::optional<UniversalDb::CProductDataReg> product;
    unsigned chosen = 0;
    std::vector<int> browsedTypes;
    unsigned offered = 0;
    bool BrowseUDMProduct(QWidget*, int elementType, UniversalDb::CProductDataReg& picked) override
    {
        browsedTypes.push_back(elementType);
        if (product)
            picked = *product;
        return product.has_value();
    }
    unsigned ChooseProductCopyOptions(QWidget*, unsigned, unsigned offeredOptions) override
    {
        offered = offeredOptions;
        return offeredOptions & chosen;
    }
};

TEST_F(ComponentsGridEditing, TheReferenceIconCopiesTheProductsChosenFieldsIntoTheRow)
{
    ProductPickDialogs dialogs;
    document.SetDialogs(&dialogs);
    input.SetReference(QStringLiteral("OLD-1"));
    input.SetManufacturer(QStringLiteral("Old maker"));
    fill();
    const unsigned reference = col(CComponentsGrid::colReference);
    const auto clickReference = [&] {
        return grid.OnIconClickHandler(0, row(input), reference, cell(input, CComponentsGrid::colReference));
    };
    document.SetModifiedFlag(false);

    EXPECT_EQ(clickReference(), 0) << "the browser was cancelled";
    EXPECT_EQ(dialogs.browsedTypes, std::vector<int>{PaletteInput}) << "the browser lists the element's type";

    UniversalDb::CProductDataReg product(PaletteInput, QStringLiteral("Acme"));
    product.SetReference(QStringLiteral("PNZ-42"));
    product.SetDescription(QStringLiteral("Safety switch"));
    dialogs.product = product;
    dialogs.chosen = 0;
    EXPECT_EQ(clickReference(), 0) << "nothing chosen in the copy dialog";
    EXPECT_EQ(text(input, CComponentsGrid::colReference), "OLD-1");
    EXPECT_FALSE(document.IsModified());

    dialogs.chosen = UniversalDb::CopyReference | UniversalDb::CopyManufacturer;
    EXPECT_EQ(clickReference(), 1);
    EXPECT_NE(dialogs.offered & UniversalDb::CopyReference, 0u) << "the document proposes the fields";
    EXPECT_EQ(input.GetProductRef(), "PNZ-42");
    EXPECT_EQ(input.GetManufacturer(), "Acme");
    EXPECT_EQ(text(input, CComponentsGrid::colReference), "PNZ-42");
    EXPECT_EQ(text(input, CComponentsGrid::colManufacturer), "Acme");
    EXPECT_EQ(text(input, CComponentsGrid::colManuDesc), QString()) << "a field not chosen stays";
    EXPECT_TRUE(document.IsModified());

    // Neither a read-only user nor a grid shown read-only opens the browser.
    input.SetReference(QStringLiteral("OLD-1"));
    readOnlyUser();
    fill();
    EXPECT_EQ(clickReference(), 0);
    app.canEdit = true;
    fill(false);
    EXPECT_EQ(clickReference(), 0);
    EXPECT_EQ(dialogs.browsedTypes.size(), 3u);
    EXPECT_EQ(input.GetProductRef(), "OLD-1");
    document.SetDialogs(nullptr);
}

TEST_F(ComponentsGridEditing, WithoutTheElementEditorModuleADoubleClickSaysSo)
{
    CustomUICtrls::NMTABLECELL record = grid.MakeCellRecord(CustomUICtrls::TableNotify::DblClick, int(row(input)),
                                             int(col(CComponentsGrid::colFuncDesc)), QPoint(), nullptr, 0);
    EXPECT_EQ(grid.NotifyParent(record), 0);
    EXPECT_EQ(app.prompts(), std::vector<QString>{"ERROR: DAD Oderud module is not available on your system"});

    GridLayoutView editor;
    editor.editorAnswer = 1;
    editorView = &editor;
    input.SetDescription(QStringLiteral("Changed by the editor"));
    EXPECT_EQ(grid.NotifyParent(record), 1);
    EXPECT_EQ(editor.edited, std::vector<CLayoutElement*>{&input});
    EXPECT_EQ(text(input, CComponentsGrid::colFuncDesc), "Changed by the editor");

    constexpr int Properties = 32948;
    grid.SelectCell(CellPos{int(row(output)), int(col(CComponentsGrid::colType))});
    ASSERT_TRUE(menuItem(Properties)->isEnabled());
    EXPECT_TRUE(command(Properties));
    EXPECT_EQ(editor.edited.back(), &output);
    editorView = nullptr;
}

TEST_F(ComponentsGridEditing, AReadOnlyUserChangesNothingThroughTheGrid)
{
    input.SetDescription(QStringLiteral("Kept"));
    fill();
    grid.SelectCell(CellPos{int(row(input)), int(col(CComponentsGrid::colFuncDesc))});
    command(CComponentsGrid::cmdEditCopy);
    readOnlyUser();
    document.SetModifiedFlag(false);

    edit(input, CComponentsGrid::colFuncDesc, QStringLiteral("Typed"));
    EXPECT_EQ(input.GetDescription(), "Kept");
    EXPECT_EQ(text(input, CComponentsGrid::colFuncDesc), "Kept");
    edit(input, CComponentsGrid::colAccessPoint, QStringLiteral("U06-Robot"), 6);
    EXPECT_EQ(input.GetAccessPointId(), 5);
    EXPECT_FALSE(grid.CopyCellToCell(CellPos{int(row(input)), int(col(CComponentsGrid::colFuncDesc))},
                                     CellPos{int(row(output)), int(col(CComponentsGrid::colFuncDesc))}));
    EXPECT_EQ(output.GetDescription(), QString());
    EXPECT_FALSE(grid.OnEndCellDragger(CellPos{int(row(input)), 0}, {}));
    app.boxAnswers.push_back(MsgBox::IDYES);
    grid.OnDeleteRow(row(input), nullptr);
    EXPECT_TRUE(s.inLayout(&input));
    EXPECT_EQ(grid.OnIconClickHandler(0, row(input), col(CComponentsGrid::colCertificate),
                                      cell(input, CComponentsGrid::colCertificate)),
              0);
    EXPECT_FALSE(document.IsModified());
    EXPECT_TRUE(app.boxes.empty()) << "nothing was even asked";
}

} // namespace
