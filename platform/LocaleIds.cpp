#include "platform/LocaleIds.h"

#include <algorithm>
#include <iterator>

namespace LocaleIds {

namespace {

struct Locale
{
    uint32_t lcid;
    const char* name;
};

// The locales a spelling dictionary or an interface language can come with.
constexpr Locale Locales[] = {
    {0x0401, "ar-SA"}, {0x0402, "bg-BG"}, {0x0403, "ca-ES"}, {0x0404, "zh-TW"}, {0x0405, "cs-CZ"},
    {0x0406, "da-DK"}, {0x0407, "de-DE"}, {0x0408, "el-GR"}, {0x0409, "en-US"}, {0x040A, "es-ES_tradnl"},
    {0x040B, "fi-FI"}, {0x040C, "fr-FR"}, {0x040D, "he-IL"}, {0x040E, "hu-HU"}, {0x0410, "it-IT"},
    {0x0411, "ja-JP"}, {0x0412, "ko-KR"}, {0x0413, "nl-NL"}, {0x0414, "nb-NO"}, {0x0415, "pl-PL"},
    {0x0416, "pt-BR"}, {0x0418, "ro-RO"}, {0x0419, "ru-RU"}, {0x041A, "hr-HR"}, {0x041B, "sk-SK"},
    {0x041D, "sv-SE"}, {0x041F, "tr-TR"}, {0x0422, "uk-UA"}, {0x0424, "sl-SI"}, {0x0425, "et-EE"},
    {0x0426, "lv-LV"}, {0x0427, "lt-LT"}, {0x042D, "eu-ES"}, {0x0456, "gl-ES"}, {0x0804, "zh-CN"},
    {0x0807, "de-CH"}, {0x0809, "en-GB"}, {0x080A, "es-MX"}, {0x080C, "fr-BE"}, {0x0813, "nl-BE"},
    {0x0814, "nn-NO"}, {0x0816, "pt-PT"}, {0x0C07, "de-AT"}, {0x0C09, "en-AU"}, {0x0C0A, "es-ES"},
    {0x0C0C, "fr-CA"}, {0x1009, "en-CA"}, {0x100C, "fr-CH"}, {0x1409, "en-NZ"}, {0x1C09, "en-ZA"},
    {0x2C0A, "es-AR"}, {0x4009, "en-IN"},
};

} // namespace

uint32_t LocaleNameToLCID(const QString& name)
{
    const auto dashed = [](QString text) { return text.replace(QLatin1Char('_'), QLatin1Char('-')); };
    const QString wanted = dashed(name);
    for (const Locale& locale : Locales) {
        if (wanted.compare(dashed(QString::fromLatin1(locale.name)), Qt::CaseInsensitive) == 0)
            return locale.lcid;
    }
    return CustomUnspecified;
}

QString LCIDToLocaleName(uint32_t lcid)
{
    const auto it = std::find_if(std::begin(Locales), std::end(Locales),
                                 [lcid](const Locale& locale) { return locale.lcid == lcid; });
    return it == std::end(Locales) ? QString() : QString::fromLatin1(it->name);
}

} // namespace LocaleIds
