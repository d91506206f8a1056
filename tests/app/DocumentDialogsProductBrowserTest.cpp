// The product browser the document's dialogs open, from the Reference icon of the components
// table under a layout view to the fields copied into the element.
#include "../udmmanager/UdmManagerFixture.h"
#include "DialogControl.h"
#include "NextModalDialog.h"

#include "app/CDocumentDialogs.h"
#include "controls/grid/base_cell_table.h"
#include "document/CMovrekDoc.h"
#include "layout/CLayoutInputElement.h"
#include "layoutui/CComponentsGrid.h"
#include "productdb/manager/CUDMDataCopyOptions.h"
#include "productdb/manager/CUDMGrid.h"
#include "productdb/manager/CUDMProductBrowserDlg.h"
#include "riskui/CTabbedViewView.h"

#include <QPushButton>

#include <gtest/gtest.h>

using CustomUICtrls::CComponentsGrid;
using UniversalDbUI::CUDMProductBrowserDlg;

namespace {

class DocumentDialogsProductBrowser : public UdmManagerFixture
{
protected:
    void SetUp() override
    {
        UdmManagerFixture::SetUp();
        dbUserData user;
        user.Perfil = 1;
        user.PathUDMFolder = udmFolder();
        host->SetLoggedUser(user, true);
        document.SetDialogs(&dialogs);
        input->SetType(1, nullptr);
        input->SetId(1001);
        document.GetLayoutElementLst().push_back(input);
        tabs.SetDocument(&document);
        grid.Populate(true, nullptr);
    }
    void TearDown() override
    {
        tabs.SetDocument(nullptr);
        document.SetDialogs(nullptr);
        UdmManagerFixture::TearDown();
    }

    long clickReference()
    {
        const unsigned row = unsigned(grid.FindElementRow(input));
        const unsigned col = unsigned(grid.GetColumnIndexById(CComponentsGrid::colReference));
        return grid.OnIconClickHandler(0, row, col, grid.GetCell(row, col));
    }
    QString shown(int columnId) const
    {
        const CustomUICtrls::base_cell_table* cell =
            grid.GetCell(unsigned(grid.FindElementRow(input)), unsigned(grid.GetColumnIndexById(columnId)));
        return cell ? cell->GetText() : QStringLiteral("<no cell>");
    }

    QWidget mainWindow;
    CDocumentDialogs dialogs{[this] { return &mainWindow; }};
    CMovrekDoc document;
    LayoutMatrixSpace::CLayoutInputElement* input = new LayoutMatrixSpace::CLayoutInputElement;
    RiskAssessmentUI::CTabbedViewView tabs;
    CComponentsGrid& grid = *tabs.GetComponentsGrid();
};

TEST_F(DocumentDialogsProductBrowser, TheReferenceIconCopiesTheProductPickedInTheBrowserIntoTheElement)
{
    addProduct(1, QStringLiteral("PNZ-42"), QStringLiteral("Acme"));
    addProduct(1, QStringLiteral("ZZ-9"));
    addProduct(2, QStringLiteral("Of another type"));

    QStringList listed;
    QWidget* browserParent = nullptr;
    {
        ModalDialogScript script;
        script
            .then<CUDMProductBrowserDlg>([&](CUDMProductBrowserDlg& browser) {
                browserParent = browser.parentWidget();
                for (int row = 1; row < browser.GetGrid()->GetRowCount(); ++row)
                    listed << browser.GetGrid()->GetProductOfRow(row)->GetReference();
                browser.GetGrid()->SelectRow(1, false);
                DialogControl::control<QPushButton>(browser, CUDMProductBrowserDlg::IDC_OK)->click();
            })
            .then<UniversalDbUI::CUDMDataCopyOptions>(
                [](UniversalDbUI::CUDMDataCopyOptions& options) { options.accept(); });
        EXPECT_EQ(clickReference(), 1);
    }
    EXPECT_EQ(listed, QStringList({"PNZ-42", "ZZ-9"})) << "the element's type only";
    EXPECT_EQ(browserParent, &grid);
    EXPECT_EQ(input->GetProductRef(), "PNZ-42");
    EXPECT_EQ(input->GetManufacturer(), "Acme");
    EXPECT_EQ(shown(CComponentsGrid::colReference), "PNZ-42");
    EXPECT_EQ(shown(CComponentsGrid::colManufacturer), "Acme");
    EXPECT_TRUE(document.IsModified());

    // Cancel in the browser copies nothing.
    document.SetModifiedFlag(false);
    {
        NextModalDialog<CUDMProductBrowserDlg> cancel([](CUDMProductBrowserDlg& browser) { browser.reject(); });
        EXPECT_EQ(clickReference(), 0);
    }
    EXPECT_EQ(input->GetProductRef(), "PNZ-42");
    EXPECT_FALSE(document.IsModified());
}

} // namespace
