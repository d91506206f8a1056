#pragma once

#include <QString>
#include <QtGlobal>

namespace MyDAODatabases {

// One row of the VALIDATIONS table of a validations database.
struct valdata
{
    qint32 ElementType = 0;
    qint32 TestNum = 0;
    quint8 TestType = 0;
    QString Descripcion;
    QString Comments;
};

} // namespace MyDAODatabases
