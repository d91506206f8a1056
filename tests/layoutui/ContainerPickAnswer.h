#pragma once

#include "NextModalDialog.h"
#include "controls/CListCtrlExMultiLine.h"
#include "controls/CMFCButtonEx.h"
#include "layoutui/CContainerOutSelDlg.h"

#include <initializer_list>
#include <memory>
#include <vector>

// Answers the next container element picker: ticks the rows and presses OK, or cancels when no
// row is given. The texts of column 0 as listed go to listed when given.
inline std::unique_ptr<NextModalDialog<LayoutMatrixUI::CContainerOutSelDlg>>
AnswerContainerPick(std::vector<int> rows, QStringList* listed = nullptr)
{
    using LayoutMatrixUI::CContainerOutSelDlg;
    return std::make_unique<NextModalDialog<CContainerOutSelDlg>>([rows, listed](CContainerOutSelDlg& dialog) {
        if (listed)
            for (int row = 0; row < dialog.GetList()->GetItemCount(); ++row)
                *listed << dialog.GetList()->GetItemText(row, CContainerOutSelDlg::ColumnMatrix);
        if (rows.empty()) {
            dialog.reject();
            return;
        }
        for (int row : rows)
            dialog.GetList()->SetCheck(row, true);
        dialog.GetOkButton()->click();
    });
}
