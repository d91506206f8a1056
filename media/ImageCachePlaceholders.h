#pragma once

#include <QImage>

// The three pictures the image download cache answers while it has no picture of its own,
// drawn once per process when first answered (not when a cache is made) and shared by every cache.
class ImageCachePlaceholders
{
public:
    // 256 x 256: a camera on a grey disc, struck through.
    static const QImage& Missing();
    // 225 x 225: a green check mark in a ring that is half solid, half dashes.
    static const QImage& Loading();
    // 196 x 196: a cloud with a download arrow and a red exclamation mark.
    static const QImage& Offline();
};
