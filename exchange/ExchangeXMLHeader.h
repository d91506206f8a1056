#pragma once

#include <QString>

// The XML file another tool names on the program's command line: the exchange file's root
// element with a few project elements, some under names the exchange file does not use.
struct ExchangeXMLHeader
{
    QString projectFile;
    QString projectName;
    QString projectDescription;
    int minimumLevel = 0;
    int minimumCategory = 0;

    // Reads the file (UTF-8, Windows-1252 or UTF-16 with its byte-order mark) into the
    // members it sets; the others keep their values, and a failed read changes none.
    // 1 when the file has the root element; 0 after a message for a file that cannot be
    // opened or parsed, that is larger than any header, that is no header, or whose minimum
    // level is no level a to e.
    int Read(const QString& path);
};
