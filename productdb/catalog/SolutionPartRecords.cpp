#include "productdb/catalog/SolutionPartRecords.h"

namespace ESDCatalogData {

namespace {

// The records go by the names the catalog files give the plain records.
template <class Record>
const CRuntimeClass* recordClass(const char* name)
{
    static const CRuntimeClass runtimeClass(name, VERSIONABLE_SCHEMA | 1, CObject::staticClass(),
                                            []() -> CObject* { return new Record(); });
    return &runtimeClass;
}

} // namespace

const CRuntimeClass* ESSDValParamRecord::staticClass()
{
    return recordClass<ESSDValParamRecord>("ESSDValParam");
}

const CRuntimeClass* ESSDValParamRecord::GetRuntimeClass() const
{
    return staticClass();
}

const CRuntimeClass* ESafetySolutionParamRecord::staticClass()
{
    return recordClass<ESafetySolutionParamRecord>("ESafetySolutionParam");
}

const CRuntimeClass* ESafetySolutionParamRecord::GetRuntimeClass() const
{
    return staticClass();
}

[[maybe_unused]] static const CRuntimeClass* const registeredESSDValParam = ESSDValParamRecord::staticClass();
[[maybe_unused]] static const CRuntimeClass* const registeredESafetySolutionParam =
    ESafetySolutionParamRecord::staticClass();

ESSDValParamRecord::ESSDValParamRecord(const ESSDValParam& test)
    : TestNum(test.TestNum), TestType(test.TestType), Description(test.Description), Method(test.Method)
{
}

ESSDValParam ESSDValParamRecord::ToParam() const
{
    return ESSDValParam{TestType, qint32(TestNum), Description, Method};
}

int ESSDValParamRecord::MapMembersOfClassToXML()
{
    MapMemberToXMLNode(&TestNum, "TestNum");
    MapMemberToXMLNode(&TestType, "TestType");
    MapMemberToXMLNode(&Description, "Description");
    MapMemberToXMLNode(&Method, "Method");
    return 1;
}

ESafetySolutionParamRecord::ESafetySolutionParamRecord(const ESafetySolutionParam& parameter) : Param(parameter) {}

int ESafetySolutionParamRecord::MapMembersOfClassToXML()
{
    MapMemberToXMLNode(&Param.Description, "Description");
    MapMemberToXMLNode(&Param.Units, "Units");
    MapMemberToXMLNode(&Param.Value, "Value");
    MapMemberToXMLNode(&Param.MinValue, "MinValue");
    MapMemberToXMLNode(&Param.MaxValue, "MaxValue");
    return 1;
}

} // namespace ESDCatalogData
