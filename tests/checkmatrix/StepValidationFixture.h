#pragma once

#include "AppServicesFixture.h"
#include "ArchiveBytes.h"

#include "controls/grid/CTableCtrl.h"
#include "controls/grid/base_cell_table.h"
#include "controls/grid/checkbox_cell_data.h"
#include "document/CMovrekDoc.h"
#include "layout/CLayoutElement.h"
#include "modules/checkmatrix/dialogs/CEasyValidationDlg.h"

#include <QApplication>
#include <QComboBox>

#include <memory>

// The step-by-step validation dialog shown for an input of a project, and the clicks the grid
// hands its cells.
class StepValidationFixture : public AppServicesFixture
{
protected:
    std::unique_ptr<CEasyValidationDlg> open(CMovrekDoc& document, LayoutMatrixSpace::CLayoutElement* input,
                                             int labelOption = 0)
    {
        auto dialog = std::make_unique<CEasyValidationDlg>();
        dialog->SetDocument(&document);
        dialog->SetElement(input);
        dialog->SetLabelDisplayOption(labelOption);
        dialog->show();
        QApplication::processEvents();
        // The fixture's language database has no element table, which the services report
        // while loading the element pictures; the dialog's own boxes come after.
        host->boxes.clear();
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
