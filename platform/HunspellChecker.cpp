#include "platform/HunspellChecker.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextBoundaryFinder>
#include <QTextStream>

#include <hunspell/hunspell.hxx>

#include <algorithm>
#include <chrono>
#include <mutex>

namespace {

// Hunspell names encodings as the affix file's SET line has them; Qt knows the IANA forms.
QString qtEncodingName(const std::string& dictionaryEncoding)
{
    QString name = QString::fromStdString(dictionaryEncoding).trimmed();
    if (name.startsWith(QLatin1String("ISO8859"), Qt::CaseInsensitive))
        name.insert(3, QLatin1Char('-'));
    else if (name.startsWith(QLatin1String("microsoft-cp"), Qt::CaseInsensitive))
        name = QLatin1String("windows-") + name.mid(12);
    return name.isEmpty() ? QStringLiteral("ISO-8859-1") : name;
}

bool isCheckableWord(QStringView segment)
{
    const bool hasLetter = std::any_of(segment.begin(), segment.end(), [](QChar c) { return c.isLetter(); });
    const bool hasDigit = std::any_of(segment.begin(), segment.end(), [](QChar c) { return c.isDigit(); });
    return hasLetter && !hasDigit;
}

// Hunspell counts its instances in a shared table without a lock, so that instances made and
// dropped on two threads at once could free the table another still reads: every instance is
// made and dropped under this lock.
std::mutex& instanceLifetimes()
{
    static std::mutex lock;
    return lock;
}

} // namespace

struct HunspellChecker::Dictionary
{
    ~Dictionary()
    {
        const std::lock_guard dropping(instanceLifetimes());
        hunspell.reset();
    }

    std::unique_ptr<Hunspell> hunspell;
    QStringEncoder encoder;
    QStringDecoder decoder;

    std::string encoded(const QString& word) { return QByteArray(encoder.encode(word)).toStdString(); }
};

HunspellChecker::HunspellChecker(const QString& languageTag, const QString& affixFile, const QString& dictionaryFile,
                                 const QString& userWordsFile, Reading reading)
    : m_languageTag(languageTag)
    , m_affixFile(affixFile)
    , m_dictionaryFile(dictionaryFile)
    , m_userWordsFile(userWordsFile)
    , m_loading(std::async(reading == Reading::AtOnce ? std::launch::async : std::launch::deferred,
                           &HunspellChecker::load, affixFile, dictionaryFile, userWordsFile))
{
}

void HunspellChecker::startReading()
{
    // A deferred reading not yet asked for is dropped unread.
    const bool waiting = !m_dictionary && m_loading.valid()
        && m_loading.wait_for(std::chrono::seconds(0)) == std::future_status::deferred;
    if (waiting)
        m_loading =
            std::async(std::launch::async, &HunspellChecker::load, m_affixFile, m_dictionaryFile, m_userWordsFile);
}

// A checker dropped before its first use waits here for the thread.
HunspellChecker::~HunspellChecker() = default;

std::unique_ptr<HunspellChecker::Dictionary> HunspellChecker::load(const QString& affixFile,
                                                                   const QString& dictionaryFile,
                                                                   const QString& userWordsFile)
{
    auto loaded = std::make_unique<Dictionary>();
    {
        const std::lock_guard making(instanceLifetimes());
        loaded->hunspell = std::make_unique<Hunspell>(QFile::encodeName(affixFile).constData(),
                                                      QFile::encodeName(dictionaryFile).constData());
    }
    const QByteArray encoding = qtEncodingName(loaded->hunspell->get_dict_encoding()).toLatin1();
    loaded->encoder = QStringEncoder(encoding.constData(), QStringConverter::Flag::Stateless);
    loaded->decoder = QStringDecoder(encoding.constData(), QStringConverter::Flag::Stateless);
    if (!loaded->encoder.isValid() || !loaded->decoder.isValid()) {
        loaded->encoder = QStringEncoder(QStringConverter::Latin1, QStringConverter::Flag::Stateless);
        loaded->decoder = QStringDecoder(QStringConverter::Latin1, QStringConverter::Flag::Stateless);
    }
    QFile file(userWordsFile);
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QTextStream in(&file);
        for (QString line = in.readLine(); !line.isNull(); line = in.readLine()) {
            if (!line.trimmed().isEmpty())
                loaded->hunspell->add(loaded->encoded(line.trimmed()));
        }
    }
    return loaded;
}

HunspellChecker::Dictionary& HunspellChecker::dictionary() const
{
    if (!m_dictionary)
        m_dictionary = m_loading.get();
    return *m_dictionary;
}

std::vector<HunspellChecker::Range> HunspellChecker::check(const QString& text) const
{
    std::vector<Range> errors;
    QTextBoundaryFinder words(QTextBoundaryFinder::Word, text);
    qsizetype from = 0;
    for (qsizetype to = words.toNextBoundary(); to != -1; to = words.toNextBoundary()) {
        const QStringView segment = QStringView(text).mid(from, to - from);
        if (isCheckableWord(segment) && !isCorrect(segment.toString()))
            errors.push_back({uint32_t(from), uint32_t(segment.size())});
        from = to;
    }
    return errors;
}

bool HunspellChecker::isCorrect(const QString& word) const
{
    return m_ignored.contains(word) || dictionary().hunspell->spell(encoded(word));
}

QStringList HunspellChecker::suggest(const QString& word) const
{
    QStringList suggestions;
    Dictionary& loaded = dictionary();
    for (const std::string& suggestion : loaded.hunspell->suggest(loaded.encoded(word)))
        suggestions.append(loaded.decoder.decode(QByteArray::fromStdString(suggestion)));
    return suggestions;
}

bool HunspellChecker::add(const QString& word)
{
    dictionary().hunspell->add(encoded(word));
    if (m_userWordsFile.isEmpty() || !QDir().mkpath(QFileInfo(m_userWordsFile).absolutePath()))
        return false;
    QFile file(m_userWordsFile);
    if (!file.open(QIODevice::Append | QIODevice::Text))
        return false;
    QTextStream out(&file);
    out << word << '\n';
    out.flush();
    return out.status() == QTextStream::Ok;
}

std::string HunspellChecker::encoded(const QString& word) const
{
    return dictionary().encoded(word);
}
