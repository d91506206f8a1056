#include "AppServicesFixture.h"
#include "DialogControl.h"
#include "controls/CListBoxST.h"
#include "productdb/catalog/dialogs/CElementTypePickerDlg.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using DialogControl::control;
using ESDCatalogData::CElementTypePickerDlg;

namespace {

// An element table with one type of every function kind 0 to 13 and a second of kind 1,
// the picker opened on screen leaving out every kind but 1.
class ElementTypePicker : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        exec(QStringLiteral("DELETE FROM [MATRIX_ELEMENTS_EN]"));
        std::vector<QVariantList> rows;
        for (int kind = 0; kind <= 13; ++kind)
            rows.push_back({20 + kind, kind, 0, kind, 0, 0, QStringLiteral("Kind %1").arg(kind), QStringLiteral("T")});
        rows.push_back({40, 99, 0, 1, 0, 0, QStringLiteral("Second output"), QStringLiteral("T")});
        insert(QStringLiteral("MATRIX_ELEMENTS"), rows);
        host->LoadReferenceCaches();
        dialog.OnInitDialog();
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    }

    CustomUICtrls::CListBoxST& list() { return *control<CustomUICtrls::CListBoxST>(dialog, CElementTypePickerDlg::IDC_LIST); }

    static std::set<int> allKindsButOne()
    {
        std::set<int> kinds{0};
        for (int kind = 2; kind <= 13; ++kind)
            kinds.insert(kind);
        return kinds;
    }

    CElementTypePickerDlg dialog{allKindsButOne()};
};

TEST_F(ElementTypePicker, ListsOnlyTheTypesOfKindsNotExcluded)
{
    ASSERT_EQ(list().count(), 2);
    EXPECT_EQ(list().item(0)->text(), "Kind 1");
    EXPECT_EQ(list().GetItemData(0), 21);
    EXPECT_EQ(list().item(1)->text(), "Second output");
    EXPECT_EQ(list().GetItemData(1), 40);
}

TEST_F(ElementTypePicker, ADoubleClickOnEmptySpaceLeavesThePickerOpen)
{
    const QPoint below(5, list().viewport()->height() - 3);
    ASSERT_EQ(list().itemAt(below), nullptr);
    QTest::mouseDClick(list().viewport(), Qt::LeftButton, {}, below);
    QTest::mouseClick(control<QPushButton>(dialog, CElementTypePickerDlg::IDC_OK), Qt::LeftButton);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.GetSelectedType(), -1);

    QTest::mouseDClick(list().viewport(), Qt::LeftButton, {}, list().visualItemRect(list().item(1)).center());
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.GetSelectedType(), 40);
}

TEST_F(ElementTypePicker, OkTakesTheSelectedType)
{
    list().setCurrentRow(0);
    QTest::mouseClick(control<QPushButton>(dialog, CElementTypePickerDlg::IDC_OK), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.GetSelectedType(), 21);
}

} // namespace
