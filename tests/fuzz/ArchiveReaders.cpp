// The archive forms of the project's records: access points, hazards, measures, safety
// functions, scoring templates, the audit data and the report works, each behind the version word of the file
// it is part of; and the project file itself.
#include "ArchiveReading.h"
#include "AuditSamples.h"
#include "FuzzHost.h"
#include "FuzzReader.h"
#include "ProjectDomainWalker.h"
#include "SampleRecords.h"

#include "document/CMovrekDoc.h"
#include "document/CPrintWorkList.h"
#include "riskdata/CRiskZone.h"

#include "../riskdata/HRNTestSupport.h"
#include "../riskdata/ZoneFormsTestSupport.h"

#include <memory>

namespace {

using namespace RisksAssessmentSpace;
using PerformanceLevelCalculation::FuncData;

// A reader of one record of a project file: seeds written by the record's own Serialize from
// the samples, read back by it into a new record.
template <class Record>
FuzzReader projectRecordReader(FuzzHost& host, const QString& name,
                               std::function<std::vector<std::unique_ptr<Record>>()> samples,
                               std::function<void(Record&, CArchive&, quint32 version)> exchange)
{
    return {name, false,
            [samples, exchange] {
                std::vector<QByteArray> seeds;
                for (const auto& sample : samples())
                    seeds.push_back(ProjectRecordBytes([&](CArchive& ar, quint32 version) { exchange(*sample, ar, version); }));
                return seeds;
            },
            [&host, exchange](const QString& path) {
                return ReadProjectRecord(host, path, [&](CArchive& ar, quint32 version) {
                    Record read;
                    exchange(read, ar, version);
                });
            }};
}

template <class Record, class... Samples>
std::vector<std::unique_ptr<Record>> recordSamples(Samples&&... samples)
{
    std::vector<std::unique_ptr<Record>> list;
    (list.push_back(std::forward<Samples>(samples)), ...);
    return list;
}

// A project with access points, a scoring template and audit data, as the program saves it.
QByteArray sampleProjectFile()
{
    return BytesWrittenBy([](const QString& path) {
        CMovrekDoc project;
        project.SetPrjName(QStringLiteral("Sample"));
        project.GetAccessPointsArray().Add(ZoneFormsTest::zoneWithEveryBlock());
        AuditSamples::Fill(project.GetAuditDocument());
        return project.OnSaveDocument(path) ? 1 : 0;
    });
}

} // namespace

void AddArchiveReaders(std::vector<FuzzReader>& readers, FuzzHost& host)
{
    readers.push_back(projectRecordReader<CAccessPoints>(
        host, QStringLiteral("access-points"), [] { return recordSamples<CAccessPoints>(SampleRecords::AccessPoints()); },
        [](CAccessPoints& points, CArchive& ar, quint32) { points.Serialize(ar); }));
    readers.push_back(projectRecordReader<RiskData>(
        host, QStringLiteral("hazard"), [] { return recordSamples<RiskData>(SampleRecords::Hazard(), std::make_unique<RiskData>()); },
        [](RiskData& hazard, CArchive& ar, quint32 version) { hazard.Serialize(ar, version, 0); }));
    readers.push_back(projectRecordReader<MCData>(
        host, QStringLiteral("measure"), [] { return recordSamples<MCData>(SampleRecords::Measure()); },
        [](MCData& measure, CArchive& ar, quint32 version) { measure.Serialize(ar, version); }));
    readers.push_back(projectRecordReader<FuncData>(
        host, QStringLiteral("safety-function"), [] { return recordSamples<FuncData>(SampleRecords::Function()); },
        [](FuncData& function, CArchive& ar, quint32 version) {
            function.Serialize(ar, version, 0);
            function.SerializeSubsistemas(ar);
        }));
    readers.push_back(projectRecordReader<userDefHRN>(
        host, QStringLiteral("scoring"),
        [] { return recordSamples<userDefHRN>(std::make_unique<userDefHRN>(), matrixTemplate()); },
        [](userDefHRN& scoring, CArchive& ar, quint32 version) { scoring.Serialize(ar, version); }));
    readers.push_back(projectRecordReader<Audit::CAuditDoc>(
        host, QStringLiteral("audit"),
        [] {
            auto audit = std::make_unique<Audit::CAuditDoc>();
            AuditSamples::Fill(*audit);
            return recordSamples<Audit::CAuditDoc>(std::move(audit), std::make_unique<Audit::CAuditDoc>());
        },
        [](Audit::CAuditDoc& audit, CArchive& ar, quint32) { audit.Serialize(ar); }));
    readers.push_back(projectRecordReader<CPrintWorkList>(
        host, QStringLiteral("report-works"),
        [] {
            auto works = std::make_unique<CPrintWorkList>();
            auto word = std::make_unique<CPrintWorkWord>();
            word->AddOption(108, QStringLiteral("bookmark"));
            word->SetFile(QStringLiteral("report.doc"));
            works->Add(std::move(word));
            auto workbook = std::make_unique<CPrintWorkExcel>();
            workbook->SetKind(409);
            workbook->AddOption(410);
            workbook->SetFile(QStringLiteral("matrix.xlsx"));
            works->Add(std::move(workbook));
            works->Add(std::make_unique<CPrintWorkCoded>());
            return recordSamples<CPrintWorkList>(std::move(works));
        },
        [](CPrintWorkList& works, CArchive& ar, quint32) { works.Serialize(ar); }));
    // The project last opened, and whether it opened without a message.
    struct Opened
    {
        std::unique_ptr<CMovrekDoc> project;
        bool silently = false;
    };
    auto opened = std::make_shared<Opened>();
    readers.push_back({QStringLiteral("project-file"), false,
                       [] { return std::vector<QByteArray>{FixtureBytes(QStringLiteral("zub/golden.zub")), sampleProjectFile()}; },
                       [&host, opened](const QString& path) {
                           opened->project = std::make_unique<CMovrekDoc>();
                           const int messages = host.MessagesShown();
                           const bool read = opened->project->OnOpenDocument(path);
                           opened->silently = host.MessagesShown() == messages;
                           return read;
                       },
                       {},
                       [opened] { return opened->silently ? FirstValueOutsideDomain(*opened->project) : QString(); }});
}
