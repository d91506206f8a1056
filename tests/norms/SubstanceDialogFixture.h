#pragma once

#include "BuiltLanguageDb.h"

#include <QLabel>
#include <QListWidget>
#include <QStringList>

// The shipped language database, with the reference texts of chemical agents, and the reading
// of what the substance dialogs show in their controls.
class SubstanceDialogFixture : public BuiltLanguageDb
{
protected:
    template <class Control = QWidget>
    static Control* child(QWidget& dialog, int id)
    {
        auto* control = dialog.findChild<Control*>(QString::number(id));
        EXPECT_TRUE(control) << id;
        return control;
    }
    // The texts of a list's entries, in the list's order.
    static QStringList entries(QWidget& dialog, int id)
    {
        QStringList texts;
        auto* list = child<QListWidget>(dialog, id);
        for (int i = 0; i < list->count(); ++i)
            texts.append(list->item(i)->text());
        return texts;
    }
    static QString shown(QWidget& dialog, int id) { return child<QLabel>(dialog, id)->text(); }
};
