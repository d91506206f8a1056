#pragma once

#include <QSet>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

// Paths, folders and file names. Paths read from old files may use backslashes and drive
// letters; these helpers accept them where a path is taken apart or joined.

// A text with a scheme of two or more characters ("http:", "file:", "mailto:").
bool IsURL(const QString& text);
// A well-formed http or https URL with a host: the only addresses handed to the network.
bool IsWebURL(const QString& text);

bool IsExistingXMLFile(const QString& path);
// Appends a backslash unless the text ends with one; returns whether it did.
bool AddTrailingBackslash(QString& path);
QString GetFileNameFromPath(const QString& path, bool withoutExtension);
// An existing file's path relative to baseFolder; URLs, relative paths and missing files
// are copied unchanged. Always true.
bool MakeRelativePathOrURL(const QString& path, QString& result, const QString& baseFolder);
QString MakeAbsolutePathOrURL(const QString& path, const QString& baseFolder);

// Appends the files of the extension (given without the dot, any case) below folder, as
// folder + "/" + name or the bare name; dot-named entries are skipped. The result is the
// number of entries in the list, 0 when the folder cannot be read, or the errno that
// stopped the listing.
int ListFilesRecursive(QStringList& files, const QString& folder, const QString& extension, bool recurse,
                       bool namesOnly, bool includeHidden);

// Deletes every entry directly in the folder but those named in keep. With descend a
// sub-folder is emptied the same way (keeping nothing) and removed; without it a sub-folder
// is an entry that cannot be deleted. A link is removed itself, never followed. With
// removeFolder the folder goes last and its removal is the result. False when the folder
// cannot be listed or at the first entry that cannot be deleted.
bool DeleteFilesInFolder(const QString& folder, bool removeFolder, bool descend, const QSet<QString>* keep = nullptr);

bool GetKnownFolder(QStandardPaths::StandardLocation folder, QString& path);
// The folder of add-on application packages (/opt); false when the system has none.
bool GetProgramFilesFolder(QString& path);

enum AccessRight : unsigned {
    ReadAccess = 0x1,
    WriteAccess = 0x2,
    ExecuteAccess = 0x4,
};
// Whether this process, by its effective ids, may use the path as asked (AccessRight flags;
// 0 asks only whether the path exists).
bool HasAccessRights(const QString& path, unsigned desiredAccess);

void SanitizeFileName(QString& text, bool czechLetters);
void RemoveCzechDiacritics(QString& text);
// A character no sheet name can hold: the workbook's XML has no place for control characters
// and non-characters.
bool IsControlInSheetName(QChar c);
// The name with line breaks and tabs as blanks, without the characters a spreadsheet program
// refuses in sheet names, cut to 31 characters.
QString MakeValidExcelSheetName(const QString& name, bool removeSpaces);
