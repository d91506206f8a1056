#include "MainFrameFixture.h"
#include "PrintingTestSupport.h"
#include "app/CViewPrinter.h"
#include "riskui/CAnalisysView.h"

#include <QAction>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
const int FramePrintCommands[] = {RiskAssessmentUI::CAnalisysView::cmdFilePrint,
                                  RiskAssessmentUI::CAnalisysView::cmdFilePrintDirect,
                                  RiskAssessmentUI::CAnalisysView::cmdFilePrintPreview};
constexpr int FrameAnalysisViewCommand = 12;
} // namespace

class MainFramePrintingTest : public MainFrameFixture
{
protected:
    void SetUp() override
    {
        MainFrameFixture::SetUp();
        // The File menu's items follow the commands' rules.
        makeFrameWithMainMenu();
        frame->show();
        frame->GetAnalisysView()->GetPrinter().SetDefaultPrinter([this](QPrinter& printer) {
            PrintToPdfFile(printer, pdfPath);
            return true;
        });
    }
    QTemporaryDir folder;
    const QString pdfPath = folder.filePath(QStringLiteral("frame.pdf"));
};

TEST_F(MainFramePrintingTest, PrintingIsOnWhileTheAnalysisViewShowsAnOpenProject)
{
    struct Case
    {
        bool document;
        int shownView;
        bool enabled;
    };
    const Case cases[] = {
        // project open, main view shown -> printing enabled
        {true, FrameAnalysisViewCommand, true},
        {false, FrameAnalysisViewCommand, false},
        {true, 10, false},
        {true, 11, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << "document " << test.document << " view " << test.shownView);
        frame->SetActiveDocument(&document);
        frame->OnSelectView(test.shownView);
        frame->SetActiveDocument(test.document ? &document : nullptr);
        frame->UpdateCommandUI();
        for (int command : FramePrintCommands) {
            const CMainFrame::CommandState state = frame->GetCommandState(command);
            EXPECT_TRUE(state.ruled) << command;
            EXPECT_EQ(state.enabled, test.enabled) << command;
        }
        for (int command : {RiskAssessmentUI::CAnalisysView::cmdFilePrint,
                            RiskAssessmentUI::CAnalisysView::cmdFilePrintPreview}) {
            const QList<QAction*> items = frame->GetCommandActions(command);
            ASSERT_EQ(items.size(), 1) << command;
            EXPECT_EQ(items[0]->isEnabled(), test.enabled) << command;
        }
    }
}

TEST_F(MainFramePrintingTest, TheFileMenuOffersPrintDirectAndPreviewBeforePrintSetup)
{
    QMenu* file = mainMenu->actions().value(0)->menu();
    ASSERT_NE(file, nullptr);
    QStringList texts;
    for (const QAction* item : file->actions())
        if (!item->isSeparator())
            texts << item->text();
    const qsizetype print = texts.indexOf(QStringLiteral("&Print..."));
    ASSERT_GE(print, 0) << texts.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(texts.value(print + 1), QStringLiteral("Print &Direct"));
    EXPECT_EQ(texts.value(print + 2), QStringLiteral("Print Pre&view"));
    EXPECT_EQ(texts.value(print + 3), QStringLiteral("P&rint Setup..."));
}

TEST_F(MainFramePrintingTest, TheFramesPrintCommandReachesTheAnalysisViewOnlyWhileItShows)
{
    frame->SetActiveDocument(&document);
    frame->OnSelectView(10);
    frame->OnCommand(RiskAssessmentUI::CAnalisysView::cmdFilePrintDirect);
    EXPECT_FALSE(QFileInfo::exists(pdfPath));

    frame->OnSelectView(FrameAnalysisViewCommand);
    frame->OnCommand(RiskAssessmentUI::CAnalisysView::cmdFilePrintDirect);
    EXPECT_EQ(PdfPageCount(pdfPath), 1);
}
