#pragma once

#include "ArchiveBytes.h"

#include <QImage>

#include <gtest/gtest.h>

// A 2 x 2 RGB PNG made by hand (zlib, no filter): red, blue / green, white.
inline const QByteArray TinyPng = hexBytes("89504e470d0a1a0a0000000d4948445200000002000000020802000000fdd49a73"
                                           "000000124944415478da63f8cf0004ff41e8ffffff001fee05fb97ae1c51000000"
                                           "0049454e44ae426082");

inline void expectTinyPngPixels(const QImage* image)
{
    ASSERT_NE(image, nullptr);
    ASSERT_EQ(image->size(), QSize(2, 2));
    EXPECT_EQ(image->pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(image->pixel(1, 0), qRgb(0, 0, 255));
    EXPECT_EQ(image->pixel(0, 1), qRgb(0, 255, 0));
    EXPECT_EQ(image->pixel(1, 1), qRgb(255, 255, 255));
}
