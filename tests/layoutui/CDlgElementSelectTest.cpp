#include "DialogRecorder.h"
#include "RecordingApp.h"
#include "ServicesRecordingHost.h"
#include "ServicesDialogHost.h"
#include "app/CMovrekAppServices.h"
#include "app/CQentarLanguageDb.h"
#include "app/ZubLanguage.h"
#include "controls/CMultiLineCheckListBox.h"
#include "document/CMovrekDoc.h"
#include "layout/CIdRefList.h"
#include "layout/CLayoutContainer.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLogicBlock.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutTypedElement.h"
#include "layoutui/CDlgElementSelect.h"
#include "platform/MessageBoxStyles.h"
#include "plcalc/SubsistemaPLGfx.h"
#include "riskdata/CRiskZone.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <gtest/gtest.h>

using namespace LayoutMatrixSpace;
using LayoutMatrixUI::CDlgElementSelect;

namespace {

constexpr int InputType = 1;      // interlocking device
constexpr int ContactorType = 9;  // an output
constexpr int AndBlockType = 15;  // a logic block, never a subsystem
constexpr int ContainerType = 34;

// A project with access points 1 and 2 and, in layout order: input 1 (zone 1), output 2
// (zone 2), container 3 holding input 4 (zone 1, no description, subsystems 100 and 101),
// and logic block 5 (zone 2).
class ElementSelectTest : public testing::Test
{
protected:
    ElementSelectTest()
    {
        for (int id : {1, 2}) {
            auto zone = std::make_unique<RisksAssessmentSpace::CRiskZone>();
            zone->SetID(id);
            zone->SetAccessPointType(2);
            zone->SetDescription(QStringLiteral("Zone %1").arg(id));
            doc.GetAccessPointsArray().Add(std::move(zone));
        }
        input = add(new CLayoutInputElement, 1, InputType, 1, QStringLiteral("Door switch"));
        output = add(new CLayoutOutputElement, 2, ContactorType, 2, QStringLiteral("Main contactor"));
        container = add(new CLayoutContainer, 3, ContainerType, 1, QStringLiteral("Cabinet"));
        contained = new CLayoutInputElement;
        set(contained, 4, InputType, 1, QString());
        container->Add(contained);
        contained->SetContainer(container);
        block = add(new CLayoutLogicBlock, 5, AndBlockType, 2, QStringLiteral("AND"));
        for (auto [id, name] : {std::pair{100L, "Guard input"}, std::pair{101L, "Second channel"}}) {
            PerformanceLevelCalculation::SubsistemaPLGfx subsystem;
            subsystem.SetName(QString::fromLatin1(name));
            doc.GetPLGfxData().InsertSBPair(id, subsystem);
            contained->GetSBRefs()->IdRefAdd(id);
        }
        QObject::connect(&dlg, &CDlgElementSelect::SelectElementInView,
                         [this](CLayoutElement* element) { highlighted.push_back(element); });
        QObject::connect(&dlg, &CDlgElementSelect::UnSelectAllInView, [this] { ++unselects; });
    }

    template <class Element>
    Element* add(Element* element, long id, int type, int zone, const QString& description)
    {
        set(element, id, type, zone, description);
        doc.GetLayoutElementLst().push_back(element);
        return element;
    }

    static void set(CLayoutElement* element, long id, int type, int zone, const QString& description)
    {
        element->SetId(id);
        element->SetType(type, nullptr);
        element->SetAccessPointId(zone, 0);
        element->SetDescription(description);
    }

    // Runs the dialog modally; the script acts inside its event loop, and the dialog is
    // cancelled afterwards when the script left it open.
    int run(const std::function<void()>& script)
    {
        QTimer::singleShot(0, &dlg, [&] {
            script();
            if (dlg.isVisible())
                dlg.reject();
        });
        return dlg.DoModal();
    }

    template <class Widget>
    Widget* ctrl(int id) const
    {
        return dlg.findChild<Widget*>(QString::number(id));
    }
    CustomUICtrls::CMultiLineCheckListBox* list() const
    {
        return ctrl<CustomUICtrls::CMultiLineCheckListBox>(CDlgElementSelect::IDC_ELEMENT_LIST);
    }
    QComboBox* zones() const { return ctrl<QComboBox>(CDlgElementSelect::IDC_ZONE_COMBO); }
    QComboBox* types() const { return ctrl<QComboBox>(CDlgElementSelect::IDC_TYPE_COMBO); }
    QPushButton* ok() const { return ctrl<QPushButton>(CDlgElementSelect::IDC_OK); }

    QStringList rows() const
    {
        QStringList texts;
        for (int row = 0; row < list()->count(); ++row)
            texts << list()->item(row)->text();
        return texts;
    }
    // The tags before the "-" of every row.
    QStringList tags() const
    {
        QStringList result;
        for (const QString& row : rows())
            result << row.section(QLatin1Char('-'), 0, 0);
        return result;
    }
    std::vector<int> checkedRows() const
    {
        std::vector<int> checked;
        for (int row = 0; row < list()->count(); ++row)
            if (list()->item(row)->checkState() == Qt::Checked)
                checked.push_back(row);
        return checked;
    }
    void check(int row) const { list()->item(row)->setCheckState(Qt::Checked); }

    RecordingApp app;
    CMovrekDoc doc;
    CLayoutInputElement* input;
    CLayoutOutputElement* output;
    CLayoutContainer* container;
    CLayoutInputElement* contained;
    CLayoutLogicBlock* block;
    // What the layout view behind the dialog was asked to do.
    std::vector<CLayoutElement*> highlighted;
    int unselects = 0;
    CDlgElementSelect dlg;
};

TEST_F(ElementSelectTest, WithoutDocumentNothingIsListedAndCancelGivesNothing)
{
    const int result = run([&] {
        EXPECT_EQ(zones()->count(), 0);
        EXPECT_EQ(list()->count(), 0);
        EXPECT_FALSE(ok()->isEnabled());
        ok()->click();
        EXPECT_TRUE(dlg.isVisible()) << "OK stays disabled without a checked row";
    });
    EXPECT_EQ(result, MsgBox::IDCANCEL);
    EXPECT_TRUE(dlg.GetSelectedElements().empty());
    EXPECT_EQ(dlg.GetSelectedAccessPoint(), -1);
}

TEST_F(ElementSelectTest, ListsContainedElementsWithContainerTagsButNeverContainers)
{
    dlg.SetDocument(&doc);
    run([&] {
        EXPECT_EQ(rows(), (QStringList{"1-Door switch", "2-Main contactor", "0003.4-Guard input\nSecond channel", "L5-AND"}));
        EXPECT_EQ(zones()->count(), 3);
        EXPECT_EQ(zones()->itemText(0), QStringLiteral("<Show All>"));
        EXPECT_EQ(zones()->itemText(2), QStringLiteral("A02 - Zone 2"));
        EXPECT_EQ(zones()->itemData(2).toInt(), 2);
        EXPECT_EQ(dlg.GetSelectedAccessPoint(), -1);
        EXPECT_FALSE(ok()->isEnabled());
        EXPECT_EQ(list()->contextMenuPolicy(), Qt::DefaultContextMenu);
    });
}

TEST_F(ElementSelectTest, ClassFilterAdmitsExactClassesOnly)
{
    struct Case {
        const char* what;
        std::vector<const CRuntimeClass*> classes;
        QStringList tags;
    };
    const std::vector<Case> cases{
        {"no filter", {}, {"1", "2", "0003.4", "L5"}},
        {"one class, contained elements too", {CLayoutInputElement::staticClass()}, {"1", "0003.4"}},
        {"several classes", {CLayoutInputElement::staticClass(), CLayoutOutputElement::staticClass()},
         {"1", "2", "0003.4"}},
        {"a base class admits no derived class", {CLayoutTypedElement::staticClass()}, {}},
        {"the container class lists no container", {CLayoutContainer::staticClass()}, {}},
        {"a class that is no element empties the filter",
         {CLayoutOutputElement::staticClass(), CLayoutObject::staticClass()},
         {"1", "2", "0003.4", "L5"}},
    };
    for (const Case& c : cases) {
        CDlgElementSelect select;
        select.SetDocument(&doc);
        for (const CRuntimeClass* runtimeClass : c.classes)
            select.SetFilterClass(runtimeClass);
        QTimer::singleShot(0, &select, [&] {
            QStringList found;
            const auto* checkList =
                select.findChild<QListWidget*>(QString::number(CDlgElementSelect::IDC_ELEMENT_LIST));
            for (int row = 0; row < checkList->count(); ++row)
                found << checkList->item(row)->text().section(QLatin1Char('-'), 0, 0);
            EXPECT_EQ(found, c.tags) << c.what;
            select.reject();
        });
        select.DoModal();
    }
}

TEST_F(ElementSelectTest, ExcludedIdsAndSubsystemReferenceRule)
{
    std::set<long> excluded{1};
    dlg.SetDocument(&doc);
    dlg.SetFilterOfIds(&excluded);
    run([&] { EXPECT_EQ(tags(), (QStringList{"2", "0003.4", "L5"})); });

    dlg.AllowOnlyElementsWithSBRefs(1);
    excluded.clear();
    run([&] {
        EXPECT_EQ(tags(), (QStringList{"0003.4", "L5"}))
            << "subsystem elements need references; a logic block never can be one";
    });
}

TEST_F(ElementSelectTest, SelectionListReplacesTheLayout)
{
    const CLayoutObjectList offered{output, container};
    dlg.SetDocument(&doc);
    dlg.SetSelectionList(&offered);
    run([&] { EXPECT_EQ(tags(), (QStringList{"2", "0003.4"})); });
}

TEST_F(ElementSelectTest, ZoneChoiceRefillsTheListAndDropsChecks)
{
    dlg.SetDocument(&doc);
    run([&] {
        check(1);
        EXPECT_TRUE(ok()->isEnabled());
        zones()->setCurrentIndex(1);
        EXPECT_EQ(dlg.GetSelectedAccessPoint(), 1);
        EXPECT_EQ(tags(), (QStringList{"1", "0003.4"}));
        EXPECT_TRUE(checkedRows().empty());
        EXPECT_TRUE(ok()->isEnabled()) << "a refill leaves the OK button as it was";
        ok()->click();
    });
    EXPECT_TRUE(dlg.GetSelectedElements().empty());
}

TEST_F(ElementSelectTest, OneCheckOnlyKeepsTheLastCheckedRowAndOffersNoCheckAllMenu)
{
    dlg.SetDocument(&doc);
    dlg.AllowOneCheckOnly(1);
    run([&] {
        EXPECT_EQ(list()->contextMenuPolicy(), Qt::NoContextMenu);
        check(0);
        check(2);
        EXPECT_EQ(checkedRows(), std::vector<int>{2});
        list()->item(2)->setCheckState(Qt::Unchecked);
        EXPECT_FALSE(ok()->isEnabled());
    });

    dlg.AllowOneCheckOnly(0);
    run([&] {
        check(0);
        check(2);
        EXPECT_EQ(checkedRows(), (std::vector<int>{0, 2}));
    });
}

TEST_F(ElementSelectTest, OkReturnsCheckedElementsInListOrderAndCancelNothing)
{
    dlg.SetDocument(&doc);
    EXPECT_EQ(run([&] {
                  check(2);
                  check(1);
                  ok()->click();
              }),
              MsgBox::IDOK);
    EXPECT_EQ(dlg.GetSelectedElements(), (std::vector<CLayoutElement*>{output, contained}));
    EXPECT_EQ(unselects, 1) << "the view's selection is cleared on closing";

    EXPECT_EQ(run([&] {
                  check(0);
                  ctrl<QPushButton>(CDlgElementSelect::IDC_CANCEL)->click();
              }),
              MsgBox::IDCANCEL);
    EXPECT_TRUE(dlg.GetSelectedElements().empty()) << "nothing of the earlier OK is left";
    EXPECT_EQ(unselects, 2);
}

TEST_F(ElementSelectTest, SelectingARowHighlightsItsElement)
{
    dlg.SetDocument(&doc);
    run([&] {
        list()->setCurrentRow(1);
        EXPECT_EQ(highlighted, std::vector<CLayoutElement*>{output});
        list()->setCurrentRow(-1);
        EXPECT_EQ(unselects, 1);
    });
}

TEST_F(ElementSelectTest, SearchChecksTheFirstMatchingRowIgnoringCase)
{
    dlg.SetDocument(&doc);
    dlg.AllowOneCheckOnly(1);
    run([&] {
        auto* search = ctrl<QLineEdit>(CDlgElementSelect::IDC_SEARCH_EDIT);
        check(3);
        list()->setCurrentRow(-1);
        highlighted.clear();
        search->setText(QStringLiteral("second CHANNEL"));
        EXPECT_EQ(checkedRows(), std::vector<int>{2}) << "one check only, whichever row was selected";
        EXPECT_EQ(list()->currentRow(), 2);
        EXPECT_EQ(highlighted, std::vector<CLayoutElement*>{contained});
        EXPECT_TRUE(ok()->isEnabled());

        search->setText(QStringLiteral("nothing like it"));
        EXPECT_EQ(checkedRows(), std::vector<int>{2}) << "no match changes nothing";

        search->clear();
        EXPECT_EQ(checkedRows(), std::vector<int>{0}) << "an empty text matches the first row";
        ok()->click();
    });
    EXPECT_EQ(dlg.GetSelectedElements(), std::vector<CLayoutElement*>{input});
}

TEST_F(ElementSelectTest, TitleAndTextsComeFromTheLanguageTexts)
{
    app.texts[{QStringLiteral("PL_UI"), QStringLiteral("TITLE_PICK")}] = QStringLiteral("Pick the redundant element");
    app.texts[{QStringLiteral("RODEDEZAV_UI"), QStringLiteral("ZONE_SWALL")}] = QStringLiteral("<All zones>");
    app.texts[{QStringLiteral("MOVREK_UI"), QStringLiteral("CANCEL_BUTTON")}] = QStringLiteral("Abort");
    CDlgElementSelect titled(nullptr, QStringLiteral("PL_UI"), QStringLiteral("TITLE_PICK"));
    CDlgElementSelect untitled(nullptr, QStringLiteral("PL_UI"), QStringLiteral("MISSING"));
    for (CDlgElementSelect* select : {&titled, &untitled}) {
        select->SetDocument(&doc);
        QTimer::singleShot(0, select, [select] { select->reject(); });
        select->DoModal();
    }
    EXPECT_EQ(titled.windowTitle(), QStringLiteral("Pick the redundant element"));
    EXPECT_EQ(untitled.windowTitle(), QStringLiteral("Element selection:"));
    EXPECT_EQ(titled.findChild<QComboBox*>(QStringLiteral("1536"))->itemText(0), QStringLiteral("<All zones>"));
    EXPECT_EQ(titled.findChild<QPushButton*>(QStringLiteral("2"))->text(), QStringLiteral("Abort"));
    EXPECT_EQ(titled.findChild<QPushButton*>(QStringLiteral("1"))->text(), QStringLiteral("OK"));
    EXPECT_EQ(titled.findChild<QLabel*>(QStringLiteral("1791"))->text(), QStringLiteral("Search for:"));
}

class ElementTypeFilterTest : public ElementSelectTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("databases")));
        const QString shipped = QDir(QCoreApplication::applicationDirPath())
                                    .absoluteFilePath(QStringLiteral("../bin/databases/MOVREKDATA_EN.DB"));
        ASSERT_TRUE(QFile::copy(shipped, QDir(dir.path()).filePath(QStringLiteral("databases/MOVREKDATA_EN.DB"))));
        host.SetProgramFolder(dir.path());
        ZubLanguage english;
        ASSERT_EQ(db.Open(english), 1);
    }

    QTemporaryDir dir;
    CQentarLanguageDb db;
    // The application's services over a copy of the shipped language database, for the
    // list of element types.
    ServicesDialogHost host{&db};
};

TEST_F(ElementTypeFilterTest, DefaultTypeIsPreselectedAndAnyTypeListsAll)
{
    dlg.SetDocument(&doc);
    dlg.SetDefaultElementTypeFilter(ContactorType);
    run([&] {
        ASSERT_GT(types()->count(), 2);
        EXPECT_EQ(types()->itemText(0), QStringLiteral("<Any>"));
        EXPECT_EQ(types()->itemData(0).toInt(), -1);
        EXPECT_EQ(types()->currentData().toInt(), ContactorType);
        EXPECT_EQ(tags(), QStringList{"2"});

        types()->setCurrentIndex(0);
        EXPECT_EQ(tags(), (QStringList{"1", "2", "0003.4", "L5"}));
        check(0);
        types()->setCurrentIndex(types()->findData(InputType));
        EXPECT_EQ(tags(), (QStringList{"1", "0003.4"}));
        EXPECT_TRUE(checkedRows().empty()) << "a new type drops the checks";
    });
}

} // namespace
