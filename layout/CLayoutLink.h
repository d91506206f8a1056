#pragma once

#include "layout/CLayoutObject.h"
#include "layout/CLinkOSSDMap.h"

namespace LayoutMatrixSpace {

class CLayoutElement;

// A link from an input element (its source) to an output element (its destination).
// The elements belong to the layout; the link only points at them.
class CLayoutLink : public CLayoutObject
{
    QENTAR_DECLARE_SERIAL(CLayoutLink)

public:
    CLayoutLink();

    // A link follows its elements: it is not moved by its tracker.
    int AllowTrackerMove() const override { return 0; }

    CLayoutElement* GetInputElement() const { return m_inputElement; }
    void SetInputElement(CLayoutElement* element) { m_inputElement = element; }
    CLayoutElement* GetOutputElement() const { return m_outputElement; }
    void SetOutputElement(CLayoutElement* element) { m_outputElement = element; }
    // The IO-module signals the link occupies.
    quint32 GetIOOutConsume() const { return m_outputConsume; }
    void SetIOOutConsume(quint32 count) { m_outputConsume = count; }
    quint32 GetIOInConsume() const { return m_inputConsume; }
    void SetIOInConsume(quint32 count) { m_inputConsume = count; }

    // The OSSDs of its inputs that the link carries.
    int ConnectOSDD(long inputId, long ossdId) { return m_ossds.Connect(inputId, ossdId); }
    int DisconnectOSDD(long inputId, long ossdId) { return m_ossds.Disconnect(inputId, ossdId); }
    int DisconnectInputOSDD(long inputId) { return m_ossds.DisconnectInput(inputId); }
    void DisconnectAllOSSDs() { m_ossds.DisconnectAll(); }
    int IsOSSDConnected(long inputId, long ossdId) const { return m_ossds.IsConnected(inputId, ossdId); }
    int HasOSSDsEntriesForInput(long inputId) const { return m_ossds.HasEntriesForInput(inputId); }
    void CopyOSSDsMap(CLinkOSSDMap::Map& map) const { map = m_ossds.GetMap(); }
    void ReplaceOSSDsMap(const CLinkOSSDMap::Map& map) { m_ossds.Replace(map); }
    int GetCountOfOSSDsEntries() const { return m_ossds.GetCount(); }
    unsigned long GetOSSDList(long inputId, const QString* format, QStringList& list) const
    {
        return m_ossds.GetList(inputId, format, list);
    }
    static QString GetOSSDsFormat() { return CLinkOSSDMap::GetOSSDsFormat(); }

private:
    quint32 m_outputConsume = 0;
    quint32 m_inputConsume = 0;
    CLinkOSSDMap m_ossds;
    CLayoutElement* m_inputElement = nullptr;
    CLayoutElement* m_outputElement = nullptr;
};

} // namespace LayoutMatrixSpace
