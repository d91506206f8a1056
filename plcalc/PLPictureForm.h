#pragma once

#include <QString>

#include <memory>

class CArchive;
class CPicture;
class QImage;

namespace PerformanceLevelCalculation {

// The picture handling the PL objects share. A held picture is never left without an
// image: every operation that fails leaves no picture.

bool HoldsImage(const CPicture* picture);

// Replaces the held picture by a copy of source; the copy's result.
int ReplaceWithCopy(std::unique_ptr<CPicture>& held, const CPicture* source);

// The setters from a picture: null gives 0; the held picture itself is deleted and gives 0.
int SetPictureCopy(std::unique_ptr<CPicture>& held, const CPicture* source);

// A path that names no file gives 0 and keeps the held picture; otherwise it is replaced
// by the file's picture, 1 on success.
int LoadPictureFile(std::unique_ptr<CPicture>& held, const QString& path);

// Replaces the held picture by one made from the image; 1 on success.
int PictureFromImage(std::unique_ptr<CPicture>& held, const QImage* image);

// A signed 32-bit flag, 1 followed by the picture's own form when it holds an image.
void StorePictureRecord(CArchive& ar, CPicture* picture);
// A flag of 0 leaves the held picture as it is; otherwise it is replaced by the picture
// read, or by none when that holds no image.
void LoadPictureRecord(CArchive& ar, std::unique_ptr<CPicture>& held);

} // namespace PerformanceLevelCalculation
