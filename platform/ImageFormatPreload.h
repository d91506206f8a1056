#pragma once

#include <future>

// Makes ready, on a thread of its own, what the first pictures need of Qt's image format plugins:
// their list, read from every plugin file, and the SVG plugin the program's pictures are drawn
// with. At start-up that is the main thread making the menu bar, while the databases it reads
// before need no picture. PNG pictures need no plugin (BuiltInPngPlugin), and the others open
// when a picture of theirs is first read.
class ImageFormatPreload
{
public:
    ImageFormatPreload();
    // Waits for the plugins.
    ~ImageFormatPreload();
    ImageFormatPreload(const ImageFormatPreload&) = delete;
    ImageFormatPreload& operator=(const ImageFormatPreload&) = delete;

private:
    std::future<void> m_opening;
};
