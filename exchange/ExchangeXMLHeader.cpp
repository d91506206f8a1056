#include "exchange/ExchangeXMLHeader.h"

#include "services/IAppInterface.h"
#include "platform/MessageBoxStyles.h"
#include "platform/OpenRegularFile.h"
#include "platform/ReadFileUpTo.h"
#include "serialization/XMLFileText.h"
#include "serialization/XMLNestingScanner.h"

#include <QFile>
#include <QStringDecoder>
#include <rapidxml/rapidxml.hpp>

namespace {
using XMLNode = rapidxml::xml_node<char>;

// The header holds a few short elements; a file that another program names on our command
// line may be anything, and is not read whole into memory beyond this.
constexpr qint64 MaxHeaderFileBytes = 1024 * 1024;

void showReadError(const QString& text)
{
    if (IAppInterface* app = IAppInterface::instance())
        app->DoMessageBox(text, MsgBox::MB_OK);
}

QString invalidFormat(const QString& what)
{
    return QStringLiteral("ERROR opening file: %1 invalid format.").arg(what);
}

// UTF-8 text for the parser; empty for a file too short to be a header or UTF-16 that
// does not decode.
QByteArray parserText(const QByteArray& bytes)
{
    if (bytes.size() < 2)
        return {};
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        // The decoder takes the byte order from the mark and drops it.
        QStringDecoder decode(QStringDecoder::Utf16);
        const QString text = decode(bytes);
        if (bytes.size() % 2 != 0 || decode.hasError() || !text.isValidUtf16())
            return {};
        return fromXMLFileBytes(text.toUtf8());
    }
    return fromXMLFileBytes(bytes);
}

QString textOf(const XMLNode& node)
{
    return QString::fromUtf8(node.value(), qsizetype(node.value_size()));
}

void readText(const XMLNode& root, const char* name, QString& text)
{
    if (const XMLNode* node = root.first_node(name))
        text = textOf(*node);
}

// "PLr - a" to "PLr - e", or the letter alone, in either case and with spaces around, give
// 0 to 4; empty gives 0. Any other last character is no level: false.
bool readLevelNumber(const QString& text, int& level)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        level = 0;
        return true;
    }
    const char16_t letter = trimmed.back().toLower().unicode();
    if (letter < u'a' || letter > u'e')
        return false;
    level = letter - u'a';
    return true;
}

// Empty and "B" give 0 and "1" to "4" their number; any other text keeps the category.
void readCategory(const XMLNode* node, int& category)
{
    const QString text = node ? textOf(*node).toLower() : QString();
    if (text.isEmpty() || text == QLatin1String("b"))
        category = 0;
    else if (text.size() == 1 && text[0] >= QLatin1Char('1') && text[0] <= QLatin1Char('4'))
        category = text[0].digitValue();
}
} // namespace

int ExchangeXMLHeader::Read(const QString& path)
{
    QFile file(path);
    if (!OpenRegularFile(file, path)) {
        showReadError(invalidFormat(QStringLiteral("cannot open file ") + path));
        return 0;
    }
    QByteArray bytes;
    const FileUpToRead read = ReadFileUpTo(file, MaxHeaderFileBytes, bytes);
    if (read == FileUpToRead::TooLarge) {
        showReadError(QStringLiteral("ERROR opening file: %1 is larger than %2 KB, no exchange header is that large.")
                          .arg(path)
                          .arg(MaxHeaderFileBytes / 1024));
        return 0;
    }
    // A file that is no exchange file at all is said so too: start-up ends on it, and
    // ending without a word would leave the user guessing.
    QByteArray text = read == FileUpToRead::Read ? parserText(bytes) : QByteArray();
    if (text.isEmpty()) {
        showReadError(invalidFormat(path));
        return 0;
    }
    rapidxml::xml_document<char> document;
    try {
        parseNestingLimitedXML(document, text.data());
    } catch (const rapidxml::parse_error& error) {
        showReadError(QStringLiteral("ERROR: Parse error in file: character %1, file could not be imported!")
                          .arg(QString::fromUtf8(error.what())));
        return 0;
    }
    const XMLNode* root = document.first_node("QentarData");
    if (!root) {
        showReadError(invalidFormat(path));
        return 0;
    }
    // Checked before anything is set: a header with a level that is none is refused whole.
    int level = 0;
    const XMLNode* levelNode = root->first_node("MinimumProjectPerformanceLevel");
    if (levelNode && !readLevelNumber(textOf(*levelNode), level)) {
        showReadError(invalidFormat(path));
        return 0;
    }
    readText(*root, "QentarProjectFile", projectFile);
    readText(*root, "ProjectName", projectName);
    readText(*root, "ProjectDesc", projectDescription);
    minimumLevel = level;
    readCategory(root->first_node("MinimumProjectCategory"), minimumCategory);
    return 1;
}
