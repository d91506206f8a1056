#pragma once

#include "platform/CArchiveException.h"
#include "platform/CRuntimeClass.h"

#include <QByteArray>
#include <QDateTime>
#include <QLoggingCategory>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QUuid>
#include <QtEndian>

#include <algorithm>
#include <bit>
#include <memory>
#include <unordered_map>
#include <vector>

class QBuffer;
class QIODevice;

// Trace lines of records being read ("qentar.archive"): silent unless its debug messages are
// turned on, e.g. QT_LOGGING_RULES="qentar.archive.debug=true".
Q_DECLARE_LOGGING_CATEGORY(archiveTrace)

// Binary archive in the byte forms that stored project files hold, so that every stored
// file reads and the files written here keep that form: little-endian scalars with
// 32-bit int and long, the Unicode string form, counts, and objects with run-time class
// records, schema numbers and back references. The archive reads and writes the device
// directly (no buffer of its own), so callers may seek the device between records. It
// needs a random-access device (a file or a buffer): every count and length is checked
// against the bytes left before anything is allocated. An archive over a byte array works
// in the array itself, without a device call per value, for whole files held in memory.
// Any failure throws CArchiveException, memory running out while reading included; the
// archive is not to be used after that (objects destroyed by a failed read are forgotten,
// so no later reference reaches them).
class CArchive
{
public:
    enum Mode { store = 0, load = 1 };

    CArchive(QIODevice* device, Mode mode);
    // Loading reads the bytes from the start; storing replaces them, and they hold all that
    // was written once the archive is gone. Storing writes into the room the array has.
    CArchive(QByteArray& bytes, Mode mode);
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;
    ~CArchive();

    bool IsLoading() const { return m_mode == load; }
    bool IsStoring() const { return m_mode == store; }
    // The device, for records that report their size as the change of its position; over a
    // byte array, a buffer over the bytes written or read so far, at the archive's position.
    // Values that follow continue at the device's position.
    QIODevice* GetFile() const;
    // One field of a record whose store and load forms are the same.
    template <class T>
    void Exchange(T& value)
    {
        if (IsStoring())
            *this << value;
        else
            *this >> value;
    }

    void Write(const void* data, qint64 size);
    // Reads exactly size bytes; fewer left is endOfFile.
    void Read(void* data, qint64 size);
    // size bytes read from the file as one block; a size beyond the bytes left is endOfFile,
    // before anything is allocated.
    QByteArray ReadBytes(quint64 size);

    // Bytes between the read position and the end of the device.
    qint64 BytesLeft() const;
    // A count read from the file, of records that each take at least smallestRecord bytes,
    // must fit in the bytes left before anything is made for it: else endOfFile. Counts of
    // none or fewer pass.
    void RequireRoomFor(qint64 count, quint64 smallestRecord) const;

    // Scalars are written and read in the class body: most of a file is scalars, each worth
    // less than a call.
    // clang-format off
    CArchive& operator<<(quint8 value) { writeLittleEndian(value); return *this; }
    CArchive& operator<<(qint8 value) { writeLittleEndian(value); return *this; }
    CArchive& operator<<(quint16 value) { writeLittleEndian(value); return *this; }
    CArchive& operator<<(qint16 value) { writeLittleEndian(value); return *this; }
    CArchive& operator<<(quint32 value) { writeLittleEndian(value); return *this; }
    CArchive& operator<<(qint32 value) { writeLittleEndian(value); return *this; }
    CArchive& operator<<(quint64 value) { writeLittleEndian(value); return *this; }
    CArchive& operator<<(qint64 value) { writeLittleEndian(value); return *this; }
    CArchive& operator<<(float value) { writeLittleEndian(std::bit_cast<quint32>(value)); return *this; }
    CArchive& operator<<(double value) { writeLittleEndian(std::bit_cast<quint64>(value)); return *this; }
    // clang-format on
    CArchive& operator<<(const QString& text);
    // Seconds since 1970 UTC as a signed 64-bit value; an invalid time is written as 0.
    CArchive& operator<<(const QDateTime& time);
    // GUID layout: Data1 dword, Data2 and Data3 words, then the 8 bytes of Data4.
    CArchive& operator<<(const QUuid& id);
    // Four longs: left, top, right, bottom, with right and bottom exclusive.
    CArchive& operator<<(const QRect& rect);
    CArchive& operator<<(const QPoint& point);
    CArchive& operator<<(const QSize& size);
    // Not in the file format (long is 64 bits here, 32 in the files; bool and char
    // have no size of their own): the caller says which width is meant.
    CArchive& operator<<(bool) = delete;
    CArchive& operator<<(char) = delete;
    CArchive& operator<<(long) = delete;
    CArchive& operator<<(unsigned long) = delete;

    // clang-format off
    CArchive& operator>>(quint8& value) { value = readLittleEndian<quint8>(); return *this; }
    CArchive& operator>>(qint8& value) { value = readLittleEndian<qint8>(); return *this; }
    CArchive& operator>>(quint16& value) { value = readLittleEndian<quint16>(); return *this; }
    CArchive& operator>>(qint16& value) { value = readLittleEndian<qint16>(); return *this; }
    CArchive& operator>>(quint32& value) { value = readLittleEndian<quint32>(); return *this; }
    CArchive& operator>>(qint32& value) { value = readLittleEndian<qint32>(); return *this; }
    CArchive& operator>>(quint64& value) { value = readLittleEndian<quint64>(); return *this; }
    CArchive& operator>>(qint64& value) { value = readLittleEndian<qint64>(); return *this; }
    CArchive& operator>>(float& value) { value = std::bit_cast<float>(readLittleEndian<quint32>()); return *this; }
    CArchive& operator>>(double& value) { value = std::bit_cast<double>(readLittleEndian<quint64>()); return *this; }
    // clang-format on
    CArchive& operator>>(QString& text);
    CArchive& operator>>(QDateTime& time);
    CArchive& operator>>(QUuid& id);
    CArchive& operator>>(QRect& rect);
    CArchive& operator>>(QPoint& point);
    CArchive& operator>>(QSize& size);

    // Text is always written in the Unicode form; reading also accepts the older
    // 8-bit form, whose bytes are taken as Windows-1252.
    void WriteString(const QString& text);
    QString ReadString();

    // A word, or 0xFFFF and a dword from 0xFFFF on.
    void WriteCount(quint64 count);
    // A count of items that each take at least smallestItem bytes; a count the bytes left
    // cannot hold is endOfFile.
    quint64 ReadCount(quint64 smallestItem = 1);

    // A count followed by the bytes.
    void WriteByteArray(const QByteArray& bytes);
    QByteArray ReadByteArray();

    // An object with its class record, or a back reference when it was written before
    // in this archive; null is written as such.
    void WriteObject(const CObject* object);
    // A new object is owned by the caller; a back reference returns the object read
    // earlier again, which has its owner already. A requested class (may be null)
    // must be a base of what is read, else badClass.
    CObject* ReadObject(const CRuntimeClass* requested);
    template <class T>
    T* ReadObjectAs()
    {
        return checkedCast<T>(ReadObject(T::staticClass()));
    }
    // For an owner that holds its objects alone: a back reference is badIndex.
    template <class T>
    std::unique_ptr<T> ReadOwnedObject()
    {
        return std::unique_ptr<T>(checkedCast<T>(readObject(T::staticClass(), false)));
    }

    void WriteClass(const CRuntimeClass* runtimeClass);
    // The class read; its schema in the file goes to *schema, or without schema to
    // GetObjectSchema.
    const CRuntimeClass* ReadClass(const CRuntimeClass* requested = nullptr, quint32* schema = nullptr);
    void SerializeClass(const CRuntimeClass* runtimeClass);
    // Schema of the object being read, once: later calls give 0xFFFFFFFF.
    quint32 GetObjectSchema();
    // Enters an object in the reference table as if it had been written or read here,
    // so that later references to it become back references.
    void MapObject(CObject* object);

private:
    struct LoadedEntry
    {
        const CRuntimeClass* runtimeClass = nullptr; // set for a class entry
        quint32 schema = 0;                          // the class's schema in the file
        CObject* object = nullptr;                   // set for an object entry
    };

    template <class T>
    static T* checkedCast(CObject* object)
    {
        Q_ASSERT(!object || dynamic_cast<T*>(object)); // a class whose run-time class is its base's
        return static_cast<T*>(object);
    }

    bool inMemory() const { return m_bytes != nullptr; }
    void writeToBytes(const char* data, qint64 size);
    // Storing over a byte array: size bytes at the position, which moves past them.
    char* claimBytes(qint64 size);
    void takeRoom();
    void readFromBytes(char* data, qint64 size);
    // Takes the position back after GetFile handed out the buffer.
    void resumeFromDevice();

    [[noreturn]] void fail(CArchiveException::Cause cause, const QString& detail = {}) const;
    [[noreturn]] void failEndOfFile(quint64 needed, qint64 left) const;
    [[noreturn]] void failOutOfMemory() const;
    void requireStoring() const;
    void requireLoading() const;
    // A value that fits in the room of the array, or in the bytes left of it, is written or
    // read there directly; any other the general way.
    template <class T>
    void writeLittleEndian(T value)
    {
        if (!m_deviceHandedOut && m_position + qint64(sizeof(T)) <= m_roomEnd) {
            qToLittleEndian(value, m_room + m_position);
            m_position += qint64(sizeof(T));
            m_written = std::max(m_written, m_position);
            return;
        }
        const T stored = qToLittleEndian(value);
        Write(&stored, sizeof stored);
    }
    template <class T>
    T readLittleEndian()
    {
        if (!m_deviceHandedOut && m_position + qint64(sizeof(T)) <= m_sourceEnd) {
            const T value = qFromLittleEndian<T>(m_source + m_position);
            m_position += qint64(sizeof(T));
            return value;
        }
        T stored;
        Read(&stored, sizeof stored);
        return qFromLittleEndian(stored);
    }
    template <class Pair>
    Pair readLongPair();

    void writeStringLength(quint64 length);
    quint32 readStringLength(bool& unicode);

    void writeReference(quint32 index, quint32 tag);
    quint32 nextStoredIndex();
    quint32 mapLoaded(const LoadedEntry& entry);
    CObject* readObject(const CRuntimeClass* requested, bool allowBackReference);
    const CRuntimeClass* readClassOrObjectTag(const CRuntimeClass* requested, quint32* schema, quint32* objectTag);
    const CRuntimeClass* readClassRecord(quint32& schema);
    CObject* loadedObject(quint32 index, const CRuntimeClass* requested, bool allowBackReference) const;
    CObject* createAndRead(const CRuntimeClass* runtimeClass, quint32 schema);

    QIODevice* m_device;
    Mode m_mode;
    // Over a byte array: the buffer GetFile gives, the bytes (the buffer's own), the archive's
    // position in them and, storing, how many are written (the array keeps room beyond).
    std::unique_ptr<QBuffer> m_ownBuffer;
    QByteArray* m_bytes = nullptr;
    qint64 m_position = 0;
    qint64 m_written = 0;
    // Storing over a byte array: its bytes and their end, for values written straight into
    // them (the end is 0 otherwise); only while the device is not handed out.
    char* m_room = nullptr;
    qint64 m_roomEnd = 0;
    // Loading from a byte array: its bytes and their end (0 otherwise).
    const char* m_source = nullptr;
    qint64 m_sourceEnd = 0;
    mutable bool m_deviceHandedOut = false;
    QString m_fileName;
    quint32 m_objectSchema = 0xFFFFFFFFu;
    // Classes and objects share one numbering from 1; 0 is the null reference. The few
    // classes, looked up for every record, have a table of their own.
    std::unordered_map<const CRuntimeClass*, quint32> m_storedClasses;
    std::unordered_map<const CObject*, quint32> m_storedObjects;
    quint32 m_nextStoredIndex = 1;
    std::vector<LoadedEntry> m_loaded;
    // A file holds few distinct times, each many times over: each becomes a local time once.
    std::unordered_map<qint64, QDateTime> m_readTimes;
};
