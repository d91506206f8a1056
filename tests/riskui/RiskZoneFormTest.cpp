#include "../document/DocumentTestHost.h"
#include "AppServicesFixture.h"
#include "NextModalDialog.h"
#include "PictureSamples.h"
#include "app/CDocumentDialogs.h"
#include "controls/CStaticPicture.h"
#include "document/CMovrekDoc.h"
#include "riskdata/CRiskZone.h"
#include "riskui/CMachineLimitsDlg.h"
#include "riskui/CMachineLimitsTab.h"
#include "riskui/CRiskZoneForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using RiskAssessmentUI::CRiskZoneForm;
using RisksAssessmentSpace::CRiskZone;
using RisksAssessmentSpace::MachineData;

namespace {

// The picture sources scripted: each answers OK with the picture set, Cancel without one.
struct FormDialogs : DocumentTestHost::ScriptedDialogs
{
    std::optional<QImage> webcam;
    std::optional<std::pair<QString, QImage>> video;
    QStringList videoRequests;
    bool CaptureWebcamImage(QWidget*, int, QImage& captured) override
    {
        if (!webcam)
            return false;
        captured = *webcam;
        return true;
    }
    bool CaptureVideoFrame(QWidget*, QString& videoFile, QImage& frame) override
    {
        videoRequests << videoFile;
        if (!video)
            return false;
        videoFile = video->first;
        frame = video->second;
        return true;
    }
};

// A project with the access points 3 and 7, and a new one (number 0) drawn over a red part
// of the background.
class AccessPointForm : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        exec(QStringLiteral("CREATE TABLE [RODEDEZAV_UI_EN] (CtrlID TEXT, Descripcion TEXT);"));
        document.SetDialogs(&dialogs);
        for (const int id : {3, 7}) {
            auto point = std::make_unique<CRiskZone>();
            point->SetID(id);
            document.AddAccessPoint(std::move(point));
        }
        auto point = std::make_unique<CRiskZone>();
        point->SetDescription(QStringLiteral("Infeed"));
        point->SetPenColor(0x123456);
        edited = point.get();
        document.AddAccessPoint(std::move(point));
    }

    void open(bool editor = true)
    {
        if (editor)
            logOnEditor();
        form = std::make_unique<CRiskZoneForm>(&document);
        form->SetAccessPoint(edited);
        MachineData machine;
        form->SetMachineInfo(edited->GetMachineInfo(machine), machine);
        form->SetMetaFiletoShow(background);
        form->show();
        document.SetModifiedFlag(false);
    }

    template <class Control>
    Control* control(int id) const
    {
        return form->findChild<Control*>(QString::number(id));
    }
    QLineEdit* number() const { return control<QLineEdit>(CRiskZoneForm::IDC_NUMBER); }
    void click(int id) const { QTest::mouseClick(control<QPushButton>(id), Qt::LeftButton); }
    bool rotationEnabled() const
    {
        return control<QPushButton>(CRiskZoneForm::IDC_ROTATELEFT)->isEnabled()
               && control<QPushButton>(CRiskZoneForm::IDC_ROTATERIGHT)->isEnabled();
    }
    void chooseType(int type) const
    {
        auto* types = control<QComboBox>(CRiskZoneForm::IDC_TYPES);
        types->setCurrentIndex(types->findData(type));
    }
    QSize shownPictureSize() const
    {
        return control<CustomUICtrls::CStaticPicture>(CRiskZoneForm::IDC_PICTURE)->GetPicture()->GetBitmap().size();
    }

    FormDialogs dialogs;
    CMovrekDoc document;
    CRiskZone* edited = nullptr;
    QImage background = filledBitmap(40, 20, Qt::red);
    std::unique_ptr<CRiskZoneForm> form;
};

TEST_F(AccessPointForm, ANewAccessPointGetsTheNextNumberAndTheBackgroundUnderIt)
{
    open();
    EXPECT_EQ(number()->text(), QStringLiteral("8"));
    EXPECT_EQ(number()->maxLength(), 4);
    EXPECT_EQ(control<QLineEdit>(CRiskZoneForm::IDC_DESCRIPTION)->text(), QStringLiteral("Infeed"));
    EXPECT_EQ(shownPictureSize(), QSize(40, 20));
    EXPECT_EQ(form->GetUsesExternalImg(), 0);
    EXPECT_FALSE(rotationEnabled());
    EXPECT_TRUE(control<QPushButton>(CRiskZoneForm::IDC_CAMERA)->isVisible());
    EXPECT_EQ(control<QCheckBox>(CRiskZoneForm::IDC_DEFINESMACHINE)->text(),
              QStringLiteral("Zone defines a complete machine"));
    EXPECT_FALSE(form->findChild<RiskAssessmentUI::CMachineLimitsTab*>()->isVisible());

    number()->setText(QStringLiteral("2"));
    click(CRiskZoneForm::IDC_NEXTID);
    EXPECT_EQ(number()->text(), QStringLiteral("8"));
    // The description opens selected: typing replaces it.
    QTest::keyClicks(control<QLineEdit>(CRiskZoneForm::IDC_DESCRIPTION), QStringLiteral("Infeed belt"));
    click(CRiskZoneForm::IDC_OK);
    EXPECT_EQ(form->result(), QDialog::Accepted);
    EXPECT_EQ(edited->GetID(), 8);
    EXPECT_EQ(edited->GetDescription(), QStringLiteral("Infeed belt"));
    ASSERT_NE(edited->GetPicture(), nullptr);
    EXPECT_EQ(edited->GetPicture()->GetBitmap().size(), QSize(40, 20));
    EXPECT_EQ(edited->UsesImg(), 0);
    EXPECT_TRUE(document.IsModified());
}

TEST_F(AccessPointForm, ADescriptionLongerThanTheLimitIsKeptWholeAndTakesNoMore)
{
    const QString stored = QStringLiteral("Infeed belt between the unwinder and the press ").repeated(4);
    ASSERT_GT(stored.size(), CRiskZoneForm::MaxDescription);
    edited->SetDescription(stored);
    open();
    auto* description = control<QLineEdit>(CRiskZoneForm::IDC_DESCRIPTION);
    EXPECT_EQ(description->text(), stored) << "shown whole";
    description->end(false);
    QTest::keyClicks(description, QStringLiteral("x"));
    EXPECT_EQ(description->text(), stored) << "nothing more is taken";
    click(CRiskZoneForm::IDC_OK);
    EXPECT_EQ(form->result(), QDialog::Accepted);
    EXPECT_EQ(edited->GetDescription(), stored) << "OK keeps what was stored";
}

TEST_F(AccessPointForm, ANumberInUseKeepsTheFormOpenAndChangesNothing)
{
    open();
    number()->setText(QStringLiteral("3"));
    click(CRiskZoneForm::IDC_OK);
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_EQ(host->boxes[0].prompt,
              QStringLiteral("You have specified an invalid zone ID 3, this ID is already in use. Last assigned ID is 7."));
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(number()->selectedText(), QStringLiteral("3"));
    EXPECT_EQ(edited->GetID(), 0);
    EXPECT_EQ(edited->GetPicture(), nullptr);
    EXPECT_FALSE(document.IsModified());
}

struct TypeCase
{
    int from;
    int to;
    quint32 contour;
};

TEST_F(AccessPointForm, ANewTypeGivesTheContourTheTypesColourAndTheSameTypeKeepsIt)
{
    const TypeCase cases[] = {{0, 3, 0x00FFFF}, {0, 1, 0xFF0000}, {3, 2, 0x0000FF}, {2, 0, 0x808080}, {2, 2, 0x123456}};
    for (const TypeCase& c : cases) {
        edited->SetAccessPointType(quint16(c.from));
        edited->SetPenColor(0x123456);
        open();
        EXPECT_EQ(form->GetSelAPType(), c.from);
        chooseType(c.to);
        click(CRiskZoneForm::IDC_OK);
        EXPECT_EQ(edited->GetAccessPointType(), c.to);
        EXPECT_EQ(edited->GetPenColor(), c.contour) << c.from << " -> " << c.to;
    }
}

TEST_F(AccessPointForm, UncheckingTheMachineEmptiesItsLimitsAtOnce)
{
    MachineData machine;
    machine.SetModel(QStringLiteral("RX-200"));
    edited->SetMachineInfo(machine);
    open();
    auto* limits = form->findChild<RiskAssessmentUI::CMachineLimitsTab*>();
    EXPECT_TRUE(limits->isVisible());
    auto* model = qobject_cast<QPlainTextEdit*>(limits->GetPage(0)->GetStackedCtrl()->GetCtrl(112));
    EXPECT_EQ(model->toPlainText(), QStringLiteral("RX-200"));

    // Typing into the form's copy is no change of the project until OK.
    model->moveCursor(QTextCursor::End);
    QTest::keyClicks(model, QStringLiteral(" mk2"));
    EXPECT_EQ(form->GetMachineInfo().GetModel(), QStringLiteral("RX-200 mk2"));
    EXPECT_FALSE(document.IsModified());

    QTest::mouseClick(control<QCheckBox>(CRiskZoneForm::IDC_DEFINESMACHINE), Qt::LeftButton);
    EXPECT_FALSE(limits->isVisible());
    EXPECT_EQ(form->HasMachineInfo(), 0);
    EXPECT_EQ(form->GetMachineInfo().GetModel(), QString());
    EXPECT_EQ(model->toPlainText(), QString());
    // The form edits a copy: the access point keeps its data until its caller stores the form's.
    EXPECT_EQ(edited->GetMachineInfo(machine), 1);
}

TEST_F(AccessPointForm, AnExternalFileIsTheOwnPictureUntilTheBackgroundIsChosenAgain)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("detail.png"));
    ASSERT_TRUE(filledBitmap(30, 10, Qt::blue).save(file));
    dialogs.openFile = file;
    edited->SetVideoFileName(QStringLiteral("/videos/press.avi"));
    open();
    EXPECT_EQ(control<QLabel>(CRiskZoneForm::IDC_VIDEOPATH)->text(), QStringLiteral("/videos/press.avi"));
    click(CRiskZoneForm::IDC_EXTERNALFILE);
    EXPECT_EQ(shownPictureSize(), QSize(30, 10));
    EXPECT_EQ(form->GetUsesExternalImg(), 1);
    EXPECT_TRUE(rotationEnabled());
    EXPECT_EQ(control<QLabel>(CRiskZoneForm::IDC_VIDEOPATH)->text(), QString());

    click(CRiskZoneForm::IDC_ROTATERIGHT);
    EXPECT_EQ(shownPictureSize(), QSize(10, 30));

    click(CRiskZoneForm::IDC_BACKGROUND);
    EXPECT_EQ(shownPictureSize(), QSize(40, 20));
    EXPECT_EQ(form->GetUsesExternalImg(), 0);
    EXPECT_FALSE(rotationEnabled());
    // Nothing is stored before OK.
    EXPECT_EQ(*edited->GetVideoFileName(), QStringLiteral("/videos/press.avi"));
    click(CRiskZoneForm::IDC_OK);
    EXPECT_EQ(edited->GetVideoFileName(), nullptr);
    EXPECT_EQ(edited->GetPicture()->GetBitmap().size(), QSize(40, 20));
}

TEST_F(AccessPointForm, AFileThatIsNoPictureIsReportedAndKeepsThePicture)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("notes.png"));
    QFile text(file);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture");
    text.close();
    dialogs.openFile = file;
    open();
    click(CRiskZoneForm::IDC_EXTERNALFILE);
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_EQ(host->boxes[0].prompt, QStringLiteral("ERROR: Could not load image file."));
    EXPECT_EQ(shownPictureSize(), QSize(40, 20));
    EXPECT_EQ(form->GetUsesExternalImg(), 0);
}

TEST_F(AccessPointForm, AVideoFrameAndACameraShotBecomeTheOwnPicture)
{
    dialogs.video = std::make_pair(QStringLiteral("/videos/cell.mp4"), filledBitmap(24, 12, Qt::green));
    dialogs.webcam = filledBitmap(16, 8, Qt::yellow);
    open();
    click(CRiskZoneForm::IDC_VIDEOCAPTURE);
    EXPECT_EQ(dialogs.videoRequests, QStringList{QString()});
    EXPECT_EQ(shownPictureSize(), QSize(24, 12));
    EXPECT_EQ(control<QLabel>(CRiskZoneForm::IDC_VIDEOPATH)->text(), QStringLiteral("/videos/cell.mp4"));
    EXPECT_EQ(form->GetUsesExternalImg(), 1);

    click(CRiskZoneForm::IDC_CAMERA);
    EXPECT_EQ(shownPictureSize(), QSize(16, 8));
    click(CRiskZoneForm::IDC_ROTATELEFT);
    EXPECT_EQ(shownPictureSize(), QSize(8, 16));
    click(CRiskZoneForm::IDC_OK);
    EXPECT_EQ(edited->UsesImg(), 1);
    EXPECT_EQ(edited->GetPicture()->GetBitmap().size(), QSize(8, 16));
    EXPECT_EQ(*edited->GetVideoFileName(), QStringLiteral("/videos/cell.mp4"));
    EXPECT_EQ(edited->IsImgStreched(), 0);
}

TEST_F(AccessPointForm, WithoutEditRightsTheFormChangesNothing)
{
    open(false);
    const quint16 type = edited->GetAccessPointType();
    EXPECT_TRUE(number()->isReadOnly());
    EXPECT_TRUE(control<QLineEdit>(CRiskZoneForm::IDC_DESCRIPTION)->isReadOnly());
    EXPECT_FALSE(control<QPushButton>(CRiskZoneForm::IDC_NEXTID)->isEnabled());
    click(CRiskZoneForm::IDC_EXTERNALFILE);
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_EQ(host->boxes[0].prompt, QStringLiteral("You don't have permissions to edit this information."));
    EXPECT_TRUE(dialogs.openFileRequests.isEmpty());
    chooseType(type == 3 ? 1 : 3);
    click(CRiskZoneForm::IDC_OK);
    EXPECT_EQ(form->result(), QDialog::Accepted);
    EXPECT_EQ(edited->GetID(), 0);
    EXPECT_EQ(edited->GetAccessPointType(), type);
    EXPECT_EQ(edited->GetPenColor(), 0x123456u);
    EXPECT_EQ(edited->GetPicture(), nullptr);
    EXPECT_FALSE(document.IsModified());
}

// ---------------------------------------------------------------- the factory's entry

// While it lives, runs the next modal form as the script says once it is shown; its controls
// are clicked directly, as its layout may not have placed them yet.
NextModalDialog<CRiskZoneForm> onNextForm(std::function<void(CRiskZoneForm&)> script)
{
    return NextModalDialog<CRiskZoneForm>(std::move(script));
}

TEST_F(AccessPointForm, TheFactoryStoresTheMachineLimitsTheFormLeft)
{
    logOnEditor();
    CDocumentDialogs factory{[] { return nullptr; }};
    const auto form1 = onNextForm([](CRiskZoneForm& opened) {
        opened.findChild<QCheckBox*>(QString::number(CRiskZoneForm::IDC_DEFINESMACHINE))->click();
        auto* limits = opened.findChild<RiskAssessmentUI::CMachineLimitsTab*>();
        limits->SetActiveTab(7);
        auto* spaces = qobject_cast<QPlainTextEdit*>(limits->GetPage(7)->GetStackedCtrl()->GetCtrl(110));
        QTest::keyClicks(spaces, QStringLiteral("Pit"));
        opened.findChild<QPushButton*>(QString::number(CRiskZoneForm::IDC_OK))->click();
    });
    ASSERT_TRUE(factory.EditAccessPointData(nullptr, document, *edited, background));
    MachineData stored;
    ASSERT_EQ(edited->GetMachineInfo(stored), 1);
    EXPECT_EQ(stored.GetConfinedSpaces(), QStringLiteral("Pit"));
    EXPECT_EQ(edited->GetID(), 8);

    const auto form2 = onNextForm([](CRiskZoneForm& opened) {
        opened.findChild<QCheckBox*>(QString::number(CRiskZoneForm::IDC_DEFINESMACHINE))->click();
        opened.findChild<QPushButton*>(QString::number(CRiskZoneForm::IDC_CANCEL))->click();
    });
    EXPECT_FALSE(factory.EditAccessPointData(nullptr, document, *edited, background));
    EXPECT_EQ(edited->GetMachineInfo(stored), 1);

    const auto form3 = onNextForm([](CRiskZoneForm& opened) {
        opened.findChild<QCheckBox*>(QString::number(CRiskZoneForm::IDC_DEFINESMACHINE))->click();
        opened.findChild<QPushButton*>(QString::number(CRiskZoneForm::IDC_OK))->click();
    });
    EXPECT_TRUE(factory.EditAccessPointData(nullptr, document, *edited, background));
    EXPECT_EQ(edited->GetMachineInfo(stored), 0);
}

} // namespace
