#include "RecordingApp.h"
#include "layoutui/CLayChgBkImgDlg.h"

#include <QPushButton>

#include <gtest/gtest.h>

using LayoutMatrixUI::CLayChgBkImgDlg;

namespace {

TEST(LayChgBkImgDlgTest, EachButtonChoosesItsSourceAndCloses)
{
    RecordingApp app;
    app.texts[{QStringLiteral("RODEDEZAV_UI"), QStringLiteral("BT_LOADLAYIMG")}] = QStringLiteral("Neues Bild laden");
    for (const auto& [id, source] : {std::pair{1002, 0}, std::pair{1003, 1}}) {
        CLayChgBkImgDlg dialog;
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Change layout background image"));
        auto* button = dialog.findChild<QPushButton*>(QString::number(id));
        ASSERT_NE(button, nullptr) << id;
        EXPECT_EQ(button->text(), id == 1002 ? QStringLiteral("Use same image as zone view")
                                             : QStringLiteral("Neues Bild laden"));
        dialog.show();
        button->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted) << id;
        EXPECT_EQ(dialog.GetBkgSource(), source) << id;
    }
}

} // namespace
