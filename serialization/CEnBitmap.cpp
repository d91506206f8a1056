#include "serialization/CEnBitmap.h"

#include "platform/ColorRef.h"
#include "serialization/BufferPicture.h"
#include "serialization/imaging/BmpFile.h"
#include "serialization/imaging/CColorReplacer.h"
#include "serialization/imaging/CImageApplyColorMatrix.h"
#include "serialization/imaging/CImageBlurrer.h"
#include "serialization/imaging/CImageConvolve.h"
#include "serialization/imaging/CImageConvolveMagnitude.h"
#include "serialization/imaging/CImageFastPosterize.h"
#include "serialization/imaging/CImageFlipper.h"
#include "serialization/imaging/CImageGrayer.h"
#include "serialization/imaging/CImageHysteresis.h"
#include "serialization/imaging/CImageResizer.h"
#include "serialization/imaging/CImageRotate90.h"
#include "serialization/imaging/CImageRotateMinus90.h"
#include "serialization/imaging/CImageRotator.h"
#include "serialization/imaging/CImageSharpener.h"
#include "serialization/imaging/CImageShearer.h"
#include "serialization/imaging/CImageSwapToBGR.h"
#include "serialization/imaging/CMaskCreator.h"
#include "serialization/imaging/EdgeKernels.h"
#include "serialization/imaging/ParallelFor.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <utility>

namespace {

// Large pictures are bound by memory, which one thread does not saturate: their pixels are
// walked in bands on the thread pool. body(first, last) gets each band's pixel range.
template <typename Body>
void forBands(qsizetype count, const Body& body)
{
    constexpr qsizetype Band = 1 << 16;
    ParallelFor(int((count + Band - 1) / Band), [&](int band) {
        const qsizetype first = qsizetype(band) * Band;
        body(first, std::min(count, first + Band));
    });
}

void copyPixels(const void* from, void* to, qsizetype count)
{
    const auto* source = static_cast<const RGBX*>(from);
    auto* dest = static_cast<RGBX*>(to);
    forBands(count, [&](qsizetype first, qsizetype last) {
        std::memcpy(static_cast<void*>(dest + first), source + first, size_t(last - first) * sizeof(RGBX));
    });
}

// The background fill of a chain buffer, in bands of whole rows.
void fillRows(RGBX* pixels, const QSize& size, quint32 color)
{
    const int width = size.width();
    const int rowsPerBand = std::max(1, (1 << 16) / std::max(1, width));
    ParallelFor((size.height() + rowsPerBand - 1) / rowsPerBand, [&](int band) {
        const int first = band * rowsPerBand;
        CEnBitmap::Fill(pixels + qsizetype(first) * width, QSize(width, std::min(rowsPerBand, size.height() - first)), color);
    });
}

struct FreeMemory
{
    void operator()(RGBX* pixels) const { std::free(pixels); }
};
using PixelBlock = std::unique_ptr<RGBX, FreeMemory>;

// A picture over the chain's own destination block, which it frees: the result is not copied.
QImage pictureOver(PixelBlock block, const QSize& size, QImage::Format format)
{
    QImage picture(reinterpret_cast<uchar*>(block.get()), size.width(), size.height(), qsizetype(size.width()) * 4, format,
                   [](void* pixels) { std::free(pixels); }, block.get());
    if (!picture.isNull())
        block.release();
    return picture;
}

bool isReadable32(QImage::Format format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32;
}

QString resourcePath(const QString& name, const QString& type, const QString& module)
{
    return module.isEmpty() ? QStringLiteral(":/%1/%2").arg(type, name) : QStringLiteral(":/%1/%2/%3").arg(module, type, name);
}

// The chain runs on another background for a while (hysteresis needs black) and gets its own
// back however it ends.
class BackgroundSwap
{
public:
    BackgroundSwap(quint32& background, quint32 during) : m_background(background), m_saved(std::exchange(background, during)) {}
    ~BackgroundSwap() { m_background = m_saved; }
    BackgroundSwap(const BackgroundSwap&) = delete;
    BackgroundSwap& operator=(const BackgroundSwap&) = delete;

private:
    quint32& m_background;
    quint32 m_saved;
};

} // namespace

CEnBitmap::CEnBitmap(quint32 background) : m_background(background)
{
}

// ---------------------------------------------------------------- loading

QImage CEnBitmap::LoadImageFile(const QString& path, quint32 background)
{
    QImageReader reader(path);
    switch (GetFileType(path)) {
    case Bmp:
        return reader.read().convertToFormat(QImage::Format_RGB32);
    case Png:
        return reader.read().convertToFormat(QImage::Format_ARGB32);
    case Ico:
    case Jpg:
    case Gif:
        return ExtractBitmap(&reader, background);
    default:
        return {};
    }
}

QImage CEnBitmap::LoadImageResource(unsigned id, const QString& type, const QString& module, quint32 background)
{
    const QString name = QString::number(id);
    int size = 0;
    if (!GetResource(name, type, module, nullptr, size) || size < 1)
        return {};
    QByteArray bytes(size, '\0');
    if (!GetResource(name, type, module, bytes.data(), size))
        return {};
    const std::unique_ptr<BufferPicture> picture = LoadFromBuffer(bytes.constData(), size);
    return ExtractBitmap(picture ? picture->Reader() : nullptr, background);
}

std::unique_ptr<BufferPicture> CEnBitmap::LoadFromBuffer(const char* bytes, int size)
{
    if (!bytes || size < 1)
        return nullptr;
    auto picture = std::make_unique<BufferPicture>(QByteArray(bytes, size));
    if (!picture->Reader()->canRead())
        return nullptr;
    return picture;
}

int CEnBitmap::GetResource(const QString& name, const QString& type, const QString& module, char* buffer, int& size)
{
    QFile resource(resourcePath(name, type, module));
    if (!resource.open(QIODevice::ReadOnly) || resource.size() > std::numeric_limits<int>::max())
        return 0;
    const int length = int(resource.size());
    if (!buffer) {
        size = length;
        return 1;
    }
    if (size < length)
        return 0;
    return resource.read(buffer, length) == length ? 1 : 0;
}

int CEnBitmap::LoadImage(const QString& path, quint32 background)
{
    if (!m_bitmap.isNull())
        return 0;
    m_bitmap = LoadImageFile(path, background == NoColor ? m_background : background);
    return m_bitmap.isNull() ? 0 : 1;
}

int CEnBitmap::LoadImage(unsigned id, const QString& type, const QString& module, quint32 background)
{
    if (!m_bitmap.isNull())
        return 0;
    m_bitmap = LoadImageResource(id, type, module, background == NoColor ? m_background : background);
    return m_bitmap.isNull() ? 0 : 1;
}

QImage CEnBitmap::ExtractBitmap(QImageReader* picture, quint32 background)
{
    const QImage decoded = picture ? picture->read() : QImage();
    if (decoded.isNull())
        return {};
    QImage drawn(decoded.size(), QImage::Format_ARGB32);
    if (drawn.isNull())
        return {};
    drawn.fill(background == NoColor ? QColor(Qt::transparent) : toQColor(background));
    QPainter(&drawn).drawImage(0, 0, decoded);
    return drawn;
}

int CEnBitmap::GetFileType(const QString& path)
{
    static const struct
    {
        QLatin1String suffix;
        FileType type;
    } types[] = {{QLatin1String("BMP"), Bmp}, {QLatin1String("ICO"), Ico}, {QLatin1String("JPG"), Jpg},
                 {QLatin1String("JPEG"), Jpg}, {QLatin1String("GIF"), Gif}, {QLatin1String("PNG"), Png}};
    // Paths from old files separate folders with backslashes.
    const qsizetype nameStart = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\'))) + 1;
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    if (dot <= nameStart)
        return OtherType;
    const QStringView suffix = QStringView(path).mid(dot + 1);
    for (const auto& entry : types)
        if (suffix.compare(entry.suffix, Qt::CaseInsensitive) == 0)
            return entry.type;
    return OtherType;
}

// ---------------------------------------------------------------- copying

int CEnBitmap::CopyImage(const QImage& image)
{
    if (image.isNull())
        return 0;
    QImage bitmap(image.size(), QImage::Format_RGB32);
    if (bitmap.isNull())
        return 0;
    bitmap.fill(toQColor(m_background));
    QPainter(&bitmap).drawImage(0, 0, image);
    m_bitmap = std::move(bitmap);
    return 1;
}

int CEnBitmap::CopyImage(const QImage& image, float scale)
{
    return CopyImage(image, QSize(int(double(image.width()) * scale), int(double(image.height()) * scale)));
}

int CEnBitmap::CopyImage(const QImage& image, const QSize& size)
{
    if (image.isNull() || size.isEmpty())
        return 0;
    return CopyImage(image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

int CEnBitmap::CopyImage(const QImage* image)
{
    return image ? CopyImage(*image) : 0;
}

// ---------------------------------------------------------------- pixel access

std::vector<RGBX> CEnBitmap::GetDIBBits32() const
{
    if (m_bitmap.isNull())
        return {};
    const QImage pixels = isReadable32(m_bitmap.format()) ? m_bitmap : m_bitmap.convertToFormat(QImage::Format_ARGB32);
    if (pixels.isNull())
        return {};
    std::vector<RGBX> bits(size_t(pixels.width()) * size_t(pixels.height()));
    copyPixels(pixels.constBits(), bits.data(), qsizetype(bits.size()));
    return bits;
}

std::vector<RGBX> CEnBitmap::GetChannelAsRAWBits(C32BitImageProcessor::channel which) const
{
    const int channel = int(which);
    if (channel < 0 || channel > 3)
        return {};
    std::vector<RGBX> bits = GetDIBBits32();
    for (RGBX& pixel : bits) {
        const quint8 byte = channel == 0 ? pixel.red : channel == 1 ? pixel.green : channel == 2 ? pixel.blue : pixel.x;
        pixel = RGBX(byte, byte, byte);
    }
    return bits;
}

int CEnBitmap::PrepareBitmapInfo32(QByteArray& info, const QImage* bitmap) const
{
    const QImage& of = bitmap ? *bitmap : m_bitmap;
    if (of.isNull() || of.height() == 0)
        return 0;
    info = BmpFile::InfoHeader32(of.size());
    return of.height();
}

QByteArray CEnBitmap::CreateBitmapInfoStruct(const QImage& bitmap)
{
    if (bitmap.isNull())
        return {};
    const int depth = bitmap.depth();
    const int colorBits = depth == 1 ? 1 : depth <= 4 ? 4 : depth <= 8 ? 8 : depth <= 16 ? 16 : depth <= 24 ? 24 : 32;
    const int tableEntries = colorBits < 24 ? 1 << colorBits : 0;
    const quint32 stride = ((quint32(colorBits) * quint32(bitmap.width()) + 31) & ~31u) / 8;
    return BmpFile::InfoHeader(bitmap.width(), -bitmap.height(), 1, depth, quint32(bitmap.height()) * stride,
                               quint32(tableEntries), tableEntries);
}

int CEnBitmap::IsDIB() const
{
    return m_bitmap.isNull() ? 0 : 1;
}

int CEnBitmap::Fill(RGBX* pixels, const QSize& size, quint32 color)
{
    if (!pixels)
        return 0;
    const qsizetype width = std::max(0, size.width());
    const qsizetype count = width * std::max(0, size.height());
    if (color == NoColor || color == White) {
        std::memset(static_cast<void*>(pixels), 0xFF, size_t(count) * sizeof(RGBX));
        return 1;
    }
    if (color == 0 || count == 0)
        return 1;
    // The first row and then the rows by doubling blocks: a few large copies instead of a
    // store per pixel.
    pixels[0] = RGBX(color);
    for (qsizetype done = 1; done < width; done *= 2)
        std::memcpy(static_cast<void*>(pixels + done), pixels, size_t(std::min(done, width - done)) * sizeof(RGBX));
    for (qsizetype done = width; done < count; done *= 2)
        std::memcpy(static_cast<void*>(pixels + done), pixels, size_t(std::min(done, count - done)) * sizeof(RGBX));
    return 1;
}

// ---------------------------------------------------------------- processing

int CEnBitmap::ProcessImage(const std::vector<C32BitImageProcessor*>& chain)
{
    return processChain(chain, QImage::Format_RGB32);
}

int CEnBitmap::ProcessImage(C32BitImageProcessor& processor)
{
    return ProcessImage(std::vector<C32BitImageProcessor*>{&processor});
}

int CEnBitmap::processChain(const std::vector<C32BitImageProcessor*>& chain, QImage::Format resultFormat)
{
    if (m_bitmap.isNull())
        return 0;
    if (chain.empty())
        return 1;

    // One destination block serves every step, so it is sized for the largest of them.
    QSize size = m_bitmap.size();
    QSize largest = size;
    for (const C32BitImageProcessor* processor : chain) {
        size = processor->CalcDestSize(size);
        // A step without pixels (a factor that rounds a side to 0) has nothing to hand on.
        if (size.width() <= 0 || size.height() <= 0)
            return 0;
        largest = largest.expandedTo(size);
    }
    // The first step reads the held pixels in place; only later steps need a source of their own.
    const QImage held = isReadable32(m_bitmap.format()) ? m_bitmap : m_bitmap.convertToFormat(QImage::Format_ARGB32);
    // Zeroed memory from the system costs nothing until it is written, so a black background
    // (which Fill leaves as it is) is free.
    PixelBlock dest(static_cast<RGBX*>(std::calloc(size_t(largest.width()) * size_t(largest.height()), sizeof(RGBX))));
    if (held.isNull() || !dest)
        return 0;
    fillRows(dest.get(), largest, m_background);

    PixelBlock ownSource;
    qsizetype ownCapacity = 0;
    const RGBX* source = reinterpret_cast<const RGBX*>(held.constBits());
    QSize sourceSize = held.size();
    QSize destSize;
    for (size_t step = 0; step < chain.size(); ++step) {
        if (step > 0) {
            const qsizetype passed = qsizetype(destSize.width()) * destSize.height();
            if (passed > ownCapacity) {
                ownSource.reset(static_cast<RGBX*>(std::malloc(size_t(passed) * sizeof(RGBX))));
                ownCapacity = ownSource ? passed : 0;
                if (!ownSource)
                    return 0;
            }
            copyPixels(dest.get(), ownSource.get(), passed);
            fillRows(dest.get(), destSize, m_background);
            source = ownSource.get();
            sourceSize = destSize;
        }
        destSize = chain[step]->CalcDestSize(sourceSize);
        if (!chain[step]->ProcessPixels(source, sourceSize, dest.get(), destSize))
            return 0;
    }

    const qsizetype count = qsizetype(destSize.width()) * destSize.height();
    if (resultFormat == QImage::Format_RGB32) {
        // A screen bitmap has no transparency: its fourth byte is opaque whatever the filters left.
        RGBX* pixels = dest.get();
        forBands(count, [pixels](qsizetype first, qsizetype last) {
            for (qsizetype i = first; i < last; ++i)
                pixels[i].x = 0xFF;
        });
    }
    // A smaller result gives back the rest of the block.
    if (count < qsizetype(largest.width()) * largest.height())
        if (auto* smaller = static_cast<RGBX*>(std::realloc(dest.get(), size_t(count) * sizeof(RGBX)))) {
            (void)dest.release();
            dest.reset(smaller);
        }
    QImage result = pictureOver(std::move(dest), destSize, resultFormat);
    if (result.isNull())
        return 0;
    m_bitmap = std::move(result);
    return 1;
}

int CEnBitmap::GrayImage()
{
    ImageProcessors::CImageGrayer grayer;
    return ProcessImage(grayer);
}

int CEnBitmap::NegateImage()
{
    static constexpr RGBX::ColorMatrix Negation = {{-1, 0, 0, 255}, {0, -1, 0, 255}, {0, 0, -1, 255}};
    return ApplyColorMatrix(Negation);
}

int CEnBitmap::SepiaTone()
{
    static constexpr RGBX::ColorMatrix Sepia = {
        {0.393f, 0.769f, 0.189f, 0}, {0.349f, 0.686f, 0.168f, 0}, {0.272f, 0.534f, 0.131f, 0}};
    return ApplyColorMatrix(Sepia);
}

int CEnBitmap::ScaleColors(float factor)
{
    const RGBX::ColorMatrix scale = {{factor, 0, 0, 0}, {0, factor, 0, 0}, {0, 0, factor, 0}};
    return ApplyColorMatrix(scale);
}

int CEnBitmap::ApplyColorMatrix(const RGBX::ColorMatrix& matrix)
{
    ImageProcessors::CImageApplyColorMatrix processor(matrix);
    return ProcessImage(processor);
}

int CEnBitmap::SwapToBGR()
{
    ImageProcessors::CImageSwapToBGR processor;
    return ProcessImage(processor);
}

int CEnBitmap::ReplaceColor(quint32 from, quint32 to)
{
    ImageProcessors::CColorReplacer processor(from, to);
    return ProcessImage(processor);
}

int CEnBitmap::CreateAlphaUsingColor(quint32 maskColor, quint8 tolerance)
{
    ImageProcessors::CMaskCreator processor(maskColor, double(tolerance));
    // The mask is the fourth byte, which only a picture with an alpha channel keeps.
    return processChain({&processor}, QImage::Format_ARGB32);
}

int CEnBitmap::Posterize(int levels)
{
    ImageProcessors::CImageFastPosterize processor(levels);
    return ProcessImage(processor);
}

int CEnBitmap::BlurImage(int amount)
{
    ImageProcessors::CImageBlurrer processor(amount);
    return ProcessImage(processor);
}

int CEnBitmap::SharpenImage(int amount)
{
    ImageProcessors::CImageSharpener processor(amount);
    return ProcessImage(processor);
}

int CEnBitmap::GaussianBlurImage(float sigma, int size)
{
    return Convolve(C32BitImageProcessor::ComputeGaussianKernel(size, size, sigma), QSize(size, size));
}

int CEnBitmap::Convolve(const C32BitImageProcessor::Kernel& kernel, const QSize& kernelSize)
{
    ImageProcessors::CImageConvolve processor(kernel, kernelSize.width(), kernelSize.height());
    return ProcessImage(processor);
}

int CEnBitmap::EdgeDetectionSobel()
{
    ImageProcessors::CImageConvolveMagnitude processor(EdgeKernels::SobelHorizontal(), EdgeKernels::SobelVertical(),
                                                       EdgeKernels::Size.width(), EdgeKernels::Size.height());
    return ProcessImage(processor);
}

int CEnBitmap::EdgeDetectionPrewitt()
{
    ImageProcessors::CImageConvolveMagnitude processor(EdgeKernels::PrewittHorizontal(), EdgeKernels::PrewittVertical(),
                                                       EdgeKernels::Size.width(), EdgeKernels::Size.height());
    return ProcessImage(processor);
}

int CEnBitmap::Hysteresis(float low, float high)
{
    // The filter marks cells on a destination that must start all 0.
    const BackgroundSwap black(m_background, 0);
    ImageProcessors::CImageHysteresis processor(low, high);
    return ProcessImage(processor);
}

int CEnBitmap::RotateImage(int degrees, int weighting)
{
    ImageProcessors::CImageRotator processor(degrees, weighting);
    return ProcessImage(processor);
}

int CEnBitmap::RotateCW90()
{
    ImageProcessors::CImageRotate90 processor;
    return ProcessImage(processor);
}

int CEnBitmap::RotateCCW90()
{
    ImageProcessors::CImageRotateMinus90 processor;
    return ProcessImage(processor);
}

int CEnBitmap::ShearImage(int horizontal, int vertical, int weighting)
{
    ImageProcessors::CImageShearer processor(horizontal, vertical, weighting);
    return ProcessImage(processor);
}

int CEnBitmap::ResizeImage(double factor)
{
    ImageProcessors::CImageResizer processor(factor);
    return ProcessImage(processor);
}

int CEnBitmap::FlipImage(int horizontal, int vertical)
{
    ImageProcessors::CImageFlipper processor(horizontal, vertical);
    return ProcessImage(processor);
}

// ---------------------------------------------------------------- saving

int CEnBitmap::SaveChannelBitmap(C32BitImageProcessor::channel which, const QString& path) const
{
    // Every bitmap held here has 32 bits per pixel, so its own header describes the channel
    // pixels written after it.
    const std::vector<RGBX> bits = GetChannelAsRAWBits(which);
    const QByteArray info = CreateBitmapInfoStruct(m_bitmap);
    if (bits.empty() || info.isEmpty())
        return 0;
    return BmpFile::Write(path, info,
                          QByteArrayView(reinterpret_cast<const char*>(bits.data()), qsizetype(bits.size() * sizeof(RGBX))))
               ? 1
               : 0;
}

QImage CEnBitmap::Detach()
{
    return std::exchange(m_bitmap, QImage());
}
