#pragma once

#include "riskdata/descAndFactor.h"

#include <map>
#include <memory>

namespace RisksAssessmentSpace {

// One scoring factor (for example the frequency of exposure): its caption, its
// abbreviation, which is also the variable name formulas use, an icon and the table of
// selectable values by value id. Lookups of a missing id give neutral values.
class mapOfFactors : public CObject, public ISerializableObject
{
    QENTAR_DECLARE_SERIAL(mapOfFactors)

public:
    using ValueMap = std::map<int, std::unique_ptr<descAndFactor>>;

    mapOfFactors();
    mapOfFactors(const mapOfFactors& other);
    mapOfFactors& operator=(const mapOfFactors& other);
    ~mapOfFactors() override = default;

    const QString& GetName() const { return name; }
    void SetName(const QString& text) { name = text; }
    const QString& GetAbbreviation() const { return abbreviation; }
    void SetAbbreviation(const QString& text) { abbreviation = text; }
    int GetIconId() const { return iconId; }
    void SetIconId(int id) { iconId = id; }
    void EmptyNameAndAbbr();

    bool IsEmpty() const { return values.empty(); }
    int GetFactorCount() const { return int(values.size()); }
    const ValueMap& GetMap() const { return values; }
    ValueMap& GetMap() { return values; }

    // 0 when the id is taken, else a copy is stored and 1.
    int AddFactorValue(int id, const descAndFactor& value);
    int DeleteFactor(int id);
    void Clear();
    descAndFactor* GetFactor(int id) const;
    // The coefficient, -1.0 when missing.
    double GetValue(int id) const;
    QString GetGuidance(int id) const;
    // "%g - %s" with the text flag, "%g" without; empty when missing.
    QString GetDescById(int id, int withText) const;
    int SetDescription(int id, const QString& text);
    int SetFactorValue(int id, double value);
    int SetGuidance(int id, const QString& text);
    // The largest id and its coefficient; 0 and 0.0 when empty.
    int GetLastId() const;
    double GetLastValue() const;
    // "%s - %s" of abbreviation and name, the name alone without abbreviation.
    QString GetFactorLabel() const;
    static QString GetFactorsFormatString();
    static QString GetHRNFormatString() { return GetFactorsFormatString(); }

    // 1 when the coefficients in id order never decrease or never increase.
    int AreFactorValuesSorted() const;
    // Sorts the values by coefficient and numbers them again from 1; 1 when they moved.
    // Whatever refers to value ids must follow.
    int Sort(bool descending);

    // Same ids with exactly the same coefficients; texts and icon are not compared.
    bool operator==(const mapOfFactors& other) const;

    void Serialize(CArchive& ar) override;
    int MapMembersOfClassToXML() override;

private:
    void DeepCopy(const mapOfFactors& other);

    int iconId = -1;
    QString abbreviation;
    QString name;
    ValueMap values;
};

} // namespace RisksAssessmentSpace
