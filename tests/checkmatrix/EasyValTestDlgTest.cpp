#include "MatrixLayoutFixture.h"

#include "controls/grid/CTableCtrl.h"
#include "controls/grid/base_cell_table.h"
#include "layout/CLayoutInputElement.h"
#include "modules/checkmatrix/dialogs/CEasyValTestDlg.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace EasyValTestDlgTest {

using CustomUICtrls::CTableCtrl;

// The door switch has two tests.
struct ShownNotes
{
    explicit ShownNotes(const QStringList& notes)
    {
        dialog.SetElement(project.doorSwitch);
        dialog.SetNotes(notes);
        dialog.show();
        dialog.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }
    QString cellText(int row, int col) const { return dialog.Grid()->GetCell(unsigned(row), unsigned(col))->GetText(); }

    MatrixLayout project;
    CEasyValTestDlg dialog;
};

TEST(EasyValTestDlg, OneRowPerTestWithTheNotesThereAre)
{
    const struct
    {
        QStringList given;
        QStringList shown;
    } cases[] = {
        {{"first", "second", "third"}, {"first", "second"}},
        {{"only"}, {"only", ""}},
        {{}, {"", ""}},
    };
    for (const auto& c : cases) {
        ShownNotes shown(c.given);
        CTableCtrl& grid = *shown.dialog.Grid();

        ASSERT_EQ(grid.GetRowCount(), 3);
        EXPECT_EQ(shown.cellText(0, 2), QStringLiteral("Comments"));
        EXPECT_EQ(shown.cellText(1, 0), QStringLiteral("1"));
        EXPECT_EQ(shown.cellText(2, 1), QStringLiteral("Channel fault\r\nShort-circuit both channels"));
        EXPECT_EQ(grid.GetCell(2, 1)->GetItemData(), 1u);
        EXPECT_EQ((QStringList{shown.cellText(1, 2), shown.cellText(2, 2)}), c.shown);
        EXPECT_EQ((std::vector<long>{grid.GetColWidth(0), grid.GetColWidth(1), grid.GetColWidth(2)}),
                  (std::vector<long>{50, 300, 300}));

        // The notes are rebuilt from the rows, one per test, however the dialog closes.
        shown.dialog.reject();
        EXPECT_EQ(shown.dialog.Notes(), c.shown);
    }
}

// The click the grid hands a cell once the user has released the button over it.
long clickCell(CTableCtrl& grid, int row, int col)
{
    const QRect rect = grid.GetCellRect(row, col);
    return grid.GetCell(unsigned(row), unsigned(col))
        ->OnClick(0, rect, CustomUICtrls::CellPos{row, col}, rect.center(), &grid);
}

TEST(EasyValTestDlg, OnlyCommentsAreEditedAndAnOpenEditKeepsItsTextOnEscape)
{
    ShownNotes shown({"kept"});
    CTableCtrl& grid = *shown.dialog.Grid();

    EXPECT_EQ(clickCell(grid, 2, 1), 0);
    EXPECT_FALSE(grid.IsInPlaceEditActive()) << "the test's text is not editable";
    EXPECT_EQ(clickCell(grid, 2, 2), 1);
    ASSERT_TRUE(grid.IsInPlaceEditActive());
    QTest::keyClicks(grid.GetInPlaceEditor(), QStringLiteral("Relay welded"));

    shown.dialog.reject();

    EXPECT_EQ(shown.dialog.Notes(), (QStringList{"kept", "Relay welded"}));
}

TEST(EasyValTestDlg, OpensCentredBelowTheCursorAndEmptyWithoutAnInput)
{
    CEasyValTestDlg dialog;
    dialog.SetPosition(QPoint(600, 200));
    dialog.SetNotes({"dropped"});
    dialog.show();
    QApplication::processEvents();

    EXPECT_EQ(dialog.pos().y(), 200);
    EXPECT_EQ(dialog.pos().x() + dialog.width() / 2, 600);
    EXPECT_EQ(dialog.Grid()->GetRowCount(), 1);
    dialog.accept();
    EXPECT_TRUE(dialog.Notes().isEmpty());
}

} // namespace EasyValTestDlgTest
