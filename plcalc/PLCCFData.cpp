#include "plcalc/PLCCFData.h"

#include "platform/CArchive.h"
#include "serialization/ISerializableObject.h"

#include <algorithm>

namespace PerformanceLevelCalculation {

PLCCFData& PLCCFData::operator=(const PLCCFData& source)
{
    DeepCopy(source);
    return *this;
}

void PLCCFData::DeepCopy(const PLCCFData& source)
{
    if (&source == this)
        return;
    DeleteMeasures();
    MeasuresScore = source.MeasuresScore;
    DirectScore = source.DirectScore;
    CCFFrom = source.CCFFrom;
    for (const auto& measure : source.Measures) {
        if (measure)
            Measures.push_back(std::make_unique<CCFMeasure>(*measure));
    }
}

int PLCCFData::AddMeasure(const CCFMeasure& measure)
{
    Measures.push_back(std::make_unique<CCFMeasure>(measure));
    return int(Measures.size()) - 1;
}

int PLCCFData::DeleteMeasure(const CCFMeasure* measure)
{
    const auto found =
        std::find_if(Measures.begin(), Measures.end(), [measure](const auto& held) { return held.get() == measure; });
    if (!measure || found == Measures.end())
        return 0;
    Measures.erase(found);
    return 1;
}

void PLCCFData::DeleteMeasures()
{
    Measures.clear();
    MeasuresScore = 0.0;
}

CCFMeasure* PLCCFData::GetMeasureAt(int index)
{
    return index >= 0 && index < GetMeasuresCount() ? Measures[size_t(index)].get() : nullptr;
}

double PLCCFData::ComputeMeasuresScore() const
{
    double score = 0.0;
    for (const auto& measure : Measures) {
        if (measure)
            score += measure->GetPoints();
    }
    return score;
}

double PLCCFData::GetCCF() const
{
    switch (CCFFrom) {
    case CCFFromDirect:
        return DirectScore;
    case CCFFromMeasures:
        return MeasuresScore;
    default:
        return -1.0;
    }
}

bool PLCCFData::IsCCFBelow65() const
{
    switch (CCFFrom) {
    case CCFFromDirect:
        return DirectScore < RequiredScore;
    case CCFFromMeasures:
        return MeasuresScore < RequiredScore;
    default:
        return true;
    }
}

int PLCCFData::MapXMLMembers(ISerializableObject& owner)
{
    owner.MapMemberToXMLNode(&CCFFrom, "CCFFrom");
    owner.MapMemberToXMLNode(&MeasuresScore, "CCFPointsFromMeasures");
    owner.MapMemberToXMLNode(&DirectScore, "CCFDirect");
    owner.MapMemberToXMLNodeByFunction(
        &Measures,
        [this](const char* name, XMLNode* node, int storing, NodeWriter* writer) {
            return SerializerForMeasures(name, node, storing, writer);
        },
        "MeasureList");
    return 1;
}

XMLNode* PLCCFData::SerializerForMeasures(const char*, XMLNode* node, int storing, NodeWriter* writer)
{
    if (!node || !writer)
        return nullptr;
    if (storing) {
        int position = 0;
        for (const auto& measure : Measures) {
            const QByteArray name = QByteArray("Measure") + QByteArray::number(++position).rightJustified(2, '0');
            writer->AddNode(1, name.constData(), measure.get());
        }
        return node;
    }
    // Each child is read into a measure of its own: a value missing from one child must
    // not be taken over from the child before it.
    Measures.clear();
    for (XMLNode* child = firstElement(node); child; child = nextElement(child)) {
        CCFMeasure measure;
        if (writer->LoadNode(child, &measure))
            AddMeasure(measure);
    }
    return node;
}

void PLCCFData::Serialize(CArchive& ar)
{
    if (ar.IsLoading()) {
        loadMeasures(ar);
        return;
    }
    ar << qint32(Measures.size());
    for (const auto& measure : Measures)
        measure->Serialize(ar);
}

// Nothing is reserved for the count read: each measure is read before it is kept, so a
// count beyond the bytes left ends in the archive's end-of-file error, with the
// measures read so far kept.
void PLCCFData::loadMeasures(CArchive& ar)
{
    DeleteMeasures();
    qint32 count = 0;
    ar >> count;
    for (qint32 i = 0; i < count; ++i) {
        auto measure = std::make_unique<CCFMeasure>();
        measure->Serialize(ar);
        MeasuresScore += measure->GetPoints();
        Measures.push_back(std::move(measure));
    }
}

} // namespace PerformanceLevelCalculation
