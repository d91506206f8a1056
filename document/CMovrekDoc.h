#pragma once

#include "layout/CLayoutObjectList.h"
#include "layout/drawing/CAlertManager.h"
#include "layout/drawing/CVisFilter.h"
#include "plcalc/diagram/CPLDiagramData.h"
#include "riskdata/CAccessPoints.h"
#include "riskdata/MachineData.h"
#include "serialization/CIdGenerator.h"
#include "serialization/CSeqIdGen.h"

#include <QString>

#include <map>
#include <vector>

struct MatrixElementRow;
struct MatrixTableItem;
class CRuntimeClass;
namespace LayoutMatrixSpace {
class CLayoutElement;
class CLayoutLogicBlock;
class CLayoutSafetyRelay;
} // namespace LayoutMatrixSpace

// The project: its identification, its access points, its layout and the graphic PL
// model that works on both. The document owns the layout's objects, which of them are shown
// and the PL diagram's alerts.
class CMovrekDoc
{
public:
    // Lends the diagram the document's access points and layout objects.
    CMovrekDoc();
    CMovrekDoc(const CMovrekDoc&) = delete;
    CMovrekDoc& operator=(const CMovrekDoc&) = delete;
    ~CMovrekDoc();

    QString GetPrjName() const { return PrjName; }
    void SetPrjName(const QString& name) { PrjName = name; }
    QString GetPrjCompany() const { return PrjCompany; }
    void SetPrjCompany(const QString& company) { PrjCompany = company; }
    QString GetPrjResponsible() const { return PrjResponsible; }
    void SetPrjResponsible(const QString& responsible) { PrjResponsible = responsible; }
    // The manufacturer is part of the machine's data.
    QString GetPrjManufacturer() const { return Machine.GetManufacturer(); }
    void SetPrjManufacturer(const QString& manufacturer) { Machine.SetManufacturer(manufacturer); }
    RisksAssessmentSpace::MachineData& GetMachineData() { return Machine; }

    RisksAssessmentSpace::CAccessPoints& GetAccessPoints() { return AccessPoints; }
    PerformanceLevelCalculation::CPLDiagramData& GetPLDiagramData() { return PLDiagram; }
    LayoutMatrixSpace::CLayoutObjectList& GetLayoutObjects() { return LayoutObjects; }
    // The state discs of the PL diagram's view.
    LayoutMatrixSpace::CAlertManager& GetAlertManagerPL() { return AlertManagerPL; }
    // Which element types the layout shows.
    CVisFilter& GetLayoutVisFilter() { return LayoutVisFilter; }

    // The Performance Level XML export: graphicModel 0 the standard model of the access
    // points, any other value the graphic model. 0 for an empty path, a file that cannot
    // be created or written whole.
    int SavePLAsXML(const QString& path, int graphicModel);

    // ---- element ids (CMovrekDocIds.cpp), the layout queries and the logic and relay upkeep
    // they need (CMovrekDocLayoutQueries.cpp, CMovrekDocPLC.cpp)
    // The layout's links; each names its two elements, which keep the links' positions.
    LayoutMatrixSpace::CLayoutObjectList& GetLayoutLinkLst() { return LayoutLinks; }
    CIdGenerator& GetLayoutIdGenerator() { return LayoutIdGenerator; }
    // Numbers the link groups of corrective measures.
    CSeqIdGen& GetMeasureGroupIdGen() { return MeasureGroupIdGen; }
    // One sequence per table entry at the entry's first id, the generator freed first; with
    // keep only the types the generator lacks get one. 0 for an empty table.
    static int InitializeIdGenerator(CIdGenerator& generator, const std::map<uint16_t, MatrixTableItem>& types,
                                     int keep);
    // 1 when the type gave an id (0 or more).
    int GenerateLayoutIdForElementType(qint16 type, long& id);
    // 1 when the element's type has a range and the element's id lies in it.
    int IsLayoutElementIdInRange(const LayoutMatrixSpace::CLayoutElement* element) const;
    // The links of the list that had oldId as input, else as output, get newId there; their
    // number.
    static int ReplaceIdInElementLinks(long oldId, long newId, LayoutMatrixSpace::CLayoutObjectList* links);
    // Per type, the lowest id in use that no layout element carries is given back; their
    // number. Run after loading.
    int CleanUnusedIds();
    // On an empty layout, with ask 1: after a Yes and the element-type editor's OK the
    // generator starts again from the application's table. 1 when it did.
    int ChangeIdsForProject(int ask);
    // The type's elements take the ids from newFirstId on, in layout order, and the type's
    // sequence starts there; logic blocks and safety relays follow. On an empty layout only
    // the row is stored. 0 when refused, nothing changed.
    int Renumerate(qint16 type, long newFirstId, long count, const MatrixElementRow& row);
    // After the element's type changed from previousType: a new id of its type, its
    // validation, references and accessories dropped; the OSSD links it lost go to
    // removedLinks. 0 when refused or when the type has no id left.
    int ChangeElementId(LayoutMatrixSpace::CLayoutElement* element, qint16 previousType,
                        LayoutMatrixSpace::CLayoutObjectList& removedLinks);
    void ShowSymbolIdLimitError() const;
    // The first element of the id in layout order, a container before its contents, at any
    // depth; null when none.
    LayoutMatrixSpace::CLayoutElement* LayoutFindElementById(long id) const;
    // Appends the elements of the type, containers' contents included; the number appended.
    int GetLayoutElementLstOfType(qint16 type, LayoutMatrixSpace::CLayoutObjectList& list) const;
    // The objects of the class, emptied first unless append; layout elements excluded from
    // the matrix only with includeExcluded, but containers give all theirs at any depth.
    int LayoutGetAllElementsOfClass(LayoutMatrixSpace::CLayoutObjectList& list, const CRuntimeClass* runtimeClass,
                                    int includeExcluded, int append) const;
    // In every safety relay's table; the number of relays changed.
    int ReplaceIOInSafetyRelays(long oldId, long newId);
    // The safety relays whose tables lost the element.
    std::vector<LayoutMatrixSpace::CLayoutSafetyRelay*> RemoveIOFromSafetyRelays(long id);
    // The logic blocks downstream of an input lose its operands and become not valid; those
    // changed.
    std::vector<LayoutMatrixSpace::CLayoutLogicBlock*> RemoveInputFromLogicExpressions(
        LayoutMatrixSpace::CLayoutElement& input);
    // In every logic block's expression, contained ones too; the number of blocks changed.
    int ReplaceInputInLogicBlocks(long oldId, long newId);
    // The links carrying the input's OSSDs to the outputs downstream lose them and go to
    // links; then, as asked, the input leaves the logic expressions and the relays. 1 when
    // a link lost an OSSD.
    int RemoveReferencesForInput(LayoutMatrixSpace::CLayoutElement& input, LayoutMatrixSpace::CLayoutObjectList& links,
                                 int logic, int relays);

private:
    QString PrjName;
    QString PrjCompany;
    QString PrjResponsible;
    RisksAssessmentSpace::MachineData Machine;
    RisksAssessmentSpace::CAccessPoints AccessPoints;
    LayoutMatrixSpace::CLayoutObjectList LayoutObjects;
    CVisFilter LayoutVisFilter;
    PerformanceLevelCalculation::CPLDiagramData PLDiagram;
    LayoutMatrixSpace::CAlertManager AlertManagerPL;

    // ---- element ids and links
    // What names an element by its id follows it from oldId to newId: logic blocks (an
    // input with OSSDs leaves them), safety relays, the records of links and, for a PLC, the
    // elements wired to it.
    void followRenumberedElement(LayoutMatrixSpace::CLayoutElement& element, long oldId, long newId);

    LayoutMatrixSpace::CLayoutObjectList LayoutLinks;
    CSeqIdGen MeasureGroupIdGen;
    CIdGenerator LayoutIdGenerator;
};
