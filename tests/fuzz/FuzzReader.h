#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

class FuzzHost;

// One kind of file the program reads: valid files of the kind to damage, and the program's
// own way of reading such a file, which catches only what the program catches there.
struct FuzzReader
{
    QString name;
    // XML inputs are also damaged by nesting.
    bool xml = false;
    // Every seed must read: a seed that does not shows a reader out of step with the program.
    std::function<std::vector<QByteArray>()> seeds;
    // True when the program took the file, false when it refused it.
    std::function<bool(const QString& path)> read;
    // Files the program must refuse as they are (hostile, or damaged in a way its checks find):
    // damaged further like the seeds, they try the checks themselves.
    std::function<std::vector<QByteArray>()> refusedSeeds = {};
    // For a kind whose values have domains: after read took the input without showing a
    // message, the first value of what it took that lies outside its domain; empty when none.
    // Unset for other kinds. Such an input fails the run.
    std::function<QString()> strayValue = {};
};

// Every reader, by kind of file.
std::vector<FuzzReader> FuzzReaders(FuzzHost& host);
void AddArchiveReaders(std::vector<FuzzReader>& readers, FuzzHost& host);
void AddTemplateReaders(std::vector<FuzzReader>& readers, FuzzHost& host);
void AddXmlReaders(std::vector<FuzzReader>& readers, FuzzHost& host);
void AddMetafileReaders(std::vector<FuzzReader>& readers);
void AddLayoutRecordReaders(std::vector<FuzzReader>& readers);
void AddGraphicModelReaders(std::vector<FuzzReader>& readers);
void AddUpdateArchiveReaders(std::vector<FuzzReader>& readers);
void AddProductDatabaseReaders(std::vector<FuzzReader>& readers);
void AddIconCacheReaders(std::vector<FuzzReader>& readers);

// The bytes of a fixture of the tests' data folder; empty when it cannot be read.
QByteArray FixtureBytes(const QString& name);
// The bytes a writer of the program wrote to a file; empty when it failed (gave 0).
QByteArray BytesWrittenBy(const std::function<int(const QString& path)>& write);
