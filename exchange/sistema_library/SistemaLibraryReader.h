#pragma once

#include "exchange/sistema_library/SistemaQueries.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <map>
#include <vector>

class IBPPDb;
class SistemaRead;

namespace PerformanceLevelCalculation {
class BElement;
class Bloque;
class PLCommonDCData;
class Subsistema;
} // namespace PerformanceLevelCalculation

// Copies subsystems, blocks and elements of the attached SISTEMA library into the PL model.
// Each read runs in a read-only transaction of its own; the library is never written. A
// failure of the client is shown with its message and the read answers 0, keeping what it
// stored before. Reads only add to what a subsystem holds (blocks, CCF measures), except
// its category conditions.
class SistemaLibraryReader
{
public:
    // One channel of a subsystem, as listed by position.
    struct ChannelRow
    {
        QByteArray oid;
        bool test = false;
    };

    // Technology codes of the library to the PL model's technology numbers.
    using TechnologyMap = std::map<QString, int>;

    // Neither is owned; both must outlive the reader.
    SistemaLibraryReader(const IBPPDb* library, const TechnologyMap* technologies);

    int FillSubsystemData(QByteArray oid, PerformanceLevelCalculation::Subsistema* subsystem) const;
    // The block's elements are replaced by the library's.
    int FillBlockData(QByteArray oid, PerformanceLevelCalculation::Bloque* block) const;
    int FillElementData(QByteArray oid, PerformanceLevelCalculation::BElement* element) const;
    // The DC measure applied under the DCMEASUREOPS key.
    int GetBlockMeasures(QByteArray oid, PerformanceLevelCalculation::Bloque* block) const;
    int GetElementMeasures(QByteArray oid, PerformanceLevelCalculation::BElement* element) const;
    // The operations per year of the element's first placement; 0 without one.
    int GetElementNop(QByteArray oid, double* nop) const;
    int GetSubsystemCCFMeasures(QByteArray oid, PerformanceLevelCalculation::Subsistema* subsystem) const;
    int GetSubsystemConditions(QByteArray oid, PerformanceLevelCalculation::Subsistema* subsystem) const;

    // The channels of the subsystem that its category uses, by their position in it, each
    // marked when it stands for the test channel (the second of category 2 always does).
    static std::vector<ChannelRow> ReadChannels(SistemaRead& read, const QByteArray& subsystem,
                                                PerformanceLevelCalculation::sbCategories category,
                                                SistemaQueries::ChannelsFor reader);

private:
    int readDCMeasure(const QByteArray& oid, PerformanceLevelCalculation::PLCommonDCData& target,
                      const std::function<void(const QString&)>& setInsufficientPL) const;
    bool canRead(const void* target) const;
    // Runs a read in a transaction of its own; a failure is shown and answers 0 (see
    // SistemaRead::Attempt for a limit the library reached).
    int guarded(const std::function<int(SistemaRead&)>& read) const;

    const IBPPDb* m_library;
    const TechnologyMap* m_technologies;
};
