#include "riskdata/HRNGapData.h"

#include "platform/ArchiveDomain.h"
#include "platform/ObjectList.h"
#include "plcalc/PLPictureForm.h"
#include "riskdata/ArchiveForms.h"

#include <algorithm>
#include <stdexcept>

namespace RisksAssessmentSpace {

// Versionable: files up to 1.90 give schema 1, whose factors are four fixed ints.
QENTAR_IMPLEMENT_SERIAL(HRNGapData, CObject, 2 | VERSIONABLE_SCHEMA)

namespace {

// The order in which schema 1 holds the four standard factors.
constexpr int SchemaOneFactors[] = {4, 1, 2, 3};

void requirePosition(bool valid)
{
    if (!valid)
        throw std::invalid_argument("invalid position in the list of initial statuses");
}

} // namespace

HRNGapData::HRNGapData()
{
    InitHRNData();
    RegisterObjectClass(*this);
}

HRNGapData::HRNGapData(const HRNGapData& other) : CObject(), ISerializableObject()
{
    *this = other;
    RegisterObjectClass(*this);
}

HRNGapData& HRNGapData::operator=(const HRNGapData& other)
{
    if (&other != this) {
        m_applied = other.m_applied;
        m_factors = other.m_factors;
        m_gapHRN = other.m_gapHRN;
        CopySafeguards(other);
    }
    return *this;
}

void HRNGapData::InitHRNData()
{
    for (auto& [factor, value] : m_factors)
        value = 0;
    m_applied = 0;
    m_gapHRN = 0;
}

int HRNGapData::GetFactorValue(int factorId) const
{
    const auto it = m_factors.find(factorId);
    return it == m_factors.end() ? -1 : it->second;
}

GapInitialStatus* HRNGapData::statusAt(POSITION pos) const
{
    return static_cast<GapInitialStatus*>(m_safeguards[size_t(pos)].get());
}

GapInitialStatus* HRNGapData::GetNext(POSITION& pos) const
{
    requirePosition(isPosition(pos));
    GapInitialStatus* status = statusAt(pos);
    pos = pos + 1 < GetStatusCount() ? pos + 1 : NullPosition;
    return status;
}

GapInitialStatus* HRNGapData::GetAt(POSITION pos) const
{
    return isPosition(pos) ? statusAt(pos) : nullptr;
}

HRNGapData::POSITION HRNGapData::append(GapInitialStatus* status)
{
    m_safeguards.Add(status);
    return GetStatusCount() - 1;
}

HRNGapData::POSITION HRNGapData::AddStatus(const QString& text)
{
    return append(new GapInitialStatus(text));
}

HRNGapData::POSITION HRNGapData::AddStatus(const GapInitialStatus& status)
{
    return append(new GapInitialStatus(status));
}

void HRNGapData::RemoveStatus(POSITION pos)
{
    requirePosition(isPosition(pos));
    m_safeguards.erase(m_safeguards.begin() + pos);
}

int HRNGapData::SwapStatus(POSITION first, POSITION second)
{
    if (!isPosition(first) || !isPosition(second))
        return 0;
    std::swap(m_safeguards[size_t(first)], m_safeguards[size_t(second)]);
    return 1;
}

void HRNGapData::CopySafeguards(const HRNGapData& other)
{
    if (&other == this)
        return;
    ClearStatusList();
    for (POSITION pos = 0; pos < other.GetStatusCount(); ++pos)
        AddStatus(*other.statusAt(pos));
}

void HRNGapData::GetAllStatusAsString(QString& text) const
{
    text.clear();
    for (POSITION pos = 0; pos < GetStatusCount(); ++pos)
        text += statusAt(pos)->GetStatusString() + QStringLiteral("\r\n");
}

int HRNGapData::GetAllStatusPictures(std::vector<CPicture*>& pictures) const
{
    pictures.clear();
    for (POSITION pos = 0; pos < GetStatusCount(); ++pos) {
        if (CPicture* picture = statusAt(pos)->GetStatusPic(); PerformanceLevelCalculation::HoldsImage(picture))
            pictures.push_back(picture);
    }
    return int(pictures.size());
}

int HRNGapData::HasStatusPictures() const
{
    std::vector<CPicture*> pictures;
    return GetAllStatusPictures(pictures) > 0;
}

void HRNGapData::serializeFactors(CArchive& ar, quint32 schema)
{
    if (ar.IsStoring() || schema >= 2) {
        SerializeFactorMap(ar, m_factors);
        return;
    }
    m_factors.clear();
    for (const int factor : SchemaOneFactors)
        ar >> m_factors[factor];
}

void HRNGapData::serializeStatuses(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << qint32(m_safeguards.size());
        if (!m_safeguards.empty())
            WriteObjectList(ar, m_safeguards);
        return;
    }
    ClearStatusList();
    qint32 count = 0;
    ar >> count;
    if (count <= 0)
        return;
    std::vector<std::unique_ptr<GapInitialStatus>> read;
    ReadObjectList(ar, read);
    for (auto& status : read)
        m_safeguards.Add(status.release());
}

void HRNGapData::Serialize(CArchive& ar, quint32 version)
{
    const bool withClassRecord = ar.IsStoring() || version > VersionWord(1, LastUnversionedMinor);
    const quint32 schema = withClassRecord ? SerializeExactClass(ar, staticClass()) : 1;
    serializeFactors(ar, schema);
    if (ar.IsStoring()) {
        ar << qint32(m_gapHRN) << qint32(m_applied);
    } else {
        ar >> m_gapHRN >> m_applied;
        RequireStoredFlag(m_applied, "gap applies flag");
    }
    serializeStatuses(ar);
}

int HRNGapData::MapMembersOfClassToXML()
{
    MapMemberToXMLNode(&m_applied, "Apply");
    MapMemberToXMLNode(&m_factors, "HRNg_Factors");
    MapMemberToXMLNode(&m_gapHRN, "GapHRN");
    MapMemberToXMLNode(&m_safeguards, "CurrentSafeGuards");
    return 1;
}

int HRNGapData::ReadMembersFromXML(XMLNode* element)
{
    const int result = ISerializableObject::ReadMembersFromXML(element);
    const auto notStatus = [](const std::unique_ptr<CObject>& item) {
        return !dynamic_cast<GapInitialStatus*>(item.get());
    };
    const auto strangers = std::remove_if(m_safeguards.begin(), m_safeguards.end(), notStatus);
    const bool clean = strangers == m_safeguards.end();
    m_safeguards.erase(strangers, m_safeguards.end());
    return clean ? result : 0;
}

} // namespace RisksAssessmentSpace
