#include "serialization/imaging/CColorReplacer.h"
#include "serialization/imaging/CImageApplyColorMatrix.h"
#include "serialization/imaging/CImageFastPosterize.h"
#include "serialization/imaging/CImageGrayer.h"
#include "serialization/imaging/CImageSwapToBGR.h"
#include "serialization/imaging/CMaskCreator.h"

#include "PixelArray.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace ImageProcessors;

PixelArray row(std::initializer_list<RGBX> pixels)
{
    PixelArray array(int(pixels.size()), 1);
    std::copy(pixels.begin(), pixels.end(), array.pixels.begin());
    return array;
}

TEST(ColorProcessorsTest, PerPixelFiltersKeepTheSizeAndClearTheFourthByte)
{
    const PixelArray source = row({RGBX(10, 20, 30, 7), RGBX(255, 255, 255, 9), RGBX(1, 0, 0, 200)});
    CImageGrayer grayer;
    EXPECT_EQ(runFilter(grayer, source, Background),
              row({RGBX(18, 18, 18, 0), RGBX(255, 255, 255, 0), RGBX(0, 0, 0, 0)}));
    CImageSwapToBGR swapper;
    EXPECT_EQ(runFilter(swapper, source, Background),
              row({RGBX(30, 20, 10, 0), RGBX(255, 255, 255, 0), RGBX(0, 0, 1, 0)}));

    // The filter keeps its own copy of the matrix.
    struct Matrix
    {
        RGBX::ColorMatrix rows;
    };
    auto matrix = std::make_unique<Matrix>(Matrix{{{-1, 0, 0, 255}, {0, -1, 0, 255}, {0, 0, -1, 255}}});
    CImageApplyColorMatrix negator(matrix->rows);
    matrix.reset();
    EXPECT_EQ(runFilter(negator, source, Background),
              row({RGBX(245, 235, 225, 0), RGBX(0, 0, 0, 0), RGBX(254, 255, 255, 0)}));
}

TEST(ColorProcessorsTest, ColorReplacerMatchesTheColourWhateverTheFourthByte)
{
    const PixelArray source = row({RGBX(10, 20, 30, 7), RGBX(10, 20, 30, 200), RGBX(10, 20, 31, 5)});
    CColorReplacer replacer(0x001E140A, 0x00030201);
    EXPECT_EQ(runFilter(replacer, source, Background),
              row({RGBX(1, 2, 3, 0), RGBX(1, 2, 3, 0), RGBX(10, 20, 31, 5)}));
    // Equal colours copy the source, fourth bytes included.
    CColorReplacer unchanged(0x001E140A, 0x001E140A);
    EXPECT_EQ(runFilter(unchanged, source, Background), source);
}

TEST(ColorProcessorsTest, MaskCreatorWritesAlphaByDistanceWithinTheTolerance)
{
    const PixelArray source = row({RGBX(255, 255, 255, 9), RGBX(255, 255, 245, 9), RGBX(0, 0, 0, 9),
                                   RGBX(200, 210, 220, 9)});
    // (255, 255, 245) lies sqrt(200) from white, 0.889 on the percentage scale: alpha 2;
    // (200, 210, 220) lies sqrt(19415) from it, 8.76: alpha 22.
    CMaskCreator mask(0x00FFFFFF, 15);
    EXPECT_EQ(runFilter(mask, source, Background),
              row({RGBX(255, 255, 255, 0), RGBX(255, 255, 245, 2), RGBX(0, 0, 0, 255), RGBX(200, 210, 220, 22)}));
    CMaskCreator strict(0x00FFFFFF, 0.88);
    EXPECT_EQ(runFilter(strict, source, Background),
              row({RGBX(255, 255, 255, 0), RGBX(255, 255, 245, 255), RGBX(0, 0, 0, 255), RGBX(200, 210, 220, 255)}));
}

TEST(ColorProcessorsTest, PosterizeRaisesEachColourToTheNextLevel)
{
    const struct
    {
        int levels;
        quint8 in;
        quint8 out;
    } cases[] = {
        {3, 0, 0}, {3, 1, 85}, {3, 85, 85}, {3, 86, 170}, {3, 255, 255},
        {1, 0, 0}, {1, 1, 255}, {2, 127, 127}, {2, 128, 255},
        // Counts whose top level falls short of 255 in single precision still reach 255.
        {7, 255, 255}, {14, 255, 255}, {28, 255, 255}, {7, 1, 36},
        {300, 0, 0}, {300, 77, 77}, {300, 255, 255},
    };
    for (const auto& c : cases) {
        const PixelArray source = row({RGBX(c.in, 0, 255, 5), RGBX(0, c.in, 0, 5), RGBX(0, 0, c.in, 5)});
        CImageFastPosterize posterize(c.levels);
        // The fourth byte stays as the destination was filled.
        EXPECT_EQ(runFilter(posterize, source, Background),
                  row({RGBX(c.out, 0, 255, 77), RGBX(0, c.out, 0, 77), RGBX(0, 0, c.out, 77)}))
            << c.levels << " levels, value " << int(c.in);
    }
}

TEST(ColorProcessorsTest, PosterizeWithoutLevelsCopiesTheImage)
{
    const PixelArray source = patterned(5, 4);
    for (const int levels : {0, -1, -100}) {
        CImageFastPosterize posterize(levels);
        EXPECT_EQ(runFilter(posterize, source, Background), source) << levels;
    }
}

} // namespace
