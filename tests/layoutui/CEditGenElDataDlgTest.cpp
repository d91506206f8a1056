#include "../document/DocumentTestHost.h"
#include "controls/CMFCButtonEx.h"
#include "NextModalDialog.h"
#include "layoutui/CAccesoriesDlg.h"
#include "layoutui/CEditGenElDataDlg.h"
#include "productdb/CProductDataReg.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

using LayoutMatrixSpace::CAccesoryList;
using LayoutMatrixUI::CEditGenElDataDlg;

namespace {

// An application that converts product accessory list 7 into two accessories and knows no
// other list.
struct ProductListsApp : DocumentTestHost::DocumentApp
{
    int UDMAccListToElementAccList(qint64 listId, CAccesoryList* accessories, int) override
    {
        if (listId != 7 || !accessories)
            return 0;
        for (const char* reference : {"Bracket", "Cable"}) {
            auto record = std::make_unique<LayoutMatrixSpace::CProductGenericData>();
            record->SetReference(QLatin1String(reference));
            accessories->Add(std::move(record));
        }
        return 1;
    }
};

// Generic data with texts and one accessory, in the editor of a type without a name.
class GenericDataEditor : public ::testing::Test
{
protected:
    GenericDataEditor()
    {
        dialog.m_elementType = 3;
        dialog.m_data.SetDescription(QStringLiteral("Door switch"));
        dialog.m_data.SetManufacturer(QStringLiteral("ACME"));
        dialog.m_data.SetProductRef(QStringLiteral("DS-1"));
        CAccesoryList one;
        one.Add(std::make_unique<LayoutMatrixSpace::CProductGenericData>());
        dialog.m_data.SetAccesoryList(one);
    }
    static UniversalDb::CProductDataReg product(qint64 accessoryList)
    {
        UniversalDb::CProductDataReg chosen;
        chosen.SetDescription(QStringLiteral("Safety relay"));
        chosen.SetManufacturer(QStringLiteral("Maker"));
        chosen.SetReference(QStringLiteral("SR-9"));
        chosen.SetAccListId(accessoryList);
        return chosen;
    }
    QStringList texts() const
    {
        return {dialog.DescriptionEdit()->toPlainText(), dialog.ManufacturerEdit()->text(),
                dialog.ReferenceEdit()->text()};
    }

    ProductListsApp app;
    CEditGenElDataDlg dialog;
};

TEST_F(GenericDataEditor, ShowsTheDataAndStoresTheTypedTextsOnOK)
{
    dialog.OnInitDialog();
    EXPECT_EQ(dialog.windowTitle(), "Generic Element Data for: ") << "a type without a name";
    EXPECT_EQ(texts(), (QStringList{"Door switch", "ACME", "DS-1"}));
    EXPECT_EQ(dialog.AccessoriesButton()->text(), "Accessories (1)");

    dialog.DescriptionEdit()->setPlainText(QString());
    dialog.ManufacturerEdit()->clear();
    dialog.ReferenceEdit()->setText(QStringLiteral("DS-2"));
    dialog.OnBnClickedOk();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(dialog.m_data.GetDescription().isEmpty()) << "empty texts are stored as they stand";
    EXPECT_TRUE(dialog.m_data.GetManufacturer().isEmpty());
    EXPECT_EQ(dialog.m_data.GetProductRef(), "DS-2");
}

TEST_F(GenericDataEditor, AccessoriesChangeOnlyWhenTheirDialogSaysOK)
{
    std::optional<CAccesoryList> answer;
    elementDbTypes askedType = -1;
    dialog.SetAccessoryEditor([&](QWidget*, CAccesoryList& list, elementDbTypes type) {
        askedType = type;
        EXPECT_EQ(list.GetAccesoriesEntries(), 1) << "a copy of the data's accessories";
        list.Clear();
        if (!answer)
            return false;
        list = *answer;
        return true;
    });
    dialog.OnInitDialog();
    dialog.DescriptionEdit()->setPlainText(QStringLiteral("typed"));
    dialog.OnBnClickedAccessories();
    EXPECT_EQ(askedType, 3);
    EXPECT_EQ(dialog.m_data.GetAccessoriesCount(), 1) << "Cancel";
    EXPECT_EQ(dialog.AccessoriesButton()->text(), "Accessories (1)");

    answer.emplace();
    for (int record = 0; record < 3; ++record)
        answer->Add(std::make_unique<LayoutMatrixSpace::CProductGenericData>());
    dialog.OnBnClickedAccessories();
    EXPECT_EQ(dialog.m_data.GetAccessoriesCount(), 3);
    EXPECT_EQ(dialog.AccessoriesButton()->text(), "Accessories (3)");
    EXPECT_EQ(dialog.DescriptionEdit()->toPlainText(), "typed") << "the typed texts stay";
}

TEST_F(GenericDataEditor, AProductReplacesTheTextsAndTheAccessories)
{
    dialog.OnInitDialog();
    dialog.ManufacturerEdit()->setText(QStringLiteral("typed"));
    dialog.TakeProduct(product(7));
    EXPECT_EQ(texts(), (QStringList{"Safety relay", "Maker", "SR-9"}));
    EXPECT_EQ(dialog.m_data.GetAccessoriesCount(), 2);
    EXPECT_EQ(dialog.AccessoriesButton()->text(), "Accessories (2)");
    EXPECT_TRUE(app.boxes.empty());
    EXPECT_EQ(dialog.m_data.GetManufacturer(), "ACME") << "the texts reach the data on OK";

    dialog.TakeProduct(product(0));
    EXPECT_EQ(dialog.m_data.GetAccessoriesCount(), 0) << "a product without a list empties them";
    EXPECT_EQ(dialog.AccessoriesButton()->text(), "Accessories (0)");

    dialog.TakeProduct(product(8));
    ASSERT_EQ(app.boxes.size(), 1u);
    EXPECT_EQ(app.boxes[0].prompt,
              "ERROR: Accessory list not found on current product database, failed to copy the accessory list.");
    EXPECT_EQ(app.boxes[0].style, unsigned(MsgBox::MB_ICONEXCLAMATION));
    EXPECT_EQ(dialog.m_data.GetAccessoriesCount(), 0);
    EXPECT_EQ(texts(), (QStringList{"Safety relay", "Maker", "SR-9"}));
}

TEST_F(GenericDataEditor, TheProductChooserIsAskedForTheTypeAndWithoutProductDatabasesNothingChanges)
{
    dialog.OnInitDialog();
    {
        NoModalDialog none;
        dialog.OnBnClickedSelectProduct();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(texts(), (QStringList{"Door switch", "ACME", "DS-1"}));
    EXPECT_EQ(dialog.m_data.GetAccessoriesCount(), 1);

    dialog.SetProductChooser([](QWidget*, elementDbTypes type, UniversalDb::CProductDataReg& chosen) {
        chosen = product(type == 3 ? 0 : 7);
        return true;
    });
    dialog.OnBnClickedSelectProduct();
    EXPECT_EQ(texts(), (QStringList{"Safety relay", "Maker", "SR-9"}));
    EXPECT_EQ(dialog.m_data.GetAccessoriesCount(), 0);
}

TEST_F(GenericDataEditor, WithoutAnEditorOfItsOwnTheAccessoriesDialogEditsTheList)
{
    dialog.OnInitDialog();
    {
        NextModalDialog<LayoutMatrixUI::CAccesoriesDlg> accepted([](LayoutMatrixUI::CAccesoriesDlg& shown) {
            EXPECT_EQ(shown.GetWorkingList().size(), 1u) << "the data's accessories";
            shown.OnBnClickedMenuAdd(LayoutMatrixUI::CAccesoriesDlg::AddNew);
            shown.accept();
        });
        dialog.OnBnClickedAccessories();
    }
    EXPECT_EQ(dialog.m_data.GetAccessoriesCount(), 2);
    EXPECT_EQ(dialog.AccessoriesButton()->text(), "Accessories (2)");
    {
        NextModalDialog<LayoutMatrixUI::CAccesoriesDlg> cancelled([](LayoutMatrixUI::CAccesoriesDlg& shown) {
            shown.OnBnClickedMenuAdd(LayoutMatrixUI::CAccesoriesDlg::AddNew);
            shown.reject();
        });
        dialog.OnBnClickedAccessories();
    }
    EXPECT_EQ(dialog.m_data.GetAccessoriesCount(), 2);
}

} // namespace
