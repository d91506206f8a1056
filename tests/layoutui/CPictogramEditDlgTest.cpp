#include "PictureSamples.h"
#include "RecordingApp.h"
#include "ScriptedFileChooser.h"
#include "controls/CEditClearButton.h"
#include "controls/CMFCButtonEx.h"
#include "controls/CStaticPicture.h"
#include "controls/IBrowseDialogs.h"
#include "document/CMovrekDoc.h"
#include "layout/CLayoutPictogram.h"
#include "layoutui/CPictogramEditDlg.h"
#include "platform/MessageBoxStyles.h"
#include "riskdata/CRiskZone.h"
#include "serialization/CPicture.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>

#include <deque>
#include <gtest/gtest.h>

using LayoutMatrixSpace::CLayoutPictogram;
using LayoutMatrixUI::CPictogramEditDlg;

namespace {

// Records each reduction as "WxH" and refuses it when told to.
struct PictogramApp : RecordingApp
{
    bool refuseReduction = false;
    QStringList reductions;
    CPicture* ResizePicture(CPicture* picture, int maxWidth, int maxHeight, bool ask) override
    {
        reductions << QStringLiteral("%1x%2%3").arg(maxWidth).arg(maxHeight).arg(ask ? " ask" : "");
        return refuseReduction ? nullptr : picture;
    }
};

// A project with access points 3 "Press" and 12 "Robot cell" and a pictogram on 12 with a
// 4 x 3 picture of its own.
class PictogramEditDlgTest : public testing::Test
{
protected:
    PictogramEditDlgTest()
    {
        for (const auto& [id, name] : {std::pair{3, "Press"}, std::pair{12, "Robot cell"}}) {
            auto point = std::make_unique<RisksAssessmentSpace::CRiskZone>();
            point->SetID(id);
            point->SetDescription(QString::fromLatin1(name));
            document.GetAccessPointsArray().Add(std::move(point));
        }
        pictogram.SetDescription(QStringLiteral("Wear ear protection"));
        pictogram.SetLocation(QStringLiteral("Hall 2"));
        pictogram.SetAccessPointId(12, 0);
        pictogram.SetPicture(std::make_unique<CPicture>(testBitmap()));
        app.userImageFolder = QStringLiteral("/pictures/of/user");
        app.texts[{QStringLiteral("MOVREK_UI"), QStringLiteral("FILE_FILTER_PIC")}] =
            QStringLiteral("Pictures|*.png||");
    }

    void open()
    {
        dialog.SetElement(&pictogram);
        dialog.SetDocument(&document);
        dialog.OnInitDialog();
    }
    template <class Widget>
    Widget* ctrl(int id)
    {
        return dialog.findChild<Widget*>(QString::number(id));
    }
    QComboBox* accessPoints() { return ctrl<QComboBox>(CPictogramEditDlg::IDC_ACCESSPOINT); }
    const CustomUICtrls::CStaticPicture* frame()
    {
        return ctrl<CustomUICtrls::CStaticPicture>(CPictogramEditDlg::IDC_PICTURE);
    }
    QSize shownSize() { return frame()->GetPicture()->GetBitmap().size(); }
    // A picture file of that size in the test's folder.
    QString pictureFile(const QString& name, QSize size)
    {
        const QString path = folder.filePath(name);
        EXPECT_TRUE(testBitmap(size.width(), size.height()).save(path, "PNG"));
        return path;
    }
    void loadPicture(const QString& answer)
    {
        files.answers.push_back(answer);
        ctrl<CustomUICtrls::CMFCButtonEx>(CPictogramEditDlg::IDC_LOADPICTURE)->click();
    }

    PictogramApp app;
    ScriptedFileChooser files;
    QTemporaryDir folder;
    CMovrekDoc document;
    CLayoutPictogram pictogram;
    CPictogramEditDlg dialog;
};

TEST_F(PictogramEditDlgTest, OpensOnThePictogramAndOkGivesTheEdits)
{
    open();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Pictogram editor"));
    auto* description = ctrl<CustomUICtrls::CEditClearButton>(CPictogramEditDlg::IDC_DESCRIPTION);
    auto* location = ctrl<CustomUICtrls::CEditClearButton>(CPictogramEditDlg::IDC_LOCATION);
    EXPECT_EQ(description->text(), QStringLiteral("Wear ear protection"));
    EXPECT_EQ(description->maxLength(), 255);
    EXPECT_EQ(location->text(), QStringLiteral("Hall 2"));
    QStringList entries;
    QList<int> ids;
    for (int i = 0; i < accessPoints()->count(); ++i) {
        entries << accessPoints()->itemText(i);
        ids << accessPoints()->itemData(i).toInt();
    }
    EXPECT_EQ(entries, (QStringList{"<Not assigned>", "03 - Press", "12 - Robot cell"}));
    EXPECT_EQ(ids, (QList<int>{-1, 3, 12}));
    EXPECT_EQ(accessPoints()->currentIndex(), 2);
    EXPECT_EQ(dialog.GetAccessPointId(), 12);
    EXPECT_EQ(shownSize(), QSize(4, 3));

    description->setText(QStringLiteral("Wear goggles"));
    location->setText(QStringLiteral("Hall 3"));
    accessPoints()->setCurrentIndex(1);
    ctrl<CustomUICtrls::CMFCButtonEx>(CPictogramEditDlg::IDC_OK)->click();

    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.GetDescription(), QStringLiteral("Wear goggles"));
    EXPECT_EQ(dialog.GetLocation(), QStringLiteral("Hall 3"));
    EXPECT_EQ(dialog.GetAccessPointId(), 3);
    EXPECT_EQ(dialog.GetPicture(), nullptr);
    // The pictogram is the caller's to change.
    EXPECT_EQ(pictogram.GetDescription(), QStringLiteral("Wear ear protection"));
    EXPECT_EQ(pictogram.GetAccessPointId(), 12);
}

TEST_F(PictogramEditDlgTest, APictogramWithoutAKnownAccessPointGivesNone)
{
    for (const auto& [accessPoint, entry] : {std::pair{-1, 0}, std::pair{7, -1}}) {
        CPictogramEditDlg edit;
        pictogram.SetAccessPointId(accessPoint, 0);
        edit.SetElement(&pictogram);
        edit.SetDocument(&document);
        edit.OnInitDialog();
        EXPECT_EQ(edit.findChild<QComboBox*>(QStringLiteral("1013"))->currentIndex(), entry) << accessPoint;
        edit.accept();
        EXPECT_EQ(edit.GetAccessPointId(), -1) << accessPoint;
    }
}

TEST_F(PictogramEditDlgTest, FoundTextsReplaceTheTemplates)
{
    const QString ui = QStringLiteral("RODEDEZAV_UI");
    app.texts[{ui, QStringLiteral("CAPTION_PICTOGRAMDLG")}] = QStringLiteral("Piktogramm");
    app.texts[{ui, QStringLiteral("COL_LOC")}] = QStringLiteral("Ort");
    app.texts[{ui, QStringLiteral("COL_ZONE")}] = QStringLiteral("Zugang");
    app.texts[{ui, QStringLiteral("ZONE_NONE")}] = QStringLiteral("<Keiner>");
    app.texts[{QStringLiteral("MOVREK_UI"), QStringLiteral("CANCEL_BUTTON")}] = QStringLiteral("Abbrechen");
    open();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Piktogramm"));
    EXPECT_EQ(ctrl<QLabel>(CPictogramEditDlg::IDC_DESCRIPTIONLABEL)->text(), QStringLiteral("Description:"));
    EXPECT_EQ(ctrl<QLabel>(CPictogramEditDlg::IDC_LOCATIONLABEL)->text(), QStringLiteral("Ort:"));
    EXPECT_EQ(ctrl<QLabel>(CPictogramEditDlg::IDC_ACCESSPOINTLABEL)->text(), QStringLiteral("Zugang:"));
    EXPECT_EQ(accessPoints()->itemText(0), QStringLiteral("<Keiner>"));
    EXPECT_EQ(ctrl<CustomUICtrls::CMFCButtonEx>(CPictogramEditDlg::IDC_OK)->text(), QStringLiteral("OK"));
    EXPECT_EQ(ctrl<CustomUICtrls::CMFCButtonEx>(CPictogramEditDlg::IDC_CANCEL)->text(), QStringLiteral("Abbrechen"));
}

TEST_F(PictogramEditDlgTest, ALoadedPictureIsReducedShownAndReplacedByTheNext)
{
    ASSERT_TRUE(folder.isValid());
    open();
    loadPicture(pictureFile(QStringLiteral("first.png"), QSize(40, 30)));
    EXPECT_EQ(files.request.filter, QStringLiteral("Pictures|*.png||"));
    EXPECT_EQ(files.request.initialDirectory, QStringLiteral("/pictures/of/user"));
    EXPECT_EQ(app.reductions, QStringList{"320x240"});
    ASSERT_NE(dialog.GetPicture(), nullptr);
    EXPECT_EQ(dialog.GetPicture()->GetBitmap().size(), QSize(40, 30));
    EXPECT_EQ(shownSize(), QSize(40, 30));

    loadPicture(pictureFile(QStringLiteral("second.png"), QSize(8, 6)));
    ASSERT_NE(dialog.GetPicture(), nullptr);
    EXPECT_EQ(dialog.GetPicture()->GetBitmap().size(), QSize(8, 6));
    EXPECT_EQ(shownSize(), QSize(8, 6));

    dialog.accept();
    std::unique_ptr<CPicture> taken = dialog.TakePicture();
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(taken->GetBitmap().size(), QSize(8, 6));
    EXPECT_EQ(dialog.GetPicture(), nullptr);
}

TEST_F(PictogramEditDlgTest, NoPictureRemainsWhenTheFileFailsOrIsNotChosen)
{
    ASSERT_TRUE(folder.isValid());
    const QString damaged = folder.filePath(QStringLiteral("damaged.png"));
    QFile file(damaged);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();
    struct Case
    {
        QString answer;
        size_t boxes;
    };
    for (const Case& entry : {Case{damaged, 1}, Case{QString(), 0}}) {
        app.boxes.clear();
        CPictogramEditDlg edit;
        edit.SetElement(&pictogram);
        edit.OnInitDialog();
        files.answers = {pictureFile(QStringLiteral("good.png"), QSize(5, 5)), entry.answer};
        auto* load = edit.findChild<CustomUICtrls::CMFCButtonEx*>(QStringLiteral("1003"));
        load->click();
        ASSERT_NE(edit.GetPicture(), nullptr);
        load->click();
        EXPECT_EQ(edit.GetPicture(), nullptr) << entry.answer.toStdString();
        EXPECT_TRUE(edit.findChild<CustomUICtrls::CStaticPicture*>(QStringLiteral("1094"))->IsEmpty()) << entry.answer.toStdString();
        ASSERT_EQ(app.boxes.size(), entry.boxes) << entry.answer.toStdString();
        if (entry.boxes) {
            EXPECT_EQ(app.boxes[0].prompt, QStringLiteral("ERROR: Could not load image file."));
            EXPECT_TRUE(app.boxes[0].style & MsgBox::MB_ICONEXCLAMATION);
        }
    }
}

TEST_F(PictogramEditDlgTest, ARefusedReductionLeavesNoPicture)
{
    ASSERT_TRUE(folder.isValid());
    app.refuseReduction = true;
    open();
    loadPicture(pictureFile(QStringLiteral("huge.png"), QSize(20, 20)));
    EXPECT_EQ(app.reductions.size(), 1);
    EXPECT_EQ(dialog.GetPicture(), nullptr);
    EXPECT_TRUE(frame()->IsEmpty());
}

TEST_F(PictogramEditDlgTest, CancelDropsTheLoadedPictureAndLeavesThePictogramsOwn)
{
    ASSERT_TRUE(folder.isValid());
    bool loaded = false;
    dialog.SetElement(&pictogram);
    dialog.SetDocument(&document);
    QTimer::singleShot(0, &dialog, [&] {
        loadPicture(pictureFile(QStringLiteral("new.png"), QSize(9, 9)));
        loaded = dialog.GetPicture() != nullptr;
        ctrl<CustomUICtrls::CMFCButtonEx>(CPictogramEditDlg::IDC_CANCEL)->click();
    });
    EXPECT_EQ(dialog.DoModal(), MsgBox::IDCANCEL);
    EXPECT_TRUE(loaded);
    EXPECT_EQ(dialog.GetPicture(), nullptr);
    EXPECT_TRUE(frame()->IsEmpty());
    ASSERT_NE(pictogram.GetPicture(), nullptr);
    EXPECT_TRUE(samePixels(pictogram.GetPicture()->GetBitmap(), testBitmap()));
}

} // namespace
