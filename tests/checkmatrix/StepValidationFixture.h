#pragma once

#include "AppServicesFixture.h"
#include "ArchiveBytes.h"
#include "ValidationProject.h"

#include "controls/grid/CTableCtrl.h"
#include "controls/grid/base_cell_table.h"
#include "controls/grid/checkbox_cell_data.h"
#include "document/CMovrekDoc.h"
#include "layout/CLayoutElement.h"
#include "modules/checkmatrix/dialogs/CEasyValidationDlg.h"

#include <QApplication>
#include <QComboBox>

#include <memory>
#include <vector>

// The step-by-step validation dialog shown for an input of a project, and the clicks the grid
// hands its cells.
class StepValidationFixture : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        // The dialog looks its texts up in these tables, empty here, and loads the element
        // pictures of the types the program knows.
        exec(QStringLiteral("CREATE TABLE [RODEDEZAV_UI_EN] (CtrlID TEXT, Descripcion TEXT);"
                            "CREATE TABLE [REPORT_MSG_EN] (CtrlID TEXT, Descripcion TEXT);"));
        copyBundle(QStringLiteral("SharedRes.rcc"));
        knowOnlyElementTypes(ValidationProject::ElementTypes());
    }

    std::unique_ptr<CEasyValidationDlg> open(CMovrekDoc& document, LayoutMatrixSpace::CLayoutElement* input,
                                             int labelOption = 0)
    {
        auto dialog = std::make_unique<CEasyValidationDlg>();
        dialog->SetDocument(&document);
        dialog->SetElement(input);
        dialog->SetLabelDisplayOption(labelOption);
        dialog->show();
        QApplication::processEvents();
        EXPECT_EQ(host->prompts(), std::vector<QString>{}) << "opening the dialog shows no message";
        return dialog;
    }

    static CustomUICtrls::CTableCtrl& grid(CEasyValidationDlg& dialog) { return *dialog.StepGrid(); }

    static CustomUICtrls::base_cell_table* cell(CEasyValidationDlg& dialog, int row, int col)
    {
        return grid(dialog).GetCell(unsigned(row), unsigned(col));
    }

    static int checked(CEasyValidationDlg& dialog, int row, int col)
    {
        const auto* box = dynamic_cast<const CustomUICtrls::checkbox_cell_data*>(cell(dialog, row, col));
        EXPECT_NE(box, nullptr) << "no check box at " << row << ", " << col;
        return box ? box->GetCheck() : -1;
    }

    // The click the grid hands a cell once the user released the button over it.
    static void click(CEasyValidationDlg& dialog, int row, int col)
    {
        const QRect rect = grid(dialog).GetCellRect(row, col);
        cell(dialog, row, col)->OnClick(0, rect, CustomUICtrls::CellPos{row, col}, rect.center(), &grid(dialog));
    }

    static void chooseZone(CEasyValidationDlg& dialog, int index)
    {
        auto* zones = dialog.findChild<QComboBox*>(QString::number(CEasyValidationDlg::ZoneFilterId));
        ASSERT_NE(zones, nullptr);
        zones->setCurrentIndex(index);
        emit zones->activated(index);
    }

    // Every link with its steps, as the project file keeps them.
    static QByteArray links(CMovrekDoc& document)
    {
        return storedBytes([&](CArchive& ar) { document.SerializeLayoutMatrix(ar); });
    }
};
