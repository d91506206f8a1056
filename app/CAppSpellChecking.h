#pragma once

#include "platform/CSpellChecker.h"
#include "platform/CSpellCheckingFactory.h"

#include <QString>
#include <QStringList>

class IAppInterface;

// The application's spell checking: one factory and one default checker for the user's
// language, made at start-up and handed to every spell-checking edit. Spell checking
// never stops the program: what cannot be made stays empty, which the edits take as
// checking being off.
class CAppSpellChecking
{
public:
    CAppSpellChecking() = default;
    // Takes the pair back from the edits when they still use it.
    ~CAppSpellChecking();
    CAppSpellChecking(const CAppSpellChecking&) = delete;
    CAppSpellChecking& operator=(const CAppSpellChecking&) = delete;

    // Makes the factory with the menu texts of the application's language and the checker
    // for the language of the two-letter code; false when there is no factory. The program is
    // starting: the checker reads its dictionary once its StartReading() is called, or at its
    // first check.
    bool Init(IAppInterface& app, const QString& languageCode);
    void Release();

    // Null while not made.
    SpellCheckerAPI::CSpellCheckingFactory* GetFactory() { return m_factory.IsValid() ? &m_factory : nullptr; }
    SpellCheckerAPI::CSpellChecker* GetDefaultChecker() { return m_checker.IsValid() ? &m_checker : nullptr; }
    QStringList GetSupportedLanguages() const { return m_factory.GetSupportedLanguages(); }

    // The dictionary language of an interface language code ("EN" gives en-US).
    static QString LanguageTagForCode(const QString& languageCode);

private:
    void setMenuTexts(IAppInterface& app);
    bool createDefaultChecker(const QString& languageCode);

    SpellCheckerAPI::CSpellCheckingFactory m_factory;
    SpellCheckerAPI::CSpellChecker m_checker;
};
