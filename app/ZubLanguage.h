#pragma once

#include <QString>
#include <cstdint>

// A UI language as the users database lists it; the current one names the language
// database. A new record is the program's default language, English.
struct ZubLanguage
{
    int32_t id = 9;
    QString name = QStringLiteral("English");
    QString code = QStringLiteral("EN"); // two letters
    uint16_t rtfLanguageId = 1033;
    uint16_t codePage = 1252;
    int32_t toolTips = 0;
};
