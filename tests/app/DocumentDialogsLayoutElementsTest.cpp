#include "NextModalDialog.h"
#include "RecordingApp.h"
#include "app/CDocumentDialogs.h"
#include "controls/CMultiLineCheckListBox.h"
#include "document/CMovrekDoc.h"
#include "layout/CLayoutPictogram.h"
#include "layoutui/CElCopyFilterDlg.h"
#include "layoutui/CPictogramEditDlg.h"
#include "riskdata/CRiskZone.h"
#include "serialization/CPicture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using LayoutMatrixSpace::CLayoutElement;
using LayoutMatrixUI::CElCopyFilterDlg;
using LayoutMatrixUI::CPictogramEditDlg;

namespace {

struct LayoutElementDialogsTest : testing::Test
{
    LayoutElementDialogsTest() { CElCopyFilterDlg::SetCopyFlags(CElCopyFilterDlg::InitialCopyFlags); }
    ~LayoutElementDialogsTest() override { CElCopyFilterDlg::SetCopyFlags(CElCopyFilterDlg::InitialCopyFlags); }

    RecordingApp app;
    QWidget mainWindow;
    CDocumentDialogs dialogs{[this] { return &mainWindow; }};
};

TEST_F(LayoutElementDialogsTest, TheCopyFilterOffersTheRequestedKindsOverTheMainWindow)
{
    ElementCopyFilterRequest request;
    request.links = false;
    request.image = true;
    std::vector<bool> enabled;
    QWidget* parent = nullptr;
    const NextModalDialog<CElCopyFilterDlg> chooseFlags(
        [&](CElCopyFilterDlg& dialog) {
            parent = dialog.parentWidget();
            auto* options = dialog.findChild<CustomUICtrls::CMultiLineCheckListBox*>(QStringLiteral("1139"));
            for (int row : {0, 1, 2, 12, 13})
                enabled.push_back(options->IsEnabled(row));
            options->SetCheck(6, true);
            dialog.findChild<QPushButton*>(QStringLiteral("1"))->click();
        });
    quint32 flags = 0;
    EXPECT_TRUE(dialogs.ChooseElementCopyFlags(request, flags));
    EXPECT_EQ(parent, &mainWindow);
    EXPECT_EQ(enabled, (std::vector<bool>{false, false, false, false, true}));
    // The kinds ticked from the start of the run, links greyed, the image offered and the
    // functional description added.
    EXPECT_EQ(flags, 0x817u);
    EXPECT_EQ(CElCopyFilterDlg::GetCopyFlags(), 0x817u);

    const NextModalDialog<CElCopyFilterDlg> cancel([](CElCopyFilterDlg& dialog) { dialog.reject(); });
    quint32 cancelled = 77;
    EXPECT_FALSE(dialogs.ChooseElementCopyFlags(request, cancelled));
    EXPECT_EQ(cancelled, 77u);
}

TEST_F(LayoutElementDialogsTest, ThePictogramEditorGivesItsEditsOnOk)
{
    CMovrekDoc document;
    auto point = std::make_unique<RisksAssessmentSpace::CRiskZone>();
    point->SetID(5);
    point->SetDescription(QStringLiteral("Loading station"));
    document.GetAccessPointsArray().Add(std::move(point));
    LayoutMatrixSpace::CLayoutPictogram pictogram;
    pictogram.SetDescription(QStringLiteral("Crush hazard"));

    QWidget* parent = nullptr;
    const NextModalDialog<CPictogramEditDlg> edits(
        [&](CPictogramEditDlg& dialog) {
            parent = dialog.parentWidget();
            dialog.findChild<QComboBox*>(QStringLiteral("1013"))->setCurrentIndex(1);
            dialog.findChild<QLineEdit*>(QStringLiteral("1011"))->setText(QStringLiteral("Bay 4"));
            dialog.accept();
        });
    PictogramEdit edit;
    EXPECT_TRUE(dialogs.EditPictogram(nullptr, document, pictogram, edit));
    EXPECT_EQ(parent, &mainWindow);
    EXPECT_EQ(edit.accessPointId, 5);
    EXPECT_EQ(edit.description, QStringLiteral("Crush hazard"));
    EXPECT_EQ(edit.location, QStringLiteral("Bay 4"));
    EXPECT_EQ(edit.picture, nullptr);

    QWidget view;
    const NextModalDialog<CPictogramEditDlg> cancel([&](CPictogramEditDlg& dialog) {
        parent = dialog.parentWidget();
        dialog.reject();
    });
    PictogramEdit cancelled;
    EXPECT_FALSE(dialogs.EditPictogram(&view, document, pictogram, cancelled));
    EXPECT_EQ(parent, &view);
    EXPECT_EQ(cancelled.accessPointId, -1);
}

} // namespace
