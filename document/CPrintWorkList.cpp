#include "document/CPrintWorkList.h"

#include "services/IAppInterface.h"
#include "platform/CArchive.h"
#include "serialization/ShellUtils.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

QENTAR_IMPLEMENT_SERIAL(CPrintWorkCoded, CObject, VERSIONABLE_SCHEMA | 1)
QENTAR_IMPLEMENT_SERIAL(CPrintWorkWord, CPrintWorkCoded, VERSIONABLE_SCHEMA | 1)
QENTAR_IMPLEMENT_SERIAL(CPrintWorkExcel, CPrintWorkCoded, VERSIONABLE_SCHEMA | 1)
QENTAR_IMPLEMENT_SERIAL(CPrintWorkList, CObject, VERSIONABLE_SCHEMA | 1)

namespace {

QString workText(const char* key, const char* englishDefault)
{
    IAppInterface* app = IAppInterface::instance();
    const QString fallback = QString::fromUtf8(englishDefault);
    return app ? app->Text(QStringLiteral("MOVREK_UI"), QString::fromLatin1(key), fallback) : fallback;
}

bool isExistingFile(const QString& file)
{
    return !file.isEmpty() && QFileInfo(file).isFile();
}

} // namespace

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

bool CPrintWorkWord::Open() const
{
    return isExistingFile(m_file) && ShellOpenWithWord(m_file, QString());
}

QString CPrintWorkWord::GetFileFilter() const
{
    return workText("FILE_FILTER_WORD", "Word document |*.doc||");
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

std::unique_ptr<CPrintWorkBase> CPrintWorkExcel::Duplicate() const
{
    return std::make_unique<CPrintWorkExcel>(*this);
}

// Whatever the format flag, the desktop's spreadsheet program opens it.
bool CPrintWorkExcel::Open() const
{
    return isExistingFile(m_strFile) && ShellOpenWithExcel(m_strFile, QString());
}

// Every workbook is written as .xlsx; the format flag is only kept for the project file.
QString CPrintWorkExcel::GetFileFilter() const
{
    return workText("FILE_FILTER_XLSX", "Excel Files (*.xlsx)|*.xlsx||");
}

void CPrintWorkExcel::Serialize(CArchive& ar)
{
    CPrintWorkCoded::Serialize(ar);
    ar.SerializeClass(CPrintWorkExcel::staticClass());
    if (ar.IsStoring()) {
        ar << m_strFile << quint32(m_bMSFormat) << quint32(m_setOptions.size());
        for (int code : m_setOptions)
            ar << quint32(code);
        return;
    }
    m_setOptions.clear();
    quint32 msFormat = 0;
    quint32 count = 0;
    ar >> m_strFile >> msFormat >> count;
    m_bMSFormat = int(msFormat);
    ar.RequireRoomFor(count, 4);
    for (quint32 i = 0; i < count; ++i) {
        quint32 code = 0;
        ar >> code;
        AddOption(int(code));
    }
}

CPrintWorkBase* CPrintWorkList::GetWork(int kind) const
{
    for (const auto& work : m_works)
        if (work->GetKind() == kind)
            return work.get();
    return nullptr;
}

int CPrintWorkList::RemoveWork(int kind)
{
    const auto found = std::find_if(m_works.begin(), m_works.end(),
                                    [kind](const auto& work) { return work->GetKind() == kind; });
    if (found == m_works.end())
        return 0;
    m_works.erase(found);
    return 1;
}

int CPrintWorkList::AddOption(int kind, int code, const QString& text)
{
    CPrintWorkBase* work = GetWork(kind);
    if (auto* word = dynamic_cast<CPrintWorkWord*>(work)) {
        word->AddOption(code, text);
        return 1;
    }
    if (auto* workbook = dynamic_cast<CPrintWorkExcel*>(work)) {
        workbook->AddOption(code);
        return 1;
    }
    return 0;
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
        if (isExistingFile(file))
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
