#pragma once

#include "ParallelFor.h"
#include "RGBX.h"

#include <QSize>

#include <map>
#include <vector>

// The base of every image filter: turns a source pixel array into a destination array of
// CalcDestSize's size. Pixel arrays are top-down, row-major and without gaps (pixel (x, y) at
// y * width + x); source and destination never overlap.
class C32BitImageProcessor
{
public:
    // A kernel of float weights; its size travels beside it.
    using Kernel = std::vector<std::vector<float>>;

    enum class channel { red = 0, green = 1, blue = 2, x = 3 };

    // Weighting on: filters that sample at fractional positions interpolate bilinearly;
    // off: they take the nearest pixel by truncation.
    explicit C32BitImageProcessor(bool weighting = false) : m_weighting(weighting) {}
    C32BitImageProcessor(const C32BitImageProcessor&) = default;
    C32BitImageProcessor& operator=(const C32BitImageProcessor&) = default;
    virtual ~C32BitImageProcessor() = default;

    virtual QSize CalcDestSize(const QSize& sourceSize) const;
    // The base copies the destination's width x height pixels unchanged.
    virtual bool ProcessPixels(const RGBX* source, const QSize& sourceSize, RGBX* dest,
                               const QSize& destSize);

    bool Weighting() const { return m_weighting; }

    // The colour at a fractional position; (x, y) truncated must lie inside the image. A
    // negative coordinate answers the whole pixel (X included) at the clamped position.
    static RGBX CalcWeightedColor(const RGBX* pixels, const QSize& size, double x, double y);
    // The kernel laid with its entry [0][0] on (x - 1, y - 1), kernel[i][j] with i along x;
    // pixels outside the image don't count and the result is divided by the weights that do,
    // unless they sum to 0 or less.
    static RGBX Convolve(const RGBX* pixels, int x, int y, const QSize& size, const Kernel& kernel,
                         const QSize& kernelSize);
    // The gradient magnitude of two kernels laid as in Convolve but read k[j][i], j along y;
    // each kernel is divided by its own in-image weights.
    static RGBX ConvolveDual(const RGBX* pixels, int x, int y, const QSize& size, const Kernel& k1,
                             const Kernel& k2, const QSize& kernelSize);
    // rows x cols weights of a Gaussian centred on the kernel, summing to 1.
    static Kernel ComputeGaussianKernel(int rows, int cols, double sigma);
    // The count of every byte value of one channel, all 256 values present.
    static std::map<quint8, unsigned> calcHistogram(channel which, const RGBX* pixels, const QSize& size);

protected:
    // Sets every destination pixel to pixelAt(x, y), rows spread over the thread pool.
    template <typename PixelAt>
    static void FillRowsInParallel(RGBX* dest, const QSize& size, const PixelAt& pixelAt)
    {
        const int width = size.width();
        ParallelFor(size.height(), [&](int y) {
            RGBX* row = dest + qsizetype(y) * width;
            for (int x = 0; x < width; ++x)
                row[x] = pixelAt(x, y);
        });
    }

    // Sets every destination pixel to map(the source pixel at the same place).
    template <typename Map>
    static void MapPixelsInParallel(const RGBX* source, RGBX* dest, const QSize& size, const Map& map)
    {
        const int width = size.width();
        FillRowsInParallel(dest, size, [&](int x, int y) { return map(source[qsizetype(y) * width + x]); });
    }

    bool m_weighting;
};
