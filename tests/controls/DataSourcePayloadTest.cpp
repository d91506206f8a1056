#include "controls/dragdrop/COleDataSourceEx.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QUrl>
#include <QtEndian>

namespace {

quint32 le32(const QByteArray& bytes, int offset)
{
    return qFromLittleEndian<quint32>(bytes.constData() + offset);
}

// The value of one "Name:0000000123" line of the CF_HTML header.
int htmlOffset(const QByteArray& block, const char* name)
{
    const int at = int(block.indexOf(QByteArray(name) + ':'));
    return at < 0 ? -1 : block.mid(at + int(qstrlen(name)) + 1, 10).toInt();
}

TEST(DataSourcePayload, CfHtmlOfABoldFragmentPointsExactlyAtTheFragment)
{
    const QByteArray block = COleDataSourceEx::MakeCfHtml(QStringLiteral("<b>bold \u00e9</b>"), nullptr);
    ASSERT_FALSE(block.isEmpty());
    EXPECT_TRUE(block.startsWith("Version:1.0\r\nStartHTML:0000000105\r\nEndHTML:"));
    EXPECT_EQ(block.indexOf("<!DOCTYPE"), COleDataSourceEx::HtmlHeaderSize);
    EXPECT_EQ(htmlOffset(block, "StartHTML"), 105);
    EXPECT_EQ(htmlOffset(block, "EndHTML"), block.size() - 1);
    EXPECT_EQ(block.back(), '\0');
    const int start = htmlOffset(block, "StartFragment");
    const int end = htmlOffset(block, "EndFragment");
    EXPECT_EQ(block.mid(start, end - start), QStringLiteral("<b>bold \u00e9</b>").toUtf8());
    EXPECT_EQ(block.mid(start - 22, 22), "<!--StartFragment-->\r\n");
    EXPECT_TRUE(block.mid(end).startsWith("<!--EndFragment-->\r\n</body>\r\n</html>\r\n"));
    EXPECT_TRUE(block.contains("<head>\r\n<meta http-equiv=\"content-type\" content=\"text/html; charset=utf-8\">\r\n"
                               "</head>\r\n<body>\r\n"));
    EXPECT_TRUE(block.contains("\"-//W3C//DTD HTML 4.01//EN\" \"http://www.w3.org/TR/html4/strict.dtd\""));
}

TEST(DataSourcePayload, CfHtmlOfADocumentMarksItsBody)
{
    const QString html = QStringLiteral("<html><head><title>t</title></head><BODY class=x>\n <p>p</p></body></html>");
    const QByteArray block = COleDataSourceEx::MakeCfHtml(html, nullptr);
    ASSERT_FALSE(block.isEmpty());
    const int start = htmlOffset(block, "StartFragment");
    const int end = htmlOffset(block, "EndFragment");
    EXPECT_EQ(block.mid(start, end - start), "<p>p</p>");
    EXPECT_EQ(block.mid(105, 12), "<html><head>");
    EXPECT_FALSE(block.contains("<!DOCTYPE"));
}

TEST(DataSourcePayload, CfHtmlRefusesDocumentsItCannotComplete)
{
    for (const char* html : {"<html><head></head><p>no body</p></html>", "<html><body>no head</body></html>",
                             "<head>open head<body>x</body>", "<body>no end"}) {
        SCOPED_TRACE(html);
        EXPECT_TRUE(COleDataSourceEx::MakeCfHtml(QString::fromLatin1(html), nullptr).isEmpty());
        COleDataSourceEx source;
        EXPECT_FALSE(source.CacheHtml(QString::fromLatin1(html), nullptr));
        EXPECT_TRUE(source.formats().isEmpty());
    }
}

TEST(DataSourcePayload, CfHtmlBodyCarriesTheWindowFont)
{
    QWidget window;
    QFont font(QStringLiteral("MS Shell Dlg 2"));
    font.setPointSizeF(9);
    font.setBold(true);
    font.setItalic(true);
    window.setFont(font);
    const QByteArray block = COleDataSourceEx::MakeCfHtml(QStringLiteral("x"), &window);
    EXPECT_TRUE(block.contains("<body style=\"font-family:'Tahoma',sans-serif; font-style:italic; "
                               "font-weight:700; font-size:9.0pt\">\r\n"))
        << block.constData();
}

TEST(DataSourcePayload, RtfEscapesTextAndDelimitsControlWords)
{
    const struct
    {
        const char16_t* text;
        const char* body;
    } cases[] = {
        {u"a{b}", " a\\{b\\}}"},
        {u"\tx", " \\tab x}"},
        {u"a\\b\r\nc", " a\\\\b\\par c}"},
        {u"\u2014 1", " \\emdash  1}"},
        {u"\u00e9a", " \\u233?a}"},
        {u"\u20ac", " \\u8364?}"},
        {u"\u00a0\u2011x", " \\~\\_x}"},
    };
    for (const auto& test : cases) {
        const QString text = QString::fromUtf16(test.text);
        SCOPED_TRACE(text.toStdString());
        const QString rtf = COleDataSourceEx::MakeRtf(text, nullptr);
        EXPECT_EQ(rtf, QStringLiteral("{\\rtf1\\ansi\\uc1\\pard") + QLatin1String(test.body));
    }
    EXPECT_TRUE(COleDataSourceEx::MakeRtf(QString(), nullptr).isEmpty());
}

TEST(DataSourcePayload, RtfNamesTheWindowFontAndSize)
{
    QWidget window;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(10.5);
    window.setFont(font);
    const QString rtf = COleDataSourceEx::MakeRtf(QStringLiteral("x"), &window);
    EXPECT_TRUE(rtf.contains(QLatin1String("{\\fonttbl{\\f0\\fnil\\fcharset0 DejaVu Sans;}}\\uc1\\pard\\f0\\fs21 x}")))
        << rtf.toStdString();
}

TEST(DataSourcePayload, PackedDibHeaders)
{
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(qRgb(1, 2, 3));
    image.setPixel(0, 0, qRgb(200, 100, 50));
    const QByteArray dib = COleDataSourceEx::CreateDib(image, false);
    EXPECT_EQ(le32(dib, 0), 40u);
    EXPECT_EQ(le32(dib, 16), 0u); // plain RGB
    EXPECT_EQ(dib.size(), 40 + 3 * 4 * 2);
    // Rows go bottom up: the top-left pixel opens the second row.
    EXPECT_EQ(dib.mid(40 + 12, 3), QByteArray("\x32\x64\xc8", 3));

    QImage alpha(5, 1, QImage::Format_ARGB32);
    alpha.fill(qRgba(10, 20, 30, 40));
    const QByteArray v5 = COleDataSourceEx::CreateDib(alpha, true);
    EXPECT_EQ(le32(v5, 0), 124u);
    EXPECT_EQ(le32(v5, 4), 5u);
    EXPECT_EQ(le32(v5, 8), 1u);
    EXPECT_EQ(qFromLittleEndian<quint16>(v5.constData() + 14), 32);
    EXPECT_EQ(le32(v5, 16), 3u); // bit fields
    EXPECT_EQ(le32(v5, 40), 0x00FF0000u);
    EXPECT_EQ(le32(v5, 44), 0x0000FF00u);
    EXPECT_EQ(le32(v5, 48), 0x000000FFu);
    EXPECT_EQ(v5.mid(56, 4), "BGRs");
    EXPECT_EQ(v5.size(), 124 + 12 + 5 * 4);

    QImage indexed(9, 1, QImage::Format_Indexed8);
    indexed.setColorTable({qRgb(255, 0, 0), qRgb(0, 0, 255)});
    indexed.fill(1);
    const QByteArray file = COleDataSourceEx::CreateDib(indexed, false, true);
    EXPECT_EQ(file.left(2), "BM");
    EXPECT_EQ(le32(file, 2), quint32(file.size()));
    EXPECT_EQ(le32(file, 10), 14u + 40 + 8);
    EXPECT_EQ(file.mid(14 + 40, 8), QByteArray("\0\0\xff\0\xff\0\0\0", 8));
    EXPECT_EQ(file.size(), 14 + 40 + 8 + 12); // 9 pixels of 8 bits make a 12-byte row
    // The file form is a BMP the desktop reads back.
    QImage back;
    EXPECT_TRUE(back.loadFromData(file, "BMP"));
    EXPECT_EQ(back.pixel(8, 0), qRgb(0, 0, 255));
}

TEST(DataSourcePayload, VirtualFilesAreDescribedAndWritten)
{
    const QByteArray bom("\xEF\xBB\xBF");
    const QByteArray text("0123456789");
    VirtualFileData first;
    first.SetBOM(bom);
    first.SetString(text);
    first.SetFileName(QStringLiteral("first.txt"));
    VirtualFileData second;
    second.SetFileName(QStringLiteral("empty.txt"));
    EXPECT_EQ(first.GetTotalSize(), 13u);

    COleDataSourceEx source;
    ASSERT_TRUE(source.CacheVirtualFiles({first, second}));
    EXPECT_EQ(source.data(COleDataSourceEx::FileContentsMime(0)), bom + text);
    EXPECT_TRUE(source.hasFormat(COleDataSourceEx::FileContentsMime(1)));
    EXPECT_FALSE(source.hasFormat(COleDataSourceEx::FileContentsMime(2)));

    const QByteArray wide = source.data(COleDataSourceEx::FormatMime(QStringLiteral("FileGroupDescriptorW")));
    ASSERT_EQ(wide.size(), 4 + 2 * 592);
    EXPECT_EQ(le32(wide, 0), 2u);
    EXPECT_EQ(le32(wide, 4), 0x44u);       // size and attributes
    EXPECT_EQ(le32(wide, 4 + 36), 0x80u);  // a normal file
    EXPECT_EQ(le32(wide, 4 + 68), 13u);
    EXPECT_EQ(wide.mid(4 + 72, 20), QByteArray("f\0i\0r\0s\0t\0.\0t\0x\0t\0\0\0", 20));
    EXPECT_EQ(le32(wide, 4 + 592), 0x04u); // an empty file has no size
    const QByteArray narrow = source.data(COleDataSourceEx::FormatMime(QStringLiteral("FileGroupDescriptor")));
    ASSERT_EQ(narrow.size(), 4 + 2 * 332);
    EXPECT_EQ(narrow.mid(4 + 332 + 72, 10), QByteArray("empty.txt\0", 10));

    ASSERT_EQ(source.urls().size(), 2);
    QFile written(source.urls().first().toLocalFile());
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), bom + text);
    EXPECT_EQ(QFileInfo(written).absolutePath(), QDir(source.VirtualFileFolder()).absolutePath());
}

TEST(DataSourcePayload, VirtualFileNamesStayInsideTheDragFolder)
{
    for (const char* name : {"../escape.txt", "a/b.txt", "..", "", "c:\\x.txt"}) {
        SCOPED_TRACE(name);
        VirtualFileData file;
        file.SetString("x");
        file.SetFileName(QString::fromLatin1(name));
        COleDataSourceEx source;
        EXPECT_FALSE(source.CacheVirtualFiles({file}));
        EXPECT_TRUE(source.formats().isEmpty());
    }
    VirtualFileData tooLong;
    tooLong.SetFileName(QString(260, u'n'));
    COleDataSourceEx source;
    EXPECT_FALSE(source.CacheVirtualFiles({tooLong}));
    EXPECT_TRUE(source.formats().isEmpty());
}

TEST(DataSourcePayload, PicturesAsFilesTakeTheEncoderOfTheirExtension)
{
    QImage image(8, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    const struct
    {
        const char* name;
        const char* reader;
    } cases[] = {{"a.PNG", "png"}, {"b.jpeg", "jpeg"}, {"c.tif", "tiff"}, {"d.txt", "bmp"}, {"", "bmp"}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        COleDataSourceEx source;
        ASSERT_TRUE(source.CacheBitmapAsFile(image, QString::fromLatin1(test.name)));
        const QByteArray bytes = source.data(COleDataSourceEx::FileContentsMime(0));
        QImage back;
        EXPECT_TRUE(back.loadFromData(bytes, test.reader));
        EXPECT_EQ(back.size(), image.size());
        const QByteArray descriptor = source.data(COleDataSourceEx::FormatMime(QStringLiteral("FileGroupDescriptorW")));
        EXPECT_EQ(le32(descriptor, 4 + 68), quint32(bytes.size()));
    }
    COleDataSourceEx gif;
    EXPECT_FALSE(gif.CacheBitmapAsFile(image, QStringLiteral("e.gif"))); // Qt has no GIF writer
    EXPECT_FALSE(gif.CacheMimeGif(image));
    EXPECT_TRUE(gif.formats().isEmpty());
}

TEST(DataSourcePayload, EncodersAreNamedByTheirFormat)
{
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::blue);
    for (const char* format : {"image/tiff", "TIFF", "tiff", "image/bmp", "image/x-windows-bmp", "Windows Bitmap",
                               "FileContents", "image/png", "png", "image/jpeg", "Jpeg"}) {
        SCOPED_TRACE(format);
        EXPECT_FALSE(COleDataSourceEx::EncodeImage(image, QString::fromLatin1(format)).isEmpty());
    }
    for (const char* format : {"IMAGE/PNG", "image/webp", "CSV"}) {
        SCOPED_TRACE(format);
        EXPECT_TRUE(COleDataSourceEx::EncodeImage(image, QString::fromLatin1(format)).isEmpty());
    }
}

TEST(DataSourcePayload, ScaleSizeTable)
{
    const struct
    {
        int scale;
        QSize in;
        QSize out;
    } cases[] = {
        {100, {200, 100}, {200, 100}}, {0, {200, 100}, {200, 100}},  {50, {200, 100}, {100, 50}},
        {-64, {200, 100}, {64, 32}},   {-64, {100, 200}, {32, 64}},  {-64, {40, 20}, {40, 20}},
        {150, {10, 10}, {15, 15}},
    };
    for (const auto& test : cases)
        EXPECT_EQ(COleDataSourceEx::ScaleSize(test.scale, test.in), test.out) << test.scale;

    QImage picture(200, 100, QImage::Format_RGB32);
    picture.fill(Qt::green);
    COleDataSourceEx source;
    ASSERT_TRUE(source.InitDragImage(picture, -64));
    EXPECT_EQ(source.DragImage().size(), QSize(64, 32));
    EXPECT_EQ(source.DragImageHotSpot(), QPoint(32, 16));
}

TEST(DataSourcePayload, DragImageColourKeyTurnsTransparentAndOffsetIsLimited)
{
    QImage picture(10, 10, QImage::Format_RGB32);
    picture.fill(Qt::white);
    picture.setPixel(5, 5, qRgb(0, 0, 0));
    COleDataSourceEx source;
    ASSERT_TRUE(source.SetDragImage(picture, QPoint(30, 3), Qt::white));
    const QImage image = source.DragImage().toImage();
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    EXPECT_EQ(image.pixel(5, 5), qRgb(0, 0, 0));
    EXPECT_EQ(source.DragImageHotSpot(), QPoint(10, 3));
    EXPECT_FALSE(source.SetDragImage(QImage()));
}

TEST(DataSourcePayload, TextsAndTheirCodePages)
{
    COleDataSourceEx source;
    EXPECT_FALSE(source.CacheText(QString()));
    EXPECT_TRUE(source.formats().isEmpty());
    EXPECT_TRUE(source.CacheText(QStringLiteral("caf\u00e9")));
    EXPECT_EQ(source.text(), QStringLiteral("caf\u00e9"));
    EXPECT_TRUE(source.CacheString(QStringLiteral("Own"), QStringLiteral("ab")));
    EXPECT_EQ(source.data(COleDataSourceEx::FormatMime(QStringLiteral("Own"))), QByteArray("a\0b\0\0\0", 6));
    EXPECT_TRUE(source.CacheMultiByte(QStringLiteral("Ascii"), QStringLiteral("caf\u00e9"), 20127));
    EXPECT_EQ(source.data(COleDataSourceEx::FormatMime(QStringLiteral("Ascii"))), QByteArray("caf?\0", 5));
    EXPECT_FALSE(source.CacheMultiByte(QStringLiteral("Greek"), QStringLiteral("x"), 1253));
    EXPECT_TRUE(source.CacheCsv(QStringLiteral("a;b\r\n")));
    EXPECT_EQ(source.data(QStringLiteral("text/csv")), "a;b\r\n");
    EXPECT_TRUE(source.CacheRtfFromText(QStringLiteral("x"), nullptr));
    EXPECT_EQ(source.data(QStringLiteral("text/rtf")), "{\\rtf1\\ansi\\uc1\\pard x}");
    EXPECT_TRUE(source.CacheHtml(QStringLiteral("<i>y</i>"), nullptr));
    EXPECT_TRUE(source.data(QStringLiteral("text/html")).contains("<!--StartFragment-->\r\n<i>y</i>"));
    EXPECT_FALSE(source.data(QStringLiteral("text/html")).startsWith("Version:"));
}

TEST(DataSourcePayload, RenderCallbackAnswersWhatIsNotCached)
{
    QWidget owner;
    QStringList asked;
    COleDataSourceEx source(&owner, [&](QWidget* window, COleDataSourceEx&, const QString& format, QByteArray& medium) {
        EXPECT_EQ(window, &owner);
        asked.append(format);
        if (format != QLatin1String("application/x-Late"))
            return false;
        medium = "rendered";
        return true;
    });
    source.CacheText(QStringLiteral("cached"));
    EXPECT_EQ(source.data(QStringLiteral("application/x-Late")), "rendered");
    EXPECT_TRUE(source.data(QStringLiteral("application/x-None")).isEmpty());
    EXPECT_EQ(source.text(), QStringLiteral("cached"));
    // Cached data never reaches the callback; text() may ask for its charset variant first.
    EXPECT_EQ(asked.mid(0, 2), QStringList({QStringLiteral("application/x-Late"), QStringLiteral("application/x-None")}));
    EXPECT_FALSE(asked.contains(QStringLiteral("text/plain")));
}

TEST(DataSourcePayload, ClipboardRoundTrip)
{
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::yellow);
    auto* source = new COleDataSourceEx;
    ASSERT_TRUE(source->CacheText(QStringLiteral("row 1")));
    ASSERT_TRUE(source->CacheBitmap(image, false));
    ASSERT_TRUE(source->CacheMimePng(image));
    QGuiApplication::clipboard()->setMimeData(source);

    const QMimeData* placed = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->text(), QStringLiteral("row 1"));
    EXPECT_EQ(le32(placed->data(COleDataSourceEx::FormatMime(QStringLiteral("DIBV5"))), 0), 124u);
    EXPECT_EQ(le32(placed->data(COleDataSourceEx::FormatMime(QStringLiteral("DIB"))), 0), 40u);
    QImage png;
    EXPECT_TRUE(png.loadFromData(placed->data(QStringLiteral("image/png")), "PNG"));
    EXPECT_EQ(png.pixel(3, 2), qRgb(255, 255, 0));
    EXPECT_EQ(qvariant_cast<QImage>(placed->imageData()).size(), QSize(4, 3));
    QGuiApplication::clipboard()->clear();
}
} // namespace

namespace {

TEST(DataSourceRendering, TextsGoByFormatAndFileContentsGetAByteOrderMark)
{
    const COleDataSourceEx source;
    const QString file = COleDataSourceEx::FileContentsMime(0);
    QByteArray medium;
    ASSERT_TRUE(source.RenderUnicode(file, QStringLiteral("ab"), medium));
    EXPECT_EQ(medium, QByteArray("\xFF\xFE" "a\0b\0", 6));
    ASSERT_TRUE(source.RenderUnicode(COleDataSourceEx::FormatMime(QStringLiteral("UnicodeText")), QStringLiteral("ab"), medium));
    EXPECT_EQ(medium, QByteArray("a\0b\0\0\0", 6));
    ASSERT_TRUE(source.RenderMultiByte(file, QStringLiteral("\u00e9"), 65001, medium));
    EXPECT_EQ(medium, QByteArray("\xEF\xBB\xBF\xC3\xA9"));
    ASSERT_TRUE(source.RenderMultiByte(file, QStringLiteral("\u00e9"), 1252, medium));
    EXPECT_EQ(medium, QByteArray("\xE9\0", 2));
    EXPECT_FALSE(source.RenderMultiByte(file, QStringLiteral("x"), 932, medium));
    ASSERT_TRUE(source.RenderHtml(file, QStringLiteral("<b>x</b>"), medium));
    EXPECT_EQ(medium, QByteArray("\xEF\xBB\xBF<b>x</b>"));

    ASSERT_TRUE(source.RenderText(COleDataSourceEx::FormatMime(QStringLiteral("HTML Format")), QStringLiteral("<b>x</b>"), medium));
    EXPECT_TRUE(medium.startsWith("Version:1.0\r\nStartHTML:0000000105"));
    ASSERT_TRUE(source.RenderText(QStringLiteral("text/html"), QStringLiteral("<b>x</b>"), medium));
    EXPECT_TRUE(medium.startsWith("<!DOCTYPE"));
    ASSERT_TRUE(source.RenderText(QStringLiteral("text/plain"), QStringLiteral("\u00e9"), medium));
    EXPECT_EQ(medium, QByteArray("\xC3\xA9"));
    ASSERT_TRUE(source.RenderText(COleDataSourceEx::FormatMime(QStringLiteral("Own")), QStringLiteral("x"), medium));
    EXPECT_EQ(medium, QByteArray("x\0", 2));
}

TEST(DataSourceRendering, TextAsAPictureAndPicturesByFormat)
{
    QWidget owner;
    const COleDataSourceEx source(&owner);
    QByteArray medium;
    ASSERT_TRUE(source.RenderText(QStringLiteral("image/png"), QStringLiteral("Wide text"), medium));
    QImage picture;
    ASSERT_TRUE(picture.loadFromData(medium, "PNG"));
    EXPECT_EQ(picture.size(), source.BitmapFromText(QStringLiteral("Wide text"), &owner).size());
    EXPECT_EQ(picture.pixel(0, 0), owner.palette().color(QPalette::Window).rgb());

    ASSERT_TRUE(source.RenderBitmap(COleDataSourceEx::FormatMime(QStringLiteral("DIBV5")), picture, medium));
    EXPECT_EQ(qFromLittleEndian<quint32>(medium.constData()), 124u);
    ASSERT_TRUE(source.RenderBitmap(COleDataSourceEx::FormatMime(QStringLiteral("TIFF")), picture, medium));
    EXPECT_TRUE(QImage::fromData(medium, "TIFF").size() == picture.size());
    EXPECT_FALSE(source.RenderBitmap(COleDataSourceEx::FormatMime(QStringLiteral("CSV")), picture, medium));
}
} // namespace
