// Signals of warning or danger (EN 842:1996+A1:2008 for the visual ones): the kinds the option
// names, the zones of the sign's location, the engineer's picture of the sign passed by path.
#include "EN842Fixture.h"

#include "norms/CalculatorRegistry.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>

TEST_F(DangerSignals, AllThreeKindsInTheirOrder)
{
    CEN842Dlg dialog(nullptr, nullptr);
    open(dialog, QStringLiteral("VTO"));
    for (const int id : {int(CEN842Dlg::IdLocation), int(CEN842Dlg::IdLoadSign), int(CEN842Dlg::IdTouchText),
                         int(CEN842Dlg::IdAudibleText)})
        EXPECT_TRUE(child(dialog, id)->isEnabled()) << id;
    // The table's order, the first location chosen.
    EXPECT_EQ(locations(dialog), (QStringList{"At the press", "Nowhere in particular"}));
    type(dialog, CEN842Dlg::IdTouchText, QStringLiteral("Ridged handle"));
    type(dialog, CEN842Dlg::IdAudibleText, QStringLiteral("Horn before start"));
    EXPECT_EQ(dialog.GetResultText(), "Visual signs:\r\nZone A: Within 15 degrees\r\nZone B: Up to 30 degrees, flashing"
                                      "\r\nTouch signs:\r\nRidged handle\r\nAudible signs:\r\nHorn before start");
    // A location without zone texts still writes both lines.
    choose(dialog, QStringLiteral("Nowhere in particular"));
    EXPECT_TRUE(dialog.GetResultText().startsWith(QStringLiteral("Visual signs:\r\nZone A:\r\nZone B:\r\nTouch signs:")))
        << dialog.GetResultText().toStdString();
}

TEST_F(DangerSignals, TouchOnlyStartsWithItsCaption)
{
    CEN842Dlg dialog(nullptr, nullptr);
    open(dialog, QStringLiteral("T"));
    EXPECT_FALSE(child(dialog, CEN842Dlg::IdLocation)->isEnabled());
    EXPECT_FALSE(child(dialog, CEN842Dlg::IdLoadSign)->isEnabled());
    EXPECT_FALSE(child(dialog, CEN842Dlg::IdAudibleText)->isEnabled());
    EXPECT_TRUE(locations(dialog).isEmpty());
    type(dialog, CEN842Dlg::IdTouchText, QStringLiteral("Ridged handle"));
    EXPECT_EQ(dialog.GetResultText(), "Touch signs:\r\nRidged handle");
}

TEST_F(DangerSignals, OkRefusesWhatIsMissingInOrder)
{
    CEN842Dlg dialog(nullptr, nullptr);
    open(dialog, QStringLiteral("VTO"));
    const auto ok = [&](std::deque<int> answers = {}) {
        host->boxAnswers = std::move(answers);
        host->boxes.clear();
        dialog.OnOK();
        return host->prompts();
    };
    using Prompts = std::vector<QString>;
    EXPECT_EQ(ok(), Prompts{"You must enter a description for the touch signal"});
    type(dialog, CEN842Dlg::IdTouchText, QStringLiteral("Ridged handle"));
    EXPECT_EQ(ok(), Prompts{"You must enter a description for the audible signal"});
    type(dialog, CEN842Dlg::IdAudibleText, QStringLiteral("Horn"));
    child<QComboBox>(dialog, CEN842Dlg::IdLocation)->setCurrentIndex(-1);
    EXPECT_EQ(ok(), Prompts{"You must specify the location of the sign"});
    choose(dialog, QStringLiteral("At the press"));
    const QString noPicture = QStringLiteral("There is no EPI image defined, do you want to continue?");
    EXPECT_EQ(ok({MsgBox::IDNO}), Prompts{noPicture});
    EXPECT_EQ(ok({MsgBox::IDYES}),
              (Prompts{noPicture, "No additional information is specified, you must enter additional information if "
                                  "no EPI image was selected."}));
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    type(dialog, CEN842Dlg::IdInfo, QStringLiteral("Sign ordered"));
    EXPECT_EQ(ok({MsgBox::IDYES}), Prompts{noPicture});
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.GetResult().strResult, dialog.GetResultText());
    EXPECT_TRUE(dialog.GetResult().strPicture1.isEmpty());
    EXPECT_EQ(dialog.GetResult().strPicture2, QDir(dir.path()).filePath(QStringLiteral("imagenes/EN-842.jpg")));
}

TEST_F(DangerSignals, TheSignPictureIsTheUsersFileByPathUntilCleared)
{
    CEN842Dlg dialog(nullptr, nullptr);
    open(dialog, QStringLiteral("V"));
    EXPECT_FALSE(child(dialog, CEN842Dlg::IdClearSign)->isEnabled());
    files.answers = {signFile};
    click(dialog, CEN842Dlg::IdLoadSign);
    EXPECT_EQ(files.request.initialDirectory, QDir(dir.path()).filePath(QStringLiteral("imagenes/EPI_Img")));
    EXPECT_EQ(dialog.GetResult().strPicture1, signFile);
    EXPECT_TRUE(child(dialog, CEN842Dlg::IdClearSign)->isEnabled());
    click(dialog, CEN842Dlg::IdClearSign);
    EXPECT_TRUE(dialog.GetResult().strPicture1.isEmpty());
    // A file that is no picture is reported and leaves no picture in the record.
    files.answers = {signFile};
    click(dialog, CEN842Dlg::IdLoadSign);
    const QString broken = QDir(dir.path()).filePath(QStringLiteral("broken.png"));
    QFile bad(broken);
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a picture");
    bad.close();
    files.answers = {broken};
    click(dialog, CEN842Dlg::IdLoadSign);
    EXPECT_EQ(host->prompts(), std::vector<QString>{"Image file " + QDir::toNativeSeparators(broken) + " not found"});
    EXPECT_TRUE(dialog.GetResult().strPicture1.isEmpty());
    EXPECT_TRUE(QFile::exists(signFile));
}

TEST_F(DangerSignals, ReopeningRestoresTheInputsAndKeepsTheMeasuresSign)
{
    Values saved;
    {
        CEN842Dlg dialog(nullptr, nullptr);
        open(dialog, QStringLiteral("VTO"));
        choose(dialog, QStringLiteral("Nowhere in particular"));
        type(dialog, CEN842Dlg::IdTouchText, QStringLiteral("Ridged handle"));
        type(dialog, CEN842Dlg::IdAudibleText, QStringLiteral("Horn"));
        files.answers = {signFile};
        click(dialog, CEN842Dlg::IdLoadSign);
        dialog.OnOK();
        ASSERT_EQ(dialog.result(), QDialog::Accepted);
        saved = dialog.GetResult().savedValues;
    }
    ASSERT_TRUE(measure.LoadPicture1(signFile));
    const QString result = [&] {
        CEN842Dlg again(nullptr, &saved);
        open(again, QStringLiteral("VTO"));
        EXPECT_EQ(child<QComboBox>(again, CEN842Dlg::IdLocation)->currentText(), "Nowhere in particular");
        EXPECT_EQ(child<QPlainTextEdit>(again, CEN842Dlg::IdTouchText)->toPlainText(), "Ridged handle");
        EXPECT_EQ(child<QPlainTextEdit>(again, CEN842Dlg::IdAudibleText)->toPlainText(), "Horn");
        EXPECT_TRUE(child(again, CEN842Dlg::IdClearSign)->isEnabled());
        // OK asks nothing: the measure's sign is shown.
        again.OnOK();
        EXPECT_EQ(again.result(), QDialog::Accepted);
        return again.GetResult().strPicture1;
    }();
    // The measure's sign goes back as the calculators' own copy, for the wizard to take.
    EXPECT_EQ(QFileInfo(result).absolutePath(), QDir(NormativeDialogs::CalculatorRegistry::TemporaryFolder()).absolutePath());
    EXPECT_TRUE(QFile::exists(result));
    EXPECT_EQ(QImage(result).size(), QSize(40, 30));
    EXPECT_EQ(temporaryPictures(), QStringList{QFileInfo(result).fileName()});
}

TEST_F(DangerSignals, WithoutItsTableOrFigure)
{
    QFile::remove(QDir(dir.path()).filePath(QStringLiteral("imagenes/EN-842.jpg")));
    {
        CEN842Dlg dialog(nullptr, nullptr);
        EXPECT_TRUE(open(dialog, QStringLiteral("V")));
        EXPECT_EQ(host->prompts(), std::vector<QString>{"ERROR: Missing image file for EN-842."});
        EXPECT_TRUE(dialog.GetResult().strPicture2.isEmpty());
    }
    exec(QStringLiteral("DROP TABLE [EN-842_EN];"));
    CEN842Dlg dialog(nullptr, nullptr);
    EXPECT_FALSE(open(dialog, QStringLiteral("V")));
    EXPECT_TRUE(locations(dialog).isEmpty());
}

TEST_F(DangerSignals, ALargeSignPictureIsReducedForTheReportWhenTheEngineerAgrees)
{
    const int maxX = int(host->GetMaxSamplingXRes());
    const int maxY = int(host->GetMaxSamplingYRes());
    const QString large = QDir(dir.path()).filePath(QStringLiteral("user/large.png"));
    QImage picture(2 * maxX + 1, maxY, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(large, "PNG"));
    for (const int answer : {MsgBox::IDNO, MsgBox::IDYES}) {
        CEN842Dlg dialog(nullptr, nullptr);
        open(dialog, QStringLiteral("V"));
        host->boxes.clear();
        host->boxAnswers = {answer};
        files.answers = {large};
        click(dialog, CEN842Dlg::IdLoadSign);
        ASSERT_EQ(host->prompts().size(), 1u);
        EXPECT_TRUE(host->prompts().front().startsWith(QStringLiteral("The resolution for selected picture is too high")));
        EXPECT_EQ(dialog.GetResult().bResizePicture1, answer == MsgBox::IDYES ? 1 : 0);
        // The engineer's file goes on either way.
        EXPECT_EQ(dialog.GetResult().strPicture1, large);
    }
}

// The location texts were typed without the licensed standard: while the table is not marked
// checked, the dialog and the result that goes to the report say so, for the visual signs that
// read it only.
TEST_F(DangerSignals, ProvisionalLocationTextsAreSaidUntilTheTableIsMarkedChecked)
{
    const QString visual = QStringLiteral("Visual signs:\r\nZone A: Within 15 degrees\r\nZone B: Up to 30 degrees, flashing");
    for (const bool checked : {false, true}) {
        markReferenceTables(checked);
        CEN842Dlg dialog(nullptr, nullptr);
        ASSERT_TRUE(open(dialog, QStringLiteral("VT")));
        EXPECT_EQ(notice(dialog)->isHidden(), checked);
        type(dialog, CEN842Dlg::IdTouchText, QStringLiteral("Ridged handle"));
        type(dialog, CEN842Dlg::IdInfo, QStringLiteral("Sign ordered"));
        const QString expected = (checked ? visual : visual + QStringLiteral("\r\n") + notice(dialog)->text())
            + QStringLiteral("\r\nTouch signs:\r\nRidged handle");
        if (!checked) {
            EXPECT_TRUE(notice(dialog)->text().startsWith(QStringLiteral("PROVISIONAL REFERENCE VALUES: the EN 842 values")))
                << notice(dialog)->text().toStdString();
        }
        EXPECT_EQ(dialog.GetResultText(), expected) << checked;
        host->boxAnswers = {MsgBox::IDYES};
        click(dialog, CEN842Dlg::IdOk);
        ASSERT_EQ(dialog.result(), QDialog::Accepted) << checked;
        EXPECT_EQ(dialog.GetResult().strResult, expected) << checked;
    }
    // Touch and audible signs take nothing from the table.
    markReferenceTables(false);
    CEN842Dlg touch(nullptr, nullptr);
    open(touch, QStringLiteral("T"));
    EXPECT_TRUE(notice(touch)->isHidden());
    type(touch, CEN842Dlg::IdTouchText, QStringLiteral("Ridged handle"));
    EXPECT_EQ(touch.GetResultText(), "Touch signs:\r\nRidged handle");
}
