#pragma once

#include "TestData.h"
#include "platform/CSpellCheckingFactory.h"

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

private:
    QTemporaryDir m_userWords;
};
