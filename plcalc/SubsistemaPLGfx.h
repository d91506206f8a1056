#pragma once

#include "layout/CValidableElement.h"
#include "plcalc/SCanalPLGfx.h"
#include "plcalc/SubsystemBase.h"

#include <list>
#include <set>

class CArchive;
class CPicture;

namespace LayoutMatrixSpace {
class CLayoutElement;
}

namespace PerformanceLevelCalculation {

class CPLDiagramData;
class Subsistema;

// The subsystem of the graphic PL model: its data, a first, a second and a test channel
// whose blocks name elements by id, and the element that stands for the whole subsystem
// when its PL is given directly. The second channel of category 2 is its test channel.
class SubsistemaPLGfx : public CObject,
                        public LayoutMatrixSpace::CValidableElement,
                        public SubsystemBase,
                        public ISerializableObject
{
    QENTAR_DECLARE_SERIAL(SubsistemaPLGfx)

public:
    static constexpr long NoDirectElement = -1;

    SubsistemaPLGfx();
    SubsistemaPLGfx(const SubsistemaPLGfx& source);
    // The data and channels; the validation record and the direct element stay.
    SubsistemaPLGfx& operator=(const SubsistemaPLGfx& source);
    ~SubsistemaPLGfx() override;

    // keepBlocks 0 replaces each channel's blocks, else appends the source's.
    void Copy(const SubsistemaPLGfx& source, int keepBlocks);
    // The common data of any kind of subsystem; null changes nothing.
    void CopyBasicInfo(const SubsystemBase* source, int copyName);

    long GetDirectElementRef() const { return DirectElementRef; }
    void SetDirectElementRef(long id) { DirectElementRef = id; }

    PLChannelInterface* GetFirstChannel() override { return &Channel1; }
    const PLChannelInterface* GetFirstChannel() const override { return &Channel1; }
    PLChannelInterface* GetSecondChannel() override { return &secondRole(); }
    const PLChannelInterface* GetSecondChannel() const override;
    PLChannelInterface* GetTestChannel() override { return &TestChannel; }
    const PLChannelInterface* GetTestChannel() const override { return &TestChannel; }
    // Every block goes, and the direct element with them.
    void DeleteChannels() override;
    // Every block stays, without elements.
    void DeleteChannelsElementRefs();
    // The number of removals; a first channel left empty takes over the second channel of
    // a category 2 or higher subsystem, so that the first channel is the one in use.
    int DeleteElementRef(long id);
    // The number of places where new came in for old.
    int ReplaceElementRef(long oldId, long newId);

    SCanalPLGfx* GetSecondChannelGfx() { return &secondRole(); }
    const SCanalPLGfx* GetSecondChannelGfx() const;
    SCanalPLGfx* GetTestChannelGfx() { return &TestChannel; }
    const SCanalPLGfx* GetTestChannelGfx() const { return &TestChannel; }
    SCanalPLGfx* GetFirstChannelGfx() { return &Channel1; }
    const SCanalPLGfx* GetFirstChannelGfx() const { return &Channel1; }
    SCanalPLGfx* GetRealSecondChannel() { return &Channel2; }
    const SCanalPLGfx* GetRealSecondChannel() const { return &Channel2; }

    // The element ids of the three channels, then the direct element.
    int GetElementsRefs(std::list<long>& ids, int append) const;
    int GetElementsRefs(std::set<long>& ids, int append) const;
    int GetElementsLst(ElementMap& elements, std::list<BElement*>& found) const;
    int IsElementRefOnSB(long id) const;
    int HasOnlyOneElementRef() const;
    // 1 when the PL comes from the channels and the first and second channel (the test channel
    // in category 2) each refer to one element, the same one.
    int IsSameComponent() const;
    // -1 below category 3; 0 when the second channel holds every element, else 1.
    int GetSensors() const;

    int MapMembersOfClassToXML() override;

    // The archive record. Storing writes the newest schema, with the picture after its
    // flag when the picture given holds an image. Reading takes the picture into the one
    // given (a flag of 0 empties it); schema 3 has no product texts, schemas before 2 no
    // validation data.
    void Serialize(CArchive& ar, CPicture* picture);
    void Serialize(CArchive& ar) override { Serialize(ar, nullptr); }

    // The standard subsystem's record of ToOldSB, its test channel marked as such; the
    // size written, or 0 with nothing written when an element is missing from the map.
    // Throws the read-only archive error for a loading archive.
    quint64 SaveAsOldSB(const LayoutMatrixSpace::CLayoutElement* element, CArchive& ar, const ElementMap& elements);
    // The graphic subsystem template: the record with the picture, the number of element
    // ids the subsystem names, then each id found in the map with its element; their layout
    // ids replace the list. 1 when every named element was written; 0 for a loading archive.
    int SaveAsTemplate(CArchive& ar, ElementMap& elements, CPicture* picture, std::list<long>& layoutIds);
    // The elements of the graphic templates: the number of ids, then each id found in the
    // map with its element's graphic record; their layout ids are appended to the list.
    // The number written.
    static int SaveTemplateElements(CArchive& ar, const std::set<long>& ids, ElementMap& elements,
                                    std::list<long>& layoutIds);
    // Reads them into the map, where an id already there keeps its element.
    static void LoadTemplateElements(CArchive& ar, ElementMap& elements);
    // The common data and the channels its category uses to the standard subsystem:
    // the first, then the test channel for category 2, else the second; elements the map
    // lacks are left out. 0 for null.
    int CopyToOldSubsystem(Subsistema* target, const ElementMap& elements) const;

protected:
    friend class FuncDataPLGfx;
    // The standard subsystem: the data, the element's product reference, manufacturer and
    // documentation (empty without one), its own picture when it shows one, and the
    // channels with the elements resolved in the map; 0 when one is missing from it.
    int ToOldSB(const LayoutMatrixSpace::CLayoutElement* element, const ElementMap& elements, Subsistema& target) const;
    // The Performance Level XML export; the model is handed on, not used.
    int SaveAsXML(XMLDocument& doc, XMLNode& parent, CPLDiagramData* model, long id, const ElementMap* elements);

private:
    SCanalPLGfx& secondRole() { return GetCategory() == Category2 ? TestChannel : Channel2; }

    SCanalPLGfx Channel1;
    SCanalPLGfx Channel2;
    SCanalPLGfx TestChannel;
    long DirectElementRef = NoDirectElement;
};

} // namespace PerformanceLevelCalculation
