#pragma once

// Pictures read without opening Qt's image format plugins.
//
// Before its built-in readers, Qt asks every installed plugin whether it reads a picture's
// format, unless a plugin answers to the format's name: so the first PNG picture read, by the
// program or by Qt's own styles and icons, opens all of them with the libraries they pull in
// (TIFF, WebP, JPEG, MNG...), several milliseconds of a start. A plugin of ours answers to
// "png" and hands the reading to Qt's built-in reader; the other plugins open when a picture of
// their formats is first read.
namespace BuiltInPngPlugin {

// Makes the plugin known to Qt; before the first picture is read. Again changes nothing.
void Register();

} // namespace BuiltInPngPlugin
