#pragma once

#include "AppServicesFixture.h"
#include "DialogControl.h"
#include "controls/CListCtrlEx.h"
#include "document/audit/CAuditDoc.h"
#include "modules/audit/TemplatePageChange.h"
#include "platform/MessageBoxStyles.h"

#include <QColorDialog>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>

#include <deque>
#include <functional>
#include <vector>

// The services for the template definition's dialogs and pages: an editor logged on, the
// modal dialogs the pages open answered in order by the steps given (Cancel once spent), and
// the lists and in-place editors driven as the user does.
class TemplateDialogFixture : public AppServicesFixture
{
protected:
    using Step = std::function<int(QDialog&)>;

    void SetUp() override
    {
        AppServicesFixture::SetUp();
        logOnEditor();
        host->modal = [this](QDialog& dialog) {
            ++modalsOpened;
            if (steps.empty())
                return int(MsgBox::IDCANCEL);
            const Step step = steps.front();
            steps.pop_front();
            return step(dialog);
        };
    }

    // A step that picks the colour in the colour chooser and takes it.
    static Step pickColour(const QColor& colour)
    {
        return [colour](QDialog& dialog) {
            auto* chooser = qobject_cast<QColorDialog*>(&dialog);
            EXPECT_NE(chooser, nullptr) << "the colour chooser was expected";
            if (!chooser)
                return int(MsgBox::IDCANCEL);
            chooser->setCurrentColor(colour);
            return int(QDialog::Accepted);
        };
    }

    static QStringList columnTexts(const CustomUICtrls::CListCtrlEx& list, int column)
    {
        QStringList texts;
        for (int row = 0; row < list.GetItemCount(); ++row)
            texts << list.GetItemText(row, column);
        return texts;
    }

    // Opens the cell's in-place editor, types the text and ends the edit with the key.
    static void editCell(CustomUICtrls::CListCtrlEx& list, int row, int column, const QString& text,
                         Qt::Key ending = Qt::Key_Return)
    {
        ASSERT_TRUE(list.DisplayEditor(row, column)) << "no editor for " << row << ", " << column;
        auto* editor = qobject_cast<QLineEdit*>(list.GetEditor());
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClick(editor, Qt::Key_Backspace);
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, ending);
        ASSERT_EQ(list.GetEditor(), nullptr) << "the edit did not end";
    }

    static void click(QWidget& page, int id)
    {
        QPushButton* button = DialogControl::control<QPushButton>(page, id);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isEnabled()) << "button " << id << " is disabled";
        button->click();
    }

    // The changes a page reported, in order.
    template <class Page>
    void recordChanges(Page& page)
    {
        QObject::connect(&page, &Page::templatePageChanged, &page,
                         [this](Audit::TemplatePageChange change) { changes.push_back(change); });
    }

    std::deque<Step> steps;
    int modalsOpened = 0;
    std::vector<Audit::TemplatePageChange> changes;
    Audit::CAuditDoc audit{1.0};
};
