#include "DesktopLinkRecorder.h"
#include "MainFrameFixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QUrl>

class MainFrameHelpDocumentsTest : public MainFrameFixture
{
protected:
    void SetUp() override
    {
        MainFrameFixture::SetUp();
        makeFrame();
    }
    void TearDown() override
    {
        frame.reset();
        MainFrameFixture::TearDown();
    }
};

TEST_F(MainFrameHelpDocumentsTest, HelpCommandsOpenTheirPdfFromTheProgramFolderOnlyWhenItIsAFile)
{
    const std::pair<int, const char*> documents[] = {
        {32894, "Qentar User Manual v7.5.pdf"},
        {33012, "QentarQuickStartGuide.pdf"},
    };
    DesktopLinkRecorder desktop({QStringLiteral("file")});
    for (const auto& [command, name] : documents) {
        SCOPED_TRACE(name);
        const QDir program(host->GetProgramFolder());
        const QString path = program.filePath(QString::fromLatin1(name));
        QFile pdf(path);
        ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
        pdf.write("%PDF-1.4\n");
        pdf.close();
        host->boxes.clear();
        desktop.opened.clear();

        frame->OnCommand(command);
        EXPECT_EQ(desktop.opened, QList<QUrl>{QUrl::fromLocalFile(path)});
        EXPECT_TRUE(host->boxes.empty());

        // A folder of the document's name is no document: the command says so and opens nothing.
        ASSERT_TRUE(QFile::remove(path));
        ASSERT_TRUE(program.mkdir(QString::fromLatin1(name)));
        frame->OnCommand(command);
        EXPECT_EQ(desktop.opened.size(), 1);
        EXPECT_EQ(host->boxes.size(), 1u);
    }
}
