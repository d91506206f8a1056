#include "controls/dragdrop/COleDataSourceEx.h"

#include "controls/dragdrop/COleDropSourceEx.h"

#include <QDir>
#include <QDrag>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QUrl>

// What a drag holds: it reads through to the data source, which outlives the drag because
// the caller owns it (QDrag deletes the data it is given).
class DragPayload : public QMimeData
{
public:
    explicit DragPayload(COleDataSourceEx* source)
        : m_source(source)
    {
        setProperty(SourceProperty, QVariant::fromValue<QObject*>(source));
    }
    static constexpr const char* SourceProperty = "qentarDataSource";

    QStringList formats() const override { return m_source ? m_source->formats() : QStringList(); }
    bool hasFormat(const QString& mimeType) const override { return m_source && m_source->hasFormat(mimeType); }

protected:
    QVariant retrieveData(const QString& mimeType, QMetaType type) const override
    {
        return m_source ? m_source->retrieveData(mimeType, type) : QVariant();
    }

private:
    QPointer<COleDataSourceEx> m_source;
};

namespace {
QString mimeOf(const QString& format)
{
    return format.contains(u'/') ? format : COleDataSourceEx::FormatMime(format);
}

QByteArray encodeCodePage(const QString& text, unsigned codePage, bool& known)
{
    known = true;
    switch (codePage) {
    case 65001:
        return text.toUtf8();
    case 20127: {
        QByteArray ascii = text.toLatin1();
        for (int i = 0; i < text.size(); ++i)
            if (text[i].unicode() > 127)
                ascii[i] = '?';
        return ascii;
    }
    case 28591:
    case 1252:
        return text.toLatin1();
    default:
        known = false;
        return {};
    }
}

// A virtual file lands in the drag's own folder: a name that could reach outside it is refused.
bool isPlainFileName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") && !name.contains(u'/') &&
           !name.contains(u'\\') && !name.contains(QChar(0));
}

QString encoderForExtension(const QString& fileName)
{
    const QString extension = QFileInfo(fileName).suffix().toLower();
    if (extension == QLatin1String("tif") || extension == QLatin1String("tiff"))
        return QStringLiteral("TIFF");
    if (extension == QLatin1String("jpg") || extension == QLatin1String("jpeg"))
        return QStringLiteral("JPEG");
    if (extension == QLatin1String("gif"))
        return QStringLiteral("GIF");
    if (extension == QLatin1String("png"))
        return QStringLiteral("PNG");
    return QStringLiteral("Windows Bitmap");
}
} // namespace

COleDataSourceEx::COleDataSourceEx(QWidget* owner, RenderCallback render)
    : m_owner(owner)
    , m_render(std::move(render))
{
}

COleDataSourceEx::~COleDataSourceEx() = default;

QString COleDataSourceEx::FileContentsMime(int index)
{
    return FormatMime(QStringLiteral("FileContents;index=%1").arg(index));
}

COleDataSourceEx* COleDataSourceEx::FromMime(const QMimeData* data)
{
    if (!data)
        return nullptr;
    if (auto* source = qobject_cast<COleDataSourceEx*>(const_cast<QMimeData*>(data)))
        return source;
    return qobject_cast<COleDataSourceEx*>(data->property(DragPayload::SourceProperty).value<QObject*>());
}

QVariant COleDataSourceEx::retrieveData(const QString& mimeType, QMetaType type) const
{
    const QVariant cached = QMimeData::retrieveData(mimeType, type);
    if (cached.isValid() || !m_owner || !m_render)
        return cached;
    QByteArray medium;
    if (m_render(m_owner, const_cast<COleDataSourceEx&>(*this), mimeType, medium))
        return medium;
    return {};
}

bool COleDataSourceEx::CacheFromBuffer(const QString& format, const QByteArray& buffer)
{
    if (format.isEmpty())
        return false;
    setData(mimeOf(format), buffer);
    return true;
}

// ---- texts

bool COleDataSourceEx::CacheText(const QString& text)
{
    if (text.isEmpty())
        return false;
    setText(text);
    return true;
}

bool COleDataSourceEx::CacheString(const QString& format, const QString& text)
{
    if (text.isEmpty())
        return false;
    QByteArray utf16(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    utf16.append(2, '\0');
    return CacheFromBuffer(format, utf16);
}

bool COleDataSourceEx::CacheMultiByte(const QString& format, const QString& text, unsigned codePage)
{
    bool known = false;
    QByteArray bytes = encodeCodePage(text, codePage, known);
    if (!known || text.isEmpty())
        return false;
    bytes.append('\0');
    return CacheFromBuffer(format, bytes);
}

// Desktop MIME texts carry no terminating zero.
bool COleDataSourceEx::CacheCsv(const QString& text)
{
    return !text.isEmpty() && CacheFromBuffer(QStringLiteral("text/csv"), text.toUtf8());
}

bool COleDataSourceEx::CacheRtf(const QString& rtf)
{
    bool known = false;
    return !rtf.isEmpty() && CacheFromBuffer(QStringLiteral("text/rtf"), encodeCodePage(rtf, 20127, known));
}

bool COleDataSourceEx::CacheRtfFromText(const QString& text, const QWidget* window)
{
    return CacheRtf(MakeRtf(text, window));
}

bool COleDataSourceEx::CacheHtml(const QString& html, const QWidget* window)
{
    QByteArray document;
    const QByteArray block = MakeCfHtml(html, window, &document);
    if (block.isEmpty())
        return false;
    setData(FormatMime(QStringLiteral("HTML Format")), block);
    setData(QStringLiteral("text/html"), document);
    return true;
}

bool COleDataSourceEx::CacheSingleFileAsHdrop(const QString& path)
{
    if (path.isEmpty())
        return false;
    setUrls({QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath())});
    return true;
}

// ---- pictures

bool COleDataSourceEx::CacheDdb(const QImage& bitmap)
{
    if (bitmap.isNull())
        return false;
    setImageData(bitmap);
    return true;
}

bool COleDataSourceEx::CacheDib(const QImage& bitmap, bool version5)
{
    const QByteArray dib = CreateDib(bitmap, version5);
    return !dib.isEmpty() && CacheFromBuffer(version5 ? QStringLiteral("DIBV5") : QStringLiteral("DIB"), dib);
}

bool COleDataSourceEx::CacheBitmap(const QImage& bitmap, bool version5Only)
{
    const bool cached = CacheDib(bitmap, true);
    if (cached && !version5Only) {
        CacheDib(bitmap, false);
        CacheDdb(bitmap);
    }
    return cached;
}

bool COleDataSourceEx::CacheImage(const QImage& bitmap, const QString& format)
{
    const QByteArray encoded = EncodeImage(bitmap, format);
    return !encoded.isEmpty() && CacheFromBuffer(format, encoded);
}

bool COleDataSourceEx::CacheBitmapFromText(const QString& text, const QWidget* window)
{
    return !text.isEmpty() && CacheDdb(BitmapFromText(text, window));
}

// ---- files that exist only in memory

QString COleDataSourceEx::VirtualFileFolder() const
{
    return m_virtualFolder ? m_virtualFolder->path() : QString();
}

bool COleDataSourceEx::writeVirtualFile(const QString& name, const QByteArray& contents)
{
    if (!m_virtualFolder) {
        m_virtualFolder = std::make_unique<QTemporaryDir>(QDir::temp().filePath(QStringLiteral("ODS-XXXXXX")));
        if (!m_virtualFolder->isValid()) {
            m_virtualFolder.reset();
            return false;
        }
    }
    QSaveFile file(QDir(m_virtualFolder->path()).filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size() || !file.commit())
        return false;
    QList<QUrl> files = urls();
    files.append(QUrl::fromLocalFile(file.fileName()));
    setUrls(files);
    return true;
}

bool COleDataSourceEx::CacheVirtualFiles(const std::vector<VirtualFileData>& files)
{
    for (const VirtualFileData& file : files)
        if (!isPlainFileName(file.GetFileName()))
            return false;
    if (MakeFileDescriptor(files, true).isEmpty())
        return false;
    for (const VirtualFileData& file : files) {
        const QByteArray contents = file.Contents();
        if (!writeVirtualFile(file.GetFileName(), contents))
            return false;
        setData(FileContentsMime(m_virtualFileCount++), contents);
    }
    return CacheFileDescriptor(files);
}

bool COleDataSourceEx::CacheFileDescriptor(const std::vector<VirtualFileData>& files)
{
    const QByteArray wide = MakeFileDescriptor(files, true);
    const QByteArray narrow = MakeFileDescriptor(files, false);
    if (wide.isEmpty() || narrow.isEmpty())
        return false;
    CacheFromBuffer(QStringLiteral("FileGroupDescriptorW"), wide);
    CacheFromBuffer(QStringLiteral("FileGroupDescriptor"), narrow);
    return true;
}

bool COleDataSourceEx::CacheBitmapAsFile(const QImage& bitmap, const QString& fileName)
{
    const QString name = fileName.isEmpty() ? QStringLiteral("Image.bmp") : fileName;
    const QByteArray encoded = EncodeImage(bitmap, encoderForExtension(name));
    if (encoded.isEmpty())
        return false;
    VirtualFileData file;
    file.SetString(encoded);
    file.SetFileName(name);
    return CacheVirtualFiles({file});
}

// ---- drag images

QImage COleDataSourceEx::textImage(const QString& text, const QWidget* window, const QColor& background,
                                   const QColor& foreground) const
{
    QFont font = window ? window->font() : QFont();
    font.setStyleStrategy(QFont::NoAntialias);
    const QFontMetrics metrics(font);
    const QRect bounds = metrics.boundingRect(QRect(0, 0, 32767, 32767), Qt::AlignLeft | Qt::TextExpandTabs, text);
    if (bounds.isEmpty())
        return {};
    QImage image(bounds.size(), QImage::Format_RGB32);
    image.fill(background);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(foreground);
    painter.drawText(image.rect(), Qt::AlignLeft | Qt::TextExpandTabs, text);
    return image;
}

QImage COleDataSourceEx::BitmapFromText(const QString& text, const QWidget* window) const
{
    const QPalette palette = window ? window->palette() : QPalette();
    return textImage(text, window, palette.color(QPalette::Window), palette.color(QPalette::WindowText));
}

QImage COleDataSourceEx::BitmapFromWnd(QWidget* window)
{
    return window ? window->grab().toImage() : QImage();
}

bool COleDataSourceEx::SetDragImage(const QImage& bitmap, QPoint offset, const QColor& colourKey)
{
    if (bitmap.isNull())
        return false;
    QImage image = bitmap.convertToFormat(QImage::Format_ARGB32);
    if (colourKey.isValid()) {
        const QRgb key = colourKey.rgb() & RGB_MASK;
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x)
                if ((line[x] & RGB_MASK) == key)
                    line[x] = 0;
        }
    }
    m_dragImage = QPixmap::fromImage(image);
    m_dragHotSpot = offset.x() < 0 || offset.y() < 0
                        ? QPoint(image.width() / 2, image.height() / 2)
                        : QPoint(std::min(offset.x(), image.width()), std::min(offset.y(), image.height()));
    return true;
}

bool COleDataSourceEx::InitDragImage(const QImage& bitmap, int scale, QPoint offset, const QColor& colourKey)
{
    if (bitmap.isNull())
        return false;
    const QSize size = ScaleSize(scale, bitmap.size());
    const QImage scaled =
        size == bitmap.size() ? bitmap : bitmap.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return SetDragImage(scaled, offset, colourKey);
}

bool COleDataSourceEx::InitDragImage(QWidget* window, const QRect& area, int scale, QPoint offset,
                                     const QColor& colourKey)
{
    if (!window)
        return false;
    return InitDragImage(window->grab(area.isEmpty() ? window->rect() : area).toImage(), scale, offset, colourKey);
}

bool COleDataSourceEx::InitDragImage(QWidget* window, const QString& text, QPoint offset, bool highlight)
{
    const QPalette palette = window ? window->palette() : QPalette();
    const QColor background = palette.color(highlight ? QPalette::Highlight : QPalette::Window);
    const QImage image = textImage(text, window, background,
                                   palette.color(highlight ? QPalette::HighlightedText : QPalette::WindowText));
    return SetDragImage(image, offset, highlight ? QColor() : background);
}

bool COleDataSourceEx::InitDragImageFromFile(const QString& path, int scale, QPoint offset)
{
    const QIcon icon = QFileIconProvider().icon(QFileInfo(path));
    const QSize size = ScaleSize(scale, QSize(32, 32));
    return InitDragImage(icon.pixmap(size).toImage(), 100, offset);
}

// ---- the drag

unsigned COleDataSourceEx::DoDragDropEx(QWidget* dragSource, unsigned allowedEffects)
{
    COleDropSourceEx dropSource;
    unsigned effect = EffectNone;
    if (dragSource && dropSource.OnBeginDrag(QGuiApplication::mouseButtons())) {
        auto* drag = new QDrag(dragSource);
        drag->setMimeData(new DragPayload(this));
        if (!m_dragImage.isNull()) {
            drag->setPixmap(m_dragImage);
            drag->setHotSpot(m_dragHotSpot);
        }
        const auto allowed = Qt::DropActions(int(allowedEffects));
        effect = unsigned(m_dragLoop ? m_dragLoop(*drag, allowed) : drag->exec(allowed));
        drag->deleteLater();
        // The drag loop consumes the keys; a drop button still held means Escape ended it.
        const Qt::MouseButtons buttons = QGuiApplication::mouseButtons();
        dropSource.QueryContinueDrag(effect == EffectNone && (buttons & Qt::LeftButton), buttons);
    }
    m_dragResult = dropSource.GetDragResult() | (effect != EffectNone ? unsigned(DragDropped) : 0u);
    return effect;
}

// ---- rendering

bool COleDataSourceEx::IsFileContents(const QString& format)
{
    return format.startsWith(FormatMime(QStringLiteral("FileContents")));
}

bool COleDataSourceEx::RenderUnicode(const QString& format, const QString& text, QByteArray& medium) const
{
    const QByteArray utf16(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    medium = IsFileContents(format) ? QByteArray("\xFF\xFE", 2) + utf16 : utf16 + QByteArray(2, '\0');
    return true;
}

bool COleDataSourceEx::RenderMultiByte(const QString& format, const QString& text, unsigned codePage,
                                       QByteArray& medium) const
{
    bool known = false;
    const QByteArray bytes = encodeCodePage(text, codePage, known);
    if (!known)
        return false;
    medium = IsFileContents(format) && codePage == 65001 ? QByteArray("\xEF\xBB\xBF") + bytes : bytes + '\0';
    return true;
}

bool COleDataSourceEx::RenderHtml(const QString& format, const QString& html, QByteArray& medium) const
{
    if (IsFileContents(format)) {
        medium = QByteArray("\xEF\xBB\xBF") + html.toUtf8();
        return true;
    }
    QByteArray document;
    const QByteArray block = MakeCfHtml(html, m_owner, &document);
    if (block.isEmpty())
        return false;
    medium = format == QLatin1String("text/html") ? document : block;
    return true;
}

bool COleDataSourceEx::RenderBitmap(const QString& format, const QImage& bitmap, QByteArray& medium) const
{
    const bool dib = format == FormatMime(QStringLiteral("DIB"));
    const bool dibV5 = format == FormatMime(QStringLiteral("DIBV5"));
    const QString encoder = format.startsWith(QLatin1String("application/x-")) ? format.mid(14) : format;
    medium = dib || dibV5 ? CreateDib(bitmap, dibV5) : EncodeImage(bitmap, encoder);
    return !medium.isEmpty();
}

bool COleDataSourceEx::RenderText(const QString& format, const QString& text, QByteArray& medium) const
{
    if (format == FormatMime(QStringLiteral("DIB")) || format == FormatMime(QStringLiteral("DIBV5")) ||
        format.startsWith(QLatin1String("image/")))
        return RenderBitmap(format, BitmapFromText(text, m_owner), medium);
    if (format == FormatMime(QStringLiteral("HTML Format")) || format == QLatin1String("text/html"))
        return RenderHtml(format, text, medium);
    if (format == FormatMime(QStringLiteral("UnicodeText")))
        return RenderUnicode(format, text, medium);
    if (format.startsWith(QLatin1String("text/"))) {
        medium = text.toUtf8();
        return true;
    }
    return RenderMultiByte(format, text, 65001, medium);
}
