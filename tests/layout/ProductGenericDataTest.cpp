#include "ArchiveLimitCases.h"
#include "LayoutFixtures.h"
#include "layout/CAccesoryList.h"
#include "layout/CGenericElementData.h"
#include "layout/ValidationParam.h"
#include "productdb/CAccessoryEntry.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace LayoutMatrixSpace;

namespace {

CProductGenericData readRecord(const QByteArray& bytes)
{
    return loadBytes(bytes, [](CArchive& ar) {
        CProductGenericData record;
        record.Serialize(ar);
        return record;
    });
}

CAccesoryList readList(const QByteArray& bytes)
{
    return loadBytes(bytes, [](CArchive& ar) {
        CAccesoryList list;
        list.Serialize(ar);
        return list;
    });
}

std::unique_ptr<CProductGenericData> product(const char* reference, quint32 quantity)
{
    auto record = std::make_unique<CProductGenericData>();
    record->SetReference(QString::fromLatin1(reference));
    record->SetQuantity(quantity);
    return record;
}

std::vector<QString> references(const CAccesoryList::RecordList& records)
{
    std::vector<QString> texts;
    for (const auto& record : records)
        texts.push_back(record->GetReference());
    return texts;
}

struct StoredRecord
{
    const char* file;
    quint32 quantity;
    const char16_t* description;
    const char* reference;
    const char* documentation;
    const char* manufacturer;
    const char* picture;
    int familyId;
};

TEST(CProductGenericData, StoredRecordsOfEverySchemaRead)
{
    const StoredRecord rows[] = {
        {"product-record-1.bin", 2, u"Türschalter", "DS-100", "http://example.com/ds100.pdf", "", "", 0},
        {"product-record-2.bin", 3, u"Light curtain", "LC-30", "http://example.com/lc30.pdf", "ACME", "", 0},
        {"product-record-3.bin", 4, u"Safety relay", "SR-2", "http://example.com/sr2.pdf", "ACME", "images/sr2.png",
         17},
        {"product-record-xmlgenericdata.bin", 5, u"Cable", "CB-5", "", "", "", 0},
    };
    for (const StoredRecord& row : rows) {
        SCOPED_TRACE(row.file);
        const CProductGenericData record = readRecord(layoutFixture(row.file));
        EXPECT_EQ(record.GetQuantity(), row.quantity);
        EXPECT_EQ(record.GetDescription(), QString::fromUtf16(row.description));
        EXPECT_EQ(record.GetReference(), QLatin1String(row.reference));
        EXPECT_EQ(record.GetDocumentationURL(), QLatin1String(row.documentation));
        EXPECT_EQ(record.GetManufacturer(), QLatin1String(row.manufacturer));
        EXPECT_EQ(record.GetImageURLOrPath(), QLatin1String(row.picture));
        EXPECT_EQ(record.GetFamilyId(), row.familyId);
    }
}

TEST(CProductGenericData, OlderRecordReplacesEveryField)
{
    CProductGenericData record = readRecord(layoutFixture("product-record-3.bin"));
    loadBytes(layoutFixture("product-record-1.bin"), [&](CArchive& ar) {
        record.Serialize(ar);
        return 0;
    });
    EXPECT_EQ(record.GetReference(), QStringLiteral("DS-100"));
    EXPECT_TRUE(record.GetManufacturer().isEmpty());
    EXPECT_TRUE(record.GetImageURLOrPath().isEmpty());
    EXPECT_EQ(record.GetFamilyId(), 0);
}

TEST(CProductGenericData, CurrentRecordsWriteBackByteForByte)
{
    for (const char* name : {"product-record-3.bin", "accessory-list.bin"}) {
        SCOPED_TRACE(name);
        const QByteArray bytes = layoutFixture(name);
        if (QByteArray(name).startsWith("product")) {
            CProductGenericData record = readRecord(bytes);
            EXPECT_EQ(storedBytes([&](CArchive& ar) { record.Serialize(ar); }), bytes);
        } else {
            CAccesoryList list = readList(bytes);
            EXPECT_EQ(storedBytes([&](CArchive& ar) { list.Serialize(ar); }), bytes);
        }
    }
}

TEST(CProductGenericData, RecordOfAnotherClassIsLeftUnread)
{
    const QByteArray otherClass = storedBytes([](CArchive& ar) { ar.WriteClass(ValidationParam::staticClass()); });
    CProductGenericData record;
    record.SetReference(QStringLiteral("kept"));
    const QByteArray bytes = otherClass + hexBytes("01000000");
    const ReadFailure read = readFailure(bytes, [&](CArchive& ar) { record.Serialize(ar); });
    EXPECT_EQ(read.cause, CArchiveException::none);
    EXPECT_EQ(read.position, otherClass.size());
    EXPECT_EQ(record.GetReference(), QStringLiteral("kept"));

    // In a list such a record still takes its place, as a new record.
    const CAccesoryList list = readList(hexBytes("01000000") + otherClass);
    ASSERT_EQ(list.GetAccesoriesEntries(), 1);
    EXPECT_EQ((*list.begin())->GetQuantity(), 1u);
    EXPECT_TRUE((*list.begin())->GetReference().isEmpty());
}

TEST(CProductGenericData, ShortRecordsFailWithTheArchiveError)
{
    for (const char* name : {"product-record-1.bin", "product-record-2.bin", "product-record-3.bin",
                             "product-record-xmlgenericdata.bin", "accessory-list.bin"}) {
        const QByteArray bytes = layoutFixture(name);
        for (qsizetype cut = 0; cut < bytes.size(); ++cut) {
            SCOPED_TRACE(testing::Message() << name << " cut to " << cut);
            const auto read = [&](CArchive& ar) {
                if (QByteArray(name).startsWith("product"))
                    CProductGenericData().Serialize(ar);
                else
                    CAccesoryList().Serialize(ar);
            };
            // A class name cut short is a bad class record; every other cut ends the file.
            const CArchiveException::Cause cause = readFailure(bytes.left(cut), read).cause;
            EXPECT_TRUE(cause == CArchiveException::endOfFile || cause == CArchiveException::badClass) << cause;
        }
    }
}

TEST(CProductGenericData, CountsAndLengthsBeyondTheEndAllocateNothing)
{
    const QByteArray record = layoutFixture("product-record-3.bin");
    const qsizetype quantityEnd = 6 + 19 + 4;
    QByteArray longDescription = record.left(quantityEnd) + hexBytes("ff feff ff ffff ffffff7f");
    expectEndOfFileBeforeAllocating({
        {"accessory count", hexBytes("ffffff7f") + record, [](CArchive& ar) { CAccesoryList().Serialize(ar); }, 4},
        {"description length", longDescription, [](CArchive& ar) { CProductGenericData().Serialize(ar); },
         longDescription.size()},
    });
}

TEST(CProductGenericData, DatabaseEntriesAndCopies)
{
    UniversalDb::CAccessoryReg accessory(42, 3);
    accessory.SetReference(QStringLiteral("BR-1"));
    accessory.SetDescription(QStringLiteral("Bracket"));
    accessory.SetManufacturer(QStringLiteral("ACME"));
    ASSERT_TRUE(accessory.SetDocumentationURL(QStringLiteral("http://example.com/br1.pdf")));
    ASSERT_TRUE(accessory.SetImageURL(QStringLiteral("http://example.com/br1.png")));
    UniversalDb::CAccessoryEntry entry(accessory);
    entry.SetQuantity(6);

    const CProductGenericData fromRecord(accessory);
    const CProductGenericData fromEntry(entry);
    EXPECT_EQ(fromRecord.GetQuantity(), 1u);
    EXPECT_EQ(fromEntry.GetQuantity(), 6u);
    for (const CProductGenericData* record : {&fromRecord, &fromEntry}) {
        EXPECT_EQ(record->GetFamilyId(), 42);
        EXPECT_EQ(record->GetReference(), QStringLiteral("BR-1"));
        EXPECT_EQ(record->GetDescription(), QStringLiteral("Bracket"));
        EXPECT_EQ(record->GetManufacturer(), QStringLiteral("ACME"));
        EXPECT_EQ(record->GetDocumentationURL(), QStringLiteral("http://example.com/br1.pdf"));
        EXPECT_EQ(record->GetImageURLOrPath(), QStringLiteral("http://example.com/br1.png"));
    }

    CProductGenericData copy;
    copy = fromEntry;
    EXPECT_EQ(copy.GetQuantity(), 6u);
    EXPECT_EQ(copy.GetFamilyId(), 42);
    EXPECT_EQ(copy.GetImageURLOrPath(), fromEntry.GetImageURLOrPath());
    copy.Clear();
    EXPECT_EQ(copy.GetQuantity(), 1u);
    EXPECT_EQ(copy.GetFamilyId(), 0);
    EXPECT_TRUE(copy.GetReference().isEmpty() && copy.GetImageURLOrPath().isEmpty());
}

TEST(CAccesoryList, CountsEntriesAndQuantities)
{
    CAccesoryList list;
    list.Add(product("A", 2));
    list.Add(nullptr);
    list.Add(product("B", 3));
    EXPECT_EQ(list.GetAccesoriesCount(), 5u);
    EXPECT_EQ(list.GetAccesoriesEntries(), 2);

    std::list<CProductGenericData> values;
    values.emplace_back();
    list.CopyToCList(values);
    ASSERT_EQ(values.size(), 2u);
    EXPECT_EQ(values.back().GetReference(), QStringLiteral("B"));
}

TEST(CAccesoryList, SettingReplacesWithCopies)
{
    CAccesoryList source;
    source.Add(product("A", 1));
    source.Add(product("B", 2));
    CAccesoryList target;
    target.Add(product("old", 7));

    target.SetAccesoryList(*source.GetAccesoryListPtr());
    EXPECT_EQ(references(*target.GetAccesoryListPtr()), (std::vector<QString>{"A", "B"}));
    EXPECT_NE(target.begin()->get(), source.begin()->get());

    target.SetAccesoryList(target.GetAccesoryListPtr());
    EXPECT_EQ(references(*target.GetAccesoryListPtr()), (std::vector<QString>{"A", "B"})) << "set from itself";
    target = target;
    EXPECT_EQ(target.GetAccesoriesEntries(), 2);

    const CAccesoryList copy(source);
    (*source.GetAccesoryListPtr2()->begin())->SetReference(QStringLiteral("changed"));
    EXPECT_EQ((*copy.begin())->GetReference(), QStringLiteral("A")) << "copies share no record";

    target.SetAccesoryList(static_cast<const CAccesoryList::RecordList*>(nullptr));
    EXPECT_EQ(target.GetAccesoriesEntries(), 0);
}

TEST(CGenericElementData, AccessoriesAreCopiedInAndOut)
{
    CGenericElementData data(QStringLiteral("REF"), QStringLiteral("Door"));
    EXPECT_EQ(data.GetProductRef(), QStringLiteral("REF"));
    EXPECT_EQ(data.GetDescription(), QStringLiteral("Door"));
    EXPECT_EQ(data.GetElementData().GetQuantity(), 1u);

    CAccesoryList accessories;
    accessories.Add(product("A", 2));
    accessories.Add(product("B", 3));
    data.SetAccesoryList(accessories);
    EXPECT_EQ(data.GetAccessoriesCount(), 2) << "entries, not pieces";

    CAccesoryList::RecordList out;
    out.push_back(product("stale", 1));
    data.GetAccesoryList(out);
    EXPECT_EQ(references(out), (std::vector<QString>{"A", "B"}));
    EXPECT_NE(out.front().get(), data.GetPointerToList()->front().get());

    CAccesoryList outList;
    outList.Add(product("stale", 1));
    data.GetAccesoryList(outList);
    EXPECT_EQ(references(*outList.GetAccesoryListPtr()), (std::vector<QString>{"A", "B"}));

    data.SetAccesoryList(CAccesoryList::RecordList{});
    EXPECT_EQ(data.GetAccessoriesCount(), 0);

    CGenericElementData copy;
    copy.SetAccesoryList(accessories);
    copy.SetManufacturer(QStringLiteral("ACME"));
    data = copy;
    EXPECT_EQ(data.GetManufacturer(), QStringLiteral("ACME"));
    EXPECT_EQ(references(*data.GetPointerToList()), (std::vector<QString>{"A", "B"}));
    data.RemoveAccesories();
    EXPECT_EQ(data.GetAccessoriesCount(), 0);
    EXPECT_EQ(copy.GetAccessoriesCount(), 2);
}

TEST(CGenericElementData, XmlFormLeavesOutPictureAndFamily)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("data.xml"));
    RecordFile<CGenericElementData> written;
    written.record.GetElementData() = readRecord(layoutFixture("product-record-3.bin"));
    written.record.SetAccesoryList(readList(layoutFixture("accessory-list.bin")));
    ASSERT_EQ(written.WriteXML(path), 1);

    const QString text = fileText(path);
    expectInOrder(text, {"<Item Class=\"CGenericElementData\">", "<ElementData Class=\"CProductGenericData\">",
                  "<ProductRef>SR-2<", "<Manufacturer>ACME<", "<Description>Safety relay<",
                  "<Quantity>4<", "<Documentation>http://example.com/sr2.pdf<", "<AccesoryList>",
                  "<itemValue Class=\"CProductGenericData\">", "<ProductRef>BR-1<",
                  "<itemValue Class=\"CProductGenericData\">", "<ProductRef>M12-4<"});
    EXPECT_FALSE(text.contains(QLatin1String("sr2.png")));

    RecordFile<CGenericElementData> read;
    ASSERT_EQ(read.ReadXML(path), 1);
    const CProductGenericData& element = read.record.GetElementData();
    EXPECT_EQ(element.GetReference(), QStringLiteral("SR-2"));
    EXPECT_EQ(element.GetQuantity(), 4u);
    EXPECT_TRUE(element.GetImageURLOrPath().isEmpty());
    EXPECT_EQ(element.GetFamilyId(), 0);
    ASSERT_EQ(read.record.GetAccessoriesCount(), 2);
    EXPECT_EQ(references(*read.record.GetPointerToList()), (std::vector<QString>{"BR-1", "M12-4"}));
    EXPECT_EQ(read.record.GetPointerToList()->back()->GetQuantity(), 3u);
}

// The records and libraries are created by class name when archives and XML files are read.
TEST(LayoutRecordClasses, KnownByName)
{
    struct Row
    {
        const char* name;
        quint16 schema;
        bool creatable;
    };
    const Row rows[] = {{"CProductGenericData", 3, true},      {"CGenericElementData", 1, true},
                        {"XMLElementPLCParams", 1, true},      {"elementAddInfo", 1, true},
                        {"CXMLElementsDataTemplate", 1, true}, {"CXMLPLCParamManager", 1, true},
                        {"CXMLGenericData", 1, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const CRuntimeClass* runtimeClass = CRuntimeClass::FromName(row.name);
        ASSERT_NE(runtimeClass, nullptr);
        EXPECT_EQ(runtimeClass->StoredSchema(), row.schema);
        std::unique_ptr<CObject> object(runtimeClass->CreateObject());
        ASSERT_EQ(object != nullptr, row.creatable);
        if (object) {
            EXPECT_STREQ(object->GetRuntimeClass()->ClassName(), row.name);
        }
    }
}

} // namespace
