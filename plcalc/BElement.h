#pragma once

#include "plcalc/PLCommonDCData.h"
#include "plcalc/PLCommonStringData.h"
#include "plcalc/PLMTTFdData.h"
#include "plcalc/PLTypes.h"
#include "plcalc/SBError.h"
#include "platform/CObject.h"
#include "platform/CRuntimeClass.h"
#include "serialization/ISerializableObject.h"

#include <QString>

#include <limits>
#include <memory>
#include <vector>

class CArchive;
class CPicture;
class QImage;

namespace PerformanceLevelCalculation {

// One safety-related component of a PL computation (sensor, logic, actuator) with its
// reliability data. Its MTTFd is entered directly or derived from B10d and the
// operations per year (ISO 13849-1: MTTFd = B10d / (0.1 nop), T10d = B10d / nop).
class BElement : public CObject,
                 public PLCommonStringData,
                 public PLCommonDCData,
                 public PLMTTFdData,
                 public ISerializableObject
{
    QENTAR_DECLARE_SERIAL(BElement)

public:
    static constexpr long NoLayoutElement = -1;
    // T10d below this many years is warned about.
    static constexpr double MinimumT10d = 20.0;
    static constexpr double MinimumMissionTime = 20.0;
    // The period of an element whose dangerous-failure time is unknown.
    static constexpr double DefaultPeriod = 20.0;

    BElement();
    BElement(const BElement& source);
    BElement(const BElement& source, long layoutElementId);
    ~BElement() override;

    void Copy(const BElement& source);
    BElement& operator=(const BElement& source);
    BElement& operator=(const PLCommonStringData& source);
    BElement& operator=(const PLCommonDCData& source);
    BElement& operator=(const PLCommonDCData* source);
    BElement& operator=(const PLMTTFdData& source);
    void CopyBasicInfo(const BElement& source, int copyLayoutId, int copyPicture);
    bool operator==(const BElement& other) const;

    // An element's exclusion is its own flag, which lets its readers call it directly.
    int IsFaultExclusion() const final { return FaultExclusion; }
    int IsCorrect() const { return Correct; }
    void SetCorrect(int flag) { Correct = flag; }
    int HasWarnings() const { return Warnings; }
    void SetWarnings(int flag) { Warnings = flag; }

    long GetLayoutElementId() const { return LayoutElementId; }
    void SetLayoutElementId(long id) { LayoutElementId = id; }
    void ClearLayoutElementId() { LayoutElementId = NoLayoutElement; }
    int IsLinkedToLayout() const { return LayoutElementId != NoLayoutElement ? 1 : 0; }

    elTechnology GetTechnology() const { return Technology; }
    void SetTechnology(elTechnology technology) { Technology = technology; }
    double GetSFNop() const { return SFNop; }
    // Stores the operations of the safety function; an MTTFd from B10d follows them.
    void SetNop(double operations);
    double GetProcCycles() const { return ProcessCycles; }
    void SetProcCycles(double cycles) { ProcessCycles = cycles; }
    double GetB10d() const { return B10d; }
    void SetB10d(double cycles) { B10d = cycles; }
    QString GetNotEnoughPL() const { return NotEnoughPL; }
    void SetNotEnoughPL(const QString& text) { NotEnoughPL = text; }
    // A null text empties the note.
    void SetNotEnoughPL(const wchar_t* text);

    int IsDirectMTTFd() const { return MTTFdOption == ElementMTTFdDirect ? 1 : 0; }
    elDCFrom GetDCFrom() const { return GetDCOption(); }
    void SetDCFrom(elDCFrom source) { SetDCOption(source); }
    elMTTFdFrom GetMTTFdFrom() const { return MTTFdOption; }
    void SetMTTFdFrom(elMTTFdFrom source) { MTTFdOption = source; }

    // All operations per year: the safety function's and the process cycles.
    double GetNop() const;
    // +infinity for a fault-excluded element; 0 for an unknown option.
    double GetMTTFd() const;
    void ComputeMTTFdB10d();
    double GetT10d() const;
    double CalculatePeriod() const;
    double GetdDC() const;

    CPicture* GetPicture() const { return Picture.get(); }
    int SetPicture(const QString& path);
    int SetPicture(const QImage* image);
    int SetPicture(const CPicture* picture);
    void DeletePicture();

    // Clears the flags, then adds an entry per finding; 0 when a limit is not met.
    int Verify(std::vector<SBError>& errors);

    int MapMembersOfClassToXML() override;
    // The element in the Performance Level XML export.
    int SaveAsXML(XMLDocument& doc, XMLNode& parent) const;
    // The graphic model's record: versioned, with process cycles, layout id and picture.
    // Both forms return the record's size in bytes.
    quint64 SerializeForPLGfx(CArchive& ar);
    // The standard model's record.
    quint64 SerializeOld(CArchive& ar);

private:
    // MTTFd from B10d = 10 B10d / nop; 0 when there are no operations, since an element
    // that is never operated has no MTTFd to derive and must not count as never failing.
    double mttfdFromB10d() const;
    void copyValues(const BElement& source);
    void copyReliability(const BElement& source);
    void serializeCommonFields(CArchive& ar, bool withProcessCycles, qint32 version);

    qint32 Correct = 0;
    qint32 Warnings = 0;
    long LayoutElementId = NoLayoutElement;
    std::unique_ptr<CPicture> Picture;
    elTechnology Technology = DefaultTechnology;
    double SFNop = 0.0;
    double ProcessCycles = 0.0;
    double B10d = 0.0;
    QString NotEnoughPL;
};

// Inline: a project's recalculation reads these for every element, several times.
inline double BElement::GetMTTFd() const
{
    if (IsFaultExclusion())
        return std::numeric_limits<double>::infinity();
    switch (MTTFdOption) {
    case ElementMTTFdDirect:
        return DirectMTTFd;
    case ElementMTTFdFromB10d:
        return DerivedMTTFd;
    default:
        return 0.0;
    }
}

inline double BElement::GetdDC() const
{
    switch (GetDCOption()) {
    case ElementDCDirect:
        return GetDirectDC();
    case ElementDCFromMeasure:
        return GetMeasurestDC();
    default:
        return 0.0;
    }
}

} // namespace PerformanceLevelCalculation
