#include "riskdata/ExpData.h"

#include "platform/ArchiveDomain.h"
#include "platform/CArchive.h"
#include "riskdata/CountedRecords.h"

namespace RisksAssessmentSpace {

QENTAR_IMPLEMENT_SERIAL(ExpData, CObject, 1)

ExpData::ExpData()
{
    RegisterObjectClass(*this);
}

ExpData::ExpData(const ExpData& other)
    : CObject(), ISerializableObject(), m_concentrations(other.m_concentrations), m_time(other.m_time)
{
    RegisterObjectClass(*this);
}

ExpData& ExpData::operator=(const ExpData& other)
{
    m_time = other.m_time;
    m_concentrations = other.m_concentrations;
    return *this;
}

float ExpData::GetCiAt(int index) const
{
    return isIndex(index) ? m_concentrations[size_t(index)] : 0.0f;
}

void ExpData::SetCiAt(int index, float value)
{
    if (isIndex(index))
        m_concentrations[size_t(index)] = value;
}

int ExpData::AddCi(float value)
{
    m_concentrations.push_back(value);
    return GetCisCount() - 1;
}

void ExpData::RemoveCiAt(int index)
{
    if (isIndex(index))
        m_concentrations.erase(m_concentrations.begin() + index);
}

void ExpData::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_time << qint32(m_concentrations.size());
        for (const float value : m_concentrations)
            ar << value;
        return;
    }
    float time = 0.0f;
    ar >> time;
    RequireQuantityInRange(time, 0.0, LargestEntry, "exposure time");
    std::vector<float> read;
    readCountedRecords(ar, sizeof(float), [&] {
        float value = 0.0f;
        ar >> value;
        RequireQuantityInRange(value, 0.0, LargestEntry, "exposure concentration");
        read.push_back(value);
    });
    m_time = time;
    m_concentrations = std::move(read);
}

int ExpData::MapMembersOfClassToXML()
{
    MapMemberToXMLNode(&m_time, "Time");
    MapMemberToXMLNode(&m_concentrations, "Concentrations");
    return 1;
}

} // namespace RisksAssessmentSpace
