#include "PLPagesTestHost.h"

#include "controls/CSpellCheckEdit.h"
#include "controls/CStaticPicture.h"
#include "controls/IPictureSources.h"
#include "plcalc/BElement.h"
#include "plcalc/pages/CElementDocDlg.h"
#include "platform/MessageBoxStyles.h"
#include "serialization/CPicture.h"

#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

using namespace PerformanceLevelCalculation;

namespace {

// Picture files and a clipboard bitmap from the test's script.
class ScriptedPictureSources : public CustomUICtrls::IPictureSources
{
public:
    QString fileToOpen;
    QImage clipboard;

    QString AskPictureToOpen(QWidget*, const QString&, const QString&) override { return fileToOpen; }
    QString AskPictureToSave(QWidget*, const QString&) override { return {}; }
    QImage ClipboardBitmap() const override { return clipboard; }
    int SearchWebImage(QWidget*, QImage&) override { return 0; }
    int AcquireVideoFrame(QWidget*, const QString&, QString&, CPicture&) override { return 0; }
    QString GetLastUsedImageFolder() const override { return {}; }
    void SetLastUsedImageFolder(const QString&) override {}
};

QImage filled(const QColor& colour)
{
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

bool holdsColour(const BElement& element, const QColor& colour)
{
    return element.GetPicture() && element.GetPicture()->IsBitmap() &&
           element.GetPicture()->GetBitmap().pixelColor(0, 0) == colour;
}

class ElementDocPage : public ::testing::Test
{
protected:
    ElementDocPage()
    {
        app.texts[{QStringLiteral("PL_UI"), QStringLiteral("ERROR_IMAGELOAD")}] = QStringLiteral("No picture");
        app.texts[{QStringLiteral("PL_UI"), QStringLiteral("ERROR_NOIMGONCLIPBOARD")}] = QStringLiteral("No bitmap");
        element.SetName(QStringLiteral("B1"));
        element.SetReference(QStringLiteral("X1"));
        element.SetManufacturer(QStringLiteral("ACME"));
        element.SetTechnology(6);
    }

    // A page on the element, shown alone, with the scripted sources.
    std::unique_ptr<CElementDocDlg> openPage()
    {
        auto page = std::make_unique<CElementDocDlg>(1, &element, nullptr, 1);
        page->SetPictureSources(&sources);
        page->show();
        return page;
    }

    PLPagesTestHost app;
    ScriptedPictureSources sources;
    BElement element;
};

TEST_F(ElementDocPage, FieldsGoIntoTheElement)
{
    auto page = openPage();
    EXPECT_EQ(page->windowTitle(), QStringLiteral("Element Information"));
    EXPECT_EQ(ShownText(page.get(), 1083), QStringLiteral("B1"));
    auto* technology = Ctrl<QComboBox>(page.get(), 1082);
    EXPECT_EQ(technology->currentText(), QStringLiteral("Electromechanical"));

    Ctrl<QLineEdit>(page.get(), 1083)->setText(QStringLiteral("B2"));
    Ctrl<CustomUICtrls::CSpellCheckEdit>(page.get(), 1317)->setPlainText(QStringLiteral("door switch"));
    Ctrl<QLineEdit>(page.get(), 1146)->setText(QStringLiteral("X2"));
    Ctrl<QLineEdit>(page.get(), 1147)->setText(QStringLiteral("Maker"));
    technology->setCurrentIndex(technology->findData(1));
    EXPECT_EQ(element.GetName(), QStringLiteral("B2"));
    EXPECT_EQ(element.GetDocumentation(), QStringLiteral("door switch"));
    EXPECT_EQ(element.GetReference(), QStringLiteral("X2"));
    EXPECT_EQ(element.GetManufacturer(), QStringLiteral("Maker"));
    EXPECT_EQ(element.GetTechnology(), 1);
}

TEST_F(ElementDocPage, PictureFromAFileIsTakenOnlyWhenItIsABitmap)
{
    QTemporaryDir folder;
    const QString png = folder.filePath(QStringLiteral("red.png"));
    ASSERT_TRUE(filled(Qt::red).save(png));
    const QString damaged = folder.filePath(QStringLiteral("damaged.png"));
    QFile file(damaged);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("no picture");
    file.close();

    auto page = openPage();
    EXPECT_FALSE(Ctrl<QPushButton>(page.get(), 1119)->isEnabled()); // nothing to remove
    sources.fileToOpen = png;
    Ctrl<QPushButton>(page.get(), 1120)->click();
    EXPECT_TRUE(holdsColour(element, Qt::red));
    EXPECT_FALSE(Ctrl<CustomUICtrls::CStaticPicture>(page.get(), 1117)->IsEmpty());
    EXPECT_TRUE(Ctrl<QPushButton>(page.get(), 1119)->isEnabled());
    EXPECT_TRUE(app.boxes.empty());

    sources.fileToOpen = damaged;
    Ctrl<QPushButton>(page.get(), 1120)->click();
    EXPECT_TRUE(holdsColour(element, Qt::red));
    EXPECT_EQ(app.prompts(), std::vector<QString>{QStringLiteral("No picture")});

    sources.fileToOpen.clear(); // cancelled
    Ctrl<QPushButton>(page.get(), 1120)->click();
    EXPECT_EQ(app.boxes.size(), 1u);

    Ctrl<QPushButton>(page.get(), 1119)->click();
    EXPECT_EQ(element.GetPicture(), nullptr);
    EXPECT_TRUE(Ctrl<CustomUICtrls::CStaticPicture>(page.get(), 1117)->IsEmpty());
}

TEST_F(ElementDocPage, PasteTakesTheClipboardBitmap)
{
    auto page = openPage();
    auto* paste = Ctrl<QPushButton>(page.get(), 1121);
    EXPECT_FALSE(paste->isEnabled());
    // Pressed while the clipboard holds nothing (it was emptied after the last check).
    paste->setEnabled(true);
    paste->click();
    EXPECT_EQ(app.prompts(), std::vector<QString>{QStringLiteral("No bitmap")});
    EXPECT_EQ(element.GetPicture(), nullptr);

    sources.clipboard = filled(Qt::blue);
    QEvent activated(QEvent::ActivationChange);
    QApplication::sendEvent(page.get(), &activated);
    EXPECT_TRUE(paste->isEnabled());
    paste->click();
    EXPECT_TRUE(holdsColour(element, Qt::blue));
    EXPECT_EQ(app.boxes.size(), 1u);
}

TEST_F(ElementDocPage, WebSearchAsksTheHostWithManufacturerAndReference)
{
    {
        auto page = openPage();
        EXPECT_FALSE(Ctrl<QPushButton>(page.get(), 3140)->isVisible()); // no search key
    }
    app.searchKey = QStringLiteral("key");
    app.searchEngine = QStringLiteral("engine");
    element.SetManufacturer(QString());
    auto page = openPage();
    QStringList queries;
    page->SetWebImageSearch([&queries](QWidget*, const QString& query, QImage& chosen) {
        queries << query;
        chosen = filled(Qt::green);
        return true;
    });
    auto* search = Ctrl<QPushButton>(page.get(), 3140);
    EXPECT_TRUE(search->isVisible());
    search->click();
    EXPECT_EQ(queries, QStringList{QStringLiteral(" X1")});
    EXPECT_TRUE(holdsColour(element, Qt::green));

    page->SetWebImageSearch([](QWidget*, const QString&, QImage&) { return false; });
    search->click();
    EXPECT_TRUE(holdsColour(element, Qt::green));
    EXPECT_TRUE(app.boxes.empty());
}

TEST_F(ElementDocPage, WithoutEditRightsThePictureButtonsAreDisabled)
{
    app.searchKey = QStringLiteral("key");
    app.searchEngine = QStringLiteral("engine");
    app.canEdit = false;
    const QImage red = filled(Qt::red);
    element.SetPicture(&red);
    sources.clipboard = filled(Qt::blue);
    auto page = openPage();
    for (int id : {1119, 1121, 3140, 1120})
        EXPECT_FALSE(Ctrl<QPushButton>(page.get(), id)->isEnabled()) << id;
}

TEST_F(ElementDocPage, ReadOnlyPageChangesNothing)
{
    const QImage red = filled(Qt::red);
    element.SetPicture(&red);
    sources.clipboard = filled(Qt::blue);
    auto page = std::make_unique<CElementDocDlg>(1, &element, nullptr, 1);
    page->SetPictureSources(&sources);
    page->SetEditAllowed(false);
    page->show();
    const BElement before(element);
    Ctrl<QLineEdit>(page.get(), 1083)->setText(QStringLiteral("B2"));
    Ctrl<CustomUICtrls::CSpellCheckEdit>(page.get(), 1317)->setPlainText(QStringLiteral("text"));
    Ctrl<QComboBox>(page.get(), 1082)->setCurrentIndex(0);
    for (int id : {1119, 1121, 1120})
        Ctrl<QPushButton>(page.get(), id)->click();
    EXPECT_TRUE(element == before);
    EXPECT_EQ(element.GetDocumentation(), QString());
    EXPECT_EQ(element.GetTechnology(), 6);
    EXPECT_TRUE(holdsColour(element, Qt::red));
    EXPECT_TRUE(Ctrl<QLineEdit>(page.get(), 1083)->isReadOnly());
}

TEST_F(ElementDocPage, AsATabOfAHostDialog)
{
    QDialog host;
    auto* tabs = new QTabWidget(&host);
    auto* page = new CElementDocDlg(0, &element, nullptr, 1);
    page->SetPictureSources(&sources);
    page->Create(tabs);
    tabs->addTab(page, QStringLiteral("Element"));
    host.show();
    EXPECT_FALSE(Ctrl<QPushButton>(page, MsgBox::IDOK)->isVisible());
    Ctrl<QLineEdit>(page, 1146)->setText(QStringLiteral("X9"));
    EXPECT_EQ(element.GetReference(), QStringLiteral("X9"));
    EXPECT_EQ(CElementDocDlg::GetResourceIDD(), 1023);
    EXPECT_EQ(CElementDocDlg::GetIconResId(), 1040);
}

} // namespace
