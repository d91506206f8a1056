#include "productdb/catalog/ESafetySolution.h"

#include "platform/ArchiveDomain.h"
#include "plcalc/safeLimitParam.h"
#include "productdb/catalog/SolutionPartRecords.h"

namespace ESDCatalogData {

QENTAR_IMPLEMENT_SERIAL(ESafetySolution, CObject, VERSIONABLE_SCHEMA | 1)

ESafetySolution::ESafetySolution()
{
    SetPLFrom(PerformanceLevelCalculation::PLDirect);
    EnablePLPFhBind(1);
}

ESafetySolution::ESafetySolution(const QString& name, const QString& description, char pl, elementDbTypes elementType,
                                 essType type, PerformanceLevelCalculation::sbCategories category, double pfhd,
                                 double pfdd)
    : ESafetySolution()
{
    SetName(name);
    SetDocumentation(description);
    SetPL(pl);
    SetCategory(category);
    Type = type;
    QentarType = elementType;
    SetDirectPFh(pfhd);
    PFDd = pfdd;
}

ESafetySolution::ESafetySolution(const ESafetySolution& source)
    : CObject(), SubsystemBase(source), ISerializableObject()
{
    *this = source;
}

ESafetySolution::~ESafetySolution()
{
    if (m_xml)
        clearXMLParams();
}

ESafetySolution& ESafetySolution::operator=(const ESafetySolution& source)
{
    if (&source == this)
        return *this;
    SubsystemBase::operator=(source);
    QentarType = source.QentarType;
    Type = source.Type;
    IECType = source.IECType;
    PLData = source.PLData;
    PFDd = source.PFDd;
    Params = source.Params;
    SetValidations(source.Validations);
    return *this;
}

std::unique_ptr<ESafetySolution> ESafetySolution::Duplicate() const
{
    return std::make_unique<ESafetySolution>(*this);
}

int ESafetySolution::SetValidations(const ESSDValParamList& tests)
{
    Validations = CopyOfTests(tests);
    return int(Validations.size());
}

bool ESafetySolution::SetParamDesc(int position, const QString& description)
{
    if (position < 0 || position >= int(Params.size()))
        return false;
    Params[size_t(position)].Description = description;
    return true;
}

bool ESafetySolution::SetParamUnits(int position, const QString& units)
{
    if (position < 0 || position >= int(Params.size()))
        return false;
    Params[size_t(position)].Units = units;
    return true;
}

bool ESafetySolution::DeleteParamAt(int position)
{
    if (position < 0 || position >= int(Params.size()))
        return false;
    Params.erase(Params.begin() + position);
    return true;
}

elementDbTypes ESafetySolution::GetQentarType() const
{
    if (QentarType > 0)
        return QentarType;
    switch (Type) {
    case Input: return 14;
    case Output: return 13;
    case Reset: return 21;
    default: return 0;
    }
}

char ESafetySolution::GetCategoryAsChar() const
{
    const int category = GetCategory();
    if (category == PerformanceLevelCalculation::CategoryB)
        return 'B';
    if (category >= PerformanceLevelCalculation::Category1 && category <= PerformanceLevelCalculation::Category4)
        return char('0' + category);
    return '-';
}

// ---------------------------------------------------------------- XML form

void ESafetySolution::clearXMLParams()
{
    for (ESafetySolutionParamRecord* parameter : m_xml->params)
        delete parameter;
    m_xml->params.clear();
}

void ESafetySolution::mapValidationsToXML()
{
    if (!m_xml)
        m_xml = std::make_unique<XMLForm>();
    m_xml->tests.clear();
    if (IsStoring())
        for (const std::unique_ptr<ESSDValParam>& test : Validations)
            m_xml->tests.push_back(std::make_unique<ESSDValParamRecord>(*test));
    MapMemberToXMLNodeAsObjectCollection<XMLObjectListCode>(&m_xml->tests, "ValidationList");
}

void ESafetySolution::takeValidationsFromXML()
{
    if (!m_xml)
        return;
    ESSDValParamList tests;
    for (const std::unique_ptr<ESSDValParamRecord>& record : m_xml->tests)
        tests.push_back(std::make_unique<ESSDValParam>(record->ToParam()));
    Validations = std::move(tests);
    m_xml->tests.clear();
}

int ESafetySolution::MapMembersOfClassToXML()
{
    if (!m_xml)
        m_xml = std::make_unique<XMLForm>();
    XMLForm& form = *m_xml;
    clearXMLParams();
    const bool storing = IsStoring();
    if (storing) {
        form.name = GetName();
        form.description = GetDocumentation();
        form.reference = GetReference();
        form.manufacturer = GetManufacturer();
        form.type = int(Type);
        form.qentarType = QentarType;
        form.pl = GetPL();
        form.category = GetCategory();
        form.pfhd = GetDirectPFh();
        for (const ESafetySolutionParam& parameter : Params)
            form.params.push_back(new ESafetySolutionParamRecord(parameter));
    }
    MapMemberToXMLNode(&form.name, "Name");
    MapMemberToXMLNode(&form.description, "Description");
    MapMemberToXMLNode(&PLData, "HasPLData");
    MapMemberToXMLNode(&form.reference, "Reference");
    MapMemberToXMLNode(&form.manufacturer, "Manufacturer");
    MapMemberToXMLNode(&form.type, "Type");
    MapMemberToXMLNode(&form.qentarType, "QentarType");
    MapMemberToXMLNode(&IECType, "iecType");
    if (!storing || PLData) {
        MapMemberToXMLNode(&form.pl, "PL");
        MapMemberToXMLNode(&form.category, "Category");
        MapMemberToXMLNode(&form.pfhd, "PFHd");
        MapMemberToXMLNode(&PFDd, "PFDd");
    }
    if (!storing || Type == Safety)
        MapMemberToXMLNode(&form.params, "Parameters");
    mapValidationsToXML();
    return 1;
}

int ESafetySolution::ReadMembersFromXML(XMLNode* element)
{
    if (!m_xml)
        m_xml = std::make_unique<XMLForm>();
    // What a file leaves out reads as the defaults.
    clearXMLParams();
    *m_xml = XMLForm();
    m_xml->pl = GetPL();
    m_xml->category = GetCategory();
    m_xml->pfhd = GetDirectPFh();
    m_xml->qentarType = QentarType;
    m_xml->type = int(Type);
    if (!ISerializableObject::ReadMembersFromXML(element))
        return 0;
    XMLForm& form = *m_xml;
    SetName(form.name);
    SetDocumentation(form.description);
    SetReference(form.reference);
    SetManufacturer(form.manufacturer);
    Type = essType(form.type);
    QentarType = form.qentarType;
    SetPL(form.pl);
    SetCategory(form.category);
    SetDirectPFh(form.pfhd);
    Params.clear();
    for (const ESafetySolutionParamRecord* parameter : form.params)
        Params.push_back(parameter->ToParam());
    clearXMLParams();
    takeValidationsFromXML();
    return heldInDomains() ? 1 : 0;
}

// A catalog's numbers are its maker's: a solution with a value the project's own file would
// refuse, once the solution is a subsystem or its limits a function's, is read as damage.
bool ESafetySolution::heldInDomains()
{
    if (!ReadCheckFailure([this](CArchive& ar) { SerializeDataFields(ar, true, nullptr); },
                          [](CArchive& ar) { ESafetySolution().SerializeDataFields(ar, true, nullptr); })
             .isEmpty())
        return false;
    for (const ESafetySolutionParam& parameter : Params) {
        PerformanceLevelCalculation::safeLimitParam limit(parameter);
        if (!ReadCheckFailure([&limit](CArchive& ar) { limit.Serialize(ar); },
                              [](CArchive& ar) { PerformanceLevelCalculation::safeLimitParam().Serialize(ar); })
                 .isEmpty())
            return false;
    }
    return true;
}

} // namespace ESDCatalogData
