#include "DocumentLayoutBuilder.h"
#include "MatrixLayoutFixture.h"
#include "StepValidationFixture.h"

#include "controls/CListCtrlEx.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLink.h"
#include "layout/CLayoutLogicBlock.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutResetElement.h"
#include "layout/CLayoutResetLogicBlock.h"
#include "modules/checkmatrix/dialogs/CEasyValTestDlg.h"
#include "riskdata/CRiskZone.h"

#include <QCheckBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>

#include <gtest/gtest.h>

#include <map>

namespace EasyValidationDlgTest {

using namespace LayoutMatrixSpace;
using Dlg = CEasyValidationDlg;

// An input of access point 1 acting through one logic block on an output of access point 1
// and one of access point 2; two resets act on it through one reset block.
struct TwoZones
{
    TwoZones()
    {
        for (int id : {1, 2}) {
            auto point = std::make_unique<RisksAssessmentSpace::CRiskZone>();
            point->SetID(id);
            point->SetDescription(id == 1 ? QStringLiteral("Press") : QStringLiteral("Cell"));
            document.GetAccessPointsArray().Add(std::move(point));
        }
        document.SetValidationMethod(1);
        DocumentLayoutBuilder layout(document);
        input = &layout.place<CLayoutInputElement>(1, FixtureTypes::Input);
        input->SetAccessPointId(1, 0);
        auto test = std::make_unique<ValidationParam>();
        test->SetTestNum(1);
        test->SetType(ValidationParam::Normal);
        test->SetDescription(QStringLiteral("Open guard"));
        input->GetValidationParams().push_back(std::move(test));
        auto& block = layout.place<CLayoutLogicBlock>(5, FixtureTypes::Logic);
        near = &layout.place<CLayoutOutputElement>(7, FixtureTypes::Output);
        near->SetAccessPointId(1, 0);
        far = &layout.place<CLayoutOutputElement>(8, FixtureTypes::Output);
        far->SetAccessPointId(2, 0);
        shared = &layout.link(*input, block);
        layout.link(block, *near);
        layout.link(block, *far);
        auto& resetBlock = layout.place<CLayoutResetLogicBlock>(24, FixtureTypes::Logic);
        for (long id : {21, 22})
            resetLinks.push_back(&layout.link(layout.place<CLayoutResetElement>(id, FixtureTypes::Reset), resetBlock));
        resetLink = &layout.link(resetBlock, *input);
        this->resetBlock = &resetBlock;
    }

    CMovrekDoc document;
    CLayoutInputElement* input;
    CLayoutOutputElement* near;
    CLayoutOutputElement* far;
    CLayoutLink* shared;
    CLayoutResetLogicBlock* resetBlock;
    std::vector<CLayoutLink*> resetLinks;
    CLayoutLink* resetLink;
};

class EasyValidation : public StepValidationFixture
{
protected:
    static CustomUICtrls::CListCtrlEx& resets(Dlg& dialog)
    {
        return *dialog.findChild<CustomUICtrls::CListCtrlEx*>(QString::number(Dlg::ResetsId));
    }
    static QComboBox& zones(Dlg& dialog) { return *dialog.findChild<QComboBox*>(QString::number(Dlg::ZoneFilterId)); }
};

TEST_F(EasyValidation, TheZoneFilterOffersTheAccessPointsOfTheOutputsAndHidesTheOthers)
{
    TwoZones project;
    const auto dialog = open(project.document, project.input);

    ASSERT_EQ(zones(*dialog).count(), 3);
    EXPECT_EQ((std::vector<int>{zones(*dialog).itemData(0).toInt(), zones(*dialog).itemData(1).toInt(),
                                zones(*dialog).itemData(2).toInt()}),
              (std::vector<int>{-1, 1, 2}));
    EXPECT_EQ(dialog->OutputColumnCount(), 2);
    chooseZone(*dialog, 2);
    EXPECT_EQ(dialog->OutputColumnCount(), 1);
    EXPECT_EQ(cell(*dialog, 1, Dlg::FirstOutputColumn)->GetTipText(), project.far->GetDescription());
    EXPECT_EQ(int(cell(*dialog, 0, Dlg::FirstOutputColumn)->GetItemData()), 1) << "the far output's pair";
}

TEST_F(EasyValidation, ALinkOfSeveralOutputsIsValidatedOnlyWhenAllPassedHiddenOnesToo)
{
    TwoZones project;
    {
        const auto dialog = open(project.document, project.input);
        chooseZone(*dialog, 1);
        click(*dialog, Dlg::FirstTestRow, Dlg::StatusColumn);
        dialog->accept();
    }
    EXPECT_EQ(project.shared->IsTestPass(project.near->GetId(), 1), 1);
    EXPECT_EQ(project.shared->IsTestPass(project.far->GetId(), 1), 0);
    EXPECT_EQ(project.shared->GetValidation(), 0) << "the hidden output has not passed";
    EXPECT_EQ(project.input->GetValidationParams()[0]->GetPassed(), 0);
    EXPECT_EQ(project.input->GetFuncvalidation(), 0);

    const auto dialog = open(project.document, project.input);
    EXPECT_EQ(checked(*dialog, Dlg::FirstTestRow, Dlg::FirstOutputColumn), 1) << "the saved step";
    click(*dialog, Dlg::FirstTestRow, Dlg::StatusColumn);
    dialog->accept();

    EXPECT_EQ(project.shared->GetValidation(), 1);
    EXPECT_EQ(project.input->GetValidationParams()[0]->GetPassed(), 1);
    EXPECT_EQ(project.input->GetFuncvalidation(), 1);
}

TEST_F(EasyValidation, AResetLinkOfSeveralRowsIsValidatedOnlyWhenEveryRowIsTicked)
{
    TwoZones project;
    for (CLayoutLink* link : project.resetLinks)
        link->SetValidation(1);
    const struct
    {
        bool first, second;
        int validated;
    } cases[] = {{true, false, 0}, {false, true, 0}, {true, true, 1}};
    for (const auto& c : cases) {
        const auto dialog = open(project.document, project.input);
        CustomUICtrls::CListCtrlEx& list = resets(*dialog);
        ASSERT_EQ(list.GetItemCount(), 2);
        EXPECT_EQ(list.GetItemData(0), quintptr(project.resetLink));
        list.SetCheck(0, c.first);
        list.SetCheck(1, c.second);

        dialog->accept();

        EXPECT_EQ(project.resetLink->GetValidation(), c.validated);
        // The block is validated once every link it has is.
        EXPECT_EQ(project.resetBlock->GetFuncvalidation(), c.validated);
    }
}

TEST_F(EasyValidation, AZoneChangeAsksToSaveTheMatrixAndDropsItOnNo)
{
    MatrixLayout project;
    const QByteArray before = links(project.document);
    const auto dialog = open(project.document, project.emergencyStop);
    EXPECT_EQ(dialog->OutputColumnCount(), 5);
    ASSERT_EQ(zones(*dialog).count(), 2) << "only the press holds the stop's outputs";

    click(*dialog, Dlg::FirstTestRow, Dlg::StatusColumn);
    host->boxAnswers = {MsgBox::IDNO};
    chooseZone(*dialog, 1);

    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_EQ(host->boxes[0].prompt, QStringLiteral("Save validation changes to current zone?"));
    EXPECT_EQ(dialog->OutputColumnCount(), 4) << "the lamp has no access point";
    EXPECT_EQ(links(project.document), before);
    EXPECT_FALSE(dialog->IsMatrixModified());

    click(*dialog, Dlg::FirstTestRow, Dlg::StatusColumn);
    host->boxAnswers = {MsgBox::IDYES};
    chooseZone(*dialog, 0);

    EXPECT_EQ(project.stopToLogic->IsTestPass(project.valve->GetId(), 1), 1);
    EXPECT_EQ(project.stopToLogic->IsTestPass(project.contactor->GetId(), 1), 1);
    EXPECT_EQ(project.stopToLamp->IsTestPass(project.lamp->GetId(), 1), 0) << "hidden when saved";
    EXPECT_EQ(project.emergencyStop->GetValidationParams()[0]->GetPassed(), 0);
    EXPECT_EQ(checked(*dialog, Dlg::FirstTestRow, Dlg::FirstOutputColumn), 1);
}

TEST_F(EasyValidation, NotesOfAnOutputAndTheCommentsReachTheProjectOnOK)
{
    MatrixLayout project;
    const long drive = project.drive->GetId();
    host->modal = [](QDialog& shown) {
        auto* entry = qobject_cast<CEasyValTestDlg*>(&shown);
        EXPECT_NE(entry, nullptr);
        if (!entry)
            return int(MsgBox::IDCANCEL);
        entry->show();
        entry->Grid()->GetCell(2, 2)->SetText(QStringLiteral("Second channel welded"));
        entry->reject();
        return int(MsgBox::IDCANCEL);
    };
    const auto dialog = open(project.document, project.doorSwitch);
    click(*dialog, 2, 5);
    EXPECT_EQ(project.doorToLogic->GetStepbyStepValParams(drive, 0)->at(1)->GetNote(), QString());
    dialog->findChild<QPlainTextEdit*>(QString::number(Dlg::OtherCommentId))->setPlainText(QStringLiteral("Seen"));
    dialog->findChild<QCheckBox*>(QString::number(Dlg::DrawingId))->setChecked(true);

    dialog->accept();

    const ValidationParamList& steps = *project.doorToLogic->GetStepbyStepValParams(drive, 0);
    EXPECT_EQ(steps.at(0)->GetNote(), QStringLiteral("Checked at full speed"));
    EXPECT_EQ(steps.at(1)->GetNote(), QStringLiteral("Second channel welded"));
    EXPECT_EQ(project.doorSwitch->GetTestOtherComment(), QStringLiteral("Seen"));
    EXPECT_EQ(project.doorSwitch->GetDrawingValidation(), 1);
    EXPECT_EQ(project.doorSwitch->GetSoftValidation(), 0);
}

TEST_F(EasyValidation, AnInputWithoutOutputsOrBlocksKeepsItsTestsOnOK)
{
    CMovrekDoc document;
    DocumentLayoutBuilder layout(document);
    auto& input = layout.place<CLayoutInputElement>(1, FixtureTypes::Input);
    auto test = std::make_unique<ValidationParam>();
    test->SetPassed(1);
    input.GetValidationParams().push_back(std::move(test));
    const auto dialog = open(document, &input);

    EXPECT_EQ(grid(*dialog).GetColCount(), Dlg::FirstOutputColumn);
    EXPECT_EQ(checked(*dialog, Dlg::FirstTestRow, Dlg::StatusColumn), 1) << "the test's own result";
    EXPECT_FALSE(dialog->findChild<QPushButton*>(QString::number(Dlg::LogicViewerId))->isVisible());
    click(*dialog, Dlg::FirstTestRow, Dlg::StatusColumn);
    dialog->accept();

    EXPECT_EQ(input.GetValidationParams()[0]->GetPassed(), 1);
}

TEST_F(EasyValidation, TheInputsPLCParametersAndLogicBlocksOpenTheirViewers)
{
    MatrixLayout project;
    QStringList opened;
    host->modal = [&opened](QDialog& shown) {
        opened << QString::fromLatin1(shown.metaObject()->className());
        return int(MsgBox::IDOK);
    };
    const auto dialog = open(project.document, project.doorSwitch);
    auto* logic = dialog->findChild<QPushButton*>(QString::number(Dlg::LogicViewerId));
    ASSERT_TRUE(logic->isVisible());

    dialog->findChild<QPushButton*>(QString::number(Dlg::PlcParametersId))->click();
    logic->click();

    EXPECT_EQ(opened, (QStringList{"CElViewParamsDlg", "CLogicViewDlg"}));
}

TEST_F(EasyValidation, OKAndCancelStayInReachWhenTheMatrixIsDraggedToTheBottom)
{
    MatrixLayout project;
    const auto dialog = open(project.document, project.doorSwitch);
    auto* split = dialog->findChild<QSplitter*>(QStringLiteral("Split1"));
    ASSERT_NE(split, nullptr);
    QSplitterHandle* handle = split->handle(1);
    const QPoint grip = handle->rect().center();
    const QPoint bottom = handle->mapFromGlobal(dialog->mapToGlobal(QPoint(grip.x(), dialog->height() + 100)));
    const auto drag = [&](QEvent::Type type, const QPoint& at, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent event(type, at, handle->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(handle, &event);
    };
    drag(QEvent::MouseButtonPress, grip, Qt::LeftButton, Qt::LeftButton);
    drag(QEvent::MouseMove, bottom, Qt::NoButton, Qt::LeftButton);
    drag(QEvent::MouseButtonRelease, bottom, Qt::LeftButton, Qt::NoButton);
    QApplication::processEvents();

    for (const char* id : {"1", "2"}) {
        const auto* button = dialog->findChild<QPushButton*>(QLatin1String(id));
        ASSERT_NE(button, nullptr);
        EXPECT_GE(button->height(), button->minimumSizeHint().height()) << "button " << id;
        EXPECT_FALSE(button->visibleRegion().isEmpty()) << "button " << id;
    }
}

// An input larger than the dialog's place for its drawing is shown whole, fitted into it: its
// picture and its label strip, above the picture, are both in sight.
TEST_F(EasyValidation, TheInputsDrawingIsShownWholeHoweverLargeTheInput)
{
    MatrixLayout project;
    QFont labelFont(QStringLiteral("DejaVu Sans"));
    labelFont.setPixelSize(40);
    QImage red(64, 64, QImage::Format_RGB32);
    red.fill(Qt::red);
    CLayoutInputElement& input = *project.doorSwitch;
    input.SetLabelFont(&labelFont);
    input.SetLabelBkColor(0x0000FFFF); // yellow, as 0x00BBGGRR
    input.SetGenericBitmap(red, red.convertToFormat(QImage::Format_Grayscale8));
    input.SetPictureRect(QRect(0, 0, 400, 400));
    const auto dialog = open(project.document, project.doorSwitch);
    auto* picture = dialog->findChild<QWidget*>(QString::number(CEasyValidationDlg::PictureId));
    ASSERT_NE(picture, nullptr);
    ASSERT_LT(picture->height(), input.GetRect()->height()) << "the case needs a drawing taller than its place";

    const QImage shown = picture->grab().toImage();
    std::map<QRgb, int> pixels;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            ++pixels[shown.pixel(x, y) | 0xFF000000];
    EXPECT_GT(pixels[qRgb(255, 0, 0)], 0) << "no picture";
    EXPECT_GT(pixels[qRgb(255, 255, 0)], 0) << "the label strip is out of sight in " << picture->width() << " x "
                                             << picture->height();
}

} // namespace EasyValidationDlgTest
