// The accessories dialog: a working copy of an element's accessories edited in the table and
// handed back on OK only, with the Add menu, deletion, the manufacturer filter and the search;
// opened by the components table, by the device editors' host, and read-only where the
// project may not change.
#include "../document/ElementScene.h"
#include "AccessorySourcesScript.h"
#include "NextModalDialog.h"
#include "PopupMenuAnswer.h"

#include "app/CDeviceEditorHost.h"
#include "app/CMainFrame.h"
#include "controls/CMFCButtonEx.h"
#include "controls/grid/base_cell_table.h"
#include "controls/grid/CTableCtrlFindReplaceDialog.h"
#include "layout/CAccesoryList.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutOutputElement.h"
#include "layoutui/CAccesoriesDlg.h"
#include "layoutui/CComponentsGrid.h"
#include "layoutui/CDlgElementSelect.h"
#include "layoutui/CElementValidationsDlg.h"
#include "layoutui/CSRSAccessoryGrid.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace LayoutMatrixSpace;
using namespace ElementSceneFixture;
using LayoutMatrixUI::CAccesoriesDlg;

namespace {

QStringList referencesOf(const CAccesoryList& accessories)
{
    QStringList references;
    for (const auto& accessory : accessories)
        references << accessory->GetReference();
    return references;
}

QStringList referencesOf(const CAccesoriesDlg::WorkingList& accessories)
{
    QStringList references;
    for (const CProductGenericData& accessory : accessories)
        references << accessory.GetReference();
    return references;
}

void addAccessory(CAccesoryList& list, const CProductGenericData& accessory)
{
    list.Add(std::make_unique<CProductGenericData>(accessory));
}

class AccessoriesDialog : public ElementFixture
{
protected:
    AccessoriesDialog()
    {
        for (const char* reference : {"A-1", "B-2", "C-3", "D-4"})
            addAccessory(input, SampleAccessory(QLatin1String(reference), 1, QStringLiteral("Acme")));
        addAccessory(other, SampleAccessory(QStringLiteral("X-9"), 2));
        addAccessory(other, SampleAccessory(QStringLiteral("Y-8"), 3));
        dialog.SetDocument(&document);
        dialog.SetAccesoryList(input);
        dialog.SetElementType(input.GetType());
        dialog.SetElementId(input.GetId());
    }

    void open() { dialog.OnInitDialog(); }
    LayoutMatrixSpace::CSRSAccessoryGrid& grid() { return *dialog.GetGrid(); }
    long clickHeader(int id, int button)
    {
        CustomUICtrls::NMHEADER record;
        record.iItem = grid().GetColumnIndex(id);
        record.iButton = button;
        record.item.mask = CustomUICtrls::HDITEM::HDI_LPARAM;
        record.item.lParam = grid().GetCell(0, unsigned(record.iItem));
        return grid().NotifyParentHeaderClick(record);
    }
    void certify() { document.GetCertificate().fingerprint[0] = 0x5A; }

    AccessorySourcesScript sources;
    CLayoutInputElement& input = layout.place<CLayoutInputElement>(110, PaletteInput);
    CLayoutInputElement& other = layout.place<CLayoutInputElement>(111, PaletteInput);
    CLayoutOutputElement& output = layout.place<CLayoutOutputElement>(210, PaletteOutput);
    CAccesoriesDlg dialog;
};

TEST_F(AccessoriesDialog, CancelLeavesTheElementsAccessoriesAndOkHandsTheEditBack)
{
    const QStringList before = referencesOf(input);
    {
        NextModalDialog<CAccesoriesDlg> cancelled([](CAccesoriesDlg& shown) {
            shown.OnBnClickedMenuAdd(CAccesoriesDlg::AddNew);
            shown.GetGrid()->UnSelectAll(false);
            shown.GetGrid()->SelectRow(1, false);
            EXPECT_TRUE(shown.DeleteRow(false));
            EXPECT_EQ(shown.GetWorkingList().size(), 4u);
            shown.reject();
        });
        EXPECT_FALSE(CAccesoriesDlg::EditElementAccessories(nullptr, &document, &input));
    }
    EXPECT_EQ(referencesOf(input), before);
    EXPECT_FALSE(document.IsModified());
    {
        NextModalDialog<CAccesoriesDlg> accepted([](CAccesoriesDlg& shown) {
            shown.GetGrid()->SelectRow(2, false);
            shown.DeleteRow(false);
            shown.OnBnClickedMenuAdd(CAccesoriesDlg::AddNew);
            shown.accept();
        });
        EXPECT_TRUE(CAccesoriesDlg::EditElementAccessories(nullptr, &document, &input));
    }
    EXPECT_EQ(referencesOf(input), (QStringList{"A-1", "C-3", "D-4", ""}));
    EXPECT_TRUE(document.IsModified());
}

TEST_F(AccessoriesDialog, DeletingRemovesExactlyTheSelectedRowsAfterAYes)
{
    open();
    EXPECT_FALSE(dialog.GetDeleteButton()->isEnabled()) << "no row selected";
    grid().AddRowToMultipleSelectionSet(1);
    grid().AddRowToMultipleSelectionSet(3);
    dialog.UpdateUIButtons();
    EXPECT_TRUE(dialog.GetDeleteButton()->isEnabled());
    app.boxAnswers = {MsgBox::IDNO, MsgBox::IDYES};
    dialog.OnBnClickedBtdelete();
    EXPECT_EQ(dialog.GetWorkingList().size(), 4u) << "No deletes nothing";
    dialog.OnBnClickedBtdelete();
    EXPECT_EQ(referencesOf(dialog.GetWorkingList()), (QStringList{"B-2", "D-4"}));
    ASSERT_EQ(grid().GetNonFixedRowCount(), 2);
    EXPECT_EQ(grid().GetRowAccessory(1), &dialog.GetWorkingList().front());
    EXPECT_EQ(grid().GetRowAccessory(2), &dialog.GetWorkingList().back());
    EXPECT_EQ(app.prompts(), (std::vector<QString>{"Are you sure you want to delete the selected item/s?",
                                                   "Are you sure you want to delete the selected item/s?"}));

    app.boxAnswers = {MsgBox::IDCANCEL, MsgBox::IDYES};
    dialog.OnBnClickedBtclear();
    EXPECT_EQ(dialog.GetWorkingList().size(), 2u);
    dialog.OnBnClickedBtclear();
    EXPECT_TRUE(dialog.GetWorkingList().empty());
    EXPECT_EQ(grid().GetRowCount(), 1);

    CAccesoryList target;
    addAccessory(target, SampleAccessory(QStringLiteral("old"), 1));
    EXPECT_EQ(dialog.GetAccesoryList(target), 0) << "the target is emptied first";
}

TEST_F(AccessoriesDialog, ANewAccessoryTakesTheManufacturerFilterAndQuantityOne)
{
    sources.databaseManufacturers = QStringList{"Acme", "Bolt"};
    open();
    {
        PopupMenuAnswer answer([](const QAction& action) { return action.text() == "Bolt"; });
        EXPECT_EQ(clickHeader(CSRSAccessoryGrid::colManufacturer, 1), 0);
    }
    EXPECT_EQ(dialog.GetManufacturerFilter(), "Bolt");
    dialog.OnBnClickedMenuAdd(CAccesoriesDlg::AddNew);
    ASSERT_EQ(dialog.GetWorkingList().size(), 5u);
    EXPECT_EQ(dialog.GetWorkingList().back().GetManufacturer(), "Bolt");
    EXPECT_EQ(dialog.GetWorkingList().back().GetQuantity(), 1u);
    EXPECT_EQ(grid().GetRowAccessory(5), &dialog.GetWorkingList().back());
    {
        PopupMenuAnswer answer([](const QAction& action) { return action.text() == "Bolt"; });
        EXPECT_EQ(clickHeader(CSRSAccessoryGrid::colManufacturer, 1), 1) << "the same choice changes nothing";
    }
    {
        NoModalDialog none;
        EXPECT_EQ(clickHeader(CSRSAccessoryGrid::colQuantity, 1), 1);
    }
    EXPECT_EQ(dialog.GetFindDialog(), nullptr) << "the Quantity header does nothing";
}

TEST_F(AccessoriesDialog, TheSearchOfAColumnSelectsTheNextMatchAndStartsOverAtTheEnd)
{
    app.texts[{QStringLiteral("MOVREK_UI"), QStringLiteral("LABEL_SEARCHON")}] = QStringLiteral("Search on");
    open();
    EXPECT_EQ(clickHeader(CSRSAccessoryGrid::colManufacturerDescription, 1), 1);
    CustomUICtrls::CTableCtrlFindReplaceDialog* find = dialog.GetFindDialog();
    ASSERT_NE(find, nullptr);
    EXPECT_EQ(find->windowTitle(), "Search on 'Manufacturer's Description'");
    EXPECT_FALSE(dialog.OnShowFindDialog(1, QString())) << "one find dialog at a time";
    find->findChild<QLineEdit*>(QStringLiteral("findWhat"))->setText(QStringLiteral("C-3"));
    const auto findNext = [&] { find->findChild<QPushButton*>(QStringLiteral("findNext"))->click(); };
    findNext();
    EXPECT_EQ(grid().GetSelectedRows(false), std::vector<quint32>{3});
    EXPECT_EQ(grid().GetFindText(), "C-3") << "kept for the column";
    findNext();
    EXPECT_EQ(app.prompts(), std::vector<QString>{"No more matches were found!"});
    EXPECT_EQ(CAccesoriesDlg::FindStartRow(), 1);
    find->close();
    EXPECT_EQ(dialog.GetFindDialog(), nullptr);
}

TEST_F(AccessoriesDialog, AccessoriesComeFromAnotherElementOfTheTypeButNeverFromItself)
{
    open();
    {
        NextModalDialog<LayoutMatrixUI::CDlgElementSelect> pick([](LayoutMatrixUI::CDlgElementSelect& select) {
            auto* list = select.findChild<QListWidget*>(
                QString::number(LayoutMatrixUI::CDlgElementSelect::IDC_ELEMENT_LIST));
            ASSERT_NE(list, nullptr);
            ASSERT_EQ(list->count(), 1) << "only the other input: not the element, not the output";
            EXPECT_TRUE(list->item(0)->text().startsWith(QStringLiteral("111")));
            list->item(0)->setCheckState(Qt::Checked);
            select.findChild<QPushButton*>(QStringLiteral("1"))->click();
        });
        dialog.OnBnClickedMenuAdd(CAccesoriesDlg::AddFromElement);
    }
    EXPECT_EQ(referencesOf(dialog.GetWorkingList()), (QStringList{"A-1", "B-2", "C-3", "D-4", "X-9", "Y-8"}));
    EXPECT_EQ(grid().GetNonFixedRowCount(), 6);
    EXPECT_EQ(referencesOf(other), (QStringList{"X-9", "Y-8"})) << "the source keeps its own";

    dialog.OnBnClickedMenuAdd(CAccesoriesDlg::AddFromDatabase);
    EXPECT_EQ(dialog.GetWorkingList().size(), 6u) << "the browser was cancelled";
    sources.browsed.emplace();
    sources.browsed->push_back(SampleAccessory(QStringLiteral("DB-1"), 1));
    sources.browsed->push_back(SampleAccessory(QStringLiteral("DB-2"), 1));
    dialog.OnBnClickedMenuAdd(CAccesoriesDlg::AddFromDatabase);
    EXPECT_EQ(referencesOf(dialog.GetWorkingList()).mid(6), (QStringList{"DB-1", "DB-2"}));
    EXPECT_EQ(sources.browsedTypes, (std::vector<elementDbTypes>{PaletteInput, PaletteInput}));
}

TEST_F(AccessoriesDialog, AReadOnlyUserOrACertifiedProjectSeesTheAccessoriesAndChangesNothing)
{
    for (const bool certified : {false, true}) {
        app.canEdit = certified;
        document.GetCertificate().fingerprint[0] = certified ? 0x5A : 0;
        const QStringList before = referencesOf(input);
        {
            NextModalDialog<CAccesoriesDlg> tried([](CAccesoriesDlg& shown) {
                EXPECT_FALSE(shown.GetAddButton()->isEnabled());
                EXPECT_FALSE(shown.GetClearButton()->isEnabled());
                EXPECT_FALSE(shown.GetDeleteButton()->isEnabled());
                EXPECT_FALSE(shown.GetGrid()->IsEditable());
                EXPECT_EQ(shown.GetGrid()->GetNonFixedRowCount(), 4) << "the accessories are shown";
                shown.OnBnClickedMenuAdd(CAccesoriesDlg::AddNew);
                shown.GetGrid()->SelectRow(1, false);
                EXPECT_FALSE(shown.DeleteRow(false));
                EXPECT_EQ(shown.GetWorkingList().size(), 4u);
                shown.accept();
            });
            EXPECT_FALSE(CAccesoriesDlg::EditElementAccessories(nullptr, &document, &input)) << certified;
        }
        EXPECT_EQ(referencesOf(input), before);
        EXPECT_FALSE(document.IsModified());
    }
}

TEST_F(AccessoriesDialog, TheDeviceEditorsHostOpensTheDialogOnTheirCopy)
{
    CDeviceEditorHost host(nullptr);
    CAccesoryList copy(input);
    {
        NextModalDialog<CAccesoriesDlg> accepted([](CAccesoriesDlg& shown) {
            shown.OnBnClickedMenuAdd(CAccesoriesDlg::AddNew);
            shown.accept();
        });
        EXPECT_TRUE(host.EditAccessories(nullptr, document, &input, copy));
    }
    EXPECT_EQ(copy.GetAccesoriesEntries(), 5);
    EXPECT_EQ(input.GetAccesoriesEntries(), 4) << "the editor takes the copy itself";
    certify();
    {
        NextModalDialog<CAccesoriesDlg> accepted([](CAccesoriesDlg& shown) { shown.accept(); });
        EXPECT_FALSE(host.EditAccessories(nullptr, document, &input, copy));
    }
}

TEST_F(AccessoriesDialog, TheComponentsTablesAccessoriesIconOpensTheDialogAndRewritesTheRow)
{
    CustomUICtrls::CComponentsGrid table;
    table.resize(1280, 400);
    ASSERT_TRUE(table.Init(&document, CustomUICtrls::CComponentsGrid::AllColumnsMask));
    table.Populate(true, nullptr);
    const unsigned row = unsigned(table.FindElementRow(&input));
    const unsigned col = unsigned(table.GetColumnIndexById(CustomUICtrls::CComponentsGrid::colAccessories));
    ASSERT_GT(row, 0u);
    EXPECT_EQ(table.GetCell(row, col)->GetText(), "(4) items");
    {
        NextModalDialog<CAccesoriesDlg> accepted([](CAccesoriesDlg& shown) {
            shown.OnBnClickedMenuAdd(CAccesoriesDlg::AddNew);
            shown.accept();
        });
        EXPECT_EQ(table.OnIconClickHandler(1, row, col, table.GetCell(row, col)), 1);
    }
    EXPECT_EQ(input.GetAccesoriesEntries(), 5);
    EXPECT_EQ(table.GetCell(row, col)->GetText(), "(5) items");
    EXPECT_TRUE(document.IsModified());

    document.SetModifiedFlag(false);
    certify();
    table.Populate(false, nullptr);
    {
        NextModalDialog<CAccesoriesDlg> looked([](CAccesoriesDlg& shown) {
            EXPECT_FALSE(shown.GetGrid()->IsEditable());
            shown.accept();
        });
        EXPECT_EQ(table.OnIconClickHandler(1, row, col, table.GetCell(row, col)), 0);
    }
    EXPECT_EQ(input.GetAccesoriesEntries(), 5);
    EXPECT_FALSE(document.IsModified());
}

TEST_F(AccessoriesDialog, TheComponentsTablesTestsIconOpensTheValidationsDialog)
{
    CustomUICtrls::CComponentsGrid table;
    table.resize(1280, 400);
    ASSERT_TRUE(table.Init(&document, CustomUICtrls::CComponentsGrid::AllColumnsMask));
    table.Populate(true, nullptr);
    const unsigned row = unsigned(table.FindElementRow(&input));
    const unsigned col = unsigned(table.GetColumnIndexById(CustomUICtrls::CComponentsGrid::colValidations));
    ASSERT_GT(row, 0u);
    EXPECT_EQ(table.GetCell(row, col)->GetText(), "(0) tests");
    {
        NextModalDialog<LayoutMatrixUI::CElementValidationsDlg> accepted([](LayoutMatrixUI::CElementValidationsDlg& shown) {
            shown.OnAddNew();
            shown.accept();
        });
        EXPECT_EQ(table.OnIconClickHandler(1, row, col, table.GetCell(row, col)), 1);
    }
    EXPECT_EQ(input.GetValidationParams().size(), 1u);
    EXPECT_EQ(table.GetCell(row, col)->GetText(), "(1) tests");
    EXPECT_TRUE(document.IsModified());
    {
        NextModalDialog<LayoutMatrixUI::CElementValidationsDlg> cancelled([](LayoutMatrixUI::CElementValidationsDlg& shown) {
            shown.OnAddNew();
            shown.reject();
        });
        EXPECT_EQ(table.OnIconClickHandler(1, row, col, table.GetCell(row, col)), 0);
    }
    EXPECT_EQ(input.GetValidationParams().size(), 1u);
}

} // namespace
