// The property grid's row kinds: number formats, pictures, check boxes, drop-downs with item
// data and dialog rows, driven through the grid as the user drives them.
#include "tests/support/MouseInput.h"

#include "controls/CMFCPropertyGridCtrl.h"
#include "layoutui/CComboBoxExProp.h"
#include "layoutui/CCustomDlgProp.h"
#include "layoutui/CMFCPropertyGridChNumber.h"
#include "layoutui/CMFCPropertyGridImage.h"
#include "layoutui/CMFCPropertyGridNumbers.h"
#include "layoutui/CMFCPropertyGridPropertyBase.h"
#include "layoutui/CMFCPropertyGridPropertyEx.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

using CustomUICtrls::CMFCPropertyGridCtrl;
using CustomUICtrls::CMFCPropertyGridProperty;
using namespace PropertyPanels;

namespace {

// A grid that accepts or refuses every value and notes what it was told.
class RecordingPropertyGrid : public CMFCPropertyGridCtrl
{
public:
    RecordingPropertyGrid()
    {
        resize(400, 300);
        show();
    }
    bool accept = true;
    int validations = 0;
    std::vector<QVariant> changes;
    // The drop-down's item data while the change is reported.
    std::vector<quint32> selectedData;

    bool ValidateItemData(CMFCPropertyGridProperty*) override
    {
        ++validations;
        return accept;
    }
    void OnPropertyChanged(CMFCPropertyGridProperty* row) override
    {
        changes.push_back(row->GetValue());
        if (auto* combo = dynamic_cast<CComboBoxExProp*>(row))
            selectedData.push_back(combo->GetSelItemData());
    }

    // A group holding the row, laid out and made current.
    template <class Row>
    Row* add(Row* row)
    {
        auto* group = new CMFCPropertyGridPropertyBase(QStringLiteral("group"));
        AddProperty(group);
        group->AddSubItem(row);
        group->Expand(true);
        setCurrentItem(row);
        return row;
    }
    QPoint valuePoint(const CMFCPropertyGridProperty* row, int x = 20) const
    {
        const QRect rect = row->GetValueRect();
        return QPoint(rect.left() + x, rect.center().y());
    }
    void click(const CMFCPropertyGridProperty* row, int x = 20)
    {
        QTest::mouseClick(viewport(), Qt::LeftButton, Qt::NoModifier, valuePoint(row, x));
    }
    // Opens the row's edit, types the text and presses Enter; false when no edit opened.
    bool type(CMFCPropertyGridProperty* row, const QString& text)
    {
        click(row);
        auto* edit = qobject_cast<QLineEdit*>(row->GetInPlaceWidget());
        if (!edit)
            return false;
        edit->setText(text);
        QTest::keyClick(edit, Qt::Key_Return);
        // The view takes an edit ended by Enter in its next event round.
        QCoreApplication::processEvents();
        return true;
    }
};

// The picture rows' texts are process-wide: each test leaves them as it found them.
class PictureTexts
{
public:
    PictureTexts() : m_yes(CMFCPropertyGridImage::m_strYes), m_no(CMFCPropertyGridImage::m_strNo) {}
    ~PictureTexts() { CMFCPropertyGridImage::SetValuesForDisplay(m_yes, m_no); }

private:
    QString m_yes, m_no;
};

struct FormatCase
{
    const char* name;
    QVariant value;
    QString numbers;
    QString channel;
};

TEST(PropertyGridRows, NumbersAndChannelsHaveFixedFormats)
{
    const FormatCase cases[] = {
        {"short", QVariant::fromValue<short>(-7), "-7", "-7"},
        {"long", QVariant(123456), "123456", "123456"},
        {"no channel", QVariant(-1), "-1", ""},
        {"channel 0", QVariant(0), "0", "0"},
        {"float", QVariant(1.5f), "1.500000", "1.500000"},
        {"double", QVariant(0.25), "0.25", "0.25"},
        {"byte", QVariant::fromValue<uchar>('A'), "A", "A"},
        {"zero byte", QVariant::fromValue<uchar>(0), "", ""},
        {"unsigned short", QVariant::fromValue<ushort>(65535), "65535", "65535"},
        {"unsigned", QVariant(4000000000u), "4000000000", "4000000000"},
        {"text", QVariant(QStringLiteral("-1")), "*** error ***", "*** error ***"},
        {"boolean", QVariant(true), "*** error ***", "*** error ***"},
    };
    for (const FormatCase& c : cases) {
        CMFCPropertyGridNumbers numbers(QStringLiteral("n"), c.value);
        CMFCPropertyGridChNumber channel(QStringLiteral("c"), c.value);
        EXPECT_EQ(numbers.FormatProperty(), c.numbers) << c.name;
        EXPECT_EQ(channel.FormatProperty(), c.channel) << c.name;
    }
}

TEST(PropertyGridRows, AValueListGroupJoinsTheValuesOfItsRows)
{
    CMFCPropertyGridNumbers list(QStringLiteral("list"), 0, true);
    list.AddSubItem(new CMFCPropertyGridNumbers(QStringLiteral("a"), QVariant(1)));
    list.AddSubItem(new CMFCPropertyGridChNumber(QStringLiteral("b"), QVariant(-1)));
    list.AddSubItem(new CMFCPropertyGridNumbers(QStringLiteral("c"), QVariant(3)));
    EXPECT_EQ(list.FormatProperty(), "1, , 3");
}

TEST(PropertyGridRows, AGroupGivesItsLastRow)
{
    CMFCPropertyGridPropertyBase group(QStringLiteral("group"));
    EXPECT_EQ(group.GetLastSubItem(), nullptr);
    auto* first = new CMFCPropertyGridProperty(QStringLiteral("a"), QVariant(1));
    auto* last = new CMFCPropertyGridProperty(QStringLiteral("b"), QVariant(2));
    group.AddSubItem(first);
    EXPECT_EQ(group.GetLastSubItem(), first);
    group.AddSubItem(last);
    EXPECT_EQ(group.GetLastSubItem(), last);
}

TEST(PropertyGridRows, APictureRowShowsWhetherAPathIsSetNeverThePath)
{
    PictureTexts restore;
    RecordingPropertyGrid grid;
    auto* row = grid.add(new CMFCPropertyGridImage(QStringLiteral("picture"), true, QString()));
    CMFCPropertyGridImage::SetValuesForDisplay(QString(), QString());
    EXPECT_EQ(row->GetDisplayText(), "") << "untranslated";
    CMFCPropertyGridImage::SetValuesForDisplay(QStringLiteral("Ja"), QStringLiteral("Nein"));
    EXPECT_EQ(row->GetDisplayText(), "Nein");
    row->SetValue(QVariant(QStringLiteral("/pictures/machine.png")));
    EXPECT_EQ(row->GetDisplayText(), "Ja");
    EXPECT_FALSE(row->HasValueField());
    EXPECT_TRUE(row->HasButton());
}

TEST(PropertyGridRows, APictureChosenBehindTheButtonIsTakenThroughTheGrid)
{
    RecordingPropertyGrid grid;
    auto* row = grid.add(new CMFCPropertyGridImage(QStringLiteral("picture"), true, QStringLiteral("old.png"),
                                                   QString(), 2, QStringLiteral("Pictures|*.png||")));
    CMFCPropertyGridCtrl::FileRequest asked;
    QString answer;
    grid.SetFileChooser([&](const CMFCPropertyGridCtrl::FileRequest& request, QWidget*) {
        asked = request;
        return answer;
    });

    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, row->GetButtonRect().center());
    EXPECT_EQ(asked.fileName, "old.png");
    EXPECT_TRUE(asked.open);
    EXPECT_EQ(asked.flags, 2u);
    EXPECT_EQ(row->GetValue().toString(), "old.png") << "Cancel keeps the path";
    EXPECT_TRUE(grid.changes.empty());

    answer = QStringLiteral("new.png");
    EXPECT_TRUE(row->OnDblClk(grid.valuePoint(row)));
    EXPECT_EQ(row->GetValue().toString(), "new.png");
    ASSERT_EQ(grid.changes.size(), 1u);
    EXPECT_TRUE(row->IsModified());

    grid.accept = false;
    answer = QStringLiteral("refused.png");
    row->OnDblClk(grid.valuePoint(row));
    EXPECT_EQ(row->GetValue().toString(), "new.png") << "a refused path is not taken";
    EXPECT_EQ(grid.changes.size(), 1u);
}

TEST(PropertyGridRows, ABooleanRowTogglesWithoutAnEditor)
{
    RecordingPropertyGrid grid;
    grid.SetBoolLabels(QStringLiteral("Yes"), QStringLiteral("No"));
    auto* row = grid.add(new CMFCPropertyGridPropertyEx(QStringLiteral("excluded"), QVariant(false)));
    EXPECT_FALSE(row->HasButton());
    EXPECT_EQ(row->FormatProperty(), "No");

    QTest::keyClick(&grid, Qt::Key_Space);
    EXPECT_EQ(row->GetValue(), QVariant(true));
    EXPECT_EQ(grid.GetEditedProperty(), nullptr);
    EXPECT_EQ(grid.findChild<QLineEdit*>(), nullptr) << "no edit box";

    const QRect box = row->GetCheckRect(row->GetValueRect());
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, box.center());
    EXPECT_EQ(row->GetValue(), QVariant(false)) << "a click on the box";
    grid.click(row, box.width() + 40);
    EXPECT_EQ(row->GetValue(), QVariant(false)) << "a click beside the box";
    EXPECT_EQ(grid.findChild<QLineEdit*>(), nullptr);

    EXPECT_TRUE(row->OnDblClk(grid.valuePoint(row, box.width() + 40)));
    EXPECT_EQ(row->GetValue(), QVariant(true)) << "a double click";
    // The toggle is reported without validation.
    EXPECT_EQ(grid.changes, (std::vector<QVariant>{QVariant(true), QVariant(false), QVariant(true)}));
    EXPECT_EQ(grid.validations, 0);
}

TEST(PropertyGridRows, ANumberRowOfTheCheckBoxKindIsEditedAsText)
{
    RecordingPropertyGrid grid;
    auto* row = grid.add(new CMFCPropertyGridPropertyEx(QStringLiteral("count"), QVariant(4)));
    QTest::keyClick(&grid, Qt::Key_Space);
    EXPECT_EQ(row->GetValue(), QVariant(4));
    ASSERT_TRUE(grid.type(row, QStringLiteral("9")));
    EXPECT_EQ(row->GetValue(), QVariant(9));
    EXPECT_EQ(grid.changes, std::vector<QVariant>{QVariant(9)});
}

TEST(PropertyGridRows, TheKeyboardOpensTheEditorOfTheCurrentRow)
{
    RecordingPropertyGrid grid;
    auto* row = grid.add(new CMFCPropertyGridProperty(QStringLiteral("x"), QVariant(3)));
    grid.setFocus();
    QTest::keyClick(&grid, Qt::Key_F2);
    auto* edit = qobject_cast<QLineEdit*>(row->GetInPlaceWidget());
    ASSERT_NE(edit, nullptr);
    edit->setText(QStringLiteral("8"));
    QTest::keyClick(edit, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(row->GetValue(), QVariant(8));
}

TEST(PropertyGridRows, OptionsStayParallelToTheirPicturesIndentsAndData)
{
    CComboBoxExProp row(QStringLiteral("zone"), QString());
    EXPECT_TRUE(row.AddOption(QStringLiteral("A1 - Press"), 3, 0, 11));
    EXPECT_TRUE(row.AddOption(QStringLiteral("A2 - Robot"), 4, 1, 12));
    EXPECT_FALSE(row.AddOption(QStringLiteral("A1 - Press"), 5, 2, 13)) << "listed once";
    EXPECT_EQ(row.GetOptionCount(), 2);
    EXPECT_EQ(row.GetImages(), (std::vector<int>{3, 4}));
    EXPECT_EQ(row.GetIndents(), (std::vector<int>{0, 1}));
    EXPECT_EQ(row.GetItemData(), (std::vector<quint32>{11, 12}));
    EXPECT_EQ(row.GetSelItemData(), CComboBoxExProp::NoItemData) << "no drop-down open";
    row.RemoveAllOptions();
    EXPECT_EQ(row.GetOptionCount(), 0);
    EXPECT_TRUE(row.GetImages().empty() && row.GetIndents().empty() && row.GetItemData().empty());
}

TEST(PropertyGridRows, ADropDownOpensOnlyForARowTheGridAccepts)
{
    RecordingPropertyGrid grid;
    auto* row = grid.add(new CComboBoxExProp(QStringLiteral("PLC"), QString()));
    row->AddOption(QStringLiteral("0001 - Main"), 0, 0, 1);
    row->AddOption(QStringLiteral("0002 - Line"), 0, 0, 2);

    grid.accept = false;
    grid.click(row);
    EXPECT_EQ(grid.findChild<QComboBox*>(), nullptr);
    EXPECT_EQ(grid.GetEditedProperty(), nullptr);

    grid.accept = true;
    grid.click(row);
    auto* combo = qobject_cast<QComboBox*>(row->GetInPlaceWidget());
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->objectName(), "3");
    EXPECT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->currentIndex(), -1) << "nothing preselected";
    EXPECT_EQ(combo->itemData(1).toUInt(), 2u);
    combo->setCurrentIndex(1);
    emit combo->activated(1);
    EXPECT_EQ(row->GetValue().toString(), "0002 - Line");
    EXPECT_EQ(grid.selectedData, std::vector<quint32>{2u}) << "the item data while the change is reported";
}

TEST(PropertyGridRows, AnEmptyDropDownThatMayNotBeEditedNeverOpens)
{
    RecordingPropertyGrid grid;
    auto* row = grid.add(new CComboBoxExProp(QStringLiteral("zone"), QString()));
    row->AllowEdit(false);
    grid.click(row);
    EXPECT_EQ(row->GetInPlaceWidget(), nullptr);
    EXPECT_EQ(grid.findChild<QLineEdit*>(), nullptr);
}

// A dialog row that counts its dialogs.
class CountingDlgProp : public CCustomDlgProp
{
public:
    using CCustomDlgProp::CCustomDlgProp;
    int dialogs = 0;
    void OnClickButton(const QPoint&) override { ++dialogs; }
};

TEST(PropertyGridRows, ADialogRowOpensItsDialogOnClicksAndIsNeverTyped)
{
    RecordingPropertyGrid grid;
    auto* row = grid.add(new CountingDlgProp(QStringLiteral("type"), QVariant(QStringLiteral("Contactor"))));
    grid.click(row);
    EXPECT_EQ(row->dialogs, 1);
    EXPECT_TRUE(row->OnDblClk(grid.valuePoint(row)));
    EXPECT_EQ(row->dialogs, 2);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, row->GetButtonRect().center());
    EXPECT_EQ(row->dialogs, 3);
    EXPECT_EQ(grid.findChild<QLineEdit*>(), nullptr);
    bool defaultFormat = false;
    std::unique_ptr<QWidget> edit(row->CreateInPlaceEdit(QRect(0, 0, 50, 20), defaultFormat));
    EXPECT_TRUE(qobject_cast<QLineEdit*>(edit.get())->isReadOnly());
}

TEST(PropertyGridRows, ATypedValueIsValidatedBeforeItIsTaken)
{
    RecordingPropertyGrid grid;
    auto* row = grid.add(new CMFCPropertyGridProperty(QStringLiteral("x"), QVariant(10)));
    struct Case
    {
        const char* typed;
        bool accept;
        QVariant shown;
        size_t changes;
    };
    const Case cases[] = {{"12", true, QVariant(12), 1}, {"abc", true, QVariant(12), 1},
                          {"15", false, QVariant(12), 1}, {"12", true, QVariant(12), 1}};
    for (const Case& c : cases) {
        grid.accept = c.accept;
        ASSERT_TRUE(grid.type(row, QString::fromLatin1(c.typed))) << c.typed;
        EXPECT_EQ(row->GetValue(), c.shown) << c.typed;
        EXPECT_EQ(grid.changes.size(), c.changes) << c.typed;
    }
}

} // namespace

namespace {

// The row's value drawn into a white picture of the grid's value rectangle size.
QImage drawnValue(CMFCPropertyGridProperty& row)
{
    QImage picture(160, 20, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    row.OnDrawValue(&painter, picture.rect());
    return picture;
}

TEST(PropertyGridRows, APictureRowNeverDrawsItsPath)
{
    PictureTexts restore;
    CMFCPropertyGridImage::SetValuesForDisplay(QStringLiteral("Yes"), QStringLiteral("No"));
    RecordingPropertyGrid grid;
    auto* row = grid.add(new CMFCPropertyGridImage(QStringLiteral("picture"), true, QString()));
    const QImage none = drawnValue(*row);
    row->SetValue(QVariant(QStringLiteral("/a/short.png")));
    const QImage first = drawnValue(*row);
    row->SetValue(QVariant(QStringLiteral("/another/much/longer/path/to/a/picture.bmp")));
    EXPECT_EQ(drawnValue(*row), first) << "the same yes text for any path";
    EXPECT_NE(first, none);
    EXPECT_FALSE(row->IsValueTextCut());
}

TEST(PropertyGridRows, ACheckBoxIsDrawnTickedOnlyForTrue)
{
    RecordingPropertyGrid grid;
    grid.SetBoolLabels(QStringLiteral("Yes"), QStringLiteral("Yes"));
    auto* row = grid.add(new CMFCPropertyGridPropertyEx(QStringLiteral("excluded"), QVariant(false)));
    const QImage unticked = drawnValue(*row);
    row->SetValue(QVariant(true));
    const QImage ticked = drawnValue(*row);
    // Both labels read alike: only the box differs.
    const QRect box = row->GetCheckRect(QRect(0, 0, 160, 20));
    EXPECT_NE(ticked.copy(box), unticked.copy(box));
    EXPECT_EQ(ticked.copy(QRect(box.right() + 1, 0, 160 - box.right() - 1, 20)),
              unticked.copy(QRect(box.right() + 1, 0, 160 - box.right() - 1, 20)));
}

} // namespace
