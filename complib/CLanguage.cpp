#include "complib/CLanguage.h"

namespace vdml {

namespace {

template <class Entry>
bool FindText(const std::vector<Entry>& table, const QString& key, QString& out)
{
    for (const Entry& entry : table) {
        if (entry.GetKey() == key) {
            out = entry.GetLangTextValue();
            return true;
        }
    }
    return false;
}

} // namespace

void CLanguage::Init()
{
    *this = CLanguage();
}

bool CLanguage::GetGroupValueForKey(const QString& key, QString& out) const
{
    return FindText(m_groups, key, out);
}

bool CLanguage::GetNameValueForKey(const QString& key, QString& out) const
{
    return FindText(m_names, key, out);
}

bool CLanguage::GetDescriptionValueForKey(const QString& key, QString& out) const
{
    return FindText(m_descriptions, key, out);
}

bool CLanguage::GetConstraintValueForKey(const QString& key, QString& out) const
{
    return FindText(m_constraints, key, out);
}

bool CLanguage::GetDocValueForKey(const QString& key, QString& out) const
{
    return FindText(m_docFiles, key, out);
}

} // namespace vdml
