#pragma once

#include "productdb/CDaoDatabase.h"

#include <QString>
#include <QtGlobal>
#include <list>

namespace MyDAODatabases {

// The database of PLC parameters: the manufacturers (MANUFACTURERS) and, for each, the
// names of their input and output parameters (PARAMETERS).
class CPLCsDb : public CDaoDatabase
{
public:
    struct ManuData
    {
        qint32 id = 0;
        QString name;
    };
    struct PLCData
    {
        qint32 id = 0; // the manufacturer
        qint32 io = 0; // 0 input, 1 output
        QString description;
    };
    using ManuList = std::list<ManuData>;
    using PLCList = std::list<PLCData>;

    // Replaces any file at the path by an empty PLC database; 1 or 0, no message.
    static int Create(const QString& path);
    int Open(const QString& path);

    // Every manufacturer, sorted by name.
    int GetManufacturers(ManuList& manufacturers);
    // The parameters of one kind of a manufacturer, by ascending Ordering.
    int GetPLCsParamsFromManufacturers(qint32 manufacturerId, qint32 io, PLCList& parameters);

    static const DaoSchema& Schema();
};

} // namespace MyDAODatabases
