// An output subsystem of two contactors built in the element wizard: K1, the element edited,
// stays in channel 1 and K2, a second output of the same function, is linked into channel 2.
#include "WizardScene.h"

#include "controls/CMultiLineCheckListBox.h"
#include "layout/CIdRefList.h"
#include "layoutui/CDlgElementSelect.h"
#include "modules/pldiagram/layout/CChannelsDlg.h"
#include "plcalc/SubsistemaPLGfx.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

using namespace LayoutMatrixSpace;
using PerformanceLevelCalculation::SCanalPLGfx;

namespace {

constexpr long K2Id = 202;

class SecondDeviceChannel : public WizardScene
{
protected:
    void SetUp() override
    {
        WizardScene::SetUp();
        // The layout element chooser reads its texts from here.
        exec(QStringLiteral("CREATE TABLE [RODEDEZAV_UI_EN] (CtrlID TEXT, Descripcion TEXT);"));
        output->SetDescription(QStringLiteral("Contactor K1"));
        k2 = &layout->place<CLayoutOutputElement>(K2Id, FixtureTypes::Output);
        k2->SetDescription(QStringLiteral("Contactor K2"));
        k2->SetAccessPointId(1, 0);
        // One channel chosen: channel 2 opens as the copy of K1 the user met.
        g_nChannelsOption = 0;
    }

    static QStringList rowsOf(const QListWidget& list)
    {
        QStringList texts;
        for (int row = 0; row < list.count(); ++row)
            texts << list.item(row)->text();
        return texts;
    }
    static void doubleClickRow(QListWidget& list, int row)
    {
        // The signal a double click on a row gives: a synthetic mouse double click does not
        // reach it without a window system.
        ASSERT_TRUE(list.isEnabled() && list.isVisible());
        list.setCurrentRow(row);
        emit list.itemDoubleClicked(list.item(row));
    }

    // The chooser's answer: the row of that description ticked, then OK.
    Step chooserTaking(const QString& description)
    {
        return [this, description](QDialog& dialog) {
            auto* chooser = qobject_cast<LayoutMatrixUI::CDlgElementSelect*>(&dialog);
            if (!chooser) {
                ADD_FAILURE() << "expected the layout element chooser, got " << dialog.metaObject()->className();
                return 2;
            }
            auto* offered = chooser->findChild<CustomUICtrls::CMultiLineCheckListBox*>(
                QString::number(LayoutMatrixUI::CDlgElementSelect::IDC_ELEMENT_LIST));
            for (int row = 0; offered && row < offered->count(); ++row) {
                chooserRows << offered->item(row)->text();
                if (offered->item(row)->text().endsWith(QLatin1Char('-') + description))
                    offered->item(row)->setCheckState(Qt::Checked);
            }
            chooser->findChild<QPushButton*>(QString::number(LayoutMatrixUI::CDlgElementSelect::IDC_OK))->click();
            return chooser->result() == QDialog::Accepted ? 1 : 2;
        };
    }

    // The chooser as the user meets it, answered with Cancel: its rows and its note.
    Step chooserLookedAt()
    {
        return [this](QDialog& dialog) {
            auto* chooser = qobject_cast<LayoutMatrixUI::CDlgElementSelect*>(&dialog);
            if (!chooser) {
                ADD_FAILURE() << "expected the layout element chooser, got " << dialog.metaObject()->className();
                return 2;
            }
            chooser->show();
            auto* offered = chooser->findChild<CustomUICtrls::CMultiLineCheckListBox*>(
                QString::number(LayoutMatrixUI::CDlgElementSelect::IDC_ELEMENT_LIST));
            for (int row = 0; offered && row < offered->count(); ++row)
                chooserRows << offered->item(row)->text();
            const auto* note =
                chooser->findChild<QLabel*>(QString::number(LayoutMatrixUI::CDlgElementSelect::IDC_WITHHELD_NOTE));
            chooserNote = note && note->isVisible() ? note->text() : QString();
            chooser->findChild<QPushButton*>(QString::number(LayoutMatrixUI::CDlgElementSelect::IDC_CANCEL))->click();
            return chooser->result() == QDialog::Accepted ? 1 : 2;
        };
    }

    // K2 with PL data of its own, given directly as a data sheet's.
    void giveK2ItsOwnPL()
    {
        PerformanceLevelCalculation::CPLDiagramData& model = document->GetPLGfxData();
        BElement element;
        element.SetLayoutElementId(K2Id);
        const long elementId = model.AddElement(element);
        ASSERT_GT(elementId, 0);
        PerformanceLevelCalculation::SubsistemaPLGfx subsystem;
        subsystem.SetName(QStringLiteral("Contactor K2"));
        subsystem.SetPLFrom(PerformanceLevelCalculation::PLDirect);
        subsystem.SetDirectElementRef(elementId);
        const long subsystemId = model.AddSubsystem(subsystem);
        ASSERT_GT(subsystemId, 0);
        k2->GetSBRefs()->IdRefAdd(subsystemId);
    }

    // The channel editor as the user works it: two channels, a double click on each list's
    // row of K1, then OK. The chooser the second double click opens takes the next answer.
    Step twoChannelsRelinkingTheSecondRow()
    {
        return [this](QDialog& dialog) {
            auto* editor = dynamic_cast<CChannelsDlg*>(&dialog);
            if (!editor) {
                ADD_FAILURE() << "expected the channel editor, got " << dialog.metaObject()->className();
                return 2;
            }
            editor->show();
            const auto list = [editor](int id) { return editor->findChild<QListWidget*>(QString::number(id)); };
            QListWidget* first = list(CChannelsDlg::IDC_LIST_CH1);
            QListWidget* second = list(CChannelsDlg::IDC_LIST_CH2);
            editor->findChild<QRadioButton*>(QString::number(CChannelsDlg::IDC_TWO_CHANNELS))->click();
            secondRowsBefore = rowsOf(*second);
            // K1 itself stays where it is: no chooser.
            const std::size_t dialogsMet = shown.size();
            doubleClickRow(*first, 0);
            choosersOnChannel1 = int(shown.size() - dialogsMet);
            doubleClickRow(*second, 0);
            firstRowsAfter = rowsOf(*first);
            secondRowsAfter = rowsOf(*second);
            editor->findChild<QPushButton*>(QString::number(CChannelsDlg::IDC_OK))->click();
            return editor->result() == QDialog::Accepted ? 1 : 2;
        };
    }

    // The layout ids of the elements a channel of the graphic model refers to.
    std::set<long> layoutIdsOf(const SCanalPLGfx& channel) const
    {
        std::set<long> elementIds, layoutIds;
        channel.GetElementsRefs(elementIds, 0);
        for (long id : elementIds) {
            const BElement* element = document->GetPLGfxData().GetElById(id);
            layoutIds.insert(element ? element->GetLayoutElementId() : -1);
        }
        return layoutIds;
    }

    CLayoutOutputElement* k2 = nullptr;
    QStringList secondRowsBefore, firstRowsAfter, secondRowsAfter, chooserRows;
    QString chooserNote;
    int choosersOnChannel1 = -1;
};

TEST_F(SecondDeviceChannel, TheSecondChannelTakesASecondContactorOfItsOwn)
{
    const auto categoryThree = [](Subsistema& s) {
        s.GetSubsystemData()->SetCategory(PerformanceLevelCalculation::Category3);
    };
    ASSERT_EQ(runWizard(*output, {typeChoice(0), subsystemStep(1, categoryThree), twoChannelsRelinkingTheSecondRow(),
                                  chooserTaking(QStringLiteral("Contactor K2"))}),
              1);
    EXPECT_EQ(choosersOnChannel1, 0);
    EXPECT_EQ(secondRowsBefore, QStringList{QStringLiteral("201-Contactor K1")});
    EXPECT_TRUE(chooserRows.filter(QStringLiteral("Contactor K2")).size() == 1) << chooserRows.join(u'|').toStdString();
    EXPECT_EQ(firstRowsAfter, QStringList{QStringLiteral("201-Contactor K1")});
    EXPECT_EQ(secondRowsAfter, QStringList{QStringLiteral("202-Contactor K2")});

    const PerformanceLevelCalculation::SubsistemaPLGfx* made = madeSubsystem(*output);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetCategory(), PerformanceLevelCalculation::Category3);
    EXPECT_EQ(layoutIdsOf(*made->GetFirstChannelGfx()), std::set<long>{201});
    EXPECT_EQ(layoutIdsOf(*made->GetRealSecondChannel()), std::set<long>{K2Id});
    // Both contactors carry the subsystem on the PL diagram.
    const long madeId = *output->GetSBRefs()->IdRefGetSet().rbegin();
    EXPECT_EQ(k2->GetSBRefs()->IdRefGetSet(), std::set<long>{madeId});
    EXPECT_EQ(document->GetPLGfxData().GetLayoutElementsBySB(madeId),
              (std::set<CLayoutElement*>{output, k2}));
}

// K2 missing from the chooser is no riddle: its own PL, given directly, keeps it out of a
// channel, and the chooser says so under its list.
TEST_F(SecondDeviceChannel, AContactorWithItsOwnDirectPLIsNamedWithTheReasonItIsNotOffered)
{
    giveK2ItsOwnPL();
    const auto categoryThree = [](Subsistema& s) {
        s.GetSubsystemData()->SetCategory(PerformanceLevelCalculation::Category3);
    };
    runWizard(*output, {typeChoice(0), subsystemStep(1, categoryThree), twoChannelsRelinkingTheSecondRow(),
                        chooserLookedAt()});
    EXPECT_TRUE(chooserRows.filter(QStringLiteral("Contactor K2")).isEmpty()) << chooserRows.join(u'|').toStdString();
    EXPECT_TRUE(chooserNote.startsWith(QStringLiteral("Not offered: 202-Contactor K2. "))) << chooserNote.toStdString();
    EXPECT_TRUE(chooserNote.contains(QStringLiteral("given directly, from a data sheet"))) << chooserNote.toStdString();
    EXPECT_EQ(secondRowsAfter, QStringList{QStringLiteral("201-Contactor K1")}) << "nothing was chosen";
}

TEST_F(SecondDeviceChannel, WithEveryDeviceOfferedTheChooserHasNoNote)
{
    const auto categoryThree = [](Subsistema& s) {
        s.GetSubsystemData()->SetCategory(PerformanceLevelCalculation::Category3);
    };
    runWizard(*output, {typeChoice(0), subsystemStep(1, categoryThree), twoChannelsRelinkingTheSecondRow(),
                        chooserLookedAt()});
    EXPECT_EQ(chooserRows.filter(QStringLiteral("Contactor K2")).size(), 1) << chooserRows.join(u'|').toStdString();
    EXPECT_TRUE(chooserNote.isEmpty()) << chooserNote.toStdString();
}

} // namespace
