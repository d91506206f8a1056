#include "DesktopLinkRecorder.h"
#include "ManualIntervalTimer.h"
#include "NextModalDialog.h"
#include "VdmaBrowserDriver.h"
#include "VdmaTestFiles.h"

#include "complib/CCheckBoxHeader.h"
#include "complib/CDevice.h"
#include "complib/CVDMABrowserDlg.h"
#include "complib/CVDMALibManager.h"
#include "complib/ICompLibHost.h"
#include "platform/MessageBoxStyles.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <set>

using namespace vdml;
using VdmaTestFiles::LibraryVariant;
using VdmaTestFiles::Write;
using namespace VdmaBrowserDriver;

namespace {

// The program as the browser sees it: texts from a table, message boxes and file choosers
// answered from scripts and recorded.
class BrowserHost : public ICompLibHost
{
public:
    struct Box {
        QString prompt;
        unsigned style;
    };

    BrowserHost() { Install(this); }
    ~BrowserHost() override { Install(nullptr); }
    BrowserHost(const BrowserHost&) = delete;
    BrowserHost& operator=(const BrowserHost&) = delete;

    bool GetUICtrlTxt(const QString& section, const QString& key, QString& text) override
    {
        const auto found = texts.find({section, key});
        if (found == texts.end())
            return false;
        text = found->second;
        return true;
    }
    void TranslateCheckListCxtMnu(CustomUICtrls::CMultiLineCheckListBox*) override { ++checkListsTranslated; }
    int TranslateMenu(const QString& section, QWidget*, int menuId) override
    {
        menus.emplace_back(section, menuId);
        return 0;
    }
    int GetFileFilter(QString& filter, const QString&) override
    {
        filter = QStringLiteral("XML Files (*.xml)|*.xml||");
        return 1;
    }
    bool GetFont(QFont&) const override { return false; }
    QString GetLanguageCode() const override { return QStringLiteral("en"); }
    int DoMessageBox(const QString& prompt, unsigned style) override
    {
        boxes.push_back({prompt, style});
        if (answers.empty())
            return MsgBox::IDOK;
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
    QString AskOpenFile(QWidget*, const QString&, const QString&) override { return next(openFiles); }
    QString AskFolder(QWidget*, const QString&) override { return next(folders); }

    std::map<std::pair<QString, QString>, QString> texts;
    std::vector<Box> boxes;
    std::deque<int> answers;
    std::deque<QString> openFiles;
    std::deque<QString> folders;
    std::vector<std::pair<QString, int>> menus;
    int checkListsTranslated = 0;

private:
    static QString next(std::deque<QString>& script)
    {
        if (script.empty())
            return {};
        const QString answer = script.front();
        script.pop_front();
        return answer;
    }
};

class VdmaBrowserTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        host.texts[{QStringLiteral("MOVREK_UI"), QStringLiteral("LABEL_RESULT")}] = QStringLiteral("Found: %d");
        // The browser keeps the libraries ticked in a run by file and checksum: every test
        // has checksums of its own, so that nothing ticked by another test is found.
        static int run = 0;
        crc = QStringLiteral("0x%1").arg(++run * 16, 0, 16);
        otherCrc = QStringLiteral("0x%1").arg(run * 16 + 1, 0, 16);
    }

    // The fixture library, and a second of another checksum, in the folder; loaded.
    // The first library's logic with a PFHd of more digits than six.
    void loadTwoLibraries()
    {
        Write(dir, QStringLiteral("a.xml"),
              LibraryVariant(crc).replace(QStringLiteral("<PFH_d>2.5E-8</PFH_d>"),
                                          QStringLiteral("<PFH_d>2.3456789E-8</PFH_d>")));
        Write(dir, QStringLiteral("b.xml"), LibraryVariant(otherCrc));
        ASSERT_EQ(manager.OpenLibrariesOnFolder(QSize(), 0xFF00, dir.path(), QStringLiteral("en"), nullptr, 0), 2u);
    }

    std::unique_ptr<CVDMABrowserDlg> open(dlgMode mode, eDeviceType types = eDeviceType(27), int multiple = 0,
                                          eFuncType functions = eFuncAny)
    {
        auto dialog = std::make_unique<CVDMABrowserDlg>(&manager, mode, types, functions, nullptr, multiple);
        dialog->SetSearchTimer(&timer);
        dialog->resize(900, 700);
        dialog->show();
        return dialog;
    }

    static std::map<QString, bool> ticked(std::initializer_list<std::pair<const QString, bool>> files) { return files; }
    static std::vector<std::pair<QString, QString>> parameters(QWidget& dialog)
    {
        std::vector<std::pair<QString, QString>> rows;
        const QAbstractItemModel* model = control<QTreeView>(dialog, 1810)->model();
        for (int row = 0; row < model->rowCount(); ++row)
            rows.emplace_back(model->index(row, 0).data().toString(), model->index(row, 1).data().toString());
        return rows;
    }
    static int useCaseRow(QWidget& dialog, const QString& text)
    {
        const QList<QListWidgetItem*> found = usecases(dialog)->findItems(text, Qt::MatchExactly);
        return found.size() == 1 ? usecases(dialog)->row(found[0]) : -1;
    }
    static QAction* menuCommand(QWidget& dialog, int command)
    {
        for (QAction* action : dialog.findChildren<QAction*>()) {
            if (action->data().toInt() == command)
                return action;
        }
        ADD_FAILURE() << "no menu command " << command;
        return nullptr;
    }
    BrowserHost host;
    QTemporaryDir dir;
    CVDMALibManager manager;
    ManualIntervalTimer timer;
    QString crc;
    QString otherCrc;
};

} // namespace

TEST_F(VdmaBrowserTest, ASecondOpeningShowsTheLastTicksWayAndTexts)
{
    loadTwoLibraries();
    {
        auto first = open(dlgModeBrowse);
        EXPECT_EQ(ticks(*first), ticked({{"a.xml", false}, {"b.xml", false}}));
        tickLibrary(*first, "b.xml");
        control<QLineEdit>(*first, 1052)->setText(QStringLiteral("switch"));
        control<QLineEdit>(*first, 1051)->setText(QStringLiteral("relay"));
        control<QLineEdit>(*first, 1803)->setText(QStringLiteral("K1"));
        chooseWay(*first, 1561);
        EXPECT_EQ(names(*first), (std::vector<QString>{QStringLiteral("Safety relay")}));
        first->reject();
    }
    auto second = open(dlgModeBrowse);
    EXPECT_EQ(ticks(*second), ticked({{"a.xml", false}, {"b.xml", true}}));
    EXPECT_TRUE(control<QRadioButton>(*second, 1561)->isChecked());
    EXPECT_EQ(control<QLineEdit>(*second, 1052)->text(), QStringLiteral("switch"));
    EXPECT_EQ(control<QLineEdit>(*second, 1051)->text(), QStringLiteral("relay"));
    EXPECT_EQ(control<QLineEdit>(*second, 1803)->text(), QStringLiteral("K1"));
    EXPECT_TRUE(control<QLineEdit>(*second, 1051)->isEnabled());
    EXPECT_FALSE(control<QLineEdit>(*second, 1052)->isEnabled());
    EXPECT_EQ(names(*second), (std::vector<QString>{QStringLiteral("Safety relay")}));
    EXPECT_EQ(resultLine(*second), QStringLiteral("Found: 1"));
}

TEST_F(VdmaBrowserTest, WithoutATickedLibraryEveryWayFindsNothing)
{
    loadTwoLibraries();
    auto dialog = open(dlgModeBrowse);
    tickOnly(*dialog, {"a.xml", "b.xml"});
    chooseWay(*dialog, 1562);
    ASSERT_EQ(names(*dialog).size(), 6u) << "both libraries give the three devices with use cases";
    tickOnly(*dialog, {});
    for (const int way : {1022, 1023, 1564, 1561, 1562, 1563}) {
        chooseWay(*dialog, way);
        EXPECT_TRUE(names(*dialog).empty()) << way;
        EXPECT_EQ(resultLine(*dialog), QStringLiteral("Found: 0")) << way;
    }
}

TEST_F(VdmaBrowserTest, TypingSearchesOnceAfterThePauseAndNotAgainForTheSameText)
{
    loadTwoLibraries();
    auto dialog = open(dlgModeBrowse);
    tickOnly(*dialog, {"a.xml"});
    auto* partNumber = control<QLineEdit>(*dialog, 1803);
    partNumber->clear();
    chooseWay(*dialog, 1023);
    const std::vector<QString> before = names(*dialog);
    ASSERT_NE(before, (std::vector<QString>{QStringLiteral("Light curtain")}));

    QTest::keyClicks(partNumber, QStringLiteral("xAB"));
    EXPECT_TRUE(timer.IsActive());
    EXPECT_EQ(timer.IntervalMs(), 1000);
    EXPECT_EQ(names(*dialog), before) << "nothing is searched before the pause";
    ASSERT_TRUE(timer.Elapse());
    EXPECT_EQ(names(*dialog), (std::vector<QString>{QStringLiteral("Light curtain")}));
    EXPECT_FALSE(timer.Elapse()) << "one search per pause";

    // A search would drop the selected device and its use cases.
    selectDevice(*dialog, 0);
    ASSERT_EQ(usecases(*dialog)->count(), 1);
    QTest::keyClicks(partNumber, QStringLiteral("1"));
    QTest::keyClick(partNumber, Qt::Key_Backspace);
    ASSERT_TRUE(timer.Elapse());
    EXPECT_EQ(usecases(*dialog)->count(), 1);
    EXPECT_EQ(devices(*dialog)->selectionModel()->selectedRows().size(), 1);
}

TEST_F(VdmaBrowserTest, ElectroMechanicalWayListsDevicesOfTypesTwoAndEightWhateverTheDialogsTypes)
{
    loadTwoLibraries();
    for (const eDeviceType types : {eDeviceType(27), eDevTypeElectronic, eDevType4}) {
        SCOPED_TRACE(int(types));
        auto dialog = open(dlgModeBrowse, types);
        tickOnly(*dialog, {"a.xml"});
        chooseWay(*dialog, 1563);
        EXPECT_EQ(names(*dialog), (std::vector<QString>{QStringLiteral("Door switch"), QStringLiteral("Safety relay")}));
        chooseWay(*dialog, 1562);
        EXPECT_EQ(names(*dialog).size(), types == eDevType4 ? 1u : types == eDevTypeElectronic ? 2u : 3u);
    }
}

TEST_F(VdmaBrowserTest, DoubleClickChoosesTheDeviceOnlyInModeTwo)
{
    loadTwoLibraries();
    for (const dlgMode mode : {dlgModeBrowse, dlgModeDevice, dlgModeDeviceAndUseCases}) {
        SCOPED_TRACE(int(mode));
        auto dialog = open(mode);
        tickOnly(*dialog, {"b.xml"});
        chooseWay(*dialog, 1562);
        const int relay = rowOfName(*dialog, QStringLiteral("Safety relay"));
        ASSERT_GE(relay, 0);
        const QRect cell = devices(*dialog)->visualRect(devices(*dialog)->model()->index(relay, 1));
        QTest::mouseDClick(devices(*dialog)->viewport(), Qt::LeftButton, {}, cell.center());
        if (mode == dlgModeDevice) {
            EXPECT_FALSE(dialog->isVisible());
            EXPECT_EQ(dialog->result(), QDialog::Accepted);
            ASSERT_NE(dialog->GetSelectedDevice(), nullptr);
            EXPECT_EQ(dialog->GetSelectedDevice()->GetIdentifier(), QStringLiteral("DEV-2"));
            ASSERT_NE(dialog->GetSelectedLibrary(), nullptr);
            EXPECT_EQ(dialog->GetSelectedLibrary()->GetVDMAData()->GetCRC32AsString(), otherCrc);
            EXPECT_FALSE(usecases(*dialog)->isVisibleTo(dialog.get()));
        } else {
            EXPECT_TRUE(dialog->isVisible());
            EXPECT_EQ(dialog->GetSelectedDevice(), nullptr);
        }
        EXPECT_TRUE(host.boxes.empty());
    }
}

TEST_F(VdmaBrowserTest, OneUseCaseStaysTickedAndShowsItsSafetyData)
{
    loadTwoLibraries();
    auto dialog = open(dlgModeDeviceAndUseCases);
    tickOnly(*dialog, {"a.xml"});
    chooseWay(*dialog, 1562);
    auto* ok = control<QPushButton>(*dialog, 1);
    selectDevice(*dialog, rowOfName(*dialog, QStringLiteral("Door switch")));
    QListWidget* list = usecases(*dialog);
    ASSERT_EQ(list->count(), 2);
    // The list sorts by the user's collation: the rows are found by their texts.
    const int doorRow = useCaseRow(*dialog, QStringLiteral("Cat. 3: Safety|Door"));
    const int logicRow = useCaseRow(*dialog, QStringLiteral("Cat. <NA>: Safety"));
    ASSERT_GE(doorRow, 0);
    ASSERT_GE(logicRow, 0);
    EXPECT_FALSE(ok->isEnabled());

    list->item(doorRow)->setCheckState(Qt::Checked);
    EXPECT_EQ(parameters(*dialog), (std::vector<std::pair<QString, QString>>{
                                       {"B10d", "400000"}, {"RDF", "50"}, {"MT", "20"}}));
    list->item(logicRow)->setCheckState(Qt::Checked);
    EXPECT_EQ(list->item(doorRow)->checkState(), Qt::Unchecked);
    EXPECT_EQ(parameters(*dialog), (std::vector<std::pair<QString, QString>>{
                                       {"PL", "e"}, {"SILCL", "3"}, {"PFHd", "2.3456789e-08"}, {"MT", "20"}}));
    EXPECT_TRUE(ok->isEnabled());

    ok->click();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    std::vector<const CUsecase*> chosen;
    const CDevice* device = dialog->GetSelectedDevice(chosen);
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device->GetIdentifier(), QStringLiteral("DEV-1"));
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0], &device->GetUseCases()[1]);
}

TEST_F(VdmaBrowserTest, SeveralUseCasesMayBeTickedWhenAllowed)
{
    loadTwoLibraries();
    auto dialog = open(dlgModeDeviceAndUseCases, eDeviceType(27), 1);
    tickOnly(*dialog, {"a.xml"});
    chooseWay(*dialog, 1562);
    selectDevice(*dialog, rowOfName(*dialog, QStringLiteral("Door switch")));
    QListWidget* list = usecases(*dialog);
    ASSERT_EQ(list->count(), 2);
    const int doorRow = useCaseRow(*dialog, QStringLiteral("Cat. 3: Safety|Door"));
    const int logicRow = useCaseRow(*dialog, QStringLiteral("Cat. <NA>: Safety"));
    list->item(logicRow)->setCheckState(Qt::Checked);
    list->item(doorRow)->setCheckState(Qt::Checked);
    EXPECT_EQ(list->item(logicRow)->checkState(), Qt::Checked);
    EXPECT_TRUE(parameters(*dialog).empty()) << "several use cases have no one set of data";
    control<QPushButton>(*dialog, 1)->click();
    std::vector<const CUsecase*> chosen;
    const CDevice* device = dialog->GetSelectedDevice(chosen);
    ASSERT_NE(device, nullptr);
    // In the list's order.
    std::vector<const CUsecase*> expected(2);
    expected[std::size_t(doorRow)] = &device->GetUseCases()[0];
    expected[std::size_t(logicRow)] = &device->GetUseCases()[1];
    EXPECT_EQ(chosen, expected);
}

TEST_F(VdmaBrowserTest, OkWithoutAChoiceSaysWhatIsMissingAndStaysOpen)
{
    loadTwoLibraries();
    host.texts[{QStringLiteral("MOVREK_UI"), QStringLiteral("MSG_SELDEVICEONLY")}] = QStringLiteral("Pick a device");
    host.texts[{QStringLiteral("MOVREK_UI"), QStringLiteral("MSG_SELUCASE")}] = QStringLiteral("Pick a use case");
    for (const dlgMode mode : {dlgModeDevice, dlgModeDeviceAndUseCases}) {
        host.boxes.clear();
        auto dialog = open(mode, eDeviceType(27), 1);
        tickOnly(*dialog, {"a.xml"});
        chooseWay(*dialog, 1562);
        control<QPushButton>(*dialog, 1)->click();
        if (mode == dlgModeDeviceAndUseCases) {
            // OK is disabled without a ticked use case; a device alone is not enough either.
            selectDevice(*dialog, 0);
            EXPECT_FALSE(control<QPushButton>(*dialog, 1)->isEnabled());
            EXPECT_TRUE(host.boxes.empty());
            continue;
        }
        ASSERT_EQ(host.boxes.size(), 1u);
        EXPECT_EQ(host.boxes[0].prompt, QStringLiteral("Pick a device"));
        EXPECT_EQ(host.boxes[0].style & MsgBox::MB_ICONMASK, unsigned(MsgBox::MB_ICONINFORMATION));
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->GetSelectedDevice(), nullptr);
    }
}

TEST_F(VdmaBrowserTest, AHierarchyOfADashShowsTheNotAvailableText)
{
    host.texts[{QStringLiteral("MOVREK_UI"), QStringLiteral("LABEL_NOTAVAILABLE")}] = QStringLiteral("n/a");
    Write(dir, QStringLiteral("dash.xml"),
          LibraryVariant(crc).replace(QStringLiteral("<Text LanguageKey=\"en\">Safety</Text>"),
                                      QStringLiteral("<Text LanguageKey=\"en\">-</Text>")));
    ASSERT_TRUE(manager.LoadFile(QSize(), 0xFF00, dir.filePath(QStringLiteral("dash.xml")), QStringLiteral("en")));
    auto dialog = open(dlgModeDeviceAndUseCases);
    tickOnly(*dialog, {"dash.xml"});
    chooseWay(*dialog, 1562);
    selectDevice(*dialog, rowOfName(*dialog, QStringLiteral("Safety relay")));
    ASSERT_EQ(usecases(*dialog)->count(), 1);
    EXPECT_EQ(usecases(*dialog)->item(0)->text(), QStringLiteral("Cat. <Unknown>: n/a"));
}

TEST_F(VdmaBrowserTest, DefaultSelectionTicksItsLibraryAndSelectsItsDevice)
{
    Write(dir, QStringLiteral("a.xml"), LibraryVariant(crc));
    Write(dir, QStringLiteral("sub/b.xml"), LibraryVariant(otherCrc));
    ASSERT_EQ(manager.OpenLibrariesOnFolder(QSize(), 0xFF00, dir.path(), QStringLiteral("en"), nullptr, 0), 2u);
    // The first search of the next opening is by function type.
    chooseWay(*open(dlgModeBrowse), 1562);
    {
        CVDMABrowserDlg dialog(&manager, dlgModeDevice, eDeviceType(27), eFuncAny);
        dialog.SetDefaultSelection(QStringLiteral("b.xml"), QStringLiteral("DEV-3"));
        dialog.show();
        EXPECT_EQ(ticks(dialog), ticked({{"a.xml", false}, {"b.xml", true}}));
        const QModelIndexList selected = devices(dialog)->selectionModel()->selectedRows();
        ASSERT_EQ(selected.size(), 1);
        EXPECT_EQ(selected[0].siblingAtColumn(2).data().toString(), QStringLiteral("Light curtain"));
        control<QPushButton>(dialog, 1)->click();
        ASSERT_NE(dialog.GetSelectedDevice(), nullptr);
        EXPECT_EQ(dialog.GetSelectedDevice()->GetIdentifier(), QStringLiteral("DEV-3"));
    }
    CVDMABrowserDlg dialog(&manager, dlgModeDevice, eDeviceType(27), eFuncAny);
    dialog.SetDefaultSelection(QStringLiteral("missing.xml"), QStringLiteral("DEV-3"));
    dialog.show();
    EXPECT_EQ(ticks(dialog), ticked({{"a.xml", false}, {"b.xml", false}}));
    EXPECT_TRUE(names(dialog).empty());
    EXPECT_EQ(resultLine(dialog), QStringLiteral("Found: 0"));
}

TEST_F(VdmaBrowserTest, TheHeaderBoxTicksEveryLibraryThenClearsThem)
{
    loadTwoLibraries();
    auto dialog = open(dlgModeBrowse);
    chooseWay(*dialog, 1562);
    tickOnly(*dialog, {"a.xml"});
    auto* header = qobject_cast<CCheckBoxHeader*>(libraries(*dialog)->header());
    ASSERT_NE(header, nullptr);
    ASSERT_FALSE(header->IsChecked());
    clickHeaderBox(*dialog);
    EXPECT_EQ(ticks(*dialog), ticked({{"a.xml", true}, {"b.xml", true}}));
    EXPECT_TRUE(header->IsChecked());
    EXPECT_EQ(names(*dialog).size(), 6u);
    clickHeaderBox(*dialog);
    EXPECT_EQ(ticks(*dialog), ticked({{"a.xml", false}, {"b.xml", false}}));
    EXPECT_FALSE(header->IsChecked());
    EXPECT_TRUE(names(*dialog).empty());
}

TEST_F(VdmaBrowserTest, TheHeaderBoxLeavesTheFirstTitleWhole)
{
    loadTwoLibraries();
    auto dialog = open(dlgModeBrowse);
    auto* header = qobject_cast<CCheckBoxHeader*>(libraries(*dialog)->header());
    ASSERT_NE(header, nullptr);
    const QString title = header->model()->headerData(0, Qt::Horizontal).toString();
    ASSERT_FALSE(title.isEmpty());
    const int advance = header->fontMetrics().horizontalAdvance(title);
    const QRect box = header->CheckBoxRect();
    // The column sized to its contents makes room for the box and the whole title after it.
    const int width = header->sectionSize(0);
    EXPECT_GE(width, box.right() + 1 + advance);
    // The title is drawn there: its dark pixels, right of the box and inside the section's
    // edges, reach across nearly all of its advance.
    const QImage picture = header->grab().toImage();
    int first = -1, last = -1;
    for (int x = box.right() + 1; x < width - 2; ++x) {
        for (int y = 2; y < picture.height() - 2; ++y) {
            if (qGray(picture.pixel(x, y)) < 128) {
                first = first < 0 ? x : first;
                last = x;
                break;
            }
        }
    }
    ASSERT_GE(first, 0);
    EXPECT_GE(last - first + 1, advance * 4 / 5);
}

TEST_F(VdmaBrowserTest, AddingAFolderFindsTheFormerChoicesAgainById)
{
    loadTwoLibraries();
    QTemporaryDir other;
    Write(other, QStringLiteral("b.xml"), LibraryVariant(otherCrc));
    Write(other, QStringLiteral("c.xml"), VdmaTestFiles::LibraryWithPartNumbers(QStringLiteral("0x7"), {"P-1"}));
    auto dialog = open(dlgModeDeviceAndUseCases);
    tickOnly(*dialog, {"b.xml"});
    chooseWay(*dialog, 1562);
    selectDevice(*dialog, 0);
    ASSERT_GT(usecases(*dialog)->count(), 0);

    host.folders.push_back(other.path());
    menuCommand(*dialog, CVDMABrowserDlg::ID_ADD_FOLDER)->trigger();
    ASSERT_EQ(manager.GetCount(), 2u);
    // The libraries are other objects now: the one of the former file and checksum is ticked,
    // and so is the folder's last one; the rows show the devices of the new libraries.
    const QString last = manager.GetLastLibrary()->GetVDMAData()->GetFileName();
    EXPECT_EQ(ticks(*dialog), ticked({{"b.xml", true}, {"c.xml", last == QLatin1String("c.xml")}}));
    EXPECT_EQ(usecases(*dialog)->count(), 0);
    ASSERT_EQ(names(*dialog).size(), 3u);
    selectDevice(*dialog, 0);
    ASSERT_GT(usecases(*dialog)->count(), 0);
    usecases(*dialog)->item(0)->setCheckState(Qt::Checked);
    control<QPushButton>(*dialog, 1)->click();
    ASSERT_NE(dialog->GetSelectedLibrary(), nullptr);
    EXPECT_EQ(dialog->GetSelectedLibrary()->GetVDMAData()->GetCRC32AsString(), otherCrc);
    EXPECT_EQ(dialog->GetSelectedLibrary()->GetFolder(), QDir(other.path()).absolutePath() + QLatin1Char('/'));
    EXPECT_TRUE(host.boxes.empty());
}

TEST_F(VdmaBrowserTest, AnEmptyManagerOffersToLoadALibraryWhichIsThenTickedAndSearched)
{
    const QString path = Write(dir, QStringLiteral("a.xml"), LibraryVariant(crc));
    const QString broken = Write(dir, QStringLiteral("broken.xml"), VdmaTestFiles::ReadFixture("malformed.xml"));
    host.answers = {MsgBox::IDYES};
    host.openFiles = {path};
    auto dialog = open(dlgModeBrowse);
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].prompt, QStringLiteral("There are no libraries loaded yet.\nDo you want to load one?"));
    EXPECT_EQ(host.boxes[0].style, unsigned(MsgBox::MB_YESNO | MsgBox::MB_ICONQUESTION));
    ASSERT_EQ(manager.GetCount(), 1u);
    EXPECT_EQ(ticks(*dialog), ticked({{"a.xml", true}}));
    chooseWay(*dialog, 1562);
    EXPECT_EQ(names(*dialog).size(), 3u);
    EXPECT_EQ(host.menus, (std::vector<std::pair<QString, int>>{{QStringLiteral("VDMALIB_MNU"), 314}}));
    EXPECT_EQ(host.checkListsTranslated, 1);

    host.boxes.clear();
    host.openFiles = {broken};
    menuCommand(*dialog, CVDMABrowserDlg::ID_ADD_LIB)->trigger();
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].prompt, QStringLiteral("Failed to load VDMA library ") + broken);
    EXPECT_EQ(host.boxes[0].style & MsgBox::MB_ICONMASK, unsigned(MsgBox::MB_ICONEXCLAMATION));
    EXPECT_EQ(manager.GetCount(), 1u);
    EXPECT_EQ(names(*dialog).size(), 3u);

    // No is an answer: nothing is asked for.
    CVDMALibManager empty;
    host.boxes.clear();
    host.answers = {MsgBox::IDNO};
    host.openFiles = {path};
    CVDMABrowserDlg declined(&empty, dlgModeBrowse, eDeviceType(27), eFuncAny);
    declined.show();
    EXPECT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(empty.GetCount(), 0u);
    EXPECT_EQ(host.openFiles.size(), 1u);
}

TEST_F(VdmaBrowserTest, DocumentsOpenAsWebLinksOrLocalFilesButNeverAsPrograms)
{
    DesktopLinkRecorder desktop({QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("file")});
    const QString pdf = Write(dir, QStringLiteral("docs/manual.pdf"), QStringLiteral("%PDF-1.4"));
    const QString script = Write(dir, QStringLiteral("docs/setup.sh"), QStringLiteral("#!/bin/sh\n"));
    const QString binary = Write(dir, QStringLiteral("docs/manual"), QStringLiteral("\x7f" "ELF"));
    QFile(binary).setPermissions(QFile(binary).permissions() | QFileDevice::ExeOwner);
    const struct {
        QString document;
        bool opened;
        QString message;
    } cases[] = {
        {QStringLiteral("https://acme.example/switch.pdf"), true, {}},
        {pdf, true, {}},
        {script, false, QStringLiteral("The document %1 is a program and is not opened").arg(script)},
        {binary, false, QStringLiteral("The document %1 is a program and is not opened").arg(binary)},
        {dir.filePath(QStringLiteral("docs/missing.pdf")), false,
         QStringLiteral("The document %1 does not exist on your computer").arg(dir.filePath("docs/missing.pdf"))},
        {QStringLiteral("javascript:alert(1)"), false,
         QStringLiteral("The document javascript:alert(1) does not exist on your computer")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.document.toStdString());
        QTemporaryDir libraryDir;
        const QString library = LibraryVariant(crc).replace(QStringLiteral("doc\\a.pdf"), c.document);
        manager.Close();
        ASSERT_TRUE(manager.LoadFile(QSize(), 0xFF00, Write(libraryDir, QStringLiteral("lib.xml"), library),
                                     QStringLiteral("en")));
        desktop.opened.clear();
        host.boxes.clear();
        auto dialog = open(dlgModeBrowse);
        tickOnly(*dialog, {"lib.xml"});
        chooseWay(*dialog, 1562);
        selectDevice(*dialog, rowOfName(*dialog, QStringLiteral("Door switch")));
        auto* view = control<QPushButton>(*dialog, 1806);
        ASSERT_TRUE(view->isEnabled());
        view->click();
        if (c.opened) {
            ASSERT_EQ(desktop.opened.size(), 1);
            const QUrl url = desktop.opened[0];
            EXPECT_EQ(url.isLocalFile() ? url.toLocalFile() : url.toString(), c.document);
            EXPECT_TRUE(host.boxes.empty());
        } else {
            EXPECT_TRUE(desktop.opened.isEmpty());
            ASSERT_EQ(host.boxes.size(), 1u);
            EXPECT_EQ(host.boxes[0].prompt, c.message);
            EXPECT_EQ(host.boxes[0].style & MsgBox::MB_ICONMASK, unsigned(MsgBox::MB_ICONEXCLAMATION));
        }
    }
}

TEST_F(VdmaBrowserTest, ModalRunGivesOkWithTheChoice)
{
    loadTwoLibraries();
    CVDMABrowserDlg dialog(&manager, dlgModeDevice, eDeviceType(27), eFuncAny);
    dialog.SetSearchTimer(&timer);
    dialog.SetReference(QStringLiteral("xAB"));
    NextModalDialog<CVDMABrowserDlg> answer([this](CVDMABrowserDlg& shown) {
        EXPECT_EQ(control<QLineEdit>(shown, 1803)->text(), QStringLiteral("xAB"));
        tickOnly(shown, {"a.xml", "b.xml"});
        chooseWay(shown, 1023);
        ASSERT_EQ(names(shown), (std::vector<QString>{QStringLiteral("Light curtain"), QStringLiteral("Light curtain")}));
        selectDevice(shown, 1);
        control<QPushButton>(shown, 1)->click();
    });
    EXPECT_EQ(dialog.DoModal(), MsgBox::IDOK);
    ASSERT_NE(dialog.GetSelectedDevice(), nullptr);
    EXPECT_EQ(dialog.GetSelectedDevice()->GetIdentifier(), QStringLiteral("DEV-3"));
    EXPECT_EQ(dialog.GetSelectedLibrary(), dialog.GetSelectedDevice()->GetLibraryOwner());
}

TEST_F(VdmaBrowserTest, AnUnknownFunctionTypeIsReportedAndSelectsNoEntry)
{
    loadTwoLibraries();
    auto dialog = open(dlgModeBrowse, eDeviceType(27), 0, eFuncType(3));
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].prompt, QStringLiteral("Invalid function type requested"));
    EXPECT_EQ(host.boxes[0].style & MsgBox::MB_ICONMASK, unsigned(MsgBox::MB_ICONEXCLAMATION));
    EXPECT_EQ(control<QComboBox>(*dialog, 1804)->currentIndex(), -1);
}

TEST_F(VdmaBrowserTest, LockOptionsDisableTheFunctionTypeAndTheElectroMechanicalWay)
{
    loadTwoLibraries();
    const struct {
        int locks;
        eDeviceType types;
        bool functionTypeEnabled;
        bool electroMechanicalEnabled;
    } cases[] = {
        {dlgLockNone, eDeviceType(27), true, true},
        {dlgLockFunctionType, eDeviceType(27), false, true},
        {dlgLockElectroMechanical, eDevTypeElectronic, true, false},
        {dlgLockElectroMechanical, eDeviceType(27), true, true},
        {dlgLockFunctionType | dlgLockElectroMechanical, eDevTypeElectronic, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "locks " << c.locks << " types " << int(c.types));
        CVDMABrowserDlg dialog(&manager, dlgModeBrowse, c.types, eFuncInput, nullptr, 0, dlgLockOpt(c.locks));
        dialog.show();
        EXPECT_EQ(control<QComboBox>(dialog, 1804)->isEnabled(), c.functionTypeEnabled);
        EXPECT_EQ(control<QRadioButton>(dialog, 1563)->isEnabled(), c.electroMechanicalEnabled);
        EXPECT_EQ(control<QComboBox>(dialog, 1804)->currentIndex(), 0) << "input is the first function type";
    }
}
