#include "ScoredAudit.h"

#include "modules/audit/CSortMachines.h"

namespace SortMachinesTest {

using Audit::CSortMachines;
using CustomUICtrls::CListCtrlEx;
using DialogControl::control;

class SortMachines : public ScoredAudit
{
protected:
    void SetUp() override
    {
        ScoredAudit::SetUp();
        fill({{"press", 5.0f}, {"Saw", 25.0f}, {"axe", -1.0f}, {"Press", 12.5f}, {"drill", 40.0f}},
             {Priorities(QStringLiteral("Low"), 0.0f, 10.0f, RGBValue(0, 200, 0)),
              Priorities(QStringLiteral("High"), 20.0f, 30.0f, RGBValue(250, 0, 0))});
    }
    CListCtrlEx& list(CSortMachines& sort) { return *control<CListCtrlEx>(sort, CSortMachines::IDC_MACHINES); }
    QStringList rows(CSortMachines& sort) { return columnTexts(list(sort), 0); }
    static QStringList names(const std::list<Audit::CAuditMachine*>& machines)
    {
        QStringList texts;
        for (const Audit::CAuditMachine* machine : machines)
            texts << machine->GetName();
        return texts;
    }
};

TEST_F(SortMachines, OkWithoutChangeGivesTheDocumentsOrder)
{
    CSortMachines sort(audit);
    sort.show();
    EXPECT_EQ(rows(sort), machineNames());
    EXPECT_EQ(columnTexts(list(sort), 1), (QStringList{"5.00", "25.00", "-1.00", "12.50", "40.00"}));
    EXPECT_EQ(sort.windowTitle(), QStringLiteral("Sort Machines"));
    click(sort, CSortMachines::IDC_OK);
    EXPECT_EQ(sort.result(), int(MsgBox::IDOK));
    EXPECT_EQ(sort.GetOrder(), audit.getMachines());
}

TEST_F(SortMachines, TheSortButtonsOrderByNameOrTotal)
{
    const struct
    {
        int button;
        QStringList order;
    } cases[] = {
        {CSortMachines::IDC_SCORE_ASCENDING, {"axe", "press", "Press", "Saw", "drill"}},
        {CSortMachines::IDC_SCORE_DESCENDING, {"drill", "Saw", "Press", "press", "axe"}},
    };
    for (const auto& each : cases) {
        CSortMachines sort(audit);
        click(sort, each.button);
        EXPECT_EQ(rows(sort), each.order) << "button " << each.button;
        click(sort, CSortMachines::IDC_OK);
        EXPECT_EQ(names(sort.GetOrder()), each.order) << "button " << each.button;
        EXPECT_EQ(machineNames(), (QStringList{"press", "Saw", "axe", "Press", "drill"})) << "the dialog only proposes";
    }
}

TEST_F(SortMachines, NamesDifferingOnlyInCaseSortSideBySide)
{
    for (const int button : {CSortMachines::IDC_NAME_ASCENDING, CSortMachines::IDC_NAME_DESCENDING}) {
        CSortMachines sort(audit);
        click(sort, button);
        QStringList order = rows(sort);
        const QStringList folded = QStringList(order).replaceInStrings("Press", "press");
        const QStringList expected = button == CSortMachines::IDC_NAME_ASCENDING
                                         ? QStringList{"axe", "drill", "press", "press", "Saw"}
                                         : QStringList{"Saw", "press", "press", "drill", "axe"};
        EXPECT_EQ(folded, expected) << "button " << button << ": " << qPrintable(order.join(", "));
        EXPECT_TRUE(order.contains("Press") && order.contains("press"));
    }
}

TEST_F(SortMachines, UpAndDownMoveTheMarkedMachineAndStopAtTheEnds)
{
    CSortMachines sort(audit);
    sort.show();
    const QStringList opened = rows(sort);

    click(sort, CSortMachines::IDC_UP);
    click(sort, CSortMachines::IDC_DOWN);
    EXPECT_EQ(rows(sort), opened) << "no row was marked";

    list(sort).SelectItem(0, true);
    click(sort, CSortMachines::IDC_UP);
    EXPECT_EQ(rows(sort), opened) << "the first row cannot move up";

    list(sort).SelectItem(-1, false);
    list(sort).SelectItem(4, true);
    click(sort, CSortMachines::IDC_DOWN);
    EXPECT_EQ(rows(sort), opened) << "the last row cannot move down";

    // The mark moves with its row, so the same machine goes on moving.
    click(sort, CSortMachines::IDC_UP);
    click(sort, CSortMachines::IDC_UP);
    EXPECT_EQ(rows(sort), (QStringList{"press", "Saw", "drill", "axe", "Press"}));
    EXPECT_EQ(columnTexts(list(sort), 1), (QStringList{"5.00", "25.00", "40.00", "-1.00", "12.50"}));
    click(sort, CSortMachines::IDC_DOWN);
    EXPECT_EQ(rows(sort), (QStringList{"press", "Saw", "axe", "drill", "Press"}));

    click(sort, CSortMachines::IDC_OK);
    EXPECT_EQ(names(sort.GetOrder()), (QStringList{"press", "Saw", "axe", "drill", "Press"}));
}

TEST_F(SortMachines, ASortDropsTheMovesMadeByHand)
{
    CSortMachines sort(audit);
    sort.show();
    list(sort).SelectItem(1, true);
    click(sort, CSortMachines::IDC_DOWN);
    click(sort, CSortMachines::IDC_SCORE_ASCENDING);
    EXPECT_EQ(rows(sort), (QStringList{"axe", "press", "Press", "Saw", "drill"}));
    click(sort, CSortMachines::IDC_UP);
    EXPECT_EQ(rows(sort), (QStringList{"axe", "press", "Press", "Saw", "drill"})) << "the sort leaves no mark";
}

TEST_F(SortMachines, CancelGivesNoOrder)
{
    CSortMachines sort(audit);
    sort.show();
    click(sort, CSortMachines::IDC_NAME_DESCENDING);
    click(sort, CSortMachines::IDC_CANCEL);
    EXPECT_EQ(sort.result(), int(MsgBox::IDCANCEL));
    EXPECT_TRUE(sort.GetOrder().empty());
}

TEST_F(SortMachines, OnlyTheScoreCellInARangeIsColoured)
{
    CSortMachines sort(audit);
    CListCtrlEx& machines = list(sort);
    const QColor ordinary = cellBackground(machines, 0, 0);
    EXPECT_EQ(cellBackground(machines, 0, 1), QColor(0, 200, 0));
    EXPECT_EQ(cellBackground(machines, 1, 1), QColor(250, 0, 0));
    EXPECT_EQ(cellBackground(machines, 2, 1), ordinary) << "-1 lies in no range";
    EXPECT_EQ(cellBackground(machines, 3, 1), ordinary) << "12.5 lies in no range";
    EXPECT_EQ(cellBackground(machines, 4, 1), ordinary) << "40 lies in no range";
    EXPECT_NE(ordinary, QColor(0, 200, 0));
}

} // namespace SortMachinesTest
