#include "AppServicesFixture.h"
#include "controls/CPropTree.h"
#include "document/CMovrekDoc.h"
#include "platform/ColorRef.h"
#include "riskdata/CRiskZone.h"
#include "riskui/CPropertyDlg.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using CustomUICtrls::CPropTreeItem;
using RiskAssessmentUI::CPropertyDlg;
using RisksAssessmentSpace::CRiskZone;

namespace {

// One access point drawn with the view's defaults for new ones, in a project an editor may
// change, shown in the properties window.
class PropertyDialog : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        logOnEditor();
        auto point = std::make_unique<CRiskZone>(CRiskZone::Rectangle, 100, 100, 600, 400);
        point->SetID(1);
        point->SetDescription(QStringLiteral("Infeed"));
        point->DefinePen(3, RGBValue(255, 0, 0), 0);
        point->DefineHatch(RGBValue(64, 0, 0), 3, 1, 0);
        point->SetHatch(0);
        zone = point.get();
        document.AddAccessPoint(std::move(point));
        document.SetModifiedFlag(false);
        dialog = new CPropertyDlg(&view, &document);
        dialog->show();
        dialog->SetAccessPoint(zone);
    }
    void TearDown() override
    {
        delete dialog;
        AppServicesFixture::TearDown();
    }

    CPropTreeItem& row(int id) const
    {
        CPropTreeItem* item = dialog->GetPropTree().FindItem(id);
        EXPECT_NE(item, nullptr) << "row " << id;
        return *item;
    }
    // The user picks the entry of a list row.
    void choose(int id, int entry) const
    {
        auto* combo = qobject_cast<QComboBox*>(row(id).GetEditor());
        ASSERT_NE(combo, nullptr);
        combo->setCurrentIndex(entry);
        emit combo->activated(entry);
    }
    // The user types a number into the width row.
    void type(int id, const QString& text) const
    {
        auto* edit = qobject_cast<QLineEdit*>(row(id).GetEditor());
        ASSERT_NE(edit, nullptr);
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    // The user picks a colour in the colour chooser of a colour row.
    void pick(int id, const QColor& colour) const
    {
        dialog->GetPropTree().SetColorChooser([colour](QColor& chosen, QWidget*) {
            chosen = colour;
            return true;
        });
        auto* button = qobject_cast<QToolButton*>(row(id).GetEditor());
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
    }

    CMovrekDoc document;
    QWidget view;
    CPropertyDlg* dialog = nullptr;
    CRiskZone* zone = nullptr;
};

} // namespace

TEST_F(PropertyDialog, RowsAreNumberedInInsertionOrderUnderTheirGroups)
{
    struct Row
    {
        int id;
        int parent;
        const char* label;
    };
    const Row rows[] = {
        {1, 0, "Contour"},     {2, 1, "Color"},      {3, 1, "Width"},      {4, 0, "Fill"},
        {5, 4, "Fill"},        {6, 4, "Fill color"}, {7, 4, "Background color"}, {8, 4, "Transparent"},
        {9, 4, "Style"},       {10, 0, "Label"},     {11, 10, "Color"},    {12, 10, "Position"},
    };
    EXPECT_EQ(dialog->GetPropTree().GetItemCount(), 12);
    for (const Row& expected : rows) {
        const CPropTreeItem& item = row(expected.id);
        EXPECT_EQ(item.GetLabelText(), QLatin1String(expected.label)) << expected.id;
        const auto* parent = dynamic_cast<const CPropTreeItem*>(item.parent());
        EXPECT_EQ(parent ? parent->GetCtrlID() : 0, expected.parent) << expected.id;
        if (expected.parent == 0) {
            EXPECT_TRUE(item.isExpanded()) << expected.id;
        }
    }
    EXPECT_EQ(row(9).GetInfoText(), QStringLiteral("Filling style"));
    EXPECT_EQ(dialog->GetPropTree().FindItem(13), nullptr);
}

TEST_F(PropertyDialog, EachRowWritesItsFieldMarksTheProjectModifiedAndAsksForARedraw)
{
    // Hatch on and an opaque fill first, so that no row is read-only.
    zone->SetHatch(1);
    zone->SetTransparent(0);
    dialog->SetAccessPoint(zone);
    QSignalSpy redraws(dialog, &CPropertyDlg::accessPointChanged);
    const QColor teal(0, 128, 128);
    const quint32 tealValue = RGBValue(0, 128, 128);
    struct Case
    {
        const char* what;
        std::function<void()> edit;
        std::function<quint32()> field;
        quint32 expected;
    };
    const Case cases[] = {
        {"contour colour", [&] { pick(CPropertyDlg::RowContourColor, teal); }, [&] { return zone->GetPenColor(); },
         tealValue},
        {"contour width", [&] { type(CPropertyDlg::RowContourWidth, QStringLiteral("12")); },
         [&] { return quint32(zone->GetPenWidth()); }, 12},
        {"hatch colour", [&] { pick(CPropertyDlg::RowHatchColor, teal); }, [&] { return zone->GetHatchColor(); },
         tealValue},
        {"background colour", [&] { pick(CPropertyDlg::RowBackgroundColor, teal); },
         [&] { return zone->GetHatchBkColor(); }, tealValue},
        {"hatch style Crossed 45", [&] { choose(CPropertyDlg::RowHatchStyle, 5); },
         [&] { return quint32(zone->GetHatchStyle()); }, 5},
        {"label colour", [&] { pick(CPropertyDlg::RowLabelColor, teal); }, [&] { return zone->GetLabelColor(); },
         tealValue},
        {"label position Bottom right", [&] { choose(CPropertyDlg::RowLabelPosition, 8); },
         [&] { return quint32(zone->GetLabelPos()); }, 8},
        {"transparent", [&] { choose(CPropertyDlg::RowTransparent, 1); }, [&] { return quint32(zone->IsTransparent()); },
         1},
        {"hatch off", [&] { choose(CPropertyDlg::RowHatch, 0); }, [&] { return quint32(zone->HasHatch()); }, 0},
    };
    for (const Case& step : cases) {
        document.SetModifiedFlag(false);
        const int before = int(redraws.size());
        step.edit();
        EXPECT_EQ(step.field(), step.expected) << step.what;
        EXPECT_TRUE(document.IsModified()) << step.what;
        ASSERT_EQ(int(redraws.size()), before + 1) << step.what;
        EXPECT_EQ(redraws.back().front().value<CRiskZone*>(), zone) << step.what;
    }
    EXPECT_EQ(dialog->GetPropTree().FindItem(CPropertyDlg::RowHatchStyle)->GetItemValue(), 5);
}

TEST_F(PropertyDialog, ChoosingTheSameValueAgainChangesNothing)
{
    choose(CPropertyDlg::RowLabelPosition, zone->GetLabelPos());
    type(CPropertyDlg::RowContourWidth, QStringLiteral("3"));
    EXPECT_FALSE(document.IsModified());
}

TEST_F(PropertyDialog, FillAndTransparencyRuleWhichRowsAreReadOnly)
{
    const auto readOnly = [this] {
        std::vector<int> rows;
        for (int id = 1; id <= 12; ++id)
            if (row(id).IsReadOnly())
                rows.push_back(id);
        return rows;
    };
    // Shown without hatch and transparent.
    EXPECT_EQ(readOnly(), (std::vector<int>{6, 7, 8, 9}));
    choose(CPropertyDlg::RowHatch, 1);
    EXPECT_EQ(readOnly(), (std::vector<int>{7})) << "the fill is still transparent";
    choose(CPropertyDlg::RowTransparent, 0);
    EXPECT_EQ(readOnly(), std::vector<int>{});
    EXPECT_TRUE(row(7).GetEditor()->isEnabled());
    choose(CPropertyDlg::RowHatch, 0);
    EXPECT_EQ(readOnly(), (std::vector<int>{6, 8, 9}));
    EXPECT_FALSE(row(6).GetEditor()->isEnabled());
}

TEST_F(PropertyDialog, WithoutAnAccessPointTheTreeIsDisabledAndKeepsTheLastValues)
{
    EXPECT_TRUE(dialog->GetPropTree().isEnabled());
    dialog->SetAccessPoint(nullptr);
    EXPECT_FALSE(dialog->GetPropTree().isEnabled());
    EXPECT_EQ(row(CPropertyDlg::RowContourWidth).GetItemValue(), 3);
    EXPECT_EQ(row(CPropertyDlg::RowContourColor).GetItemValue(), long(RGBValue(255, 0, 0)));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Properties of Infeed"));
}

TEST_F(PropertyDialog, ALockedProjectKeepsItsLookWhateverTheRowsReceive)
{
    for (const bool certified : {false, true}) {
        if (certified) {
            logOnEditor();
            document.GetCertificate().fingerprint[0] = 0x5A;
        } else {
            dbUserData reader;
            reader.Perfil = 2;
            host->SetLoggedUser(reader, true);
        }
        dialog->SetAccessPoint(zone);
        EXPECT_FALSE(dialog->GetPropTree().isEnabled()) << certified;
        // Even an edit that reaches a row changes nothing and the row shows the stored value.
        QSignalSpy redraws(dialog, &CPropertyDlg::accessPointChanged);
        choose(CPropertyDlg::RowLabelPosition, 4);
        pick(CPropertyDlg::RowContourColor, Qt::blue);
        type(CPropertyDlg::RowContourWidth, QStringLiteral("9"));
        EXPECT_EQ(zone->GetLabelPos(), 0) << certified;
        EXPECT_EQ(zone->GetPenColor(), RGBValue(255, 0, 0)) << certified;
        EXPECT_EQ(zone->GetPenWidth(), 3) << certified;
        EXPECT_EQ(row(CPropertyDlg::RowLabelPosition).GetItemValue(), 0) << certified;
        EXPECT_FALSE(document.IsModified()) << certified;
        EXPECT_TRUE(redraws.isEmpty()) << certified;
    }
}

TEST_F(PropertyDialog, AnAccessPointGoneWithItsProjectIsNeverWritten)
{
    document.DeleteContents();
    document.SetModifiedFlag(false);
    choose(CPropertyDlg::RowLabelPosition, 2);
    EXPECT_FALSE(document.IsModified());
    EXPECT_EQ(dialog->GetAccessPoint(), nullptr);
    EXPECT_FALSE(dialog->GetPropTree().isEnabled());
}

TEST_F(PropertyDialog, ClosingDestroysTheWindowAndAGuardedPointerForgetsIt)
{
    const QPointer<CPropertyDlg> held(dialog);
    dialog->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(held.isNull());
    dialog = nullptr;
}
