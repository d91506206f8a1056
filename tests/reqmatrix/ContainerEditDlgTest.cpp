#include "AppServicesFixture.h"
#include "ArchiveBytes.h"
#include "DocumentLayoutBuilder.h"
#include "NextModalDialog.h"
#include "PopupMenuAnswer.h"
#include "ReqMatrixDialogFixture.h"
#include "controls/CListCtrlExMultiLine.h"
#include "document/IDocumentDialogs.h"
#include "layout/CLayoutOutputElement.h"
#include "layoutui/CAccesoriesDlg.h"
#include "layoutui/CLayoutViewBasic.h"
#include "modules/reqmatrix/dialogs/CContainerEditDlg.h"
#include "platform/ColorRef.h"
#include "platform/MessageBoxStyles.h"
#include "productdb/CProductDataReg.h"
#include "productdb/UDMCopyOptionsFlags.h"

#include <QColorDialog>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace LayoutMatrixSpace;

namespace ContainerEditDlgTest {

// The layout view's element operations the cabinet editor asks for, recorded.
class RecordingLayoutView : public LayoutMatrixUI::CLayoutViewBasic
{
public:
    std::vector<long> edited, linked, selected;

    int EditElement(CLayoutElement* element, QWidget*, int, QWidget*) override
    {
        edited.push_back(element->GetId());
        return 0;
    }
    int OnSelectLink(CLayoutElement* element, QWidget*) override
    {
        linked.push_back(element->GetId());
        return 1;
    }
    int SelectElement(CLayoutObject* object, int clear, int) override
    {
        if (clear)
            selected.clear();
        selected.push_back(static_cast<CLayoutElement*>(object)->GetId());
        return 1;
    }
};

// Cabinet 701 "Main cabinet" at access point 3 "Press" (of 3 and 4 "Robot") holds outputs
// 711 at access point 3 and 712 at none; cabinet 702 is empty.
class CabinetEditor : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        logOnEditor();
        addAccessPoint(3, QStringLiteral("Press"));
        addAccessPoint(4, QStringLiteral("Robot"));
        cabinet.SetDescription(QStringLiteral("Main cabinet"));
        cabinet.SetManufacturer(QStringLiteral("Rittal"));
        cabinet.SetReference(QStringLiteral("TS 8"));
        cabinet.SetLocation(QStringLiteral("Hall 2"));
        cabinet.SetUserCode(QStringLiteral("CAB-A"));
        cabinet.SetAccessPointId(3, 0);
        contactor.SetAccessPointId(3, 0);
        view.SetDocument(&document);
        dialog.SetDocument(&document);
        dialog.SetContainer(&cabinet);
        dialog.SetLayoutView(&view);
        dialog.SetBkColor(RGBValue(255, 255, 192));
        document.SetDialogs(&products);
    }
    void TearDown() override
    {
        document.SetDialogs(nullptr);
        AppServicesFixture::TearDown();
    }

    void addAccessPoint(int id, const QString& name)
    {
        auto point = std::make_unique<RisksAssessmentSpace::CRiskZone>();
        point->SetID(id);
        point->SetDescription(name);
        document.GetAccessPointsArray().Add(std::move(point));
    }
    void show(CContainerEditDlg& shown)
    {
        shown.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown));
    }
    QLineEdit* field(int id) const { return dialog.findChild<QLineEdit*>(QString::number(id)); }
    QPushButton* button(CContainerEditDlg& shown, int id) const
    {
        return shown.findChild<QPushButton*>(QString::number(id));
    }
    std::vector<int> elementAccessPoints() const
    {
        std::vector<int> points;
        for (const CLayoutElement* element : cabinet.GetContainedElements())
            points.push_back(element->GetAccessPointId());
        return points;
    }
    QByteArray cabinetBytes() { return storedBytes([this](CArchive& ar) { cabinet.Serialize(ar); }); }
    QStringList column(int index) const
    {
        QStringList texts;
        for (int row = 0; row < dialog.GetList()->GetItemCount(); ++row)
            texts << dialog.GetList()->GetItemText(row, index);
        return texts;
    }
    // The user picks the access point of the entry in the combo box.
    void chooseAccessPoint(int entry)
    {
        dialog.GetAccessPointCombo()->setCurrentIndex(entry);
        dialog.OnAccessPointChanged(entry);
    }

    CMovrekDoc document;
    DocumentLayoutBuilder layout{document};
    CLayoutContainer& cabinet = layout.place<CLayoutContainer>(701, FixtureTypes::Container);
    CLayoutOutputElement& contactor = layout.place<CLayoutOutputElement>(711, FixtureTypes::Output, &cabinet);
    CLayoutOutputElement& valve = layout.place<CLayoutOutputElement>(712, FixtureTypes::Output, &cabinet);
    CLayoutContainer& emptyCabinet = layout.place<CLayoutContainer>(702, FixtureTypes::Container);
    RecordingLayoutView view;
    ScriptedElementDialogs products;
    CContainerEditDlg dialog;
};

TEST_F(CabinetEditor, OpensWithTheCabinetsDataItsElementsAndTheAccessPoints)
{
    dialog.OnInitDialog();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Cabinet elements editor: ( 0701 )"));
    EXPECT_EQ(field(CContainerEditDlg::IDC_MATRIX_CODE)->text(), QStringLiteral("0701"));
    EXPECT_TRUE(field(CContainerEditDlg::IDC_MATRIX_CODE)->isReadOnly());
    EXPECT_EQ(field(CContainerEditDlg::IDC_DESCRIPTION)->text(), QStringLiteral("Main cabinet"));
    EXPECT_EQ(field(CContainerEditDlg::IDC_REFERENCE)->text(), QStringLiteral("TS 8"));
    EXPECT_EQ(field(CContainerEditDlg::IDC_LOCATION)->text(), QStringLiteral("Hall 2"));
    EXPECT_EQ(field(CContainerEditDlg::IDC_USER_CODE)->maxLength(), 32);
    const QComboBox* points = dialog.GetAccessPointCombo();
    ASSERT_EQ(points->count(), 3);
    EXPECT_EQ(points->itemText(0), QStringLiteral("<Not assigned>"));
    EXPECT_EQ(points->itemData(0).toInt(), -1);
    EXPECT_EQ(points->itemText(2), QStringLiteral("04 - Robot"));
    EXPECT_EQ(points->currentText(), QStringLiteral("03 - Press"));
    EXPECT_EQ(column(CContainerEditDlg::ColumnMatrix), (QStringList{"0701.711", "0701.712"}));
    EXPECT_EQ(column(CContainerEditDlg::ColumnAccessPoint), (QStringList{"03 - Press", "<Not assigned>"}));
    EXPECT_FALSE(button(dialog, CContainerEditDlg::IDC_LOAD_TEMPLATE)->isEnabled()) << "the cabinet holds elements";
    EXPECT_FALSE(dialog.findChild<QPushButton*>(QStringLiteral("2"))->isVisibleTo(&dialog)) << "no Cancel button";
}

TEST_F(CabinetEditor, AnEmptyCabinetOffersOnlyTheTemplate)
{
    CContainerEditDlg empty;
    empty.SetDocument(&document);
    empty.SetContainer(&emptyCabinet);
    empty.SetLayoutView(&view);
    empty.OnInitDialog();
    EXPECT_EQ(empty.GetList()->GetItemCount(), 0);
    EXPECT_FALSE(empty.GetDeleteButton()->isEnabled());
    EXPECT_FALSE(empty.GetEditLinksButton()->isEnabled());
    EXPECT_TRUE(button(empty, CContainerEditDlg::IDC_LOAD_TEMPLATE)->isEnabled());
}

struct EndingCase
{
    const char* name;
    std::function<void(CContainerEditDlg&)> end;
};

TEST_F(CabinetEditor, EveryEndingHandsTheEditedFieldsBackAsOk)
{
    const EndingCase endings[] = {
        {"Escape", [](CContainerEditDlg& shown) { QTest::keyClick(&shown, Qt::Key_Escape); }},
        {"close box", [](CContainerEditDlg& shown) { shown.close(); }},
        {"OK", [](CContainerEditDlg& shown) { shown.findChild<QPushButton*>(QStringLiteral("1"))->click(); }},
    };
    for (const EndingCase& ending : endings) {
        CContainerEditDlg shown;
        shown.SetDocument(&document);
        shown.SetContainer(&cabinet);
        shown.SetLayoutView(&view);
        shown.SetBkColor(RGBValue(1, 2, 3));
        show(shown);
        auto* description = shown.findChild<QLineEdit*>(QString::number(CContainerEditDlg::IDC_DESCRIPTION));
        description->clear();
        QTest::keyClicks(description, QStringLiteral("Drive cabinet"));
        shown.GetAccessPointCombo()->setCurrentIndex(2);
        auto* userCode = shown.findChild<QLineEdit*>(QString::number(CContainerEditDlg::IDC_USER_CODE));
        userCode->clear();
        QTest::keyClicks(userCode, QString(40, QLatin1Char('x')));
        ending.end(shown);
        EXPECT_FALSE(shown.isVisible()) << ending.name;
        EXPECT_EQ(shown.result(), QDialog::Accepted) << ending.name;
        EXPECT_EQ(shown.Values().description, QStringLiteral("Drive cabinet")) << ending.name;
        EXPECT_EQ(shown.Values().accessPoint, 4) << ending.name;
        EXPECT_EQ(shown.Values().userCode, QString(32, QLatin1Char('x'))) << ending.name;
        EXPECT_EQ(shown.Values().manufacturer, QStringLiteral("Rittal")) << ending.name;
        EXPECT_EQ(shown.Values().id, 701) << ending.name;
        EXPECT_EQ(shown.BkColor(), RGBValue(1, 2, 3)) << ending.name;
    }
    EXPECT_EQ(cabinet.GetDescription(), QStringLiteral("Main cabinet")) << "the caller writes the fields";
}

TEST_F(CabinetEditor, NoToTheZoneCopyChangesOnlyTheCabinetsOwnAccessPoint)
{
    dialog.OnInitDialog();
    host->boxAnswers = {MsgBox::IDNO};
    chooseAccessPoint(2);
    ASSERT_EQ(host->prompts(),
              std::vector<QString>{QStringLiteral("Do you want to place the contained elements in the same zone?")});
    EXPECT_EQ(host->boxes.front().style, unsigned(MsgBox::MB_YESNO | MsgBox::MB_ICONQUESTION));
    EXPECT_EQ(elementAccessPoints(), (std::vector<int>{3, -1}));
    EXPECT_FALSE(document.IsModified());
    dialog.accept();
    EXPECT_EQ(dialog.Values().accessPoint, 4);
    EXPECT_EQ(cabinet.GetAccessPointId(), 3) << "the caller writes the cabinet's own";
}

TEST_F(CabinetEditor, YesToTheZoneCopyMovesEveryElementAtOnce)
{
    dialog.OnInitDialog();
    host->boxAnswers = {MsgBox::IDYES};
    chooseAccessPoint(2);
    EXPECT_EQ(elementAccessPoints(), (std::vector<int>{4, 4}));
    EXPECT_EQ(column(CContainerEditDlg::ColumnAccessPoint), (QStringList{"04 - Robot", "04 - Robot"}));
    EXPECT_TRUE(document.IsModified());

    host->boxAnswers = {MsgBox::IDYES};
    chooseAccessPoint(0);
    EXPECT_EQ(elementAccessPoints(), (std::vector<int>{-1, -1})) << "not assigned is a zone too";
}

TEST_F(CabinetEditor, AnEmptyCabinetOrAUserWhoMayNotEditIsNotAskedAboutTheZone)
{
    CContainerEditDlg empty;
    empty.SetDocument(&document);
    empty.SetContainer(&emptyCabinet);
    empty.OnInitDialog();
    empty.GetAccessPointCombo()->setCurrentIndex(1);
    empty.OnAccessPointChanged(1);
    EXPECT_TRUE(host->boxes.empty());

    dialog.OnInitDialog();
    asEachWhoMayNotEdit(document, [&] {
        const QByteArray before = cabinetBytes();
        host->boxAnswers = {MsgBox::IDYES};
        chooseAccessPoint(2);
        EXPECT_TRUE(host->boxes.empty());
        EXPECT_EQ(cabinetBytes(), before);
        EXPECT_EQ(elementAccessPoints(), (std::vector<int>{3, -1}));
    });
}

TEST_F(CabinetEditor, ThePaletteAndTheColourDialogSetTheBackground)
{
    dialog.OnInitDialog();
    QMenu* palette = dialog.GetBkColorButton()->menu();
    ASSERT_NE(palette, nullptr);
    const QList<QAction*> entries = palette->actions();
    ASSERT_FALSE(entries.isEmpty());
    EXPECT_EQ(entries.back()->text(), QStringLiteral("Other"));
    entries.front()->trigger();
    EXPECT_EQ(dialog.BkColor(), RGBValue(255, 255, 255));

    QColor offered;
    host->modal = [&](QDialog& opened) {
        auto* picker = qobject_cast<QColorDialog*>(&opened);
        EXPECT_NE(picker, nullptr);
        if (!picker)
            return int(MsgBox::IDCANCEL);
        offered = picker->currentColor();
        picker->setCurrentColor(QColor(10, 20, 30));
        return int(QDialog::Accepted);
    };
    entries.back()->trigger();
    EXPECT_EQ(offered, QColor(255, 255, 255));
    EXPECT_EQ(dialog.BkColor(), RGBValue(10, 20, 30));
    host->modal = [](QDialog&) { return int(MsgBox::IDCANCEL); };
    entries.back()->trigger();
    EXPECT_EQ(dialog.BkColor(), RGBValue(10, 20, 30)) << "Cancel keeps the colour";
}

TEST_F(CabinetEditor, TheRowMenuAddsLinksAndSelectsTheElement)
{
    show(dialog);
    dialog.GetList()->SelectItem(1, true);
    auto* list = dialog.GetList();
    const QPoint rowPoint =
        list->viewport()->mapToGlobal(list->visualRect(list->model()->index(1, 1)).center());
    PopupMenuAnswer addLinks([](const QAction& action) { return action.data().toInt() == CContainerEditDlg::MenuAddLinks; });
    EXPECT_EQ(dialog.OnContextMenu(rowPoint), CContainerEditDlg::MenuAddLinks);
    EXPECT_EQ(addLinks.items, (QStringList{"1", "2", "3"}));
    EXPECT_EQ(view.linked, std::vector<long>{712});
    EXPECT_EQ(view.selected, std::vector<long>{712});

    logOnViewer();
    EXPECT_FALSE(dialog.IsMenuItemEnabled(CContainerEditDlg::MenuAddLinks));
    EXPECT_FALSE(dialog.IsMenuItemEnabled(CContainerEditDlg::MenuCopyLinks));
}

TEST_F(CabinetEditor, AProductFromTheBrowserFillsTheFieldsItCopied)
{
    dialog.OnInitDialog();
    field(CContainerEditDlg::IDC_MANUFACTURER_DESCRIPTION)->setText(QStringLiteral("typed"));
    dialog.OnProduct();
    EXPECT_EQ(products.browsedTypes, std::vector<int>{FixtureTypes::Container});
    EXPECT_EQ(cabinet.GetManufacturer(), QStringLiteral("Rittal")) << "nothing chosen";

    products.product.emplace();
    products.product->SetManufacturer(QStringLiteral("Siemens"));
    products.product->SetReference(QStringLiteral("8MF"));
    products.product->SetDescription(QStringLiteral("Floor cabinet"));
    products.copied = UniversalDb::CopyManufacturer | UniversalDb::CopyReference;
    dialog.OnProduct();
    EXPECT_EQ(cabinet.GetManufacturer(), QStringLiteral("Siemens")) << "the product is copied at once";
    EXPECT_EQ(field(CContainerEditDlg::IDC_MANUFACTURER)->text(), QStringLiteral("Siemens"));
    EXPECT_EQ(field(CContainerEditDlg::IDC_REFERENCE)->text(), QStringLiteral("8MF"));
    EXPECT_EQ(field(CContainerEditDlg::IDC_MANUFACTURER_DESCRIPTION)->text(), QStringLiteral("typed"))
        << "the description was not copied";

    asEachWhoMayNotEdit(document, [&] {
        products.browsedTypes.clear();
        dialog.OnProduct();
        EXPECT_TRUE(products.browsedTypes.empty());
    });
}

TEST_F(CabinetEditor, TheAccessoriesEditorWorksOnTheCabinetsList)
{
    dialog.OnInitDialog();
    QPushButton* accessories = button(dialog, CContainerEditDlg::IDC_ACCESSORIES);
    {
        NextModalDialog<LayoutMatrixUI::CAccesoriesDlg> cancelled([](LayoutMatrixUI::CAccesoriesDlg& shown) {
            shown.OnBnClickedMenuAdd(LayoutMatrixUI::CAccesoriesDlg::AddNew);
            shown.reject();
        });
        accessories->click();
    }
    EXPECT_EQ(cabinet.GetAccesoriesEntries(), 0);
    EXPECT_FALSE(document.IsModified()) << "Cancel changes nothing";
    {
        NextModalDialog<LayoutMatrixUI::CAccesoriesDlg> accepted([](LayoutMatrixUI::CAccesoriesDlg& shown) {
            shown.OnBnClickedMenuAdd(LayoutMatrixUI::CAccesoriesDlg::AddNew);
            shown.accept();
        });
        accessories->click();
    }
    EXPECT_EQ(cabinet.GetAccesoriesEntries(), 1);
    EXPECT_TRUE(document.IsModified());
}

} // namespace ContainerEditDlgTest
