#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

class HunspellChecker;

namespace SpellCheckerAPI {

class CEnumSpellingError;

// A spell checker for one language, made by CSpellCheckingFactory. Copies share the
// checker, so a word added or ignored through one copy counts for all. Every operation
// of an empty checker gives false, zero or an empty result.
class CSpellChecker
{
public:
    CSpellChecker() = default;
    explicit CSpellChecker(std::shared_ptr<HunspellChecker> checker);

    bool IsValid() const { return m_checker != nullptr; }
    void Release() { m_checker.reset(); }
    // Starts reading the dictionary of a checker made to wait for it.
    void StartReading();

    // Empties the errors, then fills them with the misspelt words of the text.
    bool Check(const QString& text, CEnumSpellingError& errors) const;
    QStringList Suggest(const QString& word) const;
    // Adds the word to the user's own word list of this language.
    bool Add(const QString& word);
    // Takes the word as correct for the rest of the run.
    bool Ignore(const QString& word);
    QString GetLanguageTag() const;
    uint32_t GetLocaleId() const;

private:
    std::shared_ptr<HunspellChecker> m_checker;
};

} // namespace SpellCheckerAPI
