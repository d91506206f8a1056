#pragma once

#include <QSet>
#include <QString>
#include <QStringConverter>
#include <QStringList>
#include <future>
#include <memory>
#include <string>
#include <vector>

class Hunspell;

// One Hunspell dictionary loaded for checking, with the words the user added to it
// (kept in a word list of their own so they survive the run) and the words ignored for
// the run. Texts cross into the dictionary's own encoding here. The dictionary is read on a
// thread of its own, which takes a tenth of a second: the first check, suggestion or addition
// waits for it, and the thread touches nothing else.
class HunspellChecker
{
public:
    // When the thread starts: at the construction, or at startReading(). A checker made while
    // the program starts waits, so that the reading does not take a core from the first window;
    // its first use reads the dictionary itself when nothing has started the thread.
    enum class Reading
    {
        AtOnce,
        WhenStarted,
    };

    // A misspelt word: its position and length in UTF-16 units of the checked text.
    struct Range
    {
        uint32_t start = 0;
        uint32_t length = 0;
    };

    HunspellChecker(const QString& languageTag, const QString& affixFile, const QString& dictionaryFile,
                    const QString& userWordsFile, Reading reading = Reading::AtOnce);
    ~HunspellChecker();
    HunspellChecker(const HunspellChecker&) = delete;
    HunspellChecker& operator=(const HunspellChecker&) = delete;

    QString languageTag() const { return m_languageTag; }
    // Starts the thread when it waits; does nothing once the dictionary is read or being read.
    void startReading();
    // The misspelt words of the text in their order; words holding digits are not words.
    std::vector<Range> check(const QString& text) const;
    bool isCorrect(const QString& word) const;
    QStringList suggest(const QString& word) const;
    // Accepts the word from now on and appends it to the user's word list; false when the
    // list could not be written (the word is accepted for this run all the same).
    bool add(const QString& word);
    void ignore(const QString& word) { m_ignored.insert(word); }

private:
    // The loaded dictionary with its encoding, the user's words added.
    struct Dictionary;
    static std::unique_ptr<Dictionary> load(const QString& affixFile, const QString& dictionaryFile,
                                            const QString& userWordsFile);
    Dictionary& dictionary() const;
    std::string encoded(const QString& word) const;

    QString m_languageTag;
    QString m_affixFile;
    QString m_dictionaryFile;
    QString m_userWordsFile;
    mutable std::future<std::unique_ptr<Dictionary>> m_loading;
    mutable std::unique_ptr<Dictionary> m_dictionary;
    QSet<QString> m_ignored;
};
