#include "app/SplashPicture.h"

#include "app/CProgramResources.h"

QImage ReadSplashPicture(int id)
{
    // The raster paint engine copies an opaque 32-bit picture onto the window as it is.
    return CProgramResources::ReadBitmap(id, SplashPictureSize).convertToFormat(QImage::Format_RGB32);
}
