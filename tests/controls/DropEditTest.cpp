#include "controls/CDropEdit.h"
#include "controls/CStaticFontOutline.h"

#include "PaddedFile.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QPainterPath>
#include <QTemporaryDir>
#include <QUrl>

#include <sys/stat.h>

namespace {

struct DropFolder
{
    DropFolder()
    {
        write("notes.txt", "Guard\nnotes \xc3\xa4");
        write("NOTES.TXT", "upper");
        write("report.pdf", "%PDF");
        write("old.txt", "caf\xe9");
        QDir(root()).mkdir("folder");
        QFile::link(path("notes.txt"), path("shortcut"));
        QFile::link(path("gone.txt"), path("dangling"));
        ::mkfifo(QFile::encodeName(path("pipe.txt")).constData(), 0600);
        write("large.txt", "Guard");
        EXPECT_TRUE(padFileTo(path("large.txt"), (qint64(16) << 20) + 1));
    }
    QString root() const { return dir.path(); }
    QString path(const QString& name) const { return dir.filePath(name); }
    void write(const QString& name, const QByteArray& bytes) const
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QList<QUrl> urls(const QStringList& names) const
    {
        QList<QUrl> list;
        for (const QString& name : names)
            list << QUrl::fromLocalFile(path(name));
        return list;
    }

    QTemporaryDir dir;
};

} // namespace

TEST(DropEdit, ShowsContentsPathsOrNothingAsTheDroppedItemIs)
{
    DropFolder files;
    ASSERT_TRUE(files.dir.isValid());
    const QString kept = QStringLiteral("kept");
    struct DropCase { QStringList names; bool folders; QString shown; };
    const DropCase cases[] = {
        {{"notes.txt"}, false, QStringLiteral("Guard\nnotes ä")},
        {{"NOTES.TXT"}, false, files.path("NOTES.TXT")},
        {{"shortcut"}, false, QStringLiteral("Guard\nnotes ä")},
        {{"old.txt"}, false, QStringLiteral("café")},
        {{"report.pdf"}, false, files.path("report.pdf")},
        {{"report.pdf", "notes.txt"}, false, files.path("report.pdf")},
        {{"folder"}, false, kept},
        {{"folder"}, true, files.path("folder")},
        {{"notes.txt"}, true, kept},
        {{"missing.txt"}, false, kept},
        {{"dangling"}, false, kept},
        {{"pipe.txt"}, false, kept},
        {{"large.txt"}, false, kept},
        {{}, false, kept},
    };
    for (const DropCase& c : cases) {
        CDropEdit edit;
        edit.setPlainText(kept);
        edit.SetAcceptFolders(c.folders);
        edit.OnDropFiles(files.urls(c.names));
        EXPECT_EQ(edit.toPlainText(), c.shown) << c.names.join(',').toStdString() << " folders " << c.folders;
    }
    CDropEdit web;
    web.setPlainText(kept);
    web.OnDropFiles({QUrl(QStringLiteral("https://127.0.0.1/notes.txt"))});
    EXPECT_EQ(web.toPlainText(), kept);
}

TEST(DropEdit, TakesUriListDropsFromTheDesktop)
{
    DropFolder files;
    CDropEdit edit;
    edit.resize(200, 100);
    edit.show();
    QMimeData data;
    data.setUrls(files.urls({"notes.txt"}));
    const QPoint at(20, 20);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edit.viewport(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edit.viewport(), &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("Guard\nnotes ä"));
}

TEST(StaticFontOutline, DrawsFilledGlyphsEdgedInTheOutlineColour)
{
    CustomUICtrls::CStaticFontOutline label;
    QPalette colours = label.palette();
    colours.setColor(QPalette::Button, QColor(0, 128, 0));
    label.setPalette(colours);
    QFont big = label.font();
    big.setPixelSize(60);
    big.setBold(true);
    label.setFont(big);
    label.setText(QStringLiteral("HI"));
    label.resize(160, 90);
    EXPECT_EQ(label.FillColor(), label.palette().color(QPalette::WindowText));
    label.SetColors(QColor(255, 255, 255), QColor(0, 0, 0));

    const QImage shot = label.grab().toImage();
    EXPECT_EQ(shot.pixelColor(shot.width() - 1, shot.height() - 1), QColor(0, 128, 0));
    int white = 0;
    int black = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            white += shot.pixelColor(x, y) == QColor(255, 255, 255);
            black += shot.pixelColor(x, y) == QColor(0, 0, 0);
        }
    EXPECT_GT(white, 100);
    EXPECT_GT(black, 50);
    // Every white pixel lies inside a glyph, and so does the glyphs' black edge.
    const QPainterPath glyphs = label.TextPath(QRectF(label.rect()));
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            if (shot.pixelColor(x, y) == QColor(255, 255, 255)) {
                ASSERT_TRUE(glyphs.intersects(QRectF(x - 1, y - 1, 3, 3))) << x << "," << y;
            }
        }
    }
}

TEST(StaticFontOutline, WrapsTheTextAtTheControlsWidth)
{
    CustomUICtrls::CStaticFontOutline label;
    label.setText(QStringLiteral("Safety distance to the danger zone"));
    const QRectF wide = label.TextPath(QRectF(0, 0, 2000, 500)).boundingRect();
    const QRectF narrow = label.TextPath(QRectF(0, 0, 80, 500)).boundingRect();
    EXPECT_LT(narrow.width(), 81);
    EXPECT_GT(narrow.height(), 2 * wide.height());
}
