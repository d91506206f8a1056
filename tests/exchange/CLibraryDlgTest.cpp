#include "ScriptedFileChooser.h"
#include "SistemaLibraryFixture.h"
#include "SmallScreenFit.h"
#include "controls/CColorListCtrl.h"
#include "exchange/dialogs/CLibraryDlg.h"
#include "platform/ColorRef.h"
#include "platform/MessageBoxStyles.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTcpServer>
#include <QTest>
#include <QTreeWidget>
#include <chrono>
#include <functional>
#include <optional>

namespace {

using CustomUICtrls::CColorListCtrl;
using CustomUICtrls::CListCtrlEx;

const QString NetworkRefusal = QStringLiteral("ERROR: SISTEMA libraries must be stored in your local computer.\n"
                                              "Access to SISTEMA files from a network is not allowed.\n"
                                              "The file you've select is located in a network resource.");

// The answer time of the libraries of the tests that bound it: long enough for any fixture
// statement on a loaded machine, short enough for the tests.
constexpr std::chrono::milliseconds AnswerBound{2000};
// How long after the bound a reading that did not answer may take to end: generous, as the
// machine may be loaded, and far below the hours the endless views run.
constexpr qint64 EndMargin = 60000;

QString noAnswer(const QString& file)
{
    return QStringLiteral("ERROR: The library '%1' did not answer within 2 s; its reading was stopped.").arg(file);
}

// Runs the action, which must end after the bound and within the margin after it.
void expectEndsWithinTheBound(const std::function<void()>& action)
{
    QElapsedTimer timer;
    timer.start();
    action();
    const qint64 took = timer.elapsed();
    EXPECT_GE(took, AnswerBound.count());
    EXPECT_LT(took, AnswerBound.count() + EndMargin);
}

QStringList childTexts(const QTreeWidgetItem* item)
{
    QStringList texts;
    for (int child = 0; child < item->childCount(); ++child)
        texts << item->child(child)->text(0);
    return texts;
}

QStringList topTexts(const QTreeWidget* tree)
{
    QStringList texts;
    for (int item = 0; item < tree->topLevelItemCount(); ++item)
        texts << tree->topLevelItem(item)->text(0);
    return texts;
}

class CLibraryDlgTest : public SistemaLibraryFixture
{
protected:
    void SetUp() override
    {
        host.aliases[QStringLiteral("COMPONENTS")] = {
            {QStringLiteral("NAME"), {QStringLiteral("Name"), 1, 0}},
            {QStringLiteral("CAT"), {QStringLiteral("Category"), 1, 1}},
            {QStringLiteral("MANUFACTURER"), {QStringLiteral("Maker"), 0, 0}},
            {QStringLiteral("MTTFDDET"), {QStringLiteral("MTTFd source"), 1, 0}},
            {QStringLiteral("PLDIRECTNOBIND"), {QStringLiteral("PL"), 1, 0}},
            {QStringLiteral("ISPLPFHBIND"), {QStringLiteral("Bound"), 1, 0}},
            {QStringLiteral("USEWORSTCASEMTTFD"), {QStringLiteral("Worst case"), 1, 0}},
            {QStringLiteral("REVISION"), {QStringLiteral("Revision"), 1, 0}},
            {QStringLiteral("RATING"), {QStringLiteral("Rating"), 1, 0}},
            {QStringLiteral("WEIGHT"), {QStringLiteral("Weight"), 1, 0}},
            {QStringLiteral("CREATED"), {QStringLiteral("Created"), 1, 0}},
            {QStringLiteral("NOTES"), {QStringLiteral("Notes"), 1, 0}},
        };
        host.aliases[QStringLiteral("BLOCKS")] = {{QStringLiteral("NAME"), {QStringLiteral("Block name"), 1, 0}}};
        host.aliases[QStringLiteral("ELEMENTS")] = {
            {QStringLiteral("NAME"), {QStringLiteral("Element name"), 1, 0}},
            {QStringLiteral("TECHNOLOGY"), {QStringLiteral("Technology"), 1, 0}},
        };
        host.technologyIds = {{QStringLiteral("tecPneumatic"), 5}};
        host.technologyNames = {{QStringLiteral("tecPneumatic"), QStringLiteral("Pneumatic")}};
        host.determinations = {{QStringLiteral("detDirect"), QStringLiteral("Entered directly")}};
    }

    // The browser shown over the library object, asked for the kind when one is given.
    std::unique_ptr<CLibraryDlg> browser(std::optional<quint8> kind = std::nullopt)
    {
        auto dialog = std::make_unique<CLibraryDlg>();
        dialog->SetLibrary(library);
        if (kind)
            dialog->SetDataFilter(*kind);
        dialog->show();
        return dialog;
    }

    template <class Control>
    static Control* control(CLibraryDlg& dialog, int id)
    {
        auto* found = dialog.findChild<Control*>(QString::number(id));
        EXPECT_NE(found, nullptr) << id;
        return found;
    }
    static QTreeWidget* tree(CLibraryDlg& dialog) { return control<QTreeWidget>(dialog, 1135); }
    static CColorListCtrl* data(CLibraryDlg& dialog) { return control<CColorListCtrl>(dialog, 1141); }

    static QStringList comboTexts(CLibraryDlg& dialog)
    {
        QStringList texts;
        QComboBox* combo = control<QComboBox>(dialog, 1136);
        for (int item = 0; item < combo->count(); ++item)
            texts << combo->itemText(item);
        return texts;
    }

    // The rows of the data list as "description=value".
    static QStringList dataRows(CLibraryDlg& dialog)
    {
        QStringList rows;
        CColorListCtrl* list = data(dialog);
        for (int row = 0; row < list->GetItemCount(); ++row)
            rows << list->GetItemText(row, 0) + QLatin1Char('=') + list->GetItemText(row, 1);
        return rows;
    }

    static QTreeWidgetItem* topItem(CLibraryDlg& dialog, const QString& text)
    {
        const auto found = tree(dialog)->findItems(text, Qt::MatchExactly);
        EXPECT_EQ(found.size(), 1) << text.toStdString();
        return found.value(0);
    }
};

TEST_F(CLibraryDlgTest, TheCallersKindDecidesTheLevelsOffered)
{
    const struct
    {
        std::optional<quint8> kind;
        QStringList levels;
    } cases[] = {
        {2, {QStringLiteral("Subsystem")}},
        {3, {QStringLiteral("Subsystem")}},
        {8, {QStringLiteral("Subsystem")}},
        {6, {QStringLiteral("Block")}},
        {9, {QStringLiteral("Element")}},
        {std::nullopt, {QStringLiteral("Subsystem"), QStringLiteral("Block"), QStringLiteral("Element")}},
        // A kind that takes nothing is refused and leaves no level wanted.
        {7, {QStringLiteral("Subsystem"), QStringLiteral("Block"), QStringLiteral("Element")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind ? int(*c.kind) : -1);
        auto dialog = browser(c.kind);
        EXPECT_EQ(comboTexts(*dialog), c.levels);
        EXPECT_EQ(control<QComboBox>(*dialog, 1136)->currentIndex(), 0);
    }
    CLibraryDlg dialog;
    EXPECT_EQ(dialog.SetDataFilter(7), 0);
    EXPECT_EQ(dialog.SetDataFilter(6), 1);
}

TEST_F(CLibraryDlgTest, TreeListsSubsystemsChannelsBlocksAndElements)
{
    attachFixture();
    auto dialog = browser();
    // The library attached at an earlier run shows at once.
    EXPECT_EQ(topTexts(tree(*dialog)),
              QStringList({QStringLiteral("Two-channel valve"), QStringLiteral("Reversed valve"),
                           QStringLiteral("Redundant contactors"), QStringLiteral("Single switch"), QString(),
                           QStringLiteral("Quoted key")}));
    const QStringList firstAndTest{QStringLiteral("Canal 1"), QStringLiteral("Test Channel")};
    // Category 2 lists no channel at position 1.0; an unflagged second row is still the test channel.
    QTreeWidgetItem* valve = tree(*dialog)->topLevelItem(0);
    EXPECT_EQ(childTexts(valve), firstAndTest);
    EXPECT_EQ(childTexts(tree(*dialog)->topLevelItem(1)), firstAndTest);
    EXPECT_EQ(childTexts(tree(*dialog)->topLevelItem(2)), QStringList({QStringLiteral("Canal 1"), QStringLiteral("Canal 2")}));
    EXPECT_EQ(childTexts(tree(*dialog)->topLevelItem(3)), QStringList{QStringLiteral("Canal 1")});
    EXPECT_EQ(childTexts(tree(*dialog)->topLevelItem(4)),
              QStringList({QStringLiteral("Canal 1"), QStringLiteral("Test Channel"), QStringLiteral("Canal 3")}));
    EXPECT_EQ(childTexts(valve->child(0)), QStringList{QStringLiteral("Sensor block")});
    EXPECT_EQ(childTexts(valve->child(0)->child(0)),
              QStringList({QStringLiteral("Pneumatic valve"), QStringLiteral("Idle switch")}));
    EXPECT_EQ(childTexts(valve->child(1)), QStringList{QStringLiteral("Logic block")});

    // Channel items carry the key of their subsystem.
    const CLibraryDlg::SistemaNodeData* channel = dialog->GetNodeData(valve->child(0));
    ASSERT_NE(channel, nullptr);
    EXPECT_EQ(channel->nType, 6);
    EXPECT_EQ(channel->strOid, "ss-cat2");
    EXPECT_EQ(dialog->GetNodeData(valve->child(1))->nType, 7);
    EXPECT_EQ(dialog->GetNodeData(valve->child(0)->child(0))->strOid, "bl-direct");
    EXPECT_EQ(dialog->GetNodeData(valve->child(0)->child(0)->child(0))->nType, 10);
    EXPECT_EQ(dialog->GetNodeData(nullptr), nullptr);

    // The levels of blocks and elements of no channel or block.
    QComboBox* levels = control<QComboBox>(*dialog, 1136);
    levels->setCurrentIndex(1);
    EXPECT_EQ(topTexts(tree(*dialog)), QStringList{QStringLiteral("<Unknown block>")});
    levels->setCurrentIndex(2);
    EXPECT_EQ(topTexts(tree(*dialog)), QStringList{QStringLiteral("<Unknown element>")});
    EXPECT_TRUE(host.boxes.empty());
}

TEST_F(CLibraryDlgTest, OnALibraryItFitsASmallScreenWithItsButtonsInView)
{
    attachFixture();
    ExpectEachFitsSmallScreen({[this]() -> std::unique_ptr<QDialog> { return browser(); }});
}

TEST_F(CLibraryDlgTest, LibraryFilesAreListedAsOpenedAndClosedFromTheList)
{
    const QString file = fixtureLibrary();
    ScriptedFileChooser chooser;
    chooser.answers = {file, file};
    auto dialog = browser();
    EXPECT_EQ(tree(*dialog)->topLevelItemCount(), 0);
    QPushButton* open = control<QPushButton>(*dialog, 1119);
    QPushButton* close = control<QPushButton>(*dialog, 1120);
    EXPECT_FALSE(close->isEnabled());
    open->click();
    open->click();
    EXPECT_EQ(chooser.request.filter, QStringLiteral("Library|*.SLB||"));
    auto* libraries = control<CListCtrlEx>(*dialog, 1227);
    ASSERT_EQ(libraries->GetItemCount(), 2);
    for (int row = 0; row < 2; ++row) {
        EXPECT_EQ(libraries->GetItemText(row, 0), QStringLiteral("Fixture parts"));
        EXPECT_EQ(libraries->GetItemText(row, 1), QStringLiteral("1.1.9"));
        EXPECT_EQ(libraries->GetItemText(row, 2), QStringLiteral("EN ISO 13849-1:2015"));
        EXPECT_EQ(libraries->GetItemText(row, 3), QStringLiteral("Owner Inc"));
        EXPECT_EQ(libraries->GetItemText(row, 4), file);
    }
    const int listed = tree(*dialog)->topLevelItemCount();
    EXPECT_EQ(listed, 6);

    libraries->SelectItem(0, true);
    EXPECT_TRUE(close->isEnabled());
    close->click();
    ASSERT_EQ(libraries->GetItemCount(), 1);
    libraries->SelectItem(0, true);
    close->click();
    EXPECT_EQ(libraries->GetItemCount(), 0);
    EXPECT_FALSE(close->isEnabled());
    // The attached library and the tree stay.
    EXPECT_EQ(tree(*dialog)->topLevelItemCount(), listed);
    EXPECT_EQ(library.IsConnected(), 1);
}

// A library's metadata are not trusted to keep within SISTEMA's lengths: a name and an
// information text of a hundred thousand characters come in cut to the longest text SISTEMA
// keeps, ending in a mark, and no more of them is read.
TEST_F(CLibraryDlgTest, OverlongMetadataOfAHostileLibraryAreCutWhenItIsOpened)
{
    const QByteArrayList statements = statementsWithOverlongText(
        "LIBMETADATA", "NAME VARCHAR(60),",
        "UPDATE LIBMETADATA SET NAME = LPAD(CAST('' AS BLOB SUB_TYPE TEXT), 100000, 'x'), "
        "INFO = LPAD(CAST('' AS BLOB SUB_TYPE TEXT), 100000, 'y')");
    ScriptedFileChooser chooser;
    chooser.answers = {createFile(QStringLiteral("hostile.SLB"), statements)};
    auto dialog = browser();
    control<QPushButton>(*dialog, 1119)->click();
    auto* libraries = control<CListCtrlEx>(*dialog, 1227);
    ASSERT_EQ(libraries->GetItemCount(), 1);
    EXPECT_EQ(libraries->GetItemText(0, 0), QString(3996, u'x') + QStringLiteral(" [\u2026]"));
    EXPECT_EQ(libraries->GetItemText(0, 1), QStringLiteral("1.1.9"));
    EXPECT_EQ(library.GetInfo(), QByteArray(3996, 'y') + " [\x85]");
    EXPECT_TRUE(host.boxes.empty());
}

// Activating a listed library opens that library and lists its tree; on the open one
// it changes nothing.
TEST_F(CLibraryDlgTest, ActivatingAListedLibraryOpensItAndListsItsTree)
{
    const QString first = fixtureLibrary();
    const QString second = fixtureLibrary(QStringLiteral("second.SLB"),
                                          {"UPDATE COMPONENTS SET NAME = 'Renamed valve' WHERE OID = 'ss-cat2'"});
    ScriptedFileChooser chooser;
    chooser.answers = {first, second};
    auto dialog = browser();
    QPushButton* open = control<QPushButton>(*dialog, 1119);
    open->click();
    open->click();
    auto* libraries = control<CListCtrlEx>(*dialog, 1227);
    ASSERT_EQ(libraries->GetItemCount(), 2);
    EXPECT_TRUE(topTexts(tree(*dialog)).contains(QStringLiteral("Renamed valve")));

    // The row of the file double-clicked, or chosen and Enter pressed.
    bool byKeyboard = false;
    const auto activate = [libraries, &byKeyboard](const QString& file) {
        for (int row = 0; row < libraries->GetItemCount(); ++row) {
            if (libraries->GetItemText(row, 4) != file)
                continue;
            const QRect cell = libraries->GetSubItemRect(row, 1);
            ASSERT_TRUE(cell.isValid());
            if (byKeyboard) {
                QTest::mouseClick(libraries->viewport(), Qt::LeftButton, {}, cell.center());
                QTest::keyClick(libraries, Qt::Key_Return);
            } else {
                QTest::mouseDClick(libraries->viewport(), Qt::LeftButton, {}, cell.center());
            }
            return;
        }
        ADD_FAILURE() << "not listed: " << file.toStdString();
    };
    activate(first);
    EXPECT_EQ(QFile::decodeName(library.GetFileName()), first);
    QStringList listed = topTexts(tree(*dialog));
    EXPECT_TRUE(listed.contains(QStringLiteral("Two-channel valve")));
    EXPECT_FALSE(listed.contains(QStringLiteral("Renamed valve")));

    tree(*dialog)->clear();
    activate(first);
    EXPECT_EQ(tree(*dialog)->topLevelItemCount(), 0) << "the open library is not read again";
    byKeyboard = true;
    activate(second);
    EXPECT_EQ(QFile::decodeName(library.GetFileName()), second);
    EXPECT_TRUE(topTexts(tree(*dialog)).contains(QStringLiteral("Renamed valve")));
}

TEST_F(CLibraryDlgTest, LibraryVersionDecidesWhetherItOpens)
{
    const QString Incompatible = QStringLiteral(
        "This library from 'Author Ltd' is not compatible with Qentar.\nLibrary version is greater or equal to "
        "2.0.\nCompatible SISTEMA library versions: Up to v1.1.9");
    const struct
    {
        QByteArray version; // SQL literal
        int opened;
        QByteArray owner;
    } cases[] = {
        {"'1.1.9'", 1, "Owner Inc"}, {"'1'", 1, "Owner Inc"}, {"'0.9'", 1, "Owner Inc"},
        {"''", 1, ""},               {"'.5'", 1, ""},         {"'2.0'", 0, "Author Ltd"},
        {"'2.0.3'", 0, "Author Ltd"}, {"'10.1'", 0, "Author Ltd"},
    };
    CLibraryDlg dialog;
    dialog.SetLibrary(library);
    int number = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version.constData());
        host.boxes.clear();
        const QString file = fixtureLibrary(QStringLiteral("v%1.SLB").arg(++number),
                                            {"DELETE FROM LIBMETADATA",
                                             "INSERT INTO LIBMETADATA VALUES ('Fixture parts', 'Parts', " + c.version
                                                 + ", 'Owner Inc', 'Author Ltd', 'EN ISO 13849-1:2015')"});
        EXPECT_EQ(dialog.OpenLibrary(file), c.opened);
        EXPECT_EQ(library.GetOwner(), c.owner);
        EXPECT_EQ(library.IsConnected(), c.opened);
        if (c.opened) {
            EXPECT_TRUE(host.boxes.empty());
        } else {
            ASSERT_EQ(host.boxes.size(), 1u);
            EXPECT_EQ(host.boxes[0].prompt, Incompatible);
        }
    }

    host.boxes.clear();
    EXPECT_EQ(dialog.OpenLibrary(fixtureLibrary(QStringLiteral("empty.SLB"), {"DELETE FROM LIBMETADATA"})), 0);
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].prompt, QStringLiteral("ERROR: This library is not a valid library file."));
    EXPECT_EQ(library.IsConnected(), 0);
}

TEST_F(CLibraryDlgTest, LibrariesOnTheNetworkAreRefusedBeforeAttaching)
{
    attachFixture();
    const QString attached = QFile::decodeName(library.GetFileName());
    CLibraryDlg dialog;
    dialog.SetLibrary(library);
    const QString onMount = fixtureLibrary(QStringLiteral("mounted.SLB"));
    dialog.SetFileSystemType([&onMount](const QString& path) { return path == onMount ? QByteArray("nfs") : QByteArray("ext4"); });
    for (const QString& path : {QStringLiteral("\\\\server\\share\\lib.SLB"), onMount}) {
        SCOPED_TRACE(path.toStdString());
        host.boxes.clear();
        EXPECT_EQ(dialog.OpenLibrary(path), 0);
        ASSERT_EQ(host.boxes.size(), 1u);
        EXPECT_EQ(host.boxes[0].prompt, NetworkRefusal);
        EXPECT_EQ(host.boxes[0].style, unsigned(MsgBox::MB_OK | MsgBox::MB_ICONERROR));
        EXPECT_EQ(library.IsConnected(), 1);
        EXPECT_EQ(QFile::decodeName(library.GetFileName()), attached);
    }
}

TEST_F(CLibraryDlgTest, DataListShowsAliasedColumnsAsTheirTypesRead)
{
    attachFixture();
    host.texts[{QStringLiteral("PL_UI"), QStringLiteral("STR_YES")}] = QStringLiteral("Yes, bound");
    auto dialog = browser();
    tree(*dialog)->setCurrentItem(topItem(*dialog, QStringLiteral("Two-channel valve")));
    EXPECT_EQ(dataRows(*dialog),
              QStringList({QStringLiteral("Name=Two-channel valve"), QStringLiteral("Category=2"),
                           QStringLiteral("MTTFd source=Entered directly"), QStringLiteral("PL=d"),
                           QStringLiteral("Bound=Yes, bound"), QStringLiteral("Worst case=No"),
                           QStringLiteral("Revision=2"), QStringLiteral("Rating=0.5"),
                           QStringLiteral("Weight=0.5"), QStringLiteral("Created=<Unknow field type>"),
                           QStringLiteral("Notes=<Unknow field type>")}));
    CColorListCtrl* list = data(*dialog);
    QColor background, text;
    ASSERT_TRUE(list->SubItemColours(1, 1, background, text));
    EXPECT_EQ(background, QColor(154, 180, 255));
    ASSERT_TRUE(list->SubItemColours(1, 0, background, text));
    EXPECT_EQ(background, QColor(202, 137, 137));
    ASSERT_TRUE(list->SubItemColours(0, 0, background, text));
    EXPECT_EQ(background, QColor(224, 218, 210));
    EXPECT_FALSE(list->SubItemColours(0, 1, background, text));

    // A channel item leaves the list as it is.
    QTreeWidgetItem* contactors = topItem(*dialog, QStringLiteral("Redundant contactors"));
    tree(*dialog)->setCurrentItem(contactors->child(0));
    EXPECT_EQ(dataRows(*dialog).value(0), QStringLiteral("Name=Two-channel valve"));
    tree(*dialog)->setCurrentItem(contactors);
    EXPECT_TRUE(dataRows(*dialog).contains(QStringLiteral("Bound=No")));
    EXPECT_TRUE(dataRows(*dialog).contains(QStringLiteral("Category=3")));

    // Elements show the description of a known technology and the code of another.
    QTreeWidgetItem* sensorBlock = contactors->child(0)->child(0);
    tree(*dialog)->setCurrentItem(sensorBlock);
    EXPECT_EQ(dataRows(*dialog), QStringList{QStringLiteral("Block name=Sensor block")});
    tree(*dialog)->setCurrentItem(sensorBlock->child(0));
    EXPECT_EQ(dataRows(*dialog), QStringList({QStringLiteral("Element name=Pneumatic valve"),
                                              QStringLiteral("Technology=Pneumatic")}));
    tree(*dialog)->setCurrentItem(sensorBlock->child(1));
    EXPECT_EQ(dataRows(*dialog).value(1), QStringLiteral("Technology=TECPNEUMATIC"));
    dialog->DisplayInfo(nullptr);
    EXPECT_EQ(list->GetItemCount(), 0);
    EXPECT_TRUE(host.boxes.empty());
}

TEST_F(CLibraryDlgTest, FiguresShowEveryDigitTheyHold)
{
    host.aliases[QStringLiteral("COMPONENTS")][QStringLiteral("PFH")] = {QStringLiteral("PFHd"), 1, 0};
    // RATING is a single-precision column, PFH and WEIGHT double ones.
    attachFixture({"UPDATE COMPONENTS SET RATING = 1.5E-8, PFH = 1.23456789E-7, WEIGHT = 1234567 "
                   "WHERE OID = 'ss-cat2'"});
    auto dialog = browser();
    tree(*dialog)->setCurrentItem(topItem(*dialog, QStringLiteral("Two-channel valve")));
    const QStringList rows = dataRows(*dialog);
    for (const char* expected : {"Rating=1.5e-08", "PFHd=1.23456789e-07", "Weight=1234567"})
        EXPECT_TRUE(rows.contains(QLatin1String(expected))) << expected << " in " << rows.join(u' ').toStdString();
}

TEST_F(CLibraryDlgTest, OkTakesTheWantedLevelOfTheSelectedItem)
{
    attachFixture();
    {
        // A channel chosen where a subsystem is wanted gives its subsystem.
        auto dialog = browser(8);
        tree(*dialog)->setCurrentItem(topItem(*dialog, QStringLiteral("Redundant contactors"))->child(1));
        control<QPushButton>(*dialog, 1)->click();
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        EXPECT_EQ(dialog->m_subsystem.GetName(), QStringLiteral("Redundant contactors"));
        EXPECT_EQ(dialog->m_subsystem.GetCategory(), 3);
        EXPECT_TRUE(dialog->m_block.GetName().isEmpty());
    }
    {
        auto dialog = browser(6);
        tree(*dialog)->setCurrentItem(tree(*dialog)->topLevelItem(0));
        control<QPushButton>(*dialog, 1)->click();
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        EXPECT_TRUE(dialog->m_block.GetName().isEmpty());
        EXPECT_EQ(dialog->m_block.GetDCFrom(), PerformanceLevelCalculation::BlockDCDirect);
    }
    {
        // The element read writes over what the caller put into the element.
        auto dialog = browser(9);
        QTreeWidgetItem* element = tree(*dialog)->topLevelItem(0);
        ASSERT_EQ(dialog->GetNodeData(element)->nType, 10);
        tree(*dialog)->setCurrentItem(element);
        dialog->m_element.SetB10d(1234.0);
        control<QPushButton>(*dialog, 1)->click();
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        EXPECT_DOUBLE_EQ(dialog->m_element.GetB10d(), 0.0);
        EXPECT_EQ(dialog->m_element.GetTechnology(), PerformanceLevelCalculation::DefaultTechnology);
    }
    {
        // Without a wanted level OK closes and fills nothing.
        auto dialog = browser();
        tree(*dialog)->setCurrentItem(topItem(*dialog, QStringLiteral("Two-channel valve")));
        dialog->m_element.SetName(QStringLiteral("Mine"));
        control<QPushButton>(*dialog, 1)->click();
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        EXPECT_TRUE(dialog->m_subsystem.GetName().isEmpty());
        EXPECT_TRUE(dialog->m_subsystem.GetFirstCanal().GetBlockLst().empty());
        EXPECT_TRUE(dialog->m_block.GetName().isEmpty());
        EXPECT_EQ(dialog->m_element.GetName(), QStringLiteral("Mine"));
    }
    {
        // A block item where a subsystem is wanted reads no subsystem: the dialog stays.
        auto dialog = browser(8);
        tree(*dialog)->setCurrentItem(topItem(*dialog, QStringLiteral("Quoted key"))->child(0)->child(0));
        control<QPushButton>(*dialog, 1)->click();
        EXPECT_NE(dialog->result(), QDialog::Accepted);
        EXPECT_TRUE(dialog->isVisible());
    }
}

// A library's value that the project's own file would refuse keeps the dialog open with the
// value named, and fills nothing into the project; the same pick within its domain is taken.
TEST_F(CLibraryDlgTest, OkRefusesALibraryValueTheProjectFileWouldRefuse)
{
    attachFixture({"UPDATE COMPONENTS SET DCAVG = 2", "UPDATE ELEMENTS SET USEB10D = 7"});
    const QString refusal = QStringLiteral("ERROR: The library's data hold a value the project cannot keep: %1.");
    {
        auto dialog = browser(8);
        tree(*dialog)->setCurrentItem(topItem(*dialog, QStringLiteral("Redundant contactors")));
        host.boxes.clear();
        control<QPushButton>(*dialog, 1)->click();
        EXPECT_NE(dialog->result(), QDialog::Accepted);
        EXPECT_TRUE(dialog->isVisible());
        ASSERT_FALSE(host.boxes.empty());
        EXPECT_EQ(host.boxes.back().prompt, refusal.arg(QStringLiteral("subsystem DCavg 200 outside 0 to 100")));
    }
    {
        auto dialog = browser(9);
        tree(*dialog)->setCurrentItem(tree(*dialog)->topLevelItem(0));
        host.boxes.clear();
        control<QPushButton>(*dialog, 1)->click();
        EXPECT_NE(dialog->result(), QDialog::Accepted);
        ASSERT_FALSE(host.boxes.empty());
        EXPECT_EQ(host.boxes.back().prompt, refusal.arg(QStringLiteral("element MTTFd source 7 outside 0 to 1")));
    }
}

// The pick taken after a refused one holds its own blocks and measures only.
TEST_F(CLibraryDlgTest, PickAfterARefusedOneKeepsNothingOfIt)
{
    attachFixture({"UPDATE COMPONENTS SET DCAVG = 2 WHERE OID = 'ss-cat3'"});
    auto dialog = browser(8);
    tree(*dialog)->setCurrentItem(topItem(*dialog, QStringLiteral("Redundant contactors")));
    control<QPushButton>(*dialog, 1)->click();
    ASSERT_NE(dialog->result(), QDialog::Accepted);
    tree(*dialog)->setCurrentItem(topItem(*dialog, QStringLiteral("Two-channel valve")));
    control<QPushButton>(*dialog, 1)->click();
    ASSERT_EQ(dialog->result(), QDialog::Accepted);
    PerformanceLevelCalculation::Subsistema& valve = dialog->m_subsystem;
    EXPECT_EQ(valve.GetName(), QStringLiteral("Two-channel valve"));
    EXPECT_EQ(valve.GetMeasuresCount(), 0);
    ASSERT_EQ(valve.GetFirstCanal().GetBlockLst().size(), 1u);
    EXPECT_EQ(valve.GetFirstCanal().GetBlockLst().front().GetName(), QStringLiteral("Sensor block"));
    EXPECT_DOUBLE_EQ(valve.GetDirectDCAvg(), 95.0);
}

// A library whose metadata never come, opened through the Open button with the answer time
// shortened: the open ends after that time with the library named, the library is not kept,
// and the next library opens.
TEST_F(CLibraryDlgTest, ALibraryThatDoesNotAnswerIsRefusedWithinTheBoundAndAnotherOpens)
{
    library.SetReadLimits({.answerTime = AnswerBound});
    const QString hostile = createFile(QStringLiteral("endless.SLB"),
                                       statementsWithEndlessView("LIBMETADATA", {"NAME", "INFO", "SSMVERSION", "OWNER",
                                                                                 "AUTHOR", "NORMVERSION"}));
    const QString good = fixtureLibrary();
    ScriptedFileChooser chooser;
    chooser.answers = {hostile, good};
    auto dialog = browser();
    QPushButton* open = control<QPushButton>(*dialog, 1119);
    expectEndsWithinTheBound([open] { open->click(); });
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].prompt, noAnswer(hostile));
    auto* libraries = control<CListCtrlEx>(*dialog, 1227);
    EXPECT_EQ(libraries->GetItemCount(), 0);
    EXPECT_EQ(library.IsConnected(), 0);

    open->click();
    ASSERT_EQ(libraries->GetItemCount(), 1);
    EXPECT_EQ(libraries->GetItemText(0, 4), good);
    EXPECT_EQ(tree(*dialog)->topLevelItemCount(), 6);
    EXPECT_EQ(host.boxes.size(), 1u);
}

// A library behind a server that takes the connection and never answers: the open ends after
// the bound with the library named, and the library is not attached.
TEST_F(CLibraryDlgTest, ALibraryWhoseServerNeverAnswersIsRefusedWithinTheBound)
{
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    IBPPDb remote(SistemaLogin{"127.0.0.1/" + QByteArray::number(silent.serverPort()), "SYSDBA", "plumtrove"});
    remote.SetReadLimits({.answerTime = AnswerBound});
    const QString file = path(QStringLiteral("remote.SLB"));
    ScriptedFileChooser chooser;
    chooser.answers = {file};
    CLibraryDlg dialog;
    dialog.SetLibrary(remote);
    dialog.show();
    QPushButton* open = control<QPushButton>(dialog, 1119);
    expectEndsWithinTheBound([open] { open->click(); });
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].prompt, noAnswer(file));
    EXPECT_EQ(control<CListCtrlEx>(dialog, 1227)->GetItemCount(), 0);
    EXPECT_EQ(remote.IsConnected(), 0);
}

// Another attachment holds the library's metadata and subsystems in an update prepared for a
// commit that never comes: the library opens at once with the rows as they were committed,
// waiting on none of the held ones.
TEST_F(CLibraryDlgTest, ALibraryWhoseRowsAnotherAttachmentHoldsOpensWithTheCommittedRows)
{
    library.SetReadLimits({.answerTime = AnswerBound});
    const QString file = fixtureLibrary();
    const PreparedUpdate holder(file, {"UPDATE LIBMETADATA SET NAME = 'Held name'", "UPDATE COMPONENTS SET NAME = 'Held'"});
    ScriptedFileChooser chooser;
    chooser.answers = {file};
    auto dialog = browser();
    control<QPushButton>(*dialog, 1119)->click();
    EXPECT_TRUE(host.boxes.empty()) << host.boxes[0].prompt.toStdString();
    auto* libraries = control<CListCtrlEx>(*dialog, 1227);
    ASSERT_EQ(libraries->GetItemCount(), 1);
    EXPECT_EQ(libraries->GetItemText(0, 0), QStringLiteral("Fixture parts"));
    EXPECT_EQ(tree(*dialog)->topLevelItemCount(), 6);
    EXPECT_EQ(tree(*dialog)->findItems(QStringLiteral("Two-channel valve"), Qt::MatchExactly).size(), 1);
    EXPECT_TRUE(tree(*dialog)->findItems(QStringLiteral("Held"), Qt::MatchExactly).isEmpty());
}

// A listing that reaches a table that never answers ends after the bound with one message,
// also where the table is read once for each channel, and where it is a view over a stored
// procedure that loops without end; the attachment answers the next listing.
TEST_F(CLibraryDlgTest, AListingThatDoesNotAnswerEndsOnceWithinTheBound)
{
    library.SetReadLimits({.answerTime = AnswerBound});
    QByteArrayList endlessProcedure = sistemaFixtureStatements();
    endlessProcedure << "DROP TABLE CHANNELS"
                     << "CREATE PROCEDURE ENDLESS RETURNS (OID VARCHAR(38), NAME VARCHAR(100), ISTESTCHANNEL SMALLINT) "
                        "AS DECLARE I INTEGER = 0; BEGIN WHILE (1 = 1) DO I = MOD(I + 1, 1000); SUSPEND; END"
                     << "CREATE VIEW CHANNELS (OID, NAME, ISTESTCHANNEL) AS SELECT OID, NAME, ISTESTCHANNEL FROM ENDLESS";
    const struct
    {
        const char* label;
        QByteArrayList statements;
    } cases[] = {
        {"COMPONENTS", statementsWithEndlessView("COMPONENTS", {"OID", "NAME", "CAT"})},
        {"BLOCS", statementsWithEndlessView("BLOCS", {"OID", "NAME"})},
        {"CHANNELS", endlessProcedure},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        host.boxes.clear();
        const QString file = createFile(QString::fromLatin1(c.label) + QStringLiteral(".SLB"), c.statements);
        ASSERT_EQ(library.Open(file), 1);
        std::unique_ptr<CLibraryDlg> dialog;
        expectEndsWithinTheBound([&] { dialog = browser(); });
        ASSERT_EQ(host.boxes.size(), 1u);
        EXPECT_EQ(host.boxes[0].prompt, noAnswer(file));
        EXPECT_EQ(library.IsConnected(), 1);

        control<QComboBox>(*dialog, 1136)->setCurrentIndex(2);
        EXPECT_EQ(topTexts(tree(*dialog)), QStringList{QStringLiteral("<Unknown element>")});
        EXPECT_EQ(host.boxes.size(), 1u);
    }
}

// OK on a subsystem whose category conditions never come: the fill ends after the bound with
// one message and fills nothing, and the dialog takes another pick.
TEST_F(CLibraryDlgTest, AFillThatDoesNotAnswerEndsWithinTheBoundAndFillsNothing)
{
    library.SetReadLimits({.answerTime = AnswerBound});
    const QString file = createFile(QStringLiteral("conditions.SLB"),
                                    statementsWithEndlessView("CATCONDITIONOPS", {"OID", "CATCONDITION", "COMPONENT"}));
    ASSERT_EQ(library.Open(file), 1);
    auto dialog = browser(8);
    ASSERT_TRUE(host.boxes.empty());
    QPushButton* ok = control<QPushButton>(*dialog, 1);
    tree(*dialog)->setCurrentItem(topItem(*dialog, QStringLiteral("Two-channel valve")));
    expectEndsWithinTheBound([ok] { ok->click(); });
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].prompt, noAnswer(file));
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->m_subsystem.GetName().isEmpty());
    EXPECT_TRUE(dialog->m_subsystem.GetFirstCanal().GetBlockLst().empty());

    tree(*dialog)->setCurrentItem(topItem(*dialog, QStringLiteral("Reversed valve")));
    ok->click();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->m_subsystem.GetName(), QStringLiteral("Reversed valve"));
    EXPECT_EQ(host.boxes.size(), 1u);
}

// A library of endless rows: a listing stops at the rows a reading may fetch with the library
// named, a fill that meets them fills nothing, and each reading has an allowance of its own.
TEST_F(CLibraryDlgTest, AReadingStopsAtTheRowsItMayFetch)
{
    constexpr qsizetype Allowance = 1000;
    library.SetReadLimits({.rowsPerRead = Allowance});
    const QString tooMany = QStringLiteral("ERROR: The library '%1' holds more than 1000 rows for one reading; its "
                                           "reading was stopped.");
    {
        const QString file = createFile(QStringLiteral("subsystems.SLB"),
                                        statementsWithEndlessView("COMPONENTS", {"OID", "NAME", "CAT"},
                                                                  {"'ss-many'", "'Endless'", "'cat1'"}));
        ASSERT_EQ(library.Open(file), 1);
        auto dialog = browser();
        ASSERT_EQ(host.boxes.size(), 1u);
        EXPECT_EQ(host.boxes[0].prompt, tooMany.arg(file));
        EXPECT_GT(tree(*dialog)->topLevelItemCount(), 0);
        EXPECT_LE(tree(*dialog)->topLevelItemCount(), Allowance);

        control<QComboBox>(*dialog, 1136)->setCurrentIndex(2);
        EXPECT_EQ(topTexts(tree(*dialog)), QStringList{QStringLiteral("<Unknown element>")});
        EXPECT_EQ(host.boxes.size(), 1u);
    }
    host.boxes.clear();
    const QString file = createFile(QStringLiteral("conditions.SLB"),
                                    statementsWithEndlessView("CATCONDITIONS", {"OID", "CCID", "TEXT"},
                                                              {"'cc-1'", "'76922f9c-e293-41a6-8691-ba2097b10128'",
                                                               "'Basic safety principles'"}));
    ASSERT_EQ(library.Open(file), 1);
    auto dialog = browser(8);
    ASSERT_TRUE(host.boxes.empty());
    tree(*dialog)->setCurrentItem(topItem(*dialog, QStringLiteral("Two-channel valve")));
    control<QPushButton>(*dialog, 1)->click();
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].prompt, tooMany.arg(file));
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(dialog->m_subsystem.GetName().isEmpty());
}

} // namespace
