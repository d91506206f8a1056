#include "modules/plcalcmodule/PLClipboardData.h"

#include "services/IAppInterface.h"
#include "modules/plcalcmodule/PLTreeNodeData.h"
#include "platform/CArchive.h"

#include <QBuffer>

#include <new>

using namespace PerformanceLevelCalculation;

namespace {

// Written and read in the newest layout whatever file the program read last: the writer
// knows no other.
constexpr quint32 RecordVersion = IAppInterface::CurrentDocVersion;

template <class Body>
QByteArray record(quint32 kind, Body body)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    CArchive ar(&buffer, CArchive::store);
    ar << kind;
    body(ar);
    return bytes;
}

} // namespace

QByteArray PLClipboardData::Write(int kind, const PLTreeNodeObjects& objects)
{
    switch (kind) {
    case PLTreeNodeData::NODE_ZONEFUNC:
        if (objects.sf)
            return record(quint32(kind), [&](CArchive& ar) {
                objects.sf->Serialize(ar, RecordVersion, 1);
                objects.sf->SerializeSubsistemas(ar);
            });
        break;
    case PLTreeNodeData::NODE_SUBSYSTEM:
        if (objects.subsystem)
            return record(quint32(kind), [&](CArchive& ar) { objects.subsystem->Serialize(ar); });
        break;
    case PLTreeNodeData::NODE_BLOCK:
        if (objects.block)
            return record(quint32(kind), [&](CArchive& ar) { objects.block->Serialize(ar); });
        break;
    case PLTreeNodeData::NODE_ELEMENT:
        if (objects.element)
            return record(quint32(kind), [&](CArchive& ar) { objects.element->SerializeOld(ar); });
        break;
    default:
        break;
    }
    return {};
}

PLClipboardData PLClipboardData::Read(const QByteArray& bytes)
{
    PLClipboardData data;
    QByteArray held = bytes;
    QBuffer buffer(&held);
    buffer.open(QIODevice::ReadOnly);
    try {
        CArchive ar(&buffer, CArchive::load);
        quint32 kind = 0;
        ar >> kind;
        switch (kind) {
        case PLTreeNodeData::NODE_ZONEFUNC: {
            auto sf = std::make_unique<FuncData>();
            sf->Serialize(ar, RecordVersion, 1);
            sf->SerializeSubsistemas(ar);
            data.m_object = std::move(sf);
            break;
        }
        case PLTreeNodeData::NODE_SUBSYSTEM: {
            auto subsystem = std::make_unique<Subsistema>();
            subsystem->Serialize(ar);
            data.m_object = std::move(subsystem);
            break;
        }
        case PLTreeNodeData::NODE_BLOCK: {
            Bloque block;
            block.Serialize(ar);
            data.m_object = std::move(block);
            break;
        }
        case PLTreeNodeData::NODE_ELEMENT: {
            BElement element;
            element.SerializeOld(ar);
            data.m_object = std::move(element);
            break;
        }
        default:
            break;
        }
    } catch (const CArchiveException&) {
        data.m_object = std::monostate();
    } catch (const std::bad_alloc&) {
        data.m_object = std::monostate();
    }
    // A record followed by more bytes is not one this program wrote.
    if (!buffer.atEnd())
        data.m_object = std::monostate();
    return data;
}

int PLClipboardData::Kind() const
{
    switch (m_object.index()) {
    case 1: return PLTreeNodeData::NODE_ZONEFUNC;
    case 2: return PLTreeNodeData::NODE_SUBSYSTEM;
    case 3: return PLTreeNodeData::NODE_BLOCK;
    case 4: return PLTreeNodeData::NODE_ELEMENT;
    default: return -1;
    }
}

const FuncData* PLClipboardData::Function() const
{
    const auto* held = std::get_if<std::unique_ptr<FuncData>>(&m_object);
    return held ? held->get() : nullptr;
}

const Subsistema* PLClipboardData::Subsystem() const
{
    const auto* held = std::get_if<std::unique_ptr<Subsistema>>(&m_object);
    return held ? held->get() : nullptr;
}

const Bloque* PLClipboardData::Block() const
{
    return std::get_if<Bloque>(&m_object);
}

const BElement* PLClipboardData::Element() const
{
    return std::get_if<BElement>(&m_object);
}
