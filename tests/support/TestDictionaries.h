#pragma once

#include "TestData.h"
#include "platform/CSpellCheckingFactory.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// Points spell checking at the small dictionaries of the test data (en-US and es-ES), with
// the words users add kept in a folder of their own, while it lives.
class TestDictionaries
{
public:
    TestDictionaries() { use(testDataPath(QStringLiteral("spell"))); }
    ~TestDictionaries() { SpellCheckerAPI::CSpellCheckingFactory::SetDictionaryFolders({}, {}); }
    TestDictionaries(const TestDictionaries&) = delete;
    TestDictionaries& operator=(const TestDictionaries&) = delete;

    // Looks for dictionaries in that folder instead.
    void use(const QString& folder) const
    {
        SpellCheckerAPI::CSpellCheckingFactory::SetDictionaryFolders({folder}, m_userWords.path());
    }
    QString userWordsFolder() const { return m_userWords.path(); }
    // Looks for dictionaries in the folder, with a copy of the English one put in it; gives the
    // copy's word file, empty when it cannot be copied.
    QString useEnglishCopyIn(const QString& folder) const
    {
        for (const char* name : {"en_US.aff", "en_US.dic"})
            if (!QFile::copy(testDataPath(QStringLiteral("spell/") + QLatin1String(name)),
                             QDir(folder).filePath(QLatin1String(name))))
                return {};
        use(folder);
        return QDir(folder).filePath(QStringLiteral("en_US.dic"));
    }

private:
    QTemporaryDir m_userWords;
};
