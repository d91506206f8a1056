#pragma once

#include "plcalc/BElement.h"
#include "plcalc/PLCommonBlockInterface.h"
#include "platform/CObject.h"
#include "platform/CRuntimeClass.h"
#include "serialization/ISerializableObject.h"

#include <map>
#include <set>

namespace PerformanceLevelCalculation {

class Bloque;

// The elements of the graphic model, by id: the context every graphic block, channel
// and subsystem resolves its element ids through.
using ElementMap = std::map<long, BElement>;

// The block of the graphic PL model: its data and the ids of its elements, which the
// model's element map holds. The context of the interface operations is the address of
// that map.
class BloquePLGfx : public CObject, public PLCommonBlockInterface, public ISerializableObject
{
    QENTAR_DECLARE_SERIAL(BloquePLGfx)

public:
    BloquePLGfx();
    BloquePLGfx(const BloquePLGfx& source);
    // The block data only: a standard block owns its elements, they have no ids here.
    explicit BloquePLGfx(const Bloque& source);
    explicit BloquePLGfx(const PLCommonBlockInterface& source);
    BloquePLGfx& operator=(const BloquePLGfx& source);
    ~BloquePLGfx() override = default;

    // 1 when the id was not there.
    int AddElementRefToBl(long id);
    int IsElementRefOnBl(long id) const;
    // 1 when the id was there.
    int RemoveElRefFromBl(long id);
    // 1 when old was there and new was not.
    int ReplaceElementRef(long oldId, long newId);
    const std::set<long>& GetSetOfElementRefs() const { return SetOfElements; }
    std::set<long>& GetSetOfElementRefs() { return SetOfElements; }

    // The element map a context stands for; null for context 0.
    static ElementMap* ElementsOf(long context) { return reinterpret_cast<ElementMap*>(context); }
    static long ContextOf(const ElementMap& elements) { return reinterpret_cast<long>(&elements); }

    BElement* GetFirstElement(long context) override;
    int VerifyComponents(std::vector<SBError>& errors, long context) override;
    int IsEmpty() const override;
    int GetElementCount() const override { return int(SetOfElements.size()); }
    void DeleteElements() override { SetOfElements.clear(); }
    int PropagateLayoutId(long) override { return 0; }
    // The elements of the ids the context's map holds, in ascending id order.
    void ForEachElement(long context, FunctionRef<bool(const BElement&)> visit) const override;
    void ForEachElement(long context, FunctionRef<bool(BElement&)> visit) override;

    void Serialize(CArchive& ar) override;
    int MapMembersOfClassToXML() override;

    // The block data to the standard block, then copies of the elements the map holds, in
    // ascending id order, after its own; 0 for null.
    int CopyToOldBL(Bloque* target, const ElementMap& elements) const;
    // 1 when the map holds every element of the block.
    int HasElementsIn(const ElementMap& elements) const;

private:
    std::set<long> SetOfElements;
};

} // namespace PerformanceLevelCalculation
