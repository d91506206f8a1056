#include "exchange/sistema_library/SistemaCodes.h"

#include <QByteArrayList>

#include <iterator>

namespace SistemaCodes {

namespace {
// The letter of a PL code "plA" to "plE" or "plN", lower case; 0 for any other text.
char plLetter(const QByteArray& code)
{
    if (code.size() != 3 || !code.startsWith("pl"))
        return 0;
    const char letter = code.at(2);
    return (letter >= 'A' && letter <= 'E') || letter == 'N' ? char(letter - 'A' + 'a') : 0;
}

const char* const TechnologyCodes[] = {"tecElectromechanic", "tecElectronic", "tecHydraulic",
                                       "tecMechanic",        "tecPneumatic",  "tecOther"};
constexpr int TechnologyCount = int(std::size(TechnologyCodes));
} // namespace

int CatstrToCode(const QByteArray& cat)
{
    static const char* const codes[] = {"catB", "cat1", "cat2", "cat3", "cat4"};
    for (int code = 0; code < 5; ++code)
        if (cat == codes[code])
            return code;
    return -1;
}

std::optional<QString> InsufficientPL(const QByteArray& code)
{
    const char letter = plLetter(code);
    if (!letter)
        return std::nullopt;
    return QString(QLatin1Char(letter));
}

std::optional<QString> DirectPL(const QByteArray& code)
{
    const char letter = plLetter(code);
    if (!letter)
        return std::nullopt;
    return QString(QLatin1Char(letter == 'n' ? '-' : letter));
}

bool IsOldSubsystemVersion(const QByteArray& version)
{
    const QByteArrayList parts = version.split('.');
    if (parts.size() < 3)
        return false;
    bool majorRead = false;
    bool minorRead = false;
    const int major = parts[0].toInt(&majorRead);
    const int minor = parts[1].toInt(&minorRead);
    return majorRead && minorRead && major == 1 && minor == 0;
}

int TechnologyOfCode(const QByteArray& code)
{
    for (int index = 0; index < TechnologyCount; ++index)
        if (code == TechnologyCodes[index])
            return index + 1;
    return TechnologyCount;
}

QByteArray TechnologyCode(int technology)
{
    return technology >= 1 && technology <= TechnologyCount ? QByteArray(TechnologyCodes[technology - 1])
                                                            : QByteArray("tecUnknown");
}

} // namespace SistemaCodes
