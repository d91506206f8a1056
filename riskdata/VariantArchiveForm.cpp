#include "riskdata/VariantArchiveForm.h"

#include "platform/CArchive.h"

#include <algorithm>
#include <array>

namespace RisksAssessmentSpace::VariantArchiveForm {

namespace {

// Variant types of the file format.
enum : quint16 {
    VT_I2 = 2,
    VT_I4 = 3,
    VT_R4 = 4,
    VT_R8 = 5,
    VT_BSTR = 8,
    VT_BOOL = 11,
    VT_I1 = 16,
    VT_UI1 = 17,
    VT_UI2 = 18,
    VT_UI4 = 19,
    VT_I8 = 20,
    VT_UI8 = 21,
    // A one-dimensional array of unsigned 32-bit values, as check lists keep their ticks.
    VT_ARRAY_UI4 = 0x2000 | VT_UI4,
};

bool isUnsignedList(const QVariant& value)
{
    return value.typeId() == qMetaTypeId<QList<quint32>>();
}

struct Kind
{
    quint16 variantType;
    QMetaType::Type metaType;
};

constexpr std::array<Kind, 12> Kinds{{
    {VT_I2, QMetaType::Short},
    {VT_I4, QMetaType::Int},
    {VT_R4, QMetaType::Float},
    {VT_R8, QMetaType::Double},
    {VT_BSTR, QMetaType::QString},
    {VT_BOOL, QMetaType::Bool},
    {VT_I1, QMetaType::SChar},
    {VT_UI1, QMetaType::UChar},
    {VT_UI2, QMetaType::UShort},
    {VT_UI4, QMetaType::UInt},
    {VT_I8, QMetaType::LongLong},
    {VT_UI8, QMetaType::ULongLong},
}};

const Kind* kindOfMetaType(int metaType)
{
    const auto it = std::find_if(Kinds.begin(), Kinds.end(), [&](const Kind& k) { return k.metaType == metaType; });
    return it == Kinds.end() ? nullptr : &*it;
}

const Kind* kindOfVariantType(quint16 variantType)
{
    const auto it =
        std::find_if(Kinds.begin(), Kinds.end(), [&](const Kind& k) { return k.variantType == variantType; });
    return it == Kinds.end() ? nullptr : &*it;
}

[[noreturn]] void failValue(CArchiveException::Cause cause, const QString& detail)
{
    throw CArchiveException(cause, {}, detail);
}

template <class T>
QVariant readScalar(CArchive& ar)
{
    T value{};
    ar >> value;
    return QVariant::fromValue(value);
}

// The text as its byte length and its UTF-16 code units, without terminator.
void writeText(CArchive& ar, const QString& text)
{
    ar << quint32(text.size() * sizeof(char16_t));
    for (const QChar c : text)
        ar << quint16(c.unicode());
}

QString readText(CArchive& ar)
{
    quint32 bytes = 0;
    ar >> bytes;
    ar.RequireRoomFor(bytes, 1);
    if (bytes % 2)
        failValue(CArchiveException::genericException, QStringLiteral("variant text of odd length %1").arg(bytes));
    QString text(qsizetype(bytes / 2), Qt::Uninitialized);
    for (QChar& c : text) {
        quint16 unit = 0;
        ar >> unit;
        c = QChar(unit);
    }
    return text;
}

} // namespace

bool IsStorable(const QVariant& value)
{
    return value.isValid() && (kindOfMetaType(value.typeId()) || isUnsignedList(value));
}

void Write(CArchive& ar, const QVariant& value)
{
    if (isUnsignedList(value)) {
        const QList<quint32> values = value.value<QList<quint32>>();
        ar << quint16(VT_ARRAY_UI4) << quint32(values.size());
        for (const quint32 v : values)
            ar << v;
        return;
    }
    const Kind* kind = kindOfMetaType(value.typeId());
    Q_ASSERT(kind);
    ar << kind->variantType;
    switch (kind->metaType) {
    case QMetaType::Short: ar << value.value<qint16>(); break;
    case QMetaType::Int: ar << value.value<qint32>(); break;
    case QMetaType::Float: ar << value.value<float>(); break;
    case QMetaType::Double: ar << value.value<double>(); break;
    case QMetaType::QString: writeText(ar, value.toString()); break;
    // The variant's true is all bits set.
    case QMetaType::Bool: ar << quint16(value.toBool() ? 0xFFFF : 0); break;
    case QMetaType::SChar: ar << value.value<qint8>(); break;
    case QMetaType::UChar: ar << value.value<quint8>(); break;
    case QMetaType::UShort: ar << value.value<quint16>(); break;
    case QMetaType::UInt: ar << value.value<quint32>(); break;
    case QMetaType::LongLong: ar << value.value<qint64>(); break;
    case QMetaType::ULongLong: ar << value.value<quint64>(); break;
    default: break;
    }
}

QVariant Read(CArchive& ar)
{
    quint16 variantType = 0;
    ar >> variantType;
    if (variantType == VT_ARRAY_UI4) {
        quint32 count = 0;
        ar >> count;
        ar.RequireRoomFor(count, sizeof(quint32));
        QList<quint32> values(qsizetype(count), 0);
        for (quint32& v : values)
            ar >> v;
        return QVariant::fromValue(values);
    }
    const Kind* kind = kindOfVariantType(variantType);
    if (!kind)
        failValue(CArchiveException::genericException, QStringLiteral("unsupported variant type %1").arg(variantType));
    switch (kind->metaType) {
    case QMetaType::Short: return readScalar<qint16>(ar);
    case QMetaType::Int: return readScalar<qint32>(ar);
    case QMetaType::Float: return readScalar<float>(ar);
    case QMetaType::Double: return readScalar<double>(ar);
    case QMetaType::QString: return readText(ar);
    case QMetaType::Bool: return QVariant(readScalar<quint16>(ar).value<quint16>() != 0);
    case QMetaType::SChar: return readScalar<qint8>(ar);
    case QMetaType::UChar: return readScalar<quint8>(ar);
    case QMetaType::UShort: return readScalar<quint16>(ar);
    case QMetaType::UInt: return readScalar<quint32>(ar);
    case QMetaType::LongLong: return readScalar<qint64>(ar);
    default: return readScalar<quint64>(ar);
    }
}

} // namespace RisksAssessmentSpace::VariantArchiveForm
