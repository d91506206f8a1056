#include "PLPagesTestHost.h"

#include "controls/CListCtrlEx.h"
#include "plcalc/BElement.h"
#include "plcalc/diagram/CPLDiagramData.h"
#include "plcalc/pages/CEN1394_C1Dlg.h"
#include "plcalc/pages/CElementMTTFdDlg.h"
#include "plcalc/pages/CSFSTotalNop.h"
#include "platform/MessageBoxStyles.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

using namespace PerformanceLevelCalculation;

namespace {

const QString MTTFdError = QStringLiteral("MTTFd should be a real possitive number greater than or equal to 3.");

// Types the text into the entry and leaves it.
void enter(QWidget* root, int id, const QString& entry)
{
    auto* edit = Ctrl<QLineEdit>(root, id);
    edit->setText(entry);
    emit edit->editingFinished();
}

BElement b10dElement(double b10d, double processCycles)
{
    BElement element;
    element.SetName(QStringLiteral("K1"));
    element.SetMTTFdFrom(ElementMTTFdFromB10d);
    element.SetB10d(b10d);
    element.SetProcCycles(processCycles);
    return element;
}

// Element 1 is used by the functions 12 (Nop 0) and 3 (Nop 1000); element 2 by nobody.
class TotalNopModel
{
public:
    CPLDiagramData model;

    TotalNopModel()
    {
        for (long id : {1, 2})
            model.GetMapOfElements()[id] = BElement();
        SubsistemaPLGfx& subsystem = model.GetMapOfSubsystems()[5];
        BloquePLGfx block;
        block.AddElementRefToBl(1);
        subsystem.GetFirstChannelGfx()->AddBlock(block);
        addFunction(12, QStringLiteral("Guard door"), 0);
        addFunction(3, QStringLiteral("Light curtain"), 1000);
    }

    void addFunction(long id, const QString& name, double nop)
    {
        FuncDataPLGfx& function = model.GetSafetyFunctionMap()[id];
        function.SetName(name);
        function.SetNop(nop);
        function.GetPLGfxSubsystems()->IdRefAdd(5);
    }
};

QStringList column(CustomUICtrls::CListCtrlEx* list, int column)
{
    QStringList texts;
    for (int row = 0; row < list->GetItemCount(); ++row)
        texts << list->GetItemText(row, column);
    return texts;
}

QColor background(CustomUICtrls::CListCtrlEx* list, int row, int column)
{
    return list->model()->index(row, column).data(Qt::BackgroundRole).value<QBrush>().color();
}

class ElementMTTFdPage : public ::testing::Test
{
protected:
    PLPagesTestHost app;
};

TEST_F(ElementMTTFdPage, NewElementGetsTheFITOfItsMTTFd)
{
    BElement element;
    element.SetName(QStringLiteral("S1"));
    CElementMTTFdDlg page(&element, 1, 1);
    page.show();
    EXPECT_EQ(page.windowTitle(), QStringLiteral("Element MTTFd (S1)"));
    EXPECT_DOUBLE_EQ(element.GetDFT(), 38051.75);
    EXPECT_EQ(ShownText(&page, 1312), QStringLiteral("38051.75"));
    EXPECT_EQ(ShownText(&page, 1050), QStringLiteral("3.00"));
    EXPECT_EQ(ShownText(&page, 1052), QStringLiteral("Low"));
    EXPECT_TRUE(Ctrl<QRadioButton>(&page, 1115)->isChecked());
    EXPECT_TRUE(app.boxes.empty());
}

TEST_F(ElementMTTFdPage, DirectMTTFdBelowThreeIsRaisedWithAMessage)
{
    BElement element;
    element.SetMTTFdDirect(50);
    element.SetDFT(2283.105);
    CElementMTTFdDlg page(&element, 1, 1);
    page.show();
    enter(&page, 1050, QStringLiteral("2"));
    EXPECT_DOUBLE_EQ(element.GetMTTFdDirect(), 3);
    EXPECT_EQ(ShownText(&page, 1050), QStringLiteral("3.00"));
    EXPECT_EQ(ShownText(&page, 1312), QStringLiteral("38051.75"));
    EXPECT_DOUBLE_EQ(element.GetDFT(), 38051.75);
    ASSERT_EQ(app.prompts(), std::vector<QString>{MTTFdError});
    EXPECT_TRUE(app.boxes[0].style & MsgBox::MB_ICONERROR);

    // Text that is no number is refused: the value stays and is shown again.
    enter(&page, 1050, QStringLiteral("abc"));
    EXPECT_DOUBLE_EQ(element.GetMTTFdDirect(), 3);
    EXPECT_EQ(ShownText(&page, 1050), QStringLiteral("3.00"));
    EXPECT_EQ(app.boxes.size(), 1u);

    enter(&page, 1050, QStringLiteral("100"));
    EXPECT_DOUBLE_EQ(element.GetMTTFdDirect(), 100);
    EXPECT_EQ(ShownText(&page, 1312), QStringLiteral("1141.55"));
    EXPECT_EQ(ShownText(&page, 1048), QStringLiteral("10.00"));
    EXPECT_EQ(ShownText(&page, 1052), QStringLiteral("High"));
}

TEST_F(ElementMTTFdPage, FITGivesTheMTTFdWithTheSameLowerBound)
{
    BElement element;
    CElementMTTFdDlg page(&element, 1, 1);
    page.show();
    enter(&page, 1312, QStringLiteral("11415.525"));
    EXPECT_FLOAT_EQ(float(element.GetDFT()), 11415.525f);
    EXPECT_EQ(ShownText(&page, 1050), QStringLiteral("10.00"));
    EXPECT_DOUBLE_EQ(element.GetMTTFdDirect(), 10);
    EXPECT_EQ(ShownText(&page, 1052), QStringLiteral("Medium"));
    EXPECT_TRUE(app.boxes.empty());

    enter(&page, 1312, QStringLiteral("114155.25"));
    EXPECT_DOUBLE_EQ(element.GetMTTFdDirect(), 3);
    EXPECT_DOUBLE_EQ(element.GetDFT(), 38051.75);
    EXPECT_EQ(ShownText(&page, 1050), QStringLiteral("3.00"));
    EXPECT_EQ(ShownText(&page, 1312), QStringLiteral("38051.75"));
    EXPECT_EQ(app.prompts(), std::vector<QString>{MTTFdError});

    // Zero and text are no rate: the stored one stays.
    for (const char* refused : {"0", "x"}) {
        enter(&page, 1312, QString::fromLatin1(refused));
        EXPECT_DOUBLE_EQ(element.GetDFT(), 38051.75) << refused;
        EXPECT_EQ(ShownText(&page, 1312), QStringLiteral("38051.75")) << refused;
    }
}

TEST_F(ElementMTTFdPage, B10dAndOperationsGiveT10dAndMTTFd)
{
    BElement element = b10dElement(0, 10000);
    CElementMTTFdDlg page(&element, 1, 1);
    page.show();
    EXPECT_TRUE(Ctrl<QRadioButton>(&page, 1116)->isChecked());
    Ctrl<QLineEdit>(&page, 1318)->setText(QStringLiteral("200000"));
    EXPECT_DOUBLE_EQ(element.GetB10d(), 200000);
    EXPECT_EQ(ShownText(&page, 1059), QStringLiteral("10000.00"));
    EXPECT_EQ(ShownText(&page, 1048), QStringLiteral("20.00"));
    EXPECT_EQ(ShownText(&page, 1143), QStringLiteral("200.00"));
    EXPECT_DOUBLE_EQ(element.GetMTTFdB10d(), 200);
    EXPECT_EQ(ShownText(&page, 1042), QStringLiteral("High"));

    // The process cycles move Nop, T10d and the MTTFd together.
    Ctrl<QLineEdit>(&page, 3117)->setText(QStringLiteral("40000"));
    EXPECT_DOUBLE_EQ(element.GetProcCycles(), 40000);
    EXPECT_EQ(ShownText(&page, 1059), QStringLiteral("40000.00"));
    EXPECT_EQ(ShownText(&page, 1048), QStringLiteral("5.00"));
    EXPECT_EQ(ShownText(&page, 1143), QStringLiteral("50.00"));
    EXPECT_DOUBLE_EQ(element.GetMTTFdB10d(), 50);

    // No operations: nothing to derive, nothing stored.
    Ctrl<QLineEdit>(&page, 3117)->setText(QStringLiteral("0"));
    EXPECT_EQ(ShownText(&page, 1048), QStringLiteral("ERROR"));
    EXPECT_EQ(ShownText(&page, 1143), QStringLiteral("ERROR"));
    EXPECT_DOUBLE_EQ(element.GetMTTFdB10d(), 50);

    // A count with more digits than the field's two decimals shows them all.
    Ctrl<QLineEdit>(&page, 3117)->setText(QStringLiteral("40000.125"));
    EXPECT_EQ(ShownText(&page, 1059), QStringLiteral("40000.125"));
}

TEST_F(ElementMTTFdPage, LevelBoundsOfTheMTTFdFromB10d)
{
    BElement element = b10dElement(0, 1000);
    CElementMTTFdDlg page(&element, 1, 1);
    page.show();
    const struct
    {
        const char* b10d;
        const char* level;
    } cases[] = {{"299", "Invalid"}, {"300", "Low"}, {"999", "Low"}, {"1000", "Medium"}, {"2999", "Medium"}, {"3000", "High"}};
    for (const auto& c : cases) {
        Ctrl<QLineEdit>(&page, 1318)->setText(QString::fromLatin1(c.b10d));
        EXPECT_EQ(ShownText(&page, 1042), QString::fromLatin1(c.level)) << c.b10d;
    }
}

TEST_F(ElementMTTFdPage, ModeRulesAndFaultExclusion)
{
    BElement element;
    element.SetFaultExclusion(1);
    CElementMTTFdDlg page(&element, 1, 1);
    page.show();
    EXPECT_TRUE(Ctrl<QCheckBox>(&page, 1053)->isChecked());
    EXPECT_FALSE(Ctrl<QWidget>(&page, 1050)->isEnabled());
    EXPECT_FALSE(Ctrl<QWidget>(&page, 1312)->isEnabled());
    for (int id : {1318, 1048, 3117, 1143})
        EXPECT_FALSE(Ctrl<QWidget>(&page, id)->isEnabled()) << id;

    Ctrl<QCheckBox>(&page, 1053)->click();
    EXPECT_EQ(element.IsFaultExclusion(), 0);
    EXPECT_TRUE(Ctrl<QWidget>(&page, 1050)->isEnabled());
    Ctrl<QCheckBox>(&page, 1053)->click();
    EXPECT_EQ(element.IsFaultExclusion(), 1);

    // An MTTFd from B10d is never a fault exclusion.
    Ctrl<QRadioButton>(&page, 1116)->click();
    EXPECT_EQ(element.GetMTTFdFrom(), ElementMTTFdFromB10d);
    EXPECT_EQ(element.IsFaultExclusion(), 0);
    EXPECT_FALSE(Ctrl<QCheckBox>(&page, 1053)->isChecked());
    for (int id : {1050, 1312, 1053})
        EXPECT_FALSE(Ctrl<QWidget>(&page, id)->isEnabled()) << id;
    for (int id : {1318, 1048, 3117, 1143})
        EXPECT_TRUE(Ctrl<QWidget>(&page, id)->isEnabled()) << id;
    EXPECT_EQ(ShownText(&page, 1048), QStringLiteral("ERROR")); // no operations yet

    Ctrl<QRadioButton>(&page, 1115)->click();
    EXPECT_EQ(element.GetMTTFdFrom(), ElementMTTFdDirect);
    EXPECT_TRUE(Ctrl<QWidget>(&page, 1050)->isEnabled());
    EXPECT_EQ(ShownText(&page, 1048), QStringLiteral("0.30"));
}

TEST_F(ElementMTTFdPage, PeriodIsStoredInWholeYears)
{
    BElement element;
    CElementMTTFdDlg page(&element, 1, 1);
    page.show();
    EXPECT_EQ(ShownText(&page, 1046), QStringLiteral("20"));
    Ctrl<QLineEdit>(&page, 1046)->setText(QStringLiteral("15"));
    EXPECT_DOUBLE_EQ(element.GetMT(), 15);
    for (const char* refused : {"15.5", "-3", "y"}) {
        Ctrl<QLineEdit>(&page, 1046)->setText(QString::fromLatin1(refused));
        EXPECT_DOUBLE_EQ(element.GetMT(), 15) << refused;
    }
}

TEST_F(ElementMTTFdPage, SafetyFunctionPartFollowsTheFlagAndTheModelId)
{
    TotalNopModel model;
    BElement element;
    CElementMTTFdDlg alone(&element, 1, 1);
    alone.show();
    EXPECT_FALSE(Ctrl<QPushButton>(&alone, 3100)->isEnabled());
    EXPECT_FALSE(Ctrl<QWidget>(&alone, 1085)->isVisible());

    CElementMTTFdDlg catalog(&element, 0, 1);
    catalog.SetElementIdRef(1);
    catalog.show();
    for (int id : {1085, 3100, 1059, 3119, 1042, 1143, 1051, 1087})
        EXPECT_FALSE(Ctrl<QWidget>(&catalog, id)->isVisible()) << id;
    // No label is left standing beside the place of a hidden field.
    for (const QLabel* label : catalog.findChildren<QLabel*>())
        EXPECT_FALSE(label->text() == QStringLiteral("Nop:") && label->isVisible());

    CElementMTTFdDlg inModel(&element, 1, 1);
    inModel.SetElementIdRef(1);
    inModel.SetModelFinder([&model] { return &model.model; });
    inModel.show();
    EXPECT_TRUE(Ctrl<QPushButton>(&inModel, 3100)->isEnabled());
    QStringList shown;
    const auto user = WhenModal<CSFSTotalNop>([&shown](CSFSTotalNop& list) {
        shown = column(Ctrl<CustomUICtrls::CListCtrlEx>(&list, 1227), 0);
        list.reject();
    });
    Ctrl<QPushButton>(&inModel, 3100)->click();
    EXPECT_EQ(shown, (QStringList{QStringLiteral("03"), QStringLiteral("12"), QString()}));
}

TEST_F(ElementMTTFdPage, TypicalValuesFillTheMTTFdOrTheB10d)
{
    BElement element = b10dElement(0, 2000);
    CElementMTTFdDlg page(&element, 1, 1);
    page.show();
    auto pick = [](int row) {
        return WhenModal<CEN1394_C1Dlg>([row](CEN1394_C1Dlg& list) {
            Ctrl<QListWidget>(&list, 1327)->setCurrentRow(row);
            Ctrl<QPushButton>(&list, MsgBox::IDOK)->click();
        });
    };
    const auto first = pick(0);
    Ctrl<QPushButton>(&page, 1326)->click();
    EXPECT_EQ(element.GetMTTFdFrom(), ElementMTTFdDirect);
    EXPECT_DOUBLE_EQ(element.GetMTTFdDirect(), 150);
    EXPECT_EQ(ShownText(&page, 1050), QStringLiteral("150.00"));
    EXPECT_EQ(ShownText(&page, 1052), QStringLiteral("High"));

    const auto second = pick(2);
    Ctrl<QPushButton>(&page, 1326)->click();
    EXPECT_EQ(element.GetMTTFdFrom(), ElementMTTFdFromB10d);
    EXPECT_DOUBLE_EQ(element.GetB10d(), 400000);
    EXPECT_EQ(ShownText(&page, 1318), QStringLiteral("400000"));
    EXPECT_EQ(ShownText(&page, 1048), QStringLiteral("200.00"));
    EXPECT_DOUBLE_EQ(element.GetMTTFdB10d(), 2000);

    const auto user = WhenModal<CEN1394_C1Dlg>([](CEN1394_C1Dlg& list) { list.reject(); });
    Ctrl<QPushButton>(&page, 1326)->click();
    EXPECT_DOUBLE_EQ(element.GetB10d(), 400000);
}

TEST_F(ElementMTTFdPage, ReadOnlyPageChangesNothing)
{
    BElement element = b10dElement(100000, 1000);
    element.SetMTTFdFrom(ElementMTTFdDirect);
    const BElement before(element);
    CElementMTTFdDlg page(&element, 1, 1);
    page.SetEditAllowed(false);
    page.SetElementIdRef(1);
    page.show();
    EXPECT_DOUBLE_EQ(element.GetDFT(), 0); // the FIT is shown, not stored
    EXPECT_EQ(ShownText(&page, 1312), QStringLiteral("38051.75"));

    Ctrl<QRadioButton>(&page, 1116)->click();
    Ctrl<QCheckBox>(&page, 1053)->click();
    Ctrl<QPushButton>(&page, 1326)->click(); // disabled: no list opens
    enter(&page, 1050, QStringLiteral("50"));
    enter(&page, 1312, QStringLiteral("1000"));
    for (int id : {1318, 3117, 1046})
        Ctrl<QLineEdit>(&page, id)->setText(QStringLiteral("7"));
    EXPECT_TRUE(element == before);
    EXPECT_DOUBLE_EQ(element.GetDFT(), 0);
    EXPECT_TRUE(Ctrl<QLineEdit>(&page, 1050)->isReadOnly());
    EXPECT_FALSE(Ctrl<QWidget>(&page, 1115)->isEnabled());
    EXPECT_TRUE(Ctrl<QPushButton>(&page, 3100)->isEnabled()); // listing only
    EXPECT_TRUE(app.boxes.empty());
}

TEST_F(ElementMTTFdPage, AsATabOfAHostDialog)
{
    BElement element;
    SubsystemHostDialog host;
    auto* tabs = new QTabWidget(&host);
    auto* page = new CElementMTTFdDlg(&element, 1, 0);
    page->Create(tabs);
    tabs->addTab(page, QStringLiteral("MTTFd"));
    host.show();
    EXPECT_FALSE(Ctrl<QPushButton>(page, MsgBox::IDOK)->isVisible());
    EXPECT_FALSE(Ctrl<QPushButton>(page, MsgBox::IDCANCEL)->isVisible());
    enter(page, 1050, QStringLiteral("30"));
    EXPECT_DOUBLE_EQ(element.GetMTTFdDirect(), 30);
    EXPECT_EQ(CElementMTTFdDlg::GetResourceIDD(), 1024);
    EXPECT_EQ(CElementMTTFdDlg::GetIconResId(), 159);
}

TEST_F(ElementMTTFdPage, TypicalValuesListNeedsAKnownLine)
{
    CEN1394_C1Dlg list;
    list.show();
    auto* lines = Ctrl<QListWidget>(&list, 1327);
    auto* ok = Ctrl<QPushButton>(&list, MsgBox::IDOK);
    ASSERT_EQ(lines->count(), 4);
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_EQ(list.windowTitle(), QStringLiteral("Typical component values"));

    lines->setCurrentRow(2);
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_EQ(ShownText(&list, 1134), QStringLiteral("B10d"));
    EXPECT_EQ(ShownText(&list, 1135), QStringLiteral("400000"));
    EXPECT_EQ(list.m_kind, CEN1394_C1Dlg::KindB10d);
    EXPECT_EQ(list.m_value, 400000);

    lines->setCurrentRow(0);
    EXPECT_EQ(ShownText(&list, 1134), QStringLiteral("MTTFd[y]"));
    EXPECT_EQ(list.m_value, 150);

    // A line the table does not know cannot be taken.
    lines->setCurrentRow(3);
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_EQ(ShownText(&list, 1135), QString());
}

TEST_F(ElementMTTFdPage, DoubleClickOnALineAcceptsIt)
{
    CEN1394_C1Dlg list;
    const auto user = WhenModal<CEN1394_C1Dlg>([](CEN1394_C1Dlg& shown) {
        auto* lines = Ctrl<QListWidget>(&shown, 1327);
        lines->setCurrentRow(1);
        emit lines->itemDoubleClicked(lines->item(1));
    });
    EXPECT_EQ(list.DoModal(), MsgBox::IDOK);
    EXPECT_EQ(list.m_kind, CEN1394_C1Dlg::KindMTTFd);
    EXPECT_EQ(list.m_value, 75);
}

TEST_F(ElementMTTFdPage, TotalNopListsTheFunctionsOfTheElement)
{
    TotalNopModel model;
    CSFSTotalNop list(&model.model);
    list.SetElement(1);
    list.show();
    auto* rows = Ctrl<CustomUICtrls::CListCtrlEx>(&list, 1227);
    EXPECT_EQ(list.windowTitle(), QStringLiteral("Total Number Of Operations for Element:"));
    EXPECT_EQ(column(rows, 0), (QStringList{QStringLiteral("03"), QStringLiteral("12"), QString()}));
    EXPECT_EQ(column(rows, 1), (QStringList{QStringLiteral("Light curtain"), QStringLiteral("Guard door"), QString()}));
    EXPECT_EQ(column(rows, 2),
              (QStringList{QStringLiteral("1000"), QStringLiteral("0"), QStringLiteral("Total SFs Nop: 1000")}));
    EXPECT_EQ(background(rows, 1, 2), QColor(255, 0, 0));
    EXPECT_NE(background(rows, 0, 2), QColor(255, 0, 0));
}

TEST_F(ElementMTTFdPage, TotalNopShowsTheStoredCountsAndStaysEmptyWithoutFunctions)
{
    TotalNopModel model;
    model.model.GetSafetyFunctionMap()[3].SetNop(12.6);
    CSFSTotalNop used(&model.model);
    used.SetElement(1);
    used.show();
    EXPECT_EQ(column(Ctrl<CustomUICtrls::CListCtrlEx>(&used, 1227), 2),
              (QStringList{QStringLiteral("12.6"), QStringLiteral("0"), QStringLiteral("Total SFs Nop: 12.6")}));

    for (const long element : {2L, -1L, 99L}) {
        CSFSTotalNop unused(&model.model);
        unused.SetElement(element);
        unused.show();
        EXPECT_EQ(Ctrl<CustomUICtrls::CListCtrlEx>(&unused, 1227)->GetItemCount(), 0) << element;
    }
}

} // namespace
