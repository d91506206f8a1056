#include "FakeValueControls.h"
#include "RiskRecordTestSupport.h"
#include "TestData.h"

#include "riskdata/collectionOfValueItemForDialog.h"

#include <cmath>

using namespace RisksAssessmentSpace;
using namespace RiskRecordTest;

namespace {

using Collection = collectionOfValueItemForDialog;

// A dialog with an edit 10, a combo box 20 (items of data 1, 2, 3), a push button 30, a check
// list 40 (items of data 1 to 6), an empty combo box 50 and a slider 60.
struct ProtocolTest : ::testing::Test
{
    void SetUp() override
    {
        controls.add(10, QStringLiteral("Edit"));
        controls.add(20, QStringLiteral("ComboBox"), {1, 2, 3});
        controls.add(30, QStringLiteral("Button"));
        controls.add(40, QStringLiteral("ListBox"), {1, 2, 3, 4, 5, 6});
        controls.add(50, QStringLiteral("ComboBox"));
        controls.add(60, QStringLiteral("QSlider"));
        values.SetDialogId(175);
        ASSERT_TRUE(values.SetDialog(&controls));
    }
    void store(quint32 id, const QVariant& value, int kind = ctrlValueItem::ComboBoxControl)
    {
        ASSERT_EQ(values.AddItem(id, &value, kind), 1);
    }
    int storedType(quint32 id) const { return values.GetItem(id)->GetValue().typeId(); }

    FakeValueControls controls;
    Collection values;
};

} // namespace

TEST_F(ProtocolTest, AFirstOpeningRegistersEachControlWithItsDefault)
{
    int number = 99;
    int flag = 99;
    int byte = 99;
    int index = 99;
    float height = 0;
    QString text = QStringLiteral("typed");
    EXPECT_FALSE(values.SyncLongValue(20, &number, 2, true));
    EXPECT_FALSE(values.SyncShortValue(30, &flag, -1, false));
    EXPECT_FALSE(values.SyncByteValue(10, &byte, 0x1FF, false));
    // Once registered, the next Sync of the id restores instead.
    EXPECT_TRUE(values.SyncFloatValue(10, &height, 200.0f, false));
    EXPECT_FALSE(values.SyncTextValue(60, &text, QStringLiteral("default")));
    // A check list answers whether it was registered.
    EXPECT_TRUE(values.SyncCheckListBox(40));
    EXPECT_FALSE(values.SyncShortValue(77, &index, 4, false));

    EXPECT_EQ(number, 2);
    EXPECT_EQ(storedType(20), QMetaType::Int);
    EXPECT_EQ(values.GetItem(20)->GetKind(), ctrlValueItem::ComboBoxControl);
    EXPECT_EQ(controls.controls[20].selected, -1) << "registering selects nothing";
    EXPECT_EQ(flag, -1);
    EXPECT_EQ(storedType(30), QMetaType::Short);
    EXPECT_EQ(values.GetItem(30)->GetKind(), ctrlValueItem::ButtonControl);
    // Only the low byte is kept.
    EXPECT_EQ(byte, 0xFF);
    EXPECT_EQ(storedType(10), QMetaType::UChar);
    EXPECT_EQ(values.GetItem(10)->GetValue(), QVariant::fromValue(quint8(0xFF)));
    EXPECT_EQ(height, 255.0f);
    // A slider keeps no value, an id the dialog lacks neither: nothing stored, arguments kept.
    EXPECT_EQ(values.GetItem(60), nullptr);
    EXPECT_EQ(text, QStringLiteral("typed"));
    EXPECT_EQ(values.GetItem(77), nullptr);
    EXPECT_EQ(index, 99);
    EXPECT_EQ(values.GetItem(40)->GetValue(), QVariant::fromValue(QList<quint32>()));
    EXPECT_EQ(values.GetItem(40)->GetKind(), ctrlValueItem::ListBoxControl);
    EXPECT_EQ(values.GetItemCount(), 4);
}

TEST_F(ProtocolTest, ATextRegistersWhatItHeldAndThenTakesTheDefault)
{
    controls.add(70, QStringLiteral("Edit"));
    QString text = QStringLiteral("held");
    EXPECT_FALSE(values.SyncTextValue(70, &text, QStringLiteral("default")));
    EXPECT_EQ(text, QStringLiteral("default"));
    EXPECT_EQ(values.GetItem(70)->GetValue(), QVariant(QStringLiteral("held")));
    QString restored;
    EXPECT_TRUE(values.SyncTextValue(70, &restored, QStringLiteral("other")));
    EXPECT_EQ(restored, QStringLiteral("held"));
}

TEST_F(ProtocolTest, LaterOpeningsRestoreAndConvert)
{
    struct Case
    {
        const char* what;
        QVariant stored;
        int asInt;
        float asFloat;
    } cases[] = {
        {"R4 truncated", QVariant::fromValue(2.9f), 2, 2.9f},
        {"R4 negative toward zero", QVariant::fromValue(-2.9f), -2, -2.9f},
        {"R8", QVariant::fromValue(7.75), 7, 7.75f},
        {"I2 sign-extended", QVariant::fromValue(qint16(-2)), -2, -2.0f},
        {"BOOL true sign-extended", QVariant(true), -1, -1.0f},
        {"BOOL false", QVariant(false), 0, 0.0f},
        {"I4", QVariant::fromValue(qint32(-70000)), -70000, -70000.0f},
        {"UI4 as unsigned", QVariant::fromValue(quint32(0xFFFFFFFFu)), -1, 4294967295.0f},
        {"I8 low 32 bits", QVariant::fromValue((qint64(1) << 40) + 5), 5, float((qint64(1) << 40) + 5)},
        {"UI8 low 32 bits", QVariant::fromValue(quint64(0x100000007ull)), 7, float(0x100000007ull)},
        {"I1 sign-extended", QVariant::fromValue(qint8(-3)), -3, -3.0f},
        {"UI1 zero-extended", QVariant::fromValue(quint8(200)), 200, 200.0f},
        {"UI2 zero-extended", QVariant::fromValue(quint16(60000)), 60000, 60000.0f},
        {"text is 0", QVariant(QStringLiteral("7")), 0, 0.0f},
        {"list is 0", QVariant::fromValue(QList<quint32>{4}), 0, 0.0f},
    };
    for (const Case& c : cases) {
        Collection stored;
        ASSERT_EQ(stored.AddItem(10, &c.stored, ctrlValueItem::EditControl), 1) << c.what;
        int number = 99;
        int shortNumber = 99;
        int byte = 99;
        float real = 99;
        float got = 99;
        EXPECT_TRUE(stored.SyncLongValue(10, &number, 5, false)) << c.what;
        EXPECT_TRUE(stored.SyncShortValue(10, &shortNumber, 5, false)) << c.what;
        EXPECT_TRUE(stored.SyncByteValue(10, &byte, 5, false)) << c.what;
        EXPECT_TRUE(stored.SyncFloatValue(10, &real, 5, false)) << c.what;
        EXPECT_TRUE(stored.GetFloatValue(10, &got, 5)) << c.what;
        EXPECT_EQ(number, c.asInt) << c.what;
        EXPECT_EQ(shortNumber, c.asInt) << c.what;
        EXPECT_EQ(byte, c.asInt) << c.what;
        EXPECT_FLOAT_EQ(real, c.asFloat) << c.what;
        EXPECT_FLOAT_EQ(got, c.asFloat) << c.what;
        // Restoring stores nothing new.
        EXPECT_EQ(stored.GetItem(10)->GetValue(), c.stored) << c.what;
    }
    float missing = 1;
    EXPECT_FALSE(values.GetFloatValue(99, &missing, 3.5f));
    EXPECT_EQ(missing, 3.5f);
}

TEST_F(ProtocolTest, ARestoredComboValueSelectsItsItem)
{
    store(20, QVariant::fromValue(2.9f));
    float value = 0;
    EXPECT_TRUE(values.SyncFloatValue(20, &value, 0, true));
    EXPECT_EQ(controls.controls[20].selected, 1) << "2.9 selects the item of data 2";

    // A value no item has: the member still gets it and the selection stays.
    Collection other;
    other.SetDialogId(175);
    other.SetDialog(&controls);
    const QVariant seven(7);
    ASSERT_EQ(other.AddItem(20, &seven, ctrlValueItem::ComboBoxControl), 1);
    int number = 0;
    EXPECT_TRUE(other.SyncLongValue(20, &number, 1, true));
    EXPECT_EQ(number, 7);
    EXPECT_EQ(controls.controls[20].selected, 1);
    EXPECT_FALSE(other.SelectComboItemByData(20, 7));
}

TEST_F(ProtocolTest, SelectingByDataNeedsAStoredComboValueOfAFilledComboBox)
{
    store(20, QVariant(3));
    store(50, QVariant(1));
    store(10, QVariant(2));
    const QVariant two(2);
    ASSERT_EQ(values.AddItem(21, &two, ctrlValueItem::EditControl), 1);
    controls.add(21, QStringLiteral("ComboBox"), {2});
    EXPECT_TRUE(values.SelectComboItemByData(20, 3));
    EXPECT_EQ(controls.controls[20].selected, 2);
    EXPECT_FALSE(values.SelectComboItemByData(50, 1)) << "empty combo box";
    EXPECT_FALSE(values.SelectComboItemByData(10, 2)) << "not a combo box";
    EXPECT_FALSE(values.SelectComboItemByData(21, 2)) << "stored as another kind";
    EXPECT_EQ(controls.controls[21].selected, -1);
    EXPECT_FALSE(values.SelectComboItemByData(22, 2)) << "nothing stored";
    controls.alive = false;
    EXPECT_FALSE(values.SelectComboItemByData(20, 1)) << "dialog gone";
    EXPECT_EQ(controls.controls[20].selected, 2);
}

TEST_F(ProtocolTest, ACheckListTicksTheStoredItemsAndKeepsTheOthers)
{
    controls.controls[40].checked[0] = true;
    store(40, QVariant::fromValue(QList<quint32>{3, 5, 9}), ctrlValueItem::ListBoxControl);
    EXPECT_TRUE(values.SyncCheckListBox(40));
    EXPECT_EQ(controls.controls[40].checked, (QList<bool>{true, false, true, false, true, false}));
    // A list without items, and a stored value that is no list, restore nothing but still count.
    controls.add(41, QStringLiteral("ListBox"));
    store(41, QVariant::fromValue(QList<quint32>{1}), ctrlValueItem::ListBoxControl);
    EXPECT_TRUE(values.SyncCheckListBox(41));
    controls.add(42, QStringLiteral("ListBox"), {1, 2});
    store(42, QVariant(1), ctrlValueItem::ListBoxControl);
    EXPECT_TRUE(values.SyncCheckListBox(42));
    EXPECT_EQ(controls.controls[42].checked, (QList<bool>{false, false}));
}

TEST_F(ProtocolTest, UpdatesReplaceOnlyRegisteredValues)
{
    int number = 0;
    values.SyncLongValue(20, &number, 1, true);
    values.SyncShortValue(30, &number, 0, false);
    values.SyncCheckListBox(40);
    EXPECT_TRUE(values.UpdateValue(20, QVariant(3)));
    EXPECT_TRUE(values.UpdateShortValue(30, 1));
    EXPECT_TRUE(values.UpdateListValue(40, {2, 4}));
    EXPECT_EQ(values.GetItem(20)->GetValue(), QVariant(3));
    EXPECT_EQ(values.GetItem(30)->GetValue(), QVariant::fromValue(qint16(1)));
    EXPECT_EQ(values.GetItem(40)->GetValue(), QVariant::fromValue(QList<quint32>{2, 4}));
    EXPECT_EQ(values.GetItem(20)->GetKind(), ctrlValueItem::ComboBoxControl) << "the kind stays";

    EXPECT_FALSE(values.UpdateValue(10, QVariant(5)));
    EXPECT_FALSE(values.UpdateShortValue(11, 5));
    EXPECT_FALSE(values.UpdateListValue(12, {1}));
    EXPECT_FALSE(values.UpdateValue(20, QVariant())) << "an empty value is never stored";
    EXPECT_EQ(values.GetItem(20)->GetValue(), QVariant(3));
    EXPECT_EQ(values.GetItemCount(), 3);
}

TEST_F(ProtocolTest, RegisteringNeedsALivingDialogAndAStorableValue)
{
    EXPECT_FALSE(values.AddControlValue(10, QVariant()));
    EXPECT_TRUE(values.AddControlValue(10, QVariant(1)));
    EXPECT_FALSE(values.AddControlValue(10, QVariant(2))) << "id taken";
    EXPECT_EQ(values.GetItem(10)->GetValue(), QVariant(1));
    controls.alive = false;
    int number = 5;
    EXPECT_FALSE(values.SyncLongValue(20, &number, 1, false));
    EXPECT_EQ(number, 5);
    EXPECT_EQ(values.GetItem(20), nullptr);

    EXPECT_FALSE(values.SetDialog(nullptr));
    EXPECT_EQ(values.GetDialog(), nullptr);
    EXPECT_EQ(values.GetDialogId(), 0u);
    EXPECT_FALSE(values.AddControlValue(20, QVariant(1)));
}

TEST_F(ProtocolTest, KindsByClassName)
{
    const std::pair<const char*, int> kinds[] = {
        {"Button", 0}, {"Edit", 1}, {"ListBox", 2}, {"ComboBox", 3}, {"SysIPAddress32", 5},
        {"button", -1}, {"ComboBoxEx32", -1}, {"", -1},
    };
    for (const auto& [name, kind] : kinds)
        EXPECT_EQ(Collection::GetControlKind(QString::fromLatin1(name)), kind) << name;
}

TEST_F(ProtocolTest, AnotherDialogsValuesComeAsACopyWithItsId)
{
    Collection nested;
    const QVariant one(1);
    nested.AddItem(7, &one, ctrlValueItem::EditControl);
    ASSERT_EQ(values.SetSubCollection(120, &nested), 1);
    const Collection copy = values.GetSubCollection(120);
    EXPECT_EQ(copy.GetDialogId(), 120u);
    EXPECT_EQ(copy.GetItem(7)->GetValue(), one);
    const Collection none = values.GetSubCollection(121);
    EXPECT_EQ(none.GetDialogId(), 121u);
    EXPECT_EQ(none.GetItemCount(), 0);
}

TEST(CalculatorValuesFixture, ReadsAndWritesBackTheSameBytes)
{
    const QByteArray bytes = fileBytes(testDataPath(QStringLiteral("riskdata/calculator-values-checklist.bin")));
    ASSERT_FALSE(bytes.isEmpty());
    Collection read;
    load(bytes, read);
    EXPECT_EQ(read.GetDialogId(), 175u);
    EXPECT_EQ(read.GetItemCount(), 8);
    EXPECT_EQ(read.GetItem(1071)->GetValue(), QVariant::fromValue(200.0f));
    EXPECT_EQ(read.GetItem(1072)->GetValue(), QVariant(3));
    EXPECT_EQ(read.GetItem(1080)->GetValue(), QVariant::fromValue(QList<quint32>{3, 5}));
    EXPECT_EQ(read.GetItem(1080)->GetKind(), ctrlValueItem::ListBoxControl);
    EXPECT_EQ(read.GetItem(1090)->GetValue(), QVariant::fromValue(qint16(-1)));
    EXPECT_EQ(read.GetItem(1100)->GetValue(), QVariant(QStringLiteral("Zone \u00fc")));
    EXPECT_EQ(read.GetItem(1101)->GetValue(), QVariant::fromValue(quint8(1)));
    const Collection nested = read.GetSubCollection(120);
    EXPECT_EQ(nested.GetItem(1549)->GetValue(), QVariant::fromValue(QList<quint32>()));
    EXPECT_EQ(store(read).toHex(' '), bytes.toHex(' '));
}

TEST(CalculatorValuesFixture, ATruncatedCopyFailsAndChangesNothing)
{
    const QByteArray bytes = fileBytes(testDataPath(QStringLiteral("riskdata/calculator-values-checklist.bin")));
    ASSERT_FALSE(bytes.isEmpty());
    for (qsizetype length = 0; length < bytes.size(); ++length) {
        Collection held;
        held.SetDialogId(9);
        const QVariant kept(42);
        ASSERT_EQ(held.AddItem(1, &kept, ctrlValueItem::EditControl), 1);
        EXPECT_NE(loadFailure(bytes.left(length), [&](CArchive& ar) { held.Serialize(ar); }), CArchiveException::none)
            << length;
        EXPECT_EQ(held.GetDialogId(), 9u) << length;
        EXPECT_EQ(held.GetItemCount(), 1) << length;
        EXPECT_EQ(held.GetItem(1)->GetValue(), kept) << length;
    }
}

TEST(CalculatorValuesFixture, AListCountBeyondTheBytesLeftFailsBeforeReading)
{
    QByteArray bytes = fileBytes(testDataPath(QStringLiteral("riskdata/calculator-values-checklist.bin")));
    const qsizetype at = bytes.indexOf(hexBytes("1320 02000000"));
    ASSERT_GT(at, 0);
    bytes.replace(at + 2, 4, hexBytes("ffffff7f"));
    Collection held;
    EXPECT_EQ(loadFailure(bytes, [&](CArchive& ar) { held.Serialize(ar); }), CArchiveException::endOfFile);
    EXPECT_EQ(held.GetItemCount(), 0);
}
