#pragma once

#include "serialization/imaging/C32BitImageProcessor.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <memory>
#include <vector>

class BufferPicture;
class QImageReader;

// The program's bitmap for pictures that are loaded, copied and processed: a QImage with a
// background colour that fills whatever a copy or a filter leaves uncovered. Operations answer
// 1 on success and 0 on failure, and a failure leaves the held bitmap as it was. Colours are
// 0x00BBGGRR values; NoColor stands for "none".
class CEnBitmap
{
public:
    static constexpr quint32 White = 0x00FFFFFF;
    static constexpr quint32 NoColor = 0xFFFFFFFF;

    // The codes of GetFileType.
    enum FileType { Bmp = 0, Ico = 1, Jpg = 2, Gif = 3, Png = 4, OtherType = 5 };

    explicit CEnBitmap(quint32 background = White);

    // ---- loading
    // The picture of a BMP, ICO, JPG/JPEG, GIF or PNG file by its type; null on failure. Icons,
    // JPEG and GIF pictures are drawn over the background, so their transparent parts take its
    // colour; with NoColor they stay transparent. BMP and PNG files are taken as they are.
    static QImage LoadImageFile(const QString& path, quint32 background);
    // The picture of the resource ":/[module/]type/id" drawn over the background; null when the
    // resource is missing, empty or no picture.
    static QImage LoadImageResource(unsigned id, const QString& type, const QString& module, quint32 background);
    // A picture over a copy of the encoded bytes; null when they are no picture.
    static std::unique_ptr<BufferPicture> LoadFromBuffer(const char* bytes, int size);
    // With no buffer, the resource's size in `size`; else its bytes, when `size` can hold them.
    static int GetResource(const QString& name, const QString& type, const QString& module, char* buffer, int& size);
    // Load into an empty object only: 0 while a bitmap is held (which stays). NoColor stands for
    // this object's background.
    int LoadImage(const QString& path, quint32 background = NoColor);
    int LoadImage(unsigned id, const QString& type, const QString& module, quint32 background = NoColor);
    // The picture drawn over the background (NoColor: over nothing); null without a picture.
    static QImage ExtractBitmap(QImageReader* picture, quint32 background);
    // The type by the file name's last suffix, whatever its case; a name that is only a
    // suffix (".png") has none. Folder names do not count.
    static int GetFileType(const QString& path);

    // ---- copying: a screen copy drawn over the background (transparency does not survive)
    int CopyImage(const QImage& image);
    // Stretched to the picture's size times the scale, each side truncated.
    int CopyImage(const QImage& image, float scale);
    int CopyImage(const QImage& image, const QSize& size);
    // 0 for no image.
    int CopyImage(const QImage* image);

    // ---- pixel access
    // The held bitmap's pixels, rows top-down without gaps; empty without a bitmap.
    std::vector<RGBX> GetDIBBits32() const;
    // One grey pixel per pixel whose colour is the chosen byte, fourth byte 0; empty for a
    // channel that does not exist.
    std::vector<RGBX> GetChannelAsRAWBits(C32BitImageProcessor::channel which) const;
    // The 40-byte header of the bitmap (the held one when none is given) read as top-down 32-bit
    // pixels; answers the bitmap's height, 0 when it has no rows.
    int PrepareBitmapInfo32(QByteArray& info, const QImage* bitmap = nullptr) const;
    // The bitmap's own header (its depth, top-down) with a zeroed colour table for depths below
    // 24; empty for a null bitmap.
    static QByteArray CreateBitmapInfoStruct(const QImage& bitmap);
    // Whether a bitmap is held: every picture held here keeps its pixels readable.
    int IsDIB() const;
    // Fills width x height pixels with the colour. White and NoColor set every byte to 255,
    // black writes nothing (the caller's buffer starts at 0), another colour gets fourth byte 0.
    static int Fill(RGBX* pixels, const QSize& size, quint32 color);

    // ---- processing
    // Runs the processors in order over the held bitmap, each on the previous one's output; the
    // parts a processor does not write show the background. The processors stay the caller's.
    int ProcessImage(const std::vector<C32BitImageProcessor*>& chain);
    int ProcessImage(C32BitImageProcessor& processor);

    int GrayImage();
    int NegateImage();
    int SepiaTone();
    int ScaleColors(float factor);
    int ApplyColorMatrix(const RGBX::ColorMatrix& matrix);
    int SwapToBGR();
    int ReplaceColor(quint32 from, quint32 to);
    // The distance of each pixel to the mask colour becomes its alpha: 0 for the colour itself,
    // 255 beyond the tolerance. The only operation whose result keeps an alpha channel.
    int CreateAlphaUsingColor(quint32 maskColor, quint8 tolerance);
    int Posterize(int levels);
    int BlurImage(int amount);
    int SharpenImage(int amount);
    int GaussianBlurImage(float sigma, int size);
    int Convolve(const C32BitImageProcessor::Kernel& kernel, const QSize& kernelSize);
    int EdgeDetectionSobel();
    int EdgeDetectionPrewitt();
    // Runs on a black background, which it gives back afterwards.
    int Hysteresis(float low, float high);
    int RotateImage(int degrees, int weighting);
    int RotateCW90();
    int RotateCCW90();
    int ShearImage(int horizontal, int vertical, int weighting);
    int ResizeImage(double factor);
    int FlipImage(int horizontal, int vertical);

    // ---- saving
    // One channel as a grey top-down 32-bit BMP file.
    int SaveChannelBitmap(C32BitImageProcessor::channel which, const QString& path) const;

    const QImage& GetBitmap() const { return m_bitmap; }
    // Hands the bitmap over and leaves this one empty.
    QImage Detach();

private:
    int processChain(const std::vector<C32BitImageProcessor*>& chain, QImage::Format resultFormat);

    quint32 m_background;
    QImage m_bitmap;
};
