#pragma once

class QFile;
class QString;

// Opens the file at path for reading when it is a plain file, a link to one included; false
// otherwise. A pipe blocks its reader until some writer comes and a device may never end, so
// a file chosen by the user or named by another program is refused when it is either. The
// file's object name is the path, as its file name stays empty.
bool OpenRegularFile(QFile& file, const QString& path);
