#include "platform/CSpellCheckingFactory.h"

#include "platform/CSpellChecker.h"
#include "platform/LocaleIds.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>

namespace SpellCheckerAPI {

namespace {

struct Folders
{
    QStringList dictionaries;
    QString userWords;
};

Folders& configuredFolders()
{
    static Folders folders;
    return folders;
}

QString userWordsFolder()
{
    const QString folder = configuredFolders().userWords;
    return folder.isEmpty()
               ? QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(QStringLiteral("spelling"))
               : folder;
}

QString comparableTag(QString tag)
{
    return tag.replace(QLatin1Char('_'), QLatin1Char('-')).toLower();
}

// The locale's name in its own language, such as "español (España)"; empty when Qt does
// not know the language.
QString nativeDisplayName(const QString& languageTag)
{
    const QLocale locale(languageTag);
    if (locale.language() == QLocale::C
        || QLocale::languageToCode(locale.language()).compare(languageTag.section(QLatin1Char('-'), 0, 0),
                                                              Qt::CaseInsensitive) != 0)
        return {};
    const QString language = locale.nativeLanguageName();
    const QString territory = locale.nativeTerritoryName();
    return territory.isEmpty() || !languageTag.contains(QLatin1Char('-'))
               ? language
               : QStringLiteral("%1 (%2)").arg(language, territory);
}

} // namespace

void CSpellCheckingFactory::SetDictionaryFolders(const QStringList& dictionaryFolders, const QString& userWordsFolder)
{
    configuredFolders() = {dictionaryFolders, userWordsFolder};
}

QStringList CSpellCheckingFactory::GetDictionaryFolders()
{
    const QStringList& folders = configuredFolders().dictionaries;
    return folders.isEmpty() ? QStringList{QStringLiteral("/usr/share/hunspell")} : folders;
}

bool CSpellCheckingFactory::IsAvailable()
{
    const QStringList folders = GetDictionaryFolders();
    return std::any_of(folders.begin(), folders.end(), [](const QString& folder) { return QFileInfo(folder).isDir(); });
}

bool CSpellCheckingFactory::Initialize()
{
    Release();
    if (!IsAvailable())
        return false;
    m_dictionaries = std::make_shared<const DictionaryList>(findDictionaries());
    return true;
}

CSpellCheckingFactory::DictionaryList CSpellCheckingFactory::findDictionaries()
{
    DictionaryList found;
    for (const QString& folder : GetDictionaryFolders()) {
        const QDir dir(folder);
        for (const QString& affix : dir.entryList({QStringLiteral("*.aff")}, QDir::Files | QDir::Readable, QDir::Name)) {
            const QString base = QFileInfo(affix).completeBaseName();
            const QString words = dir.filePath(base + QLatin1String(".dic"));
            const QString tag = QString(base).replace(QLatin1Char('_'), QLatin1Char('-'));
            const bool known = std::any_of(found.begin(), found.end(), [&tag](const Dictionary& dictionary) {
                return comparableTag(dictionary.languageTag) == comparableTag(tag);
            });
            if (!known && QFileInfo(words).isReadable())
                found.push_back({tag, dir.filePath(affix), words});
        }
    }
    std::sort(found.begin(), found.end(),
              [](const Dictionary& a, const Dictionary& b) { return a.languageTag < b.languageTag; });
    return found;
}

const CSpellCheckingFactory::Dictionary* CSpellCheckingFactory::find(const QString& languageTag) const
{
    if (!m_dictionaries)
        return nullptr;
    const auto it = std::find_if(m_dictionaries->begin(), m_dictionaries->end(), [&languageTag](const Dictionary& d) {
        return comparableTag(d.languageTag) == comparableTag(languageTag);
    });
    return it == m_dictionaries->end() ? nullptr : &*it;
}

QStringList CSpellCheckingFactory::GetSupportedLanguages() const
{
    QStringList tags;
    if (m_dictionaries) {
        for (const Dictionary& dictionary : *m_dictionaries)
            tags.append(dictionary.languageTag);
    }
    return tags;
}

std::vector<CSpellCheckingFactory::languageData> CSpellCheckingFactory::GetSupportedLanguagesInfo() const
{
    std::vector<languageData> languages;
    for (const QString& tag : GetSupportedLanguages()) {
        const QString name = nativeDisplayName(tag);
        if (!name.isEmpty())
            languages.push_back({LocaleIds::LocaleNameToLCID(tag), tag, QString(), name});
    }
    return languages;
}

bool CSpellCheckingFactory::IsSupported(const QString& languageTag) const
{
    return find(languageTag) != nullptr;
}

bool CSpellCheckingFactory::CreateSpellChecker(const QString& languageTag, CSpellChecker& checker,
                                               HunspellChecker::Reading reading) const
{
    checker.Release();
    const Dictionary* dictionary = find(languageTag);
    if (!dictionary)
        return false;
    const QString userWords = QDir(userWordsFolder()).filePath(dictionary->languageTag + QLatin1String(".dic"));
    checker = CSpellChecker(std::make_shared<HunspellChecker>(dictionary->languageTag, dictionary->affixFile,
                                                              dictionary->wordFile, userWords, reading));
    return true;
}

bool CSpellCheckingFactory::CreateSpellChecker(uint32_t lcid, CSpellChecker& checker) const
{
    for (const languageData& language : GetSupportedLanguagesInfo()) {
        if (language.lcid == lcid)
            return CreateSpellChecker(language.languageTag, checker);
    }
    checker.Release();
    return false;
}

bool CSpellCheckingFactory::SetPopupMenuString(int index, const QString& text)
{
    if (index < 0 || index >= mnuOptionCount)
        return false;
    m_menuTexts[size_t(index)] = text;
    return true;
}

QString CSpellCheckingFactory::GetPopupMenuString(int index) const
{
    return index < 0 || index >= mnuOptionCount ? QString() : m_menuTexts[size_t(index)];
}

QString CSpellCheckingFactory::DefaultPopupMenuString(int index)
{
    static const char* const texts[mnuOptionCount] = {
        "Add", "Ignore", "Undo", "Cut", "Copy", "Paste", "Spell checking language", "No Languages installed",
        "Suggestions", "No suggestions available", "Select All"};
    return index < 0 || index >= mnuOptionCount ? QString() : QString::fromLatin1(texts[index]);
}

} // namespace SpellCheckerAPI
