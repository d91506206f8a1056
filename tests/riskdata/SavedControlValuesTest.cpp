#include "RiskRecordTestSupport.h"

#include "FakeValueControls.h"
#include "riskdata/collectionOfValueItemForDialog.h"

#include <QSize>

using namespace RisksAssessmentSpace;
using namespace RiskRecordTest;

namespace {

constexpr int Edit = ctrlValueItem::EditControl;
constexpr int Combo = ctrlValueItem::ComboBoxControl;

void add(collectionOfValueItems& collection, quint32 id, const QVariant& value, int kind = Edit)
{
    ASSERT_EQ(collection.AddItem(id, &value, kind), 1) << id;
}

// A dialog collection of 3 own items and other dialogs 20 (2 items) and 30 (4 items).
collectionOfValueItemForDialog calculator()
{
    collectionOfValueItemForDialog dialog;
    dialog.SetDialogId(10);
    add(dialog, 1, 42);
    add(dialog, 2, QStringLiteral("Guard ü"), Combo);
    add(dialog, 3, 2.5);
    collectionOfValueItemForDialog other;
    add(other, 1, true, ctrlValueItem::ButtonControl);
    add(other, 2, quint32(0xC0A80001), ctrlValueItem::IPAddressControl);
    EXPECT_EQ(dialog.SetSubCollection(20, &other), 1);
    add(other, 3, qint64(-1));
    add(other, 4, float(0.25f));
    EXPECT_EQ(dialog.SetSubCollection(30, &other), 1);
    return dialog;
}

void expectSameItems(const collectionOfValueItems& read, const collectionOfValueItems& written)
{
    ASSERT_EQ(read.GetItems().size(), written.GetItems().size());
    for (const auto& [id, item] : written.GetItems()) {
        const ctrlValueItem* other = read.GetItem(id);
        ASSERT_NE(other, nullptr) << id;
        EXPECT_EQ(other->GetKind(), item->GetKind()) << id;
        EXPECT_EQ(other->GetValue().typeId(), item->GetValue().typeId()) << id;
        EXPECT_EQ(other->GetValue(), item->GetValue()) << id;
    }
}

void expectSameDialog(const collectionOfValueItemForDialog& read, const collectionOfValueItemForDialog& written)
{
    EXPECT_EQ(read.GetDialogId(), written.GetDialogId());
    expectSameItems(read, written);
    ASSERT_EQ(read.GetSubCollections().size(), written.GetSubCollections().size());
    for (const auto& [id, collection] : written.GetSubCollections())
        expectSameItems(read.GetSubCollections().at(id), collection);
}

} // namespace

TEST(SavedControlValues, AddItemRefusesWhatCannotBeKept)
{
    collectionOfValueItems collection;
    add(collection, 5, 1);
    const QVariant number(7);
    const QVariant empty;
    const QVariant size(QSize(1, 2));
    struct Case
    {
        const char* what;
        quint32 id;
        const QVariant* value;
        int kind;
    } cases[] = {
        {"unknown kind", 6, &number, ctrlValueItem::UnknownControl},
        {"empty value", 6, &empty, Edit},
        {"no value", 6, nullptr, Edit},
        {"id taken", 5, &number, Edit},
        {"no archive form", 6, &size, Edit},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(collection.AddItem(c.id, c.value, c.kind), 0) << c.what;
        EXPECT_EQ(collection.GetItemCount(), 1) << c.what;
        EXPECT_EQ(collection.GetItem(5)->GetValue(), QVariant(1)) << c.what;
    }
}

TEST(SavedControlValues, OtherDialogsCollections)
{
    collectionOfValueItemForDialog dialog = calculator();
    EXPECT_EQ(dialog.GetItemCount(), 9);
    EXPECT_EQ(dialog.GetSubCollections().at(20).GetItemCount(), 2);

    // A source's own other dialogs are never taken, and its own id is refused.
    collectionOfValueItemForDialog source = calculator();
    EXPECT_EQ(dialog.SetSubCollection(10, &source), 0);
    EXPECT_EQ(dialog.SetSubCollection(40, &source), 1);
    EXPECT_EQ(dialog.GetSubCollections().at(40).GetItemCount(), 3);
    // An existing entry has its items replaced.
    collectionOfValueItemForDialog single;
    add(single, 9, 1);
    EXPECT_EQ(dialog.SetSubCollection(30, &single), 1);
    EXPECT_EQ(dialog.GetSubCollections().at(30).GetItemCount(), 1);
    EXPECT_NE(dialog.GetSubCollections().at(30).GetItem(9), nullptr);
    EXPECT_EQ(dialog.GetItemCount(), 3 + 2 + 3 + 1);

    FakeValueControls window;
    dialog.SetDialog(&window);
    dialog.RemoveAllItems();
    EXPECT_EQ(dialog.GetItemCount(), 0);
    EXPECT_TRUE(dialog.GetSubCollections().empty());
    EXPECT_EQ(dialog.GetDialogId(), 10u);
    EXPECT_EQ(dialog.GetDialog(), &window);
}

TEST(SavedControlValues, CopiesAreDeepAndLeaveTheDialog)
{
    FakeValueControls window;
    collectionOfValueItemForDialog source = calculator();
    source.SetDialog(&window);
    collectionOfValueItemForDialog copy(source);
    collectionOfValueItemForDialog assigned;
    add(assigned, 99, 1);
    assigned = source;
    for (const collectionOfValueItemForDialog* target : {&copy, &assigned}) {
        expectSameDialog(*target, source);
        EXPECT_EQ(target->GetDialog(), nullptr);
        EXPECT_EQ(target->GetItem(99), nullptr);
    }
    source.RemoveAllItems();
    EXPECT_EQ(copy.GetItemCount(), 9);
    assigned = assigned;
    EXPECT_EQ(assigned.GetItemCount(), 9);
}

TEST(SavedControlValues, ArchiveLayout)
{
    collectionOfValueItemForDialog dialog;
    dialog.SetDialogId(7);
    add(dialog, 5, 42);
    add(dialog, 6, QStringLiteral("ab"), Combo);
    add(dialog, 8, true, ctrlValueItem::ButtonControl);
    // The second item class record is a back reference to the third record of the archive.
    const QByteArray expected = classRecord("collectionOfValueItemForDialog", 1) + hexBytes("07000000 00000000")
        + classRecord("collectionOfValueItems", 1) + hexBytes("03000000") + hexBytes("05000000")
        + classRecord("ctrlValueItem", 1) + hexBytes("01000000 0300 2a000000") + hexBytes("06000000 0380")
        + hexBytes("03000000 0800 04000000 61006200") + hexBytes("08000000 0380 00000000 0b00 ffff");
    EXPECT_EQ(store(dialog).toHex(' '), expected.toHex(' '));
}

TEST(SavedControlValues, ArchiveRoundTrip)
{
    FakeValueControls window;
    collectionOfValueItemForDialog written = calculator();
    written.SetDialog(&window);
    add(written, 4, QVariant::fromValue(qint16(-2)));
    add(written, 7, QVariant::fromValue(quint8(200)));
    add(written, 11, QVariant::fromValue(qint8(-3)));
    add(written, 12, QVariant::fromValue(quint16(60000)));
    add(written, 13, QVariant::fromValue(quint64(1) << 40));
    add(written, 14, QString());
    collectionOfValueItemForDialog read;
    load(store(written), read);
    expectSameDialog(read, written);
    EXPECT_EQ(read.GetDialog(), nullptr);

    // Loading keeps what was held: a taken id keeps its item, other dialogs are replaced.
    collectionOfValueItemForDialog held;
    add(held, 1, 1000);
    add(held, 77, 1);
    collectionOfValueItemForDialog stale;
    add(stale, 50, 1);
    held.SetSubCollection(20, &stale);
    load(store(written), held);
    EXPECT_EQ(held.GetItem(1)->GetValue(), QVariant(1000));
    EXPECT_NE(held.GetItem(77), nullptr);
    expectSameItems(held.GetSubCollections().at(20), written.GetSubCollections().at(20));
}

TEST(SavedControlValues, RepeatedControlIdLoadsTheFirstItem)
{
    const QByteArray bytes = storedBytes([](CArchive& ar) {
        ar.WriteClass(collectionOfValueItems::staticClass());
        ar << quint32(2);
        for (const int value : {1, 2}) {
            ar << quint32(5);
            ctrlValueItem(value, Edit).Serialize(ar);
        }
    });
    collectionOfValueItems read;
    load(bytes, read);
    EXPECT_EQ(read.GetItemCount(), 1);
    EXPECT_EQ(read.GetItem(5)->GetValue(), QVariant(1));
}

// Only the scalar and text kinds have a known length; any other kind ends the read.
TEST(SavedControlValues, OtherVariantKindsFailTheRead)
{
    const auto itemWith = [](const char* valueHex) {
        return classRecord("collectionOfValueItems", 1) + hexBytes("01000000 05000000")
            + classRecord("ctrlValueItem", 1) + hexBytes("01000000") + hexBytes(valueHex);
    };
    const struct
    {
        const char* what;
        const char* value;
        CArchiveException::Cause cause;
    } cases[] = {
        {"empty", "0000", CArchiveException::genericException},
        {"null", "0100", CArchiveException::genericException},
        {"currency", "0600 0000000000000000", CArchiveException::genericException},
        {"date", "0700 0000000000000000", CArchiveException::genericException},
        {"dispatch", "0900", CArchiveException::genericException},
        {"unknown", "0d00", CArchiveException::genericException},
        {"array of int", "0320", CArchiveException::genericException},
        {"int by reference", "0340", CArchiveException::genericException},
        {"odd text length", "0800 03000000 610062", CArchiveException::genericException},
        {"text past the end", "0800 ffffff7f 6100", CArchiveException::endOfFile},
    };
    for (const auto& c : cases) {
        collectionOfValueItems collection;
        add(collection, 1, 10);
        EXPECT_EQ(loadFailure(itemWith(c.value), [&](CArchive& ar) { collection.Serialize(ar); }), c.cause) << c.what;
        EXPECT_EQ(collection.GetItemCount(), 1) << c.what;
        EXPECT_EQ(collection.GetItem(5), nullptr) << c.what;
    }
}

TEST(SavedControlValues, ClassRecordMustNameTheCollectionItself)
{
    collectionOfValueItems plain;
    add(plain, 1, 1);
    collectionOfValueItemForDialog dialog;
    EXPECT_EQ(loadFailure(store(plain), [&](CArchive& ar) { dialog.Serialize(ar); }), CArchiveException::badClass);
    EXPECT_EQ(loadFailure(store(dialog), [&](CArchive& ar) { plain.Serialize(ar); }), CArchiveException::badClass);
}
