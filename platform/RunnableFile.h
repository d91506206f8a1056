#pragma once

class QFileInfo;

// Whether the desktop would run the file instead of showing it: a file marked executable, or
// one of the kinds of programs, scripts, launchers and shortcuts the desktops and their
// interpreters start. Documents that data files name are opened only when this is false.
bool IsRunnableFile(const QFileInfo& file);
