#include "PLTreePageFixture.h"
#include "EditedPFhCases.h"
#include "ScopedDefaultLocale.h"

#include "controls/CStaticPicture.h"
#include "modules/plcalcmodule/CSBDocDlg.h"
#include "modules/plcalcmodule/CSBPlDlg.h"
#include "modules/plcalcmodule/PLPageFields.h"
#include "plcalc/Subsistema.h"
#include "plcalc/pages/PLPageControls.h"
#include "riskdata/CAccessPoints.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace SBPlDocPagesTest {

using PerformanceLevelCalculation::Subsistema;
namespace Page = PerformanceLevelCalculation::PLPageControls;

constexpr char DoorSwitches[] = "Door switches";
constexpr char SafetyPLC[] = "Safety PLC";
// The PFH the project enters for the safety PLC.
constexpr double SafetyPLCPFh = 5e-09;
constexpr char PFhRefused[] = "A PFH of 0 is not possible: the PFH is set to 1.";

// The subsystem pages of the node view over the test project.
class SubsystemPages : public PLTreePageTest
{
protected:
    // The subsystem's item, searched through the whole tree; selected, which builds its pages.
    QTreeWidgetItem* select(const char* name)
    {
        for (int point = 0; point < tree.form->GetTree()->topLevelItemCount(); ++point)
            if (QTreeWidgetItem* found = find(tree.item({point}), QLatin1String(name))) {
                tree.form->GetTree()->setCurrentItem(found);
                return found;
            }
        ADD_FAILURE() << "no subsystem " << name;
        return nullptr;
    }
    QTreeWidgetItem* find(QTreeWidgetItem* item, QLatin1String name) const
    {
        const PLTreeNodeData* record = tree.form->FindNodeData(item);
        if (record && record->kind == PLTreeNodeData::NODE_SUBSYSTEM && item->text(0) == name)
            return item;
        for (int child = 0; child < item->childCount(); ++child)
            if (QTreeWidgetItem* found = find(item->child(child), name))
                return found;
        return nullptr;
    }

    template <class Page>
    Page* open(const char* name, CPerformanceLevel::PageSlot slot)
    {
        select(name);
        auto* page = qobject_cast<Page*>(tree.nodeView->GetPage(slot));
        EXPECT_NE(page, nullptr) << name;
        if (page)
            tabs()->SelectTab(tabs()->indexOf(page));
        return page;
    }
    CSBPlDlg* openPL(const char* name) { return open<CSBPlDlg>(name, CPerformanceLevel::SBPLPage); }
    CSBDocDlg* openDoc(const char* name) { return open<CSBDocDlg>(name, CPerformanceLevel::SBDocPage); }

    CXPTabCtrl* tabs() const { return tree.nodeView->GetTabCtrl(); }
    Subsistema& subsystem() const { return *tree.form->GetSelectedSubsystem(); }

    // Every access point with its functions and their PL models, as the project stores them;
    // storing settles what the model computes, so the second store is the one that compares.
    QByteArray modelBytes()
    {
        const auto store = [this](CArchive& ar) { tree.document.GetAccessPointsArray().Serialize(ar); };
        storedBytes(store);
        return storedBytes(store);
    }

    template <class Control>
    static Control* ctrl(const QWidget* page, int id)
    {
        return qobject_cast<Control*>(page->findChild<QWidget*>(QString::number(id)));
    }

    // Replaces the field's text key by key; the first key replaces the whole text.
    static void retype(QLineEdit* field, const QString& text)
    {
        field->selectAll();
        if (text.isEmpty())
            QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
    }
};

// ---- the PL page

class PLPage : public SubsystemPages
{
protected:
    QLineEdit* pfh() const { return ctrl<QLineEdit>(page, CSBPlDlg::IDC_PFH); }
    QComboBox* letters() const { return ctrl<QComboBox>(page, CSBPlDlg::IDC_PLLIST); }
    QAbstractButton* bind() const { return ctrl<QAbstractButton>(page, CSBPlDlg::IDC_PLPFHBIND); }
    QAbstractButton* direct() const { return ctrl<QAbstractButton>(page, CSBPlDlg::IDC_PLDETERMINE2); }
    QAbstractButton* fromTables() const { return ctrl<QAbstractButton>(page, CSBPlDlg::IDC_PLDETERMINE); }
    QPlainTextEdit* reasoning() const { return ctrl<QPlainTextEdit>(page, CSBPlDlg::IDC_REASONING); }

    // The direct subsystem's page with PL and PFH bound or not and the project's PFH, the
    // document unmodified.
    void openSafetyPLC(bool bound, double pfh = SafetyPLCPFh)
    {
        select(SafetyPLC);
        subsystem().EnablePLPFhBind(bound ? 1 : 0);
        subsystem().SetDirectPFh(pfh);
        // Another node and back: the page is built anew from the changed subsystem.
        select(DoorSwitches);
        page = openPL(SafetyPLC);
        ASSERT_NE(page, nullptr);
        tree.document.SetModifiedFlag(false);
    }
    bool tabEnabled(int tab) const { return tabs()->IsItemEnabled(tab); }

    CSBPlDlg* page = nullptr;
};

TEST_F(PLPage, OpeningShowsTheSubsystemAndStoresNothing)
{
    for (const char* name : {DoorSwitches, SafetyPLC}) {
        const QByteArray before = modelBytes();
        page = openPL(name);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(modelBytes(), before) << name;
        EXPECT_FALSE(tree.document.IsModified()) << name;
        const bool entered = subsystem().IsPLDirect() != 0;
        EXPECT_EQ(direct()->isChecked(), entered) << name;
        EXPECT_EQ(fromTables()->isChecked(), !entered) << name;
        EXPECT_EQ(pfh()->isEnabled(), entered) << name;
        EXPECT_EQ(letters()->count(), CSBPlDlg::PLItemCount);
        double shown = 0.0;
        EXPECT_TRUE(Page::ParseCNumber(pfh()->text(), shown)) << name;
        EXPECT_EQ(shown, subsystem().GetPFh()) << pfh()->text().toStdString();
    }
    EXPECT_EQ(pfh()->text(), QStringLiteral("5e-09"));
    EXPECT_EQ(letters()->currentText(), QStringLiteral("e"));
}

TEST_F(PLPage, ABoundLetterTakesItsRepresentativePFh)
{
    openSafetyPLC(true);
    subsystem().SetMTTFdFrom(PerformanceLevelCalculation::MTTFdFromChannels);
    letters()->setCurrentIndex(2);
    EXPECT_EQ(pfh()->text(), QStringLiteral("1.73e-06"));
    EXPECT_EQ(subsystem().GetDirectPFh(), 1.73e-06);
    EXPECT_EQ(subsystem().GetPLDirectNoBind(), QStringLiteral("c"));
    EXPECT_EQ(subsystem().GetPL(), 'c');
    EXPECT_EQ(subsystem().GetMTTFdFrom(), PerformanceLevelCalculation::MTTFdDirect);
    EXPECT_TRUE(tree.document.IsModified());

    // "-" keeps the PFH and takes its field away.
    letters()->setCurrentIndex(CSBPlDlg::NoPLItem);
    EXPECT_EQ(subsystem().GetDirectPFh(), 1.73e-06);
    EXPECT_EQ(subsystem().GetPLDirectNoBind(), QStringLiteral("-"));
    EXPECT_FALSE(pfh()->isEnabled());
}

TEST_F(PLPage, ATypedPFhSelectsItsLetterWhenBound)
{
    const struct
    {
        const char* typed;
        double stored;
        const char* letter;
    } cases[] = {{"5e-07", 5e-07, "d"}, {"2e-04", 2e-04, "-"}, {"", 1.0, "-"}, {"0.000001", 1e-06, "c"}};
    openSafetyPLC(true);
    for (const auto& typed : cases) {
        tree.document.SetModifiedFlag(false);
        retype(pfh(), QLatin1String(typed.typed));
        EXPECT_EQ(subsystem().GetDirectPFh(), typed.stored) << typed.typed;
        EXPECT_EQ(letters()->currentText(), QLatin1String(typed.letter)) << typed.typed;
        EXPECT_TRUE(tree.document.IsModified()) << typed.typed;
    }
    EXPECT_TRUE(host->boxes.empty()) << "a zero on the way to a number is no entry of 0";
}

// Leaving the entry or the subsystem hands back the PFH as shown with every digit, and one whose
// exponent alone the user changed keeps the digits before it.
TEST_F(PLPage, APFhLeftOrEditedAsShownKeepsEveryDigit)
{
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::German, QLocale::Germany)}) {
        const ScopedDefaultLocale user(locale);
        for (const EditedPFhCases::Case& c : EditedPFhCases::Cases) {
            for (const bool edit : {false, true}) {
                openSafetyPLC(false, c.held);
                if (edit)
                    EditedPFhCases::TypeExponentDigit(pfh(), c.exponentDigit);
                QTest::keyClick(pfh(), Qt::Key_Return);
                const std::string shown = pfh()->text().toStdString();
                select(DoorSwitches);
                openPL(SafetyPLC);
                EXPECT_EQ(subsystem().GetDirectPFh(), edit ? c.edited : c.held) << shown;
            }
        }
    }
}

TEST_F(PLPage, AnUnboundPFhLeavesTheLetter)
{
    openSafetyPLC(false);
    const QString letter = subsystem().GetPLDirectNoBind();
    ASSERT_EQ(letters()->currentText(), letter);
    retype(pfh(), QStringLiteral("2e-04"));
    EXPECT_EQ(subsystem().GetDirectPFh(), 2e-04);
    EXPECT_EQ(letters()->currentText(), letter);
    EXPECT_EQ(QString(QLatin1Char(subsystem().GetPL())), letter);
}

TEST_F(PLPage, APFhOfZeroIsRefusedBoundOrNot)
{
    for (const bool bound : {true, false}) {
        openSafetyPLC(bound);
        host->boxes.clear();
        retype(pfh(), QStringLiteral("0"));
        EXPECT_EQ(subsystem().GetDirectPFh(), SafetyPLCPFh) << "not stored while typed " << bound;
        QTest::keyClick(pfh(), Qt::Key_Return);
        ASSERT_EQ(host->prompts().size(), 1u) << bound;
        EXPECT_EQ(host->prompts().front(), QLatin1String(PFhRefused));
        EXPECT_EQ(host->boxes.front().style, unsigned(MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION));
        EXPECT_EQ(pfh()->text(), QStringLiteral("1")) << bound;
        EXPECT_EQ(pfh()->selectedText(), QStringLiteral("1")) << "typed over " << bound;
        EXPECT_EQ(subsystem().GetDirectPFh(), 1.0) << bound;
        EXPECT_TRUE(tree.document.IsModified()) << bound;
        // What follows a letter is not a number: the same refusal.
        retype(pfh(), QStringLiteral("x"));
        QTest::keyClick(pfh(), Qt::Key_Return);
        EXPECT_EQ(host->prompts().size(), 2u) << bound;
        EXPECT_EQ(subsystem().GetDirectPFh(), 1.0) << bound;
    }
}

TEST_F(PLPage, TheLanguageDatabasesRefusalIsShown)
{
    insert("PL_UI", {{"PFH_ERROR", "No PFH of zero"}});
    openSafetyPLC(true);
    retype(pfh(), QStringLiteral("0"));
    QTest::keyClick(pfh(), Qt::Key_Return);
    ASSERT_EQ(host->prompts().size(), 1u);
    EXPECT_EQ(host->prompts().front(), QStringLiteral("No PFH of zero"));
}

TEST_F(PLPage, EnteringThePLTakesTheComputedPFhAndTurnsTheFiguresOff)
{
    page = openPL(DoorSwitches);
    ASSERT_NE(page, nullptr);
    QTreeWidgetItem* item = tree.form->SelectedItem();
    const int channels = item->childCount();
    ASSERT_GT(channels, 0);
    const double computed = subsystem().GetPFh();
    ASSERT_GT(computed, 0.0);
    const char computedPL = subsystem().GetPL();
    ASSERT_EQ(tabs()->count(), CSBPlDlg::SubsystemTabCount);
    for (const int tab : {PLPageFields::SBMTTFdTab, PLPageFields::SBDCAvgTab, PLPageFields::SBCCFTab})
        EXPECT_TRUE(tabEnabled(tab)) << tab;

    direct()->click();
    EXPECT_EQ(subsystem().GetPLFrom(), PerformanceLevelCalculation::PLDirect);
    EXPECT_EQ(subsystem().GetDirectPFh(), computed);
    EXPECT_EQ(subsystem().GetPFh(), computed);
    double shown = 0.0;
    EXPECT_TRUE(Page::ParseCNumber(pfh()->text(), shown));
    EXPECT_EQ(shown, computed) << pfh()->text().toStdString();
    EXPECT_TRUE(pfh()->isEnabled());
    EXPECT_TRUE(tree.document.IsModified());
    EXPECT_EQ(item->childCount(), 0) << "an entered PL has no channels";
    for (const int tab : {PLPageFields::SBMTTFdTab, PLPageFields::SBDCAvgTab, PLPageFields::SBCCFTab})
        EXPECT_FALSE(tabEnabled(tab)) << tab;
    EXPECT_TRUE(tabEnabled(PLPageFields::SBCategoryTab));

    fromTables()->click();
    EXPECT_EQ(subsystem().GetPLFrom(), PerformanceLevelCalculation::PLFromCategory);
    EXPECT_EQ(subsystem().GetPL(), computedPL);
    EXPECT_EQ(item->childCount(), channels);
    EXPECT_FALSE(pfh()->isEnabled());
    for (const int tab : {PLPageFields::SBMTTFdTab, PLPageFields::SBDCAvgTab, PLPageFields::SBCCFTab})
        EXPECT_TRUE(tabEnabled(tab)) << tab;
}

TEST_F(PLPage, AnEnteredPLOpensWithTheFiguresOff)
{
    page = openPL(SafetyPLC);
    ASSERT_NE(page, nullptr);
    for (const int tab : {PLPageFields::SBMTTFdTab, PLPageFields::SBDCAvgTab, PLPageFields::SBCCFTab})
        EXPECT_FALSE(tabEnabled(tab)) << tab;
}

TEST_F(PLPage, BindAndReasoningAreStored)
{
    openSafetyPLC(false);
    bind()->click();
    EXPECT_EQ(subsystem().IsPLPFhBinded(), 1);
    EXPECT_TRUE(tree.document.IsModified());
    tree.document.SetModifiedFlag(false);
    QTest::keyClicks(reasoning(), QStringLiteral("Vendor data"));
    EXPECT_EQ(subsystem().GetPLrReaso(), QStringLiteral("Vendor data"));
    EXPECT_TRUE(tree.document.IsModified());
}

TEST_F(PLPage, AnUnboundDashIsShownAgain)
{
    openSafetyPLC(false);
    letters()->setCurrentIndex(CSBPlDlg::NoPLItem);
    select(DoorSwitches);
    page = openPL(SafetyPLC);
    EXPECT_EQ(letters()->currentIndex(), CSBPlDlg::NoPLItem);
}

// A user without the right and a certified project change nothing through the page.
TEST_F(PLPage, WithoutTheRightNothingChanges)
{
    for (const bool certified : {false, true}) {
        loseTheRight(certified);
        for (const char* name : {SafetyPLC, DoorSwitches}) {
            select(DoorSwitches == name ? SafetyPLC : DoorSwitches);
            const QByteArray before = modelBytes();
            tree.document.SetModifiedFlag(false);
            page = openPL(name);
            ASSERT_NE(page, nullptr);
            direct()->click();
            fromTables()->click();
            bind()->click();
            QTest::keyClicks(pfh(), QStringLiteral("0"));
            QTest::keyClick(pfh(), Qt::Key_Return);
            QTest::keyClicks(reasoning(), QStringLiteral("x"));
            // Handlers called as the controls would, past the locks.
            page->OnSourceChanged();
            page->OnPLChanged(2);
            page->OnPFhChanged();
            page->OnPFhEntered();
            page->OnBindChanged();
            page->OnReasoningChanged();
            EXPECT_EQ(modelBytes(), before) << certified << name;
            EXPECT_FALSE(tree.document.IsModified()) << certified << name;
            EXPECT_TRUE(host->boxes.empty()) << certified << name;
        }
    }
}

// ---- the information page

class DocPage : public SubsystemPages
{
protected:
    QLineEdit* edit(int id) const { return ctrl<QLineEdit>(page, id); }
    const CPicture* shownPicture() const
    {
        return ctrl<CustomUICtrls::CStaticPicture>(page, CSBDocDlg::IDC_SBPICTURE)->GetPicture();
    }

    CSBDocDlg* page = nullptr;
};

TEST_F(DocPage, TheTextsAreShownAndStoredAsTyped)
{
    select(SafetyPLC);
    subsystem().SetReference(QStringLiteral("PLC-4"));
    subsystem().SetDocumentation(QStringLiteral("Manual"));
    select(DoorSwitches);
    const QByteArray before = modelBytes();
    page = openDoc(SafetyPLC);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(modelBytes(), before);
    EXPECT_FALSE(tree.document.IsModified());
    EXPECT_EQ(edit(CSBDocDlg::IDC_SBNAME)->text(), QLatin1String(SafetyPLC));
    EXPECT_EQ(edit(CSBDocDlg::IDC_SBREFERENCE)->text(), QStringLiteral("PLC-4"));
    EXPECT_EQ(ctrl<QPlainTextEdit>(page, CSBDocDlg::IDC_SBDOCUMENTATION)->toPlainText(), QStringLiteral("Manual"));

    QTreeWidgetItem* item = tree.form->SelectedItem();
    QString typed = QLatin1String(SafetyPLC);
    for (const char key : {' ', '2'}) {
        QTest::keyClick(edit(CSBDocDlg::IDC_SBNAME), key);
        typed += QLatin1Char(key);
        EXPECT_EQ(subsystem().GetName(), typed);
        EXPECT_EQ(item->text(0), typed);
    }
    EXPECT_TRUE(tree.document.IsModified());

    const struct
    {
        int field;
        QString (PerformanceLevelCalculation::PLCommonStringData::*get)() const;
    } fields[] = {{CSBDocDlg::IDC_SBREFERENCE, &Subsistema::GetReference},
                  {CSBDocDlg::IDC_SBMANUFACTURER, &Subsistema::GetManufacturer}};
    for (const auto& field : fields) {
        tree.document.SetModifiedFlag(false);
        retype(edit(field.field), QStringLiteral("Acme"));
        EXPECT_EQ((subsystem().*field.get)(), QStringLiteral("Acme")) << field.field;
        EXPECT_TRUE(tree.document.IsModified()) << field.field;
    }
    tree.document.SetModifiedFlag(false);
    QTest::keyClicks(ctrl<QPlainTextEdit>(page, CSBDocDlg::IDC_SBDOCUMENTATION), QStringLiteral("!"));
    EXPECT_EQ(subsystem().GetDocumentation(), QStringLiteral("!Manual"));
    EXPECT_TRUE(tree.document.IsModified());
}

TEST_F(DocPage, APictureIsLoadedThroughTheFileDialogAndRemoved)
{
    page = openDoc(DoorSwitches);
    ASSERT_NE(page, nullptr);
    // Removing a picture the subsystem has not is nothing to tell or store.
    page->OnRemovePicture();
    EXPECT_TRUE(host->boxes.empty());
    EXPECT_FALSE(tree.document.IsModified());

    dialogs.openFile.clear();
    page->OnLoadPicture();
    ASSERT_EQ(dialogs.openFileRequests.size(), 1);
    EXPECT_EQ(subsystem().GetPicture(), nullptr) << "cancel";
    EXPECT_FALSE(tree.document.IsModified());

    dialogs.openFile = writePicture(QStringLiteral("blue.png"));
    ctrl<QAbstractButton>(page, CSBDocDlg::IDC_BTNLOADSFPIC)->click();
    ASSERT_NE(subsystem().GetPicture(), nullptr);
    EXPECT_TRUE(subsystem().GetPicture()->IsBitmap());
    EXPECT_NE(shownPicture()->GetHandle(), nullptr);
    EXPECT_TRUE(ctrl<QAbstractButton>(page, CSBDocDlg::IDC_BTNREMOVESFPIC)->isEnabled());
    EXPECT_TRUE(tree.document.IsModified());
    EXPECT_TRUE(host->boxes.empty());

    // A file that is no picture is told, and the subsystem keeps the one it had.
    dialogs.openFile = writeBrokenPicture();
    const QByteArray before = modelBytes();
    page->OnLoadPicture();
    ASSERT_EQ(host->prompts().size(), 1u);
    EXPECT_EQ(host->prompts().front(), QStringLiteral("Cannot read the picture"));
    EXPECT_EQ(modelBytes(), before);

    tree.document.SetModifiedFlag(false);
    ctrl<QAbstractButton>(page, CSBDocDlg::IDC_BTNREMOVESFPIC)->click();
    EXPECT_EQ(subsystem().GetPicture(), nullptr);
    EXPECT_EQ(shownPicture()->GetHandle(), nullptr);
    EXPECT_TRUE(tree.document.IsModified());
}

// A user without the right and a certified project change nothing through the page.
TEST_F(DocPage, WithoutTheRightNothingChanges)
{
    for (const bool certified : {false, true}) {
        loseTheRight(certified);
        select(SafetyPLC);
        const QByteArray before = modelBytes();
        page = openDoc(DoorSwitches);
        ASSERT_NE(page, nullptr);
        const QString itemText = tree.form->SelectedItem()->text(0);
        for (const int field : {CSBDocDlg::IDC_SBNAME, CSBDocDlg::IDC_SBREFERENCE, CSBDocDlg::IDC_SBMANUFACTURER})
            QTest::keyClicks(edit(field), QStringLiteral("x"));
        QTest::keyClicks(ctrl<QPlainTextEdit>(page, CSBDocDlg::IDC_SBDOCUMENTATION), QStringLiteral("x"));
        page->OnLoadPicture();
        page->OnRemovePicture();
        EXPECT_EQ(modelBytes(), before) << certified;
        EXPECT_EQ(tree.form->SelectedItem()->text(0), itemText) << certified;
        EXPECT_FALSE(tree.document.IsModified()) << certified;
        EXPECT_TRUE(dialogs.openFileRequests.isEmpty()) << certified;
        ASSERT_EQ(host->prompts().size(), 2u) << certified;
        EXPECT_EQ(host->prompts().front(), QStringLiteral("Not yours to change")) << certified;
    }
}

} // namespace SBPlDocPagesTest
