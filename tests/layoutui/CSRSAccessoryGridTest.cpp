// The accessories table: rows from the dialog's working list, cell edits written into the
// accessories, icons, the picture menu, the technical-data links, the manufacturer choice,
// sorting and dragging values between rows.
#include "AccessorySourcesScript.h"
#include "DesktopLinkRecorder.h"
#include "NextModalDialog.h"
#include "PopupMenuAnswer.h"
#include "RecordingApp.h"
#include "ScriptedFileChooser.h"

#include "controls/CInputDlg.h"
#include "controls/IBrowseDialogs.h"
#include "controls/grid/base_cell_range.h"
#include "controls/grid/cell_cimg_from_path.h"
#include "controls/grid/fixed_cell_data.h"
#include "layoutui/CSRSAccessoryGrid.h"
#include "riskui/hazards/CImageViewDlg.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QUrl>

#include <deque>

#include <gtest/gtest.h>

using LayoutMatrixSpace::CProductGenericData;
using LayoutMatrixSpace::CSRSAccessoryGrid;
using CustomUICtrls::base_cell_table;
using CustomUICtrls::cell_cimg_from_path;
using CustomUICtrls::CellPos;

namespace {

class AccessoryGrid : public ::testing::Test
{
protected:
    AccessoryGrid()
    {
        grid.resize(900, 600);
        EXPECT_TRUE(grid.Init());
        for (const int icon : {585, 586, 560, 576})
            EXPECT_FALSE(grid.GetGridIcon(icon).isNull()) << "the program has icon " << icon;
    }

    unsigned fill(bool editable = true) { return grid.FormatTable(list, editable); }
    unsigned col(int id) const { return unsigned(grid.GetColumnIndex(id)); }
    base_cell_table* cell(unsigned row, int id) const { return grid.GetCell(row, col(id)); }
    cell_cimg_from_path* picture(unsigned row) const
    {
        return dynamic_cast<cell_cimg_from_path*>(cell(row, CSRSAccessoryGrid::colImageAndReference));
    }
    CProductGenericData& accessory(unsigned row) { return *std::next(list.begin(), long(row) - 1); }
    // Ends an in-place edit of the cell with the text, as the cell's editor ends it.
    void edit(unsigned row, int id, const QString& typed)
    {
        base_cell_table* edited = cell(row, id);
        ASSERT_NE(edited, nullptr);
        edited->SetEditing(1);
        static_cast<CustomUICtrls::CTableCtrl&>(grid).OnEndEditCell(edited, row, col(id), typed, 0);
    }
    bool shows(const base_cell_table* shown, int icon) const
    {
        return shown && !shown->GetIcon().isNull() && shown->GetIcon().cacheKey() == grid.GetGridIcon(icon).cacheKey();
    }
    long clickIcon(unsigned row, int id) { return grid.OnIconClick(base_cell_table::hitIcon, row, col(id), cell(row, id)); }
    std::vector<QString> references() const
    {
        std::vector<QString> shown;
        for (int row = 1; row < grid.GetRowCount(); ++row)
            shown.push_back(grid.GetRowAccessory(unsigned(row))->GetReference());
        return shown;
    }
    long clickSortMark(int id)
    {
        CustomUICtrls::NMHEADER record;
        record.iItem = int(col(id));
        record.iButton = 0;
        record.item.mask = CustomUICtrls::HDITEM::HDI_LPARAM;
        record.item.lParam = grid.GetCell(0, col(id));
        return grid.NotifyParentHeaderClick(record);
    }

    RecordingApp app;
    AccessorySourcesScript sources;
    CSRSAccessoryGrid grid;
    std::list<CProductGenericData> list;
};

TEST_F(AccessoryGrid, TheHeaderRowCarriesTheFiveColumnsInIdOrderAndAnEmptyListNothingElse)
{
    EXPECT_EQ(fill(), 0u);
    ASSERT_EQ(grid.GetRowCount(), 1);
    ASSERT_EQ(grid.GetColCount(), 5);
    const QStringList titles{"Quantity", "Image And Reference", "Manufacturer", "Manufacturer's Description",
                             "Technical Data"};
    float shares = 0;
    for (int id = 0; id < CSRSAccessoryGrid::colCount; ++id) {
        const base_cell_table* header = grid.GetCell(0, unsigned(id));
        ASSERT_NE(header, nullptr);
        EXPECT_EQ(header->GetItemData(), quint32(id));
        EXPECT_EQ(header->GetText(), titles[id]);
        shares += grid.GetColumns().at(id).widthShare;
    }
    EXPECT_FLOAT_EQ(shares, 100.0f);
    EXPECT_TRUE(shows(grid.GetCell(0, col(CSRSAccessoryGrid::colManufacturer)), 589)) << "the funnel";
    EXPECT_TRUE(grid.GetCell(0, col(CSRSAccessoryGrid::colQuantity))->GetIcon().isNull());

    list = {SampleAccessory("A-1", 2), SampleAccessory("B-2", 5)};
    fill(false);
    EXPECT_EQ(grid.GetNonFixedRowCount(), 2);
    EXPECT_TRUE(grid.GetCell(0, col(CSRSAccessoryGrid::colManufacturer))->GetIcon().isNull())
        << "a read-only table shows no header icons";
    EXPECT_EQ(grid.GetRowAccessory(2), &accessory(2));
    EXPECT_EQ(grid.GetRowAccessory(0), nullptr);
}

TEST_F(AccessoryGrid, AQuantityIsTakenOnlyAsAWholeUnsignedNumber)
{
    struct Case
    {
        QString typed;
        qint64 stored; // -1: refused, the quantity stays 7
    };
    const Case cases[] = {
        {"12", 12}, {"  12", 12}, {"0", 0}, {"4294967295", 4294967295LL}, {"", -1}, {"12a", -1},
        {"-1", -1}, {"+3", -1},  {"4294967296", -1}, {"99999999999999999999", -1}, {"1 2", -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CSRSAccessoryGrid::ParseQuantity(c.typed), c.stored) << c.typed.toStdString();
        list = {SampleAccessory("A-1", 7), SampleAccessory("B-2", 1)};
        fill();
        grid.SelectRow(1, false);
        edit(1, CSRSAccessoryGrid::colQuantity, c.typed);
        const quint32 expected = c.stored < 0 ? 7u : quint32(c.stored);
        EXPECT_EQ(accessory(1).GetQuantity(), expected) << c.typed.toStdString();
        EXPECT_EQ(cell(1, CSRSAccessoryGrid::colQuantity)->GetText(), QString::number(expected)) << c.typed.toStdString();
        EXPECT_EQ(cell(1, CSRSAccessoryGrid::colQuantity)->GetItemData(), expected);
        // A taken edit moves on to the next row.
        EXPECT_EQ(grid.GetSelectedRow(), c.stored >= 0 ? 2 : 1) << c.typed.toStdString();
    }
}

TEST_F(AccessoryGrid, AQuantityOfZeroShowsOnRedWithTheGreyPencil)
{
    list = {SampleAccessory("A-1", 0), SampleAccessory("B-2", 3)};
    fill();
    const base_cell_table* none = cell(1, CSRSAccessoryGrid::colQuantity);
    EXPECT_EQ(none->GetText(), "0");
    EXPECT_EQ(none->GetBkColor(), CSRSAccessoryGrid::ZeroQuantityBackground);
    EXPECT_TRUE(shows(none, 586));
    const base_cell_table* some = cell(2, CSRSAccessoryGrid::colQuantity);
    EXPECT_EQ(some->GetBkColor(), CustomUICtrls::CTableCtrl::m_colors.cellBkColor);
    EXPECT_NE(some->GetBkColor(), CSRSAccessoryGrid::ZeroQuantityBackground);
    EXPECT_TRUE(shows(some, 585));

    edit(2, CSRSAccessoryGrid::colQuantity, "0");
    EXPECT_EQ(cell(2, CSRSAccessoryGrid::colQuantity)->GetBkColor(), CSRSAccessoryGrid::ZeroQuantityBackground);
    EXPECT_TRUE(shows(cell(2, CSRSAccessoryGrid::colQuantity), 586));
}

TEST_F(AccessoryGrid, TechnicalDataIconsFollowTheTextAndWhetherTheTableEdits)
{
    list = {SampleAccessory("A-1", 1), SampleAccessory("B-2", 1, {}, {}, "https://docs.example/b2")};
    fill(true);
    EXPECT_TRUE(shows(cell(1, CSRSAccessoryGrid::colTechnicalData), 585)) << "empty, editable";
    EXPECT_TRUE(cell(2, CSRSAccessoryGrid::colTechnicalData)->GetIcon().isNull()) << "filled, editable";
    fill(false);
    EXPECT_TRUE(cell(1, CSRSAccessoryGrid::colTechnicalData)->GetIcon().isNull()) << "empty, read-only";
    EXPECT_TRUE(shows(cell(2, CSRSAccessoryGrid::colTechnicalData), 576)) << "filled, read-only";
}

TEST_F(AccessoryGrid, TheTechnicalDataIconOpensOnlyWebLinksAndAsksForAnyOtherText)
{
    auto links = std::make_unique<DesktopLinkRecorder>(QStringList{"https", "ftp", "file"});
    list = {SampleAccessory("A-1", 1, {}, {}, "https://docs.example/a1"),
            SampleAccessory("B-2", 1, {}, {}, "ftp://files.example/b2.pdf"),
            SampleAccessory("C-3", 1, {}, {}, "file:///etc/passwd"), SampleAccessory("D-4", 1, {}, {}, "manual.pdf")};
    fill();
    {
        NoModalDialog none;
        for (unsigned row = 1; row <= 3; ++row)
            EXPECT_EQ(clickIcon(row, CSRSAccessoryGrid::colTechnicalData), 0) << row;
    }
    EXPECT_EQ(links->opened, QList<QUrl>{QUrl("https://docs.example/a1")});
    links.reset();
    EXPECT_EQ(app.boxes.size(), 2u) << "the user is told of the two other links";
    EXPECT_EQ(accessory(2).GetDocumentationURL(), "ftp://files.example/b2.pdf");

    {
        NextModalDialog<CustomUICtrls::CInputDlg> typed([](CustomUICtrls::CInputDlg& dialog) {
            auto* text = dialog.findChild<QPlainTextEdit*>();
            ASSERT_NE(text, nullptr);
            EXPECT_EQ(text->toPlainText(), "manual.pdf");
            text->setPlainText(QStringLiteral("https://docs.example/d4"));
            dialog.accept();
        });
        EXPECT_EQ(clickIcon(4, CSRSAccessoryGrid::colTechnicalData), 1);
    }
    EXPECT_EQ(accessory(4).GetDocumentationURL(), "https://docs.example/d4");
    EXPECT_EQ(cell(4, CSRSAccessoryGrid::colTechnicalData)->GetText(), "https://docs.example/d4");
}

TEST_F(AccessoryGrid, OnlyLocalAndWebPicturesReachTheCellAndEveryLocationIsKept)
{
    list = {SampleAccessory("A-1", 1, {}, "/pictures/a1.png"), SampleAccessory("B-2", 1, {}, "https://img.example/b2.png"),
            SampleAccessory("C-3", 1, {}, "ftp://img.example/c3.png"),
            SampleAccessory("D-4", 1, {}, "file:///etc/shadow"), SampleAccessory("E-5", 1)};
    fill();
    const QStringList shown{"/pictures/a1.png", "https://img.example/b2.png", "", "", ""};
    for (unsigned row = 1; row <= 5; ++row) {
        ASSERT_NE(picture(row), nullptr);
        EXPECT_EQ(picture(row)->GetBitmapPath(), shown[int(row) - 1]) << row;
        EXPECT_EQ(picture(row)->GetText(), accessory(row).GetReference());
        EXPECT_EQ(picture(row)->GetFixedHeight() == CSRSAccessoryGrid::ImageHeight, !shown[int(row) - 1].isEmpty());
    }
    // A new reference rewrites the cell from the accessory: the address it cannot show stays stored.
    edit(3, CSRSAccessoryGrid::colImageAndReference, "C-33");
    EXPECT_EQ(accessory(3).GetReference(), "C-33");
    EXPECT_EQ(accessory(3).GetImageURLOrPath(), "ftp://img.example/c3.png");
    EXPECT_TRUE(shows(picture(3), 585));
}

TEST_F(AccessoryGrid, DeletingAPictureClearsItAtOnceAndWithoutOneChangesNothing)
{
    list = {SampleAccessory("A-1", 1, {}, "/pictures/a1.png"), SampleAccessory("B-2", 1)};
    fill();
    const auto chooseDelete = [](const QAction& action) {
        return action.data().toInt() == CSRSAccessoryGrid::cmdDeleteImage;
    };
    {
        PopupMenuAnswer answer(chooseDelete);
        EXPECT_FALSE(grid.DoImageMenu(2, col(CSRSAccessoryGrid::colImageAndReference), picture(2), true));
        EXPECT_EQ(answer.items, (QStringList{"1", "2", "3", "4", "|", "5"}));
    }
    {
        PopupMenuAnswer answer(chooseDelete);
        EXPECT_TRUE(grid.DoImageMenu(1, col(CSRSAccessoryGrid::colImageAndReference), picture(1), true));
    }
    EXPECT_TRUE(accessory(1).GetImageURLOrPath().isEmpty());
    EXPECT_FALSE(picture(1)->HasBitmap());
    EXPECT_TRUE(app.boxes.empty()) << "no question";
    {
        PopupMenuAnswer answer(chooseDelete);
        list.front().SetImageURLorPath(QStringLiteral("/pictures/a1.png"));
        EXPECT_FALSE(grid.DoImageMenu(1, col(CSRSAccessoryGrid::colImageAndReference), picture(1), false))
            << "nothing without the edit right";
    }
    EXPECT_EQ(accessory(1).GetImageURLOrPath(), "/pictures/a1.png");
}

TEST_F(AccessoryGrid, PicturesFromAnAddressAndFromTheWebSearchAreStoredAsGiven)
{
    list = {SampleAccessory("A-1", 1)};
    fill();
    {
        NextModalDialog<CustomUICtrls::CInputDlg> typed([](CustomUICtrls::CInputDlg& dialog) {
            dialog.findChild<QPlainTextEdit*>()->setPlainText(QStringLiteral("ftp://img.example/a1.png"));
            dialog.accept();
        });
        EXPECT_TRUE(grid.SetImageFromURL(1, picture(1), true));
    }
    EXPECT_EQ(accessory(1).GetImageURLOrPath(), "ftp://img.example/a1.png");
    EXPECT_FALSE(picture(1)->HasBitmap()) << "shown as text only";

    EXPECT_FALSE(grid.SetImageFromSearch(1, picture(1), true)) << "the search was cancelled";
    sources.webPicture = QStringLiteral("https://img.example/found.png");
    EXPECT_TRUE(grid.SetImageFromSearch(1, picture(1), true));
    EXPECT_EQ(sources.searchedFor, (QStringList{"A-1", "A-1"})) << "the reference is the query";
    EXPECT_EQ(accessory(1).GetImageURLOrPath(), "https://img.example/found.png");
    EXPECT_EQ(picture(1)->GetBitmapPath(), "https://img.example/found.png");
    EXPECT_FALSE(grid.SetImageFromSearch(0, picture(1), true)) << "the header row has no accessory";
}

TEST_F(AccessoryGrid, APictureFileStartsInItsFolderAndTheViewerShowsThePicture)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("bracket.png"));
    QImage red(8, 8, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(file));
    app.userImageFolder = QStringLiteral("/pictures/of/user");
    list = {SampleAccessory("A-1", 1), SampleAccessory("B-2", 1, {}, file)};
    fill();
    ScriptedFileChooser files;
    EXPECT_FALSE(grid.SetImageFromFile(1, picture(1), true)) << "cancelled";
    EXPECT_EQ(files.request.initialDirectory, "/pictures/of/user") << "no picture yet: the user's folder";
    files.answers = {file};
    EXPECT_TRUE(grid.SetImageFromFile(1, picture(1), true));
    EXPECT_EQ(accessory(1).GetImageURLOrPath(), file);
    EXPECT_EQ(picture(1)->GetBitmapPath(), file);
    EXPECT_FALSE(grid.SetImageFromFile(2, picture(2), true));
    EXPECT_EQ(files.request.initialDirectory, folder.path()) << "the folder of the current picture";
    EXPECT_FALSE(grid.SetImageFromFile(2, picture(2), false)) << "nothing without the edit right";

    sources.forcedImageHeight = 40;
    {
        // The viewer opens once the menu is gone.
        ModalDialogScript viewer;
        viewer.then<RiskAssessmentUI::CImageViewDlg>([](RiskAssessmentUI::CImageViewDlg& shown) {
            EXPECT_NE(shown.GetPicture(), nullptr);
            shown.reject();
        });
        PopupMenuAnswer answer([](const QAction& action) {
            return action.data().toInt() == CSRSAccessoryGrid::cmdViewImage;
        });
        EXPECT_EQ(clickIcon(2, CSRSAccessoryGrid::colImageAndReference), 1);
    }
    EXPECT_EQ(picture(2)->GetFixedHeight(), 40) << "the user's picture height";
    app.canEdit = false;
    {
        NoModalDialog none;
        EXPECT_EQ(clickIcon(2, CSRSAccessoryGrid::colImageAndReference), 0) << "no menu for a user who may not edit";
    }
}

TEST_F(AccessoryGrid, TheManufacturerChoiceOffersTheDatabasesManufacturersWithAll)
{
    QString choice = QStringLiteral("left over");
    EXPECT_FALSE(grid.ShowManufacturerFilterMenu(QStringLiteral("Acme"), choice)) << "no product database";
    EXPECT_TRUE(choice.isEmpty());

    sources.databaseManufacturers = QStringList{"Acme", "Bolt"};
    {
        PopupMenuAnswer answer([](const QAction& action) { return action.text() == "Bolt"; });
        EXPECT_TRUE(grid.ShowManufacturerFilterMenu(QStringLiteral("Acme"), choice));
        EXPECT_EQ(answer.items, (QStringList{"-1", "|", "1", "2"}));
        ASSERT_NE(answer.shown, nullptr);
    }
    EXPECT_EQ(choice, "Bolt");
    {
        PopupMenuAnswer answer([](const QAction& action) { return action.data().toInt() == -1; });
        EXPECT_TRUE(grid.ShowManufacturerFilterMenu(QStringLiteral("Bolt"), choice));
    }
    EXPECT_TRUE(choice.isEmpty()) << "All";
    {
        PopupMenuAnswer answer([](const QAction&) { return false; });
        EXPECT_FALSE(grid.ShowManufacturerFilterMenu(QStringLiteral("Acme"), choice));
    }
    EXPECT_EQ(choice, "Acme") << "closed: the current filter stays";
}

TEST_F(AccessoryGrid, TheManufacturerListOffersTheProgramsNamesAndTakesATypedOne)
{
    sources.manufacturers = {"Acme", "Bolt", "Cogs"};
    list = {SampleAccessory("A-1", 1, "Bolt")};
    fill();
    QComboBox combo;
    EXPECT_EQ(grid.PopulateManufacturerCombo(&combo, 1, col(CSRSAccessoryGrid::colManufacturer), 2), 3);
    EXPECT_EQ(combo.currentText(), "Cogs") << "the entry of the current data";
    EXPECT_EQ(grid.PopulateManufacturerCombo(nullptr, 1, 0, 0), 0);
    EXPECT_TRUE(shows(cell(1, CSRSAccessoryGrid::colManufacturer), 585));

    edit(1, CSRSAccessoryGrid::colManufacturer, "Nowhere Ltd");
    EXPECT_EQ(accessory(1).GetManufacturer(), "Nowhere Ltd");
    edit(1, CSRSAccessoryGrid::colManufacturer, "");
    EXPECT_TRUE(accessory(1).GetManufacturer().isEmpty());
    EXPECT_TRUE(shows(cell(1, CSRSAccessoryGrid::colManufacturer), 586));
    edit(1, CSRSAccessoryGrid::colManufacturerDescription, "Bracket");
    EXPECT_EQ(accessory(1).GetDescription(), "Bracket");
}

TEST_F(AccessoryGrid, TheQuantitySortMarkSortsNumbersAndTheOthersSortText)
{
    list = {SampleAccessory("10", 10), SampleAccessory("9", 9), SampleAccessory("100", 100)};
    fill();
    const std::vector<QString> ascending{"9", "10", "100"};
    const std::vector<QString> descending{"100", "10", "9"};
    auto* mark = dynamic_cast<CustomUICtrls::fixed_cell_data*>(grid.GetCell(0, col(CSRSAccessoryGrid::colQuantity)));
    ASSERT_NE(mark, nullptr);
    ASSERT_GE(mark->GetImgIndx(), 0) << "the header shows a sort mark";
    for (int turn = 0; turn < 2; ++turn) {
        const bool up = mark->IsColAscendingOrder();
        EXPECT_EQ(clickSortMark(CSRSAccessoryGrid::colQuantity), 0);
        EXPECT_EQ(references(), up ? ascending : descending) << "10 after 9, turn " << turn;
        mark->SwapSortImg();
    }
    auto* text = dynamic_cast<CustomUICtrls::fixed_cell_data*>(grid.GetCell(0, col(CSRSAccessoryGrid::colImageAndReference)));
    ASSERT_NE(text, nullptr);
    const bool up = text->IsColAscendingOrder();
    clickSortMark(CSRSAccessoryGrid::colImageAndReference);
    EXPECT_EQ(references(), up ? (std::vector<QString>{"10", "100", "9"}) : (std::vector<QString>{"9", "100", "10"}))
        << "as text";
    EXPECT_EQ(grid.GetRowAccessory(1)->GetQuantity(), grid.GetRowAccessory(1)->GetReference().toUInt())
        << "rows keep their accessories";
}

TEST_F(AccessoryGrid, DraggedValuesReachTheOtherRowsOnlyOnYes)
{
    list = {SampleAccessory("A-1", 0, "Acme", "/pictures/a1.png", "https://docs.example/a1"), SampleAccessory("B-2", 4),
            SampleAccessory("C-3", 6)};
    fill();
    for (int id = 0; id < CSRSAccessoryGrid::colCount; ++id) {
        grid.SelectCell(CellPos{1, int(col(id))});
        EXPECT_TRUE(grid.CanDragCellContents(CellPos{1, int(col(id))})) << id;
    }
    app.boxAnswers = {MsgBox::IDNO, MsgBox::IDYES};
    EXPECT_FALSE(grid.OnEndCellDragger(CellPos{1, 0}, {}));
    EXPECT_TRUE(grid.OnEndCellDragger(CellPos{1, 0}, {}));
    ASSERT_EQ(app.prompts().size(), 2u);

    const unsigned quantity = col(CSRSAccessoryGrid::colQuantity);
    CustomUICtrls::base_cell_range range(CellPos{2, int(quantity)}, CellPos{3, int(quantity)});
    EXPECT_EQ(grid.CopyCellToCellRange(CellPos{1, int(quantity)}, range), 2u);
    for (unsigned row : {2u, 3u}) {
        EXPECT_EQ(accessory(row).GetQuantity(), 0u);
        EXPECT_EQ(cell(row, CSRSAccessoryGrid::colQuantity)->GetBkColor(), CSRSAccessoryGrid::ZeroQuantityBackground);
        EXPECT_TRUE(shows(cell(row, CSRSAccessoryGrid::colQuantity), 586));
    }
    const unsigned image = col(CSRSAccessoryGrid::colImageAndReference);
    EXPECT_TRUE(grid.CopyCellToCell(CellPos{1, int(image)}, CellPos{3, int(image)}));
    EXPECT_EQ(accessory(3).GetReference(), "A-1");
    EXPECT_EQ(accessory(3).GetImageURLOrPath(), "/pictures/a1.png");
    EXPECT_EQ(picture(3)->GetBitmapPath(), "/pictures/a1.png");
    for (const int id : {CSRSAccessoryGrid::colManufacturer, CSRSAccessoryGrid::colTechnicalData})
        EXPECT_TRUE(grid.CopyCellToCell(CellPos{1, int(col(id))}, CellPos{2, int(col(id))}));
    EXPECT_EQ(accessory(2).GetManufacturer(), "Acme");
    EXPECT_EQ(accessory(2).GetDocumentationURL(), "https://docs.example/a1");
    EXPECT_FALSE(grid.CopyCellToCell(CellPos{1, int(quantity)}, CellPos{2, int(image)})) << "another column";
    EXPECT_EQ(accessory(2).GetReference(), "B-2");

    fill(false);
    EXPECT_FALSE(grid.CanDragCellContents(CellPos{1, int(quantity)})) << "a read-only table";
    EXPECT_FALSE(grid.CopyCellToCell(CellPos{2, int(quantity)}, CellPos{3, int(quantity)}));
}

TEST_F(AccessoryGrid, AnAppendedAccessoryGetsItsRowSelected)
{
    list = {SampleAccessory("A-1", 1)};
    fill();
    list.push_back(SampleAccessory("B-2", 3));
    EXPECT_EQ(grid.AddAccessoryRow(&list.back()), 2u);
    EXPECT_EQ(grid.GetRowAccessory(2), &list.back());
    EXPECT_EQ(cell(2, CSRSAccessoryGrid::colQuantity)->GetText(), "3");
    EXPECT_EQ(grid.GetSelectedRows(false), std::vector<quint32>{2});
    EXPECT_EQ(grid.AddAccessoryRow(nullptr), 0u);
    EXPECT_EQ(grid.GetRowCount(), 3) << "no row is left for a missing accessory";
}

} // namespace
