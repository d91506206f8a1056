#pragma once

#include "services/IAppInterface.h"
#include "layout/CLayoutObjectList.h"
#include "plcalc/FuncDataPLGfx.h"
#include "plcalc/diagram/PLComponent.h"
#include "plcalc/diagram/ReplicationParameters.h"
#include "riskdata/CRiskZone.h"
#include "serialization/CPicture.h"
#include "serialization/CSeqIdGen.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <list>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace ESDCatalogData {
class ESafetySolution;
}
namespace LayoutMatrixSpace {
class CLayoutElement;
}
namespace RisksAssessmentSpace {
class CAccessPoints;
}

namespace PerformanceLevelCalculation {

using SafetyFunctionMap = std::map<long, FuncDataPLGfx>;
using SFPair = std::pair<long, FuncDataPLGfx*>;

// The graphic PL model of a project: every element, subsystem and safety function once,
// by id, referring to one another by id, so that one subsystem can serve several safety
// functions and every element can stand for a layout element. The document owns one and
// lends it its access-point list and layout object list.
class CPLDiagramData : public CObject, public ISerializableObject
{
    QENTAR_DECLARE_SERIAL(CPLDiagramData)

public:
    // The kind of a subsystem by the layout elements it sits on.
    enum typeOfSB { SBInput = 0, SBLogic = 1, SBOutput = 2, SBNone = 4 };

    CPLDiagramData();
    // Deep copies; the replication prefix is not copied.
    CPLDiagramData(const CPLDiagramData& source);
    CPLDiagramData& operator=(const CPLDiagramData& source);
    ~CPLDiagramData() override;

    void DeleteAll();
    // The two models trade their elements, subsystems, safety functions and id sequences; each
    // keeps the lists it was lent, its replication prefix and its picture.
    void SwapContents(CPLDiagramData& other) noexcept;

    ElementMap& GetMapOfElements() { return ElementsMap; }
    const ElementMap& GetMapOfElements() const { return ElementsMap; }
    SubsystemMap& GetMapOfSubsystems() { return SubsystemsMap; }
    const SubsystemMap& GetMapOfSubsystems() const { return SubsystemsMap; }
    SafetyFunctionMap& GetSafetyFunctionMap() { return SafetyFunctionsMap; }
    const SafetyFunctionMap& GetSafetyFunctionMap() const { return SafetyFunctionsMap; }
    int GetElCount() const { return int(ElementsMap.size()); }
    int GetSBCount() const { return int(SubsystemsMap.size()); }
    int GetSFCount() const { return int(SafetyFunctionsMap.size()); }
    CSeqIdGen& GetElementIdGen() { return ElementIds; }
    CSeqIdGen& GetSubsystemIdGen() { return SubsystemIds; }
    CSeqIdGen& GetSafetyFunctionIdGen() { return SafetyFunctionIds; }
    RisksAssessmentSpace::CAccessPoints* GetAccessPointsArray() const { return AccessPoints; }
    void SetAccessPointArray(RisksAssessmentSpace::CAccessPoints* accessPoints) { AccessPoints = accessPoints; }
    LayoutMatrixSpace::CLayoutObjectList* GetLayoutElementList() const { return LayoutObjects; }
    void SetLayoutElementList(LayoutMatrixSpace::CLayoutObjectList* objects) { LayoutObjects = objects; }
    // The norm set (a RiskGraph::Norm) of the project, which says how the functions' required
    // levels read; without one they are PLrs.
    void SetNormSet(const int* normSet) { NormSet = normSet; }
    // The required levels are SILs: the norm set is IEC 62061.
    bool RequiredLevelsAreSIL() const;
    QString GetPrefixLabelForReplication() const { return PrefixLabelForReplication; }
    // Null empties it.
    void SetPrefixLabelForReplication(const QString* prefix);
    const CPicture& GetDefaultPicture() const { return DefaultPicture; }
    // The name format of new empty objects.
    static QString GetDefaultEmptyName() { return QStringLiteral("Empty_%04d"); }

    // Inserts a copy under an id that is free; an inserted function not yet placed on its
    // access point goes last there.
    int InsertSFPair(long id, const FuncDataPLGfx& safetyFunction);
    int InsertSBPair(long id, const SubsistemaPLGfx& subsystem);
    // A new id of the sequence with a copy under it; 0 (the id given back) on failure.
    long AddSubsystem(const SubsistemaPLGfx& subsystem);

    // --- Lookups
    BElement* GetElById(long id);
    const BElement* GetElById(long id) const;
    SubsistemaPLGfx* GetSBById(long id);
    const SubsistemaPLGfx* GetSBById(long id) const;
    FuncDataPLGfx* GetSafetyFunctionById(long id);
    const FuncDataPLGfx* GetSafetyFunctionById(long id) const;
    int BElementExists(long id) const { return ElementsMap.count(id) ? 1 : 0; }
    int SBExits(long id) const { return SubsystemsMap.count(id) ? 1 : 0; }
    int SFExits(long id) const { return SafetyFunctionsMap.count(id) ? 1 : 0; }
    long GetElRefByLayoutId(long layoutId) const;
    BElement* GetElByLayoutId(long layoutId);
    const BElement* GetConstElByLayoutId(long layoutId) const;
    int IsLayoutIdInUse(long layoutId) const;
    long FindElIdRefByLayoutId(long subsystemId, long layoutId) const;
    long FindElIdRefByLayoutId(const SubsistemaPLGfx* subsystem, long layoutId) const;
    LayoutMatrixSpace::CLayoutElement* FindLayoutElementByLayoutId(long layoutId) const;
    LayoutMatrixSpace::CLayoutObject* GetLayoutElementBypos(LayoutMatrixSpace::CLayoutObjectList::iterator position) const;
    long GetSFByPtr(const FuncDataPLGfx* safetyFunction) const;
    FuncDataPLGfx* GetSFByUUID(const QString& uuid);
    long GetSFIdByUUID(const QString& uuid) const;
    long GetMaxBElementId() const;
    long GetMaxSubsystemId() const;
    long GetMaxSafetyFunctionId() const;
    int GetSubsystemsMapByRefList(const LayoutMatrixSpace::CIdRefList* ids, SubsystemMap& subsystems) const;
    static safeLimitCollection& GetLimits(FuncDataPLGfx& safetyFunction) { return safetyFunction.GetLimits(); }

    // --- Element references and layout ids. A channel selector is 0 for the first and
    // second channel, 1 for the first only, 2 for the second only.
    int GetAllElementsIdRefs(const SubsistemaPLGfx* subsystem, std::list<long>& ids, int selector) const;
    int GetAllLayoutIdRefs(const SubsistemaPLGfx* subsystem, std::set<long>& layoutIds, int selector, bool clear) const;
    int GetAllLayoutIdRefs(long subsystemId, std::set<long>& layoutIds, bool clear) const;
    int GetAllLayoutIdRefs(std::set<long>& layoutIds) const;
    int GeLayoutIdsOfDirectElements(std::set<long>& layoutIds) const;
    std::set<LayoutMatrixSpace::CLayoutElement*> GetLayoutElementsBySB(long subsystemId) const;
    // The one of the lowest id, so that the choice is the same at every run; null for none.
    LayoutMatrixSpace::CLayoutElement* GetFirstLayoutElementBySB(long subsystemId) const;
    int GetLayoutElementWithSubsystemRef(long subsystemId, LayoutMatrixSpace::CLayoutObjectList& found) const;
    long GetElementSelfRedundantOrDirectId(long subsystemId) const;
    // Both channels hold the same element ids, repeats counted; 0 for a missing subsystem, a
    // PL given directly or two empty channels.
    int IsSelfRedudant(long subsystemId) const;
    int IsLayoutElementOnSFArchitecture(const FuncDataPLGfx* safetyFunction, long layoutId) const;
    int IsLayoutIdElectronic(long layoutId, int& electronic) const;
    bool LayoutElementsOnPoint(const QPoint& point) const;
    unsigned GetLayoutElementDirectSBRefs(const LayoutMatrixSpace::CLayoutElement* element) const;

    // --- Who uses what
    int GetSBRefsForElementRef(long elementId, std::list<long>& subsystemIds) const;
    int IsNonReferencedEl(long elementId) const;
    int IsUniqueElIdRef(long elementId) const;
    int IsUniqueElIdRefOnSFs(long elementId) const;
    int GetSFRefsForElementRef(long elementId, std::set<long>& safetyFunctionIds, int append) const;
    int GetSFRefsForElementRef(long elementId, long skipSafetyFunctionId, std::set<long>* subsystemIds,
                               std::set<long>& safetyFunctionIds) const;
    int GetSFRefsForSB(long subsystemId, std::set<long>& safetyFunctionIds, int append) const;
    int GetSafetyFunctionsForSBRef(long subsystemId, std::set<long>& safetyFunctionIds) const;
    int GetSafetyFunctionsForSBRefList(const LayoutMatrixSpace::CIdRefList* subsystemIds,
                                       std::set<long>& safetyFunctionIds) const;
    int GetSafetyFunctionsIdSet(std::set<long>& safetyFunctionIds) const;
    int HasSafetyFunctions(long subsystemId) const;
    int IsSharedSB(long subsystemId) const;
    int IsSBDirect(long subsystemId) const;
    int IsDirectRefList(const LayoutMatrixSpace::CIdRefList* subsystemIds) const;
    quint32 GetSafetyNumOfComponents(long safetyFunctionId) const;
    int HasAnyArchitectureFilled() const;
    int GetSFElectromechanicalElementRefs(const FuncDataPLGfx* safetyFunction, std::set<long>& elementIds) const;
    int SFHasElectromechanicalComponents(long safetyFunctionId) const;
    int SFHasElectromechanicalComponents(const FuncDataPLGfx* safetyFunction) const;

    // --- Kinds and the input-logic-output order
    typeOfSB GetSBType(long subsystemId) const;
    int IsSBOfType(long subsystemId, typeOfSB type) const;
    int GetSBCountOfType(typeOfSB type) const;
    int GetSafetyFunctionSBsOfType(const FuncDataPLGfx* safetyFunction, typeOfSB type, std::list<long>& subsystemIds,
                                   bool includeNone, int unused) const;
    int GetSafetyFunctionInputSBs(long safetyFunctionId, std::list<long>& subsystemIds) const;
    int GetSafetyFunctionInputSBs(const FuncDataPLGfx* safetyFunction, std::list<long>& subsystemIds, bool includeNone) const;
    int GetSafetyFunctionLogicSBs(long safetyFunctionId, std::list<long>& subsystemIds) const;
    int GetSafetyFunctionLogicSBs(const FuncDataPLGfx* safetyFunction, std::list<long>& subsystemIds, bool includeNone) const;
    int GetSafetyFunctionOutputSBs(long safetyFunctionId, std::list<long>& subsystemIds) const;
    int GetSafetyFunctionOutputSBs(const FuncDataPLGfx* safetyFunction, std::list<long>& subsystemIds, bool includeNone) const;
    int GetSBListSortedbyILO(const LayoutMatrixSpace::CIdRefList* subsystemIds, std::list<long>& sorted) const;
    static int GetLogicWeightByElementType(const LayoutMatrixSpace::CLayoutElement* element);
    static int GetOuputWeightByElementType(const LayoutMatrixSpace::CLayoutElement* element);
    int GetListOfLayoutElementsForSafety(const FuncDataPLGfx* safetyFunction, LayoutMatrixSpace::CLayoutObjectList& found) const;
    int GetLogicSubsystemsSet(std::set<long>& layoutIds) const;
    int GetInputsbyMechanicalOrElectricalType(std::set<long>& electromechanical, std::set<long>& direct) const;
    int GetIOsbyMechanicalOrElectricalType(std::set<long>& inputsElectromechanical, std::set<long>& inputsDirect,
                                           std::set<long>& outputsElectromechanical, std::set<long>& outputsDirect) const;
    int GetSFRefsForSBsOfType(typeOfSB type, const FuncDataPLGfx* safetyFunction, std::set<long>& safetyFunctionIds,
                              bool electromechanicalOnly) const;
    int GetSBCommonType(long subsystemId, elementDbTypes& elementType) const;
    int GetSBCommonType(const SubsistemaPLGfx* subsystem, elementDbTypes& elementType) const;

    // --- Access points and hazards
    long GetAccessPointIdForSF(long safetyFunctionId) const;
    int GetSFCountForAP(long accessPointId) const;
    unsigned GetLastSafetyFunctionOrderForAP(long accessPointId) const;
    // Sort mode 0 id, 1 name, 2 drive function type, 3 operations per year.
    int GetSafetyFunctionsbyAPId(long accessPointId, std::vector<SFPair>& found, int sortMode);
    int GetSafetyFunctionsbyAPId(long accessPointId, std::list<FuncDataPLGfx*>& found);
    int GetSafetyFunctionsbyAPId(long accessPointId, std::map<long, FuncDataPLGfx*>& found);
    // By their place on the access point.
    int GetSafetyFunctionsbyAPId(long accessPointId, std::vector<SFPair>& found);
    std::set<long> GetSafetyFunctionsbyAPId(long accessPointId) const;
    int GetSafetyFunctionsWithoutAP(const RisksAssessmentSpace::CAccessPoints& accessPoints, std::vector<SFPair>& found);
    std::set<long> GetSFAPRefs(long safetyFunctionId) const;
    int IsReferencedSF(long safetyFunctionId) const;
    int IsSharedSFOnAP(long safetyFunctionId) const;
    int IsSharedSFOnMC(long safetyFunctionId) const;
    int ElementHasSF(const LayoutMatrixSpace::CLayoutElement* element);
    int GetHazardsForSF(long safetyFunctionId, std::vector<RisksAssessmentSpace::CRiskZone::RiskAndPLrData>& rows) const;

    // --- Numbers
    int GetMaxCatForElement(long elementId) const;
    char GetMaxCatForElementAsChar(long elementId) const;
    char GetMaxPLForElement(long elementId) const;
    double GetMaxNopForSFSet(const std::set<long>& safetyFunctionIds) const;
    double GetNopForSFSet(const std::set<long>& safetyFunctionIds) const;
    int GetNopAndMissionTimeFromLayoutElement(long layoutId, double& nop, double& missionTime) const;
    long SearchSFByName(const QString& pattern, QChar anyOne, QChar anyRun) const;

    // --- Recalculation
    int ReCalculate(long safetyFunctionId);
    int ReCalculateSetOfSF(const std::set<long>& safetyFunctionIds);
    int ReCalculateAllSafetyFunctions();
    int ReCalculateAllSubsystems();
    int ReCalculateElement(const LayoutMatrixSpace::CLayoutElement* element);
    int SBComputeDCAvg(SubsistemaPLGfx* subsystem);
    int SBComputeMMTFdCh(SubsistemaPLGfx* subsystem);
    int ComputePFh(FuncDataPLGfx* safetyFunction);
    char ComputePLfromPFh(FuncDataPLGfx* safetyFunction);
    // The PL the function reaches, as every view and report gives it: its PFH summed and its
    // subsystems recalculated and judged, else none, whatever letter the sum alone would read.
    char ReachedPL(FuncDataPLGfx* safetyFunction);
    double ComputeNopForElement(long elementId) const;

    // --- Verification, always with the model's elements as context
    int Verify(SubsistemaPLGfx& subsystem, sbVerifyFlags flags, std::vector<SBError>& errors);
    int Verify(LayoutMatrixSpace::CLayoutElement* element, sbVerifyFlags flags, std::vector<SBError>& errors);
    int Verify(FuncDataPLGfx* safetyFunction);
    int Verify(FuncDataPLGfx* safetyFunction, std::vector<SBError>& errors);
    int Verify(sbVerifyFlags flags, std::vector<SBError>& errors);
    int VerifySFComponentsOfType(FuncDataPLGfx* safetyFunction, int type, std::vector<SBError>& errors);
    // 1 only when no entry of any severity was written.
    int VerifyZone(long accessPointId, std::vector<SBError>& errors);

    // The Performance Level XML export of every access point with its safety functions.
    int SaveAsXML(XMLDocument& doc, XMLNode& parent);
    // Every access point of the list lent to the model as a zone of the Corvane exchange file,
    // with the safety functions of the model on it; 0 without a list. The drawing height is
    // that of CRiskZone::SaveAsXMLforCorvane.
    int SaveAsXMLforCorvane(XMLDocument& doc, XMLNode& node, const int* drawingHeight = nullptr);

    int MapMembersOfClassToXML() override;

    // The archive record: the id sequences, then the safety-function, subsystem and
    // element maps. A record is read into a model of its own that replaces this one only
    // when the whole record was read, so a failed read leaves the model as it was. A
    // repeated id drops the later object with a message. The sequences then hold the ids
    // present, and the subsystems without product texts or pictures of older records are
    // completed from their layout element.
    void Serialize(CArchive& ar) override;

protected:
    // One zone; its safety-function list is written even when empty.
    int SaveAPAsXMLforCorvane(RisksAssessmentSpace::CRiskZone* point, XMLDocument& doc, XMLNode& node,
                              const int* drawingHeight);
    void DeleteSFMap();
    int AssignNoptoSBRefSetOfType(const std::set<long>* subsystemIds, typeOfSB type, double nop);

private:
    // The pictures that older subsystem records carried, by subsystem id.
    using PictureMap = std::map<long, std::unique_ptr<CPicture>>;

    void DeepCopy(const CPLDiagramData& source);
    void SerializeSFMap(CArchive& ar);
    void SerializeSBMap(CArchive& ar, PictureMap* pictures);
    void SerializeElMap(CArchive& ar);
    // Each sequence starts again at 1 with the ids of its map in use.
    void RestartIdSequences();
    // A subsystem on exactly one layout element without reference, manufacturer and
    // documentation takes them from that element.
    void CompleteProductTexts();
    // A collected picture goes to the one layout element of its subsystem when that shows
    // the generic picture of its type.
    void GivePicturesToLayoutElements(const PictureMap& pictures);
    long elementsContext() const { return BloquePLGfx::ContextOf(ElementsMap); }
    long subsystemsContext() const { return FuncDataPLGfx::ContextOf(SubsystemsMap); }

    QString PrefixLabelForReplication;
    CPicture DefaultPicture;
    CSeqIdGen ElementIds;
    CSeqIdGen SubsystemIds;
    CSeqIdGen SafetyFunctionIds;
    ElementMap ElementsMap;
    SubsystemMap SubsystemsMap;
    SafetyFunctionMap SafetyFunctionsMap;
    RisksAssessmentSpace::CAccessPoints* AccessPoints = nullptr;
    LayoutMatrixSpace::CLayoutObjectList* LayoutObjects = nullptr;
    const int* NormSet = nullptr;

public:
    // --- Consistency checks
    // 1 when the safety-function ids run 1, 2, 3, ... without a gap.
    int AreSFIdsCorrelative() const;
    // Recalculates the function's subsystems in turn, each keeping the outcome as its correct
    // flag, up to the first that fails. 0 for none, for a model without subsystems and
    // elements, and for a function without subsystems.
    int AreSafetyComponentsCorrect(FuncDataPLGfx* safetyFunction);
    // 0 for none and for a PL given directly.
    int SBIsFaultExclusion(const SubsistemaPLGfx* subsystem) const;
    // 1 when the function has electromechanical subsystems and each element of theirs serves
    // that one subsystem alone; 0 when an element is shared or every subsystem's PL is given
    // directly; -1 for a missing function or one without subsystems.
    int AreSFElectromechanicalElementsNonShared(long safetyFunctionId) const;
    int AreSFElectromechanicalElementsNonShared(const FuncDataPLGfx* safetyFunction) const;
    // Whether an electromechanical subsystem of that kind of the function has an element used
    // more than once over the safety functions' subsystems.
    bool HasAnyElectromechanicalComponentShared(const FuncDataPLGfx* safetyFunction, typeOfSB type) const;
    // The set, emptied first, of the safety functions that use an element of an
    // electromechanical subsystem of that kind of the function, the function itself among
    // them; its size. 0 for none, the set untouched.
    int GetSetOfSFSharingElectromechanicalComponentsOfType(const FuncDataPLGfx* safetyFunction, typeOfSB type,
                                                           std::set<long>& safetyFunctionIds) const;
    // The first listed subsystem that stands on the layout decides: its one PLC or safety
    // relay becomes the logic id (-1 for none or several), its IO modules fill the list.
    // 1 when exactly one was found; 0, the id untouched, when no subsystem stands on the layout.
    int IsLogicSBListValidForLinking(const std::list<long>& subsystemIds, long& logicId,
                                     LayoutMatrixSpace::CLayoutObjectList& ioModules) const;

    // --- Labels, pictures and the bill of materials. Outputs are appended to unless said.
    // One row per direct subsystem and per element, counted over every use by the safety
    // functions; rows already in the list are left alone. The list's size.
    int BuildListOfComponents(std::list<PLComponent>& components);
    // A label per subsystem of the kind; labels already in the map stay. The map's size.
    int GetMapOfSubsystems(std::map<long, QString>& labels, typeOfSB type) const;
    // Subsystems standing on one element are labelled by its layout place; the others get
    // their name and their id appended to unlabelled. The list's size.
    int GetListOfSubsystems(std::list<std::pair<long, QString>>& entries, typeOfSB type, std::vector<long>& unlabelled,
                            bool withId) const;
    // Empties the list; the non-empty names, by id, at most maximum of them when above 0.
    int GetListOfSBNames(const LayoutMatrixSpace::CIdRefList* subsystemIds, QStringList& names, int maximum) const;
    // Empties the text; a line per layout element of the subsystem. The number of its layout ids.
    int GetAllLayoutNamesForSB(long subsystemId, QString& names, int maximumLength) const;
    // The safety functions' pictures, then the elements', each by id. How many were appended.
    unsigned GetAllPictures(std::vector<CPicture*>& pictures) const;

protected:
    void FreeImageResources();
    // 1 when each id is used by exactly one subsystem of the model (an empty list too); 0 at
    // the first id used by none or by several.
    int AreElementsIdRefsUnique(const std::list<long>& elementIds) const;

public:
    // --- Adding. Adds return the new id, 0 (or -1 for safety functions) on failure; an id
    // drawn for a failed insertion goes back to its sequence without being queued.
    // Refused when an element already stands on its layout element.
    long AddElement(const BElement& element);
    // 1 when the id was free; the id is then marked in use.
    int AddElement(long id, const BElement& element);
    int InsertElPair(long id, const BElement& element);
    // Refused unless every element the subsystem names is in the model; the id is then
    // marked in use.
    int AddSubsystem(long id, const SubsistemaPLGfx& subsystem);
    long AddSafetyFunction(const FuncDataPLGfx& safetyFunction);
    int AddSafetyFunction(long id, const FuncDataPLGfx& safetyFunction);
    // With a source id, the copy keeps its subsystems and takes the rest from the source.
    long AddSafetyFunctionFrom(const FuncDataPLGfx& safetyFunction, long sourceId, long accessPointId);
    // A new function without subsystems on another access point; 0 when there is none to copy.
    long CreateDuplicateOnAP(long safetyFunctionId, long accessPointId);
    // The number of subsystem ids added to the target.
    int CopyArchitecture(long sourceId, long targetId);

    // --- Tying subsystems to safety functions; each shares out the nops of the functions.
    int AttachSBRefToSF(long subsystemId, long safetyFunctionId);
    int AttachSBRefToSF(long subsystemId, FuncDataPLGfx* safetyFunction);
    // The number attached.
    int AttachSBRefListToSF(const LayoutMatrixSpace::CIdRefList* subsystemIds, long safetyFunctionId);

    // The id in the target of the element standing on the layout element, a copy of the
    // source's element made when the target has none; 0 on failure.
    static long NegotiateNewBElementRef(const CPLDiagramData& source, CPLDiagramData& target, long elementId,
                                        const LayoutMatrixSpace::CLayoutElement* layoutElement);

    // --- Replacing
    int ReplaceBElement(long id, const BElement& element);
    // Gives the subsystem the content of any subsystem while it stays on the layout element;
    // a direct PL needs the layout element free of other elements, else nothing changes.
    int ReplaceSubsystem(long subsystemId, SubsystemBase* source, long layoutId, int copyFlag);
    // 1 when the layout element exists and has a picture part.
    int ReplaceLayoutElementImageWithSBImage(long layoutId, const SubsystemBase* subsystem, int keep);

    // --- Ids and access points
    int ChangeSafetyFunctionId(long oldId, long newId);
    int ChangeSFRefsOnRiskAssesment(long oldId, long newId);
    // The number of functions of the old access point.
    int ChangeAllSafetyFunctionsAccessPointId(long oldAccessPointId, long newAccessPointId);
    // Orders 1, 2, 3, ... by the present order, ties by id; the number of functions.
    int ResortSafetyFunctionsOnAP(long accessPointId);
    // Ids 1 to n in the order of the old ids, measures following; the number renumbered.
    int RenumerateSafetyFunctions();
    // This model with copies of the other's objects under new ids.
    CPLDiagramData operator+(const CPLDiagramData& other) const;

    // --- Deleting. Every delete keeps references in step and gives freed ids back.
    // The record only; references stay.
    int DeleteElementRef(long elementId);
    // The number of removals; subsystems left without elements are deleted.
    int DeleteElementFromAllSubsystems(long elementId, const BElement* element);
    int DeleteElement(long elementId);
    // Deletes the elements no other subsystem uses and takes the subsystem from every
    // safety function and layout element.
    int DeleteSubsystem(long subsystemId);
    // 1 when a safety function held it; those are recalculated.
    int RemoveSubsystemRefFromAllSF(long subsystemId);
    int RemoveElementRefFromSB(long subsystemId, long elementId);
    int DeleteSBRefFromLayoutElement(long subsystemId, long layoutId);
    // The layout element is going: the subsystem leaves it, or is deleted when it sits
    // nowhere else (deleted 1). 0 for a null layout element.
    int DetachSubsystem(long subsystemId, LayoutMatrixSpace::CLayoutElement* layoutElement, int& deleted);
    // The number detached.
    int DetachSubsystems(LayoutMatrixSpace::CLayoutElement* layoutElement);
    // The number of elements whose nop went to 0.
    int ClearNopForSBComponents(long subsystemId);
    int DeleteSBFromSafetyFunction(FuncDataPLGfx* safetyFunction, long subsystemId, int deleteIfUnshared);
    // The subsystem ids the function held.
    std::set<long> DeleteAllSubsystemsFromSafetyFunction(long safetyFunctionId);
    // The number removed.
    int DeleteSafetyFunctionSBsofType(long safetyFunctionId, typeOfSB type);
    int DeleteSafetyFunctionSBsofType(FuncDataPLGfx* safetyFunction, typeOfSB type);
    int DeleteSFRefsOnRiskAssesment(long safetyFunctionId);
    int DeleteSafetyFunction(long safetyFunctionId);
    int DeleteSafetyFunctionsByAccessPoint(long accessPointId, std::set<long>& deleted);
    // The number deleted, listed in order.
    int DeleteEmptySubsystems(const std::list<long>& candidates, std::list<long>& deleted);
    // The number of distinct layout ids found missing; 0 without a layout.
    int RemoveNonExistingLayoutReferences();
    void ResetSFArchitecturesToInitialState();

private:
    // Reset to the first id with every id present marked, as after reading a project.
    void ResyncIdSequences();
    // Erases a subsystem known to be present, frees its id and takes it off the layout.
    void EraseSubsystem(long subsystemId);

public:
    // --- Places of the safety functions of an access point. Each key order gives them the
    // places 1, 2, 3, ..., equal keys in id order; true when a place changed.
    bool SortSafetyFunctionsOnAPByIECType(long accessPointId);
    bool SortSafetyFunctionsOnAPById(long accessPointId);
    // Case-sensitive, character by character.
    bool SortSafetyFunctionsOnAPByName(long accessPointId);
    // The highest PFH first.
    bool SortSafetyFunctionsOnAPByPFh(long accessPointId);
    // PLr e first, functions without a PLr last.
    bool SortSafetyFunctionsOnAPByPLr(long accessPointId);
    // The functions in id order take the map's values in key order; a function that
    // measures of several access points share takes the shared place. Refused, nothing
    // changed, when the map's size is not the number of functions or there are none.
    bool SortSafetyFunctionsOnAPUsingNewIndexes(long accessPointId, const std::map<unsigned, unsigned>& orders);

    // 1 when a safety function uses the subsystem; 0 while the model has no access points.
    int SubsystemHasSF(long subsystemId) const;

    // --- Operations per year. The elements of a function's output subsystems take the sum
    // of the nops of the functions using them, those of its input subsystems the largest;
    // the functions using a changed element are recalculated.
    int UpdateSFNop(long safetyFunctionId);
    int UpdateSFNop(FuncDataPLGfx* safetyFunction);
    // 0 when no function uses the subsystem.
    int UpdateSFNopsBySBRef(long subsystemId);
    void UpdateSetSFNop(const std::set<long>& safetyFunctionIds);
    // The element standing for the whole subsystem takes the source's basic data; 1 when
    // updated. A layout id that another element carries is not taken: nothing changes.
    int UpdateRedundantSubsystemElements(long subsystemId, const BElement& source, int copyLayoutId, int copyPicture);

    // --- Conversions between the two PL models
    // A new graphic subsystem made from any subsystem on the layout element; its id, or 0
    // with a message. Every block and element is checked before the element map changes,
    // so a refused conversion leaves it as it was.
    long TransformSBToPLGfxData(long layoutId, SubsystemBase* source, int reuseElement, int replaceImage);
    // Channel 1 first, 2 second (by the source's category), 3 test. The source's elements
    // join the element map, or update the element on their layout element; all or nothing.
    int TransformSBChToSBPLGfxCh(SubsystemBase* source, SubsistemaPLGfx* target, int channel);
    // The standard subsystem of a graphic one, with the channels its category uses; 0, the
    // target unchanged, when the id is unknown or a channel names an element the map lacks.
    int TransformToOldSubsystem(long subsystemId, Subsistema& target) const;

    // --- Template files: the magic "TPX" for safety functions, "TPL" for subsystems, then a
    // kind byte. The old kinds hold the standard model's records; the graphic kinds hold the
    // PL content written here, then the layout elements the document adds.
    static constexpr quint8 OldSBTemplateKind = 8;
    static constexpr quint8 GraphicSBTemplateKind = 88;
    static constexpr quint8 OldSFTemplateKind = 3;
    static constexpr quint8 GraphicSFTemplateKind = 33;
    static constexpr quint8 NoTemplateKind = 0xFF;
    // The kind of a safety-function template file, 3 or 33; NoTemplateKind for any other
    // file or one that cannot be read. A file too short to tell is also reported in a box.
    static quint8 GetSafetyFunctionTemplateType(const QString& path);
    // The old safety-function template. Written aside and renamed at the end: a function
    // that cannot be converted (see FuncDataPLGfx::SerializeAsOldTemplate) leaves no file,
    // and one that was there as it was.
    int SaveSFToOldTemplate(FuncDataPLGfx* safetyFunction, const QString& path);
    // The old subsystem template of the subsystem of that id.
    int SaveSBDataToOldTemplateFile(long subsystemId, const QString& path);
    // The subsystem given, with the product texts and picture of the one layout element the
    // subsystem of that id stands on: refused, no file, unless it stands on exactly one or
    // when an element is missing from the map.
    int SaveSBDataToOldTemplateFile(long subsystemId, SubsistemaPLGfx& subsystem, const QString& path);
    // What reading an old subsystem template found.
    enum class OldSBTemplateRead { Read, NotOpened, NotATemplate, NotASubsystem };
    // Reads an old subsystem template into the subsystem, which changes only when the whole
    // record was read. A damaged template throws the archive's error.
    static OldSBTemplateRead ReadOldSBTemplateFile(Subsistema& subsystem, const QString& path);
    // Reads an old subsystem template into the subsystem; 0 for any other file. A damaged
    // template throws the archive's error and leaves the subsystem as it was.
    static int LoadOldSBFromTemplateFile(Subsistema& subsystem, const QString& path);
    // The PL content of a graphic subsystem template: the id, then SubsistemaPLGfx::SaveAsTemplate
    // with the picture of the first layout element the subsystem stands on. 0 for an unknown
    // id or when an element is missing; a loading archive throws the read-only error.
    int SaveSBAsTemplate(CArchive& ar, long subsystemId, std::list<long>& layoutIds);
    // The PL content of a graphic safety-function template (FuncDataPLGfx::SaveAsTemplate
    // with this model's maps); 0 for null or a loading archive.
    int SaveSFAsTemplate(FuncDataPLGfx* safetyFunction, CArchive& ar, std::list<long>& layoutIds);
    // A picture of the layout element's own image; null for no image element or one that
    // shows the generic picture of its type.
    static std::unique_ptr<CPicture> PictureOfLayoutElement(const LayoutMatrixSpace::CLayoutElement* element);

private:
    // The numbers of the channels a category uses (1 first, 2 second, 3 test).
    static std::vector<int> ChannelsOfCategory(int category);

public:
    // --- Replicating the PL architecture of a layout element onto another. Each subsystem
    // of this diagram that the source carries is copied into the target diagram (null: this
    // one) onto the destination, with copies of its elements and of the layout elements they
    // stand on (made by the duplicate function and placed side by side on the target list,
    // null: the target's), unless the mapping or the destination stands for them already.
    // Everything a subsystem needs is checked before anything is made for it, and a
    // subsystem that still cannot be finished leaves nothing behind. The pairs made for the
    // subsystems replicated are appended, then the whole list is sorted without repeats;
    // the number of pairs made.
    unsigned ReplicatePLArchitecture(const LayoutMatrixSpace::CLayoutElement* source,
                                     LayoutMatrixSpace::CLayoutElement* destination,
                                     const DuplicateLayoutElementFunction& duplicate, ReplicationPairs& pairs,
                                     LayoutMatrixSpace::CLayoutElement::copyFlags flags,
                                     const ReplicationPairs* mapping, CPLDiagramData* target,
                                     LayoutMatrixSpace::CLayoutObjectList* targetList);
    // 0, the count untouched, without a duplicate function or pairs; else the count of
    // ReplicatePLArchitecture, and 1 when it is not 0.
    int ReplicatePLArchitectureEx(const LayoutMatrixSpace::CLayoutElement* source,
                                  LayoutMatrixSpace::CLayoutElement* destination,
                                  const REPLICATION_PARAMETERS& parameters, unsigned& count);
    // Each layout id of the input subsystems of a safety function, mapped to the layout ids
    // of the output subsystems of the safety functions it serves; the map is emptied first.
    // The map's size.
    unsigned GenerateConnectionMapFromSFs(std::map<long, std::set<long>>& connections) const;

protected:
    // Appends a new layout element to the list where no visible object of the diagram's
    // layout lies on its centre. With a working rectangle and a source, the rectangle takes
    // the source's proportions and moves on, right when no wider than high, else towards
    // its bottom edge, by its own size and at least one unit; without them the element
    // moves right by its width. At most one move per object of the layout and one more.
    // 0 for a null element, diagram or list.
    static int PlaceElementOnLayout(QRect* working, const LayoutMatrixSpace::CLayoutElement* source,
                                    LayoutMatrixSpace::CLayoutElement* element, CPLDiagramData* diagram,
                                    LayoutMatrixSpace::CLayoutObjectList* list);

private:
    // What the replication of one subsystem is to do and what it has made.
    struct ReplicationWork;

    // The new subsystem's id in the target, 0 when the subsystem was dropped.
    long ReplicateSubsystem(const SubsistemaPLGfx& subsystem, const LayoutMatrixSpace::CLayoutElement& source,
                            LayoutMatrixSpace::CLayoutElement& destination, const REPLICATION_PARAMETERS& run,
                            QRect& working, ReplicationPairs& made);
    // The elements of a source channel with the layout elements to use for them, added to
    // the work; 1 when the channel can be replicated, else 0 and nothing added.
    int PlanChannelReplication(const LayoutMatrixSpace::CLayoutElement& sourceLayout,
                               LayoutMatrixSpace::CLayoutElement& destinationLayout, const SCanalPLGfx& source,
                               SCanalPLGfx& destination, const ReplicationPairs* mapping, ReplicationWork& work) const;
    // Makes the planned layout elements and elements and fills the copy's blocks; false at
    // the first that cannot be made.
    bool MakeReplicaElements(ReplicationWork& work, const REPLICATION_PARAMETERS& run,
                             LayoutMatrixSpace::CLayoutElement& destination, ReplicationPairs& made);
    // The copy's direct element: the target's on the destination, or a copy of the source's.
    bool ReplicateDirectElement(const SubsistemaPLGfx& subsystem, SubsistemaPLGfx& copy,
                                const LayoutMatrixSpace::CLayoutElement& destination, ReplicationWork& work);

public:
    // --- Taking in safety functions and subsystems from elsewhere. An id map goes from an
    // old id (a standard code, a template id) to the new id in this model.
    using IdMap = std::map<long, long>;

    // The standard functions of the listed access point with the given one's id, each
    // added on it; the map is emptied and takes each non-zero code to its new id (the first
    // for a code). The number added; 0 without that access point.
    int ImportSafetyFunctionsFromOldPL(const RisksAssessmentSpace::CRiskZone* accessPoint, IdMap& codes);
    // The measures of the listed access point naming an old id of the map take its new
    // id; each measure changes once, so 1 to 3 and 3 to 5 do not chain. The number changed.
    int ReplaceSFIdsOnAPForCorrectiveMeasures(const RisksAssessmentSpace::CRiskZone* accessPoint, const IdMap& ids);
    // Every access point's standard functions become graphic ones and its measures follow
    // them; with deleteStandard the standard functions of those access points go. The
    // number created; linked is the number of measures changed.
    int MigrateStandardPLToGraphicPL(int deleteStandard, int& created, int& linked);
    // A safety function of an exchange file: added on the access point (an existing id
    // below 1) or taken into the existing one, with its subsystems converted onto their
    // layout elements; with replace the measures naming its code name the graphic id.
    // The graphic id; 0 for a missing existing id or a function without subsystem list,
    // -1 for null arguments or a failed addition.
    long MigrateCorvaneSafetyFunction(RisksAssessmentSpace::CRiskZone* accessPoint, FuncData* safetyFunction,
                                      long existingId, int replace);
    // A template's elements and subsystems after its layout elements were placed: elements
    // on a placed layout element are added on the new one; a subsystem naming an element
    // that was not added is left out; the others are added with their element references
    // renumbered, and the safety function given and the layout objects given refer to
    // their new ids. The number of subsystems added.
    int InsertMapsIntoPL(const ElementMap& elements, const SubsystemMap& subsystems, const IdMap& layoutIds,
                         const LayoutMatrixSpace::CLayoutObjectList& objects, FuncDataPLGfx* safetyFunction);
    // A catalog solution as a subsystem on the layout element: its id, 0 for a null layout
    // element or a failed conversion, -1 when the layout element cannot carry subsystems or
    // the solution has no PL data.
    long AddESSolutionAsSB(LayoutMatrixSpace::CLayoutElement* element, ESDCatalogData::ESafetySolution* solution,
                           const QString* manufacturer, int replaceImage);
    // A catalog safety solution as a safety function on the access point, its PLr given
    // directly; the new id, -1 for another kind of solution or a failed insertion.
    long AddESSolutionAsSF(const QString& prefix, long accessPointId, const ESDCatalogData::ESafetySolution& solution);

private:
    // The access point of the model's list with the id of the one given; null without.
    RisksAssessmentSpace::CRiskZone* FindListedAccessPoint(const RisksAssessmentSpace::CRiskZone* accessPoint) const;
    // A standard subsystem of an exchange file on its layout element; its id or 0.
    long MigrateCorvaneSubsystem(Subsistema& subsystem, FuncDataPLGfx& target);
};

} // namespace PerformanceLevelCalculation
