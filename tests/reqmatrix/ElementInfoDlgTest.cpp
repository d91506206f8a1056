// The element information dialog: controls by element class, the identifier checks of OK,
// and the buttons that change the element at once (accessories, product data, pictures,
// PLC configuration, additional information), refused where the project may not change.
#include "AppServicesFixture.h"
#include "ArchiveBytes.h"
#include "MatrixLayoutFixture.h"
#include "ReqMatrixDialogFixture.h"

#include "document/IDocumentDialogs.h"
#include "layout/CAccesoryList.h"
#include "layout/CLayoutAuxRelay.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutResetElement.h"
#include "layoutui/CAccesoriesDlg.h"
#include "modules/reqmatrix/dialogs/CAddInfoIODlg.h"
#include "modules/reqmatrix/dialogs/CEditInElementDlg.h"
#include "modules/reqmatrix/dialogs/ElementDataActions.h"
#include "plcalc/BElement.h"
#include "platform/ColorRef.h"
#include "productdb/CProductDataReg.h"
#include "riskdata/CPreferencesConfiguration.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QColorDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <optional>

using namespace LayoutMatrixSpace;

namespace ElementInfoDlgTest {

QByteArray bytesOf(CLayoutElement& element)
{
    return storedBytes([&element](CArchive& ar) { element.Serialize(ar); });
}

class ElementInfoDialog : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        logOnEditor();
        layout.document.SetDialogs(&dialogs);
        numberElements();
        setSearchService(QStringLiteral("key"), QStringLiteral("engine"));
    }
    void TearDown() override
    {
        layout.document.SetDialogs(nullptr);
        AppServicesFixture::TearDown();
    }

    // Each type of the layout draws its identifiers from the thousand its elements carry,
    // and every element's identifier is in use.
    void numberElements()
    {
        CIdGenerator& generator = layout.document.GetLayoutIdGenerator();
        for (CLayoutObject* object : layout.document.GetLayoutElementLst())
            if (auto* element = dynamic_cast<CLayoutElement*>(object)) {
                generator.AddGenForType(element->GetType(), quint32(element->GetId() / 1000 * 1000));
                generator.MarkID(element->GetType(), element->GetId());
            }
    }
    void setSearchService(const QString& key, const QString& engine) const
    {
        RisksAssessmentSpace::CPreferencesConfiguration preferences = host->GetPreferences();
        preferences.SetGoogleAPIKey(key);
        preferences.SetSearchEngineID(engine);
        host->SetPreferences(preferences);
    }

    CEditInElementDlg& open(CLayoutElement* element)
    {
        dialog = std::make_unique<CEditInElementDlg>();
        dialog->SetDocument(&layout.document);
        dialog->SetElement(element);
        dialog->OnInitDialog();
        return *dialog;
    }
    template <class Control = QPushButton>
    Control* control(const char* name) const
    {
        auto* found = dialog->findChild<Control*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QLineEdit* matrixCode() const { return control<QLineEdit>("MatrixCode"); }
    // Types the identifier and presses OK: whether the dialog closed with OK.
    bool okWithId(const QString& id)
    {
        matrixCode()->setText(id);
        dialog->setResult(QDialog::Rejected);
        dialog->OnOK();
        return dialog->result() == QDialog::Accepted;
    }
    std::pair<long, long> range(const CLayoutElement& element)
    {
        long first = 0;
        long last = 0;
        EXPECT_TRUE(layout.document.GetLayoutIdGenerator().GetRangeForId(element.GetType(), first, last));
        return {first, last};
    }
    QString lastPrompt() const { return host->boxes.empty() ? QString() : host->boxes.back().prompt; }

    MatrixLayout layout;
    ScriptedElementDialogs dialogs;
    std::unique_ptr<CEditInElementDlg> dialog;
};

TEST_F(ElementInfoDialog, TheControlsFollowTheElementsClass)
{
    struct Case
    {
        const char* name;
        CLayoutElement* element;
        bool autoReset, addInfo, feedbackShown, detectionFields, accessories;
    };
    const Case cases[] = {
        {"door switch", layout.doorSwitch, true, true, false, false, true},
        {"light curtain", layout.lightCurtain, true, true, false, true, true},
        {"contactor", layout.contactor, false, true, true, false, true},
        {"reset", layout.resetButton, false, true, false, false, false},
        {"auxiliary relay", layout.auxRelay, false, false, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.element);
        EXPECT_EQ(control<QCheckBox>("AutoReset")->isVisibleTo(dialog.get()), c.autoReset);
        EXPECT_EQ(control("AdditionalInformation")->isEnabled(), c.addInfo);
        EXPECT_EQ(control("AdditionalFeedbackInformation")->isVisibleTo(dialog.get()), c.feedbackShown);
        EXPECT_EQ(control("DetectionFields")->isVisibleTo(dialog.get()), c.detectionFields);
        EXPECT_EQ(control("Accessories")->isVisibleTo(dialog.get()), c.accessories);
        EXPECT_TRUE(control<QCheckBox>("PLCCheck")->isVisibleTo(dialog.get()));
        EXPECT_EQ(matrixCode()->text(), QString::number(c.element->GetId()));
        const auto [first, last] = range(*c.element);
        EXPECT_EQ(dialog->RangeText(), QStringLiteral("%1 - %2").arg(first).arg(last));
    }
}

TEST_F(ElementInfoDialog, AnOutputWithoutFeedbackInformationOpensWithTheFeedbackButtonDisabled)
{
    ASSERT_FALSE(layout.lamp->HasFeedBackInfoFilled());
    open(layout.lamp);
    EXPECT_TRUE(control("AdditionalFeedbackInformation")->isVisibleTo(dialog.get()));
    EXPECT_FALSE(control("AdditionalFeedbackInformation")->isEnabled());
}

TEST_F(ElementInfoDialog, OkHandsTheFieldsBackAndLeavesTheElementToTheCaller)
{
    open(layout.doorSwitch);
    control<QLineEdit>("Description")->setText(QStringLiteral("Door guard, left"));
    control<QLineEdit>("UserCode")->setText(QStringLiteral("S1-L"));
    control<QLineEdit>("Manufacturer")->setText(QStringLiteral("ACME"));
    control<QLineEdit>("Reference")->setText(QStringLiteral("DS-4"));
    control<QCheckBox>("AutoReset")->setChecked(!layout.doorSwitch->IsAutoReset());
    control<QCheckBox>("ExcludeFromMatrix")->setChecked(true);
    dialog->SetLabelColorChoice(0x00FF00);
    const QString before = layout.doorSwitch->GetDescription();

    // The element's own identifier is in use by itself: a check would have refused it.
    ASSERT_TRUE(layout.document.GetLayoutIdGenerator().FindId(layout.doorSwitch->GetId()));
    EXPECT_TRUE(okWithId(QString::number(layout.doorSwitch->GetId())));
    EXPECT_TRUE(host->boxes.empty());
    EXPECT_EQ(dialog->Values().description, QStringLiteral("Door guard, left"));
    EXPECT_EQ(dialog->Values().userCode, QStringLiteral("S1-L"));
    EXPECT_EQ(dialog->Values().manufacturer, QStringLiteral("ACME"));
    EXPECT_EQ(dialog->Values().reference, QStringLiteral("DS-4"));
    EXPECT_EQ(dialog->Values().labelColor, 0x00FF00u);
    EXPECT_TRUE(dialog->Values().excludeFromMatrix);
    EXPECT_EQ(dialog->AutoReset(), !layout.doorSwitch->IsAutoReset());
    EXPECT_EQ(dialog->Values().accessPoint, layout.doorSwitch->GetAccessPointId());
    EXPECT_EQ(layout.doorSwitch->GetDescription(), before);
}

TEST_F(ElementInfoDialog, AChangedIdentifierIsCheckedAgainstRangeUseAndThePLDiagram)
{
    const long old = layout.doorSwitch->GetId();
    const auto [first, last] = range(*layout.doorSwitch);
    const long taken = first + 7;
    layout.document.GetLayoutIdGenerator().MarkID(layout.doorSwitch->GetType(), taken);
    struct Case
    {
        QString typed;
        const char* message;
        QString shownAfter;
    };
    const Case cases[] = {
        {QStringLiteral("-5"), "outside the allowed range", QStringLiteral("-5")},
        {QString::number(last + 1), "outside the allowed range", QString::number(last + 1)},
        {QString::number(first - 1), "outside the allowed range", QString::number(first - 1)},
        {QStringLiteral("99999999999"), "outside the allowed range", QStringLiteral("99999999999")},
        {QString::number(taken), "already exists", QString::number(taken)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        open(layout.doorSwitch);
        host->boxes.clear();
        EXPECT_FALSE(okWithId(c.typed));
        ASSERT_EQ(host->boxes.size(), 1u);
        EXPECT_TRUE(lastPrompt().contains(QLatin1String(c.message))) << lastPrompt().toStdString();
        EXPECT_EQ(matrixCode()->text(), c.shownAfter);
    }

    // The PL diagram names the element by its identifier: it keeps it.
    PerformanceLevelCalculation::BElement used;
    used.SetLayoutElementId(old);
    ASSERT_NE(layout.document.GetPLGfxData().AddElement(used), 0);
    open(layout.doorSwitch);
    host->boxes.clear();
    EXPECT_FALSE(okWithId(QString::number(first + 9)));
    EXPECT_TRUE(lastPrompt().contains(QLatin1String("used in PL Diagram"))) << lastPrompt().toStdString();
    EXPECT_EQ(matrixCode()->text(), QString::number(old));
}

TEST_F(ElementInfoDialog, TheHighestIdentifierOfTheRangeAsksAndNoRestoresTheOldOne)
{
    const long old = layout.doorSwitch->GetId();
    const long last = range(*layout.doorSwitch).second;
    open(layout.doorSwitch);
    host->boxAnswers = {MsgBox::IDNO};
    EXPECT_FALSE(okWithId(QString::number(last)));
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_TRUE(lastPrompt().startsWith(QStringLiteral("WARNING: The specified id '%1' is the maximun").arg(last)))
        << lastPrompt().toStdString();
    EXPECT_TRUE(host->boxes.back().style & MsgBox::MB_YESNO);
    EXPECT_EQ(matrixCode()->text(), QString::number(old));

    host->boxAnswers = {MsgBox::IDYES};
    EXPECT_TRUE(okWithId(QString::number(last)));
    EXPECT_EQ(dialog->Values().id, last);
}

TEST_F(ElementInfoDialog, WithoutADocumentOkClosesWithoutChecks)
{
    dialog = std::make_unique<CEditInElementDlg>();
    dialog->SetElement(layout.doorSwitch);
    dialog->OnInitDialog();
    EXPECT_TRUE(okWithId(QStringLiteral("4")));
    EXPECT_TRUE(host->boxes.empty());
    EXPECT_EQ(dialog->Values().id, 4);
}

TEST_F(ElementInfoDialog, AccessoriesTakenWithOkStayWhenTheDialogIsCancelled)
{
    auto* accessories = dynamic_cast<CAccesoryList*>(layout.doorSwitch);
    ASSERT_NE(accessories, nullptr);
    const int before = accessories->GetAccesoriesEntries();
    int runs = 0;
    host->modal = [&runs](QDialog& shown) {
        auto* editor = qobject_cast<LayoutMatrixUI::CAccesoriesDlg*>(&shown);
        EXPECT_NE(editor, nullptr);
        ++runs;
        editor->OnBnClickedMenuAdd(LayoutMatrixUI::CAccesoriesDlg::AddNew);
        return int(MsgBox::IDOK);
    };
    open(layout.doorSwitch);
    control("Accessories")->click();
    dialog->reject();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(accessories->GetAccesoriesEntries(), before + 1);
    EXPECT_TRUE(layout.document.IsModified());
}

TEST_F(ElementInfoDialog, TheWebSearchAsksForManufacturerAndReference)
{
    struct Case
    {
        QString manufacturer, reference, query;
    };
    const Case cases[] = {
        {QStringLiteral("ACME"), QStringLiteral("DS-4"), QStringLiteral("ACME DS-4")},
        {QString(), QStringLiteral("DS-4"), QStringLiteral(" DS-4")},
        {QStringLiteral("ACME"), QString(), QStringLiteral("ACME")},
    };
    for (const Case& c : cases) {
        open(layout.doorSwitch);
        control<QLineEdit>("Manufacturer")->setText(c.manufacturer);
        control<QLineEdit>("Reference")->setText(c.reference);
        ASSERT_TRUE(control("WebSearch")->isEnabled());
        control("WebSearch")->click();
        ASSERT_FALSE(dialogs.queries.isEmpty());
        EXPECT_EQ(dialogs.queries.back(), c.query);
        EXPECT_EQ(ElementDataActions::WebQuery(c.manufacturer, c.reference), c.query);
    }
}

TEST_F(ElementInfoDialog, AWebPictureBecomesTheElementsOwnPicture)
{
    dialogs.webPicture = QImage(40, 30, QImage::Format_RGB32);
    dialogs.webPicture.fill(Qt::darkBlue);
    ASSERT_TRUE(layout.doorSwitch->IsBitmapGeneric());
    open(layout.doorSwitch);
    control("WebSearch")->click();
    EXPECT_FALSE(layout.doorSwitch->IsBitmapGeneric());
    ASSERT_NE(layout.doorSwitch->GetImage(), nullptr);
    EXPECT_EQ(layout.doorSwitch->GetImage()->size(), QSize(40, 30));
    EXPECT_TRUE(layout.document.IsModified());
}

TEST_F(ElementInfoDialog, TheSearchButtonNeedsKeyEngineAndTheRight)
{
    struct Case
    {
        const char* name;
        QString key, engine;
        bool mayEdit, enabled;
    };
    const Case cases[] = {
        {"everything", QStringLiteral("key"), QStringLiteral("engine"), true, true},
        {"no engine", QStringLiteral("key"), QString(), true, false},
        {"no key", QString(), QStringLiteral("engine"), true, false},
        {"read-only", QStringLiteral("key"), QStringLiteral("engine"), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setSearchService(c.key, c.engine);
        c.mayEdit ? logOnEditor() : logOnViewer();
        open(layout.doorSwitch);
        EXPECT_EQ(control("WebSearch")->isEnabled(), c.enabled);
    }
}

TEST_F(ElementInfoDialog, AReadOnlyUserCanNeitherPasteNorSearchAndIsTold)
{
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QApplication::clipboard()->setImage(picture);
    open(layout.doorSwitch);
    EXPECT_TRUE(control("PastePicture")->isEnabled());

    logOnViewer();
    open(layout.doorSwitch);
    EXPECT_FALSE(control("PastePicture")->isEnabled());
    EXPECT_FALSE(control("WebSearch")->isEnabled());
    const QByteArray before = bytesOf(*layout.doorSwitch);
    dialog->DataActions().WebImageSearch();
    dialog->DataActions().PastePicture();
    EXPECT_TRUE(dialogs.queries.isEmpty());
    ASSERT_EQ(host->boxes.size(), 2u);
    for (const auto& box : host->boxes)
        EXPECT_EQ(box.prompt, QStringLiteral("You don't have permission to edit this information."));
    EXPECT_EQ(bytesOf(*layout.doorSwitch), before);
    QApplication::clipboard()->clear();
}

TEST_F(ElementInfoDialog, PastingPutsTheClipboardPictureOnTheElement)
{
    QImage picture(12, 10, QImage::Format_RGB32);
    picture.fill(Qt::green);
    QApplication::clipboard()->setImage(picture);
    open(layout.doorSwitch);
    control("PastePicture")->click();
    QApplication::clipboard()->clear();
    EXPECT_FALSE(layout.doorSwitch->IsBitmapGeneric());
    ASSERT_NE(layout.doorSwitch->GetImage(), nullptr);
    EXPECT_EQ(layout.doorSwitch->GetImage()->size(), QSize(12, 10));
}

TEST_F(ElementInfoDialog, AProductFillsTheFieldsItGaveAndOnlyAPictureFileStartsThePictureAction)
{
    UniversalDb::CProductDataReg product(layout.doorSwitch->GetType(), QStringLiteral("Sick"));
    product.SetReference(QStringLiteral("i10-R"));
    product.SetDescription(QStringLiteral("Safety switch"));
    dialogs.product = product;
    dialogs.copied = 2 | 4;
    open(layout.doorSwitch);
    control("Product")->click();
    EXPECT_EQ(dialogs.browsedTypes, std::vector<int>{layout.doorSwitch->GetType()});
    EXPECT_EQ(control<QLineEdit>("Manufacturer")->text(), QStringLiteral("Sick"));
    EXPECT_EQ(control<QLineEdit>("Reference")->text(), QStringLiteral("i10-R"));
    EXPECT_EQ(control<QLineEdit>("ManufacturerDescription")->text(), layout.doorSwitch->GetManufacturerDescription());
    EXPECT_EQ(layout.doorSwitch->GetProductRef(), QStringLiteral("i10-R"));
    EXPECT_EQ(host->openDialogs, 0);

    // The product names a picture the element did not take: the picture sources are offered.
    product.SetStoredImagePath(QStringLiteral("http://127.0.0.1:9/i10.png"));
    dialogs.product = product;
    control("Product")->click();
    EXPECT_EQ(host->openDialogs, 1);
}

TEST_F(ElementInfoDialog, ThePLCBoxChangesTheElementAtOnceAndEnablesItsConfiguration)
{
    const bool before = layout.doorSwitch->IsPLCConfig();
    open(layout.doorSwitch);
    EXPECT_EQ(control("PLCConfiguration")->isEnabled(), before);
    control<QCheckBox>("PLCCheck")->click();
    EXPECT_EQ(bool(layout.doorSwitch->IsPLCConfig()), !before);
    EXPECT_EQ(control("PLCConfiguration")->isEnabled(), !before);
    EXPECT_TRUE(layout.document.IsModified());
}

TEST_F(ElementInfoDialog, AdditionalInformationOpensTheEditorOfTheElementsRecord)
{
    std::vector<QString> shown;
    host->modal = [&shown](QDialog& dialog) {
        shown.push_back(QString::fromLatin1(dialog.metaObject()->className()));
        return int(MsgBox::IDCANCEL);
    };
    open(layout.contactor);
    control("AdditionalInformation")->click();
    open(layout.auxRelay);
    control("AdditionalFeedbackInformation")->click();
    EXPECT_EQ(shown, (std::vector<QString>{QStringLiteral("CAddInfoIODlg"), QStringLiteral("CAddInfoIODlg")}));
    EXPECT_FALSE(layout.document.IsModified());
}

TEST_F(ElementInfoDialog, WhoMayNotEditChangesNothingThroughTheButtons)
{
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    dialogs.product = UniversalDb::CProductDataReg(layout.doorSwitch->GetType(), QStringLiteral("Sick"));
    dialogs.copied = 4;
    int modals = 0;
    host->modal = [&modals](QDialog&) {
        ++modals;
        return int(MsgBox::IDOK);
    };
    asEachWhoMayNotEdit(layout.document, [&] {
        const QByteArray before = bytesOf(*layout.doorSwitch);
        QApplication::clipboard()->setImage(picture);
        open(layout.doorSwitch);
        host->boxes.clear();
        control("Accessories")->click();
        control("Product")->click();
        control("AdditionalInformation")->click();
        control<QCheckBox>("PLCCheck")->click();
        dialog->DataActions().PastePicture();
        dialog->DataActions().Picture();
        dialog->DataActions().ValidationConfiguration();
        QApplication::clipboard()->clear();
        EXPECT_EQ(modals, 0);
        EXPECT_TRUE(dialogs.browsedTypes.empty());
        EXPECT_EQ(host->openDialogs, 0);
        EXPECT_EQ(host->boxes.size(), 7u);
        EXPECT_EQ(control<QCheckBox>("PLCCheck")->isChecked(), bool(layout.doorSwitch->IsPLCConfig()));
        EXPECT_EQ(bytesOf(*layout.doorSwitch), before);
        EXPECT_FALSE(layout.document.IsModified());
    });
}

} // namespace ElementInfoDlgTest

namespace ElementInfoDlgTest {

TEST_F(ElementInfoDialog, PLCConfigurationNeedsAPLCAndTakesThePLCTheEditorChose)
{
    std::vector<QString> shown;
    host->modal = [&shown](QDialog& dialog) {
        shown.push_back(QString::fromLatin1(dialog.metaObject()->className()));
        return int(MsgBox::IDOK);
    };
    CMovrekDoc withoutPLC;
    dialog = std::make_unique<CEditInElementDlg>();
    dialog->SetDocument(&withoutPLC);
    dialog->SetElement(layout.doorSwitch);
    dialog->OnInitDialog();
    dialog->OnPLCConfiguration();
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(lastPrompt(), QStringLiteral("You must create a PLC element before editing element parameters."));

    open(layout.doorSwitch);
    dialog->OnPLCConfiguration();
    EXPECT_EQ(shown, std::vector<QString>{QStringLiteral("LayoutMatrixUI::CEditElPLCParamDlg")});
    EXPECT_EQ(layout.doorSwitch->GetPLC(), layout.plc->GetId());
}

TEST_F(ElementInfoDialog, TriggeredFunctionsAreOfferedForOutputsWhenThePLDiagramCalculates)
{
    for (int module : {0, 1}) {
        SCOPED_TRACE(module);
        layout.document.SetPLCalculationModule(module);
        open(layout.contactor);
        EXPECT_EQ(control("TriggeredFunctions")->isVisibleTo(dialog.get()), module == 1);
        open(layout.doorSwitch);
        EXPECT_FALSE(control("TriggeredFunctions")->isVisibleTo(dialog.get()));
    }
}

TEST_F(ElementInfoDialog, TheOtherColourEntryOpensTheColourChooserAndCancelKeepsTheColour)
{
    open(layout.doorSwitch);
    const quint32 before = dialog->Values().labelColor;
    host->modal = [](QDialog& shown) {
        auto* chooser = qobject_cast<QColorDialog*>(&shown);
        EXPECT_NE(chooser, nullptr);
        chooser->setCurrentColor(QColor(0x12, 0x34, 0x56));
        return int(MsgBox::IDCANCEL);
    };
    dialog->OnOtherColor();
    EXPECT_EQ(dialog->Values().labelColor, before);
    host->modal = [](QDialog& shown) {
        qobject_cast<QColorDialog*>(&shown)->setCurrentColor(QColor(0x12, 0x34, 0x56));
        return int(MsgBox::IDOK);
    };
    dialog->OnOtherColor();
    EXPECT_TRUE(okWithId(matrixCode()->text()));
    EXPECT_EQ(toQColor(dialog->Values().labelColor), QColor(0x12, 0x34, 0x56));
}

} // namespace ElementInfoDlgTest
