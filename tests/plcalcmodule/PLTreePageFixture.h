#pragma once

#include "AppServicesFixture.h"
#include "ArchiveBytes.h"
#include "PLTreeFormFixture.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

// A node page over the PL tree of the test project, with the program's services over a
// language database (texts, messages, rights) and the file dialog scripted. The language
// database holds the picture errors and the rights message.
class PLTreePageTest : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        // The tree's test application came last and so is the one the language database is
        // found through until the services take over.
        tree.app.programFolder = dir.path();
        tree.app.userDataFolder = dir.filePath(QStringLiteral("data"));
        AppServicesFixture::SetUp();
        insert("PL_UI", {{"ERROR_IMAGELOAD", "Cannot show the picture"}, {"ERROR_IMAGELOAD2", "Cannot read the picture"}});
        insert("MOVREK_UI", {{"MSG_NORIGHTS", "Not yours to change"}});
        // The pages' tooltips are read from the language database by control id.
        exec(QStringLiteral("ALTER TABLE [MOVREK_UI_EN] ADD COLUMN NumID INTEGER;"));
        logOnEditor();
        g_pfnUIGetCtrlText = hostLookup;
        tree.document.SetDialogs(&dialogs);
        tree.document.SetModifiedFlag(false);
    }
    void TearDown() override { g_pfnUIGetCtrlText = nullptr; }

    static int hostLookup(const QString* section, const QString* key, QString* text)
    {
        return IAppInterface::instance()->GetUICtrlTxt(*section, *key, *text);
    }

    // The edit guard refuses: a certified project with an editor logged on, or a user who may
    // only view. No box shown yet; the file dialog would choose a picture.
    void loseTheRight(bool certified)
    {
        lockProject(tree.document, certified);
        host->boxes.clear();
        dialogs.openFile = writePicture(QStringLiteral("blue.png"));
    }

    // A small picture file of the fixture's folder.
    QString writePicture(const QString& name) const
    {
        QImage image(8, 6, QImage::Format_RGB32);
        image.fill(Qt::blue);
        const QString path = files.filePath(name);
        EXPECT_TRUE(image.save(path, "PNG"));
        return path;
    }

    // A file named as a picture that holds none.
    QString writeBrokenPicture() const
    {
        const QString path = files.filePath(QStringLiteral("broken.png"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("no picture here");
        return path;
    }

    DocumentTestHost::ScriptedDialogs dialogs;
    PLTreeFormSetup tree;
    QTemporaryDir files;
};
