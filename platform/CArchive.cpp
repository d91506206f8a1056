#include "platform/CArchive.h"

#include "platform/Windows1252.h"

#include <QBuffer>
#include <QFileDevice>
#include <QIODevice>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <new>
#include <utility>

Q_LOGGING_CATEGORY(archiveTrace, "qentar.archive", QtInfoMsg)

namespace {

// Tags of object and class references.
constexpr quint16 NullTag = 0x0000;
constexpr quint16 NewClassTag = 0xFFFF;
constexpr quint16 ClassTag = 0x8000;
constexpr quint32 BigClassTag = 0x80000000u;
constexpr quint16 BigObjectTag = 0x7FFF;
constexpr quint32 MaxMapCount = 0x3FFFFFFEu;
// Class names are stored without terminator; readers take at most 63 characters.
constexpr quint16 MaxClassNameLength = 63;

constexpr quint8 StringLengthEscape = 0xFF;
constexpr quint16 UnicodeStringMarker = 0xFFFE;
constexpr quint16 WideLengthEscape = 0xFFFF;
// The marker and a short length as one little-endian dword: FF FFFE, then the length's byte.
constexpr quint32 ShortUnicodeHead = 0x00FFFEFFu;

QString className(const CRuntimeClass* runtimeClass)
{
    return QLatin1String(runtimeClass->ClassName());
}

QString unexpectedClass(const CRuntimeClass* found, const CRuntimeClass* requested)
{
    return QStringLiteral("%1 where %2 was expected").arg(className(found), className(requested));
}

} // namespace

CArchive::CArchive(QIODevice* device, Mode mode) : m_device(device), m_mode(mode)
{
    Q_ASSERT(device && device->isOpen() && !device->isSequential());
    if (const auto* file = qobject_cast<const QFileDevice*>(device))
        m_fileName = file->fileName().isEmpty() ? file->objectName() : file->fileName();
    m_loaded.emplace_back(); // the null reference
}

CArchive::CArchive(QByteArray& bytes, Mode mode)
    : m_device(nullptr), m_mode(mode), m_ownBuffer(std::make_unique<QBuffer>()), m_bytes(&bytes)
{
    // Written over from the start, in all the room the array has: memory the bytes held
    // before is used again rather than mapped afresh.
    if (mode == store) {
        bytes.resize(0);
        bytes.resize(bytes.capacity());
        takeRoom();
    } else {
        m_source = bytes.constData();
        m_sourceEnd = bytes.size();
    }
    m_ownBuffer->setBuffer(&bytes);
    m_ownBuffer->open(mode == load ? QIODevice::ReadOnly : QIODevice::WriteOnly);
    m_device = m_ownBuffer.get();
    m_loaded.emplace_back(); // the null reference
}

CArchive::~CArchive()
{
    if (!inMemory() || !IsStoring())
        return;
    if (m_deviceHandedOut)
        resumeFromDevice();
    m_bytes->resize(qsizetype(m_written)); // the room ahead goes; shrinking allocates nothing
}

QIODevice* CArchive::GetFile() const
{
    if (inMemory() && !m_deviceHandedOut) {
        if (IsStoring())
            m_bytes->resize(qsizetype(m_written));
        m_ownBuffer->seek(m_position);
        m_deviceHandedOut = true;
    }
    return m_device;
}

void CArchive::resumeFromDevice()
{
    m_position = m_ownBuffer->pos();
    m_written = IsStoring() ? qint64(m_bytes->size()) : 0;
    m_deviceHandedOut = false;
    if (IsStoring())
        takeRoom(); // the device may have moved the bytes
}

void CArchive::fail(CArchiveException::Cause cause, const QString& detail) const
{
    throw CArchiveException(cause, m_fileName, detail);
}

void CArchive::requireStoring() const
{
    if (!IsStoring())
        fail(CArchiveException::readOnly);
}

void CArchive::requireLoading() const
{
    if (!IsLoading())
        fail(CArchiveException::writeOnly);
}

void CArchive::failEndOfFile(quint64 needed, qint64 left) const
{
    fail(CArchiveException::endOfFile, QStringLiteral("%1 bytes needed, %2 left").arg(needed).arg(qMax<qint64>(left, 0)));
}

void CArchive::failOutOfMemory() const
{
    fail(CArchiveException::genericException, QStringLiteral("not enough memory"));
}

qint64 CArchive::BytesLeft() const
{
    if (inMemory() && !m_deviceHandedOut)
        return qMax<qint64>((IsStoring() ? m_written : qint64(m_bytes->size())) - m_position, 0);
    return qMax<qint64>(m_device->size() - m_device->pos(), 0);
}

void CArchive::RequireRoomFor(qint64 count, quint64 smallestRecord) const
{
    Q_ASSERT(smallestRecord > 0);
    const qint64 left = BytesLeft();
    if (count > 0 && quint64(count) > quint64(left) / smallestRecord) {
        fail(CArchiveException::endOfFile, QStringLiteral("%1 items of %2 bytes or more, %3 bytes left")
                                               .arg(count)
                                               .arg(smallestRecord)
                                               .arg(left));
    }
}

void CArchive::Write(const void* data, qint64 size)
{
    if (size > 0 && !m_deviceHandedOut && m_position + size <= m_roomEnd) {
        std::memcpy(m_room + m_position, data, size_t(size));
        m_position += size;
        m_written = std::max(m_written, m_position);
        return;
    }
    requireStoring();
    if (size <= 0)
        return;
    if (inMemory())
        writeToBytes(static_cast<const char*>(data), size);
    else if (m_device->write(static_cast<const char*>(data), size) != size)
        fail(CArchiveException::genericException, m_device->errorString());
}

void CArchive::Read(void* data, qint64 size)
{
    requireLoading();
    if (size <= 0)
        return;
    if (inMemory()) {
        readFromBytes(static_cast<char*>(data), size);
        return;
    }
    const qint64 read = m_device->read(static_cast<char*>(data), size);
    if (read != size)
        failEndOfFile(quint64(size), read);
}

void CArchive::writeToBytes(const char* data, qint64 size)
{
    std::memcpy(claimBytes(size), data, size_t(size));
}

char* CArchive::claimBytes(qint64 size)
{
    if (m_deviceHandedOut)
        resumeFromDevice();
    const qint64 end = m_position + size;
    if (end > m_roomEnd) {
        // The room ahead doubles, so that the array is not resized for every value.
        try {
            m_bytes->resize(qsizetype(std::max(end, 2 * qint64(m_bytes->size()))));
        } catch (const std::bad_alloc&) {
            failOutOfMemory();
        }
        takeRoom();
    }
    char* room = m_room + m_position;
    m_position = end;
    m_written = std::max(m_written, end);
    return room;
}

void CArchive::takeRoom()
{
    m_room = m_bytes->data();
    m_roomEnd = m_bytes->size();
}

// As a device read: what is there is taken, and too little is endOfFile.
void CArchive::readFromBytes(char* data, qint64 size)
{
    if (m_deviceHandedOut)
        resumeFromDevice();
    const qint64 read = std::clamp<qint64>(m_bytes->size() - m_position, 0, size);
    std::memcpy(data, m_bytes->constData() + m_position, size_t(read));
    m_position += read;
    if (read != size)
        failEndOfFile(quint64(size), read);
}

QByteArray CArchive::ReadBytes(quint64 size)
{
    requireLoading();
    const qint64 left = BytesLeft();
    if (size > quint64(left))
        failEndOfFile(size, left);
    QByteArray bytes;
    try {
        bytes.resize(qsizetype(size));
    } catch (const std::bad_alloc&) {
        failOutOfMemory();
    }
    Read(bytes.data(), bytes.size());
    return bytes;
}

template <class Pair>
Pair CArchive::readLongPair()
{
    const qint32 first = readLittleEndian<qint32>();
    return Pair(first, readLittleEndian<qint32>());
}

CArchive& CArchive::operator<<(const QString& text)
{
    WriteString(text);
    return *this;
}

CArchive& CArchive::operator>>(QString& text)
{
    text = ReadString();
    return *this;
}

CArchive& CArchive::operator<<(const QDateTime& time)
{
    return *this << qint64(time.isValid() ? time.toSecsSinceEpoch() : 0);
}

CArchive& CArchive::operator>>(QDateTime& time)
{
    const qint64 seconds = readLittleEndian<qint64>();
    auto known = m_readTimes.find(seconds);
    if (known == m_readTimes.end())
        known = m_readTimes.emplace(seconds, QDateTime::fromSecsSinceEpoch(seconds)).first;
    time = known->second;
    return *this;
}

CArchive& CArchive::operator<<(const QUuid& id)
{
    *this << quint32(id.data1) << quint16(id.data2) << quint16(id.data3);
    Write(id.data4, sizeof id.data4);
    return *this;
}

CArchive& CArchive::operator>>(QUuid& id)
{
    QUuid read;
    *this >> read.data1 >> read.data2 >> read.data3;
    Read(read.data4, sizeof read.data4);
    id = read;
    return *this;
}

// QRect's right and bottom are inclusive, the file's exclusive; unsigned arithmetic
// wraps extreme coordinates within 32 bits, as stored project files hold them.
CArchive& CArchive::operator<<(const QRect& rect)
{
    return *this << rect.left() << rect.top() << qint32(quint32(rect.right()) + 1u)
                 << qint32(quint32(rect.bottom()) + 1u);
}

CArchive& CArchive::operator>>(QRect& rect)
{
    qint32 left, top, right, bottom;
    *this >> left >> top >> right >> bottom;
    rect.setCoords(left, top, qint32(quint32(right) - 1u), qint32(quint32(bottom) - 1u));
    return *this;
}

CArchive& CArchive::operator<<(const QPoint& point)
{
    return *this << qint32(point.x()) << qint32(point.y());
}

CArchive& CArchive::operator>>(QPoint& point)
{
    point = readLongPair<QPoint>();
    return *this;
}

CArchive& CArchive::operator<<(const QSize& size)
{
    return *this << qint32(size.width()) << qint32(size.height());
}

CArchive& CArchive::operator>>(QSize& size)
{
    size = readLongPair<QSize>();
    return *this;
}

// The marker and the length go out as one write of 4, 6 or 10 bytes.
void CArchive::writeStringLength(quint64 length)
{
    Q_ASSERT(length < 0xFFFFFFFFu);
    if (length < StringLengthEscape) {
        writeLittleEndian(ShortUnicodeHead | quint32(length) << 24);
        return;
    }
    std::array<uchar, 10> form{};
    std::size_t size = 0;
    const auto put = [&]<class T>(T value) {
        qToLittleEndian(value, form.data() + size);
        size += sizeof value;
    };
    put(StringLengthEscape);
    put(UnicodeStringMarker);
    put(StringLengthEscape);
    if (length < UnicodeStringMarker) {
        put(quint16(length));
    } else {
        put(WideLengthEscape);
        put(quint32(length));
    }
    Write(form.data(), qint64(size));
}

// The 8-bit form starts with its length; the marker FF FFFE announces the Unicode form,
// whose length follows in the same escalating form.
quint32 CArchive::readStringLength(bool& unicode)
{
    // Most texts are short Unicode ones, whose head is read as one dword.
    if (!m_deviceHandedOut && m_position + 4 <= m_sourceEnd) {
        const quint32 head = qFromLittleEndian<quint32>(m_source + m_position);
        if ((head & 0x00FFFFFFu) == ShortUnicodeHead && head >> 24 < StringLengthEscape) {
            m_position += 4;
            unicode = true;
            return head >> 24;
        }
    }
    unicode = false;
    quint8 shortLength;
    *this >> shortLength;
    if (shortLength < StringLengthEscape)
        return shortLength;
    quint16 length;
    *this >> length;
    if (length == UnicodeStringMarker) {
        unicode = true;
        *this >> shortLength;
        if (shortLength < StringLengthEscape)
            return shortLength;
        *this >> length;
    }
    if (length < WideLengthEscape)
        return length;
    return readLittleEndian<quint32>();
}

// The UTF-16 units in little-endian order: straight into a byte array, or a block at a time
// rather than a write per unit.
void CArchive::WriteString(const QString& text)
{
    writeStringLength(quint64(text.size()));
    if (inMemory()) {
        if (!text.isEmpty())
            qToLittleEndian<quint16>(text.utf16(), text.size(), claimBytes(qint64(text.size()) * 2));
        return;
    }
    std::array<quint16, 256> block;
    for (qsizetype done = 0; done < text.size(); done += qsizetype(block.size())) {
        const qsizetype count = std::min<qsizetype>(text.size() - done, qsizetype(block.size()));
        qToLittleEndian<quint16>(text.utf16() + done, count, block.data());
        Write(block.data(), qint64(count) * 2);
    }
}

// The units are read straight into the text, once their length was checked against the
// bytes left.
QString CArchive::ReadString()
{
    bool unicode = false;
    const quint32 length = readStringLength(unicode);
    if (!unicode)
        return fromWindows1252(ReadBytes(length));
    const quint64 size = quint64(length) * 2;
    const qint64 left = BytesLeft();
    if (size > quint64(left))
        failEndOfFile(size, left);
    QString text;
    try {
        text = QString(qsizetype(length), Qt::Uninitialized);
    } catch (const std::bad_alloc&) {
        failOutOfMemory();
    }
    // An empty text is taken as made: asking it for its characters would give it a buffer,
    // and a project holds thousands of empty texts.
    if (length == 0)
        return text;
    Read(text.data(), qint64(size));
    qFromLittleEndian<quint16>(text.constData(), length, text.data());
    return text;
}

void CArchive::WriteCount(quint64 count)
{
    Q_ASSERT(count < 0xFFFFFFFFu);
    if (count < WideLengthEscape) {
        *this << quint16(count);
        return;
    }
    *this << WideLengthEscape << quint32(count);
}

quint64 CArchive::ReadCount(quint64 smallestItem)
{
    const quint16 count = readLittleEndian<quint16>();
    const quint64 result = count == WideLengthEscape ? readLittleEndian<quint32>() : count;
    RequireRoomFor(qint64(result), smallestItem);
    return result;
}

void CArchive::WriteByteArray(const QByteArray& bytes)
{
    WriteCount(quint64(bytes.size()));
    Write(bytes.constData(), bytes.size());
}

QByteArray CArchive::ReadByteArray()
{
    return ReadBytes(ReadCount());
}

quint32 CArchive::nextStoredIndex()
{
    if (m_nextStoredIndex >= MaxMapCount)
        fail(CArchiveException::badIndex, QStringLiteral("too many objects"));
    return m_nextStoredIndex++;
}

quint32 CArchive::mapLoaded(const LoadedEntry& entry)
{
    if (m_loaded.size() >= MaxMapCount)
        fail(CArchiveException::badIndex, QStringLiteral("too many objects"));
    m_loaded.push_back(entry);
    return quint32(m_loaded.size() - 1);
}

void CArchive::MapObject(CObject* object)
{
    if (!object)
        return;
    if (IsStoring())
        m_storedObjects.emplace(object, nextStoredIndex());
    else
        mapLoaded({nullptr, 0, object});
}

// Small indexes fit in the tag word; from BigObjectTag on, the index follows as a dword.
void CArchive::writeReference(quint32 index, quint32 tag)
{
    if (index < BigObjectTag)
        *this << quint16(tag >> 16 | index);
    else
        *this << BigObjectTag << (tag | index);
}

void CArchive::WriteClass(const CRuntimeClass* runtimeClass)
{
    if (!runtimeClass->IsSerializable())
        fail(CArchiveException::badClass, QStringLiteral("%1 is not serializable").arg(className(runtimeClass)));
    if (const auto stored = m_storedClasses.find(runtimeClass); stored != m_storedClasses.end()) {
        writeReference(stored->second, BigClassTag);
        return;
    }
    const QByteArray name(runtimeClass->ClassName());
    *this << NewClassTag << runtimeClass->StoredSchema() << quint16(name.size());
    Write(name.constData(), name.size());
    m_storedClasses.emplace(runtimeClass, nextStoredIndex());
}

void CArchive::WriteObject(const CObject* object)
{
    if (!object) {
        *this << NullTag;
        return;
    }
    if (const auto stored = m_storedObjects.find(object); stored != m_storedObjects.end()) {
        writeReference(stored->second, 0);
        return;
    }
    WriteClass(object->GetRuntimeClass());
    m_storedObjects.emplace(object, nextStoredIndex());
    // Serialize serves both directions and cannot be const; storing leaves the object unchanged.
    const_cast<CObject*>(object)->Serialize(*this);
}

const CRuntimeClass* CArchive::readClassRecord(quint32& schema)
{
    quint16 storedSchema, nameLength;
    *this >> storedSchema >> nameLength;
    if (nameLength > MaxClassNameLength || nameLength > BytesLeft())
        fail(CArchiveException::badClass, QStringLiteral("class name of %1 bytes").arg(nameLength));
    const QByteArray name = ReadBytes(nameLength);
    const CRuntimeClass* runtimeClass = CRuntimeClass::FromName(name);
    if (!runtimeClass)
        fail(CArchiveException::badClass, QStringLiteral("unknown class %1").arg(QLatin1String(name)));
    if (storedSchema != runtimeClass->StoredSchema() && !runtimeClass->IsVersionable()) {
        fail(CArchiveException::badSchema, QStringLiteral("%1 schema %2, expected %3")
                                               .arg(QLatin1String(name))
                                               .arg(storedSchema)
                                               .arg(runtimeClass->StoredSchema()));
    }
    schema = storedSchema;
    return runtimeClass;
}

// Gives the class of a class record or class reference; an object reference goes to
// *objectTag, and is badIndex where only a class may come.
const CRuntimeClass* CArchive::readClassOrObjectTag(const CRuntimeClass* requested, quint32* schema,
                                                   quint32* objectTag)
{
    const quint16 tag = readLittleEndian<quint16>();
    const quint32 fullTag = tag == BigObjectTag ? readLittleEndian<quint32>()
                                                : quint32(tag & ClassTag) << 16 | (tag & ~ClassTag);
    if (!(fullTag & BigClassTag)) {
        if (!objectTag)
            fail(CArchiveException::badIndex, QStringLiteral("object where a class was expected"));
        *objectTag = fullTag;
        return nullptr;
    }

    const CRuntimeClass* runtimeClass = nullptr;
    quint32 fileSchema = 0;
    if (tag == NewClassTag) {
        runtimeClass = readClassRecord(fileSchema);
        mapLoaded({runtimeClass, fileSchema, nullptr});
    } else {
        const quint32 index = fullTag & ~BigClassTag;
        if (index == 0 || index >= m_loaded.size() || !m_loaded[index].runtimeClass)
            fail(CArchiveException::badIndex, QStringLiteral("class reference %1").arg(index));
        runtimeClass = m_loaded[index].runtimeClass;
        fileSchema = m_loaded[index].schema;
    }
    if (requested && !runtimeClass->IsDerivedFrom(requested))
        fail(CArchiveException::badClass, unexpectedClass(runtimeClass, requested));
    if (schema)
        *schema = fileSchema;
    else
        m_objectSchema = fileSchema;
    return runtimeClass;
}

const CRuntimeClass* CArchive::ReadClass(const CRuntimeClass* requested, quint32* schema)
{
    return readClassOrObjectTag(requested, schema, nullptr);
}

void CArchive::SerializeClass(const CRuntimeClass* runtimeClass)
{
    if (IsStoring())
        WriteClass(runtimeClass);
    else
        ReadClass(runtimeClass);
}

quint32 CArchive::GetObjectSchema()
{
    return std::exchange(m_objectSchema, 0xFFFFFFFFu);
}

CObject* CArchive::ReadObject(const CRuntimeClass* requested)
{
    return readObject(requested, true);
}

CObject* CArchive::readObject(const CRuntimeClass* requested, bool allowBackReference)
{
    quint32 schema = 0;
    quint32 objectTag = 0;
    const CRuntimeClass* runtimeClass = readClassOrObjectTag(requested, &schema, &objectTag);
    return runtimeClass ? createAndRead(runtimeClass, schema)
                        : loadedObject(objectTag, requested, allowBackReference);
}

CObject* CArchive::loadedObject(quint32 index, const CRuntimeClass* requested, bool allowBackReference) const
{
    if (index >= m_loaded.size() || m_loaded[index].runtimeClass)
        fail(CArchiveException::badIndex, QStringLiteral("object reference %1").arg(index));
    CObject* object = m_loaded[index].object;
    if (object && !allowBackReference)
        fail(CArchiveException::badIndex, QStringLiteral("object %1 has an owner already").arg(index));
    if (object && requested && !object->IsKindOf(requested))
        fail(CArchiveException::badClass, unexpectedClass(object->GetRuntimeClass(), requested));
    return object;
}

// The object is entered before it reads itself, so that it may refer to itself. If it
// fails, it is destroyed and forgotten with everything read after it.
CObject* CArchive::createAndRead(const CRuntimeClass* runtimeClass, quint32 schema)
{
    std::unique_ptr<CObject> object(runtimeClass->CreateObject());
    if (!object)
        fail(CArchiveException::badClass, QStringLiteral("%1 cannot be created").arg(className(runtimeClass)));
    const quint32 index = mapLoaded({nullptr, 0, object.get()});
    const quint32 outerSchema = std::exchange(m_objectSchema, schema);
    const auto forgetObject = [&] {
        m_loaded.resize(index);
        m_objectSchema = outerSchema;
    };
    try {
        object->Serialize(*this);
    } catch (const std::bad_alloc&) {
        forgetObject();
        failOutOfMemory();
    } catch (...) {
        forgetObject();
        throw;
    }
    m_objectSchema = outerSchema;
    return object.release();
}
