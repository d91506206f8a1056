#pragma once

class QImageReader;

// Without a format, Qt asks every image format plugin about a picture before its built-in
// readers, opening them all.
namespace ImageFormatSniff {

// Gives a reader of a picture whose name tells no format (a resource named by number) the
// format its first bytes show, PNG, SVG, BMP, JPEG or GIF, so that no plugin is asked; true when
// they show one.
bool NameFormat(QImageReader& reader);

} // namespace ImageFormatSniff
