// The validation tab worked through as a user does: the door switch validated step by step
// from the view, its steps ticked on both outputs its logic block drives, the project saved
// and read back; and a user who may only read trying the same leaves the project untouched.
#include "ValidationTabFixture.h"

#include "controls/grid/CTableCtrl.h"
#include "controls/grid/base_cell_table.h"
#include "controls/grid/checkbox_cell_data.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLink.h"
#include "layout/CValidableElement.h"
#include "modules/checkmatrix/dialogs/CEasyValidationDlg.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace ValidationMainRoadTest {

using namespace LayoutMatrixSpace;
using Dlg = CEasyValidationDlg;

constexpr long DoorSwitchId = 1001;
constexpr long LogicId = 15001;
constexpr long ContactorId = 9001;
constexpr long DriveId = 10001;

bool isGrey(QRgb pixel)
{
    return qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel);
}
bool greenish(QRgb pixel)
{
    return qGreen(pixel) - qRed(pixel) > 40 && qGreen(pixel) - qBlue(pixel) > 40;
}

class ValidationMainRoad : public ValidationTabFixture
{
protected:
    // The pixels inside the element's rectangle that are not grey.
    int colouredPixels(const QImage& image, const CLayoutElement& target) const
    {
        const QRect box = view->DocToClient(*target.GetRect()).normalized() & image.rect();
        int count = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                count += isGrey(image.pixel(x, y)) ? 0 : 1;
        return count;
    }

    // The green pixels in the box spanning the link's ends, the ends' own boxes left out.
    int greenOnLink(const QImage& image, const CLayoutElement& from, const CLayoutElement& to) const
    {
        const QRect fromBox = view->DocToClient(*from.GetRect()).normalized();
        const QRect toBox = view->DocToClient(*to.GetRect()).normalized();
        const QRect span = fromBox.united(toBox) & image.rect();
        int count = 0;
        for (int y = span.top(); y <= span.bottom(); ++y)
            for (int x = span.left(); x <= span.right(); ++x)
                if (!fromBox.contains(x, y) && !toBox.contains(x, y))
                    count += greenish(image.pixel(x, y)) ? 1 : 0;
        return count;
    }

    // Ticks, by mouse, the status of every test row not yet passed, which ticks its steps on
    // every output; gives how many output steps are ticked afterwards.
    static int tickEveryStep(Dlg& dialog)
    {
        CustomUICtrls::CTableCtrl& grid = *dialog.StepGrid();
        int ticked = 0;
        for (int row = Dlg::FirstTestRow; row < grid.GetRowCount(); ++row) {
            auto* status = dynamic_cast<CustomUICtrls::checkbox_cell_data*>(
                grid.GetCell(unsigned(row), unsigned(Dlg::StatusColumn)));
            if (!status)
                continue;
            if (status->GetCheck() != 1) {
                const QPoint at = grid.GetCellRect(row, Dlg::StatusColumn).center();
                SendMouse(grid.viewport(), QEvent::MouseButtonPress, Qt::LeftButton, at);
                SendMouse(grid.viewport(), QEvent::MouseButtonRelease, Qt::LeftButton, at);
            }
            for (int col = Dlg::FirstOutputColumn; col < Dlg::FirstOutputColumn + dialog.OutputColumnCount(); ++col) {
                const auto* step =
                    dynamic_cast<CustomUICtrls::checkbox_cell_data*>(grid.GetCell(unsigned(row), unsigned(col)));
                EXPECT_EQ(step ? step->GetCheck() : -1, 1) << "row " << row << ", column " << col;
                ticked += step && step->GetCheck() == 1 ? 1 : 0;
            }
        }
        return ticked;
    }
};

TEST_F(ValidationMainRoad, StepsTickedOnBothOutputsValidateTheLinkAndSurviveSaveAndReload)
{
    CLayoutElement* door = element(DoorSwitchId);
    CLayoutElement* logic = element(LogicId);
    auto* doorRecord = dynamic_cast<CValidableElement*>(door);
    ASSERT_TRUE(door && logic && doorRecord);
    CLayoutLink* link = ValidationProject::LinkBetween(*document, DoorSwitchId, LogicId);
    ASSERT_NE(link, nullptr);
    ASSERT_EQ(document->GetValidationMethod(), CValidableElement::StepByStep);
    ASSERT_EQ(link->GetValidation(), 0);
    view->SelectElement(door, 1, 0);
    // Other validated links may cross the box; this one adds its green once validated.
    const int greenBefore = greenOnLink(shown(), *door, *logic);
    view->UnSelectAll();
    // The door's picture is red, as the program gives each element its type's picture.
    QImage red(40, 40, QImage::Format_RGB32);
    red.fill(qRgb(255, 0, 0));
    auto* doorInput = dynamic_cast<CLayoutInputElement*>(door);
    ASSERT_NE(doorInput, nullptr);
    doorInput->SetImage(red);
    const auto method = CValidableElement::validationMode(document->GetValidationMethod());
    ASSERT_EQ(doorRecord->AllTestAndValidationsCompleted(method), 0);
    EXPECT_EQ(colouredPixels(shown(), *door), 0) << "incomplete: drawn grey";

    int outputs = 0;
    int ticked = 0;
    script = [&](QDialog& dialog) {
        auto* steps = dynamic_cast<Dlg*>(&dialog);
        if (!steps)
            return int(MsgBox::IDCANCEL);
        dialog.resize(1400, 900);
        dialog.show();
        QApplication::processEvents();
        outputs = steps->OutputColumnCount();
        ticked = tickEveryStep(*steps);
        for (int id : {Dlg::DrawingId, Dlg::SoftwareId})
            if (auto* check = dialog.findChild<QCheckBox*>(QString::number(id)); check && !check->isChecked())
                check->click();
        auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("1"));
        EXPECT_NE(ok, nullptr);
        if (ok)
            ok->click();
        return dialog.result();
    };
    doubleClick(*door);
    ASSERT_EQ(ran, QStringList{QStringLiteral("CEasyValidationDlg")});
    EXPECT_GE(outputs, 2) << "the contactor and the drive";
    EXPECT_EQ(ticked, 2 * outputs) << "both tests on every output";
    EXPECT_TRUE(host->prompts().empty()) << host->prompts().front().toStdString();

    EXPECT_EQ(link->HasValStepByStepCompleted(ContactorId), 1);
    EXPECT_EQ(link->HasValStepByStepCompleted(DriveId), 1);
    EXPECT_EQ(link->GetValidation(), 1);
    EXPECT_TRUE(document->IsModified());
    // The project draws the links of the selected element, which the double click selected.
    ASSERT_EQ(view->GetSelectedItem(), door);
    EXPECT_GT(greenOnLink(shown(), *door, *logic), greenBefore + 10) << "the validated link is drawn green";
    view->UnSelectAll();
    const QImage after = shown();
    ASSERT_NE(doorRecord->AllTestAndValidationsCompleted(method), 0) << "its tests, steps and checks all done";
    EXPECT_GT(colouredPixels(after, *door), 0) << "complete: drawn in colour";

    QTemporaryDir files;
    ASSERT_TRUE(files.isValid());
    const QString saved = files.filePath(QStringLiteral("road.zub"));
    ASSERT_TRUE(document->OnSaveDocument(saved));
    std::unique_ptr<CMovrekDoc> reread = std::make_unique<CMovrekDoc>();
    ASSERT_TRUE(reread->OnOpenDocument(saved));
    const auto layoutOf = [](CMovrekDoc& project) {
        return storedBytes([&](CArchive& ar) { project.SerializeLayoutMatrix(ar); });
    };
    EXPECT_EQ(layoutOf(*reread), layoutOf(*document)) << "every link's steps and state as they were";
    CLayoutLink* rereadLink = ValidationProject::LinkBetween(*reread, DoorSwitchId, LogicId);
    ASSERT_NE(rereadLink, nullptr);
    EXPECT_EQ(rereadLink->GetValidation(), 1);
    EXPECT_EQ(rereadLink->HasValStepByStepCompleted(DriveId), 1);
}

TEST_F(ValidationMainRoad, AReadOnlyUsersClicksKeysAndCommandsLeaveTheProjectAsItWas)
{
    logOnViewer();
    const QByteArray before = projectBytes();
    CLayoutElement* door = element(DoorSwitchId);
    CLayoutElement* valveIsland = element(34001);
    ASSERT_TRUE(door && valveIsland);
    script = [](QDialog& dialog) {
        dialog.accept();
        return int(MsgBox::IDOK);
    };
    for (CLayoutElement* target : {door, valveIsland, element(LogicId), element(ValidationProject::KitId)}) {
        ASSERT_NE(target, nullptr);
        doubleClick(*target);
        QTest::keyClick(view->viewport(), Qt::Key_Delete);
        QTest::keyClick(view->viewport(), Qt::Key_Right);
        QTest::keyClick(view->viewport(), Qt::Key_Return);
        for (int command : {CValidationView::SafetyMatrixCommand, CValidationView::ElementTestCommand,
                            CValidationView::RestartMenuCommand, CValidationView::ValidateSelectionCommand})
            view->OnHandleContextCommand(command, shownAt(target->GetCenterPoint()));
        for (int command : CValidationTabbedViews::Buttons)
            tabbed->OnViewCommand(command);
        EXPECT_EQ(view->ValidateSelection(), 0u);
    }
    QApplication::processEvents();
    EXPECT_TRUE(ran.isEmpty()) << ran.join(QLatin1Char(',')).toStdString();
    EXPECT_TRUE(host->prompts().empty()) << host->prompts().front().toStdString();
    EXPECT_FALSE(document->IsModified());
    EXPECT_EQ(projectBytes(), before);
}

} // namespace ValidationMainRoadTest
