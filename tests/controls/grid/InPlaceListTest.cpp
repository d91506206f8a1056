#include "GridTestSupport.h"
#include "controls/grid/CComboEdit.h"
#include "controls/grid/CInPlaceList.h"
#include "controls/grid/combo_cell_data.h"
#include "controls/grid/combodir_cell_data.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFocusEvent>
#include <QTemporaryDir>
#include <QTest>

using namespace CustomUICtrls;
using CTableCtrlsInplace::CInPlaceList;

namespace {

constexpr quint32 listTypedData = 0xFFFFFFFF;

QStringList listTexts() { return {QStringLiteral("low"), QStringLiteral("High"), QStringLiteral("Medium")}; }
QList<quint32> listData() { return {1, 3, 2}; }

// A table of 4 rows and 3 columns in a recording window, with a list cell at (1, 1).
struct ListCellTable
{
    // A cell of the style offering the lists texts and data.
    explicit ListCellTable(quint32 style, const QString& text = QStringLiteral("Medium"))
        : ListCellTable(new combo_cell_data(0, style), text)
    {
        cell->SetOptions(texts, data);
    }
    explicit ListCellTable(combo_cell_data* listCell, const QString& text = QStringLiteral("Medium"))
        : held(4, 3, 120, 22), cell(listCell)
    {
        cell->SetText(text);
        held.table->SetCell(1, 1, cell, 22, false);
    }
    // Clicks the cell as the table hands a release to it.
    CInPlaceList* Open()
    {
        if (cell->OnClick(0, held.table->GetCellRect(1, 1), CellPos{1, 1}, QPoint(5, 5), held.table) != 1)
            return nullptr;
        return qobject_cast<CInPlaceList*>(held.table->GetInPlaceEditor());
    }
    std::vector<quint32> EditedValues() const
    {
        std::vector<quint32> values;
        for (const NMTABLECELL& record : held.sink.records)
            if (record.hdr.code == TableNotify::CellEdited)
                values.push_back(record.value);
        return values;
    }
    QStringList texts = listTexts();
    QList<quint32> data = listData();
    SinkHeldTable<> held;
    combo_cell_data* cell;
};

void listFlushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

QStringList listEntries(const QComboBox& combo)
{
    QStringList texts;
    for (int i = 0; i < combo.count(); ++i)
        texts.append(combo.itemText(i) + QLatin1Char('=') + QString::number(combo.itemData(i).toUInt()));
    return texts;
}

TEST(InPlaceList, OpensOverTheCellOnTheEntryStartingWithItsText)
{
    ListCellTable t(CBS_DROPDOWN | CBS_SORT, QStringLiteral("med"));
    CInPlaceList* editor = t.Open();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->objectName(), QStringLiteral("8"));
    EXPECT_EQ(editor->parentWidget(), t.held.table->viewport());
    EXPECT_TRUE(t.held.table->IsInPlaceEditActive());
    EXPECT_EQ(t.cell->IsEditing(), 1);
    EXPECT_EQ(t.cell->GetEditWnd(), editor);
    // Sorted without regard to case, each text keeping its data.
    EXPECT_EQ(listEntries(*editor), (QStringList{QStringLiteral("High=3"), QStringLiteral("low=1"),
                                             QStringLiteral("Medium=2")}));
    EXPECT_EQ(editor->currentIndex(), 2);
    EXPECT_TRUE(editor->view()->isVisible());
    EXPECT_EQ(editor->maxVisibleItems(), 4);
    EXPECT_GE(editor->width(), t.held.table->GetCellRect(1, 1).width());
    // A second click opens nothing.
    EXPECT_EQ(t.cell->OnClick(0, t.held.table->GetCellRect(1, 1), CellPos{1, 1}, QPoint(5, 5), t.held.table), 0);
}

TEST(InPlaceList, EnterTakesTheChosenEntryAndItsData)
{
    ListCellTable t(CBS_DROPDOWN);
    CInPlaceList* editor = t.Open();
    ASSERT_NE(editor, nullptr);
    editor->setCurrentIndex(1);
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(editor->GetEndKey(), unsigned(Qt::Key_Return));
    EXPECT_EQ(t.cell->GetText(), QStringLiteral("High"));
    EXPECT_EQ(t.cell->GetLastSelectedItemData(), 3u);
    EXPECT_EQ(t.EditedValues(), std::vector<quint32>{3});
    EXPECT_EQ(t.cell->IsEditing(), 0);
    EXPECT_FALSE(t.held.table->IsInPlaceEditActive());
    listFlushDeletes();
    EXPECT_EQ(t.held.table->viewport()->findChild<CInPlaceList*>(), nullptr);
}

TEST(InPlaceList, TypedTextIsReportedWithAllDataBitsSet)
{
    ListCellTable t(CBS_DROPDOWN);
    CInPlaceList* editor = t.Open();
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(editor->GetEditPart(), nullptr);
    editor->GetEditPart()->selectAll();
    QTest::keyClicks(editor, QStringLiteral("Severe"));
    QTest::keyClick(editor, Qt::Key_Tab);
    EXPECT_EQ(editor->GetEndKey(), unsigned(Qt::Key_Tab));
    EXPECT_EQ(t.cell->GetText(), QStringLiteral("Severe"));
    EXPECT_EQ(t.cell->GetLastSelectedItemData(), listTypedData);
    EXPECT_EQ(t.EditedValues(), std::vector<quint32>{listTypedData});
}

TEST(InPlaceList, EscapeKeepsTheOldTextAndTellsNobody)
{
    ListCellTable t(CBS_DROPDOWN);
    CInPlaceList* editor = t.Open();
    ASSERT_NE(editor, nullptr);
    editor->setCurrentIndex(0);
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_EQ(editor->GetEndKey(), unsigned(Qt::Key_Escape));
    EXPECT_EQ(t.cell->GetText(), QStringLiteral("Medium"));
    EXPECT_TRUE(t.held.sink.records.empty());
    EXPECT_EQ(t.cell->IsEditing(), 0);
}

TEST(InPlaceList, AParentVetoGivesTheOldTextBack)
{
    ListCellTable t(CBS_DROPDOWNLIST);
    t.held.sink.answer = [](const NMTABLECELL&) { return -1L; };
    CInPlaceList* editor = t.Open();
    ASSERT_NE(editor, nullptr);
    editor->setCurrentIndex(0);
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(t.EditedValues(), std::vector<quint32>{1});
    EXPECT_EQ(t.cell->GetText(), QStringLiteral("Medium"));
    EXPECT_EQ(t.cell->IsEditing(), 0);
}

TEST(InPlaceList, ArrowsMoveInAClickedEditorAndEndItWithCtrl)
{
    ListCellTable t(CBS_DROPDOWNLIST);
    CInPlaceList* editor = t.Open();
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(editor->currentIndex(), 2);
    QTest::keyClick(editor, Qt::Key_Up);
    EXPECT_EQ(editor->currentIndex(), 1);
    EXPECT_EQ(t.cell->IsEditing(), 1);
    QTest::keyClick(editor, Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(editor->GetEndKey(), unsigned(Qt::Key_Down));
    EXPECT_EQ(t.cell->GetText(), QStringLiteral("High"));
    EXPECT_EQ(t.cell->IsEditing(), 0);
}

TEST(InPlaceList, ASecondFocusLossSendsNothing)
{
    ListCellTable t(CBS_DROPDOWN);
    CInPlaceList* editor = t.Open();
    ASSERT_NE(editor, nullptr);
    editor->setCurrentIndex(0);
    // The list dropping down takes the focus without ending the edit.
    QFocusEvent toPopup(QEvent::FocusOut, Qt::PopupFocusReason);
    QApplication::sendEvent(editor, &toPopup);
    QFocusEvent whileDropped(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(editor, &whileDropped);
    EXPECT_EQ(t.cell->IsEditing(), 1);
    // A click elsewhere closes the list before the focus goes.
    editor->QComboBox::hidePopup();
    QFocusEvent away(QEvent::FocusOut, Qt::MouseFocusReason);
    QApplication::sendEvent(editor, &away);
    EXPECT_EQ(t.EditedValues(), std::vector<quint32>{1});
    QApplication::sendEvent(editor, &away);
    editor->EndEdit();
    EXPECT_EQ(t.held.sink.records.size(), 1u);
    EXPECT_EQ(t.cell->GetText(), QStringLiteral("low"));
}

TEST(InPlaceList, ClosingTheListEndsTheEditWithTheEntryTaken)
{
    ListCellTable t(CBS_DROPDOWNLIST);
    CInPlaceList* editor = t.Open();
    ASSERT_NE(editor, nullptr);
    editor->hidePopup();
    // The entry clicked is set only after the list closed.
    editor->setCurrentIndex(0);
    EXPECT_EQ(t.cell->IsEditing(), 1);
    QApplication::processEvents();
    EXPECT_EQ(t.cell->IsEditing(), 0);
    EXPECT_EQ(t.cell->GetText(), QStringLiteral("low"));
}

TEST(InPlaceList, ADropListFilledByTheOwnerLeftWithoutAChoiceKeepsTheCell)
{
    std::vector<std::tuple<unsigned, unsigned, quint32>> fills;
    auto* cell = new combo_cell_data(CBS_DROPDOWNLIST, [&](QComboBox* combo, unsigned row, unsigned col, quint32 last) {
        fills.emplace_back(row, col, last);
        combo->addItem(QStringLiteral("Rare"), 5u);
        combo->addItem(QStringLiteral("Often"), 6u);
        return 2;
    });
    cell->SetLastSelectedItemData(6);
    ListCellTable t(cell, QStringLiteral("Often"));
    CInPlaceList* editor = t.Open();
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0], std::make_tuple(1u, 1u, 6u));
    // The entry chosen last gives the text but is not selected.
    EXPECT_EQ(editor->currentIndex(), -1);
    EXPECT_EQ(editor->placeholderText(), QStringLiteral("Often"));
    // Tabbing on is no choice of the first entry.
    QTest::keyClick(editor, Qt::Key_Tab);
    EXPECT_EQ(t.cell->IsEditing(), 0);
    EXPECT_EQ(t.cell->GetText(), QStringLiteral("Often"));
    EXPECT_EQ(t.cell->GetLastSelectedItemData(), 6u);
    EXPECT_TRUE(t.EditedValues().empty());
}

TEST(InPlaceList, AnEmptyCellsListClosedWithoutAChoiceStaysEmpty)
{
    for (const quint32 style : {CBS_DROPDOWNLIST, CBS_DROPDOWN}) {
        ListCellTable t(style, QString());
        CInPlaceList* editor = t.Open();
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->currentIndex(), -1) << style;
        // Escape in the open list closes the list; the edit ends once it is closed.
        ASSERT_TRUE(editor->view()->isVisible());
        QTest::keyClick(editor->view(), Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_EQ(t.cell->IsEditing(), 0) << style;
        EXPECT_EQ(t.cell->GetText(), QString()) << style;
        EXPECT_TRUE(t.EditedValues().empty()) << style;
        listFlushDeletes();
    }
}

TEST(InPlaceList, ADropDownFilledByTheOwnerShowsTheEntryChosenLast)
{
    auto* cell = new combo_cell_data(
        [](QComboBox* combo, unsigned, unsigned, quint32) {
            combo->addItem(QStringLiteral("Rare"), 5u);
            combo->addItem(QStringLiteral("Often"), 6u);
            return 2;
        },
        QStringLiteral("Old"));
    cell->SetLastSelectedItemData(6);
    ListCellTable t(cell, QStringLiteral("Old"));
    CInPlaceList* editor = t.Open();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->currentText(), QStringLiteral("Often"));
    // The edit part holding an entry's text stands for that entry.
    editor->EndEdit();
    EXPECT_EQ(t.cell->GetText(), QStringLiteral("Often"));
    EXPECT_EQ(t.EditedValues(), std::vector<quint32>{6});
}

struct ListFirstCharCase
{
    const char* name;
    unsigned firstChar;
    const char* text;
    bool arrowsEnd;
};

class InPlaceListFirstChar : public ::testing::TestWithParam<ListFirstCharCase>
{
};

TEST_P(InPlaceListFirstChar, StartsTheEditPart)
{
    const ListFirstCharCase& c = GetParam();
    SinkHeldTable<> held(4, 3, 120, 22);
    auto* cell = new combo_cell_data;
    cell->SetText(QStringLiteral("Medium"));
    held.table->SetCell(1, 1, cell, 22, false);
    QRect rect = held.table->GetCellRect(1, 1);
    cell->SetEditing(1);
    auto* editor = new CInPlaceList(held.table, cell, rect, CBS_DROPDOWN, 8, 1, 1, listTexts(), listData(),
                                    QStringLiteral("Unlisted"), c.firstChar);
    EXPECT_EQ(editor->currentText(), QString::fromUtf8(c.text));
    QTest::keyClick(editor, Qt::Key_Down);
    EXPECT_EQ(cell->IsEditing(), c.arrowsEnd ? 0 : 1);
    if (cell->IsEditing())
        editor->EndEdit();
}

INSTANTIATE_TEST_SUITE_P(Cases, InPlaceListFirstChar,
                         ::testing::Values(ListFirstCharCase{"click", 1, "Unlisted", false},
                                           ListFirstCharCase{"letterReplaces", 'x', "x", true},
                                           ListFirstCharCase{"backspaceRemovesTheLast", Qt::Key_Backspace, "Unliste", true},
                                           ListFirstCharCase{"homeSelectsOnly", Qt::Key_Home, "Unlisted", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(InPlaceList, DropWidthFitsTheWidestEntry)
{
    SinkHeldTable<> held(4, 3, 40, 22);
    auto* cell = new combo_cell_data;
    held.table->SetCell(1, 1, cell, 22, false);
    QRect rect = held.table->GetCellRect(1, 1);
    const QString wide = QStringLiteral("A rather long entry of the list");
    auto* editor = new CInPlaceList(held.table, cell, rect, CBS_DROPDOWNLIST, 8, 1, 1, {wide}, {1}, QString(), 1);
    const int width = editor->GetCorrectDropWidth();
    EXPECT_GT(width, editor->fontMetrics().horizontalAdvance(wide));
    // The narrow cell widened the editor to the list.
    EXPECT_EQ(rect.width(), width);
    EXPECT_EQ(editor->width(), width);
    EXPECT_GE(editor->view()->minimumWidth(), width);
    editor->EndEdit();
}

TEST(InPlaceList, InADialogEnterAndEscapeEndTheEditNotTheDialog)
{
    for (const quint32 style : {quint32(CBS_DROPDOWN), quint32(CBS_DROPDOWNLIST)})
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
            SCOPED_TRACE(QStringLiteral("style %1 key %2").arg(style).arg(int(key)).toStdString());
            QDialog dialog;
            auto* table = new CTableCtrl;
            table->Create(&dialog, QRect(0, 0, 300, 200), 4);
            dialog.show();
            QApplication::processEvents();
            table->SetTableSizes(80, 20, 2, 2, true, true, 0);
            QStringList texts = listTexts();
            QList<quint32> data = listData();
            auto* cell = new combo_cell_data(0, style);
            cell->SetOptions(texts, data);
            table->SetCell(1, 1, cell, 20, false);
            ASSERT_EQ(cell->OnClick(0, table->GetCellRect(1, 1), CellPos{1, 1}, QPoint(5, 5), table), 1);
            QTest::keyClick(cell->GetEditWnd(), key);
            EXPECT_FALSE(cell->IsEditing());
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(dialog.result(), 0);
        }
}

class FolderListing : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        for (const char* name : {"a.png", "B.png", "notes.txt", ".hidden.png"}) {
            QFile file(folder.filePath(QString::fromLatin1(name)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("pics.png")));
    }
    QString Spec(const char* pattern) const { return folder.filePath(QString::fromLatin1(pattern)); }
    QTemporaryDir folder;
};

TEST_F(FolderListing, ListsMatchingFilesAndOnRequestFolders)
{
    EXPECT_EQ(CInPlaceList::ListFolder(Spec("*.png"), DDL_ARCHIVE),
              (QStringList{QStringLiteral("B.png"), QStringLiteral("a.png")}));
    EXPECT_EQ(CInPlaceList::ListFolder(Spec("*.png"), DDL_ARCHIVE | DDL_HIDDEN),
              (QStringList{QStringLiteral(".hidden.png"), QStringLiteral("B.png"), QStringLiteral("a.png")}));
    EXPECT_EQ(CInPlaceList::ListFolder(Spec("*.png"), DDL_DIRECTORY),
              (QStringList{QStringLiteral("B.png"), QStringLiteral("a.png"), QStringLiteral("[pics.png]")}));
    EXPECT_EQ(CInPlaceList::ListFolder(Spec("*"), DDL_DIRECTORY | DDL_EXCLUSIVE),
              (QStringList{QStringLiteral("[..]"), QStringLiteral("[pics.png]")}));
    EXPECT_TRUE(CInPlaceList::ListFolder(folder.filePath(QStringLiteral("missing/*.png")), DDL_ARCHIVE).isEmpty());
}

TEST_F(FolderListing, AFolderCellOpensOnItsListing)
{
    SinkHeldTable<> held(4, 3, 120, 22);
    auto* cell = new combodir_cell_data(Spec("*.png"), CBS_DROPDOWNLIST | CBS_SORT, DDL_ARCHIVE);
    cell->SetText(QStringLiteral("b"));
    held.table->SetCell(1, 1, cell, 22, false);
    ASSERT_EQ(cell->OnClick(0, held.table->GetCellRect(1, 1), CellPos{1, 1}, QPoint(5, 5), held.table), 1);
    auto* editor = qobject_cast<CInPlaceList*>(held.table->GetInPlaceEditor());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(listEntries(*editor), (QStringList{QStringLiteral("a.png=0"), QStringLiteral("B.png=0")}));
    EXPECT_EQ(editor->currentIndex(), 1);
    // The arrows always move in a folder listing.
    QTest::keyClick(editor, Qt::Key_Up);
    EXPECT_EQ(cell->IsEditing(), 1);
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(cell->GetText(), QStringLiteral("a.png"));
    EXPECT_EQ(cell->IsEditing(), 0);
}

} // namespace
