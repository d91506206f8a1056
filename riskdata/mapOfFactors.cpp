#include "riskdata/mapOfFactors.h"

#include "platform/CArchive.h"
#include "platform/CWaitCursor.h"
#include "riskdata/CountedRecords.h"
#include "serialization/XMLOwnedObjectMap.h"

#include <algorithm>
#include <vector>

namespace RisksAssessmentSpace {

QENTAR_IMPLEMENT_SERIAL(mapOfFactors, CObject, 1)

mapOfFactors::mapOfFactors()
{
    RegisterObjectClass(*this);
}

mapOfFactors::mapOfFactors(const mapOfFactors& other) : CObject(), ISerializableObject()
{
    DeepCopy(other);
    RegisterObjectClass(*this);
}

mapOfFactors& mapOfFactors::operator=(const mapOfFactors& other)
{
    DeepCopy(other);
    return *this;
}

void mapOfFactors::DeepCopy(const mapOfFactors& other)
{
    if (&other == this)
        return;
    iconId = other.iconId;
    abbreviation = other.abbreviation;
    name = other.name;
    values.clear();
    for (const auto& [id, value] : other.values) {
        if (value)
            values.emplace(id, std::make_unique<descAndFactor>(*value));
    }
}

void mapOfFactors::EmptyNameAndAbbr()
{
    name.clear();
    abbreviation.clear();
}

int mapOfFactors::AddFactorValue(int id, const descAndFactor& value)
{
    return values.try_emplace(id, std::make_unique<descAndFactor>(value)).second ? 1 : 0;
}

int mapOfFactors::DeleteFactor(int id)
{
    return values.erase(id) ? 1 : 0;
}

void mapOfFactors::Clear()
{
    values.clear();
}

descAndFactor* mapOfFactors::GetFactor(int id) const
{
    const auto found = values.find(id);
    return found == values.end() ? nullptr : found->second.get();
}

double mapOfFactors::GetValue(int id) const
{
    const descAndFactor* value = GetFactor(id);
    return value ? value->GetFactor() : -1.0;
}

QString mapOfFactors::GetGuidance(int id) const
{
    const descAndFactor* value = GetFactor(id);
    return value ? value->GetGuidance() : QString();
}

QString mapOfFactors::GetDescById(int id, int withText) const
{
    const descAndFactor* value = GetFactor(id);
    if (!value)
        return {};
    return withText ? value->GetValueLabel() : descAndFactor::FormatValue(value->GetFactor());
}

int mapOfFactors::SetDescription(int id, const QString& text)
{
    descAndFactor* value = GetFactor(id);
    if (value)
        value->SetDescription(text);
    return value ? 1 : 0;
}

int mapOfFactors::SetFactorValue(int id, double coefficient)
{
    descAndFactor* value = GetFactor(id);
    if (value)
        value->SetFactor(coefficient);
    return value ? 1 : 0;
}

int mapOfFactors::SetGuidance(int id, const QString& text)
{
    descAndFactor* value = GetFactor(id);
    if (value)
        value->SetGuidance(text);
    return value ? 1 : 0;
}

int mapOfFactors::GetLastId() const
{
    return values.empty() ? 0 : values.rbegin()->first;
}

double mapOfFactors::GetLastValue() const
{
    return values.empty() || !values.rbegin()->second ? 0.0 : values.rbegin()->second->GetFactor();
}

QString mapOfFactors::GetFactorLabel() const
{
    return abbreviation.isEmpty() ? name : abbreviation + QStringLiteral(" - ") + name;
}

QString mapOfFactors::GetFactorsFormatString()
{
    return QStringLiteral("%g - %s");
}

int mapOfFactors::AreFactorValuesSorted() const
{
    bool rising = true;
    bool falling = true;
    const descAndFactor* previous = nullptr;
    for (const auto& [id, value] : values) {
        if (previous) {
            rising = rising && previous->GetFactor() <= value->GetFactor();
            falling = falling && previous->GetFactor() >= value->GetFactor();
        }
        previous = value.get();
    }
    return rising || falling ? 1 : 0;
}

int mapOfFactors::Sort(bool descending)
{
    const auto outOfOrder = [descending](double earlier, double later) {
        return descending ? later > earlier : earlier > later;
    };
    if (std::adjacent_find(values.begin(), values.end(), [&](const auto& a, const auto& b) {
            return outOfOrder(a.second->GetFactor(), b.second->GetFactor());
        }) == values.end())
        return 0;
    const CWaitCursor wait; // while values are sorted
    std::vector<std::unique_ptr<descAndFactor>> ordered;
    for (auto& entry : values)
        ordered.push_back(std::move(entry.second));
    std::stable_sort(ordered.begin(), ordered.end(),
                     [&](const auto& a, const auto& b) { return outOfOrder(b->GetFactor(), a->GetFactor()); });
    values.clear();
    int id = 0;
    for (auto& value : ordered)
        values.emplace(++id, std::move(value));
    return 1;
}

bool mapOfFactors::operator==(const mapOfFactors& other) const
{
    if (values.size() != other.values.size())
        return false;
    return std::all_of(values.begin(), values.end(), [&](const auto& entry) {
        const descAndFactor* right = other.GetFactor(entry.first);
        return right && right->GetFactor() == entry.second->GetFactor();
    });
}

void mapOfFactors::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteClass(staticClass());
        ar << abbreviation << name << qint32(iconId) << quint32(values.size());
        for (const auto& [id, value] : values) {
            ar << qint32(id);
            value->Serialize(ar);
        }
        return;
    }
    ar.ReadClass(staticClass());
    values.clear();
    qint32 icon = 0;
    ar >> abbreviation >> name >> icon;
    iconId = icon;
    readKeyedRecords(ar, [&](int id) {
        auto value = std::make_unique<descAndFactor>();
        value->Serialize(ar);
        values[id] = std::move(value);
    });
}

int mapOfFactors::MapMembersOfClassToXML()
{
    MapMemberToXMLNode(&iconId, "IconId");
    MapMemberToXMLNode(&abbreviation, "Abbreviation");
    MapMemberToXMLNode(&name, "Name");
    MapMemberToXMLNodeByFunction(&values, ownedObjectMapSerializer(values), "FactorValues");
    return 1;
}

} // namespace RisksAssessmentSpace
