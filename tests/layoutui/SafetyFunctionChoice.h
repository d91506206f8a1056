#pragma once

#include "layoutui/CSelectSafetyDlg.h"

#include <QListWidget>

#include <gtest/gtest.h>

// Chooses the entry of the item data (a safety function's id, NoneEntry or AddNewEntry) in an
// open safety-function selection dialog, as a double click on it does.
inline void chooseSafetyFunction(LayoutMatrixUI::CSelectSafetyDlg& dialog, long id)
{
    auto* list = dialog.findChild<QListWidget*>(QString::number(LayoutMatrixUI::CSelectSafetyDlg::IDC_SF_LIST));
    ASSERT_NE(list, nullptr);
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->data(Qt::UserRole).toLongLong() == id) {
            list->setCurrentRow(row);
            emit list->itemDoubleClicked(list->item(row));
            return;
        }
    ADD_FAILURE() << "no entry " << id;
    dialog.reject();
}
