#pragma once

#include <QString>
#include <QtGlobal>

#include <memory>
#include <vector>

namespace ESDCatalogData {

// One validation test of a safety solution of the device catalog.
struct ESSDValParam
{
    quint8 TestType = 0;
    qint32 TestNum = 0;
    QString Description;
    QString Method;
};

// A solution's tests, owned by the catalog; readers skip empty entries.
using ESSDValParamList = std::vector<std::unique_ptr<ESSDValParam>>;

// Copies of the tests, empty entries left out.
inline ESSDValParamList CopyOfTests(const ESSDValParamList& tests)
{
    ESSDValParamList copies;
    for (const std::unique_ptr<ESSDValParam>& test : tests)
        if (test)
            copies.push_back(std::make_unique<ESSDValParam>(*test));
    return copies;
}

} // namespace ESDCatalogData
