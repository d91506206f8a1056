#pragma once

#include "plcalc/CCFMeasure.h"
#include "plcalc/PLTypes.h"
#include "serialization/NodeWriter.h"

#include <memory>
#include <vector>

class CArchive;
class ISerializableObject;

namespace PerformanceLevelCalculation {

// The CCF score of a subsystem: entered directly or summed from its measures.
class PLCCFData
{
public:
    static constexpr double RequiredScore = 65.0;

    PLCCFData() = default;
    PLCCFData(const PLCCFData& source) { DeepCopy(source); }
    PLCCFData& operator=(const PLCCFData& source);
    ~PLCCFData() { DeleteMeasures(); }

    // Appends a copy; the measures score is left as it is. Returns the copy's index.
    int AddMeasure(const CCFMeasure& measure);
    // Removes that very object (not an equal one): 1, or 0 when it is not in the list.
    int DeleteMeasure(const CCFMeasure* measure);
    // Empties the list and sets the measures score to 0.
    void DeleteMeasures();
    CCFMeasure* GetMeasureAt(int index);
    int GetMeasuresCount() const { return int(Measures.size()); }
    // The points of the list, not stored.
    double ComputeMeasuresScore() const;

    // -1.0 for an unknown source.
    double GetCCF() const;
    // An unknown source counts as below.
    bool IsCCFBelow65() const;

    sbCCFFrom GetCCFFrom() const { return CCFFrom; }
    void SetCCFFrom(sbCCFFrom source) { CCFFrom = source; }
    double GetDirectCCF() const { return DirectScore; }
    void SetDirectCCF(double score) { DirectScore = score; }
    double GetMeasuresCCF() const { return MeasuresScore; }
    void SetMeasuresCCF(double score) { MeasuresScore = score; }

    // Source, both scores and the measure list, whatever the source, so that all of
    // them come back when the file is read.
    int MapXMLMembers(ISerializableObject& owner);
    // The "MeasureList" element: one "MeasureNN" child per measure.
    XMLNode* SerializerForMeasures(const char* name, XMLNode* node, int storing, NodeWriter* writer);
    // The measure list only: a 32-bit count, then each measure. Loading sums the points
    // read into the measures score.
    void Serialize(CArchive& ar);

protected:
    void DeepCopy(const PLCCFData& source);

private:
    void loadMeasures(CArchive& ar);

    std::vector<std::unique_ptr<CCFMeasure>> Measures;
    sbCCFFrom CCFFrom = CCFFromDirect;
    double DirectScore = 0.0;
    double MeasuresScore = 0.0;
};

} // namespace PerformanceLevelCalculation
