// The protective structure against reaching with the upper and the lower limbs, driven through
// its two tabs over the shipped tables of ISO 13857:2019 (Table 3 high risk, Table 2 low risk,
// Table 4 and 7 openings, Table 8 gaps under a structure).
#include "GuardDialogFixture.h"

#include "services/IAppInterface.h"
#include "norms/CalculatorRegistry.h"
#include "norms/dialogs/CISO13857Dlg.h"
#include "norms/dialogs/CISO13857_1Dlg.h"
#include "norms/dialogs/CISO13857_2Dlg.h"
#include "norms/dialogs/CalculatorPictures.h"
#include "norms/dialogs/GuardCalculators.h"
#include "norms/dialogs/GuardDialogParts.h"

#include "controls/CStaticPicture.h"

#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QPlainTextEdit>
#include <QTabWidget>

namespace {

class ProtectiveStructure : public GuardDialogs
{
protected:
    void SetUp() override
    {
        GuardDialogs::SetUp();
        host->tempFolder = QDir(dir.path()).filePath(QStringLiteral("tmp"));
    }

    void open(CISO13857Dlg& dialog) { GuardDialogs::open(dialog, QStringLiteral("ISO13857")); }
    static CISO13857_1Dlg& upper(CISO13857Dlg& dialog) { return *dialog.UpperLimbsTab(); }
    static CISO13857_2Dlg& lower(CISO13857Dlg& dialog) { return *dialog.LowerLimbsTab(); }
    static void tick(QWidget& tab, int id, bool on)
    {
        auto* box = child<QCheckBox>(tab, id);
        if (box->isChecked() != on)
            box->click();
    }
    // The reaching-over inputs of the upper tab: height a typed, structure b chosen.
    static void reachOver(CISO13857Dlg& dialog, int a, int b)
    {
        type(upper(dialog), CISO13857_1Dlg::IdZoneHeight, a);
        choose(upper(dialog), CISO13857_1Dlg::IdStructureHeight, QString::number(b));
    }
    static void opening(QWidget& tab, const QString& shape, int size)
    {
        tick(tab, CISO13857Tab::IdOpenings, true);
        choose(tab, CISO13857Tab::IdOpeningType, shape);
        type(tab, CISO13857Tab::IdOpeningSize, size);
    }
    static QString shownResult(CISO13857Dlg& dialog) { return child<QPlainTextEdit>(dialog, CTableOpDlg::IdResult)->toPlainText(); }
    QStringList temporaryFiles() const
    {
        return QDir(CalculatorRegistry::TemporaryFolder()).entryList({QStringLiteral("vav*.tmp")}, QDir::Files);
    }
    // The figure's pixels other than white in a band of rows.
    static int inkIn(const QImage& image, int top, int bottom)
    {
        int ink = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < image.width(); ++x)
                ink += image.pixelColor(x, y).lightness() < 200 ? 1 : 0;
        return ink;
    }
};

const QString Note = QStringLiteral("\r\nA structure lower than 1400 mm needs additional safety measures.");

} // namespace

TEST_F(ProtectiveStructure, ReachingOverOnTheHighRiskTable)
{
    // ISO 13857:2019 Table 3: a on a row, between two rows (the row asking more) and above them.
    const struct
    {
        int a, b;
        QString text;
    } cases[] = {
        {2000, 1400, "A=2000 mm , B=1400 mm , C=1100 mm"},
        {1900, 1000, "A=1900 mm , B=1000 mm , C=1500 mm" + Note},    // row 1800 asks 1500, row 2000 1400
        {1900, 2200, "A=1900 mm , B=2200 mm , C=400 mm"},            // row 1800 asks 0, row 2000 400
        {2700, 1400, "A=2700 mm , B=1400 mm , C= Not required."},
        {1000, 1200, "A=1000 mm , B=1200 mm , C=1400 mm" + Note},
    };
    CISO13857Dlg dialog(nullptr, nullptr);
    open(dialog);
    for (const auto& c : cases) {
        reachOver(dialog, c.a, c.b);
        EXPECT_EQ(upper(dialog).GetResultText(), c.text) << c.a << " " << c.b;
        EXPECT_EQ(shownResult(dialog), QString(c.text).replace("\r\n", "\n"));
        EXPECT_TRUE(okEnabled(dialog));
    }
    // Another height a keeps the structure chosen.
    reachOver(dialog, 1900, 2200);
    type(upper(dialog), CISO13857_1Dlg::IdZoneHeight, 2000);
    EXPECT_EQ(upper(dialog).GetResultText(), "A=2000 mm , B=2200 mm , C=400 mm");
    type(upper(dialog), CISO13857_1Dlg::IdZoneHeight, 2701);
    EXPECT_EQ(upper(dialog).GetResultText(), "For heights >= 2700 mm, the installation of a perimeter protection is not required.");
    EXPECT_FALSE(child(upper(dialog), CISO13857_1Dlg::IdStructureHeight)->isEnabled());
    EXPECT_FALSE(child(upper(dialog), CISO13857_1Dlg::IdDistance)->isEnabled());
}

TEST_F(ProtectiveStructure, TheAdditionalMeasureNoteBelow1400OnlyOnTheHighRiskTable)
{
    CISO13857Dlg dialog(nullptr, nullptr);
    open(dialog);
    reachOver(dialog, 2000, 1400);
    EXPECT_FALSE(upper(dialog).GetResultText().contains(Note));
    reachOver(dialog, 2000, 1200);
    EXPECT_EQ(upper(dialog).GetResultText(), "A=2000 mm , B=1200 mm , C=1300 mm" + Note);
    // ISO 13857:2019 Table 2, low risk.
    tick(upper(dialog), CISO13857_1Dlg::IdLowRisk, true);
    EXPECT_EQ(upper(dialog).GetReachTable(), CISO13857_1Dlg::LowRiskTable);
    choose(upper(dialog), CISO13857_1Dlg::IdStructureHeight, QStringLiteral("1200"));
    EXPECT_EQ(upper(dialog).GetResultText(), "A=2000 mm , B=1200 mm , C=900 mm");
    type(upper(dialog), CISO13857_1Dlg::IdZoneHeight, 2600);
    EXPECT_EQ(upper(dialog).GetResultText(), "For heights >= 2500 mm, the installation of a perimeter protection is not required.");
}

TEST_F(ProtectiveStructure, TheNoteStartsBelowAStructureOf1400)
{
    using GuardDialogParts::ReachingOverText;
    const QString note = QStringLiteral("note");
    EXPECT_EQ(ReachingOverText(2000, 1399, 1100, 2700, false, note), "A=2000 mm , B=1399 mm , C=1100 mm\r\nnote");
    EXPECT_EQ(ReachingOverText(2000, 1400, 1100, 2700, false, note), "A=2000 mm , B=1400 mm , C=1100 mm");
    EXPECT_EQ(ReachingOverText(2000, 1399, 900, 2500, true, note), "A=2000 mm , B=1399 mm , C=900 mm");
    EXPECT_EQ(ReachingOverText(2700, 1000, 0, 2700, false, note), "A=2700 mm , B=1000 mm , C= Not required.\r\nnote");
}

TEST_F(ProtectiveStructure, OpeningsOfTheUpperLimbsAndTheThumbStop)
{
    CISO13857Dlg dialog(nullptr, nullptr);
    open(dialog);
    reachOver(dialog, 2000, 1400);
    CISO13857_1Dlg& tab = upper(dialog);
    auto* slot65 = child<QCheckBox>(tab, CISO13857_1Dlg::IdSlot65);
    // ISO 13857:2019 Table 4: a slot of 20 < e <= 30 lets the hand through: 850 mm.
    opening(tab, QStringLiteral("Slot"), 25);
    const QString head = QStringLiteral("A=2000 mm , B=1400 mm , C=1100 mm\r\nStructure has apertures:\r\n");
    EXPECT_EQ(tab.GetResultText(), head + "- Hand, hole Slot, a = 25 mm, ds = 850 mm");
    EXPECT_TRUE(slot65->isEnabled());
    // Not longer than 65 mm, the thumb stops the hand: 200 mm.
    slot65->click();
    EXPECT_EQ(tab.GetResultText(),
              head + "- Hand, hole Slot, a = 25 mm, ds = 200 mm\n"
                     "Length of the slot is \u226465mm, thumb acts as a stop, distance reduced to \u2265200mm");
    EXPECT_TRUE(okEnabled(dialog));
    // A square of the same size needs 120 mm; the thumb rule is not offered.
    choose(tab, CISO13857Tab::IdOpeningType, QStringLiteral("Square"));
    EXPECT_EQ(tab.GetResultText(), head + "- Hand, hole Square, a = 25 mm, ds = 120 mm");
    EXPECT_TRUE(slot65->isHidden());
    // Above the table's openings there is no distance: the tab is refused.
    type(tab, CISO13857Tab::IdOpeningSize, 121);
    EXPECT_EQ(tab.GetResultText(), head + "Size of hole is not valid for the selected body part");
    EXPECT_FALSE(okEnabled(dialog));
    dialog.OnOK();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    ASSERT_FALSE(host->boxes.empty());
    EXPECT_EQ(host->boxes.back().prompt,
              "You must enter a size for the hole.\nThe size of the hole will depend on the selected body part.");
    EXPECT_EQ(dialog.Tabs()->currentIndex(), 0);
    EXPECT_TRUE(temporaryFiles().isEmpty());
}

TEST_F(ProtectiveStructure, GapsAndOpeningsOfTheLowerLimbs)
{
    CISO13857Dlg dialog(nullptr, nullptr);
    open(dialog);
    reachOver(dialog, 2000, 1400);
    CISO13857_2Dlg& tab = lower(dialog);
    EXPECT_EQ(tab.GetResultText(), "") << "without a hole the tab says nothing";
    EXPECT_FALSE(child(tab, CISO13857_2Dlg::IdHoleSize)->isEnabled());
    EXPECT_TRUE(okEnabled(dialog));
    tick(tab, CISO13857_2Dlg::IdHole, true);
    EXPECT_FALSE(okEnabled(dialog)) << "a hole of 0 mm";
    choose(tab, CISO13857_2Dlg::IdCase, QStringLiteral("Case 1: standing, hip joint at the structure"));
    // ISO 13857:2019 (EN 811:1996, Table A.1), case 1: a gap on a band's top belongs to that band,
    // one above to the next.
    const struct
    {
        int h;
        QString text;
    } gaps[] = {{200, "Structure has a hole\r\nds >= 340 mm."},
                {201, "Structure has a hole\r\nds >= 550 mm."},
                {1000, "Structure has a hole\r\nds >= 1125 mm."}};
    for (const auto& gap : gaps) {
        type(tab, CISO13857_2Dlg::IdHoleSize, gap.h);
        EXPECT_EQ(tab.GetResultText(), gap.text) << gap.h;
        EXPECT_TRUE(okEnabled(dialog)) << gap.h;
    }
    EXPECT_EQ(dialog.GetResult().strResult, "A=2000 mm , B=1400 mm , C=1100 mm\r\nStructure has a hole\r\nds >= 1125 mm.");
    // ISO 13857:2019 Table 7: a square of 60 < e <= 80 lets the foot through: 180 mm.
    opening(tab, QStringLiteral("Square"), 70);
    EXPECT_EQ(tab.GetResultText(), "Structure has a hole\r\nds >= 1125 mm.\r\nStructure has apertures:\r\n"
                                   "- Foot, hole Square, a = 70 mm, ds = 180 mm");
    tick(tab, CISO13857Tab::IdOpenings, false);
    // A gap no row covers gives no distance: said, and refused.
    type(tab, CISO13857_2Dlg::IdHoleSize, 1001);
    EXPECT_EQ(tab.GetResultText(), "Structure has a hole\r\nHole size is not valid for selected case");
    EXPECT_FALSE(okEnabled(dialog));
    type(tab, CISO13857_2Dlg::IdHoleSize, 0);
    dialog.OnOK();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(host->boxes.back().prompt, "You must enter a size for the hole.");
    EXPECT_EQ(dialog.Tabs()->currentIndex(), 1);
}

TEST_F(ProtectiveStructure, TheComposedFigureStacksThreePicturesInTwiceBySixSamplingSizes)
{
    CISO13857Dlg dialog(nullptr, nullptr);
    open(dialog);
    reachOver(dialog, 2000, 1400);
    const QImage alone = upper(dialog).GetComposedFigure();
    const QImage reachFigure(QDir(IAppInterface::instance()->GetImagePath()).filePath(QStringLiteral("EN-294-2.jpg")));
    ASSERT_FALSE(reachFigure.isNull());
    EXPECT_EQ(alone.size(), reachFigure.size()) << "without openings the figure is the reaching-over one";
    opening(upper(dialog), QStringLiteral("Round"), 35);
    const QImage composed = upper(dialog).GetComposedFigure();
    const IAppInterface* app = IAppInterface::instance();
    const QSize expected(int(2 * app->GetMaxSamplingXRes()), int(6 * app->GetMaxSamplingYRes()));
    ASSERT_EQ(composed.size(), expected);
    const int third = expected.height() / 3;
    for (int cell = 0; cell < 3; ++cell)
        EXPECT_GT(inkIn(composed, cell * third, (cell + 1) * third), 0) << "cell " << cell;
    EXPECT_EQ(composed.pixelColor(0, 0), QColor(Qt::white)) << "the margins stay white";
    EXPECT_TRUE(lower(dialog).GetComposedFigure().isNull()) << "without a hole the lower tab has no figure";
}

TEST_F(ProtectiveStructure, ComposeFigureKeepsProportionsCentredInTheirCells)
{
    QImage tall(10, 40, QImage::Format_RGB32);
    tall.fill(Qt::black);
    QImage wide(40, 10, QImage::Format_RGB32);
    wide.fill(Qt::red);
    QImage same(20, 10, QImage::Format_RGB32);
    same.fill(Qt::blue);
    const QImage composed = CalculatorPictures::ComposeFigure({tall, same, wide}, 3, QSize(60, 90));
    ASSERT_EQ(composed.size(), QSize(60, 90));
    // Cell 0 (0..29): 7.5 x 30 centred; cell 1 (30..59) filled, its proportions those of the
    // picture; cell 2 (60..89): 60 x 15 centred.
    EXPECT_EQ(composed.pixelColor(30, 15), QColor(Qt::black));
    EXPECT_EQ(composed.pixelColor(5, 15), QColor(Qt::white));
    EXPECT_EQ(composed.pixelColor(1, 31), QColor(Qt::blue));
    EXPECT_EQ(composed.pixelColor(58, 58), QColor(Qt::blue));
    EXPECT_EQ(composed.pixelColor(30, 75), QColor(Qt::red));
    EXPECT_EQ(composed.pixelColor(30, 62), QColor(Qt::white));
    EXPECT_TRUE(CalculatorPictures::ComposeFigure({tall}, 3, QSize()).isNull());
    const QImage withGap = CalculatorPictures::ComposeFigure({tall, QImage(), wide}, 3, QSize(60, 90));
    EXPECT_EQ(inkIn(withGap, 30, 60), 0) << "a missing picture leaves its cell white";
}

TEST_F(ProtectiveStructure, OkHandsTheFiguresAndTheTabsValuesNested)
{
    Values saved;
    QString picture1;
    {
        CISO13857Dlg dialog(nullptr, nullptr);
        open(dialog);
        reachOver(dialog, 1900, 1000);
        tick(upper(dialog), CISO13857_1Dlg::IdLowRisk, true);
        choose(upper(dialog), CISO13857_1Dlg::IdStructureHeight, QStringLiteral("1400"));
        opening(upper(dialog), QStringLiteral("Slot"), 25);
        child<QCheckBox>(upper(dialog), CISO13857_1Dlg::IdSlot65)->click();
        tick(lower(dialog), CISO13857_2Dlg::IdHole, true);
        choose(lower(dialog), CISO13857_2Dlg::IdCase, QStringLiteral("Case 3: kneeling"));
        type(lower(dialog), CISO13857_2Dlg::IdHoleSize, 500);
        opening(lower(dialog), QStringLiteral("Round"), 50);
        dialog.OnOK();
        ASSERT_EQ(dialog.result(), QDialog::Accepted);
        const TableOpResult& result = dialog.GetResult();
        EXPECT_EQ(result.strResult, upper(dialog).GetResultText() + "\r\n" + lower(dialog).GetResultText());
        picture1 = result.strPicture1;
        EXPECT_EQ(QFileInfo(picture1).absolutePath(), QDir(CalculatorRegistry::TemporaryFolder()).absolutePath());
        EXPECT_EQ(QImage(picture1, "BMP").size(), upper(dialog).GetComposedFigure().size());
        EXPECT_EQ(QImage(result.strPicture2, "BMP").size(), lower(dialog).GetComposedFigure().size());
        EXPECT_EQ(temporaryFiles().size(), 2);
        saved = result.savedValues;
    }
    EXPECT_TRUE(QFile::exists(picture1)) << "the wizard takes and deletes the figures";
    ASSERT_EQ(saved.GetDialogId(), quint32(CISO13857Dlg::TemplateId));
    EXPECT_EQ(saved.GetSubCollections().count(CISO13857_1Dlg::TemplateId), 1u);
    EXPECT_EQ(saved.GetSubCollections().count(CISO13857_2Dlg::TemplateId), 1u);

    CISO13857Dlg reopened(nullptr, &saved);
    open(reopened);
    CISO13857_1Dlg& up = upper(reopened);
    CISO13857_2Dlg& down = lower(reopened);
    EXPECT_EQ(child<CNumEditCtrl>(up, CISO13857_1Dlg::IdZoneHeight)->text(), "1900");
    EXPECT_TRUE(child<QCheckBox>(up, CISO13857_1Dlg::IdLowRisk)->isChecked());
    EXPECT_EQ(child<QComboBox>(up, CISO13857_1Dlg::IdStructureHeight)->currentText(), "1400");
    EXPECT_TRUE(child<QCheckBox>(up, CISO13857_1Dlg::IdSlot65)->isChecked());
    EXPECT_EQ(child<QComboBox>(up, CISO13857Tab::IdOpeningType)->currentText(), "Slot");
    EXPECT_EQ(up.GetResultText(), "A=1900 mm , B=1400 mm , C=900 mm\r\nStructure has apertures:\r\n"
                                  "- Hand, hole Slot, a = 25 mm, ds = 200 mm\n"
                                  "Length of the slot is \u226465mm, thumb acts as a stop, distance reduced to \u2265200mm");
    EXPECT_TRUE(child<QCheckBox>(down, CISO13857_2Dlg::IdHole)->isChecked());
    EXPECT_EQ(child<QComboBox>(down, CISO13857_2Dlg::IdCase)->currentText(), "Case 3: kneeling");
    EXPECT_EQ(down.GetResultText(), "Structure has a hole\r\nds >= 800 mm.\r\nStructure has apertures:\r\n"
                                    "- Foot, hole Round, a = 50 mm, ds = 80 mm");
    EXPECT_TRUE(okEnabled(reopened));
}

TEST_F(ProtectiveStructure, OnlyTheUpperFigureWhenTheLowerTabHasNone)
{
    CISO13857Dlg dialog(nullptr, nullptr);
    open(dialog);
    reachOver(dialog, 2000, 1400);
    dialog.OnOK();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.GetResult().strResult, "A=2000 mm , B=1400 mm , C=1100 mm");
    EXPECT_FALSE(dialog.GetResult().strPicture1.isEmpty());
    EXPECT_TRUE(dialog.GetResult().strPicture2.isEmpty());
    EXPECT_EQ(temporaryFiles().size(), 1);
}

TEST_F(ProtectiveStructure, CancelHandsNothingBackAndLeavesNoFile)
{
    CISO13857Dlg dialog(nullptr, nullptr);
    open(dialog);
    reachOver(dialog, 2000, 1400);
    // A refused question about the safety function keeps the dialog open and writes nothing.
    measure.SetSFId(0);
    dialog.SetOptionFlag(true);
    child(dialog, CTableOpDlg::IdAssignSF)->show();
    host->boxAnswers = {MsgBox::IDNO};
    dialog.OnOK();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(temporaryFiles().isEmpty());
    dialog.reject();
    const TableOpResult& result = dialog.GetResult();
    EXPECT_TRUE(result.strResult.isEmpty());
    EXPECT_TRUE(result.strPicture1.isEmpty() && result.strPicture2.isEmpty() && result.strPicture3.isEmpty());
    EXPECT_TRUE(temporaryFiles().isEmpty());
}

TEST_F(ProtectiveStructure, WithoutAMeasureItClosesAtOnce)
{
    CISO13857Dlg dialog(nullptr, nullptr);
    dialog.SetOperation(QStringLiteral("ISO13857"));
    EXPECT_FALSE(dialog.OnInitDialog());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST_F(ProtectiveStructure, TheTabsAreLabelledAndRegisteredUnderItsName)
{
    CISO13857Dlg dialog(nullptr, nullptr);
    open(dialog);
    ASSERT_EQ(dialog.Tabs()->count(), 2);
    EXPECT_EQ(dialog.Tabs()->currentIndex(), 0);
    EXPECT_EQ(dialog.Tabs()->tabText(0), "Upper limbs");
    EXPECT_EQ(dialog.Tabs()->tabText(1), "Lower limbs");
    EXPECT_EQ(dialog.windowTitle(), "Protection structure for upper and lower limbs");
    CalculatorRegistry registry;
    RegisterGuardCalculators(registry);
    std::unique_ptr<ITableOpCalculator> made = registry.Create(QStringLiteral("ISO13857"), nullptr, nullptr, nullptr);
    EXPECT_TRUE(dynamic_cast<CISO13857Dlg*>(made.get()));
}

TEST_F(ProtectiveStructure, ReadOnlyTabsCanBeLookedThroughNotChanged)
{
    CISO13857Dlg dialog(nullptr, nullptr);
    dialog.SetReadOnly(true);
    open(dialog);
    EXPECT_FALSE(child(upper(dialog), CISO13857_1Dlg::IdZoneHeight)->isEnabled());
    EXPECT_FALSE(child(lower(dialog), CISO13857_2Dlg::IdHole)->isEnabled());
    EXPECT_FALSE(child(dialog, CISO13857Dlg::IdImageButton)->isEnabled());
    EXPECT_TRUE(dialog.Tabs()->isEnabled());
    dialog.Tabs()->setCurrentIndex(1);
    EXPECT_EQ(dialog.Tabs()->currentWidget(), &lower(dialog));
}

TEST_F(ProtectiveStructure, AMissingFigureIsSaidAndLeavesItsPictureEmpty)
{
    const QString slotFigure = QDir(IAppInterface::instance()->GetImagePath()).filePath(QStringLiteral("EN-ABERTURAS-1.png"));
    ASSERT_TRUE(QFile::remove(slotFigure));
    CISO13857Dlg dialog(nullptr, nullptr);
    open(dialog);
    reachOver(dialog, 2000, 1400);
    host->boxes.clear();
    opening(upper(dialog), QStringLiteral("Slot"), 25);
    ASSERT_FALSE(host->boxes.empty());
    EXPECT_EQ(host->boxes.front().prompt, "Image file " + QDir::toNativeSeparators(slotFigure) + " not found");
    EXPECT_TRUE(child<CustomUICtrls::CStaticPicture>(upper(dialog), CISO13857Tab::IdOpeningTypeFigure)->IsEmpty());
    // The distance does not depend on the figure.
    EXPECT_TRUE(upper(dialog).GetResultText().endsWith("- Hand, hole Slot, a = 25 mm, ds = 850 mm"));
    const QImage composed = upper(dialog).GetComposedFigure();
    ASSERT_FALSE(composed.isNull());
    EXPECT_EQ(inkIn(composed, 2 * composed.height() / 3, composed.height()), 0);
}

TEST_F(ProtectiveStructure, FiguresThatCannotBeWrittenKeepTheDialogOpen)
{
    // The temporary folder's place is taken by a file: no figure can be written there.
    QFile blocker(host->tempFolder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    CISO13857Dlg dialog(nullptr, nullptr);
    open(dialog);
    reachOver(dialog, 2000, 1400);
    host->boxes.clear();
    dialog.OnOK();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(host->prompts(), std::vector<QString>{"ERROR: Failed to generate temporary images. Disk full?"});
    EXPECT_TRUE(dialog.GetResult().strPicture1.isEmpty());
}
