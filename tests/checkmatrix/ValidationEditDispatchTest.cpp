// Editing an element from the tab's view opens the real dialogs of its kind, and what they
// report back decides whether the project changed.
#include "DialogControl.h"
#include "ValidationTestInput.h"
#include "ValidationTabFixture.h"

#include "controls/CStaticPicture.h"
#include "layout/CValidableElement.h"
#include "modules/checkmatrix/dialogs/CEasyValidationDlg.h"
#include "modules/checkmatrix/dialogs/CElTestValidation.h"
#include "modules/checkmatrix/dialogs/CMatrixValDlg.h"
#include "modules/checkmatrix/dialogs/CValESDDeviceStepByStep.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace ValidationEditDispatchTest {

using namespace LayoutMatrixSpace;
using DialogControl::control;

constexpr long DoorSwitchId = 1001;
constexpr long PlcId = 30001;

class ValidationEditDispatch : public ValidationTabFixture
{
protected:
    int edit(long id) { return view->EditElement(element(id), nullptr, 1, nullptr); }
};

TEST_F(ValidationEditDispatch, AnEmbeddedDeviceCountsAsChangedOnlyAfterAStatusClick)
{
    const QByteArray before = projectBytes();
    script = [](QDialog&) { return int(MsgBox::IDCANCEL); };
    EXPECT_EQ(edit(ValidationProject::KitId), 0) << "opened and closed";
    EXPECT_EQ(ran, QStringList{QStringLiteral("CValESDDeviceStepByStep")});
    EXPECT_FALSE(document->IsModified());
    EXPECT_EQ(projectBytes(), before);

    script = [](QDialog& dialog) {
        // Wide enough to show the status column without scrolling.
        dialog.resize(1000, 700);
        dialog.show();
        QApplication::processEvents();
        if (auto* grid = control<CTestValidationGrid>(dialog, CValESDDeviceStepByStep::IDC_TESTGRID))
            ValidationTestInput::ClickStatus(*grid, 1);
        return int(MsgBox::IDCANCEL);
    };
    EXPECT_EQ(edit(ValidationProject::KitId), 1) << "the click is stored at once, so even Cancel changed it";
    EXPECT_TRUE(document->IsModified());
    EXPECT_NE(projectBytes(), before);
}

TEST_F(ValidationEditDispatch, AFastInputTakesTheFunctionalCheckAndCommentOfTheSafetyMatrixOnOK)
{
    document->SetValidationMethod(CValidableElement::FastMethod);
    auto* door = dynamic_cast<CValidableElement*>(element(DoorSwitchId));
    ASSERT_NE(door, nullptr);
    const int functional = door->GetFuncvalidation();
    const QString comment = door->GetFuncValComment();
    const auto fill = [](QDialog& dialog, const char* button) {
        dialog.show();
        if (auto* check = control<QCheckBox>(dialog, CMatrixValDlg::IDC_FUNCTIONAL))
            check->click();
        if (auto* text = control<QPlainTextEdit>(dialog, CMatrixValDlg::IDC_COMMENT)) {
            text->selectAll();
            QTest::keyClicks(text, QStringLiteral("Checked on site"));
        }
        if (auto* close = dialog.findChild<QPushButton*>(QString::fromLatin1(button)))
            close->click();
        return dialog.result();
    };
    script = [&](QDialog& dialog) { return fill(dialog, "2"); };
    EXPECT_EQ(edit(DoorSwitchId), 0);
    EXPECT_EQ(door->GetFuncvalidation(), functional);
    EXPECT_EQ(door->GetFuncValComment(), comment);
    EXPECT_FALSE(document->IsModified());

    script = [&](QDialog& dialog) { return fill(dialog, "1"); };
    EXPECT_EQ(edit(DoorSwitchId), 1);
    EXPECT_EQ(ran, (QStringList{QStringLiteral("CMatrixValDlg"), QStringLiteral("CMatrixValDlg")}));
    EXPECT_EQ(door->GetFuncvalidation(), functional ? 0 : 1);
    EXPECT_EQ(door->GetFuncValComment(), QStringLiteral("Checked on site"));
    EXPECT_TRUE(document->IsModified());
}

TEST_F(ValidationEditDispatch, AContainerOpensTheElementTestOfItsElementsAndOKStoresTheShownOne)
{
    constexpr long ValveIslandId = 34001;
    auto* vent = dynamic_cast<CValidableElement*>(element(ValidationProject::VentValveId));
    ASSERT_NE(vent, nullptr);
    ASSERT_EQ(vent->GetDrawingValidation(), 0);
    QStringList listed;
    const auto choose = [&](QDialog& dialog, int button) {
        dialog.show();
        QApplication::processEvents();
        auto* contained = control<QComboBox>(dialog, CElTestValidation::IDC_CONTAINED);
        if (!contained)
            return int(MsgBox::IDCANCEL);
        listed.clear();
        for (int i = 0; i < contained->count(); ++i)
            listed << contained->itemText(i);
        const int ventRow = int(listed.indexOf(QRegularExpression(QStringLiteral(".* - Vent valve$"))));
        contained->setCurrentIndex(ventRow);
        if (auto* drawing = control<QCheckBox>(dialog, CElTestValidation::IDC_DRAWING))
            drawing->click();
        if (auto* close = control<QPushButton>(dialog, button))
            close->click();
        return dialog.result();
    };
    script = [&](QDialog& dialog) { return choose(dialog, CElTestValidation::IDC_CANCEL); };
    EXPECT_EQ(edit(ValveIslandId), 0);
    EXPECT_EQ(vent->GetDrawingValidation(), 0);
    EXPECT_FALSE(document->IsModified());

    script = [&](QDialog& dialog) { return choose(dialog, CElTestValidation::IDC_OK); };
    EXPECT_EQ(edit(ValveIslandId), 1);
    EXPECT_EQ(ran, (QStringList{QStringLiteral("CElTestValidation"), QStringLiteral("CElTestValidation")}));
    EXPECT_EQ(listed.size(), 3) << listed.join(QLatin1Char(',')).toStdString();
    EXPECT_EQ(vent->GetDrawingValidation(), 1);
    EXPECT_TRUE(document->IsModified());
}

TEST_F(ValidationEditDispatch, TheDialogsDrawTheElementFromTheView)
{
    bool elementPicture = false;
    bool stepPicture = false;
    script = [&](QDialog& dialog) {
        dialog.show();
        QApplication::processEvents();
        if (qobject_cast<CElTestValidation*>(&dialog)) {
            auto* picture = control<CustomUICtrls::CStaticPicture>(dialog, CElTestValidation::IDC_PICTURE);
            elementPicture = picture && !picture->IsEmpty();
        } else if (qobject_cast<CEasyValidationDlg*>(&dialog)) {
            auto* picture = control<CustomUICtrls::CStaticPicture>(dialog, CEasyValidationDlg::PictureId);
            stepPicture = picture && !picture->IsEmpty();
        }
        return int(MsgBox::IDCANCEL);
    };
    edit(PlcId);
    edit(DoorSwitchId);
    EXPECT_EQ(ran, (QStringList{QStringLiteral("CElTestValidation"), QStringLiteral("CEasyValidationDlg")}));
    EXPECT_TRUE(elementPicture);
    EXPECT_TRUE(stepPicture);
}

} // namespace ValidationEditDispatchTest
