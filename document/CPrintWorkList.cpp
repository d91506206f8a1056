#include "document/CPrintWorkList.h"

#include "platform/CArchive.h"

#include <QDir>
#include <QFileInfo>

QENTAR_IMPLEMENT_SERIAL(CPrintWorkCoded, CObject, VERSIONABLE_SCHEMA | 1)
QENTAR_IMPLEMENT_SERIAL(CPrintWorkWord, CPrintWorkCoded, VERSIONABLE_SCHEMA | 1)
QENTAR_IMPLEMENT_SERIAL(CPrintWorkList, CObject, VERSIONABLE_SCHEMA | 1)

std::unique_ptr<CPrintWorkBase> CPrintWorkCoded::Duplicate() const
{
    return std::make_unique<CPrintWorkCoded>(*this);
}

void CPrintWorkCoded::Serialize(CArchive& ar)
{
    ar.SerializeClass(CPrintWorkCoded::staticClass());
    if (ar.IsStoring()) {
        ar << quint32(m_param) << quint32(m_kind);
        return;
    }
    quint32 param = 0;
    quint32 kind = 0;
    ar >> param >> kind;
    m_param = int(param);
    m_kind = int(kind);
}

std::unique_ptr<CPrintWorkBase> CPrintWorkWord::Duplicate() const
{
    return std::make_unique<CPrintWorkWord>(*this);
}

QString CPrintWorkWord::GetBookmark(int code) const
{
    const auto found = m_options.find(code);
    return found == m_options.end() ? QString() : found->second;
}

void CPrintWorkWord::Serialize(CArchive& ar)
{
    CPrintWorkCoded::Serialize(ar);
    ar.SerializeClass(CPrintWorkWord::staticClass());
    if (ar.IsStoring()) {
        ar << m_file << quint32(m_paperWidth) << quint32(m_paperHeight) << quint32(m_options.size());
        for (const auto& [code, text] : m_options)
            ar << quint32(code) << text;
        return;
    }
    quint32 width = 0;
    quint32 height = 0;
    quint32 count = 0;
    ar >> m_file >> width >> height >> count;
    m_paperWidth = int(width);
    m_paperHeight = int(height);
    // A code and an empty text take eight bytes at least.
    ar.RequireRoomFor(count, 8);
    m_options.clear();
    for (quint32 i = 0; i < count; ++i) {
        quint32 code = 0;
        QString text;
        ar >> code >> text;
        AddOption(int(code), text);
    }
}

CPrintWorkBase* CPrintWorkList::GetWork(int kind) const
{
    for (const auto& work : m_works)
        if (work->GetKind() == kind)
            return work.get();
    return nullptr;
}

int CPrintWorkList::AddOption(int kind, int code, const QString& text)
{
    auto* word = dynamic_cast<CPrintWorkWord*>(GetWork(kind));
    if (!word)
        return 0;
    word->AddOption(code, text);
    return 1;
}

int CPrintWorkList::ExistOption(int kind, int code) const
{
    const CPrintWorkBase* work = GetWork(kind);
    return work && work->ExistOption(code) ? 1 : 0;
}

int CPrintWorkList::GetOption(int kind, int code, int* value) const
{
    const CPrintWorkBase* work = GetWork(kind);
    if (!work)
        return 0;
    if (value)
        *value = work->ExistOption(code);
    return 1;
}

int CPrintWorkList::RemoveOption(int kind, int code)
{
    CPrintWorkBase* work = GetWork(kind);
    if (!work)
        return 0;
    work->RemoveOption(code);
    return 1;
}

void CPrintWorkList::Copy(const CPrintWorkList& other)
{
    if (&other == this)
        return;
    RemoveAll();
    for (const auto& work : other.m_works)
        m_works.push_back(work->Duplicate());
}

int CPrintWorkList::RelocateMissingFiles(const QString& folder)
{
    const bool folderExists = QFileInfo(folder).isDir();
    int missing = 0;
    for (const auto& work : m_works) {
        const QString file = work->GetFile();
        if (!file.isEmpty() && QFileInfo(file).isFile())
            continue;
        ++missing;
        // Files written on Windows keep backslashes.
        const QString name = QFileInfo(QDir::fromNativeSeparators(QString(file).replace(u'\\', u'/'))).fileName();
        work->SetFile(!name.isEmpty() && folderExists ? QDir(folder).filePath(name) : QString());
    }
    return missing;
}

void CPrintWorkList::Serialize(CArchive& ar)
{
    ar.SerializeClass(staticClass());
    if (ar.IsStoring()) {
        ar.WriteCount(m_works.size());
        for (const auto& work : m_works)
            ar.WriteObject(work.get());
        return;
    }
    // A work's class record takes a few bytes at least.
    const quint64 count = ar.ReadCount(4);
    std::vector<std::unique_ptr<CPrintWorkBase>> works;
    // Every work derives from the coded one; a null or foreign object is badClass.
    for (quint64 i = 0; i < count; ++i) {
        std::unique_ptr<CPrintWorkCoded> work = ar.ReadOwnedObject<CPrintWorkCoded>();
        if (!work)
            throw CArchiveException(CArchiveException::badClass, {}, QStringLiteral("a report work is missing"));
        works.push_back(std::move(work));
    }
    m_works = std::move(works);
}
