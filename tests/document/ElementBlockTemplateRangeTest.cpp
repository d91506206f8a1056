#include "document/CMovrekDoc.h"

#include "ElementTemplateScene.h"
#include "TestData.h"

#include <QtEndian>

#include <gtest/gtest.h>

#include <climits>

using namespace LayoutMatrixSpace;
using namespace ElementSceneFixture;

namespace {

const QString InvalidTemplate = QStringLiteral("ERROR: Template file is not a valid template file.");

// The header: magic, view width and height, then the block's rectangle as left, top, right, bottom.
constexpr qsizetype ViewWidthField = 4;
constexpr qsizetype RectBottomField = 24;

struct ElementBlockRange : ElementTemplateFixture
{
    // The layout's element and link counts, which a refused block must leave as they were.
    std::pair<size_t, size_t> counts() const
    {
        return {document.GetLayoutElementLst().size(), document.GetLayoutLinkLst().size()};
    }
};

} // namespace

// The fuzz program's input from seed 91684 of the element block template reader (bytes kept in
// tests/data/fuzz): an element's box ends at the int limit, which placing its label overflowed.
TEST_F(ElementBlockRange, AnElementBeyondThePageIsRefusedWithTheReadersError)
{
    input(101, QStringLiteral("Door"));
    const auto before = counts();
    EXPECT_EQ(document.LoadElementBlockTemplate(testDataPath(QStringLiteral("fuzz/element-block-template-91684.bel")),
                                                &s.view, {}, QPoint(1110, 2220)),
              0);
    EXPECT_EQ(counts(), before);
    ASSERT_EQ(app.boxes.size(), 1u);
    EXPECT_TRUE(app.boxes[0].prompt.contains(QStringLiteral("outside the layout's range"))) << qPrintable(app.boxes[0].prompt);
}

TEST_F(ElementBlockRange, AHeaderBeyondThePageIsRefused)
{
    CLayoutInputElement& door = input(101, QStringLiteral("Door"));
    ASSERT_EQ(document.SaveElementBlockTemplate(path("block.bel"), QSize(2100, 2970), QRect(0, 0, 40, 30), nullptr, {&door}),
              1);
    const QByteArray good = fileBytes(path("block.bel"));
    const auto before = counts();
    const struct
    {
        const char* label;
        qsizetype field;
        qint32 value;
    } cases[] = {
        {"view wider than any page", ViewWidthField, INT_MAX},
        {"block's bottom at the int limit", RectBottomField, INT_MAX},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        QByteArray bytes = good;
        qToLittleEndian(c.value, bytes.data() + c.field);
        ASSERT_TRUE(overwriteFile(path("bad.bel"), bytes));
        app.boxes.clear();
        EXPECT_EQ(document.LoadElementBlockTemplate(path("bad.bel"), &s.view, {}, QPoint(1110, 2220)), 0);
        EXPECT_EQ(app.prompts(), std::vector<QString>{InvalidTemplate});
        EXPECT_EQ(counts(), before);
    }
    app.boxes.clear();
    EXPECT_EQ(document.LoadElementBlockTemplate(path("block.bel"), &s.view, {}, QPoint(1110, 2220)), 1);
    EXPECT_TRUE(app.boxes.empty());
}
