#pragma once

#include <QIcon>
#include <QString>

// The pictures of commands on tool bars. The standard actions (new, open, save, print, the
// clipboard, undo, zoom) take the desktop's icon theme, so they look as in every other program
// of the desktop; the program's own commands take the pictograms drawn for it.
class CCommandPictures
{
public:
    // The icon theme's name of a standard action's picture; empty for any other command.
    static QString ThemeIconName(int command);
    // The resource of an own command's picture; empty for a command without one.
    static QString ResourcePath(int command);
    // Null for a command without a picture.
    static QIcon Picture(int command);
    // Draws an own command's picture of the size (device pixels) on any thread, for its icon to
    // draw later; the theme's pictures are looked up on the GUI thread when first drawn.
    static void Prepare(int command, const QSize& size);

private:
    // Without a desktop theme Qt looks in no theme at all: the freedesktop default theme is
    // taken then, and the theme the program installs fills what the desktop's theme lacks.
    static void useInstalledThemes();
};
