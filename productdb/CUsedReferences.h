#pragma once

#include <QString>
#include <QStringList>
#include <set>

namespace UniversalDb {

// The references the product and accessory pickers offer as suggestions: those the open
// project's layout elements carry, plus every search the user confirmed during the run. Each
// picker keeps its own set for the whole run; they are refilled after every project load.
// Main thread only.
class CUsedReferences
{
public:
    static CUsedReferences& Products();
    static CUsedReferences& Accessories();

    // Empties the set and takes every non-empty reference, each once.
    void Replace(const QStringList& references);
    void Add(const QString& reference) { m_references.insert(reference); }
    void Clear() { m_references.clear(); }
    // Ordered by plain case-sensitive comparison.
    const std::set<QString>& References() const { return m_references; }

private:
    std::set<QString> m_references;
};

} // namespace UniversalDb
