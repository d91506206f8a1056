#include "XmlTestClasses.h"

#include "platform/CLogFont.h"
#include "serialization/CMetaFile.h"
#include "serialization/CPicture.h"
#include "serialization/ISerializableXMLConfig.h"

#include "MetafileBytes.h"
#include "PictureSamples.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>

namespace {

using Objects = std::vector<int>;

template <class C>
Objects valuesOf(const C& objects)
{
    Objects values;
    for (const auto& object : objects)
        values.push_back(itemValue(NodeWriterDetail::rawPointer(object)));
    return values;
}

// Entries as (key, item value), sorted, so unordered and multi maps compare too.
template <class M>
auto entriesOf(const M& map)
{
    std::vector<std::pair<typename M::key_type, int>> entries;
    for (const auto& [key, object] : map)
        entries.emplace_back(key, itemValue(object));
    std::sort(entries.begin(), entries.end());
    return entries;
}

struct CodeRow
{
    int code;
    std::function<void(const QString& path)> roundTrip;
};

// Writes a holder whose member is filled, reads it into a fresh holder (prepared for
// the kinds that are read into an existing object) and compares.
template <class T, class Fill, class Same>
CodeRow row(int code, Fill fill, Same same, std::function<void(T&)> prepareRead = [](T&) {})
{
    return {code, [=](const QString& path) {
                XmlHolder<T> written;
                XmlHolder<T> read;
                const auto deleteObjects = qScopeGuard([&] {
                    deleteHeldObjects(written.value);
                    deleteHeldObjects(read.value);
                });
                fill(written.value);
                const int mapped = XMLTypeCodeTable::codeOf<T>() ? XMLTypeCodeTable::codeOf<T>()
                                                                  : XMLDerivedTypeCode<T>();
                EXPECT_EQ(mapped, code);
                EXPECT_EQ(written.GetMappedMemberCount(), 3u);
                ASSERT_EQ(written.WriteXML(path), 1);
                QFile file(path);
                ASSERT_TRUE(file.open(QIODevice::ReadOnly));
                const QByteArray text = file.readAll();
                EXPECT_TRUE(text.contains("<Member")) << text.constData();
                prepareRead(read.value);
                ASSERT_EQ(read.ReadXML(path), 1) << text.constData();
                EXPECT_TRUE(same(written.value, read.value)) << text.constData();
            }};
}

template <class T>
CodeRow valueRow(int code, T value)
{
    return row<T>(code, [value](T& member) { member = value; }, std::equal_to<T>());
}

template <class T>
CodeRow objectsRow(int code, std::function<void(T&)> fill)
{
    return row<T>(code, fill, [](const T& a, const T& b) { return valuesOf(a) == valuesOf(b); });
}

template <class T>
CodeRow mapRow(int code, std::function<void(T&)> fill)
{
    return row<T>(code, fill, [](const T& a, const T& b) { return entriesOf(a) == entriesOf(b); });
}

template <class T>
CodeRow pairRow(int code, std::function<void(T&)> fill)
{
    return row<T>(code, fill, [](const T& a, const T& b) {
        return a.first == b.first && itemValue(a.second) == itemValue(b.second);
    });
}

std::vector<CodeRow> codeRows()
{
    using Typed = CTypedPtrList<CObList, CObject*>;
    const QUuid id = QUuid::fromString(QStringLiteral("{6B29FC40-CA47-1067-B31D-00DD010662DA}"));
    const QUuid otherId = QUuid::fromString(QStringLiteral("{0B29FC40-CA47-1067-B31D-00DD010662DB}"));
    return {
        valueRow<QUuid>(1, id),
        valueRow<char>(2, char(0xE9)),
        valueRow<signed char>(3, -5),
        valueRow<unsigned char>(5, 200),
        valueRow<short>(6, -1234),
        valueRow<unsigned short>(7, 65000),
        valueRow<int>(8, std::numeric_limits<int>::min()),
        valueRow<unsigned int>(9, 4000000000u),
        valueRow<long>(10, -9000000000000000L),
        valueRow<unsigned long>(11, 18000000000000000000UL),
        valueRow<unsigned long long>(12, std::numeric_limits<unsigned long long>::max()),
        valueRow<float>(13, 3.14159274f),
        valueRow<double>(14, 0.1 + 0.2),
        valueRow<bool>(15, true),
        valueRow<std::wstring>(16, L"Gr\u00FC\u00DFe \u6F22\U0001F600"),
        valueRow<std::string>(17, "Gr\xC3\xBC\xC3\x9F" "e"),
        valueRow<std::vector<int>>(18, {3, -1, 7}),
        valueRow<std::vector<long>>(19, {1L << 40, -2}),
        valueRow<std::vector<float>>(20, {1.5f, -0.1f}),
        valueRow<std::vector<QString>>(21, {QStringLiteral("a b"), QStringLiteral("\u00FC")}),
        objectsRow<std::vector<ISerializableObject*>>(22, [](auto& v) { v = {new XmlItem(1), new XmlItem(2)}; }),
        objectsRow<std::vector<std::unique_ptr<ISerializableObject>>>(23, [](auto& v) {
            v.emplace_back(new XmlItem(4));
            v.emplace_back(new XmlItem(3));
        }),
        valueRow<std::list<int>>(24, {5, 4}),
        valueRow<std::list<long>>(25, {-7, 1L << 50}),
        objectsRow<std::list<ISerializableObject*>>(26, [](auto& l) { l = {new XmlItem(8), new XmlItem(9)}; }),
        valueRow<std::set<short>>(27, {-3, 2}),
        valueRow<std::set<int>>(28, {1, 2, 3}),
        valueRow<std::set<long>>(29, {-1L << 40}),
        row<std::set<ISerializableObject*>>(
            30, [](auto& s) { s = {new XmlItem(1), new XmlItem(2)}; },
            [](const auto& a, const auto& b) {
                Objects x = valuesOf(a), y = valuesOf(b);
                std::sort(x.begin(), x.end());
                std::sort(y.begin(), y.end());
                return x == y;
            }),
        row<std::set<CObject*>>(
            31, [](auto& s) { s = {new XmlItem(5)}; },
            [](const auto& a, const auto& b) { return valuesOf(a) == valuesOf(b); }),
        pairRow<std::pair<unsigned long, CObject*>>(32, [](auto& p) { p = {7, new XmlItem(70)}; }),
        pairRow<std::pair<unsigned long, ISerializableObject*>>(33, [](auto& p) { p = {8, nullptr}; }),
        valueRow<std::map<unsigned long, unsigned long>>(34, {{1, 2}, {3, 4}}),
        valueRow<std::map<int, int>>(35, {{2, 20}, {1, 10}}),
        mapRow<std::map<int, ISerializableObject*>>(36, [](auto& m) { m = {{-1, new XmlItem(1)}, {2, nullptr}}; }),
        mapRow<std::map<QUuid, CObject*, GUIDComparer>>(37, [=](auto& m) {
            m = {{id, new XmlItem(1)}, {otherId, new XmlItem(2)}};
        }),
        mapRow<std::map<int, CObject*>>(38, [](auto& m) { m = {{1, new XmlItem(3)}}; }),
        mapRow<std::map<long, ISerializableObject*>>(39, [](auto& m) { m = {{1L << 40, new XmlItem(4)}}; }),
        mapRow<std::map<long, CObject*>>(40, [](auto& m) { m = {{-5, new XmlItem(5)}}; }),
        mapRow<std::map<unsigned long, ISerializableObject*>>(41, [](auto& m) { m = {{6, new XmlItem(6)}}; }),
        mapRow<std::map<unsigned long, CObject*>>(42, [](auto& m) { m = {{7, new XmlItem(7)}, {8, nullptr}}; }),
        valueRow<std::map<int, QString>>(43, {{1, QStringLiteral("one")}, {2, QString()}}),
        valueRow<std::map<unsigned int, QString>>(44, {{4000000000u, QStringLiteral("big")}}),
        valueRow<std::map<long, std::set<long>>>(45, {{7, {3, 1}}, {8, {}}}),
        row<std::map<long, Typed*>>(
            46,
            [](auto& m) {
                m[1] = new Typed;
                m[1]->AddTail(new XmlItem(11));
                m[1]->AddTail(new XmlItem(12));
                m[2] = new Typed;
            },
            [](const auto& a, const auto& b) {
                return a.size() == b.size()
                    && std::equal(a.begin(), a.end(), b.begin(), [](const auto& x, const auto& y) {
                           return x.first == y.first && valuesOf(*x.second) == valuesOf(*y.second);
                       });
            }),
        mapRow<std::unordered_map<unsigned long, ISerializableObject*>>(47, [](auto& m) {
            m = {{1, new XmlItem(1)}, {2, new XmlItem(2)}};
        }),
        mapRow<std::unordered_map<unsigned long, CObject*>>(48, [](auto& m) { m = {{3, new XmlItem(3)}}; }),
        mapRow<std::multimap<unsigned long, ISerializableObject*>>(49, [](auto& m) {
            m = {{1, new XmlItem(1)}, {1, new XmlItem(2)}};
        }),
        mapRow<std::multimap<unsigned long, CObject*>>(50, [](auto& m) {
            m = {{5, new XmlItem(5)}, {5, new XmlItem(6)}};
        }),
        row<CLogFont>(
            51,
            [](CLogFont& font) {
                font.setFaceName(QStringLiteral("Arial"));
                font.lfHeight = -12;
                font.lfWeight = 700;
                font.lfItalic = 1;
                font.lfPitchAndFamily = 34;
            },
            std::equal_to<CLogFont>()),
        row<CPicture*>(
            52, [](CPicture*& picture) { picture = new CPicture(testBitmap()); },
            [](const CPicture* a, const CPicture* b) { return a != b && samePixels(a->GetBitmap(), b->GetBitmap()); }),
        row<CPicture>(
            53, [](CPicture& picture) { picture.CreateFromTrueColorBitmap(testBitmap()); },
            [](const CPicture& a, const CPicture& b) { return samePixels(a.GetBitmap(), b.GetBitmap()); }),
        row<CObject*>(
            54, [](CObject*& object) { object = new XmlItem(54); },
            [](const CObject* a, const CObject* b) { return a != b && itemValue(a) == itemValue(b); },
            [](CObject*& object) { object = new XmlItem; }),
        valueRow<CList<int, int>>(55, {1, 2}),
        objectsRow<CList<CObject*, CObject* const&>>(56, [](auto& l) { l.AddTail(new XmlItem(56)); }),
        valueRow<CArray<int, int>>(57, {5, 7}),
        valueRow<CByteArray>(58, {0, 255}),
        valueRow<CStringArray>(59, {QStringLiteral("x"), QString()}),
        valueRow<CDWordArray>(60, {0xFFFFFFFFu, 1}),
        valueRow<CPtrArray>(61, {reinterpret_cast<void*>(quintptr(0xDEADBEEF12ull)), nullptr}),
        valueRow<CWordArray>(62, {65535, 0}),
        valueRow<CUIntArray>(63, {42}),
        objectsRow<CObArray>(64, [](auto& a) {
            a.Add(new XmlItem(1));
            a.Add(new XmlItem(2));
        }),
        objectsRow<CObList>(65, [](auto& l) { l.AddTail(new XmlItem(65)); }),
        valueRow<QString>(66, QStringLiteral(" a\r\nb\tc <&> \"'\u00E9\U0001F600 ")),
        valueRow<QDateTime>(67, QDateTime(QDate(1965, 7, 4), QTime(23, 59, 58))),
        valueRow<QRect>(68, QRect(10, 20, 100, 50)),
        row<ISerializableObject*>(
            69, [](ISerializableObject*& object) { object = new XmlItem(69, QStringLiteral("nested")); },
            [](const ISerializableObject* a, const ISerializableObject* b) {
                return itemValue(a) == itemValue(b)
                    && dynamic_cast<const XmlItem*>(b)->m_text == QStringLiteral("nested");
            },
            [](ISerializableObject*& object) { object = new XmlItem; }),
        row<std::unique_ptr<ISerializableObject>>(
            70, [](auto& holder) { holder.reset(new XmlItem(70)); },
            [](const auto& a, const auto& b) { return itemValue(a.get()) == itemValue(b.get()); },
            [](auto& holder) { holder.reset(new XmlItem); }),
        // An object that is not serializable is left out.
        row<Typed>(
            71,
            [](auto& l) {
                l.AddTail(new XmlItem(71));
                l.AddTail(new XmlPlainObject);
                l.AddTail(new XmlItem(72));
            },
            [](const auto&, const auto& read) { return valuesOf(read) == Objects{71, 72}; }),
        row<QImage>(
            72, [](QImage& image) { image = testBitmap(); }, [](const QImage& a, const QImage& b) { return samePixels(a, b); }),
        row<CMetaFile>(
            73, [](CMetaFile& metafile) { metafile.SetBits(sampleEnhancedMetafile()); },
            [](const CMetaFile& a, const CMetaFile& b) { return !a.IsEmpty() && a.GetBits() == b.GetBits(); }),
    };
}

} // namespace

TEST(XmlTypeCode, EveryCodeIsWrittenAndReadBack)
{
    QTemporaryDir dir;
    // Pictures are written as files beside the documents.
    ISerializableXMLConfig::SetDefaultPathForImages(dir.path());
    std::set<int> covered;
    for (const CodeRow& codeRow : codeRows()) {
        SCOPED_TRACE(codeRow.code);
        codeRow.roundTrip(dir.filePath(QStringLiteral("code%1.xml").arg(codeRow.code)));
        covered.insert(codeRow.code);
    }
    ISerializableXMLConfig::SetDefaultPathForImages(QString());
    // Code 4 has its own test.
    for (int code = 1; code <= XMLLastCode; ++code) {
        EXPECT_EQ(covered.count(code) == 1, code != 4) << code;
        EXPECT_NE(XMLTypeCodeTable::instance().handler(code), nullptr) << code;
    }
}

// A character buffer is read up to its capacity; a plain pointer never past the text it holds.
TEST(XmlTypeCode, CharacterBuffersAreBounded)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("buffer.xml"));
    char text[] = "hello world";
    XmlHolder<char*> written;
    written.value = text;
    ASSERT_EQ(written.WriteXML(path), 1);

    XmlHolder<char[6]> array;
    EXPECT_EQ(XMLDerivedTypeCode<char[6]>(), 4);
    ASSERT_EQ(array.ReadXML(path), 1);
    EXPECT_STREQ(array.value, "hello");

    char shortBuffer[] = "abc";
    XmlHolder<char*> pointer;
    pointer.value = shortBuffer;
    ASSERT_EQ(pointer.ReadXML(path), 1);
    EXPECT_STREQ(shortBuffer, "hel");
}
