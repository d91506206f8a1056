#include "exchange/sistema_library/SistemaQueries.h"

namespace SistemaQueries {

QByteArray Subsystems(SubsystemFilter filter)
{
    switch (filter) {
    case SubsystemFilter::DirectPL:
        return QByteArray("SELECT * FROM COMPONENTS ") + DirectPLClause;
    case SubsystemFilter::All:
        break;
    }
    return QByteArrayLiteral("SELECT * FROM COMPONENTS");
}

std::optional<SubsystemFilter> FilterOfClause(const QByteArray* clause)
{
    if (!clause || clause->isEmpty())
        return SubsystemFilter::All;
    if (*clause == DirectPLClause)
        return SubsystemFilter::DirectPL;
    return std::nullopt;
}

QByteArray ChannelsOfSubsystem(PerformanceLevelCalculation::sbCategories category, ChannelsFor reader)
{
    using namespace PerformanceLevelCalculation;
    QByteArray sql("SELECT * FROM CHANNELS WHERE OID IN (SELECT CHANNEL FROM CHANNELOPS WHERE COMPONENTOP IN "
                   "(SELECT OID FROM COMPONENTOPS WHERE COMPONENT=?");
    switch (category) {
    case CategoryB:
    case Category1:
        return sql + ")  AND CHNORDER=0.0) AND ISTESTCHANNEL=0";
    case Category2:
        return sql + ")  AND CHNORDER<>1.0 ORDER BY CHNORDER)";
    case Category3:
    case Category4:
        return sql
            + (reader == ChannelsFor::Browser ? ") AND ISTESTCHANNELOP=0 ORDER BY CHNORDER) "
                                              : ") AND ISTESTCHANNELOP=0 ORDER BY CHNORDER )");
    default:
        return sql + ") ORDER BY CHNORDER)";
    }
}

} // namespace SistemaQueries
