#pragma once

#include "norms/EN349Data.h"
#include "norms/OpeningTable.h"
#include "norms/ReachingOverTable.h"

#include <QString>

#include <vector>

class CQentarLanguageDb;

// Reads the norm tables of the guard calculators from the language database into the plain
// records their computations take; a table that is missing or cannot be read gives no rows.
namespace NormTableReader {

// A reaching-over table: the columns of the hazard height, the structure height and the distance.
NormativeDialogs::ReachingOverTable ReadReachingOver(CQentarLanguageDb& db, const QString& table,
                                                     const QString& hazardColumn, const QString& structureColumn,
                                                     const QString& distanceColumn);
// A table of openings ("EN-294-4", "EN-811-1").
NormativeDialogs::OpeningTable ReadOpenings(CQentarLanguageDb& db, const QString& table);
// A table of distances by the case of access under a structure ("EN-811-A1"): the case stands
// for the opening type, no body part.
NormativeDialogs::OpeningTable ReadAccessCases(CQentarLanguageDb& db, const QString& table);
// The crushing gaps ("EN-349"), in the table's order.
std::vector<NormativeDialogs::EN349Data> ReadCrushingGaps(CQentarLanguageDb& db, const QString& table);

} // namespace NormTableReader
