#include "platform/CSpellChecker.h"

#include "platform/CEnumSpellingError.h"
#include "platform/HunspellChecker.h"
#include "platform/LocaleIds.h"

namespace SpellCheckerAPI {

CSpellChecker::CSpellChecker(std::shared_ptr<HunspellChecker> checker)
    : m_checker(std::move(checker))
{
}

void CSpellChecker::StartReading()
{
    if (m_checker)
        m_checker->startReading();
}

bool CSpellChecker::Check(const QString& text, CEnumSpellingError& errors) const
{
    errors.Release();
    if (!m_checker)
        return false;
    errors = CEnumSpellingError(m_checker->check(text));
    return true;
}

QStringList CSpellChecker::Suggest(const QString& word) const
{
    return m_checker ? m_checker->suggest(word) : QStringList();
}

bool CSpellChecker::Add(const QString& word)
{
    return m_checker && !word.isEmpty() && m_checker->add(word);
}

bool CSpellChecker::Ignore(const QString& word)
{
    if (!m_checker || word.isEmpty())
        return false;
    m_checker->ignore(word);
    return true;
}

QString CSpellChecker::GetLanguageTag() const
{
    return m_checker ? m_checker->languageTag() : QString();
}

uint32_t CSpellChecker::GetLocaleId() const
{
    return m_checker ? LocaleIds::LocaleNameToLCID(m_checker->languageTag()) : 0;
}

} // namespace SpellCheckerAPI
