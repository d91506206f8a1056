// Runs the grey filter, the Sobel edges and a 30-degree turn with bilinear sampling over a
// 4000 x 3000 picture through the enhanced bitmap's processing chain on 4 threads, each beside
// a plain single-threaded loop over QImage::bits() that does the same arithmetic; prints
// megapixels per second and the ratios (median of 5 runs after a warm-up), checks that both
// ways give the same pixels (within 1 per channel) and exits non-zero when they do not or a
// ratio misses its bound: 1.5 for grey, which is bound by copying memory, 1.0 for the others.
#include "BenchTiming.h"

#include "serialization/CEnBitmap.h"

#include <QThreadPool>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

namespace {

constexpr int Width = 4000;
constexpr int Height = 3000;
constexpr int Threads = 4;
constexpr double Pi = 3.141592653589793;

QImage makePicture()
{
    QImage picture(Width, Height, QImage::Format_RGB32);
    for (int y = 0; y < Height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < Width; ++x)
            row[x] = qRgb((x * 7 + y) & 0xFF, (y * 3 + (x >> 4)) & 0xFF, ((x ^ y) * 5) & 0xFF);
    }
    return picture;
}

// ---- the plain loops

// Like the chain, every plain loop leaves its source as it is and writes a new picture.
bool plainGrey(const QImage& source, QImage& grey)
{
    grey = QImage(source.size(), QImage::Format_RGB32);
    const auto* in = reinterpret_cast<const quint32*>(source.constBits());
    auto* out = reinterpret_cast<quint32*>(grey.bits());
    const qsizetype count = qsizetype(source.width()) * source.height();
    for (qsizetype i = 0; i < count; ++i) {
        const quint32 p = in[i];
        const quint32 v = (3 * ((p >> 16) & 0xFF) + 6 * ((p >> 8) & 0xFF) + (p & 0xFF)) / 10;
        out[i] = 0xFF000000u | v << 16 | v << 8 | v;
    }
    return true;
}

bool plainSobel(const QImage& source, QImage& edges)
{
    static constexpr float Kx[3][3] = {{-1, 0, 1}, {-2, 0, 2}, {-1, 0, 1}};
    static constexpr float Ky[3][3] = {{-1, -2, -1}, {0, 0, 0}, {1, 2, 1}};
    const int width = source.width();
    const int height = source.height();
    edges = QImage(width, height, QImage::Format_RGB32);
    const auto* in = reinterpret_cast<const quint32*>(source.constBits());
    auto* out = reinterpret_cast<quint32*>(edges.bits());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            float sx[3] = {}, sy[3] = {}, wx = 0, wy = 0;
            for (int j = 0; j < 3; ++j) {
                const int row = y - 1 + j;
                if (row < 0 || row >= height)
                    continue;
                for (int i = 0; i < 3; ++i) {
                    const int column = x - 1 + i;
                    if (column < 0 || column >= width)
                        continue;
                    const quint32 p = in[qsizetype(row) * width + column];
                    const float c[3] = {float((p >> 16) & 0xFF), float((p >> 8) & 0xFF), float(p & 0xFF)};
                    for (int k = 0; k < 3; ++k) {
                        sx[k] += Kx[j][i] * c[k];
                        sy[k] += Ky[j][i] * c[k];
                    }
                    wx += Kx[j][i];
                    wy += Ky[j][i];
                }
            }
            wx = wx <= 0 ? 1 : wx;
            wy = wy <= 0 ? 1 : wy;
            quint32 value = 0xFF000000u;
            for (int k = 0; k < 3; ++k) {
                const float a = sx[k] / wx;
                const float b = sy[k] / wy;
                const auto magnitude = float(std::sqrt(double(a * a + b * b)));
                value |= quint32(std::clamp(magnitude, 0.0f, 255.0f)) << (16 - 8 * k);
            }
            out[qsizetype(y) * width + x] = value;
        }
    return true;
}

quint32 bilinear(const quint32* pixels, int width, int height, double x, double y)
{
    const int x0 = int(x);
    const int y0 = int(y);
    if (x < 0 || y < 0)
        return pixels[qsizetype(std::max(y0, 0)) * width + std::max(x0, 0)];
    const double fx = x - x0;
    const double fy = y - y0;
    const int x1 = std::min(x0 + 1, width - 1);
    const int y1 = std::min(y0 + 1, height - 1);
    const quint32 p00 = pixels[qsizetype(y0) * width + x0], p10 = pixels[qsizetype(y0) * width + x1];
    const quint32 p01 = pixels[qsizetype(y1) * width + x0], p11 = pixels[qsizetype(y1) * width + x1];
    quint32 value = 0;
    for (const int shift : {16, 8, 0}) {
        const auto c = [shift](quint32 p) { return double((p >> shift) & 0xFF); };
        const double v = c(p00) * (1 - fx) * (1 - fy) + c(p10) * fx * (1 - fy) + c(p01) * (1 - fx) * fy + c(p11) * fx * fy;
        value |= quint32(int(v) & 0xFF) << shift;
    }
    return value;
}

bool plainRotate(const QImage& source, QImage& turned, int degrees)
{
    const double angle = degrees * Pi / 180;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const int w = source.width();
    const int h = source.height();
    const int width = 2 * std::max(std::abs(int(w * c * 0.5 + h * s * 0.5)), std::abs(int(w * c * 0.5 - h * s * 0.5))) + 2;
    const int height = 2 * std::max(std::abs(int(h * c * 0.5 + w * s * 0.5)), std::abs(int(h * c * 0.5 - w * s * 0.5))) + 2;
    turned = QImage(width, height, QImage::Format_RGB32);
    turned.fill(0xFFFFFFFFu);
    const auto half = [](int n) { return n / 2 + n % 2; };
    const int hx = half(width), hy = half(height), sx = half(w), sy = half(h);
    const auto* in = reinterpret_cast<const quint32*>(source.constBits());
    auto* out = reinterpret_cast<quint32*>(turned.bits());
    for (int r = 0; r < height; ++r) {
        const int dy = r - hy;
        double X = dy * s - hx * c;
        double Y = dy * c + hx * s;
        for (int k = 0; k < width; ++k) {
            X += c;
            Y -= s;
            const int px = int(X);
            const int py = int(Y);
            if (px >= -sx && px < w - 1 - sx && py >= -sy && py < h - 1 - sy)
                out[qsizetype(r) * width + k] = 0xFF000000u | bilinear(in, w, h, sx + X, sy + Y);
        }
    }
    return true;
}

// ---- comparison and report

bool samePixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size()) {
        std::printf("  sizes differ: %dx%d against %dx%d\n", a.width(), a.height(), b.width(), b.height());
        return false;
    }
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) > 1 || std::abs(qGreen(p) - qGreen(q)) > 1 || std::abs(qBlue(p) - qBlue(q)) > 1) {
                std::printf("  pixel (%d, %d) differs: %08x against %08x\n", x, y, p, q);
                return false;
            }
        }
    return true;
}

struct Case
{
    const char* name;
    double bound;
    std::function<int(CEnBitmap&)> operation;
    std::function<bool(const QImage& source, QImage& work)> plain;
};

} // namespace

int main()
{
    QThreadPool::globalInstance()->setMaxThreadCount(Threads);
    const QImage picture = makePicture();
    const Case cases[] = {
        {"GrayImage", 1.5, [](CEnBitmap& b) { return b.GrayImage(); },
         [](const QImage& source, QImage& work) { return plainGrey(source, work); }},
        {"EdgeDetectionSobel", 1.0, [](CEnBitmap& b) { return b.EdgeDetectionSobel(); },
         [](const QImage& source, QImage& work) { return plainSobel(source, work); }},
        {"RotateImage(30, 1)", 1.0, [](CEnBitmap& b) { return b.RotateImage(30, 1); },
         [](const QImage& source, QImage& work) { return plainRotate(source, work, 30); }},
    };

    std::printf("%d x %d picture, chain on %d threads against one plain loop; median of 5 after a warm-up\n",
                Width, Height, Threads);
    const double megapixels = double(Width) * Height / 1e6;
    bool kept = true;
    for (const Case& c : cases) {
        CEnBitmap bitmap(CEnBitmap::White);
        QImage work;
        const BenchTiming::Pair times = BenchTiming::medianOf(
            1, 5, [&] { bitmap.CopyImage(picture); }, [&] { return c.operation(bitmap) != 0; },
            [&] { work = QImage(); }, [&] { return c.plain(picture, work); });
        std::printf("%-20s chain %8.1f ms %7.1f MP/s   plain %8.1f ms %7.1f MP/s\n", c.name, times.measured,
                    megapixels / times.measured * 1e3, times.baseline, megapixels / times.baseline * 1e3);
        const bool same = samePixels(bitmap.GetBitmap(), work);
        if (!same)
            std::printf("  %s: the chain and the plain loop disagree\n", c.name);
        kept = BenchTiming::report((std::string(c.name) + " chain / plain").c_str(), times.ratio(), c.bound) && same && kept;
    }
    return kept ? 0 : 1;
}
