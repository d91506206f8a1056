#pragma once

#include <future>

// Opens Qt's image format plugins on a thread of its own. Before its built-in readers, Qt asks
// every installed plugin whether it reads a picture's format, so the first picture read by name
// opens them all, with the libraries they pull in; at start-up that is the main thread making
// the menu bar, while the databases it reads before need no picture.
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
