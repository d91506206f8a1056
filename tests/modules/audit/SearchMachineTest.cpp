#include "ScoredAudit.h"

#include "modules/audit/CSearchMachine.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

namespace SearchMachineTest {

using Audit::CSearchMachine;
using CustomUICtrls::CListCtrlEx;
using DialogControl::control;
using DialogControl::retype;

class SearchMachine : public ScoredAudit
{
protected:
    void SetUp() override
    {
        ScoredAudit::SetUp();
        // Document order on purpose neither alphabetical nor by score.
        fill({{"Saw", 20.0f}, {"Press 1", 20.5f}, {"Lathe", 2.0f}, {"COMPRESSOR", -3.0f},
              {"Drill", 60.0f}, {"Mill", 0.0f}, {"Robot", 24.99f}},
             {Priorities(QStringLiteral("Low"), 0.0f, 10.0f, RGBValue(0, 200, 0)),
              Priorities(QStringLiteral("High"), 20.0f, 30.0f, RGBValue(250, 0, 0))});
    }
    CListCtrlEx& found(CSearchMachine& search) { return *control<CListCtrlEx>(search, CSearchMachine::IDC_MACHINES); }
    QStringList foundNames(CSearchMachine& search) { return columnTexts(found(search), 0); }
    QStringList searchFor(CSearchMachine& search, const QString& text)
    {
        retype(search, CSearchMachine::IDC_SEARCHTEXT, text);
        return foundNames(search);
    }
};

TEST_F(SearchMachine, OpensListingEveryMachineInTheDocumentsOrder)
{
    CSearchMachine search(audit);
    EXPECT_EQ(foundNames(search), machineNames());
    EXPECT_EQ(columnTexts(found(search), 1),
              (QStringList{"20.00", "20.50", "2.00", "-3.00", "60.00", "0.00", "24.99"}));
    EXPECT_EQ(search.GetSearchKind(), CSearchMachine::ByName);
    EXPECT_EQ(search.GetMachine(), nullptr);
    EXPECT_EQ(search.windowTitle(), QStringLiteral("Search Machine by Name:"));
    EXPECT_EQ(control<QLabel>(search, CSearchMachine::IDC_SEARCHTEXT_LABEL)->text(), QStringLiteral("Search text:"));
    EXPECT_EQ(control<QRadioButton>(search, CSearchMachine::IDC_BY_SCORE)->text(), QStringLiteral("Score (ex: 20, <25, >50)"));
    EXPECT_EQ(control<QGroupBox>(search, CSearchMachine::IDC_SEARCHBY)->title(), QStringLiteral("Search by:"));
}

TEST_F(SearchMachine, ByNameFindsAPartOfTheNameInAnyCase)
{
    CSearchMachine search(audit);
    EXPECT_EQ(searchFor(search, "pre"), (QStringList{"Press 1", "COMPRESSOR"}));
    EXPECT_EQ(searchFor(search, "S 1"), (QStringList{"Press 1"}));
    EXPECT_EQ(searchFor(search, "xyz"), QStringList{});
    EXPECT_EQ(searchFor(search, ""), machineNames());
}

TEST_F(SearchMachine, ByScoreListsTheMachinesTheQueryFits)
{
    const struct
    {
        const char* query;
        QStringList found;
    } cases[] = {
        {"20", {"Saw"}},
        {"20.5", {"Press 1"}},
        {"24.99", {"Robot"}},
        {"<2.5", {"Lathe", "COMPRESSOR", "Mill"}},
        {"<25", {"Saw", "Press 1", "Lathe", "COMPRESSOR", "Mill", "Robot"}},
        {"<<25", {"Saw", "Press 1", "Lathe", "COMPRESSOR", "Mill", "Robot"}},
        {">50", {"Drill"}},
        {">20>5", {"Press 1", "Drill", "Robot"}},
        {">20<", {}},
        {"> 50", {}},
        {"<", {"COMPRESSOR"}},
        {">", {"Saw", "Press 1", "Lathe", "Drill", "Robot"}},
        {"0", {"Mill"}},
        {"", {"Saw", "Press 1", "Lathe", "COMPRESSOR", "Drill", "Mill", "Robot"}},
        // Signs, blanks, letters, a second point and group separators fit nothing.
        {"-3", {}},
        {"<-1", {}},
        {" 20", {}},
        {"20a", {}},
        {"2.0.0", {}},
        {".", {}},
        {"20,5", {}},
    };
    CSearchMachine search(audit);
    search.SetSearchKind(CSearchMachine::ByScore);
    for (const auto& each : cases)
        EXPECT_EQ(searchFor(search, QString::fromLatin1(each.query)), each.found) << "query " << each.query;
}

TEST_F(SearchMachine, ByScoreTakesTheUsersDecimalSign)
{
    ScopedDefaultLocale german{QLocale(QLocale::German, QLocale::Germany)};
    CSearchMachine search(audit);
    search.SetSearchKind(CSearchMachine::ByScore);
    EXPECT_EQ(searchFor(search, "20,5"), (QStringList{"Press 1"}));
    EXPECT_EQ(found(search).GetItemText(0, 1), QStringLiteral("20,50"));
    EXPECT_EQ(searchFor(search, "20.5"), (QStringList{"Press 1"}));
    EXPECT_EQ(searchFor(search, "<2,5"), (QStringList{"Lathe", "COMPRESSOR", "Mill"}));
}

TEST_F(SearchMachine, ChoosingTheOtherKindAloneDoesNotSearchAgain)
{
    CSearchMachine search(audit);
    EXPECT_EQ(searchFor(search, "20"), QStringList{});
    control<QRadioButton>(search, CSearchMachine::IDC_BY_SCORE)->click();
    EXPECT_EQ(search.GetSearchKind(), CSearchMachine::ByScore);
    EXPECT_EQ(foundNames(search), QStringList{});
    EXPECT_EQ(searchFor(search, "20"), (QStringList{"Saw"}));
}

TEST_F(SearchMachine, OnlyTheScoreCellInARangeIsColoured)
{
    CSearchMachine search(audit);
    CListCtrlEx& list = found(search);
    const QColor ordinary = cellBackground(list, 0, 0);
    const QStringList names = foundNames(search);
    EXPECT_EQ(cellBackground(list, int(names.indexOf("Saw")), 1), QColor(250, 0, 0));
    EXPECT_EQ(cellBackground(list, int(names.indexOf("Lathe")), 1), QColor(0, 200, 0));
    EXPECT_EQ(cellBackground(list, int(names.indexOf("Drill")), 1), ordinary) << "60 lies in no range";
    EXPECT_EQ(cellBackground(list, int(names.indexOf("COMPRESSOR")), 1), ordinary) << "-3 lies in no range";
    EXPECT_NE(ordinary, QColor(250, 0, 0));
}

TEST_F(SearchMachine, OkWithoutASelectionEndsWithCancel)
{
    CSearchMachine search(audit);
    search.show();
    click(search, CSearchMachine::IDC_OK);
    EXPECT_EQ(search.result(), int(MsgBox::IDCANCEL));
    EXPECT_EQ(search.GetMachine(), nullptr);
}

TEST_F(SearchMachine, TheSelectedMachineStaysChosenWhenASearchHidesItsRow)
{
    CSearchMachine search(audit);
    search.show();
    searchFor(search, "pre");
    found(search).SelectItem(1, true);
    EXPECT_EQ(searchFor(search, "saw"), (QStringList{"Saw"}));
    click(search, CSearchMachine::IDC_OK);
    EXPECT_EQ(search.result(), int(MsgBox::IDOK));
    ASSERT_NE(search.GetMachine(), nullptr);
    EXPECT_EQ(search.GetMachine()->GetName(), QStringLiteral("COMPRESSOR"));
}

TEST_F(SearchMachine, ADoubleClickEndsTheSearchAsOkDoes)
{
    for (const bool chosen : {false, true}) {
        CSearchMachine search(audit);
        search.resize(600, 500);
        search.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&search));
        searchFor(search, "drill");
        if (chosen)
            found(search).SelectItem(0, true);
        // Below the one row: an empty part of the list.
        QWidget* area = found(search).viewport();
        QTest::mouseDClick(area, Qt::LeftButton, {}, QPoint(area->width() / 2, area->height() - 5));
        EXPECT_EQ(search.result(), int(chosen ? MsgBox::IDOK : MsgBox::IDCANCEL)) << "chosen " << chosen;
        EXPECT_EQ(search.GetMachine() != nullptr, chosen);
    }
}

TEST_F(SearchMachine, CancelEndsWithoutAMachine)
{
    CSearchMachine search(audit);
    search.show();
    found(search).SelectItem(0, true);
    click(search, CSearchMachine::IDC_CANCEL);
    EXPECT_EQ(search.result(), int(MsgBox::IDCANCEL));
}

} // namespace SearchMachineTest
