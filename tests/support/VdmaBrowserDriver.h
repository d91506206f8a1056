#pragma once

#include "complib/CCheckBoxHeader.h"

#include <QAbstractItemModel>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

// Drives the VDMA library browser by its controls, as the user does. Its libraries load in
// any order, so they are named by their file.
namespace VdmaBrowserDriver {

template <class Widget>
Widget* control(QWidget& dialog, int id)
{
    auto* widget = dialog.findChild<Widget*>(QString::number(id));
    EXPECT_NE(widget, nullptr) << id;
    return widget;
}

inline QTreeView* libraries(QWidget& dialog) { return control<QTreeView>(dialog, 1007); }
inline QTreeView* devices(QWidget& dialog) { return control<QTreeView>(dialog, 1228); }
inline QListWidget* usecases(QWidget& dialog) { return control<QListWidget>(dialog, 1128); }
inline QString resultLine(QWidget& dialog) { return control<QLabel>(dialog, 1734)->text(); }

// The listed libraries by file name, ticked or not.
inline std::map<QString, bool> ticks(QWidget& dialog)
{
    std::map<QString, bool> ticked;
    const QAbstractItemModel* model = libraries(dialog)->model();
    for (int row = 0; row < model->rowCount(); ++row)
        ticked[model->index(row, 3).data().toString()] =
            model->index(row, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked;
    return ticked;
}

inline void clickRow(QTreeView* view, int row, int column = 0)
{
    const QRect cell = view->visualRect(view->model()->index(row, column));
    ASSERT_TRUE(cell.isValid()) << "row " << row << " is not shown";
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
}

inline void tickLibrary(QWidget& dialog, const QString& file)
{
    const QAbstractItemModel* model = libraries(dialog)->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->index(row, 3).data().toString() == file)
            return clickRow(libraries(dialog), row);
    }
    ADD_FAILURE() << "no library " << file.toStdString();
}

// Exactly the libraries of these files are ticked afterwards, whatever an earlier browser of
// the run left ticked.
inline void tickOnly(QWidget& dialog, const std::set<QString>& files)
{
    for (const auto& [file, isTicked] : ticks(dialog)) {
        if (isTicked != (files.count(file) > 0))
            tickLibrary(dialog, file);
    }
    const std::map<QString, bool> now = ticks(dialog);
    ASSERT_EQ(std::count_if(now.begin(), now.end(), [](const auto& t) { return t.second; }), qsizetype(files.size()));
}

inline void clickHeaderBox(QWidget& dialog)
{
    auto* header = qobject_cast<vdml::CCheckBoxHeader*>(libraries(dialog)->header());
    ASSERT_NE(header, nullptr);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, header->CheckBoxRect().center());
}

inline void chooseWay(QWidget& dialog, int radioId) { control<QRadioButton>(dialog, radioId)->click(); }

inline std::vector<QString> names(QWidget& dialog)
{
    std::vector<QString> texts;
    const QAbstractItemModel* model = devices(dialog)->model();
    for (int row = 0; row < model->rowCount(); ++row)
        texts.push_back(model->index(row, 2).data().toString());
    return texts;
}

inline void selectDevice(QWidget& dialog, int row) { clickRow(devices(dialog), row, 1); }

inline int rowOfName(QWidget& dialog, const QString& name)
{
    const std::vector<QString> shown = names(dialog);
    const auto found = std::find(shown.begin(), shown.end(), name);
    return found == shown.end() ? -1 : int(found - shown.begin());
}

// In the libraries of the files, by the function-type way: the named device with its first
// use case ticked, then OK.
inline void chooseDevice(QWidget& dialog, const std::set<QString>& files, const QString& name)
{
    tickOnly(dialog, files);
    chooseWay(dialog, 1562);
    const int row = rowOfName(dialog, name);
    ASSERT_GE(row, 0) << name.toStdString();
    selectDevice(dialog, row);
    if (usecases(dialog)->isVisibleTo(&dialog)) {
        ASSERT_GT(usecases(dialog)->count(), 0);
        usecases(dialog)->item(0)->setCheckState(Qt::Checked);
    }
    control<QPushButton>(dialog, 1)->click();
}

} // namespace VdmaBrowserDriver
