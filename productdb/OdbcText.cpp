#include "productdb/OdbcText.h"

namespace OdbcText {

std::vector<SQLWCHAR> FromQString(const QString& text)
{
    std::vector<SQLWCHAR> wide(text.utf16(), text.utf16() + text.size());
    wide.push_back(0);
    return wide;
}

QString ToQString(const SQLWCHAR* text)
{
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(text));
}

} // namespace OdbcText
