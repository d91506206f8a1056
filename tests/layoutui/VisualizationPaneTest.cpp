#include "../document/ElementScene.h"
#include "ScopedDefaultLocale.h"
#include "controls/CMultiLineCheckListBoxImg.h"
#include "controls/CNumEditCtrl.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutOutputElement.h"
#include "layoutui/CVisualizationPane.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

using namespace ElementSceneFixture;
using PropertyPanels::CVisualizationPane;

namespace {

// The palette's types named, and one of undefined kind that no pane lists.
constexpr elementDbTypes UndefinedType = 99;

class VisualizationPane : public ElementFixture
{
protected:
    VisualizationPane()
    {
        for (const PaletteType& entry : Palette) {
            MatrixTableItem& item = app.elementTypes[uint16_t(entry.type)];
            item.Tipo = entry.kind;
            item.Descripcion = QStringLiteral("Type %1").arg(entry.type);
        }
        app.elementTypes[uint16_t(UndefinedType)].Tipo = -1;
        app.elementTypes[uint16_t(UndefinedType)].Descripcion = QStringLiteral("Undefined");
        document.EnableAllVisFilters();
        pane.SetDocumentFinder([this] { return &document; });
        pane.Create();
        frame.steps.clear();
    }
    ~VisualizationPane() override { document.LayoutSetLabelDisplayOpt(0); }

    template <class Control>
    Control* control(int id)
    {
        auto* found = pane.findChild<Control*>(QString::number(id));
        EXPECT_NE(found, nullptr) << id;
        return found;
    }
    CustomUICtrls::CMultiLineCheckListBoxImg& list() { return *control<CustomUICtrls::CMultiLineCheckListBoxImg>(1055); }
    int rowOf(elementDbTypes type)
    {
        for (int row = 0; row < list().count(); ++row)
            if (list().item(row)->data(Qt::UserRole).toInt() == type)
                return row;
        return -1;
    }
    void typeInto(QLineEdit* edit, const QString& text)
    {
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    bool redrawn() const { return frame.steps.contains(QStringLiteral("RedrawLayoutViews")); }

    CVisualizationPane pane;
};

TEST_F(VisualizationPane, ListsEveryDefinedElementTypeSortedWithItsFilterState)
{
    document.GetLayoutVisFilter().SetVisible(PaletteOutput, 0);
    pane.UpdateCheckButtons();
    ASSERT_EQ(list().count(), int(std::size(Palette)));
    EXPECT_EQ(rowOf(UndefinedType), -1);
    for (int row = 1; row < list().count(); ++row)
        EXPECT_LE(QString::compare(list().item(row - 1)->text(), list().item(row)->text()), 0);
    EXPECT_EQ(list().GetCheck(rowOf(PaletteInput)), 1);
    EXPECT_EQ(list().GetCheck(rowOf(PaletteOutput)), 0);
}

TEST_F(VisualizationPane, TypedFontSizeIsKeptWithinTwoToNinetySix)
{
    struct Case
    {
        const char* typed;
        int size;
    };
    const Case cases[] = {{"1", 2}, {"200", 96}, {"12", 12}, {"96", 96}};
    auto* edit = control<QLineEdit>(1308);
    for (const Case& c : cases) {
        frame.steps.clear();
        typeInto(edit, QLatin1String(c.typed));
        EXPECT_EQ(document.LayoutGetFontSize(), c.size) << c.typed;
        EXPECT_EQ(control<QSpinBox>(1025)->value(), c.size) << c.typed;
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_EQ(edit->text(), QString::number(c.size)) << c.typed;
    }
    EXPECT_TRUE(document.IsModified());
}

TEST_F(VisualizationPane, SpinButtonStepsTheFontSize)
{
    auto* spin = control<QSpinBox>(1025);
    typeInto(control<QLineEdit>(1308), QStringLiteral("20"));
    frame.steps.clear();
    spin->stepUp();
    EXPECT_EQ(document.LayoutGetFontSize(), 21);
    EXPECT_EQ(control<QLineEdit>(1308)->text(), QStringLiteral("21"));
    EXPECT_TRUE(redrawn());
}

TEST_F(VisualizationPane, DefaultElementSizeOfZeroIsIgnored)
{
    const ScopedDefaultLocale locale{QLocale::c()};
    auto* edit = control<CustomUICtrls::CNumEditCtrl>(1028);
    typeInto(edit, QStringLiteral("3"));
    EXPECT_DOUBLE_EQ(document.LayoutGetDefElementScaleSize(), 3.0);
    typeInto(edit, QStringLiteral("0"));
    EXPECT_DOUBLE_EQ(document.LayoutGetDefElementScaleSize(), 3.0);
}

TEST_F(VisualizationPane, LinkOptionsAreOpenOnlyWhileLinksAreDrawn)
{
    auto* drawLinks = control<QCheckBox>(1058);
    auto* all = control<QRadioButton>(1083);
    auto* selected = control<QRadioButton>(1084);
    ASSERT_TRUE(drawLinks->isChecked());
    ASSERT_TRUE(all->isEnabled());
    drawLinks->click();
    EXPECT_EQ(document.LayoutDrawLinks(), 0);
    EXPECT_FALSE(all->isEnabled());
    EXPECT_FALSE(selected->isEnabled());
    EXPECT_TRUE(redrawn());
    drawLinks->click();
    EXPECT_EQ(document.LayoutDrawLinks(), 1);
    EXPECT_TRUE(all->isEnabled());
    EXPECT_TRUE(selected->isEnabled());
    selected->click();
    EXPECT_EQ(document.LayoutGetDrawLinkOpt(), 1);
}

TEST_F(VisualizationPane, UntickingATypeHidesItsElementsAndTickingShowsThem)
{
    auto& first = layout.place<LayoutMatrixSpace::CLayoutInputElement>(100, PaletteInput);
    auto& second = layout.place<LayoutMatrixSpace::CLayoutInputElement>(101, PaletteInput);
    auto& output = layout.place<LayoutMatrixSpace::CLayoutOutputElement>(200, PaletteOutput);
    list().SetCheck(rowOf(PaletteInput), false);
    EXPECT_EQ(first.IsVisible(), 0);
    EXPECT_EQ(second.IsVisible(), 0);
    EXPECT_NE(output.IsVisible(), 0);
    EXPECT_EQ(document.GetLayoutVisFilter().IsVisible(PaletteInput), 0);
    EXPECT_TRUE(redrawn());
    list().SetCheck(rowOf(PaletteInput), true);
    EXPECT_NE(first.IsVisible(), 0);
    EXPECT_NE(second.IsVisible(), 0);
}

TEST_F(VisualizationPane, ChecksWriteTheirDrawingSwitches)
{
    struct Case
    {
        int id;
        std::function<int(const CMovrekDoc&)> read;
    };
    const Case cases[] = {
        {1022, [](const CMovrekDoc& d) { return d.GetDrawAccessPointsOnLayoutView(); }},
        {1023, [](const CMovrekDoc& d) { return d.LayoutUpdateAccessPointElementOnMove(); }},
        {1057, [](const CMovrekDoc& d) { return d.LayoutGetDrawBkgndImg(); }},
        {1675, [](const CMovrekDoc& d) { return d.LayoutGetDrawBkgndImgGrayScale(); }},
        {1676, [](const CMovrekDoc& d) { return d.LayoutGetDrawAPGrayScale(); }},
    };
    for (const Case& c : cases) {
        auto* box = control<QCheckBox>(c.id);
        const int before = c.read(document);
        box->click();
        EXPECT_EQ(c.read(document), before ? 0 : 1) << c.id;
        EXPECT_EQ(box->isChecked(), c.read(document) != 0) << c.id;
    }
    EXPECT_TRUE(frame.steps.contains(
        QStringLiteral("EnableDrawAccessPointsOnLayoutViews %1").arg(document.GetDrawAccessPointsOnLayoutView())));
}

TEST_F(VisualizationPane, AnotherProjectIsShownWhole)
{
    document.LayoutEnableDrawLinks(0);
    document.LayoutSetDrawLinkOpt(1);
    document.LayoutEnableDrawBkgndImg(0);
    document.LayoutEnableDrawAPGrayScale(0);
    document.EnableLayoutAutoUpdateAccessPoints(1);
    document.LayoutChangeFontSize(17);
    document.LayoutSetDefElementScaleSize(4.0);
    document.GetLayoutVisFilter().SetVisible(PaletteLogic, 0);
    pane.UpdateCheckButtons();
    EXPECT_FALSE(control<QCheckBox>(1058)->isChecked());
    EXPECT_TRUE(control<QRadioButton>(1084)->isChecked());
    EXPECT_FALSE(control<QRadioButton>(1084)->isEnabled());
    EXPECT_FALSE(control<QCheckBox>(1057)->isChecked());
    EXPECT_FALSE(control<QCheckBox>(1676)->isChecked());
    EXPECT_TRUE(control<QCheckBox>(1023)->isChecked());
    EXPECT_EQ(control<QLineEdit>(1308)->text(), QStringLiteral("17"));
    EXPECT_FLOAT_EQ(control<CustomUICtrls::CNumEditCtrl>(1028)->GetValue(), 4.0f);
    EXPECT_EQ(list().GetCheck(rowOf(PaletteLogic)), 0);
    EXPECT_EQ(list().GetCheck(rowOf(PaletteInput)), 1);
    EXPECT_TRUE(frame.steps.isEmpty()) << "showing changes nothing";
}

TEST_F(VisualizationPane, AProjectThatMayNotChangeIsOnlyShown)
{
    auto& input = layout.place<LayoutMatrixSpace::CLayoutInputElement>(100, PaletteInput);
    for (const bool certified : {false, true}) {
        app.canEdit = certified;
        document.GetCertificate().fingerprint[0] = certified ? 0x5A : 0;
        ASSERT_FALSE(document.IsEditAllowed());
        frame.steps.clear();
        pane.UpdateCheckButtons();
        for (int id : {1055, 1308, 1025, 1028, 1022, 1676, 1057, 1675, 1058, 1083, 1084, 1023})
            EXPECT_FALSE(control<QWidget>(id)->isEnabled()) << id << " certified " << certified;
        const int fontSize = document.LayoutGetFontSize();
        list().SetCheck(rowOf(PaletteInput), false);
        EXPECT_NE(input.IsVisible(), 0);
        EXPECT_EQ(document.GetLayoutVisFilter().IsVisible(PaletteInput), 1);
        EXPECT_EQ(list().GetCheck(rowOf(PaletteInput)), 1) << "the refused tick is put back";
        emit control<QLineEdit>(1308)->textEdited(QStringLiteral("40"));
        EXPECT_EQ(document.LayoutGetFontSize(), fontSize);
        EXPECT_FALSE(document.IsModified());
        EXPECT_FALSE(redrawn());
        // How labels read is the program's choice, not the project's.
        ASSERT_TRUE(control<QRadioButton>(1158)->isEnabled());
        control<QRadioButton>(1158)->click();
        EXPECT_EQ(CMovrekDoc::LayoutGetLabelDisplayOpt(), 1);
        control<QRadioButton>(1157)->click();
    }
}

} // namespace
