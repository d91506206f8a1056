#include "PLDiagramLayoutScene.h"
#include "WizardScene.h"

#include "AddressSpaceCap.h"
#include "ArchiveBytes.h"
#include "HexFixture.h"
#include "TestData.h"
#include "controls/CMFCButtonEx.h"
#include "controls/CMultiLineCheckListBoxImg.h"
#include "controls/CMultiTabDlg.h"
#include "modules/pldiagram/CPLGfxTabbedView.h"
#include "modules/pldiagram/mapping/CElMappingDlg.h"
#include "modules/pldiagram/mapping/CMappingFile.h"
#include "modules/pldiagram/mapping/CMappingManagerDlg.h"
#include "platform/CArchive.h"
#include "platform/MessageBoxStyles.h"
#include "plcalc/diagram/CPLDiagramData.h"
#include "riskdata/RiskData.h"
#include "riskui/CLogView.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace MappingDialogsTest {

using namespace PerformanceLevelCalculation;
using Mapping = CComponentPLAssignation;

Mapping subsystemMapping(qint32 condition, const QString& reference)
{
    Mapping m;
    m.Name = QStringLiteral("Inputs");
    m.Kind = Mapping::KindSubsystem;
    m.Condition = condition;
    m.SubsystemData.SetReference(reference);
    m.SubsystemData.SetPLFrom(PLDirect);
    m.SubsystemData.SetPL('d');
    return m;
}

class MappingManagerScene : public PLDiagramLayoutScene
{
protected:
    void SetUp() override
    {
        PLDiagramLayoutScene::SetUp();
        document.SetDialogs(&dialogs);
        tabbed.SetDocument(&document);
        tabbed.OnInitialUpdate();
        g_pTabbedObj = &tabbed;
        // The small language database lacks the toolbar's menu table: its boxes are not ours.
        host->boxes.clear();
        ASSERT_TRUE(folder.isValid());
    }
    void TearDown() override
    {
        g_pTabbedObj = nullptr;
        tabbed.SetDocument(nullptr);
        document.SetDialogs(nullptr);
        PLDiagramLayoutScene::TearDown();
    }

    CustomUICtrls::CMFCButtonEx* button(const QWidget& page, int id) const
    {
        return page.findChild<CustomUICtrls::CMFCButtonEx*>(QString::number(id));
    }
    // The page as the module opens it, with the template's rows.
    void open(CMappingManagerDlg& page)
    {
        page.show();
        QApplication::processEvents();
        page.FillMappingList();
        page.UpdateButtons();
    }
    QString writeFile(const QString& name, const QByteArray& bytes) const
    {
        return writeFileBytes(folder.path(), name, bytes);
    }
    std::vector<QString> logLines() const
    {
        std::vector<QString> lines;
        RiskAssessmentUI::CLogView* log = tabbed.GetSRSLogView();
        for (int i = 0; log && i < log->topLevelItemCount(); ++i)
            for (int column = 0; column < log->columnCount(); ++column)
                if (log->topLevelItem(i)->text(column).startsWith(QStringLiteral("Element ")))
                    lines.push_back(log->topLevelItem(i)->text(column));
        return lines;
    }
    QByteArray modelBytes()
    {
        // The first store settles figures the model computes then: the second compares.
        const auto store = [this](CArchive& ar) { document.GetPLGfxData().Serialize(ar); };
        storedBytes(store);
        QByteArray bytes = storedBytes(store);
        for (const auto* element : {input, bareInput})
            bytes += QByteArray::number(element->IdRefGetcount()) + element->GetDocumentation().toUtf8();
        return bytes;
    }

    void expectLocked();

    WizardDialogs dialogs;
    CPLGfxTabbedView tabbed;
    QTemporaryDir folder;
};

using CustomUICtrls::CMFCButtonEx;

TEST_F(MappingManagerScene, AsThePLPageASuccessfulApplicationClosesTheHostAndLogs)
{
    host->boxAnswers = {MsgBox::IDYES};
    int result = 0;
    host->modal = [&](QDialog& dialog) {
        auto& tabs = dynamic_cast<CustomUICtrls::CMultiTabDlg&>(dialog);
        EXPECT_EQ(tabs.GetTabCount(), 3);
        EXPECT_EQ(tabs.GetMFCTabCtrl()->tabText(0), QStringLiteral("PL"));
        EXPECT_FALSE(tabs.GetMFCTabCtrl()->tabIcon(0).isNull());
        EXPECT_EQ(tabs.GetMFCTabCtrl()->tabText(2), QStringLiteral("Element Data"));
        auto* page = dynamic_cast<CMappingManagerDlg*>(tabs.GetDialogTabByIDD(CMappingManagerDlg::IDD));
        EXPECT_NE(page, nullptr);
        if (!page)
            return int(MsgBox::IDCANCEL);
        open(*page);
        EXPECT_FALSE(button(*page, 1)->isVisible());
        EXPECT_FALSE(button(*page, 2)->isVisible());
        EXPECT_TRUE(page->Template().AddMapping(FixtureTypes::Input,
                                                subsystemMapping(Mapping::PartNumber, QStringLiteral("none"))));
        EXPECT_TRUE(page->Template().AddMapping(FixtureTypes::Input, subsystemMapping(Mapping::Always, QString())));
        page->FillMappingList();
        page->UpdateButtons();
        EXPECT_TRUE(button(*page, CMappingManagerDlg::IDC_APPLY)->isEnabled());
        page->OnApplyMappings();
        result = dialog.result();
        return result;
    };
    view.OnGlobalDataMapping();
    EXPECT_EQ(result, CMappingManagerDlg::MappingsApplied);
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_EQ(host->boxes[0].prompt, QStringLiteral("Do you want to proceed and apply the template ''?"));
    const QString notAssigned =
        QStringLiteral(" : Mapping not assigned for this type or match condition failed, no PL data assigned.");
    const std::vector<QString> lines = logLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), QStringLiteral("Element 0001") + notAssigned), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), QStringLiteral("Element 0002") + notAssigned), lines.end());
    EXPECT_EQ(tabbed.GetTabControl()->currentWidget(), tabbed.GetSRSLogView());
    EXPECT_EQ(bareInput->IdRefGetcount(), 1u);
}

// A project that may not be changed: the page offers Load and Save only, and its handlers change
// nothing whatever reaches them.
void MappingManagerScene::expectLocked()
{
    CMappingManagerDlg page;
    ASSERT_TRUE(page.Template().AddMapping(FixtureTypes::Input, subsystemMapping(Mapping::Always, QString())));
    open(page);
    page.MappingList()->setCurrentRow(0);
    page.UpdateButtons();
    for (int id : {CMappingManagerDlg::IDC_ADD, CMappingManagerDlg::IDC_EDIT, CMappingManagerDlg::IDC_DELETE,
                   CMappingManagerDlg::IDC_APPLY})
        EXPECT_FALSE(button(page, id)->isEnabled()) << id;
    for (int id : {CMappingManagerDlg::IDC_LOAD, CMappingManagerDlg::IDC_SAVE})
        EXPECT_TRUE(button(page, id)->isEnabled()) << id;

    const QByteArray before = modelBytes();
    host->boxAnswers = {MsgBox::IDYES};
    page.OnApplyMappings();
    page.OnDeleteMapping();
    page.OnAddMapping();
    EXPECT_TRUE(host->boxes.empty());
    EXPECT_EQ(modelBytes(), before);
    EXPECT_EQ(bareInput->IdRefGetcount(), 0u);
    EXPECT_EQ(page.Template().Mappings.size(), 1u);
}

TEST_F(MappingManagerScene, AReaderMayLoadAndSaveButNotChange)
{
    logOnReader();
    expectLocked();
}

TEST_F(MappingManagerScene, ACertifiedProjectIsNotChanged)
{
    document.GetCertificate().fingerprint[0] = 1;
    ASSERT_TRUE(document.IsCertified());
    expectLocked();
}

TEST_F(MappingManagerScene, FilesLoadSaveAndRefuseDamage)
{
    CMappingManagerDlg page;
    open(page);
    const QByteArray fixture = hexFixture(QStringLiteral("pldiagram/mappings.hex"));
    dialogs.openFile = writeFile(QStringLiteral("plant.map"), fixture);
    page.OnLoadMappings();
    EXPECT_TRUE(host->boxes.empty());
    EXPECT_EQ(page.MappingList()->count(), 3);
    EXPECT_EQ(page.findChild<QLineEdit*>(QStringLiteral("3088"))->text(), QStringLiteral("Plant"));
    EXPECT_EQ(page.MappingList()->GetCheckedCount(), 2);

    dialogs.saveFile = folder.filePath(QStringLiteral("copy.map"));
    page.OnSaveMappings();
    EXPECT_EQ(fileBytes(dialogs.saveFile), fixture);

    dialogs.openFile = writeFile(QStringLiteral("cut.map"), fixture.left(fixture.size() - 3));
    page.OnLoadMappings();
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_EQ(host->boxes[0].prompt, QStringLiteral("ERROR: Could not load template file."));
    EXPECT_EQ(page.MappingList()->count(), 3);

    // A saved file that cannot be written keeps what was there.
    dialogs.saveFile = folder.path();
    page.OnSaveMappings();
    ASSERT_EQ(host->boxes.size(), 2u);
    EXPECT_EQ(host->boxes[1].prompt, QStringLiteral("ERROR: Could not save template file."));
}

// A file that tells no size and never ends, as one another program keeps writing (here the
// process's own page map), is refused once it passes the size of any mapping file, and the
// template loaded before stays.
TEST_F(MappingManagerScene, AFileThatNeverEndsIsRefusedOnceLargerThanAnyMappingFile)
{
    CMappingManagerDlg page;
    open(page);
    dialogs.openFile = writeFile(QStringLiteral("plant.map"), hexFixture(QStringLiteral("pldiagram/mappings.hex")));
    button(page, CMappingManagerDlg::IDC_LOAD)->click();
    ASSERT_EQ(page.MappingList()->count(), 3);

    dialogs.openFile = folder.filePath(QStringLiteral("endless.map"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/pagemap"), dialogs.openFile));
    {
        const AddressSpaceCap cap(256 * AddressSpaceCap::MiB);
        button(page, CMappingManagerDlg::IDC_LOAD)->click();
    }
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_EQ(host->boxes[0].prompt, QStringLiteral("ERROR: Could not load template file."));
    EXPECT_EQ(page.MappingList()->count(), 3);
    EXPECT_EQ(page.findChild<QLineEdit*>(QStringLiteral("3088"))->text(), QStringLiteral("Plant"));
}

TEST_F(MappingManagerScene, MappingsRefusedByAFileAreNamedOnce)
{
    CLayoutElementToPLTemplate plant;
    Mapping second = subsystemMapping(Mapping::PartNumber, QStringLiteral("x"));
    second.Name = QStringLiteral("Second");
    Mapping first = subsystemMapping(Mapping::Always, QString());
    first.Name = QStringLiteral("First");
    ASSERT_TRUE(plant.AddMapping(FixtureTypes::Input, first));
    // Written as another program could: a conditional mapping after the unconditional one.
    plant.Mappings.emplace(FixtureTypes::Input, second);
    CMappingManagerDlg page;
    open(page);
    dialogs.openFile = writeFile(QStringLiteral("two.map"), CMappingFile::ToBytes(plant));
    page.OnLoadMappings();
    EXPECT_EQ(page.MappingList()->count(), 1);
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_TRUE(host->boxes[0].prompt.startsWith(QStringLiteral("1 mappings of the file were not loaded")));
    EXPECT_TRUE(host->boxes[0].prompt.endsWith(QStringLiteral("\nSecond")));
}

TEST_F(MappingManagerScene, ButtonsFollowTheRows)
{
    CMappingManagerDlg page;
    ASSERT_TRUE(page.Template().AddMapping(FixtureTypes::Input, subsystemMapping(Mapping::Always, QString())));
    open(page);
    EXPECT_TRUE(button(page, CMappingManagerDlg::IDC_APPLY)->isEnabled());
    page.MappingList()->setCurrentRow(0);
    page.MappingList()->SetCheck(0, false);
    page.OnMappingCheckChange();
    EXPECT_EQ(page.Template().Mappings.begin()->second.Enabled, 0);
    EXPECT_FALSE(button(page, CMappingManagerDlg::IDC_APPLY)->isEnabled());
    EXPECT_EQ(page.QueryCloseUnapplied(), 0);
    EXPECT_TRUE(host->boxes.empty()) << "nothing checked, nothing asked";

    page.MappingList()->SetCheck(0, true);
    page.OnMappingCheckChange();
    host->boxAnswers = {MsgBox::IDNO, MsgBox::IDYES};
    EXPECT_EQ(page.QueryCloseUnapplied(), 1);
    EXPECT_EQ(page.QueryCloseUnapplied(), 0);

    page.MappingList()->setCurrentRow(0);
    page.UpdateButtons();
    EXPECT_TRUE(button(page, CMappingManagerDlg::IDC_DELETE)->isEnabled());
    page.OnDeleteMapping();
    EXPECT_TRUE(page.Template().Mappings.empty());
    EXPECT_FALSE(button(page, CMappingManagerDlg::IDC_SAVE)->isEnabled());
    EXPECT_FALSE(button(page, CMappingManagerDlg::IDC_DELETE)->isEnabled());
}

TEST_F(MappingManagerScene, AddTakesTheEditorsMappingOrSaysWhyNot)
{
    CMappingManagerDlg page;
    ASSERT_TRUE(page.Template().AddMapping(FixtureTypes::Input, subsystemMapping(Mapping::Always, QString())));
    open(page);
    host->modal = [](QDialog& dialog) {
        auto& editor = dynamic_cast<CElMappingDlg&>(dialog);
        editor.show();
        QApplication::processEvents();
        // The input type already has an unconditional mapping: it is not offered.
        auto* types = editor.findChild<QComboBox*>(QStringLiteral("3071"));
        for (int i = 0; i < types->count(); ++i)
            EXPECT_NE(types->itemData(i).toInt(), int(FixtureTypes::Input)) << i;
        return int(MsgBox::IDCANCEL);
    };
    page.OnAddMapping();
    EXPECT_EQ(page.Template().Mappings.size(), 1u);
}

TEST_F(MappingManagerScene, EditKeepsTheMappingsIdentityAndType)
{
    CMappingManagerDlg page;
    ASSERT_TRUE(page.Template().AddMapping(FixtureTypes::Output, subsystemMapping(Mapping::PartNumber, "B")));
    ASSERT_TRUE(page.Template().AddMapping(FixtureTypes::Input, subsystemMapping(Mapping::Always, QString())));
    open(page);
    const auto stored = page.Template().Mappings.find(FixtureTypes::Output);
    const QUuid identifier = stored->second.Identifier;
    int shownType = 0;
    host->modal = [&](QDialog& dialog) {
        auto& editor = dynamic_cast<CElMappingDlg&>(dialog);
        editor.show();
        QApplication::processEvents();
        shownType = editor.ElementType();
        EXPECT_FALSE(editor.findChild<QComboBox*>(QStringLiteral("3071"))->isEnabled());
        auto* name = editor.findChild<QLineEdit*>(QStringLiteral("3085"));
        name->setText(QStringLiteral("Renamed"));
        editor.OnNameChange();
        editor.accept();
        return editor.result() == QDialog::Accepted ? int(MsgBox::IDOK) : int(MsgBox::IDCANCEL);
    };
    // Rows follow the template: the input's type comes first.
    page.MappingList()->setCurrentRow(1);
    page.OnEditMapping();
    EXPECT_EQ(shownType, int(FixtureTypes::Output));
    EXPECT_EQ(stored->second.Name, QStringLiteral("Renamed"));
    EXPECT_EQ(stored->second.Identifier, identifier);
    EXPECT_EQ(page.MappingList()->item(1)->text(), QStringLiteral("Renamed"));
}

// ---- the mapping editor

class MappingEditorScene : public MappingManagerScene
{
protected:
    void openEditor(CElMappingDlg& editor, const Mapping& mapping, int type)
    {
        editor.SetMapping(mapping);
        editor.SetElementType(type);
        editor.SetTemplate(&mappings);
        editor.show();
        QApplication::processEvents();
    }
    CLayoutElementToPLTemplate mappings;
};

TEST_F(MappingEditorScene, DirectDCSnapsToItsBand)
{
    Mapping element;
    element.Name = QStringLiteral("Switch");
    element.Kind = Mapping::KindElement;
    element.ElementData.SetDCFrom(ElementDCDirect);
    element.ElementData.SetDirectDC(95.0);
    CElMappingDlg editor;
    openEditor(editor, element, FixtureTypes::Input);
    EXPECT_EQ(editor.DCBandChoice(), CElMappingDlg::DCMedium);
    editor.accept();
    EXPECT_EQ(editor.result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(editor.Mapping().ElementData.GetDirectDC(), 90.0);
}

TEST_F(MappingEditorScene, TheCategoryChoosesTheBand)
{
    Mapping element;
    element.Kind = Mapping::KindElement;
    CElMappingDlg editor;
    openEditor(editor, element, FixtureTypes::Input);
    auto* category = editor.findChild<QComboBox*>(QStringLiteral("3077"));
    const struct
    {
        int category, band;
        double value;
    } cases[] = {{3, CElMappingDlg::DCMedium, 90.0}, {0, CElMappingDlg::DCNone, 0.0}, {2, CElMappingDlg::DCLow, 60.0},
                 {4, CElMappingDlg::DCHigh, 99.0}, {1, CElMappingDlg::DCNone, 0.0}};
    for (const auto& c : cases) {
        category->setCurrentIndex(c.category);
        editor.OnCategoryChange();
        EXPECT_EQ(editor.DCBandChoice(), c.band) << c.category;
        EXPECT_DOUBLE_EQ(editor.DCValue(), c.value) << c.category;
        EXPECT_EQ(editor.Mapping().Category, c.category);
    }
}

TEST_F(MappingEditorScene, ATemplateOfTwoChannelsIsRefused)
{
    Subsistema twoChannels;
    twoChannels.SetCategory(Category2);
    BElement element;
    element.SetName(QStringLiteral("Switch"));
    Bloque block;
    block.AddElement(element);
    twoChannels.GetFirstCanal().AddBlock(block);
    twoChannels.GetTestCanal().AddBlock(block);
    const QString path = folder.filePath(QStringLiteral("cat2.tpl"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        CArchive ar(&file, CArchive::store);
        ar << RisksAssessmentSpace::RiskData::FlagsTPL << CPLDiagramData::OldSBTemplateKind;
        twoChannels.Serialize(ar);
    }
    dialogs.openFile = path;
    CElMappingDlg editor;
    openEditor(editor, Mapping(), FixtureTypes::Input);
    auto* sources = editor.findChild<QComboBox*>(QStringLiteral("3072"));
    sources->setCurrentIndex(CElMappingDlg::TemplateFile);
    editor.OnSourceChange();
    EXPECT_EQ(sources->currentIndex(), CElMappingDlg::NotAssigned);
    EXPECT_EQ(editor.Mapping().Kind, Mapping::KindNone);
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_EQ(host->boxes[0].style, unsigned(MsgBox::MB_ICONEXCLAMATION));
    EXPECT_FALSE(editor.findChild<CMFCButtonEx*>(QStringLiteral("1"))->isEnabled());

    // One element in the first channel alone is taken as element data with the template.
    twoChannels.GetTestCanal().DeleteBlocks();
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        CArchive ar(&file, CArchive::store);
        ar << RisksAssessmentSpace::RiskData::FlagsTPL << CPLDiagramData::OldSBTemplateKind;
        twoChannels.Serialize(ar);
    }
    sources->setCurrentIndex(CElMappingDlg::TemplateFile);
    editor.OnSourceChange();
    EXPECT_EQ(editor.Mapping().Kind, Mapping::KindElement);
    EXPECT_EQ(editor.Mapping().UsesSubsystemTemplate, 1);
    EXPECT_EQ(editor.Mapping().ElementData.GetName(), QStringLiteral("Switch"));
}

TEST_F(MappingEditorScene, ACancelledLoaderLeavesNoData)
{
    CElMappingDlg editor;
    Mapping named;
    named.Name = QStringLiteral("Named");
    openEditor(editor, named, FixtureTypes::Input);
    auto* sources = editor.findChild<QComboBox*>(QStringLiteral("3072"));
    auto* ok = editor.findChild<CustomUICtrls::CMFCButtonEx*>(QStringLiteral("1"));
    // A product that loads makes the mapping one of subsystem data.
    dialogs.udmSubsystem = [](Subsistema& subsystem) {
        subsystem.SetName(QStringLiteral("Product"));
        subsystem.SetReference(QStringLiteral("P-9"));
        return true;
    };
    sources->setCurrentIndex(CElMappingDlg::UDMSubsystem);
    editor.OnSourceChange();
    EXPECT_EQ(editor.Mapping().Kind, Mapping::KindSubsystem);
    EXPECT_EQ(editor.Mapping().SubsystemData.GetReference(), QStringLiteral("P-9"));
    EXPECT_EQ(editor.findChild<QLineEdit*>(QStringLiteral("3078"))->text(), QStringLiteral("Product"));
    EXPECT_TRUE(ok->isEnabled());

    dialogs.udmSubsystem = [](Subsistema&) { return false; };
    sources->setCurrentIndex(CElMappingDlg::UDMSubsystem);
    editor.OnSourceChange();
    EXPECT_EQ(sources->currentIndex(), CElMappingDlg::NotAssigned);
    EXPECT_EQ(editor.Mapping().Kind, Mapping::KindNone);
    EXPECT_TRUE(editor.findChild<QLineEdit*>(QStringLiteral("3078"))->text().isEmpty());
    EXPECT_FALSE(ok->isEnabled());
}

TEST_F(MappingEditorScene, AnEmptyPartNumberListKeepsTheEditorOpen)
{
    Mapping listed = subsystemMapping(Mapping::PartNumberList, QStringLiteral("A"));
    listed.Name = QStringLiteral("Listed");
    CElMappingDlg editor;
    openEditor(editor, listed, FixtureTypes::Input);
    editor.accept();
    EXPECT_NE(editor.result(), QDialog::Accepted);
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_EQ(host->boxes[0].prompt, QStringLiteral("You must enter at least one reference in the list of Part.No's."));
}

} // namespace MappingDialogsTest
