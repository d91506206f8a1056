#include "plcalc/CommonSFData.h"

#include "platform/ArchiveVersion.h"
#include "platform/CArchive.h"
#include "plcalc/PLArchiveFields.h"
#include "plcalc/PLPictureForm.h"
#include "serialization/CPicture.h"
#include "serialization/ISerializableObject.h"

namespace PerformanceLevelCalculation {

namespace {

constexpr quint32 FirstVersionWithPLr = 0x1001F;

char validPL(char pl)
{
    return pl >= 'a' && pl <= 'e' ? pl : NoPL;
}

} // namespace

CommonSFData::CommonSFData() = default;

CommonSFData::CommonSFData(const CommonSFData& source)
{
    DeepCopy(source, 1);
}

CommonSFData::~CommonSFData() = default;

void CommonSFData::TakeDescription(const CommonSFData& source)
{
    SetName(source.GetName());
    SetType(source.GetType());
    SetEvent(source.GetEvent());
    SetReaction(source.GetReaction());
    SetSState(source.GetSState());
    SetDocumentation(source.GetDocumentation());
    SetProcReq(source.GetProcReq());
    SetRequeriments(source.GetRequeriments());
    SetConditions(source.GetConditions());
    SetNop(source.GetNop());
    CopyXMLComponentList(source.GetCorvaneInputDevices(), GetCorvaneInputDevices());
    CopyXMLComponentList(source.GetCorvaneOutputDevices(), GetCorvaneOutputDevices());
    CopyXMLComponentList(source.GetCorvaneLogicDevices(), GetCorvaneLogicDevices());
}

void CommonSFData::DeepCopy(const CommonSFData& source, int copyLists)
{
    if (&source == this)
        return;
    Warnings = source.Warnings;
    Correct = source.Correct;
    Name = source.Name;
    AnalisysPLr = source.AnalisysPLr;
    DirectPLr = source.DirectPLr;
    Category = source.Category;
    AdditionalReco = source.AdditionalReco;
    PLrOption = source.PLrOption;
    CatFrequency = source.CatFrequency;
    CatLesion = source.CatLesion;
    CatProbability = source.CatProbability;
    PFh = source.PFh;
    Nop = source.Nop;
    PLrReasoning = source.PLrReasoning;
    Type = source.Type;
    Event = source.Event;
    Reaction = source.Reaction;
    SafeState = source.SafeState;
    Documentation = source.Documentation;
    ProcessRequeriments = source.ProcessRequeriments;
    FuncRequisites = source.FuncRequisites;
    SuccessConditions = source.SuccessConditions;
    Priority = source.Priority;
    RunningOnTime = source.RunningOnTime;
    DeletePicture();
    if (HoldsImage(source.Picture.get()))
        ReplaceWithCopy(Picture, source.Picture.get());
    if (copyLists) {
        InputDevices = source.InputDevices;
        OutputDevices = source.OutputDevices;
        LogicDevices = source.LogicDevices;
    }
}

// ---- required PL

char CommonSFData::GetPLr() const
{
    return PLrOption == PLrDirect ? GetDirectPLr() : GetAnalisysPLr();
}

char CommonSFData::GetAnalisysPLr() const
{
    return validPL(AnalisysPLr);
}

char CommonSFData::GetDirectPLr() const
{
    return validPL(DirectPLr);
}

int CommonSFData::GetPLrAsNumber() const
{
    const char pl = GetPLr();
    return pl == NoPL ? 0 : pl - 'a' + 1;
}

int CommonSFData::HasPath() const
{
    return CatFrequency + CatLesion + CatProbability > 0 ? 1 : 0;
}

int CommonSFData::IsAnalisysDirectPLr() const
{
    return PLrOption == PLrFromAnalysis && !HasPath() ? 1 : 0;
}

// ---- picture

int CommonSFData::SetPicture(const CPicture* picture)
{
    if (!HoldsImage(picture))
        return 0;
    return SetPictureCopy(Picture, picture);
}

void CommonSFData::DeletePicture()
{
    Picture.reset();
}

void CommonSFData::SerializePicture(CArchive& ar)
{
    if (ar.IsStoring()) {
        StorePictureRecord(ar, Picture.get());
        return;
    }
    DeletePicture();
    LoadPictureRecord(ar, Picture);
}

// ---- device lists

int CommonSFData::IsCorvaneListComplete() const
{
    return !InputDevices.empty() && !OutputDevices.empty() && !LogicDevices.empty() ? 1 : 0;
}

void CommonSFData::ClearCorvaneXMLComponents()
{
    InputDevices.clear();
    OutputDevices.clear();
    LogicDevices.clear();
}

unsigned CommonSFData::AddXMLComponentToList(qint32 id, const QString& text, ComponentList& list)
{
    list.push_back({id, QString(), text});
    return unsigned(list.size());
}

unsigned CommonSFData::AddXMLInputComponentToList(qint32 id, const QString& text)
{
    return AddXMLComponentToList(id, text, InputDevices);
}

unsigned CommonSFData::AddXMLLogicComponentToList(qint32 id, const QString& text)
{
    return AddXMLComponentToList(id, text, LogicDevices);
}

unsigned CommonSFData::AddXMLOutputComponentToList(qint32 id, const QString& text)
{
    return AddXMLComponentToList(id, text, OutputDevices);
}

int CommonSFData::EraseXMLComponentFromList(ComponentList::iterator position, ComponentList& list)
{
    if (list.empty() || position == list.end())
        return 0;
    list.erase(position);
    return 1;
}

unsigned CommonSFData::CopyXMLComponentList(const ComponentList* source, ComponentList* target)
{
    if (!target)
        return 0;
    if (source != target) {
        target->clear();
        if (source)
            target->assign(source->begin(), source->end());
    }
    return unsigned(target->size());
}

// Elements are read one by one, so a count beyond the bytes left ends in the archive's error.
void CommonSFData::SerializeXMLComponentList(CArchive& ar, ComponentList& list)
{
    if (ar.IsStoring()) {
        ar << quint32(list.size());
        for (const RisksAssessmentSpace::XMLComponent& component : list)
            ar << component.id << component.secondText << component.firstText;
        return;
    }
    quint32 count = 0;
    ar >> count;
    // An id and two texts.
    ar.RequireRoomFor(count, sizeof(qint32) + 2);
    list.clear();
    for (quint32 i = 0; i < count; ++i) {
        RisksAssessmentSpace::XMLComponent component;
        ar >> component.id >> component.secondText >> component.firstText;
        list.push_back(component);
    }
}

void CommonSFData::SerializeCorvaneXMLComponentsLists(CArchive& ar)
{
    SerializeXMLComponentList(ar, InputDevices);
    SerializeXMLComponentList(ar, OutputDevices);
    SerializeXMLComponentList(ar, LogicDevices);
}

// ---- archive forms

void CommonSFData::SerializeDefinitionFields(CArchive& ar, quint32 version)
{
    const auto inFile = [&ar, version](quint16 minor) { return ar.IsStoring() || IsVersionFrom(version, minor); };
    ExchangeField(ar, PLrOption);
    quint8 pl = quint8(validPL(DirectPLr));
    ExchangeField(ar, pl);
    RequireStoredPL(pl, "safety function direct PLr");
    DirectPLr = char(pl);
    if (inFile(63)) {
        pl = quint8(validPL(AnalisysPLr));
        ExchangeField(ar, pl);
        RequireStoredPL(pl, "safety function PLr");
        AnalisysPLr = char(pl);
    }
    ExchangeField(ar, CatFrequency);
    ExchangeField(ar, CatLesion);
    ExchangeField(ar, CatProbability);
    if (inFile(70))
        ExchangeField(ar, Category);
    if (ar.IsLoading()) {
        RequireStoredChoice(PLrOption, "safety function PLr option");
        RequireStoredCategory(Category, "safety function category");
    }
    ExchangeField(ar, PFh);
    ExchangeField(ar, PLrReasoning);
    for (QString* text : {&Name, &Type, &Event, &Reaction, &SafeState, &Documentation})
        ExchangeField(ar, *text);
    if (inFile(63)) {
        for (QString* text : {&ProcessRequeriments, &FuncRequisites, &SuccessConditions})
            ExchangeField(ar, *text);
    }
    if (inFile(72)) {
        ExchangeField(ar, Nop);
        ExchangeField(ar, CorvaneId);
    }
    if (ar.IsLoading()) {
        RequireStoredSum(PFh, "safety function PFH");
        RequireStoredResults({{Nop, "safety function operations"}});
    }
}

void CommonSFData::SerializeStandardRecord(CArchive& ar, quint32& code, quint32 version)
{
    if (ar.IsStoring()) {
        ar << code << AdditionalReco << qint32(0);
    } else {
        ar >> code >> AdditionalReco;
        // Read one by one, so that a wrong count meets the end.
        qint32 dropped = 0;
        ar >> dropped;
        ar.RequireRoomFor(dropped, sizeof(qint32));
        for (qint32 id = 0; dropped > 0; --dropped)
            ar >> id;
        if (version < FirstVersionWithPLr)
            return;
    }
    SerializeDefinitionFields(ar, version);
    SerializePicture(ar);
    if (ar.IsStoring() || IsVersionFrom(version, 72))
        SerializeCorvaneXMLComponentsLists(ar);
}

// ---- XML

int CommonSFData::MapXMLMembers(ISerializableObject& owner)
{
    owner.MapMemberToXMLNode(&Name, "Name");
    owner.MapMemberToXMLNode(&Type, "Type");
    owner.MapMemberToXMLNode(&Event, "Event");
    owner.MapMemberToXMLNode(&Reaction, "Reaction");
    owner.MapMemberToXMLNode(&SafeState, "SafetyState");
    owner.MapMemberToXMLNode(&Documentation, "Documentation");
    owner.MapMemberToXMLNode(&ProcessRequeriments, "ProcessRequeriments");
    owner.MapMemberToXMLNode(&FuncRequisites, "FuncRequisites");
    owner.MapMemberToXMLNode(&SuccessConditions, "SuccessConditions");
    owner.MapMemberToXMLNode(&AdditionalReco, "AddRecommend");
    owner.MapMemberToXMLNode(&PLrOption, "PlrOption");
    owner.MapMemberToXMLNode(&DirectPLr, "PLDirect");
    owner.MapMemberToXMLNode(&AnalisysPLr, "AnalisysPL");
    owner.MapMemberToXMLNode(&Category, "Category");
    owner.MapMemberToXMLNode(&CatFrequency, "CatFrequency");
    owner.MapMemberToXMLNode(&CatLesion, "CatMaxLoss");
    owner.MapMemberToXMLNode(&CatProbability, "CatProbability");
    owner.MapMemberToXMLNode(&PFh, "PFh");
    owner.MapMemberToXMLNode(&Nop, "nop");
    owner.MapMemberToXMLNode(&PLrReasoning, "DirectPLrReasoning");
    owner.MapMemberToXMLNode(&CorvaneId, "CorvaneId");
    owner.MapMemberToXMLNode(&Picture, "ImagePath");
    owner.MapMemberToXMLNode(&Priority, "Priority");
    owner.MapMemberToXMLNode(&RunningOnTime, "RunningOnTime");
    return 1;
}

} // namespace PerformanceLevelCalculation
