#pragma once

#include "platform/CObject.h"
#include "platform/CRuntimeClass.h"
#include "productdb/ESSDValParam.h"
#include "productdb/ESafetySolutionParam.h"
#include "serialization/ISerializableObject.h"

namespace ESDCatalogData {

// The catalog file's forms of a solution's validation test and parameter, under the class
// names "ESSDValParam" and "ESafetySolutionParam"; the solution keeps the plain records.
class ESSDValParamRecord : public CObject, public ISerializableObject
{
    QENTAR_DECLARE_SERIAL(ESSDValParamRecord)

public:
    ESSDValParamRecord() = default;
    explicit ESSDValParamRecord(const ESSDValParam& test);
    ESSDValParam ToParam() const;
    int MapMembersOfClassToXML() override;

private:
    long TestNum = 0;
    quint8 TestType = 0;
    QString Description;
    QString Method;
};

class ESafetySolutionParamRecord : public CObject, public ISerializableObject
{
    QENTAR_DECLARE_SERIAL(ESafetySolutionParamRecord)

public:
    ESafetySolutionParamRecord() = default;
    explicit ESafetySolutionParamRecord(const ESafetySolutionParam& parameter);
    const ESafetySolutionParam& ToParam() const { return Param; }
    int MapMembersOfClassToXML() override;

private:
    ESafetySolutionParam Param;
};

} // namespace ESDCatalogData
