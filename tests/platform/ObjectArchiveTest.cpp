#include "ArchiveBytes.h"

#include "platform/CArchive.h"
#include "platform/ObjectList.h"

#include <gtest/gtest.h>

#include <QBuffer>

#include <functional>
#include <memory>
#include <set>
#include <vector>

namespace {

class TestShape : public CObject
{
    QENTAR_DECLARE_DYNAMIC(TestShape)
};
QENTAR_IMPLEMENT_DYNAMIC(TestShape, CObject)

// A shape that stores one value.
template <class T>
class TestValueShape : public TestShape
{
public:
    explicit TestValueShape(const T& v = {}) : value(v) {}
    void Serialize(CArchive& ar) override { ar.Exchange(value); }
    T value;
};

class TestCircle : public TestValueShape<qint32>
{
    QENTAR_DECLARE_SERIAL(TestCircle)
    using TestValueShape::TestValueShape;
};
QENTAR_IMPLEMENT_SERIAL(TestCircle, TestShape, 1)

class TestLabel : public TestValueShape<QString>
{
    QENTAR_DECLARE_SERIAL(TestLabel)
    using TestValueShape::TestValueShape;
};
QENTAR_IMPLEMENT_SERIAL(TestLabel, TestShape, 2)

// Refers to another node it does not own, possibly itself.
class TestNode : public CObject
{
    QENTAR_DECLARE_SERIAL(TestNode)
public:
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar.WriteObject(next);
        else
            next = ar.ReadObjectAs<TestNode>();
    }
    TestNode* next = nullptr;
};
QENTAR_IMPLEMENT_SERIAL(TestNode, CObject, 1)

// Remembers the schema it was read with, and what a second question gives.
class TestVersioned : public CObject
{
    QENTAR_DECLARE_SERIAL(TestVersioned)
public:
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring()) {
            ar << value;
            return;
        }
        schemaRead = ar.GetObjectSchema();
        schemaAskedAgain = ar.GetObjectSchema();
        ar >> value;
    }
    qint32 value = 0;
    quint32 schemaRead = 0;
    quint32 schemaAskedAgain = 0;
};
QENTAR_IMPLEMENT_SERIAL(TestVersioned, CObject, VERSIONABLE_SCHEMA | 3)

// Class records: new-class tag, schema word, name length word, name.
const char* const CircleClass = "FFFF 0100 0A00 54657374436972636C65";
const char* const LabelClass = "FFFF 0200 0900 546573744C6162656C";

QByteArray concat(std::initializer_list<const char*> hexParts)
{
    QByteArray bytes;
    for (const char* hex : hexParts)
        bytes += hexBytes(hex);
    return bytes;
}


} // namespace

// Classes and objects share one numbering from 1: circle class 1, circle 2, label
// class 3, label 4, second circle 5.
TEST(ObjectArchive, ListWithRepeatedClassAndRepeatedObject)
{
    TestCircle first(5);
    TestLabel label(QStringLiteral("x"));
    TestCircle second(7);
    const std::vector<const TestShape*> shapes = {&first, &label, &second, &first};
    const QByteArray expected = concat({"0400", CircleClass, "05000000", LabelClass, "FFFEFF01 7800",
                                        "0180 07000000", "0200"});
    EXPECT_EQ(storedBytes([&](CArchive& ar) { WriteObjectList(ar, shapes); }), expected);

    loadBytes(expected, [](CArchive& ar) {
        std::vector<CObject*> read;
        for (quint64 count = ar.ReadCount(); count > 0; --count)
            read.push_back(ar.ReadObject(TestShape::staticClass()));
        const std::set<CObject*> distinct(read.begin(), read.end());
        std::vector<std::unique_ptr<CObject>> owned(distinct.begin(), distinct.end());
        EXPECT_EQ(owned.size(), 3u);
        EXPECT_EQ(read.at(3), read.at(0));
        EXPECT_EQ(dynamic_cast<TestCircle&>(*read.at(0)).value, 5);
        EXPECT_EQ(dynamic_cast<TestLabel&>(*read.at(1)).value, QStringLiteral("x"));
        EXPECT_EQ(dynamic_cast<TestCircle&>(*read.at(2)).value, 7);
        return 0;
    });
}

TEST(ObjectArchive, OwningListRoundTripsAndRejectsSharedObjects)
{
    std::vector<std::unique_ptr<TestShape>> shapes;
    shapes.push_back(std::make_unique<TestCircle>(5));
    shapes.push_back(std::make_unique<TestLabel>(QStringLiteral("x")));
    shapes.push_back(nullptr);
    shapes.push_back(std::make_unique<TestCircle>(7));
    const QByteArray bytes = storedBytes([&](CArchive& ar) { SerializeObjectList(ar, shapes); });
    EXPECT_EQ(bytes, concat({"0400", CircleClass, "05000000", LabelClass, "FFFEFF01 7800", "0000",
                             "0180 07000000"}));

    const auto read = loadBytes(bytes, [](CArchive& ar) {
        std::vector<std::unique_ptr<TestShape>> loaded;
        SerializeObjectList(ar, loaded);
        return loaded;
    });
    ASSERT_EQ(read.size(), 4u);
    EXPECT_EQ(dynamic_cast<const TestCircle&>(*read[0]).value, 5);
    EXPECT_EQ(dynamic_cast<const TestLabel&>(*read[1]).value, QStringLiteral("x"));
    EXPECT_EQ(read[2], nullptr);
    EXPECT_EQ(dynamic_cast<const TestCircle&>(*read[3]).value, 7);

    const QByteArray shared = concat({"0200", CircleClass, "05000000", "0200"});
    EXPECT_EQ(loadFailure(shared,
                           [](CArchive& ar) {
                               std::vector<std::unique_ptr<TestShape>> loaded;
                               ReadObjectList(ar, loaded);
                           }),
              CArchiveException::badIndex);
    const QByteArray foreign = concat({"0100", "FFFF 0100 0800 546573744E6F6465 0000"});
    EXPECT_EQ(loadFailure(foreign,
                           [](CArchive& ar) {
                               std::vector<std::unique_ptr<TestShape>> loaded;
                               ReadObjectList(ar, loaded);
                           }),
              CArchiveException::badClass);
}

TEST(ObjectArchive, NullAndSelfReference)
{
    EXPECT_EQ(storedBytes([](CArchive& ar) { ar.WriteObject(nullptr); }), hexBytes("0000"));
    EXPECT_EQ(loadBytes(hexBytes("0000"), [](CArchive& ar) { return ar.ReadObject(nullptr); }), nullptr);

    TestNode node;
    node.next = &node;
    const QByteArray bytes = storedBytes([&](CArchive& ar) { ar.WriteObject(&node); });
    EXPECT_EQ(bytes, hexBytes("FFFF 0100 0800 546573744E6F6465 0200"));
    const std::unique_ptr<TestNode> read(loadBytes(bytes, [](CArchive& ar) { return ar.ReadObjectAs<TestNode>(); }));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->next, read.get());
}

// A node whose next node fails to read: neither node may stay reachable by reference.
TEST(ObjectArchive, ObjectsOfAFailedReadAreForgotten)
{
    QByteArray data = concat({"FFFF 0100 0800 546573744E6F6465", "0180", LabelClass, "FFFEFF00"});
    const qsizetype referencesAt = data.size();
    data += hexBytes("0200 0300");
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, CArchive::load);
    EXPECT_EQ(failureCause([&] { ar.ReadObject(nullptr); }), CArchiveException::badClass);
    buffer.seek(referencesAt);
    EXPECT_EQ(failureCause([&] { ar.ReadObject(nullptr); }), CArchiveException::badIndex);
    EXPECT_EQ(failureCause([&] { ar.ReadObject(nullptr); }), CArchiveException::badIndex);
}

// From index 0x7FFF on, a reference is the tag 0x7FFF and a dword; a class reference
// has the top bit set in that dword.
TEST(ObjectArchive, LargeIndexesUseTheDwordForm)
{
    const int mappedBefore = 0x7FFE; // with the null index, the next index is 0x7FFF
    std::vector<TestCircle> filler(mappedBefore);
    TestCircle first(1);
    TestCircle second(2);
    const QByteArray bytes = storedBytes([&](CArchive& ar) {
        for (TestCircle& circle : filler)
            ar.MapObject(&circle);
        ar.WriteObject(&first);
        ar.WriteObject(&second);
        ar.WriteObject(&first);
    });
    EXPECT_EQ(bytes, concat({CircleClass, "01000000", "FF7F FF7F0080 02000000", "FF7F 00800000"}));

    loadBytes(bytes, [&](CArchive& ar) {
        for (TestCircle& circle : filler)
            ar.MapObject(&circle);
        const std::unique_ptr<TestCircle> a(ar.ReadObjectAs<TestCircle>());
        const std::unique_ptr<TestCircle> b(ar.ReadObjectAs<TestCircle>());
        EXPECT_EQ(ar.ReadObjectAs<TestCircle>(), a.get());
        EXPECT_EQ(a->value, 1);
        EXPECT_EQ(b->value, 2);
        return 0;
    });
}

TEST(ObjectArchive, MalformedReferencesAndClassRecordsFail)
{
    const auto readShape = [](CArchive& ar) { delete ar.ReadObject(TestShape::staticClass()); };
    // A first circle is read and owned, then the second record is read.
    const auto readAfterCircle = [](std::function<void(CArchive&)> then) {
        return [then](CArchive& ar) {
            const auto circle = ar.ReadOwnedObject<TestCircle>();
            then(ar);
        };
    };
    const QByteArray circle = concat({CircleClass, "05000000"});
    const struct
    {
        const char* what;
        QByteArray bytes;
        std::function<void(CArchive&)> read;
        CArchiveException::Cause cause;
    } cases[] = {
        {"unknown class", hexBytes("FFFF 0100 0700 556E6B6E6F776E 00"), readShape, CArchiveException::badClass},
        {"name of 64 bytes", hexBytes("FFFF 0100 4000") + QByteArray(64, 'A'), readShape, CArchiveException::badClass},
        {"name cut short", hexBytes("FFFF 0100 0A00 54657374"), readShape, CArchiveException::badClass},
        {"other schema", hexBytes("FFFF 0200 0A00 54657374436972636C65 05000000"), readShape,
         CArchiveException::badSchema},
        {"class not creatable", hexBytes("FFFF FFFF 0900 546573745368617065"), readShape, CArchiveException::badClass},
        {"object not read yet", hexBytes("0500"), readShape, CArchiveException::badIndex},
        {"class not read yet", hexBytes("0580 05000000"), readShape, CArchiveException::badIndex},
        {"class index 0", hexBytes("0080 05000000"), readShape, CArchiveException::badIndex},
        {"class reference to an object", circle + hexBytes("0280 05000000"), readAfterCircle(readShape),
         CArchiveException::badIndex},
        {"object reference to a class", circle + hexBytes("0100"), readAfterCircle(readShape),
         CArchiveException::badIndex},
        {"new object of another class", concat({LabelClass, "FFFEFF00"}),
         [](CArchive& ar) { delete ar.ReadObjectAs<TestCircle>(); }, CArchiveException::badClass},
        {"earlier object of another class", circle + hexBytes("0200"),
         readAfterCircle([](CArchive& ar) { ar.ReadObjectAs<TestLabel>(); }), CArchiveException::badClass},
        {"big tag cut short", hexBytes("FF7F 0100"), readShape, CArchiveException::endOfFile},
        {"object data cut short", concat({CircleClass, "0500"}), readShape, CArchiveException::endOfFile},
        {"object list of 2^31", hexBytes("FFFF 00000080 0000"),
         [](CArchive& ar) {
             std::vector<std::unique_ptr<TestShape>> shapes;
             ReadObjectList(ar, shapes);
         },
         CArchiveException::endOfFile},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(loadFailure(c.bytes, c.read), c.cause);
    }
}

TEST(ObjectArchive, VersionableClassAcceptsOtherSchemas)
{
    TestVersioned object;
    object.value = 42;
    EXPECT_EQ(storedBytes([&](CArchive& ar) { ar.WriteObject(&object); }),
              hexBytes("FFFF 0300 0D00 5465737456657273696F6E6564 2A000000"));

    // Written with schema 2; the second object refers to the class record of the first.
    const QByteArray older = hexBytes("FFFF 0200 0D00 5465737456657273696F6E6564 2A000000 0180 2B000000");
    loadBytes(older, [](CArchive& ar) {
        const auto first = ar.ReadOwnedObject<TestVersioned>();
        const auto second = ar.ReadOwnedObject<TestVersioned>();
        EXPECT_EQ(first->value, 42);
        EXPECT_EQ(second->value, 43);
        for (const TestVersioned* read : {first.get(), second.get()}) {
            EXPECT_EQ(read->schemaRead, 2u);
            EXPECT_EQ(read->schemaAskedAgain, 0xFFFFFFFFu);
        }
        return 0;
    });
}

TEST(ObjectArchive, ClassRecordsAloneCarryTheSchema)
{
    const QByteArray bytes = storedBytes([](CArchive& ar) {
        ar.SerializeClass(TestCircle::staticClass());
        ar.SerializeClass(TestCircle::staticClass());
    });
    EXPECT_EQ(bytes, concat({CircleClass, "0180"}));
    loadBytes(bytes, [](CArchive& ar) {
        ar.SerializeClass(TestShape::staticClass());
        EXPECT_EQ(ar.GetObjectSchema(), 1u);
        quint32 schema = 0;
        EXPECT_EQ(ar.ReadClass(nullptr, &schema), TestCircle::staticClass());
        EXPECT_EQ(schema, 1u);
        return 0;
    });

    EXPECT_EQ(loadFailure(hexBytes("0000"), [](CArchive& ar) { ar.ReadClass(); }), CArchiveException::badIndex);
    EXPECT_EQ(failureCause([] { storedBytes([](CArchive& ar) { ar.WriteClass(TestShape::staticClass()); }); }),
              CArchiveException::badClass);
}
