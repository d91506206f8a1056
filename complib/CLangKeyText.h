#pragma once

#include <QString>

namespace vdml {

// A key of a library's language table with its text in the library's language.
class CLangKeyText {
public:
    CLangKeyText() = default;
    CLangKeyText(const QString& key, const QString& text) : m_key(key), m_text(text) {}

    const QString& GetKey() const { return m_key; }
    const QString& GetLangTextValue() const { return m_text; }

private:
    QString m_key;
    QString m_text;
};

} // namespace vdml
