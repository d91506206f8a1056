#include "MachineViewFixture.h"

#include "ScopedUserLocale.h"
#include "controls/CColorStaticST.h"
#include "controls/grid/base_cell_table.h"
#include "controls/grid/checkbox_cell_data.h"
#include "platform/MessageBoxStyles.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <algorithm>
#include <QTest>

namespace {

using Audit::CriteriaGrid;

class CriteriaGridTest : public MachineViewFixture
{
protected:
    CustomUICtrls::base_cell_table* cell(int row, int col) { return table().GetCell(unsigned(row), unsigned(col)); }
    // Types the text into the cell as an in-place editor leaves it, then ends the edit.
    long edit(int row, int col, const QString& text)
    {
        cell(row, col)->SetText(text);
        return grid().OnCellEdited(row, col);
    }
    QStringList questionsInGrid()
    {
        QStringList shown;
        for (int row = 1; row < grid().RowCount(); ++row)
            shown << text(row, CriteriaGrid::ColDescription);
        return shown;
    }
    QStringList questionsInMachine()
    {
        QStringList held;
        for (const Audit::Criterio* criterion : criteria())
            held << criterion->getDesc();
        return held;
    }

    void showTemplateMachine()
    {
        openTemplateMachine();
        form.resize(1200, 600);
        view->resize(1200, 600);
        form.show();
        view->show();
    }
};

// Opening an unanswered question's answers and closing them again is no answer: the first one
// offered would be the best, and the machine would pass a check nobody made.
TEST_F(CriteriaGridTest, AnAnswerListClosedWithoutAChoiceLeavesTheQuestionUnanswered)
{
    showTemplateMachine();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const float total = audit().CalculateTotalScore(view->Machine());
    const Audit::Criterio* first = grid().CriterionOfRow(1);
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(first->getPrioridad().isEmpty());
    const QPoint at = table().GetCellRect(1, CriteriaGrid::ColPriority).center();
    QTest::mouseClick(table().viewport(), Qt::LeftButton, Qt::NoModifier, at);
    auto* answers = qobject_cast<QComboBox*>(table().GetInPlaceEditor());
    ASSERT_NE(answers, nullptr) << "a click opens the answers";
    ASSERT_TRUE(answers->view()->isVisible());
    QTest::keyClick(answers->view(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_TRUE(first->getPrioridad().isEmpty()) << qPrintable(first->getPrioridad());
    EXPECT_EQ(text(1, CriteriaGrid::ColPriority), QString());
    EXPECT_EQ(audit().CalculateTotalScore(view->Machine()), total);
}

TEST_F(CriteriaGridTest, CriterionCellsTakeTheTemplateColourWithReadableText)
{
    openTemplateMachine();
    ASSERT_EQ(grid().RowCount(), 4);
    EXPECT_EQ(text(1, CriteriaGrid::ColCriterion), QStringLiteral("Guards"));
    EXPECT_EQ(cell(1, CriteriaGrid::ColCriterion)->GetBkColor(), PaleYellow);
    EXPECT_EQ(cell(1, CriteriaGrid::ColCriterion)->GetTextColor(), 0x00000000u);
    EXPECT_EQ(cell(3, CriteriaGrid::ColCriterion)->GetBkColor(), DarkRed);
    EXPECT_EQ(cell(3, CriteriaGrid::ColCriterion)->GetTextColor(), 0x00FFFFFFu);
    // The threshold itself: 0.3 R + 0.59 G + 0.11 B of grey 127 is 127.
    EXPECT_EQ(CriteriaGrid::ContrastTextColour(0x007F7F7Fu), 0x00000000u);
    EXPECT_EQ(CriteriaGrid::ContrastTextColour(0x007E7E7Eu), 0x00FFFFFFu);
}

// The name is never edited in place, yet it must be drawn in the colour chosen against its
// background, not in the grey of a locked list.
TEST_F(CriteriaGridTest, CriterionNamesAreDrawnInTheirReadableTextColour)
{
    showTemplateMachine();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QCoreApplication::processEvents();
    const QImage picture = table().viewport()->grab().toImage();
    const auto count = [&](int row, auto&& take) {
        const QRect cell = table().GetCellRect(row, CriteriaGrid::ColCriterion) & picture.rect();
        int found = 0;
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x)
                found += take(picture.pixelColor(x, y).lightness()) ? 1 : 0;
        return found;
    };
    // "Guards" on pale yellow in black, "Electrics" on dark red in white.
    EXPECT_GT(count(1, [](int lightness) { return lightness < 60; }), 15);
    EXPECT_GT(count(3, [](int lightness) { return lightness > 200; }), 15);
}

TEST_F(CriteriaGridTest, CostsShowAsPercentGAndOnlyWholeCNumbersAreStored)
{
    openTemplateMachine();
    criteria()[0]->setCoste(1000000.0);
    view->FillFromMachine();
    EXPECT_EQ(text(1, CriteriaGrid::ColCost), QStringLiteral("1e+06"));

    struct Case
    {
        const char* typed;
        bool number;
        double stored;
    };
    for (const Case& typed : {Case{"2.5", true, 2.5}, Case{" 3", true, 3.0}, Case{"-1e2", true, -100.0},
                              Case{"1,5", false, 0.0}, Case{"3 ", false, 0.0}, Case{"abc", false, 0.0},
                              Case{"", false, 0.0}}) {
        criteria()[0]->setCoste(7.0);
        host->boxes.clear();
        EXPECT_EQ(edit(1, CriteriaGrid::ColCost, QString::fromLatin1(typed.typed)), 0);
        EXPECT_DOUBLE_EQ(criteria()[0]->getCoste(), typed.stored) << typed.typed;
        EXPECT_EQ(shown(QStringLiteral("The value must be a number.")), typed.number ? 0 : 1) << typed.typed;
        if (!typed.number) {
            EXPECT_EQ(text(1, CriteriaGrid::ColCost), QStringLiteral("0")) << typed.typed;
        }
    }
}

TEST_F(CriteriaGridTest, AChosenDateIsStoredAtMidnightAndReadBackTheSameInEveryLocale)
{
    for (const char* locale : {"en_US.UTF-8", "de_DE.UTF-8"}) {
        const ScopedUserLocale user(locale);
        openTemplateMachine(QString::fromLatin1(locale));
        const QDateTime chosen(QDate(2024, 3, 5), QTime(15, 30));
        EXPECT_EQ(grid().OnDateChosen(1, CriteriaGrid::ColInitialDate, chosen.toSecsSinceEpoch()), 0);
        EXPECT_EQ(criteria()[0]->getFechaI(), QDateTime(QDate(2024, 3, 5), QTime(0, 0))) << locale;
        EXPECT_EQ(text(1, CriteriaGrid::ColInitialDate), QStringLiteral("05/03/2024")) << locale;
        grid().OnDateChosen(2, CriteriaGrid::ColInitialDate, QDateTime(QDate(2024, 3, 25), QTime(8, 0)).toSecsSinceEpoch());
        grid().OnDateChosen(3, CriteriaGrid::ColInitialDate, QDateTime(QDate(2024, 2, 28), QTime(23, 59)).toSecsSinceEpoch());

        view->FillFromMachine();
        EXPECT_EQ(text(1, CriteriaGrid::ColInitialDate), QStringLiteral("05/03/2024")) << locale;
        // Day first, also where the user's locale puts the month first.
        grid().SortByColumn(CriteriaGrid::ColInitialDate);
        EXPECT_EQ(text(1, CriteriaGrid::ColInitialDate), QStringLiteral("28/02/2024")) << locale;
        EXPECT_EQ(text(2, CriteriaGrid::ColInitialDate), QStringLiteral("05/03/2024")) << locale;
        EXPECT_EQ(text(3, CriteriaGrid::ColInitialDate), QStringLiteral("25/03/2024")) << locale;
    }
}

TEST_F(CriteriaGridTest, SortingByCompletedPutsUntickedRowsFirstAndKeepsEachRowsCriterion)
{
    openTemplateMachine();
    criteria()[0]->setEstado(1);
    criteria()[2]->setEstado(1);
    view->FillFromMachine();
    grid().SortByColumn(CriteriaGrid::ColCompleted);
    EXPECT_EQ(text(1, CriteriaGrid::ColDescription), QStringLiteral("Doors interlocked?"));
    for (int row = 1; row < grid().RowCount(); ++row) {
        auto* check = dynamic_cast<CustomUICtrls::checkbox_cell_data*>(cell(row, CriteriaGrid::ColCompleted));
        ASSERT_NE(check, nullptr);
        EXPECT_EQ(check->GetCheck(), row == 1 ? 0 : 1);
        EXPECT_EQ(grid().CriterionOfRow(row)->getDesc(), text(row, CriteriaGrid::ColDescription));
    }
    // Texts compare by their character codes: upper case before lower case.
    criteria()[0]->setResponsable(QStringLiteral("ana"));
    criteria()[1]->setResponsable(QStringLiteral("Bea"));
    view->FillFromMachine();
    grid().SortByColumn(CriteriaGrid::ColResponsable);
    EXPECT_EQ(text(1, CriteriaGrid::ColResponsable), QString());
    EXPECT_EQ(text(2, CriteriaGrid::ColResponsable), QStringLiteral("Bea"));
    EXPECT_EQ(text(3, CriteriaGrid::ColResponsable), QStringLiteral("ana"));
}

TEST_F(CriteriaGridTest, RowsMoveInGridAndMachineTogetherWithinTheData)
{
    openTemplateMachine();
    const QStringList start = questionsInGrid();
    grid().SelectRows(2, 2);
    EXPECT_TRUE(grid().MoveSelectedUp());
    const QStringList swapped{start[1], start[0], start[2]};
    EXPECT_EQ(questionsInGrid(), swapped);
    EXPECT_EQ(questionsInMachine(), swapped);
    EXPECT_EQ(grid().SelectedRange(), std::make_pair(1, 1));

    EXPECT_FALSE(grid().MoveSelectedUp()) << "the first row cannot move up";
    grid().SelectRows(3, 3);
    EXPECT_FALSE(grid().MoveSelectedDown()) << "the last row cannot move down";
    EXPECT_EQ(questionsInGrid(), swapped);
    EXPECT_EQ(questionsInMachine(), swapped);

    grid().SelectRows(1, 1);
    EXPECT_TRUE(grid().MoveSelectedDown());
    EXPECT_EQ(questionsInGrid(), start);
    EXPECT_EQ(questionsInMachine(), start);
    EXPECT_TRUE(document.IsModified());
}

TEST_F(CriteriaGridTest, TheDeleteKeyAsksThenRemovesTheSelectedCriteriaAndUpdatesTheTotal)
{
    openTemplateMachine();
    for (Audit::Criterio* criterion : criteria())
        criterion->setPrioridad(QStringLiteral("Yes"));
    view->AddRowsFromTemplate(); // three more criteria, unanswered
    ASSERT_EQ(criteria().size(), 6u);
    auto* total = DialogControl::control<CustomUICtrls::CColorStaticST>(*view, Audit::MachineTabs::IDC_TOTAL);
    EXPECT_EQ(total->text(), QStringLiteral("3.00"));

    grid().SelectRows(1, 3);
    host->boxAnswers = {MsgBox::IDNO};
    QTest::keyClick(&table(), Qt::Key_Delete);
    EXPECT_EQ(criteria().size(), 6u);
    host->boxAnswers = {MsgBox::IDYES};
    QTest::keyClick(&table(), Qt::Key_Delete);
    EXPECT_EQ(shown(QStringLiteral("Are you sure that you want to delete the criterion?")), 2);
    EXPECT_EQ(criteria().size(), 3u);
    EXPECT_EQ(grid().RowCount(), 4);
    for (const Audit::Criterio* left : criteria())
        EXPECT_TRUE(left->getPrioridad().isEmpty());
    EXPECT_EQ(total->text(), QStringLiteral("0.00")) << "no range for questions without answers";
}

TEST_F(CriteriaGridTest, ACompletedClickTicksNamedRowsOnlyAndAnAnswerPickRecolours)
{
    Audit::CAuditMachine& press = addMachine(QStringLiteral("Press"));
    Audit::Criterio unnamed;
    unnamed.setDesc(QStringLiteral("Loose question"));
    press.AddCriterios({&unnamed});
    openView(press);
    view->AddRowsFromTemplate();
    EXPECT_EQ(grid().OnCompletedClick(1, 0), 0) << "a row without criterion name stays unticked";
    EXPECT_EQ(criteria()[0]->getEstado(), 0);
    EXPECT_EQ(grid().OnCompletedClick(2, 0), 1);
    EXPECT_EQ(criteria()[1]->getEstado(), 1);
    EXPECT_LT(grid().OnCellClick(1, CriteriaGrid::ColCost, false), 0) << "no editing without criterion name";
    EXPECT_EQ(grid().OnCellClick(2, CriteriaGrid::ColCost, false), 0);

    EXPECT_EQ(edit(2, CriteriaGrid::ColPriority, QStringLiteral("No")), 0);
    EXPECT_EQ(criteria()[1]->getPrioridad(), QStringLiteral("No"));
    EXPECT_EQ(cell(2, CriteriaGrid::ColPriority)->GetBkColor(), 0x000000FFu);
    EXPECT_EQ(cell(2, CriteriaGrid::ColPriority)->GetTextColor(), 0x00FFFFFFu);
}

TEST_F(CriteriaGridTest, InACertifiedProjectNoEditReachesTheCriteria)
{
    openTemplateMachine();
    int dialogs = 0;
    host->modal = [&](QDialog&) { return ++dialogs, int(MsgBox::IDCANCEL); };
    asEachWhoMayNotEdit(document, [&] {
        view->FillFromMachine();
        EXPECT_FALSE(table().IsEditable());
        EXPECT_EQ(grid().OnCompletedClick(1, 0), 0);
        EXPECT_LT(edit(1, CriteriaGrid::ColResponsable, QStringLiteral("Eve")), 0);
        EXPECT_LT(grid().OnDateChosen(1, CriteriaGrid::ColFinalDate, 0), 0);
        EXPECT_LT(grid().OnCellClick(1, CriteriaGrid::ColDescription, true), 0);
        EXPECT_EQ(dialogs, 0);
        EXPECT_EQ(criteria()[0]->getEstado(), 0);
        EXPECT_EQ(criteria()[0]->getResponsable(), QString());
    });
    EXPECT_FALSE(document.IsModified());
}

} // namespace
