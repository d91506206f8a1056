// Whether every dialog of the program can open: each dialog class of the program's folders
// (a QDialog or a class derived from one) is named by code other than its own files, where it
// is constructed, run through the dialog factory, derived from or registered.
#include "ProgramSources.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

// Dialog classes that no code of the program opens, each with why it stays.
const std::map<QString, const char*> UnopenedDialogs = {};

// Class name to the file that declares it, for every class derived, at any depth, from QDialog.
std::map<QString, QString> dialogClasses(const std::vector<SourceFile>& files)
{
    static const QRegularExpression declaration(
        QStringLiteral(R"(\bclass\s+(?:\w+\s+)?(\w+)\s*(?:final\s*)?:\s*([^{;]+)\{)"));
    static const QRegularExpression name(QStringLiteral(R"((\w+)\s*(?:<[^>]*>)?\s*(?:,|$))"));
    std::map<QString, std::pair<QString, QStringList>> bases; // class -> file, bases
    for (const SourceFile& file : files) {
        for (auto match = declaration.globalMatch(file.text); match.hasNext();) {
            const auto found = match.next();
            QStringList names;
            for (QString base : found.captured(2).split(QLatin1Char(','))) {
                base = base.trimmed();
                base.remove(QRegularExpression(QStringLiteral(R"(^(public|protected|private|virtual)\s+)")));
                base.remove(QRegularExpression(QStringLiteral(R"(<.*$)")));
                names << base.section(QStringLiteral("::"), -1).trimmed();
            }
            bases[found.captured(1)] = {file.path, names};
        }
    }
    std::map<QString, QString> dialogs;
    for (bool grown = true; grown;) {
        grown = false;
        for (const auto& [cls, declared] : bases) {
            if (dialogs.count(cls))
                continue;
            for (const QString& base : declared.second)
                if (base == QLatin1String("QDialog") || dialogs.count(base)) {
                    dialogs[cls] = declared.first;
                    grown = true;
                    break;
                }
        }
    }
    return dialogs;
}

} // namespace

TEST(DialogReachAudit, EveryDialogClassIsOpenedByTheProgram)
{
    const std::vector<SourceFile> files = programSources();
    ASSERT_GT(files.size(), 500u) << qPrintable(sourceFolder());
    const std::map<QString, QString> dialogs = dialogClasses(files);
    ASSERT_GT(dialogs.size(), 50u);
    for (const auto& [cls, declaredIn] : dialogs) {
        if (UnopenedDialogs.count(cls))
            continue;
        // Its own files are those named after it, or after the header that declares it.
        const QString own = QFileInfo(declaredIn).completeBaseName();
        const QRegularExpression named(QStringLiteral("\\b%1\\b").arg(cls));
        // Within its own files only a construction or a derivation counts.
        const QRegularExpression made(
            QStringLiteral("(\\b%1\\s+\\w+\\s*[({;]|new\\s+%1\\b|<%1>|(public|protected|private)\\s+(\\w+::)*%1\\b)").arg(cls));
        bool used = false;
        for (const SourceFile& file : files) {
            const QString base = QFileInfo(file.path).completeBaseName();
            const bool ownFile = base.startsWith(own) || base.startsWith(cls);
            if (file.text.contains(ownFile ? made : named)) {
                used = true;
                break;
            }
        }
        EXPECT_TRUE(used) << qPrintable(cls) << " (" << qPrintable(declaredIn)
                          << ") is constructed, registered or derived from nowhere in the program";
    }
    for (const auto& [cls, why] : UnopenedDialogs)
        EXPECT_TRUE(dialogs.count(cls)) << qPrintable(cls) << " is no dialog class of the program any more: " << why;
}
