// The page on which one component list of a safety function is built.
#include "CorvaneListsFixture.h"

#include "controls/dragdrop/CDragDropMgr.h"

#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>
#include <set>

using DialogControl::control;
using PerformanceLevelCalculation::CommonSFData;

namespace {

class ComponentListPage : public CorvaneListsFixture
{
protected:
    // The page of the kind opened on screen with the start list.
    CXMLBuildComponentsLstDlg& open(bool inputs, bool outputs, bool logic, const CommonSFData::ComponentList* start = nullptr)
    {
        page = std::make_unique<CXMLBuildComponentsLstDlg>();
        page->SetListKind(inputs, outputs, logic);
        page->SetStartList(start);
        page->OnInitDialog();
        page->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(page.get()));
        return *page;
    }
    bool buttonsEnabled(int id) { return control<QPushButton>(*page, id)->isEnabled(); }
    std::set<int> offeredKinds()
    {
        std::set<int> kinds;
        for (qintptr type : RowTypes(Available(*page)))
            kinds.insert(type == SecondInputType ? 0 : int(type) - 20);
        return kinds;
    }

    std::unique_ptr<CXMLBuildComponentsLstDlg> page;
};

struct PageKindCase
{
    const char* page;
    bool inputs, outputs, logic;
    std::set<int> offered;
};

TEST_F(ComponentListPage, EachPageOffersTheFunctionKindsOfItsList)
{
    const PageKindCase cases[] = {
        {"input", true, false, false, {-1, 0, 12, 13}},
        {"output", false, true, false, {-1, 1, 10, 12, 13}},
        {"logic", false, false, true, {-1, 7, 9, 11, 12, 13}},
        {"everything", true, true, true, {-1, 0, 1, 7, 11, 12, 13}},
    };
    for (const PageKindCase& each : cases) {
        SCOPED_TRACE(each.page);
        open(each.inputs, each.outputs, each.logic);
        EXPECT_EQ(offeredKinds(), each.offered);
        // In the order of the element table, each with its name.
        const std::vector<qintptr> types = RowTypes(Available(*page));
        EXPECT_TRUE(std::is_sorted(types.begin(), types.end()));
        EXPECT_EQ(Available(*page).item(0)->text(), QStringLiteral("Kind -1"));
    }
}

TEST_F(ComponentListPage, TheStartListShowsNamedTypesAndKeepsThoseNotOffered)
{
    const CommonSFData::ComponentList start = ListOf({SecondInputType, 77, TypeOfKind(1), TypeOfKind(0), SecondInputType});
    open(true, false, false, &start);
    EXPECT_EQ(RowTexts(Components(*page)),
              (QStringList{"Door switch", "Kind 1", "Kind 0", "Door switch"}));
    // An output on the input page has no picture, an offered type its offered one.
    int image = 0;
    Components(*page).GetImage(1, image);
    EXPECT_EQ(image, -1);
    int offered = -1;
    Available(*page).GetImage(RowOfType(Available(*page), SecondInputType), offered);
    Components(*page).GetImage(0, image);
    EXPECT_GE(offered, 0);
    EXPECT_EQ(image, offered);
    // The type without a name is no longer part of the result, and no entry keeps its texts.
    const CommonSFData::ComponentList chosen = page->ChosenComponents();
    EXPECT_EQ(TypesOf(chosen), (std::vector<int>{SecondInputType, TypeOfKind(1), TypeOfKind(0), SecondInputType}));
    for (const auto& entry : chosen) {
        EXPECT_TRUE(entry.firstText.isEmpty());
        EXPECT_TRUE(entry.secondText.isEmpty());
    }
    EXPECT_TRUE(buttonsEnabled(CXMLBuildComponentsLstDlg::IDC_DELETE));
    EXPECT_TRUE(buttonsEnabled(CXMLBuildComponentsLstDlg::IDC_BTCLEAR));
}

TEST_F(ComponentListPage, DropsAppendBelowTheLastRowAndInsertBeforeARow)
{
    open(true, false, false);
    CustomUICtrls::CListBoxST& list = Components(*page);
    EXPECT_FALSE(buttonsEnabled(CXMLBuildComponentsLstDlg::IDC_DELETE));
    EXPECT_FALSE(buttonsEnabled(CXMLBuildComponentsLstDlg::IDC_BTCLEAR));

    DropBelow(*page, TypeOfKind(0));
    DropBelow(*page, SecondInputType);
    EXPECT_EQ(RowTypes(list), (std::vector<qintptr>{TypeOfKind(0), SecondInputType}));
    EXPECT_EQ(list.currentRow(), 1);

    // On the first row the new row goes before it; the same type may come again.
    Drag(Available(*page), RowOfType(Available(*page), SecondInputType), list, list.visualItemRect(list.item(0)).center());
    EXPECT_EQ(RowTexts(list), (QStringList{"Door switch", "Kind 0", "Door switch"}));
    EXPECT_EQ(RowTypes(list), (std::vector<qintptr>{SecondInputType, TypeOfKind(0), SecondInputType}));
    EXPECT_EQ(list.currentRow(), 0);
    int image = -1;
    int offered = -2;
    list.GetImage(0, image);
    Available(*page).GetImage(RowOfType(Available(*page), SecondInputType), offered);
    EXPECT_EQ(image, offered);
    EXPECT_TRUE(buttonsEnabled(CXMLBuildComponentsLstDlg::IDC_DELETE));
    EXPECT_TRUE(buttonsEnabled(CXMLBuildComponentsLstDlg::IDC_BTCLEAR));
}

TEST_F(ComponentListPage, RowsOfTheListCannotBeDraggedAndADropElsewhereChangesNothing)
{
    const CommonSFData::ComponentList start = ListOf({TypeOfKind(0), SecondInputType});
    open(true, false, false, &start);
    CustomUICtrls::CListBoxST& list = Components(*page);
    CustomUICtrls::CListBoxST& offer = Available(*page);
    const int offeredBefore = offer.count();

    Drag(list, 0, list, QPoint(10, list.viewport()->height() - 4));
    Drag(list, 1, offer, QPoint(10, 10));
    EXPECT_EQ(RowTypes(list), (std::vector<qintptr>{TypeOfKind(0), SecondInputType}));
    EXPECT_EQ(offer.count(), offeredBefore);
    // Dropped back on the offer: no row anywhere.
    Drag(offer, 0, offer, QPoint(10, offer.viewport()->height() - 4));
    EXPECT_EQ(list.count(), 2);
    EXPECT_EQ(offer.count(), offeredBefore);
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
}

TEST_F(ComponentListPage, DeleteRemovesTheSelectedRowAndClearEmptiesTheList)
{
    const CommonSFData::ComponentList start = ListOf({TypeOfKind(0), SecondInputType, TypeOfKind(12)});
    open(true, false, false, &start);
    CustomUICtrls::CListBoxST& list = Components(*page);
    auto* remove = control<QPushButton>(*page, CXMLBuildComponentsLstDlg::IDC_DELETE);
    auto* clear = control<QPushButton>(*page, CXMLBuildComponentsLstDlg::IDC_BTCLEAR);

    list.clearSelection();
    remove->click();
    EXPECT_EQ(list.count(), 3);

    list.setCurrentRow(1);
    remove->click();
    EXPECT_EQ(RowTypes(list), (std::vector<qintptr>{TypeOfKind(0), TypeOfKind(12)}));
    EXPECT_TRUE(remove->isEnabled());

    clear->click();
    EXPECT_EQ(list.count(), 0);
    EXPECT_FALSE(remove->isEnabled());
    EXPECT_FALSE(clear->isEnabled());
    EXPECT_TRUE(page->ChosenComponents().empty());
}

TEST_F(ComponentListPage, EnterLeavesThePageOpenAndUnchanged)
{
    const CommonSFData::ComponentList start = ListOf({TypeOfKind(0)});
    open(true, false, false, &start);
    Components(*page).setCurrentRow(0);
    for (QWidget* focus : {static_cast<QWidget*>(&Components(*page)),
                           static_cast<QWidget*>(control<QPushButton>(*page, CXMLBuildComponentsLstDlg::IDC_DELETE))}) {
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_Return);
        QTest::keyClick(focus, Qt::Key_Enter);
        EXPECT_TRUE(page->isVisible());
        EXPECT_EQ(page->result(), 0);
        EXPECT_EQ(RowTypes(Components(*page)), (std::vector<qintptr>{TypeOfKind(0)}));
    }
}

TEST_F(ComponentListPage, WithoutTheElementTableNothingIsOfferedAndTheErrorIsTold)
{
    exec(QStringLiteral("DELETE FROM [MATRIX_ELEMENTS_EN]"));
    host->LoadReferenceCaches();
    open(false, true, false);
    EXPECT_EQ(Available(*page).count(), 0);
    ASSERT_FALSE(host->boxes.empty());
    EXPECT_EQ(host->boxes.back().prompt, QStringLiteral("CMovrekApp::PopulateListBoxWithElements: Could not load elements table."));
}

} // namespace
