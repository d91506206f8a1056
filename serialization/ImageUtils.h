#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QIcon>
#include <QImage>

class CPicture;
class QColor;
class QRect;
class QWidget;

// Pictures, icons, the clipboard and colours. Colours are 0x00BBGGRR values.

// The icon's largest picture; null for a null icon.
QImage IconToBitmap(const QIcon& icon);
// The picture of an .ico directory that best fits `size`, as a size x size icon; null on failure.
QIcon CreateIconFromResourceData(const QByteArray& data, int size);
// Bytes of the colour table that follows a bitmap information header (40-byte or 12-byte core form).
int GetDIBColorTableSize(QByteArrayView header);
// A packed device-independent bitmap (header, colour table, bottom-up rows) of 1, 8 or 24 bits
// per pixel; empty for a null picture. The picture carries its own colour table.
QByteArray BitmapToDIB(const QImage& bitmap);

bool SetClipboardBitmap(const QImage& bitmap, QWidget* owner);
QImage GetClipboardBitmap();

bool LoadImageFromMemory(const char* data, qsizetype size, QImage& image);
bool LoadImageFromBytes(const QByteArray& bytes, QImage& image);
// The picture in the file at path, which must be a plain file: a pipe would block the reading
// until some writer came. The image is left as it was on failure.
bool LoadImageFile(const QString& path, QImage& image);
// Encodes the picture (format null: JPEG); `bytes` is left as it was on failure.
bool SaveImageToBytes(const QImage& image, QByteArray& bytes, const char* format = nullptr);
// Writes the picture encoded in format to the file at path, put in place only once all of it
// is on the disk: a failed write leaves the file that was there as it was.
bool SaveImageFile(const QImage& image, const QString& path, const char* format);

// Moves red, green and blue towards white by `factor` (0 none, 1 white), kept within 0-255.
quint32 LightenColor(quint32 colour, double factor);
quint32 GetContrastingTextColor(quint32 background);

// Cells of picture lists.
// The largest rectangle of the picture's proportions in the frame's size, centred; the
// frame's origin is not added.
QRect AspectFitRect(const QRect& frame, int pictureWidth, int pictureHeight);
// The cell of an item without a picture: the workspace colour with a frame and both
// diagonals in the colour of the lines.
QImage PlaceholderCell(int size, const QColor& lines);
// The picture drawn in a size x size cell on the fill, fitted and centred when keepAspect,
// else stretched over the cell; null when it cannot be drawn.
QImage PictureCell(const CPicture& picture, int size, bool keepAspect, const QColor& fill);
