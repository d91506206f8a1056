#include "riskui/hazards/CDlgAPCopyOptions.h"

#include "GraphicModelTestSupport.h"
#include "RecordingApp.h"
#include "controls/CListCtrlEx.h"
#include "document/CMovrekDoc.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QTimer>

using GraphicModelTestSupport::safetyFunction;
using RiskAssessmentUI::CDlgAPCopyOptions;

namespace {

// Access point 3 has two graphic safety functions, access point 4 none of its own.
class APCopyOptionsDialog : public ::testing::Test
{
protected:
    APCopyOptionsDialog()
    {
        app.texts[{QStringLiteral("MOVREK_UI"), QStringLiteral("LABEL_SHARE")}] = QStringLiteral("Share");
        app.texts[{QStringLiteral("MOVREK_UI"), QStringLiteral("LABEL_MUPLICATE")}] = QStringLiteral("Duplicate");
        app.texts[{QStringLiteral("MOVREK_UI"), QStringLiteral("LABEL_OTHER")}] = QStringLiteral("Other");
        app.texts[{QStringLiteral("MOVREK_UI"), QStringLiteral("LABEL_SETALLTOSHARE")}] = QStringLiteral("Share all");
        app.texts[{QStringLiteral("MOVREK_UI"), QStringLiteral("LABEL_SETALLTODUP")}] = QStringLiteral("Duplicate all");
        auto& model = document.GetPLGfxData();
        stop = model.AddSafetyFunction(safetyFunction(QStringLiteral("Stop"), 'd', 1, {}, 3));
        guard = model.AddSafetyFunction(safetyFunction(QStringLiteral("Guard"), 'c', 1, {}, 3));
        model.AddSafetyFunction(safetyFunction(QStringLiteral("Elsewhere"), 'c', 1, {}, 40));
    }

    static std::vector<QString> OptionColumn(const CDlgAPCopyOptions& dialog)
    {
        std::vector<QString> texts;
        for (int row = 0; row < dialog.List()->GetItemCount(); ++row)
            texts.push_back(dialog.List()->GetItemText(row, 2));
        return texts;
    }

    RecordingApp app;
    CMovrekDoc document;
    long stop = 0;
    long guard = 0;
};

TEST_F(APCopyOptionsDialog, ListsTheAccessPointsSafetyFunctionsSharedAtFirst)
{
    CDlgAPCopyOptions dialog(&document, 3, nullptr);
    dialog.show();
    ASSERT_EQ(dialog.List()->GetItemCount(), 2);
    EXPECT_EQ(dialog.List()->GetItemText(0, 0), QStringLiteral("Other"));
    EXPECT_EQ(dialog.List()->GetItemText(0, 1), QStringLiteral("Stop"));
    EXPECT_EQ(dialog.List()->GetItemData(1), quintptr(guard));
    EXPECT_EQ(OptionColumn(dialog), (std::vector<QString>{"Share", "Share"}));
    EXPECT_EQ(dialog.GetOptions(), (std::map<long, int>{{stop, 0}, {guard, 0}}));
    EXPECT_TRUE(dialog.SetAllButton()->isEnabled());
    ASSERT_EQ(dialog.OptionEditor()->count(), 2);
    EXPECT_EQ(dialog.OptionEditor()->itemData(1).toInt(), 1);
}

TEST_F(APCopyOptionsDialog, SetAllOverridesEveryRowAndTogglesBack)
{
    CDlgAPCopyOptions dialog(&document, 3, nullptr);
    dialog.show();
    // One row changed in place first.
    ASSERT_TRUE(dialog.List()->DisplayEditor(0, 2));
    dialog.OptionEditor()->setCurrentIndex(1);
    dialog.List()->HideEditor();
    EXPECT_EQ(dialog.GetOptions(), (std::map<long, int>{{stop, 1}, {guard, 0}}));
    EXPECT_EQ(OptionColumn(dialog), (std::vector<QString>{"Duplicate", "Share"}));

    dialog.SetAllButton()->click();
    EXPECT_EQ(dialog.GetOptions(), (std::map<long, int>{{stop, 1}, {guard, 1}}));
    EXPECT_EQ(OptionColumn(dialog), (std::vector<QString>{"Duplicate", "Duplicate"}));
    EXPECT_EQ(dialog.SetAllButton()->text(), QStringLiteral("Share all"));
    dialog.SetAllButton()->click();
    EXPECT_EQ(dialog.GetOptions(), (std::map<long, int>{{stop, 0}, {guard, 0}}));
    EXPECT_EQ(dialog.SetAllButton()->text(), QStringLiteral("Duplicate all"));
}

TEST_F(APCopyOptionsDialog, NothingToChooseOrNoDocument)
{
    CDlgAPCopyOptions empty(&document, 4, nullptr);
    QTimer::singleShot(0, &empty, &QDialog::accept);
    EXPECT_EQ(empty.DoModal(), QDialog::Accepted);
    EXPECT_EQ(empty.List()->GetItemCount(), 0);
    EXPECT_FALSE(empty.SetAllButton()->isEnabled());
    EXPECT_TRUE(empty.GetOptions().empty());

    CDlgAPCopyOptions none(nullptr, 3, nullptr);
    EXPECT_EQ(none.DoModal(), QDialog::Rejected);
    EXPECT_FALSE(none.isVisible());
}

// A function deleted while the dialog is open gives no row at the next fill.
TEST_F(APCopyOptionsDialog, AFunctionNoLongerInTheModelGivesNoRow)
{
    CDlgAPCopyOptions dialog(&document, 3, nullptr);
    dialog.show();
    document.GetPLGfxData().DeleteSafetyFunction(stop);
    dialog.SetAllButton()->click();
    ASSERT_EQ(dialog.List()->GetItemCount(), 1);
    EXPECT_EQ(dialog.List()->GetItemText(0, 1), QStringLiteral("Guard"));
}

} // namespace
