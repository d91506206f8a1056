#pragma once

#include "controls/CListCtrlEx.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLineEdit>
#include <QTest>

// A list that adds a row when Tab runs past its end.
class ListWithNewRows : public CustomUICtrls::CListCtrlEx
{
public:
    using CListCtrlEx::CListCtrlEx;

protected:
    bool OnAddNew() override
    {
        InsertItem(GetItemCount(), QStringLiteral("new"));
        return true;
    }
};

// A shown list of four columns (widths 50, 60, 70, 80) and three rows "r<row>c<column>" whose
// user data is 100 + row, with a line edit for an editor.
class ListCtrlExFixture : public ::testing::Test
{
protected:
    class ExposedList : public CustomUICtrls::CListCtrlEx
    {
    public:
        int GetItemIndexFromDataForTest(const ItemData* data) const { return GetItemIndexFromData(data); }
    };

    ListCtrlExFixture()
    {
        const char* headings[] = {"Name", "Value", "Size", "Note"};
        for (int column = 0; column < 4; ++column)
            list.InsertColumn(column, headings[column], CustomUICtrls::CListCtrlEx::FormatLeft, 50 + 10 * column);
        for (int row = 0; row < 3; ++row) {
            list.InsertItem(row, QStringLiteral("r%1c0").arg(row), -1, quintptr(100 + row));
            for (int column = 1; column < 4; ++column)
                list.SetItemText(row, column, QStringLiteral("r%1c%2").arg(row).arg(column));
        }
        list.resize(400, 200);
        list.show();
    }

    QStringList columnTexts(int column) const
    {
        QStringList texts;
        for (int row = 0; row < list.GetItemCount(); ++row)
            texts.append(list.GetItemText(row, column));
        return texts;
    }

    void clickHeader(int column)
    {
        QHeaderView* header = list.header();
        const QPoint centre(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                            header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, centre);
    }

    QLineEdit editor;
    ExposedList list;
};
