#include "FakeMedia.h"
#include "MainFrameFixture.h"
#include "NextModalDialog.h"
#include "media/dialogs/CCameraCaptureDlg.h"
#include "layoutui/CLayoutViewBasic.h"
#include "layoutui/CPLCsDbManager.h"
#include "riskdata/CRiskZone.h"
#include "riskui/CCalculadoraAngularDlg.h"
#include "riskui/CZoneSelectorDlg.h"

#include <QAction>
#include <QCoreApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A layout view that notes the access points it is asked to preview.
class PreviewLayoutView : public LayoutMatrixUI::CLayoutViewBasic
{
public:
    using CLayoutViewBasic::CLayoutViewBasic;
    void ChangeSelAccessPoint(RisksAssessmentSpace::CRiskZone* point) override { previewed.push_back(point); }
    std::vector<RisksAssessmentSpace::CRiskZone*> previewed;
};

} // namespace

class MainFrameDialogsTest : public MainFrameFixture
{
protected:
    void SetUp() override
    {
        MainFrameFixture::SetUp();
        makeFrame();
        frame->show();
    }
    void TearDown() override
    {
        frame.reset();
        host->SetMenus(nullptr, nullptr);
        MainFrameFixture::TearDown();
    }
};

TEST_F(MainFrameDialogsTest, TheSpeedCalculatorCommandOpensTheCalculatorWithTheDirectionFree)
{
    const NextModalDialog<RiskAssessmentUI::CCalculadoraAngularDlg> user([](RiskAssessmentUI::CCalculadoraAngularDlg& dialog) {
        EXPECT_TRUE(dialog.findChild<QWidget*>(QStringLiteral("1009"))->isEnabled());
        dialog.reject();
    });
    frame->OnCommand(33067);
}

TEST_F(MainFrameDialogsTest, CaptureVideoOpensTheWebcamWithTheRecordingButtons)
{
    ScopedFakeMedia media;
    const NextModalDialog<CCameraCaptureDlg> user([](CCameraCaptureDlg& dialog) {
        for (int id : {1001, 1002, 1004, 2})
            EXPECT_TRUE(dialog.findChild<QWidget*>(QString::number(id))->isVisible()) << id;
        for (int id : {1005, 1006, 1007})
            EXPECT_FALSE(dialog.findChild<QWidget*>(QString::number(id))->isVisible()) << id;
        dialog.findChild<QPushButton*>(QStringLiteral("2"))->click();
    });
    frame->OnCommand(32946);
    EXPECT_EQ(media.camera.previewFormats.size(), 1u);
    EXPECT_FALSE(media.camera.previewing); // closing stops the preview
}

// Without a camera the menu command tells why and opens no window: neither a back end that
// cannot be made nor a camera that does not start leaves an empty webcam window behind.
TEST_F(MainFrameDialogsTest, CaptureVideoWithoutACameraTellsWhyAndOpensNoWindow)
{
    const struct
    {
        bool noBackEnd;
        const char* cause;
    } cases[] = {
        {true, "Could not instatiate capture manager"},
        {false, "Error initializing capture manager"},
    };
    makeFrameWithMainMenu();
    frame->show();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cause);
        ScopedFakeMedia media;
        media.camera.initializeFails = true;
        const CMediaBackends::CaptureFactory fake = c.noBackEnd
            ? CMediaBackends::SetCaptureFactory([]() -> std::unique_ptr<ICaptureManager> { return nullptr; })
            : CMediaBackends::CaptureFactory();
        host->boxes.clear();
        const NoModalDialog noCamera;
        const QList<QAction*> items = frame->GetCommandActions(32946);
        ASSERT_FALSE(items.isEmpty());
        frame->UpdateCommandUI();
        ASSERT_TRUE(items.front()->isEnabled());
        items.front()->trigger();
        QCoreApplication::processEvents();
        EXPECT_EQ(host->prompts(),
                  (std::vector<QString>{QString::fromLatin1(c.cause), QStringLiteral("No webcam capture device was found.")}));
        if (fake)
            CMediaBackends::SetCaptureFactory(fake);
    }
}

TEST_F(MainFrameDialogsTest, TheZoneSelectorPreviewsInTheActiveLayoutViewOnly)
{
    RisksAssessmentSpace::CAccessPoints points;
    for (int id : {1, 2}) {
        auto zone = std::make_unique<RisksAssessmentSpace::CRiskZone>();
        zone->SetID(id);
        zone->SetAccessPointType(2);
        points.Add(std::move(zone));
    }
    auto* view = new PreviewLayoutView(frame->GetMainView(PLDiagramCommand - 10));
    frame->SetActiveView(view);
    EXPECT_EQ(RiskAssessmentUI::CZoneSelectorDlg::GetActiveLayoutView(), view);

    RiskAssessmentUI::CZoneSelectorDlg dialog(frame.get());
    dialog.m_accessPoints = &points;
    dialog.show();
    auto* list = dialog.findChild<QComboBox*>(QStringLiteral("1536"));
    ASSERT_TRUE(list);
    EXPECT_TRUE(view->previewed.empty()); // opening selects without previewing
    list->setCurrentIndex(1);
    list->setCurrentIndex(0);
    EXPECT_EQ(view->previewed, (std::vector<RisksAssessmentSpace::CRiskZone*>{points.GetAt(1), points.GetAt(0)}));

    frame->SetActiveView(frame->GetMainView(0));
    EXPECT_EQ(RiskAssessmentUI::CZoneSelectorDlg::GetActiveLayoutView(), nullptr);
    list->setCurrentIndex(1);
    EXPECT_EQ(view->previewed.size(), 2u);
}

TEST_F(MainFrameDialogsTest, ThePLCDatabaseCommandOpensTheManagerOnTheApplicationsDatabase)
{
    const QString sample = QDir(builtProgramFolder()).filePath(QStringLiteral("PLCs/GenericPLCs.mdb"));
    QTemporaryDir folder;
    const QString copy = folder.filePath(QStringLiteral("plcs.mdb"));
    ASSERT_TRUE(QFile::copy(sample, copy));
    ASSERT_TRUE(host->GetPLCsDb().Open(copy));
    int manufacturers = -1;
    {
        const NextModalDialog<LayoutMatrixUI::CPLCsDbManager> user([&manufacturers](LayoutMatrixUI::CPLCsDbManager& manager) {
            manufacturers = manager.GetManufacturerCombo()->count();
            manager.OnBnClickedExit();
            manager.accept();
        });
        frame->OnCommand(CMainFrame::PLCsDatabaseCommand);
    }
    EXPECT_EQ(manufacturers, 2);
    EXPECT_FALSE(host->GetPLCsDb().IsOpen()) << "the manager worked on the application's database";
}
