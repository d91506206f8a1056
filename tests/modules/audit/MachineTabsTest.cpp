#include "MachineViewFixture.h"

#include "controls/CColorStaticST.h"
#include "controls/CMenuButtonImage.h"
#include "controls/CStaticPicture.h"
#include "platform/MessageBoxStyles.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

namespace {

using Audit::MachineTabs;
using DialogControl::control;

class MachineTabsTest : public MachineViewFixture
{
protected:
    QLineEdit* edit(int id) { return control<QLineEdit>(*view, id); }
    CustomUICtrls::CColorStaticST* total() { return control<CustomUICtrls::CColorStaticST>(*view, MachineTabs::IDC_TOTAL); }
    // The name typed into the edit, then the edit left.
    void rename(const QString& name)
    {
        QLineEdit* name_ = edit(MachineTabs::IDC_NAME);
        name_->setText(name);
        emit name_->editingFinished();
    }
    // Answers every question of the page's machine with the answer of that text.
    void answerAll(const QString& answerText)
    {
        for (Audit::Criterio* criterion : criteria())
            criterion->setPrioridad(answerText);
        view->FillFromMachine();
    }
};

TEST_F(MachineTabsTest, TheNameIsRefusedWhenAnyMachineBearsItInAnyCase)
{
    addMachine(QStringLiteral("Press"));
    Audit::CAuditMachine& saw = addMachine(QStringLiteral("Saw"));
    openView(saw);
    for (const QString& taken : {QStringLiteral("press"), QStringLiteral("SAW")}) {
        host->boxes.clear();
        rename(taken);
        EXPECT_EQ(saw.GetName(), QStringLiteral("Saw")) << taken.toStdString();
        EXPECT_EQ(edit(MachineTabs::IDC_NAME)->text(), QStringLiteral("Saw"));
        EXPECT_EQ(shown(QStringLiteral("This machine already exist.")), 1) << taken.toStdString();
        for (const auto& box : host->boxes) {
            if (box.prompt == QStringLiteral("This machine already exist.")) {
                EXPECT_EQ(box.style & MsgBox::MB_ICONMASK, unsigned(MsgBox::MB_ICONERROR));
            }
        }
    }
    EXPECT_FALSE(document.IsModified());
}

TEST_F(MachineTabsTest, AClearedNameComesBackSilentlyAndANewOneReachesTabListAndProject)
{
    Audit::CAuditMachine& press = addMachine(QStringLiteral("Press"));
    auto* tabs = new QTabWidget(&form);
    view = std::make_unique<MachineTabs>(audit(), press, tabs);
    tabs->addTab(view.get(), press.GetName());
    QSignalSpy renamed(view.get(), &MachineTabs::machineRenamed);

    rename(QString());
    EXPECT_EQ(edit(MachineTabs::IDC_NAME)->text(), QStringLiteral("Press"));
    EXPECT_EQ(shown(QStringLiteral("This machine already exist.")), 0);
    EXPECT_EQ(renamed.count(), 0);

    rename(QStringLiteral("Lathe"));
    EXPECT_EQ(press.GetName(), QStringLiteral("Lathe"));
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("Lathe"));
    EXPECT_EQ(view->windowTitle(), QStringLiteral("Lathe"));
    ASSERT_EQ(renamed.count(), 1);
    EXPECT_EQ(renamed[0][0].toString(), QStringLiteral("Lathe"));
    EXPECT_TRUE(document.IsModified());
}

TEST_F(MachineTabsTest, TheNameTakesNoThirtyThirdCharacter)
{
    openView(addMachine(QStringLiteral("Press")));
    QLineEdit* name = edit(MachineTabs::IDC_NAME);
    name->clear();
    QTest::keyClicks(name, QString(33, QLatin1Char('x')));
    EXPECT_EQ(name->text(), QString(32, QLatin1Char('x')));
}

TEST_F(MachineTabsTest, ClearedModelSerialAndCommentAreStoredEmpty)
{
    Audit::CAuditMachine& press = addMachine(QStringLiteral("Press"));
    openView(press);
    for (int id : {MachineTabs::IDC_MODEL, MachineTabs::IDC_SERIAL}) {
        QLineEdit* field = edit(id);
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
    }
    auto* comment = control<QPlainTextEdit>(*view, MachineTabs::IDC_COMMENT);
    comment->selectAll();
    QTest::keyClick(comment, Qt::Key_Backspace);
    EXPECT_EQ(press.GetModel(), QString());
    EXPECT_EQ(press.GetSerial(), QString());
    EXPECT_EQ(press.GetComment(), QString());
    EXPECT_TRUE(document.IsModified());

    QTest::keyClicks(edit(MachineTabs::IDC_MODEL), QStringLiteral("P-300"));
    EXPECT_EQ(press.GetModel(), QStringLiteral("P-300"));
}

TEST_F(MachineTabsTest, TheTotalShowsItsRangeNameAndColourWithReadableText)
{
    openTemplateMachine();
    CustomUICtrls::CColorStaticST uncoloured;
    uncoloured.SetBkColor(0xFFFFFFFFu);
    answerAll(QStringLiteral("Yes")); // 3: no range holds it
    EXPECT_EQ(total()->text(), QStringLiteral("3.00"));
    EXPECT_EQ(total()->GetBkColor(), uncoloured.GetBkColor()) << "no colour of a range that does not hold the total";

    criteria()[0]->setPrioridad(QStringLiteral("No")); // 14.5: High
    view->FillFromMachine();
    EXPECT_EQ(total()->text(), QStringLiteral("High: 14.50"));
    EXPECT_EQ(total()->GetBkColor(), PureBlue);
    EXPECT_EQ(total()->GetTextColor(), 0x00FFFFFFu);

    // 1 lies in None, yet two questions have no answer to rank the machine by.
    criteria()[0]->setPrioridad(QString());
    criteria()[1]->setPrioridad(QString());
    view->FillFromMachine();
    EXPECT_EQ(total()->text(), QStringLiteral("1.00"));
    EXPECT_EQ(total()->GetBkColor(), uncoloured.GetBkColor());
}

TEST_F(MachineTabsTest, WithoutScoresTheTotalStandsAlone)
{
    openTemplateMachine();
    criteria()[0]->setPrioridad(QStringLiteral("No"));
    Audit::AuditTemplate withoutScores = *audit().getAuditTemplate();
    withoutScores.emptyScores();
    audit().setAuditTemplate(withoutScores);
    view->UpdateTotalScore();
    EXPECT_EQ(total()->text(), QStringLiteral("12.50"));
}

TEST_F(MachineTabsTest, EnterAndEscapeDoNotCloseWhatHoldsThePage)
{
    QDialog holder;
    auto* page = new MachineTabs(audit(), addMachine(QStringLiteral("Press")), &holder);
    (new QVBoxLayout(&holder))->addWidget(page);
    holder.show();
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        QTest::keyClick(page->findChild<QLineEdit*>(QString::number(MachineTabs::IDC_MODEL)), key);
        QTest::keyClick(page, key);
    }
    EXPECT_TRUE(holder.isVisible());
    EXPECT_EQ(holder.result(), 0);
}

TEST_F(MachineTabsTest, WithoutTheGateFieldsPicturesRowsAndLegendAreInert)
{
    openTemplateMachine();
    Audit::CAuditMachine& press = view->Machine();
    asEachWhoMayNotEdit(document, [&] {
        view->UpdateButtons();
        QSignalSpy legend(view.get(), &MachineTabs::scoreLegendRequested);
        QTest::keyClicks(edit(MachineTabs::IDC_MODEL), QStringLiteral("X"));
        QTest::keyClicks(control<QPlainTextEdit>(*view, MachineTabs::IDC_COMMENT), QStringLiteral("X"));
        rename(QStringLiteral("Lathe"));
        EXPECT_EQ(press.GetModel(), QStringLiteral("P-200"));
        EXPECT_EQ(press.GetComment(), QStringLiteral("Line 2"));
        EXPECT_EQ(press.GetName(), QStringLiteral("Press"));

        auto* pictures = control<CustomUICtrls::CMenuButtonImage>(*view, MachineTabs::IDC_PICTURE1_BUTTON);
        EXPECT_FALSE(pictures->isEnabled());
        CustomUICtrls::CMenuButtonImageEvent report(CustomUICtrls::CMenuButtonImage::cmdDelete, pictures);
        pictures->SetSelectedPicture(QImage(8, 8, QImage::Format_RGB32), 0);
        QCoreApplication::sendEvent(view.get(), &report);
        EXPECT_EQ(press.getMachinePic1Handle(), nullptr) << "no picture taken";

        grid().SelectRows(2, 2);
        EXPECT_FALSE(control<QPushButton>(*view, MachineTabs::IDC_UP)->isEnabled());
        EXPECT_FALSE(control<QPushButton>(*view, MachineTabs::IDC_QUESTIONNAIRE)->isEnabled());
        EXPECT_FALSE(grid().MoveSelectedUp());
        QTest::keyClick(&table(), Qt::Key_Delete);
        EXPECT_EQ(shown(QStringLiteral("Are you sure that you want to delete the criterion?")), 0)
            << "the Delete key asks nothing";
        EXPECT_EQ(criteria().size(), 3u);
        EXPECT_FALSE(table().IsEditable());

        control<QPushButton>(*view, MachineTabs::IDC_VIEWSCORE)->click();
        EXPECT_EQ(legend.count(), 0);
    });
    EXPECT_FALSE(document.IsModified());
}

TEST_F(MachineTabsTest, WithTheGatePicturesAreStoredAndRowButtonsFollowTheSelection)
{
    openTemplateMachine();
    QSignalSpy legend(view.get(), &MachineTabs::scoreLegendRequested);
    auto* pictures = control<CustomUICtrls::CMenuButtonImage>(*view, MachineTabs::IDC_PICTURE1_BUTTON);
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    pictures->SetSelectedPicture(picture, 0);
    CustomUICtrls::CMenuButtonImageEvent report(CustomUICtrls::CMenuButtonImage::cmdLoadFromFile, pictures);
    QCoreApplication::sendEvent(view.get(), &report);
    EXPECT_EQ(report.Result(), 0);
    EXPECT_NE(view->Machine().getMachinePic1Handle(), nullptr);

    auto* up = control<QPushButton>(*view, MachineTabs::IDC_UP);
    grid().SelectRows(2, 2);
    EXPECT_TRUE(up->isEnabled());
    grid().SelectRows(-1, -1);
    EXPECT_FALSE(up->isEnabled());
    control<QPushButton>(*view, MachineTabs::IDC_VIEWSCORE)->click();
    EXPECT_EQ(legend.count(), 1);
}

TEST_F(MachineTabsTest, ASummaryThatCannotBeWrittenIsReported)
{
    openTemplateMachine();
    const QString message = QStringLiteral("Could not open file for writing, check you've writting permissions");
    host->tempFolder = filePath(QStringLiteral("no/such/folder"));
    control<QPushButton>(*view, MachineTabs::IDC_SUMMARY)->click();
    EXPECT_EQ(shown(message), 1);
    EXPECT_EQ(criteria().size(), 3u);
}

} // namespace
