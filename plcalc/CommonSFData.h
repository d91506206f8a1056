#pragma once

#include "plcalc/PLTypes.h"
#include "plcalc/XMLComponent.h"

#include <QString>

#include <list>
#include <memory>

class CArchive;
class CPicture;
class ISerializableObject;
namespace rapidxml {
template <class Ch> class xml_document;
template <class Ch> class xml_node;
} // namespace rapidxml

namespace PerformanceLevelCalculation {

// What every safety function carries, whichever PL model computes it: its description,
// its required PL (from the risk graph or entered), its PFH and operations per year, a
// picture, its exchange identifier and the devices that exchange names.
class CommonSFData
{
public:
    using ComponentList = std::list<RisksAssessmentSpace::XMLComponent>;
    // The version (1.65535) that reads every field of the standard safety-function record.
    static constexpr quint32 EveryStandardField = 0x0001FFFFu;

    CommonSFData();
    CommonSFData(const CommonSFData& source);
    virtual ~CommonSFData();

    virtual int IsCorvaneListComplete() const;
    virtual void ClearCorvaneXMLComponents();

    void Copy(const CommonSFData& source, int copyLists) { DeepCopy(source, copyLists); }
    // The source's name and descriptive texts, operations per year and device lists, as an
    // editor leaves them over a copied or loaded definition.
    void TakeDescription(const CommonSFData& source);

    int HasWarnings() const { return Warnings; }
    void SetWarnings(int flag) { Warnings = flag; }
    int IsCorrect() const { return Correct; }
    void SetCorrect(int flag) { Correct = flag; }
    QString GetName() const { return Name; }
    void SetName(QString text) { Name = std::move(text); }

    // A letter other than 'a' to 'e' gives '-'.
    char GetPLr() const;
    char GetAnalisysPLr() const;
    void SetAnalisysPLr(char pl) { AnalisysPLr = pl; }
    char GetDirectPLr() const;
    void SetDirectPLr(char pl) { DirectPLr = pl; }
    // 1 for 'a' to 5 for 'e'; 0 without a PLr.
    int GetPLrAsNumber() const;

    sbCategories GetCategory() const { return Category; }
    void SetCategory(sbCategories category) { Category = category; }
    QString GetAdditionalReco() const { return AdditionalReco; }
    void SetAdditionalReco(QString text) { AdditionalReco = std::move(text); }
    void EmptyAdditionalReco() { AdditionalReco.clear(); }
    sfPLFrom GetPLrOption() const { return PLrOption; }
    void SetPLrOption(sfPLFrom option) { PLrOption = option; }
    int IsDirectPLr() const { return PLrOption == PLrDirect ? 1 : 0; }
    // The PLr comes from the analysis, but no path of the risk graph was chosen.
    int IsAnalisysDirectPLr() const;
    int HasPath() const;

    qint32 GetCatFreq() const { return CatFrequency; }
    void SetFreq(qint32 branch) { CatFrequency = branch; }
    qint32 GetCatLesion() const { return CatLesion; }
    void SetLesion(qint32 branch) { CatLesion = branch; }
    qint32 GetCatProb() const { return CatProbability; }
    void SetProb(qint32 branch) { CatProbability = branch; }
    double GetNop() const { return Nop; }
    void SetNop(double operations) { Nop = operations; }
    double GetPFh() const { return PFh; }
    void SetPFh(double pfh) { PFh = pfh; }

    QString GetPLrReaso() const { return PLrReasoning; }
    void SetPLrReaso(QString text) { PLrReasoning = std::move(text); }
    QString GetType() const { return Type; }
    void SetType(QString text) { Type = std::move(text); }
    QString GetEvent() const { return Event; }
    void SetEvent(QString text) { Event = std::move(text); }
    QString GetReaction() const { return Reaction; }
    void SetReaction(QString text) { Reaction = std::move(text); }
    QString GetSState() const { return SafeState; }
    void SetSState(QString text) { SafeState = std::move(text); }
    QString GetDocumentation() const { return Documentation; }
    void SetDocumentation(QString text) { Documentation = std::move(text); }
    QString GetProcReq() const { return ProcessRequeriments; }
    void SetProcReq(QString text) { ProcessRequeriments = std::move(text); }
    QString GetRequeriments() const { return FuncRequisites; }
    void SetRequeriments(QString text) { FuncRequisites = std::move(text); }
    QString GetConditions() const { return SuccessConditions; }
    void SetConditions(QString text) { SuccessConditions = std::move(text); }
    QString GetPriority() const { return Priority; }
    void SetPriority(QString text) { Priority = std::move(text); }
    QString GetRunningOnTime() const { return RunningOnTime; }
    void SetRunningOnTime(QString text) { RunningOnTime = std::move(text); }
    const QString* GetUUID() const { return &CorvaneId; }
    void SetUUID(QString text) { CorvaneId = std::move(text); }

    CPicture* GetPicture() const { return Picture.get(); }
    // A null picture or one without an image gives 0 and changes nothing; the held
    // picture itself is deleted.
    int SetPicture(const CPicture* picture);
    void DeletePicture();

    ComponentList* GetCorvaneInputDevices() { return &InputDevices; }
    const ComponentList* GetCorvaneInputDevices() const { return &InputDevices; }
    ComponentList* GetCorvaneOutputDevices() { return &OutputDevices; }
    const ComponentList* GetCorvaneOutputDevices() const { return &OutputDevices; }
    ComponentList* GetCorvaneLogicDevices() { return &LogicDevices; }
    const ComponentList* GetCorvaneLogicDevices() const { return &LogicDevices; }
    unsigned AddXMLInputComponentToList(qint32 id, const QString& text);
    unsigned AddXMLLogicComponentToList(qint32 id, const QString& text);
    unsigned AddXMLOutputComponentToList(qint32 id, const QString& text);
    // Replaces the target's elements by the source's (none for a null source); a null
    // target gives 0.
    static unsigned CopyXMLComponentList(const ComponentList* source, ComponentList* target);

    void SerializePicture(CArchive& ar);
    // The input, output and logic lists in this order.
    void SerializeCorvaneXMLComponentsLists(CArchive& ar);
    int MapXMLMembers(ISerializableObject& owner);

    // The safety function with its device lists as the Corvane exchange file holds it,
    // appended to parent; the exchange identifier and each device's first text become the
    // new identifiers. 0 when no identifier could be made (the element then stays empty).
    int SaveAsXMLforCorvane(rapidxml::xml_document<char>& doc, rapidxml::xml_node<char>& parent, const char* zoneId);

protected:
    // One device list under parent, only when every device got its identifier.
    void EmitXMLComponentListAsNodes(rapidxml::xml_document<char>& doc, const QString& kind, const QString& listName,
                                     rapidxml::xml_node<char>* parent, ComponentList& list);

    CommonSFData& operator=(const CommonSFData&) = delete;
    // Everything but the exchange identifier, which each function keeps; the device
    // lists only with copyLists.
    void DeepCopy(const CommonSFData& source, int copyLists);
    unsigned AddXMLComponentToList(qint32 id, const QString& text, ComponentList& list);
    int EraseXMLComponentFromList(ComponentList::iterator position, ComponentList& list);
    void SerializeXMLComponentList(CArchive& ar, ComponentList& list);
    // The fields of the standard model's safety-function record from the PLr option to the
    // exchange identifier: every field when storing, those of the file's version (major
    // in the high, minor in the low 16 bits) when reading.
    void SerializeDefinitionFields(CArchive& ar, quint32 version);
    // The standard model's safety-function record without its subsystems: the code, the
    // additional recommendation, an empty id list, the definition fields, the picture and
    // the device lists. Reading skips the ids of the list, which is no longer kept.
    void SerializeStandardRecord(CArchive& ar, quint32& code, quint32 version);

    qint32 Warnings = 0;
    qint32 Correct = 0;
    QString Name;
    char AnalisysPLr = NoPL;
    char DirectPLr = NoPL;
    sbCategories Category = CategoryB;
    QString AdditionalReco;
    sfPLFrom PLrOption = PLrFromAnalysis;
    qint32 CatFrequency = 0;
    qint32 CatLesion = 0;
    qint32 CatProbability = 0;
    double Nop = 0.0;
    double PFh = 0.0;
    QString PLrReasoning;
    QString Type;
    QString Event;
    QString Reaction;
    QString SafeState;
    QString Documentation;
    QString ProcessRequeriments;
    QString FuncRequisites;
    QString SuccessConditions;
    QString Priority;
    QString RunningOnTime;
    QString CorvaneId;
    std::unique_ptr<CPicture> Picture;
    ComponentList InputDevices;
    ComponentList OutputDevices;
    ComponentList LogicDevices;
};

} // namespace PerformanceLevelCalculation
