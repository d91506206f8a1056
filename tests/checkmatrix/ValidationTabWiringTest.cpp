// The tab's parts as its frame puts them together: the view's updates reach the real data form.
#include "ValidationTabFixture.h"

#include "app/CViewMessage.h"
#include "modules/checkmatrix/CValDataForm.h"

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

} // namespace ValidationTabWiringTest
