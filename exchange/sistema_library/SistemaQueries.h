#pragma once

#include "plcalc/PLTypes.h"

#include <QByteArray>
#include <optional>

// The SQL texts sent to a SISTEMA library. Keys read from the library are never pasted into
// them: each '?' takes one as a bound parameter.
namespace SistemaQueries {

inline constexpr char BlocksOfChannel[] = "SELECT * FROM BLOCS WHERE OID IN (SELECT BLOC FROM BLOCOPS WHERE CHANNELOP IN "
                                          "(SELECT OID FROM CHANNELOPS WHERE CHANNEL=?))";
inline constexpr char FreeBlocks[] =
    "SELECT * FROM BLOCS WHERE OID IN (SELECT BLOC FROM BLOCOPS WHERE CHANNELOP IS NULL) ORDER BY NAME";
inline constexpr char ElementsOfBlock[] = "SELECT * FROM ELEMENTS WHERE OID IN (SELECT ELEMENT FROM ELEMENTOPS WHERE "
                                          "BLOCOP IN (SELECT OID FROM BLOCOPS WHERE BLOC=?))";
inline constexpr char FreeElements[] =
    "SELECT * FROM ELEMENTS WHERE OID IN (SELECT ELEMENT FROM ELEMENTOPS WHERE BLOCOP IS NULL) ORDER BY NAME";
inline constexpr char OneSubsystem[] = "SELECT * FROM COMPONENTS WHERE OID=?";
inline constexpr char OneBlock[] = "SELECT * FROM BLOCS WHERE OID=?";
inline constexpr char OneElement[] = "SELECT * FROM ELEMENTS WHERE OID=?";
inline constexpr char ElementPlacements[] = "SELECT * FROM ELEMENTOPS WHERE ELEMENT=?";
inline constexpr char DCMeasureApplied[] =
    "SELECT * FROM DCMEASURES WHERE OID IN (SELECT DCMEASURE FROM DCMEASUREOPS WHERE OID=?)";
inline constexpr char DCMeasurePLs[] =
    "SELECT PL FROM DCMEASUREINSUFFPLS WHERE DCMEASURE IN (SELECT DCMEASURE FROM DCMEASUREOPS WHERE OID=?)";
inline constexpr char DCValueApplied[] = "SELECT DC FROM DCMEASUREOPS WHERE OID=?";
inline constexpr char CCFMeasuresOfSubsystem[] =
    "SELECT * FROM CCFMEASURES WHERE OID IN (SELECT CCFMEASURE FROM CCFMEASUREOPS WHERE COMPONENT=?)";
inline constexpr char ConditionsOfSubsystem[] =
    "SELECT * FROM CATCONDITIONS WHERE OID IN (SELECT CATCONDITION FROM CATCONDITIONOPS WHERE COMPONENT=?)";
// The position of a channel in a subsystem (channel key, subsystem key): the channel queries
// order their inner selection only, so the rows may come back in any order.
inline constexpr char ChannelOrder[] = "SELECT MIN(CHNORDER) FROM CHANNELOPS WHERE CHANNEL=? AND COMPONENTOP IN "
                                       "(SELECT OID FROM COMPONENTOPS WHERE COMPONENT=?)";

// The subsystems a caller may ask the browser for.
enum class SubsystemFilter
{
    All,
    // Subsystems whose PL, MTTFd and DCavg are all given directly.
    DirectPL,
};

// The clause of the direct-PL subsystems, as callers of the application interface pass it.
inline constexpr char DirectPLClause[] = "WHERE PLDET='detDirect' AND MTTFDDET='detDirect' AND DCAVGDET='detDirect'";

QByteArray Subsystems(SubsystemFilter filter);
// The filter a caller's clause stands for: none for no clause; nothing for a clause that
// is not one of the program's.
std::optional<SubsystemFilter> FilterOfClause(const QByteArray* clause);

// Which reader lists the channels: the browser's and the fill's texts differ in a blank.
enum class ChannelsFor
{
    Browser,
    Fill,
};
// The channels of a subsystem (one key) that its category uses.
QByteArray ChannelsOfSubsystem(PerformanceLevelCalculation::sbCategories category, ChannelsFor reader);

} // namespace SistemaQueries
