#pragma once

#include "layout/CIdRefList.h"
#include "plcalc/CommonSFData.h"
#include "plcalc/Subsistema.h"

#include <list>
#include <memory>
#include <vector>

class CArchive;
class CPicture;

namespace PerformanceLevelCalculation {

// A safety function of the standard PL model: its common data and its subsystems in
// series. Its PFH is the sum of theirs; its PL the lower of their lowest PL and the PL of
// that sum. Having no subsystem list and having an empty one are told apart.
class FuncData : public CommonSFData
{
public:
    using SubsystemList = std::list<std::unique_ptr<Subsistema>>;

    FuncData() = default;
    // With a non-zero argument the function starts with an empty list.
    explicit FuncData(int allocate);
    FuncData(const FuncData& source);
    FuncData& operator=(const FuncData& source);
    ~FuncData() override;

    virtual int AreComponentsCorrect();
    virtual int RecalculateAllSubsystems();
    virtual int IsGlobalFaultExclusion() const;
    // '-' without subsystems.
    virtual char GetMinimunPL();
    virtual int ComputePFh();
    virtual char ComputePLfromPFh(double pfh);

    // The common data but the device lists, and the code, unless subsystemsOnly; then copies
    // of the source's subsystems, after the own with append, else in their place. A source
    // without subsystems leaves the own. The copy constructor and assignment copy the device
    // lists too.
    void Copy(const FuncData& source, int subsystemsOnly, int append);

    quint32 GetCode() const { return Code; }
    void SetCode(quint32 code) { Code = code; }
    LayoutMatrixSpace::CIdRefList* GetPLGfxSubsystems() { return &PLGfxSubsystems; }
    unsigned AttachSBRefList(const LayoutMatrixSpace::CIdRefList* ids);

    SubsystemList* GetSubsistemas() { return Subsistemas.get(); }
    const SubsystemList* GetSubsistemas() const { return Subsistemas.get(); }
    void AllocateSubsystems();
    // Takes ownership; 0 for null.
    int AddSubsistema(Subsistema* subsystem);
    // The index of that very subsystem, or -1.
    int FindSubsistema(const Subsistema* subsystem) const;
    void FreeSubsistemas() { Subsistemas.reset(); }
    void DeleteContents();
    unsigned GetAllPictures(std::vector<CPicture*>& pictures);

    // The safety function's record in the layout of the version given (major version in the
    // high 16 bits); writing always gives the newest. The subsystems are not in it.
    void Serialize(CArchive& ar, quint32 version, int noCode);
    void SerializeSubsistemas(CArchive& ar);
    // The Performance Level XML export of the function and its subsystems.
    int SaveAsXML(XMLDocument& doc, XMLNode& parent);

private:
    void copyFrom(const FuncData& source, int subsystemsOnly, int append, int copyLists);
    bool hasSubsystems() const { return Subsistemas && !Subsistemas->empty(); }

    LayoutMatrixSpace::CIdRefList PLGfxSubsystems;
    quint32 Code = 0;
    std::unique_ptr<SubsystemList> Subsistemas;
};

} // namespace PerformanceLevelCalculation
