#include "DesktopLinkRecorder.h"
#include "MainFrameFixture.h"
#include "WaitUntil.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

#include <optional>

namespace {

// A desktop opener that takes far longer than this has hung; the bound only ends the test.
constexpr int OpenerEndsWithinMs = 60000;

struct HelpDocument
{
    int command;
    const char* file;
    const char* missingText;
};
const HelpDocument HelpDocuments[] = {
    {32894, "Qentar User Manual v7.5.pdf",
     "The PDF manual for this version of Qentar is not present in the program folder. Failed to open the manual."},
    {33012, "QentarQuickStartGuide.pdf", "Quick start guide file not found!"},
};

} // namespace

// The Help menu's documents, opened by the desktop's opener that the test puts first on PATH:
// one that records the file it was given and ends with the status the test sets.
class MainFrameHelpDocumentsTest : public MainFrameFixture
{
protected:
    void SetUp() override
    {
        MainFrameFixture::SetUp();
        ASSERT_TRUE(m_bin.isValid());
        m_savedPath = qEnvironmentVariableIsSet("PATH") ? std::optional(qgetenv("PATH")) : std::nullopt;
        makeFrameWithMainMenu();
    }
    void TearDown() override
    {
        frame.reset();
        m_savedPath ? qputenv("PATH", *m_savedPath) : qunsetenv("PATH");
        MainFrameFixture::TearDown();
    }

    // The desktop's opener, alone on PATH, ending with the status.
    void useOpener(int exitStatus)
    {
        QFile opener(m_bin.filePath(QStringLiteral("xdg-open")));
        ASSERT_TRUE(opener.open(QIODevice::WriteOnly | QIODevice::Truncate));
        opener.write(QStringLiteral("#!/bin/sh\nprintf '%s' \"$1\" > '%1.part' && /bin/mv '%1.part' '%1'\nexit %2\n")
                         .arg(openedFile())
                         .arg(exitStatus)
                         .toLocal8Bit());
        opener.close();
        ASSERT_TRUE(opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QFile::remove(openedFile());
        qputenv("PATH", QFile::encodeName(m_bin.path()));
    }
    QString openedFile() const { return m_bin.filePath(QStringLiteral("opened")); }
    // The file the opener was handed, once it ran.
    QString openerWasGiven() const
    {
        QFile opened(openedFile());
        return opened.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(opened.readAll()) : QString();
    }

    QString placeDocument(const HelpDocument& document) const
    {
        const QString path = QDir(host->GetProgramFolder()).filePath(QString::fromLatin1(document.file));
        QFile pdf(path);
        EXPECT_TRUE(pdf.open(QIODevice::WriteOnly));
        pdf.write("%PDF-1.4\n");
        return path;
    }

    // The command chosen from the Help menu.
    void choose(const HelpDocument& document)
    {
        const QList<QAction*> items = frame->GetCommandActions(document.command);
        ASSERT_FALSE(items.isEmpty()) << document.file;
        frame->UpdateCommandUI();
        ASSERT_TRUE(items.front()->isEnabled()) << document.file;
        items.front()->trigger();
    }

private:
    QTemporaryDir m_bin;
    std::optional<QByteArray> m_savedPath;
};

TEST_F(MainFrameHelpDocumentsTest, ADocumentTheDesktopOpensIsHandedToItAndNothingIsSaid)
{
    for (const HelpDocument& document : HelpDocuments) {
        SCOPED_TRACE(document.file);
        const QString path = placeDocument(document);
        useOpener(0);
        host->boxes.clear();
        choose(document);
        ASSERT_TRUE(WaitUntil([&] { return !openerWasGiven().isEmpty(); }, OpenerEndsWithinMs)) << "the opener";
        EXPECT_EQ(openerWasGiven(), path);
        // The opener's end is heard before the test looks for a message.
        QCoreApplication::processEvents();
        EXPECT_TRUE(WaitUntil([&] { return frame->findChildren<QProcess*>().isEmpty(); }, OpenerEndsWithinMs));
        EXPECT_TRUE(host->boxes.empty());
    }
}

TEST_F(MainFrameHelpDocumentsTest, ADocumentNoProgramOpensIsNamedWithItsPath)
{
    for (const HelpDocument& document : HelpDocuments) {
        SCOPED_TRACE(document.file);
        const QString path = placeDocument(document);
        // xdg-open's status when no application takes the file's type.
        useOpener(3);
        host->boxes.clear();
        choose(document);
        ASSERT_TRUE(WaitUntil([&] { return !host->boxes.empty(); }, OpenerEndsWithinMs)) << "the message";
        ASSERT_EQ(host->boxes.size(), 1u);
        EXPECT_EQ(openerWasGiven(), path);
        EXPECT_EQ(host->boxes[0].prompt, QStringLiteral("No program on this computer could open the document:\n\n%1\n\n"
                                                        "Install a PDF viewer, or set one as the desktop's default "
                                                        "application for PDF files.")
                                             .arg(path));
        EXPECT_EQ(host->boxes[0].style & MsgBox::MB_ICONMASK, unsigned(MsgBox::MB_ICONEXCLAMATION));
    }
}

TEST_F(MainFrameHelpDocumentsTest, AMissingDocumentIsNamedWithItsPathAndNothingIsStarted)
{
    insert("MOVREK_UI", {{"MSG_MANUALNOTFOUND", "Das Handbuch fehlt."}});
    const QString translated[] = {QStringLiteral("Das Handbuch fehlt."), QString::fromLatin1(HelpDocuments[1].missingText)};
    for (size_t i = 0; i < std::size(HelpDocuments); ++i) {
        const HelpDocument& document = HelpDocuments[i];
        SCOPED_TRACE(document.file);
        const QDir program(host->GetProgramFolder());
        const QString path = program.filePath(QString::fromLatin1(document.file));
        // No file at all, then a folder of the document's name, which is no document either.
        for (const bool folder : {false, true}) {
            if (folder)
                ASSERT_TRUE(program.mkdir(QString::fromLatin1(document.file)));
            useOpener(0);
            host->boxes.clear();
            choose(document);
            ASSERT_EQ(host->boxes.size(), 1u);
            EXPECT_EQ(host->boxes[0].prompt, translated[i] + QStringLiteral("\n\n") + path);
            EXPECT_EQ(host->boxes[0].style & MsgBox::MB_ICONMASK, unsigned(MsgBox::MB_ICONEXCLAMATION));
            EXPECT_TRUE(frame->findChildren<QProcess*>().isEmpty());
            EXPECT_FALSE(QFile::exists(openedFile()));
        }
    }
}

TEST_F(MainFrameHelpDocumentsTest, WithoutTheDesktopsOpenerTheDocumentGoesToQtsHandler)
{
    DesktopLinkRecorder desktop({QStringLiteral("file")});
    qputenv("PATH", QFile::encodeName(QDir(host->GetProgramFolder()).filePath(QStringLiteral("none"))));
    const HelpDocument& document = HelpDocuments[0];
    const QString path = placeDocument(document);
    host->boxes.clear();
    choose(document);
    EXPECT_EQ(desktop.opened, QList<QUrl>{QUrl::fromLocalFile(path)});
    EXPECT_TRUE(host->boxes.empty());
}
