// The symbol change dialog, and the property pane's type row that opens it.
#include "ElementPropertyGridFixture.h"
#include "NextModalDialog.h"
#include "controls/CListBoxST.h"
#include "controls/CMFCButtonEx.h"
#include "layout/CIdRefList.h"
#include "layout/CLayoutIOModule.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLink.h"
#include "layoutui/CDlgChangeElementSymbol.h"
#include "platform/MessageBoxStyles.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace LayoutMatrixSpace;
using namespace ElementSceneFixture;
using namespace ElementGridRows;
using LayoutMatrixUI::CDlgChangeElementSymbol;

namespace {

// A second input type, its ids from 150 on, and two more IO module types.
constexpr qint16 EmergencyStop = 2;
constexpr qint16 InputModule = 49;
constexpr qint16 OutputModule = 50;
constexpr const char* IOModuleRefusal = "An IO module could not change its type if it has any link.";
constexpr const char* PLDataRefusal =
    "The element has associated PL Data, you must dissociate any PL data before trying to change its symbol.";

QImage filled(QRgb colour)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// A layout view that notes the objects it was asked to redraw.
class ObjectRecordingView : public LayoutMatrixUI::CLayoutViewBasic
{
public:
    std::vector<const CLayoutObject*> redrawn;
    void InvalidateElementRect(const CLayoutObject* object) override { redrawn.push_back(object); }
};

// The property grid's scene with the types of the application's table, each with a picture of
// its own colour.
struct SymbolChange : ElementPropertyGridFixture
{
    SymbolChange()
    {
        app.elementTypes = paletteTable();
        app.elementTypes[PaletteInput].Descripcion = QStringLiteral("Light curtain");
        app.elementTypes[EmergencyStop] = {0, 150, 0, 0, QStringLiteral("Emergency stop"), {}};
        for (qint16 type : {InputModule, OutputModule})
            app.elementTypes[uint16_t(type)] = {11, type == InputModule ? 1230 : 1240, 0, 0, QStringLiteral("Module %1").arg(type), {}};
        app.elementKinds[EmergencyStop] = 0;
        app.elementKinds[InputModule] = 11;
        app.elementKinds[OutputModule] = 11;
        CMovrekDoc::InitializeIdGenerator(document.GetLayoutIdGenerator(), app.elementTypes, 1);
        for (const auto& [type, item] : app.elementTypes) {
            app.elementPictures[type] = filled(qRgb(type, 0, 0));
            app.greyElementPictures[type] = filled(qRgb(type, type, type));
        }
        input.SetRect(QRect(100, 200, 300, 150));
        input.SetGenericBitmap(app.elementPictures[PaletteInput], app.greyElementPictures[PaletteInput]);
    }

    // Opens the dialog on the element with the view, chooses each type in turn and ends it with
    // OK or Cancel; the dialog's answer.
    int runDialog(CLayoutElement& element, std::vector<qint16> choices, bool ok, QStringList* offered = nullptr)
    {
        CDlgChangeElementSymbol dialog;
        EXPECT_TRUE(dialog.SetElement(&element));
        dialog.SetView(&symbolView);
        const NextModalDialog<CDlgChangeElementSymbol> answer([&](CDlgChangeElementSymbol& shown) {
            choose(shown, choices, offered);
            if (ok)
                shown.GetOkButton()->click();
            else
                shown.reject();
        });
        return dialog.DoModal();
    }
    static void choose(CDlgChangeElementSymbol& shown, const std::vector<qint16>& choices, QStringList* offered)
    {
        CustomUICtrls::CListBoxST* list = shown.GetTypeList();
        if (offered)
            for (int row = 0; row < list->count(); ++row)
                *offered << list->item(row)->text();
        EXPECT_FALSE(shown.GetOkButton()->isEnabled());
        for (qint16 type : choices)
            for (int row = 0; row < list->count(); ++row)
                if (list->GetItemData(row) == type)
                    list->setCurrentRow(row);
    }
    // The pane's type row clicked with the dialog answered by the action.
    void clickTypeRow(std::function<void(CDlgChangeElementSymbol&)> action)
    {
        const NextModalDialog<CDlgChangeElementSymbol> answer(std::move(action));
        click(generic(Type));
    }

    CLayoutInputElement& input = layout.place<CLayoutInputElement>(110, PaletteInput);
    ObjectRecordingView symbolView;
};

// ---------------------------------------------------------------- the dialog

TEST_F(SymbolChange, CancelAfterPreviewsRestoresTheTypeAndTheElementsOwnPicture)
{
    input.SetImage(filled(qRgb(0, 200, 0)));
    QStringList offered;
    EXPECT_EQ(runDialog(input, {EmergencyStop, PaletteInput, EmergencyStop}, false, &offered), MsgBox::IDCANCEL);
    EXPECT_EQ(offered, (QStringList{"Emergency stop", "Light curtain"}));
    EXPECT_EQ(input.GetType(), PaletteInput);
    EXPECT_FALSE(input.IsBitmapGeneric());
    EXPECT_EQ(input.GetImage()->pixel(0, 0), qRgb(0, 200, 0));
    // Each preview and the restore are shown.
    EXPECT_EQ(symbolView.redrawn, std::vector<const CLayoutObject*>(4, &input));
}

TEST_F(SymbolChange, AGenericSymbolComesBackAsItsTypesPicture)
{
    EXPECT_EQ(runDialog(input, {EmergencyStop}, false), MsgBox::IDCANCEL);
    EXPECT_TRUE(input.IsBitmapGeneric());
    EXPECT_EQ(input.GetImage()->pixel(0, 0), app.elementPictures[PaletteInput].pixel(0, 0));

    EXPECT_EQ(runDialog(input, {EmergencyStop}, true), MsgBox::IDOK);
    EXPECT_EQ(input.GetType(), EmergencyStop);
    EXPECT_EQ(input.GetImage()->pixel(0, 0), app.elementPictures[EmergencyStop].pixel(0, 0));
}

TEST_F(SymbolChange, ALinkedIOModuleRefusesATypeWithoutItsSignalsAndKeepsItsOwn)
{
    auto& module = layout.place<CLayoutIOModule>(1201, PaletteIOModule);
    layout.link(input, module).SetIOInConsume(1);
    EXPECT_EQ(runDialog(module, {OutputModule}, true), MsgBox::IDCANCEL);
    EXPECT_EQ(app.prompts(), std::vector<QString>{IOModuleRefusal});
    EXPECT_EQ(app.boxes.front().style & MsgBox::MB_ICONEXCLAMATION, unsigned(MsgBox::MB_ICONEXCLAMATION));
    EXPECT_EQ(module.GetType(), PaletteIOModule);

    // A type it may take is previewed; Cancel gives it its own back.
    EXPECT_EQ(runDialog(module, {InputModule}, false), MsgBox::IDCANCEL);
    EXPECT_EQ(module.GetType(), PaletteIOModule);
    // A refused choice after an accepted one does not leave the accepted one behind.
    EXPECT_EQ(runDialog(module, {InputModule, OutputModule}, true), MsgBox::IDCANCEL);
    EXPECT_EQ(module.GetType(), PaletteIOModule);
}

// ---------------------------------------------------------------- the pane's type row

TEST_F(SymbolChange, ThePanesTypeRowAlwaysRenumbersAnElementWhoseTypeChanged)
{
    // The id lies in the new type's range: the view's command would keep it.
    auto& inRange = layout.place<CLayoutInputElement>(160, PaletteInput);
    grid.SetLayoutElement(&inRange, 0xFF);
    clickTypeRow([](CDlgChangeElementSymbol& shown) {
        choose(shown, {EmergencyStop}, nullptr);
        shown.GetOkButton()->click();
    });
    EXPECT_EQ(inRange.GetType(), EmergencyStop);
    EXPECT_NE(inRange.GetId(), 160);
    EXPECT_TRUE(document.IsLayoutElementIdInRange(&inRange));
    EXPECT_FALSE(document.GetLayoutIdGenerator().FindId(160));
    EXPECT_EQ(view.GetSelectedItem(), &inRange) << "the view selected it again";
}

TEST_F(SymbolChange, ThePanesTypeRowKeepsTheIdOnCancelAndForTheSameType)
{
    grid.SetLayoutElement(&input, 0xFF);
    const QString shown = generic(Type)->FormatProperty();
    clickTypeRow([](CDlgChangeElementSymbol& dialog) {
        choose(dialog, {EmergencyStop}, nullptr);
        dialog.reject();
    });
    EXPECT_EQ(input.GetType(), PaletteInput);
    EXPECT_EQ(input.GetId(), 110);
    EXPECT_EQ(generic(Type)->FormatProperty(), shown);
    EXPECT_EQ(view.GetSelectedCount(), 0);

    clickTypeRow([](CDlgChangeElementSymbol& dialog) {
        choose(dialog, {PaletteInput}, nullptr);
        dialog.GetOkButton()->click();
    });
    EXPECT_EQ(input.GetId(), 110);
    EXPECT_EQ(generic(Type)->FormatProperty(), QStringLiteral("Light curtain"));
    EXPECT_EQ(view.GetSelectedItem(), &input);
}

TEST_F(SymbolChange, ThePanesTypeRowRefusesAnElementOfPLSubsystemsAndAReadOnlyProject)
{
    grid.SetLayoutElement(&input, 0xFF);
    input.GetSBRefs()->IdRefAdd(4);
    click(generic(Type));
    EXPECT_EQ(app.prompts(), std::vector<QString>{PLDataRefusal});
    EXPECT_EQ(app.boxes.front().style & MsgBox::MB_ICONINFORMATION, unsigned(MsgBox::MB_ICONINFORMATION));

    input.GetSBRefs()->IdRefRemove(4);
    app.canEdit = false;
    click(generic(Type));
    EXPECT_EQ(input.GetType(), PaletteInput);
    EXPECT_EQ(app.prompts().size(), 1u);
    EXPECT_FALSE(document.IsModified());
}

} // namespace
