#pragma once

#include "layout/CIdRefList.h"
#include "plcalc/CommonSFData.h"
#include "plcalc/SubsistemaPLGfx.h"
#include "plcalc/safeLimitCollection.h"

#include <limits>
#include <list>
#include <map>
#include <vector>

namespace PerformanceLevelCalculation {

class CPLDiagramData;
class FuncData;

// The subsystems of the graphic model, by id.
using SubsystemMap = std::map<long, SubsistemaPLGfx>;

// A safety function of the graphic PL model: its common data, the access point it
// belongs to and its place there, the ids of the subsystems of its architecture and,
// for a drive safety function, its limits.
class FuncDataPLGfx : public CObject, public CommonSFData, public ISerializableObject
{
    QENTAR_DECLARE_SERIAL(FuncDataPLGfx)

public:
    static constexpr int NoIEC61800Type = -1;
    // The place of a function that corrective measures of several access points share.
    static constexpr unsigned SharedApOrder = std::numeric_limits<unsigned>::max();

    FuncDataPLGfx() = default;
    FuncDataPLGfx(long accessPointId, const FuncDataPLGfx& source, int copySubsystems, int copyCorvaneId);
    // A standard function's data on the access point, without subsystems or place.
    FuncDataPLGfx(long accessPointId, const FuncData& source);
    // The copy is not placed on its access point yet.
    FuncDataPLGfx(const FuncDataPLGfx& source);
    // The target keeps its place on its access point.
    FuncDataPLGfx& operator=(const FuncDataPLGfx& source);
    // Null or self changes nothing.
    FuncDataPLGfx& operator=(const FuncDataPLGfx* source);
    ~FuncDataPLGfx() override = default;

    void Copy(const FuncDataPLGfx& source, int copySubsystems, int copyCommonLists, int copyCorvaneId);
    // The common data of a standard function; the access point, place and subsystems stay.
    // A standard function is no drive function: no type, no limits.
    void Copy(const FuncData& source);

    int GetProbSILW() const { return ProbSILW; }
    void SetProbSILW(int value) { ProbSILW = value; }
    int GetIEC61800Type() const { return IEC61800_Type; }
    void SetIEC61800Type(int type) { IEC61800_Type = type; }
    qint32 GetAccessPointId() const { return ZoneId; }
    // A function moved to another access point is not placed there yet.
    void SetAccessPointId(qint32 id);
    unsigned GetApOrder() const { return ApOrder; }
    // True when the order changed.
    bool SetApOrder(unsigned order);
    bool HasApSortOrder() const { return ApOrder != 0; }
    LayoutMatrixSpace::CIdRefList* GetPLGfxSubsystems() { return &SetOfSubsystems; }
    const LayoutMatrixSpace::CIdRefList* GetPLGfxSubsystems() const { return &SetOfSubsystems; }
    const safeLimitCollection& GetLimits() const { return LimitingParameters; }
    safeLimitCollection& GetLimits() { return LimitingParameters; }
    void SetLimits(const safeLimitCollection& limits) { LimitingParameters.DeepCopyObj(limits); }
    void ClearLimits() { LimitingParameters.RemoveAll(); }

    int IsEmpty() const;
    int HasComponents() const { return IsEmpty() ? 0 : 1; }
    int SBExists(long id) const;
    int SBExists(const LayoutMatrixSpace::CIdRefList& ids) const;
    // The smallest PL among the interfaces with data; '-' below 'a'; '-' for none.
    static char GetMinimunPL(const std::vector<PLSubsystemInterface*>& subsystems);
    // Yes only when there is a subsystem and every one is excluded.
    int IsGlobalFaultExclusion(const SubsystemMap& subsystems, const ElementMap& elements) const;

    // The subsystems of the architecture in ascending id order, looked up in the subsystem
    // map the context stands for; missing ids are skipped.
    virtual std::vector<PLSubsystemInterface*> GetSubsystemInterfaces(long context);

    // Verifies the subsystems given (with every check) and then the function itself; its
    // required level is a SIL when levelIsSIL.
    int Verify(std::vector<PLSubsystemInterface*>& subsystems, ElementMap& elements, std::vector<SBError>& errors,
               bool levelIsSIL);

    int MapMembersOfClassToXML() override;

    // The archive record: the class reference, whose schema decides what is read, the
    // definition, the subsystem ids, the picture, the device lists and, from schema 2
    // on, the limits. Storing always writes the newest schema.
    void Serialize(CArchive& ar) override;
    // The class reference alone; returns the schema stored with it (the class's own when
    // storing).
    quint32 SerializeClass(CArchive& ar);
    // Reading empties the fields the schema does not have.
    void SerializeDefinition(CArchive& ar, quint32 schema);
    void SerializeLimits(CArchive& ar) { LimitingParameters.Serialize(ar); }
    // The function in the form of the standard model's safety-function templates, each
    // subsystem converted to a standard one on the first of its layout elements. Storing
    // checks every subsystem first: one missing from the map, on no layout element or
    // naming an element the map lacks writes nothing and gives 0. Reading takes the
    // function alone (its subsystems follow for the caller) with the PLr option direct.
    int SerializeAsOldTemplate(const CPLDiagramData* model, CArchive& ar, SubsystemMap& subsystems,
                               ElementMap& elements);
    // Reads the graphic safety-function template: the function, its subsystems and their
    // elements, all under the template's ids. Everything is read before anything changes:
    // then the function takes what was read, the maps gain the ids they lack (an id already
    // there keeps its object) and, with a model, the image elements under each subsystem of
    // that id in the model show its picture. 0 for a storing archive; a damaged template
    // throws the archive's error and changes nothing.
    int LoadFromTemplate(const CPLDiagramData* model, CArchive& ar, SubsystemMap& subsystems, ElementMap& elements);

    static SubsystemMap* SubsystemsOf(long context) { return reinterpret_cast<SubsystemMap*>(context); }
    static long ContextOf(const SubsystemMap& subsystems) { return reinterpret_cast<long>(&subsystems); }

private:
    friend class CPLDiagramData;

    // Ties to subsystems, and nothing else: the diagram keeps nops and references in step.
    int AttachSBRef(long id) { return SetOfSubsystems.IdRefAdd(id); }
    // The number added; 0 for null.
    int AttachSBRefList(const LayoutMatrixSpace::CIdRefList* ids) { return ids ? int(SetOfSubsystems.IdRefInsert(*ids)) : 0; }
    int DetachSBRef(long id) { return SetOfSubsystems.IdRefRemove(id); }
    // The number removed; 0 for null.
    int DetachSBRefList(const LayoutMatrixSpace::CIdRefList* ids) { return ids ? int(SetOfSubsystems.IdRefErase(*ids)) : 0; }

    int ReCalculate(const std::vector<PLSubsystemInterface*>& subsystems, ElementMap& elements, int recalcBlocks);
    // Recalculates each subsystem with data and stores the outcome as its correct flag;
    // stops at the first that fails. 0 without subsystems.
    int AreComponentsCorrect(const std::vector<PLSubsystemInterface*>& subsystems, ElementMap& elements);
    // Stores the sum in any case; 1 when every subsystem had data and there was one.
    int ComputePFh(const std::vector<PLSubsystemInterface*>& subsystems);
    char ComputePLfromPFh(double pfh, const std::vector<PLSubsystemInterface*>& subsystems, long context) const;
    int SaveAsXML(XMLDocument& doc, XMLNode& parent, CPLDiagramData* model, long id, const ElementMap& elements,
                  SubsystemMap& subsystems);
    // The graphic safety-function template: the record, the subsystem ids again, each
    // subsystem (with the picture of the one image element it stands on in the model) and
    // then the elements they name; the elements' layout ids replace the list. 0 for a
    // loading archive, when a subsystem is missing from the map (nothing after the
    // subsystems is written then) or when an element is.
    int SaveAsTemplate(const CPLDiagramData* model, CArchive& ar, SubsystemMap& subsystems, ElementMap& elements,
                       std::list<long>& layoutIds);

    int ProbSILW = 0;
    int IEC61800_Type = NoIEC61800Type;
    qint32 ZoneId = 0;
    LayoutMatrixSpace::CIdRefList SetOfSubsystems;
    safeLimitCollection LimitingParameters;
    unsigned ApOrder = 0;
};

} // namespace PerformanceLevelCalculation
