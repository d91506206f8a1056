#pragma once

#include "controls/dragdrop/VirtualFileData.h"

#include <QColor>
#include <QImage>
#include <QMimeData>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class QDrag;
class QTemporaryDir;

// The data the program puts on the clipboard or drags: ready-made renderings of texts, HTML,
// RTF, CSV, pictures, files and files that exist only in memory, and the drag image. Formats
// of the Windows clipboard without a desktop counterpart keep their exact bytes under
// "application/x-<format name>" so programs that know them can read them.
class COleDataSourceEx : public QMimeData
{
    Q_OBJECT

public:
    // Asked for a format the source does not hold; answers true with the bytes rendered.
    using RenderCallback = std::function<bool(QWidget* owner, COleDataSourceEx& source, const QString& format,
                                              QByteArray& medium)>;

    // Runs the platform's drag loop; the answer is the action the drop performed.
    using DragLoop = std::function<Qt::DropAction(QDrag& drag, Qt::DropActions allowed)>;

    // The drag result flags of DoDragDropEx.
    enum DragResult : unsigned { DragStarted = 1, DragCancelled = 2, DragMouseReleased = 4, DragDropped = 8 };

    // Drop effects, the values of Qt::DropAction.
    enum DropEffect : unsigned { EffectNone = 0, EffectCopy = 1, EffectMove = 2, EffectLink = 4 };

    static constexpr int HtmlHeaderSize = 105;

    explicit COleDataSourceEx(QWidget* owner = nullptr, RenderCallback render = {});
    ~COleDataSourceEx() override;

    static QString FormatMime(const QString& formatName) { return QStringLiteral("application/x-") + formatName; }
    static QString FileContentsMime(int index);

    // ---- texts
    bool CacheText(const QString& text);
    // UTF-16 with its terminating zero.
    bool CacheString(const QString& format, const QString& text);
    // The text in the code page (65001 UTF-8, 20127 US-ASCII, 28591 or 1252 Latin-1) with one
    // terminating zero byte; false for an empty text or a code page not offered.
    bool CacheMultiByte(const QString& format, const QString& text, unsigned codePage);
    bool CacheCsv(const QString& text);
    bool CacheRtf(const QString& rtf);
    bool CacheRtfFromText(const QString& text, const QWidget* window);
    bool CacheHtml(const QString& html, const QWidget* window);
    bool CacheSingleFileAsHdrop(const QString& path);

    // ---- pictures
    bool CacheDdb(const QImage& bitmap);
    bool CacheDib(const QImage& bitmap, bool version5);
    bool CacheBitmap(const QImage& bitmap, bool version5Only);
    bool CacheImage(const QImage& bitmap, const QString& format);
    bool CacheMimeBmp(const QImage& bitmap) { return CacheImage(bitmap, QStringLiteral("image/bmp")); }
    bool CacheMimePng(const QImage& bitmap) { return CacheImage(bitmap, QStringLiteral("image/png")); }
    bool CacheMimeGif(const QImage& bitmap) { return CacheImage(bitmap, QStringLiteral("image/gif")); }
    bool CacheMimeJpeg(const QImage& bitmap) { return CacheImage(bitmap, QStringLiteral("image/jpeg")); }
    bool CacheTiff(const QImage& bitmap) { return CacheImage(bitmap, QStringLiteral("image/tiff")); }
    bool CacheBitmapFromText(const QString& text, const QWidget* window);

    // ---- files that exist only in memory
    bool CacheVirtualFiles(const std::vector<VirtualFileData>& files);
    bool CacheFileDescriptor(const std::vector<VirtualFileData>& files);
    bool CacheBitmapAsFile(const QImage& bitmap, const QString& fileName = QStringLiteral("Image.bmp"));
    // The files written for the desktop; empty until virtual files were cached.
    QString VirtualFileFolder() const;

    // ---- builders of the exact byte forms
    // CF_HTML: the header and the UTF-8 document with its zero; empty when the text is not
    // a document that can be completed. document receives the document alone.
    static QByteArray MakeCfHtml(const QString& html, const QWidget* window, QByteArray* document = nullptr);
    static QString FontCss(const QFont& font);
    static QString MakeRtf(const QString& text, const QWidget* window);
    // A packed device-independent bitmap; fileForm puts the 14-byte file header first.
    static QByteArray CreateDib(const QImage& bitmap, bool version5, bool fileForm = false);
    // FILEGROUPDESCRIPTORW (wide) or FILEGROUPDESCRIPTORA; empty when a name does not fit.
    static QByteArray MakeFileDescriptor(const std::vector<VirtualFileData>& files, bool wide);
    // The encoded picture; empty when the format names no encoder or the encoder fails.
    static QByteArray EncodeImage(const QImage& bitmap, const QString& format);
    // 100 or 0 keeps the size; a positive value is a percentage; -M limits the larger side to M.
    static QSize ScaleSize(int scale, const QSize& size);
    QImage BitmapFromText(const QString& text, const QWidget* window = nullptr) const;
    static QImage BitmapFromWnd(QWidget* window);

    // ---- rendering, for the render callback: each fills the medium for the format
    // UTF-16 with its zero; into "FileContents" after the byte order mark FF FE.
    bool RenderUnicode(const QString& format, const QString& text, QByteArray& medium) const;
    // The code page's bytes with a zero; UTF-8 into "FileContents" after EF BB BF.
    bool RenderMultiByte(const QString& format, const QString& text, unsigned codePage, QByteArray& medium) const;
    // CF_HTML; the document alone for text/html, and after EF BB BF into "FileContents".
    bool RenderHtml(const QString& format, const QString& html, QByteArray& medium) const;
    // Packed DIBs for the DIB formats, else the picture encoded for the format.
    bool RenderBitmap(const QString& format, const QImage& bitmap, QByteArray& medium) const;
    // By format: a picture of the text, HTML, desktop text (UTF-8) or the 8-bit text.
    bool RenderText(const QString& format, const QString& text, QByteArray& medium) const;
    static bool IsFileContents(const QString& format);

    // ---- drag images
    // colourKey: the colour that stays transparent; invalid for none.
    bool SetDragImage(const QImage& bitmap, QPoint offset = QPoint(-1, -1), const QColor& colourKey = QColor());
    bool InitDragImage(const QImage& bitmap, int scale = 100, QPoint offset = QPoint(-1, -1),
                       const QColor& colourKey = QColor());
    bool InitDragImage(QWidget* window, const QRect& area = QRect(), int scale = 100, QPoint offset = QPoint(-1, -1),
                       const QColor& colourKey = QColor());
    bool InitDragImage(QWidget* window, const QString& text, QPoint offset = QPoint(-1, -1), bool highlight = false);
    bool InitDragImageFromFile(const QString& path, int scale = 100, QPoint offset = QPoint(-1, -1));
    const QPixmap& DragImage() const { return m_dragImage; }
    QPoint DragImageHotSpot() const { return m_dragHotSpot; }

    // ---- the drag
    // Runs the drag from the widget while the drop button is held; the answer is the effect
    // performed. The drag sees this source through a stand-in, so the caller keeps it.
    unsigned DoDragDropEx(QWidget* dragSource, unsigned allowedEffects = EffectCopy | EffectMove | EffectLink);
    // The data source behind data a drag of this program delivers; null for other data.
    static COleDataSourceEx* FromMime(const QMimeData* data);
    bool WasDragStarted() const { return m_dragResult & DragStarted; }
    unsigned GetDragResult() const { return m_dragResult; }
    // Stands in for QDrag::exec, for platforms without a drag loop of their own.
    void SetDragLoop(DragLoop loop) { m_dragLoop = std::move(loop); }

protected:
    friend class DragPayload;
    QVariant retrieveData(const QString& mimeType, QMetaType type) const override;
    bool CacheFromBuffer(const QString& format, const QByteArray& buffer);

private:
    bool writeVirtualFile(const QString& name, const QByteArray& contents);
    QImage textImage(const QString& text, const QWidget* window, const QColor& background,
                     const QColor& foreground) const;

    unsigned m_dragResult = 0;
    QPointer<QWidget> m_owner;
    RenderCallback m_render;
    DragLoop m_dragLoop;
    QPixmap m_dragImage;
    QPoint m_dragHotSpot;
    int m_virtualFileCount = 0;
    std::unique_ptr<QTemporaryDir> m_virtualFolder;
};
