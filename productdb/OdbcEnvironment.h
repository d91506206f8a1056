#pragma once

#include "productdb/OdbcHandle.h"

#include <QString>

#include <utility>
#include <vector>

// An environment of the driver manager that declares the ODBC version it speaks.
class OdbcEnvironment
{
public:
    explicit OdbcEnvironment(int odbcVersion);

    bool IsValid() const { return m_valid; }
    void* Handle() const { return m_handle.Get(); }

    // The installed drivers as (description, attribute list) in the manager's order; each
    // attribute list holds its "keyword=value" entries separated by null characters.
    std::vector<std::pair<QString, QString>> Drivers() const;

private:
    OdbcHandle m_handle;
    bool m_valid = false;
};
