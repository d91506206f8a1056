#include "SBDialogFixture.h"
#include "ScopedDefaultLocale.h"

#include "app/dbUserData.h"

#include "controls/CStaticPicture.h"
#include "layout/drawing/CElementImage.h"
#include "modules/pldiagram/layout/CSBEditDlg.h"
#include "plcalc/Subsistema.h"
#include "riskdata/CPreferencesConfiguration.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <memory>

using namespace PerformanceLevelCalculation;

namespace {

// A host window that counts the page's "subsystem changed" messages.
class CountingHost : public QDialog
{
public:
    int changes = 0;

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::Type(CSBEditDlg::SubsystemChanged)) {
            ++changes;
            return true;
        }
        return QDialog::event(event);
    }
};

class SBEditPage : public SBDialogFixture
{
protected:
    // The page over the subsystem, hosted and shown.
    CSBEditDlg& open(long layoutId = 1)
    {
        page = new CSBEditDlg(&window);
        page->SetCommonData(subsystem.GetSubsystemData());
        page->SetLayoutId(layoutId);
        page->SetDocument(&document);
        page->Create(&window);
        window.show();
        EXPECT_EQ(boxTexts(), "");
        return *page;
    }
    template <typename Widget> Widget* ctrl(int id) const
    {
        auto* widget = page->findChild<Widget*>(QString::number(id));
        EXPECT_NE(widget, nullptr) << id;
        return widget;
    }
    // Runs the button's action even while the button is off, as a stale click would.
    void press(int id) const { QMetaObject::invokeMethod(ctrl<QPushButton>(id), "clicked", Q_ARG(bool, false)); }
    QLineEdit* pfhEdit() const { return ctrl<QLineEdit>(1031); }
    // The subsystem as a new component entered by hand leaves it: unbound, PFH and PL unset.
    void enterNewDirectPL()
    {
        data().EnablePLPFhBind(0);
        data().SetDirectPFh(0.0);
        data().SetPLDirectNoBind(QStringLiteral("a"));
    }
    QComboBox* plCombo() const { return ctrl<QComboBox>(1032); }
    void offerSearch()
    {
        RisksAssessmentSpace::CPreferencesConfiguration preferences;
        preferences.SetGoogleAPIKey(QStringLiteral("key"));
        preferences.SetSearchEngineID(QStringLiteral("engine"));
        host->SetPreferences(preferences);
    }

    CountingHost window;
    CSBEditDlg* page = nullptr;
};

TEST_F(SBEditPage, OpensFromTheSubsystemAndWritesEveryEntryBack)
{
    data().SetMT(25.7);
    data().SetPLrReaso(QStringLiteral("From the data sheet"));
    data().SetDirectPFh(0.0);
    open();
    EXPECT_EQ(ctrl<QLineEdit>(1109)->text(), QStringLiteral("Door switch"));
    EXPECT_EQ(ctrl<QLineEdit>(1046)->text(), QStringLiteral("25"));
    EXPECT_EQ(ctrl<QPlainTextEdit>(1026)->toPlainText(), QStringLiteral("From the data sheet"));
    // A PFH of 0 is no PFH: the entry starts at 1.
    EXPECT_EQ(pfhEdit()->text(), QStringLiteral("1"));
    EXPECT_EQ(plCombo()->count(), CSBEditDlg::PLItemCount);
    EXPECT_EQ(plCombo()->currentText(), QStringLiteral("a"));
    EXPECT_FALSE(ctrl<QWidget>(1059)->isVisible());

    ctrl<QLineEdit>(1109)->setText(QStringLiteral("Light curtain"));
    ctrl<QLineEdit>(1110)->setText(QStringLiteral("LC-2"));
    ctrl<QLineEdit>(1111)->setText(QStringLiteral("Acme"));
    ctrl<QPlainTextEdit>(1317)->setPlainText(QStringLiteral("Manual p. 4"));
    ctrl<QPlainTextEdit>(1026)->setPlainText(QStringLiteral("Certified"));
    ctrl<QLineEdit>(1048)->setText(QStringLiteral("3"));
    EXPECT_EQ(window.changes, 0);
    ctrl<QLineEdit>(1046)->setText(QStringLiteral("30"));
    EXPECT_EQ(window.changes, 1);
    EXPECT_EQ(data().GetName(), QStringLiteral("Light curtain"));
    EXPECT_EQ(data().GetReference(), QStringLiteral("LC-2"));
    EXPECT_EQ(data().GetManufacturer(), QStringLiteral("Acme"));
    EXPECT_EQ(data().GetDocumentation(), QStringLiteral("Manual p. 4"));
    EXPECT_EQ(data().GetPLrReaso(), QStringLiteral("Certified"));
    EXPECT_EQ(data().GetShortestMT(), 3.0);
    EXPECT_EQ(data().GetMT(), 30.0);
}

TEST_F(SBEditPage, ComputedPLKeepsThePLEntriesOff)
{
    subsystem.SetPLFrom(PLFromCategory);
    // Worked out from the tables; the letter entered for a direct PL is another, unused.
    data().SetChannelsPFh(2.794e-6);
    data().SetPL('c');
    data().SetPLDirectNoBind(QStringLiteral("a"));
    open();
    for (int id : {1026, 1032, 1031, 1145})
        EXPECT_FALSE(ctrl<QWidget>(id)->isEnabled()) << id;
    EXPECT_EQ(pfhEdit()->text(), QStringLiteral("2.794e-06"));
    EXPECT_EQ(plCombo()->currentText(), QStringLiteral("c")) << "the letter of the PFH beside it";
    EXPECT_EQ(data().GetPLDirectNoBind(), QStringLiteral("a")) << "what was entered stays for a direct PL";
    EXPECT_TRUE(ctrl<QWidget>(1109)->isEnabled());
    // An entry that is off cannot block the host.
    pfhEdit()->setText(QStringLiteral("garbage"));
    EXPECT_TRUE(page->CheckPFhEntry());
}

TEST_F(SBEditPage, BoundPLLetterSetsItsRepresentativePFh)
{
    // The typical PFH of a letter chosen before: nothing typed to keep.
    data().EnablePLPFhBind(1);
    data().SetDirectPFh(3.16e-7);
    open();
    EXPECT_EQ(plCombo()->currentText(), QStringLiteral("d"));
    const struct
    {
        const char* letter;
        double pfh;
        const char* shown;
    } cases[] = {{"a", 3.16e-05, "3.16e-05"}, {"c", 1.73e-06, "1.73e-06"}, {"e", 3.16e-08, "3.16e-08"}};
    for (const auto& c : cases) {
        const int before = window.changes;
        plCombo()->setCurrentText(QString::fromLatin1(c.letter));
        EXPECT_EQ(data().GetDirectPFh(), c.pfh) << c.letter;
        EXPECT_EQ(data().GetPLDirectNoBind(), QString::fromLatin1(c.letter));
        EXPECT_EQ(pfhEdit()->text(), QString::fromLatin1(c.shown));
        EXPECT_TRUE(pfhEdit()->isEnabled());
        EXPECT_EQ(window.changes, before + 1);
    }
    // "-" has no PFH of its own: the last one stays and cannot be typed over.
    plCombo()->setCurrentText(QStringLiteral("-"));
    EXPECT_EQ(data().GetDirectPFh(), 3.16e-08);
    EXPECT_EQ(data().GetPLDirectNoBind(), QStringLiteral("-"));
    EXPECT_EQ(plCombo()->currentText(), QStringLiteral("-"));
    EXPECT_FALSE(pfhEdit()->isEnabled());
}

TEST_F(SBEditPage, UnboundPLLetterKeepsThePFh)
{
    data().SetDirectPFh(4e-6);
    data().SetPLDirectNoBind(QStringLiteral("b"));
    open();
    EXPECT_EQ(plCombo()->currentText(), QStringLiteral("b"));
    plCombo()->setCurrentText(QStringLiteral("e"));
    EXPECT_EQ(data().GetPLDirectNoBind(), QStringLiteral("e"));
    EXPECT_EQ(data().GetDirectPFh(), 4e-6);
    // Binding takes the letter's PFH at once, once the user agrees to give up the one entered.
    host->boxAnswers = {MsgBox::IDYES};
    ctrl<QCheckBox>(1145)->click();
    EXPECT_EQ(boxTexts(), "Replace the PFH typed, 4e-06, with 3.16e-08, the typical PFH of PL e?");
    EXPECT_EQ(data().IsPLPFhBinded(), 1);
    EXPECT_EQ(data().GetDirectPFh(), 3.16e-08);
    EXPECT_EQ(pfhEdit()->text(), QStringLiteral("3.16e-08"));
}

TEST_F(SBEditPage, TypedPFhSelectsItsLetterAndZeroIsRefused)
{
    // Bound at PL e: every PFH below lowers the PL with it.
    data().EnablePLPFhBind(1);
    data().SetDirectPFh(3.16e-8);
    open();
    EXPECT_EQ(plCombo()->currentText(), QStringLiteral("e"));
    const struct
    {
        const char* typed;
        double pfh;
        const char* letter;
        const char* shown;
    } cases[] = {
        {"5e-7", 5e-7, "d", "5e-7"},
        {"2e-4", 2e-4, "-", "2e-4"},
        {"3e-6", 3e-6, "b", "3e-6"},
        // Half typed: what the text starts with counts.
        {"4.5e-", 4.5, "-", "4.5e-"},
        {"1,5e-7", 1.0, "-", "1,5e-7"},
        // Empty counts as 1 while typing.
        {"", 1.0, "-", ""},
        {"0", 1.0, "-", "1"},
        {"0.0e0", 1.0, "-", "1"},
    };
    for (const auto& c : cases) {
        host->boxes.clear();
        pfhEdit()->setText(QString::fromLatin1(c.typed));
        EXPECT_EQ(data().GetDirectPFh(), c.pfh) << c.typed;
        EXPECT_EQ(plCombo()->currentText(), QString::fromLatin1(c.letter)) << c.typed;
        EXPECT_EQ(pfhEdit()->text(), QString::fromLatin1(c.shown)) << c.typed;
        const bool refused = QByteArray(c.shown) == "1" && QByteArray(c.typed) != "1";
        EXPECT_EQ(boxTexts(), refused ? "A PFH of zero" : "") << c.typed;
    }
    // The letter typed into is not the stored letter: a bound PL comes from the PFH.
    EXPECT_EQ(data().GetPLDirectNoBind(), QStringLiteral("a"));
    EXPECT_EQ(data().IsPLPFhBinded(), 1);
}

TEST_F(SBEditPage, TheBindingIsALabelledChoiceLeftOffForADataSheet)
{
    open();
    auto* bound = ctrl<QCheckBox>(1145);
    EXPECT_EQ(bound->text(), QStringLiteral("PL follows the PFH"));
    EXPECT_TRUE(bound->toolTip().contains(QStringLiteral("never raises the PL chosen"))) << bound->toolTip().toStdString();
    EXPECT_FALSE(bound->isChecked()) << "a component entered by hand keeps the PL of its data sheet";
    EXPECT_EQ(data().IsPLPFhBinded(), 0);
    EXPECT_TRUE(ctrl<QLabel>(CSBEditDlg::PLNoteId)->isHidden());
}

// The PL chosen, the binding ticked or not, then the PFH typed: the PL the subsystem gets.
TEST_F(SBEditPage, APFhOfAHigherBandNeverRaisesThePLChosen)
{
    const struct
    {
        const char* name;
        const char* letter;
        bool bind;
        const char* typed;
        char pl;
        bool boundAfter;
        const char* note; // part of the note shown, empty for none
    } cases[] = {
        {"data sheet PL d, PFHd in e's band", "d", false, "8.0E-8", 'd', false, ""},
        {"bound, PFHd in e's band: d is kept", "d", true, "8.0E-8", 'd', false,
         "The PFH 8e-08 lies in the band of PL e: the PL d entered is kept"},
        {"bound, PFHd in d's band", "d", true, "5e-7", 'd', true, ""},
        {"bound, PFHd in c's band lowers the PL", "d", true, "2e-6", 'c', true, ""},
        {"data sheet PL e over a PFHd of d's band", "e", false, "2e-7", 'e', false,
         "lies in the band of PL d, below the PL e entered"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        enterNewDirectPL();
        host->boxes.clear();
        open();
        plCombo()->setCurrentText(QString::fromLatin1(c.letter));
        if (c.bind)
            ctrl<QCheckBox>(1145)->click();
        pfhEdit()->setText(QString::fromLatin1(c.typed));
        EXPECT_EQ(data().GetPL(), c.pl);
        EXPECT_EQ(plCombo()->currentText(), QString(QLatin1Char(c.pl)));
        EXPECT_EQ(data().GetDirectPFh(), QString::fromLatin1(c.typed).toDouble());
        EXPECT_EQ(data().IsPLPFhBinded(), c.boundAfter ? 1 : 0);
        EXPECT_EQ(ctrl<QCheckBox>(1145)->isChecked(), c.boundAfter);
        const auto* note = ctrl<QLabel>(CSBEditDlg::PLNoteId);
        EXPECT_EQ(note->isHidden(), *c.note == 0) << note->text().toStdString();
        EXPECT_TRUE(note->text().contains(QString::fromLatin1(c.note))) << note->text().toStdString();
        EXPECT_EQ(boxTexts(), "");
        delete page;
    }
}

TEST_F(SBEditPage, ALetterChosenAsksBeforeItReplacesATypedPFh)
{
    const char* question = "Replace the PFH typed, 8e-08, with 3.16e-07, the typical PFH of PL d?";
    for (const int answer : {MsgBox::IDNO, MsgBox::IDYES}) {
        SCOPED_TRACE(answer);
        enterNewDirectPL();
        open();
        plCombo()->setCurrentText(QStringLiteral("d"));
        pfhEdit()->setText(QStringLiteral("8e-08"));
        host->boxes.clear();
        host->boxAnswers = {answer};
        // Ticking the binding applies the letter chosen.
        ctrl<QCheckBox>(1145)->click();
        EXPECT_EQ(boxTexts(), question);
        EXPECT_EQ(data().GetPL(), 'd');
        if (answer == MsgBox::IDNO) {
            EXPECT_EQ(data().GetDirectPFh(), 8e-8);
            EXPECT_EQ(pfhEdit()->text(), QStringLiteral("8e-08"));
            // Bound, the PFH would raise the PL: the binding gives way.
            EXPECT_EQ(data().IsPLPFhBinded(), 0);
            EXPECT_FALSE(ctrl<QLabel>(CSBEditDlg::PLNoteId)->isHidden());
        } else {
            EXPECT_EQ(data().GetDirectPFh(), 3.16e-7);
            EXPECT_EQ(data().IsPLPFhBinded(), 1);
            EXPECT_TRUE(ctrl<QLabel>(CSBEditDlg::PLNoteId)->isHidden());
        }
        // A PFH the page itself put in is replaced without a question.
        host->boxes.clear();
        if (answer == MsgBox::IDYES) {
            plCombo()->setCurrentText(QStringLiteral("c"));
            EXPECT_EQ(boxTexts(), "");
            EXPECT_EQ(data().GetDirectPFh(), 1.73e-6);
        }
        delete page;
    }
}

TEST_F(SBEditPage, PFhCheckReadsTheCFormWhateverTheLocale)
{
    open();
    const ScopedDefaultLocale german(QLocale(QLocale::German, QLocale::Germany));
    const struct
    {
        const char* text;
        bool valid;
    } cases[] = {{"1.5e-7", true},   {"2", true}, {"1,5e-7", false}, {"", false},
                 {"1.5e-7x", false}, {"1.000.000", false}, {" 1e-7 e", false}};
    for (const auto& c : cases) {
        host->boxes.clear();
        pfhEdit()->setText(QString::fromLatin1(c.text));
        EXPECT_EQ(page->CheckPFhEntry(), c.valid) << c.text;
        EXPECT_EQ(boxTexts(),
                  c.valid ? "" : "Invalid cientific number notation entered")
            << c.text;
    }
}

TEST_F(SBEditPage, WithoutLayoutIdTheDescriptiveAndPictureEntriesStayOff)
{
    offerSearch();
    QGuiApplication::clipboard()->setImage(FilledImage(8, 6, Qt::red));
    for (long layoutId : {0L, 1L}) {
        open(layoutId);
        for (int id : {1317, 1111, 1110, 3031, 1121, 3139})
            EXPECT_EQ(ctrl<QWidget>(id)->isEnabled(), layoutId == 1) << id << " layout " << layoutId;
        EXPECT_TRUE(ctrl<QWidget>(1109)->isEnabled());
        // Nothing to delete yet.
        EXPECT_FALSE(ctrl<QWidget>(1119)->isEnabled());
        delete page;
    }
}

TEST_F(SBEditPage, SearchIsHiddenWithoutKeyEngineOrProjectDialogs)
{
    open();
    EXPECT_TRUE(ctrl<QWidget>(3139)->isHidden());
    offerSearch();
    page->UpdateControls();
    EXPECT_FALSE(ctrl<QWidget>(3139)->isHidden());
    document.SetDialogs(nullptr);
    page->UpdateControls();
    EXPECT_TRUE(ctrl<QWidget>(3139)->isHidden());
}

TEST_F(SBEditPage, SearchTextIsManufacturerAndReference)
{
    offerSearch();
    dialogs.found = FilledImage(40, 30, Qt::blue);
    open();
    const struct
    {
        const char* manufacturer;
        const char* reference;
        const char* query;
    } cases[] = {{"Acme", "LC-2", "Acme LC-2"}, {"", "LC-2", " LC-2"}, {"Acme", "", "Acme"}};
    for (const auto& c : cases) {
        ctrl<QLineEdit>(1111)->setText(QString::fromLatin1(c.manufacturer));
        ctrl<QLineEdit>(1110)->setText(QString::fromLatin1(c.reference));
        ctrl<QPushButton>(3139)->click();
        EXPECT_EQ(dialogs.queries.value(dialogs.queries.size() - 1), QString::fromLatin1(c.query));
    }
    ASSERT_NE(page->GetPicture(), nullptr);
    EXPECT_EQ(page->GetPicture()->GetBitmap().size(), QSize(40, 30));
    EXPECT_TRUE(ctrl<QWidget>(1119)->isEnabled());
}

TEST_F(SBEditPage, PastedPictureIsReducedAndDeleteRemovesIt)
{
    open();
    EXPECT_FALSE(ctrl<QWidget>(1121)->isEnabled());
    press(1121);
    EXPECT_EQ(boxTexts(), "Nothing to paste");
    EXPECT_EQ(page->GetPicture(), nullptr);

    QGuiApplication::clipboard()->setImage(FilledImage(2000, 1500, Qt::green));
    page->UpdateControls();
    ASSERT_TRUE(ctrl<QWidget>(1121)->isEnabled());
    ctrl<QPushButton>(1121)->click();
    ASSERT_NE(page->GetPicture(), nullptr);
    const QSize size = page->GetPicture()->GetBitmap().size();
    EXPECT_LE(size.width(), int(host->GetMaxSamplingXRes()));
    EXPECT_LE(size.height(), int(host->GetMaxSamplingYRes()));
    EXPECT_GT(size.width(), 0);
    EXPECT_FALSE(ctrl<CustomUICtrls::CStaticPicture>(1117)->IsEmpty());
    EXPECT_TRUE(ctrl<QWidget>(1119)->isEnabled());

    ctrl<QPushButton>(1119)->click();
    EXPECT_EQ(page->GetPicture(), nullptr);
    EXPECT_TRUE(ctrl<CustomUICtrls::CStaticPicture>(1117)->IsEmpty());
    EXPECT_FALSE(ctrl<QWidget>(1119)->isEnabled());
}

TEST_F(SBEditPage, LoadedFileBecomesThePictureAndAnUnreadableOneKeepsIt)
{
    QTemporaryDir folder;
    const QString good = folder.filePath(QStringLiteral("switch.png"));
    ASSERT_TRUE(FilledImage(30, 20, Qt::yellow).save(good));
    const QString bad = folder.filePath(QStringLiteral("broken.png"));
    QFile broken(bad);
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();
    host->SetUserImageFolder(folder.path());
    open();

    dialogs.openFile = good;
    ctrl<QPushButton>(3031)->click();
    ASSERT_NE(page->GetPicture(), nullptr);
    EXPECT_EQ(page->GetPicture()->GetBitmap().size(), QSize(30, 20));
    ASSERT_EQ(dialogs.openFileRequests.size(), 1);
    EXPECT_TRUE(dialogs.openFileRequests[0].endsWith(QLatin1Char('@') + folder.path()));

    dialogs.openFile = bad;
    ctrl<QPushButton>(3031)->click();
    EXPECT_EQ(boxTexts(), "Cannot read the picture");
    ASSERT_NE(page->GetPicture(), nullptr);
    EXPECT_EQ(page->GetPicture()->GetBitmap().size(), QSize(30, 20));
}

TEST_F(SBEditPage, PictureActionsNeedTheRightToEdit)
{
    CPicture kept(FilledImage(10, 10, Qt::red));
    QGuiApplication::clipboard()->setImage(FilledImage(8, 6, Qt::blue));
    dialogs.openFile = QStringLiteral("/nonexistent.png");
    host->SetLoggedUser(dbUserData(), false);
    subsystem.SetPicture(&kept);
    page = new CSBEditDlg(&window);
    page->SetCommonData(&data());
    page->SetLayoutId(1);
    page->SetDocument(&document);
    page->SetPicture(subsystem.GetPicture());
    page->Create(&window);
    EXPECT_FALSE(ctrl<QWidget>(1121)->isEnabled());
    EXPECT_FALSE(ctrl<QWidget>(1119)->isEnabled());
    for (int id : {3031, 1121, 1119}) {
        host->boxes.clear();
        // The buttons are off; their actions still ask.
        press(id);
        EXPECT_EQ(boxTexts(), "You don't have permission to edit this information.") << id;
    }
    EXPECT_TRUE(dialogs.openFileRequests.isEmpty());
    ASSERT_NE(page->GetPicture(), nullptr);
    EXPECT_EQ(page->GetPicture()->GetBitmap().size(), QSize(10, 10));
}

TEST_F(SBEditPage, LinkedElementPictureIsShownOverTheSubsystems)
{
    LayoutMatrixSpace::CElementImage element;
    ASSERT_TRUE(element.SetImage(FilledImage(12, 9, Qt::cyan)));
    page = new CSBEditDlg(&window);
    page->SetCommonData(&data());
    page->SetLayoutId(1);
    page->SetLinkedElementImage(&element);
    page->Create(&window);
    auto* picture = ctrl<CustomUICtrls::CStaticPicture>(1117);
    ASSERT_NE(picture->GetImage(), nullptr);
    EXPECT_EQ(picture->GetImage()->size(), QSize(12, 9));
}

TEST(SBEditPageNumbers, WholeNumbersOnlyAndFinite)
{
    const ScopedDefaultLocale german(QLocale(QLocale::German, QLocale::Germany));
    double value = 0.0;
    EXPECT_TRUE(CSBEditDlg::ParseCNumber(QStringLiteral("3.16e-08"), value));
    EXPECT_EQ(value, 3.16e-08);
    for (const char* text : {"1e999", "inf", "nan", "1,5", "1 000", "e-7"})
        EXPECT_FALSE(CSBEditDlg::ParseCNumber(QString::fromLatin1(text), value)) << text;
}

TEST(SBEditPageNumbers, LeadingNumberReadsWhatACReaderWould)
{
    const struct
    {
        const char* text;
        double value;
    } cases[] = {{"", 1.0},      {"2.5e-7", 2.5e-7}, {"  3e-6", 3e-6}, {"7e-", 7.0}, {"1,5", 1.0},
                 {".5", 0.5},    {"-2", -2.0},       {"x1", 0.0},      {"0", 0.0}};
    for (const auto& c : cases)
        EXPECT_EQ(CSBEditDlg::LeadingNumber(QString::fromLatin1(c.text)), c.value) << c.text;
}

} // namespace
