#pragma once

#include "platform/CObject.h"
#include "platform/CRuntimeClass.h"

#include <QString>

#include <map>
#include <memory>
#include <set>
#include <vector>

// One output the report writer can produce, named by its kind (0 the main Word report).
class CPrintWorkBase : public CObject
{
public:
    virtual void SetParam(int param) = 0;
    virtual int GetParam() const = 0;
    virtual void SetKind(int kind) = 0;
    virtual int GetKind() const = 0;
    virtual void SetFile(const QString& file) = 0;
    virtual QString GetFile() const = 0;
    virtual std::unique_ptr<CPrintWorkBase> Duplicate() const = 0;
    // Opens the work's file with the program for its kind of document; false when there is
    // no file.
    virtual bool Open() const = 0;
    virtual int ExistOption(int code) const = 0;
    virtual void RemoveOption(int code) = 0;
    // The file dialog filter and the wildcard of the work's files; empty for none.
    virtual QString GetFileFilter() const = 0;
    virtual QString GetFileWildCardExtension() const = 0;
};

// A work with a kind and a parameter and nothing more.
class CPrintWorkCoded : public CPrintWorkBase
{
    QENTAR_DECLARE_SERIAL(CPrintWorkCoded)

public:
    void SetParam(int param) override { m_param = param; }
    int GetParam() const override { return m_param; }
    void SetKind(int kind) override { m_kind = kind; }
    int GetKind() const override { return m_kind; }
    void SetFile(const QString&) override {}
    QString GetFile() const override { return {}; }
    std::unique_ptr<CPrintWorkBase> Duplicate() const override;
    bool Open() const override { return false; }
    int ExistOption(int) const override { return 0; }
    void RemoveOption(int) override {}
    QString GetFileFilter() const override { return {}; }
    QString GetFileWildCardExtension() const override { return {}; }

    // The class tag, the parameter and the kind.
    void Serialize(CArchive& ar) override;

private:
    int m_param = 0;
    int m_kind = 0;
};

// A Word report: its option codes (each with a text), the file and the paper size in twips.
class CPrintWorkWord : public CPrintWorkCoded
{
    QENTAR_DECLARE_SERIAL(CPrintWorkWord)

public:
    static constexpr int DefaultPaperHeight = 16839;
    static constexpr int DefaultPaperWidth = 11907;

    void SetFile(const QString& file) override { m_file = file; }
    QString GetFile() const override { return m_file; }
    std::unique_ptr<CPrintWorkBase> Duplicate() const override;
    bool Open() const override;
    int ExistOption(int code) const override { return m_options.count(code) ? 1 : 0; }
    void RemoveOption(int code) override { m_options.erase(code); }
    QString GetFileFilter() const override;
    QString GetFileWildCardExtension() const override { return QStringLiteral("*.doc"); }

    // A code already present keeps its first text.
    void AddOption(int code, const QString& text) { m_options.emplace(code, text); }
    void ClearOptions() { m_options.clear(); }
    int OptionsCount() const { return int(m_options.size()); }
    std::map<int, QString> GetMapOptions() const { return m_options; }
    // Empty for an absent code.
    QString GetBookmark(int code) const;
    int GetPaperHeight() const { return m_paperHeight; }
    void SetPaperHeight(int twips) { m_paperHeight = twips; }
    int GetPaperWidth() const { return m_paperWidth; }
    void SetPaperWidth(int twips) { m_paperWidth = twips; }

    // The coded part, the class tag, the file, the width, the height, then the options in
    // ascending code order.
    void Serialize(CArchive& ar) override;

private:
    std::map<int, QString> m_options;
    QString m_file;
    int m_paperHeight = DefaultPaperHeight;
    int m_paperWidth = DefaultPaperWidth;
};

// A workbook output: its kind names the workbook (401 the risk workbooks, 409 the
// requirements matrix, 422 the validation), with option codes, the file and whether the
// newer spreadsheet format was chosen, which older projects store (the file is .xlsx either way).
class CPrintWorkExcel : public CPrintWorkCoded
{
    QENTAR_DECLARE_SERIAL(CPrintWorkExcel)

public:
    void SetFile(const QString& file) override { m_strFile = file; }
    QString GetFile() const override { return m_strFile; }
    std::unique_ptr<CPrintWorkBase> Duplicate() const override;
    // Opens the file with the spreadsheet program, without asking.
    bool Open() const override;
    int ExistOption(int code) const override { return m_setOptions.count(code) ? 1 : 0; }
    void RemoveOption(int code) override { m_setOptions.erase(code); }
    QString GetFileFilter() const override;
    QString GetFileWildCardExtension() const override { return QStringLiteral("*.xlsx"); }

    void AddOption(int code) { m_setOptions.insert(code); }
    void ClearOptions() { m_setOptions.clear(); }
    std::set<int> GetSetOptions() const { return m_setOptions; }
    int OptionsCount() const { return int(m_setOptions.size()); }
    int IsMSFormat() const { return m_bMSFormat; }
    void SetMSFormat(int msFormat) { m_bMSFormat = msFormat; }

    // The coded part, the class tag, the file, the format flag, then the codes ascending; a
    // code stored twice is read once.
    void Serialize(CArchive& ar) override;

private:
    std::set<int> m_setOptions;
    QString m_strFile;
    int m_bMSFormat = 0;
};

// The report works of a project. Works are found by kind; of two works of one kind the
// first answers.
class CPrintWorkList : public CObject
{
    QENTAR_DECLARE_SERIAL(CPrintWorkList)

public:
    // The main Word report.
    static constexpr int MainReportKind = 0;

    CPrintWorkList() = default;
    CPrintWorkList(const CPrintWorkList&) = delete;
    CPrintWorkList& operator=(const CPrintWorkList&) = delete;

    void Add(std::unique_ptr<CPrintWorkBase> work) { m_works.push_back(std::move(work)); }
    int GetCount() const { return int(m_works.size()); }
    // Null when no work has the kind.
    CPrintWorkBase* GetWork(int kind) const;
    int ExistWork(int kind) const { return GetWork(kind) ? 1 : 0; }
    // Deletes the work that answers for the kind; 0 when no work has it.
    int RemoveWork(int kind);
    // 1 when a Word or workbook work of the kind exists; a workbook takes the code only, and
    // a code already there keeps its text.
    int AddOption(int kind, int code, const QString& text);
    int ExistOption(int kind, int code) const;
    // 1 with the work's answer in value when the kind has a work; else 0, value untouched.
    int GetOption(int kind, int code, int* value) const;
    int RemoveOption(int kind, int code);
    void RemoveAll() { m_works.clear(); }
    void Swap(CPrintWorkList& other) noexcept { m_works.swap(other.m_works); }
    void Copy(const CPrintWorkList& other);
    // Points every work whose file is missing at a file of that name in the folder, or at no
    // file when the name or the folder is unusable; the number of missing files.
    int RelocateMissingFiles(const QString& folder);

    // The class tag, the count, then each work as an object. A list read whole replaces
    // this one; a damaged one leaves it as it was.
    void Serialize(CArchive& ar) override;

private:
    std::vector<std::unique_ptr<CPrintWorkBase>> m_works;
};
