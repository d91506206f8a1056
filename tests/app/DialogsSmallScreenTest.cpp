// The program's own dialogs (about box, modules, log-on, task question, tool bar customising),
// opened over the frame with its test modules loaded, fit a 1366 x 768 screen with their
// buttons in view.
#include "FakeHostResolver.h"
#include "MainFrameFixture.h"
#include "SmallScreenFit.h"

#include "app/CAboutDlg.h"
#include "app/CLogUserDlg.h"
#include "app/CModulesInfoDlg.h"
#include "app/CTaskDialog.h"
#include "app/CToolBarsCustomizeDialog.h"
#include "app/CUserLogOn.h"
#include "platform/CSettingsStore.h"
#include "platform/MessageBoxStyles.h"
#include "platform/TaskDialogRequest.h"

#include <gtest/gtest.h>

namespace {

class DialogsSmallScreen : public MainFrameFixture
{
protected:
    void SetUp() override
    {
        MainFrameFixture::SetUp();
        makeFrameWithMainMenu();
        question.mainInstruction = QStringLiteral("Please indicate how the redundancy is accomplished:");
        question.options = {QStringLiteral("Same component twice"), QStringLiteral("Another component"),
                            QStringLiteral("No redundancy")};
        question.iconKind = 32;
        question.commonButtons = MsgBox::TDCBF_OK_BUTTON | MsgBox::TDCBF_CANCEL_BUTTON;
    }

    CSettingsStore vendorKey{QLatin1String(CUserLogOn::VendorKey), config.path()};
    FakeHostResolver resolver;
    TaskDialogRequest question;
};

TEST_F(DialogsSmallScreen, EachDialogFitsWithItsButtonsInView)
{
    ExpectEachFitsSmallScreen({
        [this] { return std::make_unique<CAboutDlg>(*host, QStringLiteral("7.5.0.3"), QStringLiteral("maria")); },
        [this] { return std::make_unique<CModulesInfoDlg>(host->GetModuleManager(), frame.get()); },
        [this] {
            return std::make_unique<RiskAssessmentUI::CLogUserDlg>(*host, vendorKey, resolver, nullptr,
                                                                   QStringLiteral("maria"), QString(),
                                                                   QStringLiteral("corp.example.com"));
        },
        [this] { return std::make_unique<CTaskDialog>(nullptr, question, QStringLiteral("Qentar")); },
    });

    // The customising window is the frame's own, opened by its command.
    frame->show();
    frame->OnCommand(126);
    auto* customize = frame->findChild<CToolBarsCustomizeDialog*>(QStringLiteral("126"));
    ASSERT_NE(customize, nullptr);
    EXPECT_EQ(smallScreenMisfit(*customize), "");
}

} // namespace
