#include "riskdata/SustanciaData.h"

#include "platform/ArchiveDomain.h"
#include "platform/CArchive.h"
#include "plcalc/PLArchiveFields.h"

#include <limits>

namespace RisksAssessmentSpace {

QENTAR_IMPLEMENT_SERIAL(SustanciaData, CObject, 1)

using PerformanceLevelCalculation::ExchangeField;

SustanciaData::SustanciaData()
{
    RegisterObjectClass(*this);
}

SustanciaData::SustanciaData(const SustanciaData& other) : CObject(), ISerializableObject()
{
    objCopy(other);
    RegisterObjectClass(*this);
}

SustanciaData& SustanciaData::operator=(const SustanciaData& other)
{
    objCopy(other);
    return *this;
}

void SustanciaData::objCopy(const SustanciaData& other)
{
    if (&other == this)
        return;
    m_id = other.m_id;
    m_vlbId = other.m_vlbId;
    m_vlbLinkId = other.m_vlbLinkId;
    m_cancerigenOrMutagen = other.m_cancerigenOrMutagen;
    m_name = other.m_name;
    m_riskPhrases = other.m_riskPhrases;
    m_notes = other.m_notes;
    m_vlaEDppm = other.m_vlaEDppm;
    m_vlaEDmg = other.m_vlaEDmg;
    m_vlaECppm = other.m_vlaECppm;
    m_vlaECmg = other.m_vlaECmg;
    m_ed = other.m_ed;
    m_ec = other.m_ec;
    m_es = other.m_es;
    m_hasVLB = other.m_hasVLB;
}

int SustanciaData::IsAboveLimits(int unit, int which) const
{
    if (m_cancerigenOrMutagen || (unit != UnitMgPerM3 && unit != UnitPpm))
        return 1;
    const bool ppm = unit == UnitPpm;
    const float exposure = which ? m_ec : m_ed;
    const double limit = which ? (ppm ? m_vlaECppm : m_vlaECmg) : (ppm ? m_vlaEDppm : m_vlaEDmg);
    return double(exposure) > limit;
}

void SustanciaData::Serialize(CArchive& ar)
{
    for (int* field : {&m_id, &m_vlbId, &m_hasVLB, &m_vlbLinkId})
        ExchangeField(ar, *field);
    for (QString* field : {&m_name, &m_riskPhrases, &m_notes})
        ExchangeField(ar, *field);
    for (double* field : {&m_vlaEDppm, &m_vlaEDmg, &m_vlaECppm, &m_vlaECmg})
        ExchangeField(ar, *field);
    for (float* field : {&m_ed, &m_ec, &m_es})
        ExchangeField(ar, *field);
    ExchangeField(ar, m_cancerigenOrMutagen);
    if (ar.IsStoring())
        return;
    RequireStoredFlag(m_hasVLB, "substance biological limit flag");
    RequireStoredFlag(m_cancerigenOrMutagen, "substance carcinogen flag");
    // A limit is one the substance tables give, one derived from it, or none.
    const double largestLimit = std::numeric_limits<double>::max();
    RequireStoredValueOrNone(m_vlaEDppm, largestLimit, "substance daily limit");
    RequireStoredValueOrNone(m_vlaEDmg, largestLimit, "substance daily limit");
    RequireStoredValueOrNone(m_vlaECppm, largestLimit, "substance short-term limit");
    RequireStoredValueOrNone(m_vlaECmg, largestLimit, "substance short-term limit");
    RequireQuantitiesInRange({{m_ed, "substance daily exposure"}, {m_ec, "substance short-term exposure"}}, 0.0,
                             LargestExposure);
    RequireStoredValueOrNone(m_es, LargestExposure, "substance weekly exposure");
}

void SustanciaData::RequireStoredValueOrNone(double value, double highest, const char* field)
{
    if (value != NoLimit)
        RequireQuantityInRange(value, 0.0, highest, field);
}

int SustanciaData::MapMembersOfClassToXML()
{
    MapMemberToXMLNode(&m_id, "Id");
    MapMemberToXMLNode(&m_name, "Name");
    MapMemberToXMLNode(&m_cancerigenOrMutagen, "IsCancerigenOrMutagen");
    MapMemberToXMLNode(&m_hasVLB, "HasVLB");
    MapMemberToXMLNode(&m_vlbId, "VLB_Id");
    MapMemberToXMLNode(&m_vlbLinkId, "VLB_LinkId");
    MapMemberToXMLNode(&m_riskPhrases, "R_Phrase");
    MapMemberToXMLNode(&m_notes, "Notes");
    MapMemberToXMLNode(&m_vlaEDppm, "VLAEDppm");
    MapMemberToXMLNode(&m_vlaEDmg, "VLAEDmg");
    MapMemberToXMLNode(&m_vlaECppm, "VLAECppm");
    MapMemberToXMLNode(&m_vlaECmg, "VLAECmg");
    MapMemberToXMLNode(&m_ed, "ED");
    MapMemberToXMLNode(&m_ec, "EC");
    MapMemberToXMLNode(&m_es, "ES");
    return 1;
}

} // namespace RisksAssessmentSpace
