#pragma once

#include "platform/HunspellChecker.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace SpellCheckerAPI {

class CSpellChecker;

// Makes spell checkers from the Hunspell dictionaries installed on the computer (an
// affix file and a word file per language, "en_US.aff" and "en_US.dic" for en-US), and
// keeps the texts of the spell-checking context menu. Copies share the dictionary list.
class CSpellCheckingFactory
{
public:
    enum mnuOptionEnum {
        mnuAdd,
        mnuIgnore,
        mnuUndo,
        mnuCut,
        mnuCopy,
        mnuPaste,
        mnuSpellCheckLanguage,
        mnuNoLanguages,
        mnuSuggestions,
        mnuNoSuggestions,
        mnuSelectAll,
        mnuOptionCount
    };

    // One installed language.
    struct languageData
    {
        uint32_t lcid = 0;
        QString languageTag;
        QString unused;
        QString nativeName;
    };

    CSpellCheckingFactory() = default;

    bool IsValid() const { return m_dictionaries != nullptr; }
    void Release() { m_dictionaries.reset(); }

    // Where dictionaries are looked for, in order (a language found twice is taken from the
    // first folder), and where the words users add are kept. Empty values restore the
    // system's folders; for tests and installations with dictionaries of their own.
    static void SetDictionaryFolders(const QStringList& dictionaryFolders, const QString& userWordsFolder);
    static QStringList GetDictionaryFolders();

    // Whether a dictionary folder exists at all.
    static bool IsAvailable();
    // Reads the list of installed dictionaries; false when there is no dictionary folder.
    bool Initialize();

    // The language tags of the installed dictionaries, sorted.
    QStringList GetSupportedLanguages() const;
    // The languages whose checker can be made and whose locale has a native name.
    std::vector<languageData> GetSupportedLanguagesInfo() const;
    bool IsSupported(const QString& languageTag) const;
    // Empties the checker, then makes it for the language; false when it is not installed.
    bool CreateSpellChecker(const QString& languageTag, CSpellChecker& checker,
                            HunspellChecker::Reading reading = HunspellChecker::Reading::AtOnce) const;
    // The first installed language with that LCID.
    bool CreateSpellChecker(uint32_t lcid, CSpellChecker& checker) const;

    // False and no change for an index outside the menu.
    bool SetPopupMenuString(int index, const QString& text);
    // Empty for an index outside the menu.
    QString GetPopupMenuString(int index) const;
    // The English text of a menu entry, shown while no translation was stored.
    static QString DefaultPopupMenuString(int index);

private:
    struct Dictionary
    {
        QString languageTag;
        QString affixFile;
        QString wordFile;
    };
    using DictionaryList = std::vector<Dictionary>;

    static DictionaryList findDictionaries();
    const Dictionary* find(const QString& languageTag) const;

    std::shared_ptr<const DictionaryList> m_dictionaries;
    std::array<QString, mnuOptionCount> m_menuTexts;
};

} // namespace SpellCheckerAPI
