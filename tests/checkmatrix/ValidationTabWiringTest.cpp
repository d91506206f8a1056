// The tab's parts as its frame puts them together: the view's updates reach the real data form,
// and the toolbar's buttons reach the view.
#include "ValidationTabFixture.h"

#include "app/CViewMessage.h"
#include "layout/CValidableElement.h"
#include "modules/checkmatrix/CValDataForm.h"
#include "modules/checkmatrix/dialogs/CDlgResetValidations.h"

#include <QLineEdit>

#include <gtest/gtest.h>

namespace ValidationTabWiringTest {

using ValidationTabWiring = ValidationTabFixture;

TEST_F(ValidationTabWiring, HintsOneAndTwoRefreshTheFormTheFrameBuilt)
{
    CValDataForm* form = CheckMatrixModule::DataForm();
    ASSERT_NE(form, nullptr);
    auto* validator = form->findChild<QLineEdit*>(QString::number(CValDataForm::IdValResponsible));
    ASSERT_NE(validator, nullptr);
    int round = 0;
    for (qintptr hint : {1, 2}) {
        const QString name = QStringLiteral("Validator %1").arg(++round);
        document->GetDefaultRespVal().setName(name);
        EXPECT_NE(validator->text(), name);
        CViewMessage::Send(view, CViewMessage::UpdateView, nullptr, hint);
        QApplication::processEvents();
        EXPECT_EQ(validator->text(), name) << hint;
    }
}

TEST_F(ValidationTabWiring, TheToolBarsRestartReachesTheViewsQuestionAndOptions)
{
    const QByteArray before = projectBytes();
    // The elements' validations are the ones to restart; the options are then cancelled.
    host->taskAnswers.push_back({MsgBox::IDOK, MsgBox::FirstTaskOptionId});
    press(CValidationView::RestartCommand);
    ASSERT_EQ(host->questions.size(), 1u);
    EXPECT_EQ(host->questions[0].options.size(), 2);
    EXPECT_EQ(ran, QStringList{QStringLiteral("CDlgResetValidations")});
    for (const QString& prompt : host->prompts())
        ADD_FAILURE() << prompt.toStdString();
    EXPECT_EQ(projectBytes(), before);
    EXPECT_FALSE(document->IsModified());
}

TEST_F(ValidationTabWiring, TheToolBarsAutomaticValidationValidatesTheViewsSelection)
{
    auto* valve = dynamic_cast<LayoutMatrixSpace::CValidableElement*>(element(ValidationProject::VentValveId));
    ASSERT_NE(valve, nullptr);
    ASSERT_FALSE(valve->GetValidationParams().empty());
    for (const auto& test : valve->GetValidationParams())
        ASSERT_EQ(test->GetPassed(), 0);
    view->SelectElement(element(ValidationProject::VentValveId), 1, 0);
    press(CValidationView::ValidateSelectionCommand);
    EXPECT_EQ(host->prompts(), std::vector<QString>{QStringLiteral("1 elements were validated")});
    for (const auto& test : valve->GetValidationParams())
        EXPECT_EQ(test->GetPassed(), 1);
    EXPECT_TRUE(document->IsModified());
}

} // namespace ValidationTabWiringTest
