#pragma once

#include <QLineEdit>
#include <QString>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace DialogControl {

// A dialog's control found by its id, as the dialogs name their controls; a test failure
// when there is none.
template <class Control>
Control* control(QWidget& dialog, int id)
{
    auto* found = dialog.findChild<Control*>(QString::number(id));
    EXPECT_NE(found, nullptr) << "no control " << id;
    return found;
}

// The edit's text replaced by the text typed key by key, as the user types it.
inline void retype(QWidget& dialog, int id, const QString& text)
{
    QLineEdit* edit = control<QLineEdit>(dialog, id);
    edit->clear();
    QTest::keyClicks(edit, text);
}

} // namespace DialogControl
