#include "ListCtrlExFixture.h"

#include "controls/CListCtrlExModel.h"
#include "controls/CMsgHook.h"
#include "platform/CImageList.h"
#include "platform/ColorRef.h"
#include "ScopedDefaultLocale.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFile>
#include <QSignalSpy>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

using CustomUICtrls::CListCtrlEx;
using CustomUICtrls::CListCtrlExModel;

namespace {

using ListTextComparerFn = int (*)(const QString&, const QString&);

struct ComparerCase
{
    const char* name;
    ListTextComparerFn compare;
    QString first;
    QString second;
    int expected;
};

QString usDate(int day, int hour, int minute)
{
    return QLocale(QLocale::English, QLocale::UnitedStates)
        .toString(QDateTime(QDate(2024, 3, day), QTime(hour, minute)), QLocale::ShortFormat);
}

// Sets the program's locale for one test.
class UsLocale : public ScopedDefaultLocale
{
public:
    UsLocale()
        : ScopedDefaultLocale(QLocale(QLocale::English, QLocale::UnitedStates))
    {
    }
};

int comparerSign(int value)
{
    return value < 0 ? -1 : (value > 0 ? 1 : 0);
}

QByteArray csvFileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

} // namespace

TEST(ListCtrlExComparers, CompareEachKindAsTheTableSays)
{
    const UsLocale locale;
    const std::vector<ComparerCase> cases = {
        {"int", CListCtrlEx::CompareInt, "2", "10", -1},
        {"int sign", CListCtrlEx::CompareInt, "-3 apples", "2", -1},
        {"int none", CListCtrlEx::CompareInt, "abc", "0", 0},
        {"int extremes", CListCtrlEx::CompareInt, "2147483647", "-2147483648", 1},
        {"int huge", CListCtrlEx::CompareInt, "99999999999999999999", "1", 1},
        {"double close", CListCtrlEx::CompareDouble, "1.2", "1.9", -1},
        {"double exponent", CListCtrlEx::CompareDouble, "2.5e1", "3", 1},
        {"double none", CListCtrlEx::CompareDouble, "x", "0", 0},
        {"string case", CListCtrlEx::CompareStringW, "a", "B", 1},
        {"string no case", CListCtrlEx::CompareStringNoCase, "a", "B", -1},
        {"string equal no case", CListCtrlEx::CompareStringNoCase, "Abc", "aBC", 0},
        {"number string", CListCtrlEx::CompareNumberString, "9", "10", -1},
        {"number string text", CListCtrlEx::CompareNumberString, "10a", "9", -1},
        {"number string text first", CListCtrlEx::CompareNumberString, "10", "10a", 1},
        {"number string texts", CListCtrlEx::CompareNumberString, "b2", "a3", 1},
        {"number string no case", CListCtrlEx::CompareNumberStringNoCase, "ABC", "abc", 0},
        {"number string case", CListCtrlEx::CompareNumberString, "ABC", "abc", -1},
        {"date earlier", CListCtrlEx::CompareDate, usDate(2, 15, 4), usDate(3, 9, 0), -1},
        {"date later", CListCtrlEx::CompareDate, usDate(3, 9, 1), usDate(3, 9, 0), 1},
        {"date same", CListCtrlEx::CompareDate, usDate(3, 9, 0), usDate(3, 9, 0), 0},
        {"date before text", CListCtrlEx::CompareDate, usDate(3, 9, 0), "soon", -1},
        {"text after date", CListCtrlEx::CompareDate, "soon", usDate(3, 9, 0), 1},
        {"texts", CListCtrlEx::CompareDate, "soon", "later", 0},
    };
    for (const ComparerCase& c : cases)
        EXPECT_EQ(comparerSign(c.compare(c.first, c.second)), c.expected) << c.name;
    EXPECT_LT(CListCtrlEx::CompareUserData(1, 2), 0);
    EXPECT_GT(CListCtrlEx::CompareUserData(~quintptr(0), 0), 0);
}

TEST(ListCtrlExComparers, EveryComparerIsAStrictWeakOrdering)
{
    const UsLocale locale;
    const QStringList texts = {"9",    "10",   "10a",  "-4",   "0",     "abc",  "ABC", "1.2", "1.9",
                               "1e3",  "",     " 7",   "x",    usDate(1, 1, 0), usDate(2, 1, 0), "2147483648",
                               "-2147483649", "00", "b"};
    const std::vector<std::pair<const char*, ListTextComparerFn>> comparers = {
        {"int", CListCtrlEx::CompareInt},
        {"double", CListCtrlEx::CompareDouble},
        {"string", CListCtrlEx::CompareStringW},
        {"string no case", CListCtrlEx::CompareStringNoCase},
        {"number string", CListCtrlEx::CompareNumberString},
        {"number string no case", CListCtrlEx::CompareNumberStringNoCase},
        {"date", CListCtrlEx::CompareDate},
    };
    for (const auto& [name, compare] : comparers)
        for (const QString& a : texts)
            for (const QString& b : texts) {
                ASSERT_EQ(comparerSign(compare(a, b)), -comparerSign(compare(b, a))) << name << ' ' << a.toStdString() << '/'
                                                                        << b.toStdString();
                for (const QString& c : texts) {
                    const bool ordered = compare(a, b) <= 0 && compare(b, c) <= 0;
                    ASSERT_TRUE(!ordered || compare(a, c) <= 0)
                        << name << ' ' << a.toStdString() << '/' << b.toStdString() << '/' << c.toStdString();
                }
            }
}

TEST_F(ListCtrlExFixture, TabMovesToTheNextEditorAndEscapeKeepsTheText)
{
    list.SetDefaultEditor(&editor);
    ASSERT_TRUE(list.DisplayEditor(0, 0));
    EXPECT_EQ(editor.text(), "r0c0");
    EXPECT_EQ(editor.parentWidget(), list.viewport());

    editor.setText("typed");
    QTest::keyClick(&editor, Qt::Key_Tab);
    QCoreApplication::sendPostedEvents(&list);
    EXPECT_EQ(list.GetItemText(0, 0), "typed");
    EXPECT_EQ(list.GetEditRow(), 0);
    EXPECT_EQ(list.GetEditColumn(), 1);
    EXPECT_EQ(editor.text(), "r0c1");

    QTest::keyClick(&editor, Qt::Key_Tab, Qt::ShiftModifier);
    QCoreApplication::sendPostedEvents(&list);
    EXPECT_EQ(list.GetEditColumn(), 0);

    editor.setText("thrown away");
    QTest::keyClick(&editor, Qt::Key_Escape);
    EXPECT_EQ(list.GetItemText(0, 0), "typed");
    EXPECT_EQ(list.GetEditor(), nullptr);
    EXPECT_FALSE(editor.isVisible());
    EXPECT_EQ(editor.parentWidget(), nullptr);
}

TEST_F(ListCtrlExFixture, EnterAndAClickElsewhereStore)
{
    list.SetDefaultEditor(&editor);
    ASSERT_TRUE(list.DisplayEditor(1, 2));
    editor.setText("entered");
    QTest::keyClick(&editor, Qt::Key_Return);
    EXPECT_EQ(list.GetItemText(1, 2), "entered");

    ASSERT_TRUE(list.DisplayEditor(2, 1));
    editor.setText("clicked");
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.GetSubItemRect(0, 0).center());
    EXPECT_EQ(list.GetItemText(2, 1), "clicked");
    EXPECT_EQ(list.GetEditor(), nullptr);

    // A click inside the editor keeps it open.
    ASSERT_TRUE(list.DisplayEditor(2, 1));
    QTest::mouseClick(&editor, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(list.GetEditor(), &editor);
}

TEST_F(ListCtrlExFixture, TheMostSpecificEditorOpensUnlessARecordIsReadOnly)
{
    QLineEdit columnEditor;
    QLineEdit cellEditor;
    list.SetDefaultEditor(&editor);
    list.SetColumnEditor(1, &columnEditor);
    list.SetCellEditor(2, 1, &cellEditor);
    ASSERT_TRUE(list.DisplayEditor(0, 1));
    EXPECT_EQ(list.GetEditor(), &columnEditor);
    ASSERT_TRUE(list.DisplayEditor(2, 1));
    EXPECT_EQ(list.GetEditor(), &cellEditor);
    list.HideEditor(0);

    list.SetRowReadOnly(2);
    list.SetCellReadOnly(2, 1, false);
    EXPECT_FALSE(list.IsCellReadOnly(2, 1));
    EXPECT_TRUE(list.IsCellReadOnly(2, 0));
    EXPECT_FALSE(list.DisplayEditor(2, 1));
    EXPECT_EQ(list.GetEditor(), nullptr);
    list.SetColumnReadOnly(0);
    EXPECT_FALSE(list.DisplayEditor(0, 0));
    EXPECT_TRUE(list.DisplayEditor(1, 2));
}

TEST_F(ListCtrlExFixture, HideAnsweringMinusOneSortsANewToggleColumnDescending)
{
    list.SetColumnSorting(0, CListCtrlEx::SortToggle, CListCtrlEx::ComparerString);
    int shownRow = -1;
    list.SetColumnEditor(
        0,
        [&shownRow](QWidget**, int row, int, QString&, quintptr, CListCtrlEx*, int) { return shownRow = row; },
        [](QWidget**, int, int, QString& text, quintptr, CListCtrlEx*, int) {
            text = "r9";
            return -1;
        },
        &editor);
    ASSERT_TRUE(list.DisplayEditor(1, 0));
    EXPECT_EQ(shownRow, 1);
    list.HideEditor(1);
    EXPECT_EQ(columnTexts(0), QStringList({"r9", "r2c0", "r0c0"}));
    EXPECT_EQ(list.header()->sortIndicatorSection(), 0);
    EXPECT_EQ(list.header()->sortIndicatorOrder(), Qt::DescendingOrder);
}

TEST_F(ListCtrlExFixture, HeaderClicksSortUpThenDown)
{
    list.SetItemText(0, 1, "b");
    list.SetItemText(1, 1, "c");
    list.SetItemText(2, 1, "a");
    list.SetColumnSorting(1, CListCtrlEx::SortToggle, CListCtrlEx::ComparerString);
    list.SetColumnSorting(2, CListCtrlEx::SortAscending, CListCtrlEx::ComparerString);

    clickHeader(1);
    EXPECT_EQ(columnTexts(1), QStringList({"a", "b", "c"}));
    EXPECT_TRUE(list.header()->isSortIndicatorShown());
    EXPECT_EQ(list.header()->sortIndicatorOrder(), Qt::AscendingOrder);
    clickHeader(1);
    EXPECT_EQ(columnTexts(1), QStringList({"c", "b", "a"}));
    EXPECT_EQ(list.header()->sortIndicatorOrder(), Qt::DescendingOrder);

    clickHeader(2);
    clickHeader(2);
    EXPECT_EQ(list.header()->sortIndicatorSection(), 2);
    EXPECT_EQ(list.header()->sortIndicatorOrder(), Qt::AscendingOrder);
    EXPECT_EQ(columnTexts(2), QStringList({"r0c2", "r1c2", "r2c2"}));
    EXPECT_FALSE(list.SortOnColumn(3, true));
}

TEST_F(ListCtrlExFixture, SortingKeepsRecordsAndSelection)
{
    list.SetColumnSorting(0, CListCtrlEx::SortDescending, CListCtrlEx::ComparerString);
    list.SelectItem(0, true);
    ASSERT_TRUE(list.SortOnColumn(0, true));
    EXPECT_EQ(columnTexts(0), QStringList({"r2c0", "r1c0", "r0c0"}));
    EXPECT_EQ(list.GetItemData(2), 100u);
    EXPECT_EQ(list.GetSelectedRows(), QList<int>({2}));

    list.SetColumnSorting(0, CListCtrlEx::SortAscending,
                          [](quintptr a, quintptr b, quintptr column) { return column == 0 ? int(b) - int(a) : 0; });
    ASSERT_TRUE(list.SortOnColumn(0, false));
    EXPECT_EQ(columnTexts(0), QStringList({"r2c0", "r1c0", "r0c0"}));
    list.SortItems([](quintptr a, quintptr b, quintptr) { return int(a) - int(b); }, 0);
    EXPECT_EQ(columnTexts(0), QStringList({"r0c0", "r1c0", "r2c0"}));
}

TEST_F(ListCtrlExFixture, ANewPictureChangesTheRowInPlace)
{
    CImageList images;
    images.Create({8, 8});
    for (const QColor colour : {QColor(Qt::red), QColor(Qt::blue)}) {
        QImage picture(8, 8, QImage::Format_ARGB32);
        picture.fill(colour);
        images.Add(picture);
    }
    list.SetSmallImageList(&images);
    list.SelectItem(1, true);
    QSignalSpy removed(list.model(), &QAbstractItemModel::rowsRemoved);
    const auto pictureColour = [this](int row) {
        const auto icon = list.model()->index(row, 0).data(Qt::DecorationRole).value<QIcon>();
        return icon.isNull() ? QColor() : icon.pixmap(8, 8).toImage().pixelColor(4, 4);
    };
    EXPECT_FALSE(pictureColour(1).isValid());
    ASSERT_TRUE(list.SetItemImage(1, 1));
    EXPECT_EQ(pictureColour(1), QColor(Qt::blue));
    ASSERT_TRUE(list.SetItemImage(1, 0));
    EXPECT_EQ(pictureColour(1), QColor(Qt::red));
    EXPECT_FALSE(list.SetItemImage(3, 0)) << "no such row";
    EXPECT_EQ(removed.count(), 0);
    EXPECT_EQ(list.GetSelectedRows(), QList<int>({1})) << "the row keeps its selection";
    list.SetSmallImageList(nullptr);
}

TEST_F(ListCtrlExFixture, HidingColumnTwoOfFourAndShowingItAgain)
{
    ASSERT_TRUE(list.ShowColumn(2, false));
    EXPECT_EQ(list.header()->visualIndex(2), 0);
    EXPECT_EQ(list.header()->sectionSize(2), 0);
    EXPECT_FALSE(list.IsColumnVisible(2));
    EXPECT_EQ(list.GetColumnState(2).savedWidth, 70);
    EXPECT_EQ(list.GetColumnState(2).savedPosition, 2);
    EXPECT_EQ(list.GetFirstVisibleColumn(), 0);
    EXPECT_FALSE(list.SetColumnWidth(2, 30));
    EXPECT_EQ(list.header()->sectionResizeMode(2), QHeaderView::Fixed);
    EXPECT_FALSE(list.CreateHeaderMenu()->actions().at(2)->isChecked());
    EXPECT_TRUE(list.CreateHeaderMenu()->actions().at(1)->isChecked());

    // A visible column dragged among the hidden ones stops after them.
    list.header()->moveSection(list.header()->visualIndex(3), 0);
    EXPECT_EQ(list.header()->visualIndex(3), 1);
    list.header()->moveSection(1, 3);

    ASSERT_TRUE(list.ShowColumn(2, true));
    EXPECT_EQ(list.header()->visualIndex(2), 2);
    EXPECT_EQ(list.header()->sectionSize(2), 70);
    EXPECT_TRUE(list.CreateHeaderMenu()->actions().at(2)->isChecked());
    EXPECT_THROW(list.IsColumnVisible(4), std::invalid_argument);
}

// A width given to a column is the least it takes: a heading longer than it reads whole, a
// width of nothing keeps the column hidden.
TEST(ListCtrlExColumns, AColumnIsAtLeastAsWideAsItsHeadingNeeds)
{
    CustomUICtrls::CListCtrlEx list;
    const struct
    {
        const char* heading;
        int width;
    } columns[] = {{"Test Number", 40}, {"Functional Description", 60}, {"Id", 120}, {"Hidden heading", 0}};
    for (int column = 0; column < int(std::size(columns)); ++column)
        list.InsertColumn(column, QString::fromLatin1(columns[column].heading), CustomUICtrls::CListCtrlEx::FormatLeft,
                          columns[column].width);
    for (int column = 0; column < 2; ++column) {
        EXPECT_GT(list.header()->sectionSizeHint(column), columns[column].width) << "the case needs a long heading";
        EXPECT_EQ(list.GetColumnWidth(column), list.header()->sectionSizeHint(column)) << columns[column].heading;
    }
    EXPECT_EQ(list.GetColumnWidth(2), 120);
    EXPECT_EQ(list.GetColumnWidth(3), 0);
}

TEST_F(ListCtrlExFixture, CsvHoldsTheVisibleColumnsAndTheRowsWritten)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("list.csv");
    list.SetItemText(0, 1, "a;b");
    list.SetItemText(1, 1, "say \"hi\"\rnow");
    list.SetItemText(2, 1, "plain");
    list.ShowColumn(3, false);
    EXPECT_EQ(list.SaveToCSV(path), 3);
    EXPECT_EQ(csvFileBytes(path), QByteArray("Name;Value;Size\r\n"
                                          "r0c0;\"a;b\";r0c2\r\n"
                                          "r1c0;\"say \"\"hi\"\" now\";r1c2\r\n"
                                          "r2c0;plain;r2c2\r\n"));

    list.SelectItem(2, true);
    EXPECT_EQ(list.SaveToCSV(path, false, 1, "plain", true), 1);
    EXPECT_EQ(list.SaveToCSV(path, true, -1, QString(), true), 1);
    EXPECT_TRUE(csvFileBytes(path).endsWith("r2c0;plain;r2c2\r\nr2c0;plain;r2c2\r\nr2c0;plain;r2c2\r\n"));
    EXPECT_EQ(list.SaveToCSV(folder.path()), -1);
    EXPECT_EQ(list.SaveToCSV(QString()), -1);
}

TEST_F(ListCtrlExFixture, ColumnRecordsOutliveResetAndRowRecordsFollowTheirRows)
{
    list.SetColumnColors(1, RGBValue(255, 0, 0), RGBValue(0, 0, 255));
    list.SetColumnSorting(1, CListCtrlEx::SortAscending, CListCtrlEx::ComparerInt);
    EXPECT_EQ(list.FindItem(CListCtrlEx::FindParam, QString(), 101), 1);
    EXPECT_EQ(list.FindItem(CListCtrlEx::FindParam, QString(), 101, 1), -1);
    EXPECT_EQ(list.FindItem(CListCtrlEx::FindString, "R2C0", 0), 2);
    ASSERT_TRUE(list.DeleteItem(0));
    EXPECT_EQ(list.GetItemData(0), 101u);
    EXPECT_EQ(list.GetItemData(7), 0u);

    ASSERT_TRUE(list.Reset());
    EXPECT_EQ(list.GetColumnCount(), 0);
    EXPECT_EQ(list.GetItemCount(), 0);
    EXPECT_EQ(list.GetColumnStateCount(), 0);
    list.InsertColumn(0, "A");
    list.InsertColumn(1, "B");
    list.InsertItem(0, "x", -1, 7);
    list.SetItemText(0, 1, "12");
    const CListCtrlEx::ColumnInfo* info = list.GetColumnInfo(1);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->comparer, CListCtrlEx::ComparerInt);
    EXPECT_EQ(list.Model()->IndexOfRow(0, 1).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(255, 0, 0));
    EXPECT_EQ(list.GetItemData(0), 7u);
    EXPECT_EQ(list.GetItemIndexFromDataForTest(list.GetItemDataInternal(0)), 0);
}

TEST_F(ListCtrlExFixture, ColoursComeFromCellThenRowThenColumn)
{
    const quint32 red = RGBValue(200, 0, 0);
    const quint32 green = RGBValue(0, 200, 0);
    const quint32 blue = RGBValue(0, 0, 200);
    list.SetColumnColors(0, blue, red);
    list.SetRowColors(1, green, CListCtrlEx::NoColour);
    list.SetCellColors(2, 0, CListCtrlEx::NoColour, green);
    list.SetCellData(1, 0, 5);
    struct Case
    {
        int row;
        quint32 background;
        quint32 text;
    };
    const quint32 window = CListCtrlExModel::SystemColour(QPalette::Base);
    const quint32 windowText = CListCtrlExModel::SystemColour(QPalette::Text);
    const std::vector<Case> cases = {
        {0, blue, red},                  // the column's
        {1, window, windowText},         // a cell record made for its data carries the window colours
        {2, list.Model()->DefaultBackground(), green}, // only a text colour: the list's background
    };
    for (const Case& c : cases) {
        quint32 background = 0;
        quint32 text = 0;
        list.Model()->ResolveColours(c.row, 0, background, text);
        EXPECT_EQ(background, c.background) << c.row;
        EXPECT_EQ(text, c.text) << c.row;
    }
    quint32 background = 0;
    quint32 text = 0;
    list.Model()->ResolveColours(1, 1, background, text);
    EXPECT_EQ(background, green);
    list.setEnabled(false);
    list.Model()->ResolveColours(1, 1, background, text);
    EXPECT_EQ(background, CListCtrlExModel::SystemColour(QPalette::Button));
    EXPECT_EQ(text, CListCtrlExModel::SystemColour(QPalette::PlaceholderText));
}

TEST_F(ListCtrlExFixture, ChecksToggleOnTheFirstColumnAndTooltipsShowTheText)
{
    list.SetCheckBoxes(true);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.GetSubItemRect(1, 0).center());
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.GetSubItemRect(2, 1).center());
    std::vector<quintptr> data;
    EXPECT_EQ(list.GetCheckedItemsData(data), 1);
    EXPECT_EQ(data, std::vector<quintptr>({101}));
    EXPECT_EQ(list.GetCheckedCount(), 1);

    const QString longText(600, QChar('w'));
    list.SetItemText(0, 2, longText);
    EXPECT_EQ(list.Model()->IndexOfRow(0, 2).data(Qt::ToolTipRole).toString(), longText.left(511));
    list.SetItemText(0, 3, QString());
    EXPECT_FALSE(list.Model()->IndexOfRow(0, 3).data(Qt::ToolTipRole).isValid());
}

TEST_F(ListCtrlExFixture, DragImageCoversTheSelectedRowsOnly)
{
    list.SelectItem(0, true);
    list.SelectItem(2, true);
    QPoint hotSpot;
    const QPixmap image = list.CreateDragImageEx(&hotSpot);
    const QRect first = list.GetSubItemRect(0, 0);
    const QRect last = list.GetSubItemRect(2, 0);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.height(), last.bottom() - first.top() + 1);
    const QImage picture = image.toImage();
    EXPECT_GT(qAlpha(picture.pixel(5, first.height() / 2)), 0);
    EXPECT_EQ(qAlpha(picture.pixel(5, list.GetSubItemRect(1, 0).center().y() - first.top())), 0);
    list.SelectItem(-1, false);
    EXPECT_TRUE(list.CreateDragImageEx().isNull());
}

TEST_F(ListCtrlExFixture, TabOnAnEmptyListAsksForANewRow)
{
    ListWithNewRows growing;
    growing.InsertColumn(0, "Only");
    growing.SetDefaultEditor(&editor);
    QKeyEvent backward(QEvent::KeyPress, Qt::Key_Backtab, Qt::ShiftModifier);
    QCoreApplication::sendEvent(&growing, &backward);
    EXPECT_EQ(growing.GetItemCount(), 0);
    QKeyEvent forward(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(&growing, &forward);
    EXPECT_EQ(growing.GetItemCount(), 1);
    EXPECT_EQ(growing.GetEditor(), &editor);

    growing.SetAddRowOnTab(true);
    QCoreApplication::sendEvent(&growing, &forward);
    EXPECT_EQ(growing.GetItemCount(), 2);
    EXPECT_EQ(growing.GetEditRow(), 1);
}

TEST_F(ListCtrlExFixture, DeletingTheEditedRowLeavesTheEditorSafeToClose)
{
    int hiddenRow = 0;
    int hiddenUpdate = 1;
    list.SetRowEditor(
        1, {},
        [&](QWidget**, int row, int, QString&, quintptr, CListCtrlEx*, int update) {
            hiddenRow = row;
            hiddenUpdate = update;
            return update;
        },
        &editor);
    ASSERT_TRUE(list.DisplayEditor(1, 0));
    ASSERT_TRUE(list.DeleteItem(1));
    list.HideEditor(1);
    EXPECT_EQ(hiddenRow, -1);
    EXPECT_EQ(hiddenUpdate, 0);
    EXPECT_EQ(columnTexts(0), QStringList({"r0c0", "r2c0"}));
}

TEST_F(ListCtrlExFixture, AnOpenPopupKeepsTheEditorAndFocusLeavingStores)
{
    QComboBox choices;
    choices.addItems({"one", "two"});
    list.SetColumnEditor(2, &choices);
    ASSERT_TRUE(list.DisplayEditor(1, 2));
    choices.setCurrentIndex(1);
    choices.showPopup();
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.GetSubItemRect(0, 0).center());
    EXPECT_EQ(list.GetEditor(), &choices);
    choices.hidePopup();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.GetSubItemRect(0, 0).center());
    EXPECT_EQ(list.GetEditor(), nullptr);
    EXPECT_EQ(list.GetItemText(1, 2), "two");
}

TEST(ListCtrlExFocus, TheFocusLeavingTheEditorStoresItsText)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* list = new CListCtrlEx;
    auto* other = new QLineEdit;
    layout->addWidget(list);
    layout->addWidget(other);
    list->InsertColumn(0, "Name");
    list->InsertItem(0, "before");
    QLineEdit editor;
    list->SetDefaultEditor(&editor);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ASSERT_TRUE(list->DisplayEditor(0, 0));
    ASSERT_TRUE(editor.hasFocus());
    editor.setText("after");
    other->setFocus();
    EXPECT_EQ(list->GetEditor(), nullptr);
    EXPECT_EQ(list->GetItemText(0, 0), "after");
}

TEST_F(ListCtrlExFixture, RightClickAsksTheOwnerForARowMenu)
{
    std::vector<QPoint> asked;
    QObject::connect(&list, &CListCtrlEx::rowContextMenu, [&asked](CListCtrlEx*, const QPoint& at) { asked.push_back(at); });
    const QPoint inside = list.GetSubItemRect(1, 1).center();
    QContextMenuEvent byMouse(QContextMenuEvent::Mouse, inside, list.viewport()->mapToGlobal(inside));
    QCoreApplication::sendEvent(list.viewport(), &byMouse);
    QContextMenuEvent byKey(QContextMenuEvent::Keyboard, inside, list.viewport()->mapToGlobal(inside));
    QCoreApplication::sendEvent(list.viewport(), &byKey);
    EXPECT_EQ(asked, std::vector<QPoint>({list.viewport()->mapToGlobal(inside)}));
}

TEST_F(ListCtrlExFixture, DoubleClickOpensTheEditorOrTellsTheOwner)
{
    std::vector<std::pair<int, int>> told;
    QObject::connect(&list, &CListCtrlEx::itemDoubleClicked, [&told](int row, int column) { told.push_back({row, column}); });
    list.SetDefaultEditor(&editor);
    list.SetColumnReadOnly(3);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, list.GetSubItemRect(2, 1).center());
    EXPECT_EQ(list.GetEditor(), &editor);
    EXPECT_EQ(list.GetEditRow(), 2);
    EXPECT_TRUE(told.empty());
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, list.GetSubItemRect(0, 3).center());
    EXPECT_EQ(list.GetEditor(), nullptr);
    EXPECT_EQ(told, (std::vector<std::pair<int, int>>{{0, 3}}));
}

TEST_F(ListCtrlExFixture, DeleteKeyAndCtrlKeypadPlusAct)
{
    list.SelectItem(1, true);
    QTest::keyClick(&list, Qt::Key_Delete);
    EXPECT_EQ(list.GetItemCount(), 3);
    list.HandleDeleteKey(true);
    QTest::keyClick(&list, Qt::Key_Delete);
    EXPECT_EQ(columnTexts(0), QStringList({"r0c0", "r2c0"}));

    list.SetColumnWidthAuto(0, false);
    const int fitting = list.GetColumnWidth(0);
    list.SetColumnWidth(0, 5);
    QTest::keyClick(&list, Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_EQ(list.GetColumnWidth(0), fitting);
    EXPECT_GT(fitting, 5);
}

TEST_F(ListCtrlExFixture, EnsureSubItemVisibleScrollsTheCellInAndClipsItsRectangle)
{
    list.resize(120, 200);
    QRect rect;
    ASSERT_TRUE(list.EnsureSubItemVisible(0, 3, &rect));
    EXPECT_GT(list.horizontalScrollBar()->value(), 0);
    EXPECT_GE(rect.left(), 0);
    EXPECT_LE(rect.right(), list.viewport()->width() - 4);
    EXPECT_FALSE(list.EnsureSubItemVisible(5, 0));
}

TEST(ListCtrlExHook, OneFilterServesTheListsWhileAnyLives)
{
    const int before = CustomUICtrls::CMsgHook::HookCount();
    {
        CListCtrlEx first;
        CListCtrlEx second;
        EXPECT_EQ(CustomUICtrls::CMsgHook::HookCount(), before + 2);
    }
    EXPECT_EQ(CustomUICtrls::CMsgHook::HookCount(), before);
}

TEST_F(ListCtrlExFixture, AppendedRowsArriveTogetherWithTheirTextsImagesAndData)
{
    QSignalSpy inserted(list.Model(), &QAbstractItemModel::rowsInserted);
    const int first = list.AppendItems({{{QStringLiteral("a0"), QStringLiteral("a1")}, 2, 7},
                                        {{QStringLiteral("b0"), QStringLiteral("b1"), QStringLiteral("b2"),
                                          QStringLiteral("b3"), QStringLiteral("beyond")},
                                         -1,
                                         8}});
    EXPECT_EQ(first, 3);
    EXPECT_EQ(inserted.count(), 1);
    EXPECT_EQ(columnTexts(0), (QStringList{QStringLiteral("r0c0"), QStringLiteral("r1c0"), QStringLiteral("r2c0"),
                                           QStringLiteral("a0"), QStringLiteral("b0")}));
    EXPECT_EQ(columnTexts(2).mid(3), (QStringList{QString(), QStringLiteral("b2")}));
    EXPECT_EQ(list.GetItemText(4, 4), QString()) << "no text beyond the columns";
    EXPECT_EQ(list.GetItemData(3), 7u);
    EXPECT_EQ(list.Model()->Image(3), 2);
    EXPECT_EQ(list.AppendItems({}), 5) << "nothing appended";
    EXPECT_EQ(inserted.count(), 1);
}

// A column's fit measures the rows in view and those next to them, a hundred in all: a long
// text further down the list leaves the width alone until the user scrolls to it.
TEST(ListCtrlExColumnFit, FitsTheRowsInViewNotALongRowOutsideTheSample)
{
    constexpr int Rows = 1000;
    constexpr int LongRow = Rows - 50;
    const QString longText(200, QLatin1Char('W'));
    CListCtrlEx list;
    list.InsertColumn(0, QStringLiteral("Name"), CListCtrlEx::FormatLeft, 40);
    for (int row = 0; row < Rows; ++row)
        list.InsertItem(row, row == LongRow ? longText : QStringLiteral("r%1").arg(row));
    list.resize(300, 200);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list)) << "the list's window";
    const int longWidth = list.fontMetrics().horizontalAdvance(longText);
    const auto fitColumns = [&list] {
        QTest::keyClick(&list, Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
        return list.GetColumnWidth(0);
    };

    const int atTop = fitColumns();
    EXPECT_GT(atTop, list.fontMetrics().horizontalAdvance(QStringLiteral("r99")) / 2) << "the short rows count";
    EXPECT_LT(atTop, longWidth) << "the long row is outside the sample";

    // To the end, then up to the long row: the list scrolls it into view.
    QTest::keyClick(&list, Qt::Key_End);
    for (int row = Rows - 1; row > LongRow; --row)
        QTest::keyClick(&list, Qt::Key_Up);
    ASSERT_TRUE(list.IsItemSelected(LongRow)) << "the keys went to the long row";
    ASSERT_TRUE(list.viewport()->rect().intersects(list.visualRect(list.model()->index(LongRow, 0))));
    EXPECT_GE(fitColumns(), longWidth) << "the long row, now in view, widens the column";
}
