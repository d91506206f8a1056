#pragma once

#include <QChar>
#include <QString>

#include <vector>

namespace vdml {

// The hierarchy keys that classify a use case, and their texts in the library's language.
class CConstraints {
public:
    CConstraints() = default;
    CConstraints(const QString& key1, const QString& key2, const QString& key3, const QString& key4,
                 const QString& key5);

    const std::vector<QString>& GetKeys() const { return m_keys; }
    const std::vector<QString>& GetValues() const { return m_values; }
    void SetValues(const std::vector<QString>& values) { m_values = values; }

    void GetAsString(QChar separator, QString& out) const;
    void GetKeysAsString(QChar separator, QString& out) const;

private:
    std::vector<QString> m_keys;
    std::vector<QString> m_values;
};

} // namespace vdml
