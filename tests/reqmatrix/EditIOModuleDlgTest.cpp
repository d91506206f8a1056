// The IO module editor: its PLC choice, the identifier checks of OK, the numbers of inputs
// and outputs it writes into the module at once, and what it hands back.
#include "AppServicesFixture.h"
#include "ArchiveBytes.h"
#include "DialogControl.h"
#include "MatrixLayoutFixture.h"
#include "ReqMatrixDialogFixture.h"
#include "controls/CComboBoxImg.h"
#include "controls/CStaticPicture.h"
#include "document/IDocumentDialogs.h"
#include "layout/CLayoutIOModule.h"
#include "layout/CLayoutPLC.h"
#include "layoutui/CAccesoriesDlg.h"
#include "layoutui/CElementLinkEditDlg.h"
#include "modules/reqmatrix/ReqMatrixModule.h"
#include "modules/reqmatrix/dialogs/CChangeNumIOs.h"
#include "modules/reqmatrix/dialogs/CEditIOModuleDlg.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace LayoutMatrixSpace;

namespace EditIOModuleDlgTest {

using DialogControl::control;
using DialogControl::retype;

using Dlg = CEditIOModuleDlg;

constexpr qint16 IOModuleType = MatrixTypes::IOModule;
constexpr long FirstModuleId = 32001;
constexpr long LastModuleId = 32999;
constexpr long UsedModuleId = 32005;

// The host's lookup knowing the element dialog's caption and the module column's name.
int captionLookup(const QString* section, const QString* key, QString* text)
{
    if (*section == ReqMatrixModule::RodeUi && *key == QLatin1String("CAPTION_ELEMENTDLG"))
        *text = QStringLiteral("Elementinformation");
    else if (*section == ReqMatrixModule::RodeUi && *key == QLatin1String("XLS_MODULE"))
        *text = QStringLiteral("MODUL");
    else
        return 0;
    return 1;
}

class EditIOModuleDlg : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        logOnEditor();
        CIdGenerator& ids = matrix.document.GetLayoutIdGenerator();
        ids.AddGenForType(IOModuleType, FirstModuleId);
        ids.AddGenForType(IOModuleType + 1, LastModuleId + 1);
        ids.AddGenForType(IOModuleType + 2, LastModuleId + 1001);
        ids.MarkID(IOModuleType, FirstModuleId);
        ids.MarkID(IOModuleType, UsedModuleId);
        matrix.ioModule->SetMaxInputs(8);
        matrix.ioModule->SetMaxOutputs(4);
        matrix.ioModule->SetAccessPointId(1, 0);
        auto* second = new CLayoutPLC;
        second->SetId(30002);
        second->SetType(MatrixTypes::SafetyPLC, nullptr);
        second->SetDescription(QStringLiteral("Cell PLC"));
        matrix.document.GetLayoutElementLst().push_back(second);
    }
    void TearDown() override { g_pfnUIGetCtrlText = nullptr; }

    std::unique_ptr<Dlg> open(CMovrekDoc* document)
    {
        auto dialog = std::make_unique<Dlg>();
        dialog->SetDocument(document);
        dialog->SetIOModule(matrix.ioModule);
        dialog->show();
        return dialog;
    }
    QComboBox* plcList(Dlg& dialog) { return control<QComboBox>(dialog, Dlg::IDC_PLC); }
    QByteArray moduleBytes()
    {
        return storedBytes([this](CArchive& ar) { matrix.ioModule->Serialize(ar); });
    }

    MatrixLayout matrix;
};

TEST_F(EditIOModuleDlg, TheModulesDataAndItsPLCAreShown)
{
    auto dialog = open(&matrix.document);
    QComboBox* plcs = plcList(*dialog);
    ASSERT_EQ(plcs->count(), 2);
    EXPECT_EQ(plcs->itemText(0), QStringLiteral("30001 - ") + matrix.plc->GetDescription());
    EXPECT_EQ(plcs->itemText(1), QStringLiteral("30002 - Cell PLC"));
    EXPECT_EQ(plcs->currentIndex(), 0);
    EXPECT_EQ(control<QLineEdit>(*dialog, Dlg::IDC_MATRIXCODE)->text(), QStringLiteral("32001"));
    EXPECT_EQ(control<QLineEdit>(*dialog, Dlg::IDC_MODULE)->text(), QStringLiteral("M1"));
    EXPECT_EQ(control<QLineEdit>(*dialog, Dlg::IDC_SLOT)->text(), QStringLiteral("3"));
    EXPECT_EQ(control<QLabel>(*dialog, Dlg::IDC_USEDINPUTS)->text(), QStringLiteral("3/8"));
    EXPECT_EQ(control<QLabel>(*dialog, Dlg::IDC_USEDOUTPUTS)->text(), QStringLiteral("1/4"));
    EXPECT_EQ(control<QLabel>(*dialog, Dlg::IDC_RANGE)->text(), QStringLiteral("32001 - 32999"));
    auto* points = control<CustomUICtrls::CComboBoxImg>(*dialog, Dlg::IDC_ACCESSPOINT);
    EXPECT_EQ(points->GetItemData(0), -1) << "the first entry is no access point";
    EXPECT_EQ(points->GetItemData(points->GetCurSel()), 1);
    EXPECT_FALSE(control<QPushButton>(*dialog, Dlg::IDC_CANCEL)->isVisible());
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("I/O Element information"));
    EXPECT_EQ(control<QLabel>(*dialog, Dlg::IDC_STATICMODULE)->text(), QStringLiteral("Module:"));
}

TEST_F(EditIOModuleDlg, TheDocumentMayBeGivenAfterTheModule)
{
    Dlg dialog;
    dialog.SetIOModule(matrix.ioModule);
    dialog.SetDocument(&matrix.document);
    EXPECT_EQ(plcList(dialog)->count(), 2);
    EXPECT_EQ(plcList(dialog)->currentIndex(), 0);
    EXPECT_EQ(control<QLabel>(dialog, Dlg::IDC_USEDINPUTS)->text(), QStringLiteral("3/8"));
}

TEST_F(EditIOModuleDlg, AFoundCaptionIsMarkedAsTheIOElements)
{
    g_pfnUIGetCtrlText = captionLookup;
    auto dialog = open(&matrix.document);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("I/O Elementinformation"));
    EXPECT_EQ(control<QLabel>(*dialog, Dlg::IDC_STATICMODULE)->text(), QStringLiteral("Modul:"));
}

TEST_F(EditIOModuleDlg, OKAssignsTheChosenPLCAndHandsTheRestBack)
{
    auto dialog = open(&matrix.document);
    emit plcList(*dialog)->activated(1);
    retype(*dialog, Dlg::IDC_SLOT, QStringLiteral("slot-4"));
    retype(*dialog, Dlg::IDC_MODULE, QStringLiteral("ET200"));
    retype(*dialog, Dlg::IDC_DESCRIPTION, QStringLiteral("Remote IO"));
    retype(*dialog, Dlg::IDC_USERCODE, QStringLiteral("=A1-K5"));
    control<QPushButton>(*dialog, Dlg::IDC_OK)->click();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(host->boxes.empty()) << "an unchanged identifier is not checked";
    EXPECT_EQ(matrix.ioModule->GetPLC(), 30002);
    EXPECT_EQ(matrix.ioModule->GetSlot(), QStringLiteral("3")) << "the slot is the caller's to write";
    EXPECT_EQ(dialog->Slot(), QStringLiteral("slot-4"));
    EXPECT_EQ(dialog->Module(), QStringLiteral("ET200"));
    EXPECT_EQ(dialog->Values().description, QStringLiteral("Remote IO"));
    EXPECT_EQ(dialog->Values().userCode, QStringLiteral("=A1-K5"));
    EXPECT_EQ(dialog->Values().id, FirstModuleId);
    EXPECT_EQ(dialog->Values().accessPoint, 1);
}

TEST_F(EditIOModuleDlg, AModuleOfADeletedPLCShowsNoneAndKeepsItsValue)
{
    matrix.ioModule->SetPLC(-1);
    auto dialog = open(&matrix.document);
    EXPECT_EQ(plcList(*dialog)->currentIndex(), -1);
    control<QPushButton>(*dialog, Dlg::IDC_OK)->click();
    EXPECT_EQ(matrix.ioModule->GetPLC(), -1);
}

TEST_F(EditIOModuleDlg, TheIdentifierIsCheckedAgainstTheTypesRangeAndTheIdsInUse)
{
    const QString outside = QStringLiteral("The specified element identifier is outside the allowed range");
    const QString exists = QStringLiteral("The specified element identifier already exists");
    const QString highest = QStringLiteral("WARNING: The specified id '32999' is the maximun allowed Id");
    struct Case
    {
        const char* typed;
        int answer;
        const QString& prompt;
        bool accepted;
        const char* fieldAfter;
    };
    const QString none;
    const Case cases[] = {
        {"40000", MsgBox::IDOK, outside, false, "40000"},
        {"32000", MsgBox::IDOK, outside, false, "32000"},
        {"", MsgBox::IDOK, outside, false, ""},
        {"99999999999999999999", MsgBox::IDOK, outside, false, "99999999999999999999"},
        {"32005", MsgBox::IDOK, exists, false, "32005"},
        {"32999", MsgBox::IDNO, highest, false, "32001"},
        {"32999", MsgBox::IDYES, highest, true, "32999"},
        {"32010", MsgBox::IDOK, none, true, "32010"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        host->boxes.clear();
        host->boxAnswers = {c.answer};
        auto dialog = open(&matrix.document);
        emit plcList(*dialog)->activated(1);
        retype(*dialog, Dlg::IDC_MATRIXCODE, QLatin1String(c.typed));
        dialog->OnOK();
        EXPECT_EQ(dialog->result() == QDialog::Accepted, c.accepted);
        auto* field = control<QLineEdit>(*dialog, Dlg::IDC_MATRIXCODE);
        EXPECT_EQ(field->text(), QLatin1String(c.fieldAfter));
        if (c.prompt.isEmpty()) {
            EXPECT_TRUE(host->boxes.empty());
        } else {
            ASSERT_EQ(host->boxes.size(), 1u);
            EXPECT_TRUE(host->boxes[0].prompt.startsWith(c.prompt)) << host->boxes[0].prompt.toStdString();
            EXPECT_EQ(host->boxes[0].style & MsgBox::MB_ICONMASK, unsigned(MsgBox::MB_ICONEXCLAMATION));
        }
        if (c.accepted) {
            EXPECT_EQ(dialog->Values().id, QString::fromLatin1(c.typed).toLong());
        } else {
            EXPECT_EQ(dialog->focusWidget(), field);
        }
        EXPECT_EQ(matrix.ioModule->GetPLC(), c.accepted ? 30002 : 30001) << "a refusal assigns no PLC";
        EXPECT_EQ(matrix.ioModule->GetId(), FirstModuleId) << "the identifier is the caller's to write";
        matrix.ioModule->SetPLC(30001);
    }
}

TEST_F(EditIOModuleDlg, WithoutADocumentNothingIsCheckedAndThePLCStays)
{
    auto dialog = open(nullptr);
    EXPECT_EQ(plcList(*dialog)->count(), 0);
    retype(*dialog, Dlg::IDC_MATRIXCODE, QStringLiteral("5"));
    control<QPushButton>(*dialog, Dlg::IDC_OK)->click();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(host->boxes.empty());
    EXPECT_EQ(dialog->Values().id, 5);
    EXPECT_EQ(matrix.ioModule->GetPLC(), 30001);
}

TEST_F(EditIOModuleDlg, TheIOConfigurationWritesTheNewNumbersAtOnce)
{
    auto dialog = open(&matrix.document);
    int shown = 0;
    host->modal = [&shown](QDialog& shownDialog) {
        auto* counts = dynamic_cast<CChangeNumIOs*>(&shownDialog);
        if (!counts)
            return int(MsgBox::IDCANCEL);
        ++shown;
        counts->show();
        retype(*counts, CChangeNumIOs::IDC_NUMINPUTS, QStringLiteral("12"));
        control<QPushButton>(*counts, CChangeNumIOs::IDC_OK)->click();
        return counts->result();
    };
    control<QPushButton>(*dialog, Dlg::IDC_IOCONFIG)->click();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(matrix.ioModule->GetMaxInputs(), 12);
    EXPECT_EQ(matrix.ioModule->GetMaxOutputs(), 4);
    EXPECT_EQ(control<QLabel>(*dialog, Dlg::IDC_USEDINPUTS)->text(), QStringLiteral("3/12"));

    host->modal = [](QDialog&) { return int(MsgBox::IDCANCEL); };
    control<QPushButton>(*dialog, Dlg::IDC_IOCONFIG)->click();
    EXPECT_EQ(matrix.ioModule->GetMaxInputs(), 12) << "Cancel changes nothing";
}

TEST_F(EditIOModuleDlg, LinksAndAccessoriesAreEditedOnTheModuleItself)
{
    auto dialog = open(&matrix.document);
    std::vector<std::string> shown;
    host->modal = [&shown](QDialog& editor) {
        if (dynamic_cast<LayoutMatrixUI::CElementLinkEditDlg*>(&editor))
            shown.push_back("links");
        if (dynamic_cast<LayoutMatrixUI::CAccesoriesDlg*>(&editor))
            shown.push_back("accessories");
        return int(MsgBox::IDOK);
    };
    matrix.document.SetModifiedFlag(false);
    control<QPushButton>(*dialog, Dlg::IDC_EDITLINKS)->click();
    control<QPushButton>(*dialog, Dlg::IDC_ACCESSORIES)->click();
    EXPECT_EQ(shown, (std::vector<std::string>{"links", "accessories"}));
    EXPECT_TRUE(matrix.document.IsModified()) << "accessories taken mark the project modified";
    EXPECT_EQ(control<QLabel>(*dialog, Dlg::IDC_USEDINPUTS)->text(), QStringLiteral("3/8"));
}

TEST_F(EditIOModuleDlg, WhoMayNotEditChangesNeitherTheNumbersNorThePLC)
{
    const QByteArray before = moduleBytes();
    asEachWhoMayNotEdit(matrix.document, [&] {
        int shown = 0;
        host->modal = [&shown](QDialog&) {
            ++shown;
            return int(MsgBox::IDOK);
        };
        auto dialog = open(&matrix.document);
        control<QPushButton>(*dialog, Dlg::IDC_IOCONFIG)->click();
        control<QPushButton>(*dialog, Dlg::IDC_ACCESSORIES)->click();
        emit plcList(*dialog)->activated(1);
        control<QPushButton>(*dialog, Dlg::IDC_OK)->click();
        EXPECT_EQ(shown, 0);
        EXPECT_EQ(matrix.ioModule->GetMaxInputs(), 8);
        EXPECT_EQ(matrix.ioModule->GetPLC(), 30001);
        EXPECT_EQ(moduleBytes(), before);
    });
}

TEST_F(EditIOModuleDlg, TheWebSearchAsksForManufacturerAndReferenceAndSetsThePicture)
{
    ScriptedElementDialogs search;
    matrix.document.SetDialogs(&search);
    struct Case
    {
        const char* manufacturer;
        const char* reference;
        const char* query;
    };
    const Case cases[] = {{"Acme", "IO-8", "Acme IO-8"}, {"", "IO-8", " IO-8"}, {"Acme", "", "Acme"}};
    for (const Case& c : cases) {
        auto dialog = open(&matrix.document);
        retype(*dialog, Dlg::IDC_MANUFACTURER, QLatin1String(c.manufacturer));
        retype(*dialog, Dlg::IDC_REFERENCE, QLatin1String(c.reference));
        dialog->OnWebPictureSearch();
        ASSERT_FALSE(search.queries.empty());
        EXPECT_EQ(search.queries.back(), QLatin1String(c.query));
    }
    EXPECT_TRUE(matrix.ioModule->IsBitmapGeneric()) << "a cancelled search sets no picture";

    search.webPicture = QImage(40, 30, QImage::Format_RGB32);
    search.webPicture.fill(Qt::red);
    auto dialog = open(&matrix.document);
    dialog->OnWebPictureSearch();
    ASSERT_NE(matrix.ioModule->GetImage(), nullptr);
    EXPECT_FALSE(matrix.ioModule->IsBitmapGeneric());
    EXPECT_EQ(matrix.ioModule->GetImage()->size(), QSize(40, 30));
    EXPECT_FALSE(control<CustomUICtrls::CStaticPicture>(*dialog, Dlg::IDC_PICTUREFRAME)->IsEmpty());
    EXPECT_TRUE(host->boxes.empty());
    matrix.document.SetDialogs(nullptr);
}

TEST_F(EditIOModuleDlg, WhoMayNotEditIsToldAndGetsNoPicture)
{
    ScriptedElementDialogs search;
    search.webPicture = QImage(40, 30, QImage::Format_RGB32);
    matrix.document.SetDialogs(&search);
    const QByteArray before = moduleBytes();
    asEachWhoMayNotEdit(matrix.document, [&] {
        host->boxes.clear();
        auto dialog = open(&matrix.document);
        dialog->OnWebPictureSearch();
        dialog->OnPastePicture();
        EXPECT_TRUE(search.queries.empty());
        EXPECT_TRUE(matrix.ioModule->IsBitmapGeneric());
        EXPECT_FALSE(control<QPushButton>(*dialog, Dlg::IDC_PASTEPICTURE)->isEnabled());
        EXPECT_FALSE(control<QPushButton>(*dialog, Dlg::IDC_WEBSEARCH)->isEnabled());
        ASSERT_EQ(host->boxes.size(), 1u);
        EXPECT_EQ(host->boxes[0].prompt, QStringLiteral("You don't have permission to edit this information."));
        EXPECT_EQ(moduleBytes(), before);
    });
    matrix.document.SetDialogs(nullptr);
}

TEST_F(EditIOModuleDlg, AModuleWithLinksIsNotLoadedFromATemplate)
{
    auto linked = open(&matrix.document);
    EXPECT_FALSE(control<QPushButton>(*linked, Dlg::IDC_LOADTEMPLATE)->isEnabled());
    CLayoutIOModule spare;
    spare.SetType(IOModuleType, nullptr);
    Dlg unlinked;
    unlinked.SetDocument(&matrix.document);
    unlinked.SetIOModule(&spare);
    EXPECT_TRUE(control<QPushButton>(unlinked, Dlg::IDC_LOADTEMPLATE)->isEnabled());
}

} // namespace EditIOModuleDlgTest
