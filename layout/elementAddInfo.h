#pragma once

#include "platform/CObject.h"
#include "platform/CRuntimeClass.h"
#include "serialization/ISerializableObject.h"

#include <QString>
#include <QtGlobal>

namespace LayoutMatrixSpace {

// Where an element's channels reach the PLC.
struct elementIOModuleSlot
{
    int chNumber = -1;
    int chNumber2 = -1;
    // PLC addresses of the two channels.
    QString io1;
    QString io2;
    QString module;
    QString slot;
    // Milliseconds.
    quint32 ctrlStopTime = 0;
    QString compRefFault;
};

// The drawing pages of an element; older files held page numbers instead of texts.
struct elementDiagrams
{
    qint32 electricalPageNumber = 0;
    qint32 automatismPageNumber = 0;
    QString electricalPage;
    QString automatismPage;
};

struct elementFbckDiscrepancy
{
    QString fbckDiscRefs;
    // Milliseconds between output and feedback.
    quint32 fbckDiscTime = 0;
};

// The additional I/O information of an input, output or reset element: channels, PLC
// addresses, module and slot, drawing pages, fault and feedback references, stop and
// discrepancy times.
class elementAddInfo : public CObject, public ISerializableObject
{
    QENTAR_DECLARE_SERIAL(elementAddInfo)

public:
    elementAddInfo() = default;
    elementAddInfo(const elementAddInfo& source);
    elementAddInfo& operator=(const elementAddInfo& source);
    ~elementAddInfo() override = default;

    void Clear();
    // Every field but the page numbers of older files; 0 for a null source.
    int Replace(const elementAddInfo* source);
    // Every field.
    void DeepCopy(const elementAddInfo& source);
    // "IO1,IO2", without a trailing comma; empty when both are.
    void GetIOsString(QString& text) const;
    // The PLC address, module and slot texts keep at most this many characters.
    static int GetTruncateLen() { return 19; }

    int GetChNumber() const { return m_slot.chNumber; }
    void SetChNumber(int number) { m_slot.chNumber = number; }
    int GetChNumber2() const { return m_slot.chNumber2; }
    void SetChNumber2(int number) { m_slot.chNumber2 = number; }
    const QString& GetIOModule() const { return m_slot.io1; }
    void SetIOModule(const QString& address) { m_slot.io1 = TruncateTo(address, GetTruncateLen()); }
    const QString& GetIOModule2() const { return m_slot.io2; }
    void SetIOModule2(const QString& address) { m_slot.io2 = TruncateTo(address, GetTruncateLen()); }
    const QString& GetModule() const { return m_slot.module; }
    void SetModule(const QString& module) { m_slot.module = TruncateTo(module, GetTruncateLen()); }
    const QString& GetSlot() const { return m_slot.slot; }
    void SetSlot(const QString& slot) { m_slot.slot = TruncateTo(slot, GetTruncateLen()); }
    quint32 GetCtrlStopTime() const { return m_slot.ctrlStopTime; }
    void SetCtrlStopTime(quint32 milliseconds) { m_slot.ctrlStopTime = milliseconds; }
    const QString& GetCompRefFault() const { return m_slot.compRefFault; }
    void SetCompRefFault(const QString& reference) { m_slot.compRefFault = reference; }
    const QString& GetElectricalPage() const { return m_diagrams.electricalPage; }
    void SetElectricalPage(const QString& page) { m_diagrams.electricalPage = page; }
    const QString& GetAutomatismPage() const { return m_diagrams.automatismPage; }
    void SetAutomatismPage(const QString& page) { m_diagrams.automatismPage = page; }
    const QString& GetFbckDiscRefs() const { return m_feedback.fbckDiscRefs; }
    void SetFbckDiscRefs(const QString& references) { m_feedback.fbckDiscRefs = references; }
    quint32 GetFbckDiscTime() const { return m_feedback.fbckDiscTime; }
    void SetFbckDiscTime(quint32 milliseconds) { m_feedback.fbckDiscTime = milliseconds; }

    // The current form, under the class's own class reference.
    void Serialize(CArchive& ar) override;
    // The form of older element schemas: channel 2 and the second address only with
    // twoChannels, page numbers instead of page texts. The schema is not used.
    void Serialize(CArchive& ar, quint32 schema, int twoChannels);
    int MapMembersOfClassToXML() override;

protected:
    static QString TruncateTo(const QString& text, int length) { return text.left(length); }

private:
    // A channel read outside its numbers fails the read.
    void requireChannelsInDomain() const;

    elementIOModuleSlot m_slot;
    elementDiagrams m_diagrams;
    elementFbckDiscrepancy m_feedback;
};

} // namespace LayoutMatrixSpace
