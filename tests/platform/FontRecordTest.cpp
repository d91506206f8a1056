#include "platform/CLogFont.h"
#include "platform/ColorRef.h"

#include <gtest/gtest.h>

namespace {
// Arial, character height 13 px, bold italic, default character set.
QByteArray arialBoldItalicRecord()
{
    return QByteArray::fromHex("f3ffffff" "00000000" "00000000" "00000000" "bc020000"
                               "01" "00" "00" "01" "00" "00" "00" "00"
                               "417269616c000000000000000000000000000000000000000000000000000000");
}
} // namespace

TEST(FontRecord, ReadsAndWritesTheRecordLiterally)
{
    const auto record = CLogFont::fromBytes(arialBoldItalicRecord());
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->lfHeight, -13);
    EXPECT_EQ(record->lfWeight, 700);
    EXPECT_EQ(record->lfItalic, 1);
    EXPECT_EQ(record->lfUnderline, 0);
    EXPECT_EQ(record->lfCharSet, CLogFont::DefaultCharSet);
    EXPECT_EQ(record->faceName(), QStringLiteral("Arial"));

    CLogFont built;
    built.lfHeight = -13;
    built.lfWeight = 700;
    built.lfItalic = 1;
    built.lfCharSet = CLogFont::DefaultCharSet;
    built.setFaceName(QStringLiteral("Arial"));
    EXPECT_EQ(built.toBytes(), arialBoldItalicRecord());
    EXPECT_EQ(built, *record);
}

TEST(FontRecord, KeepsEveryByteOfARecord)
{
    QByteArray bytes(CLogFont::RecordSize, '\0');
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char(0xA0 + i);
    EXPECT_EQ(CLogFont::fromBytes(bytes)->toBytes(), bytes);
    EXPECT_EQ(CLogFont::fromBytes(bytes)->lfOrientation, qint32(0xafaeadac));
    EXPECT_EQ(CLogFont::fromBytes(bytes)->lfPitchAndFamily, 0xBB);
}

TEST(FontRecord, RejectsRecordsOfTheWrongSize)
{
    for (int size : {0, 59, 61, 92}) {
        SCOPED_TRACE(size);
        EXPECT_FALSE(CLogFont::fromBytes(QByteArray(size, 'x')).has_value());
    }
}

TEST(FontRecord, FaceNamesAreCutToWhatTheRecordHolds)
{
    const QString longName = QStringLiteral("An Extremely Long Font Family Name Indeed");
    CLogFont narrow;
    narrow.setFaceName(longName);
    EXPECT_EQ(narrow.faceName(), longName.left(31));
    EXPECT_EQ(narrow.toBytes().at(CLogFont::RecordSize - 1), '\0');

    narrow.setFaceName(QStringLiteral("Caf\u00e9\u2122 \u4e2d"));
    EXPECT_EQ(narrow.faceName(), QStringLiteral("Caf\u00e9\u2122 ?"));
    EXPECT_EQ(narrow.toBytes().mid(28, 8), QByteArray("Caf\xe9\x99 ?\0", 8));

    CLogFont wide(CLogFont::FaceForm::WidePrefix);
    wide.setFaceName(longName);
    EXPECT_EQ(wide.faceName(), longName.left(16));
    wide.setFaceName(QStringLiteral("MS \u30b4\u30b7\u30c3\u30af"));
    const QByteArray bytes = wide.toBytes();
    EXPECT_EQ(bytes.mid(28, 4), QByteArray("M\0S\0", 4));
    EXPECT_EQ(bytes.mid(34, 2), QByteArray("\xb4\x30", 2));
    EXPECT_EQ(CLogFont::fromBytes(bytes, CLogFont::FaceForm::WidePrefix)->faceName(),
              QStringLiteral("MS \u30b4\u30b7\u30c3\u30af"));
}

TEST(FontRecord, ConvertsToAndFromQFont)
{
    const QFont font = CLogFont::fromBytes(arialBoldItalicRecord())->toQFont();
    EXPECT_EQ(font.family(), QStringLiteral("Arial"));
    EXPECT_DOUBLE_EQ(font.pointSizeF(), 9.75);
    EXPECT_EQ(font.weight(), QFont::Bold);
    EXPECT_TRUE(font.italic());
    EXPECT_FALSE(font.underline());

    CLogFont plain;
    plain.lfHeight = -32;
    plain.lfUnderline = 1;
    plain.lfStrikeOut = 1;
    EXPECT_DOUBLE_EQ(plain.toQFont(144).pointSizeF(), 16.0);
    EXPECT_EQ(plain.toQFont().weight(), QFont::Normal);
    EXPECT_TRUE(plain.toQFont().underline());
    EXPECT_TRUE(plain.toQFont().strikeOut());

    const CLogFont back = CLogFont::fromQFont(font);
    EXPECT_EQ(back.toBytes(), arialBoldItalicRecord());
    QFont pixels(QStringLiteral("Courier"));
    pixels.setPixelSize(20);
    EXPECT_EQ(CLogFont::fromQFont(pixels).lfHeight, -20);
}

// A font asked for smoothed glyphs keeps that request in its record, so that it is stored
// again as it was made.
TEST(FontRecord, AntialiasedQualityGoesToTheQFontAndBack)
{
    CLogFont record(CLogFont::FaceForm::WidePrefix);
    record.lfHeight = -40;
    record.lfWeight = 700;
    record.lfCharSet = CLogFont::DefaultCharSet;
    record.lfQuality = CLogFont::AntialiasedQuality;
    record.setFaceName(QStringLiteral("Arial"));
    const QFont font = record.toQFont();
    EXPECT_TRUE(font.styleStrategy() & QFont::PreferAntialias);
    EXPECT_EQ(CLogFont::fromQFont(font, CLogFont::DefaultDpi, CLogFont::FaceForm::WidePrefix).toBytes(),
              record.toBytes());

    record.lfQuality = 0;
    EXPECT_FALSE(record.toQFont().styleStrategy() & QFont::PreferAntialias);
    EXPECT_EQ(CLogFont::fromQFont(record.toQFont()).lfQuality, 0);
}

TEST(FontRecord, PositiveHeightIsTheCellAndGivesASmallerCharacter)
{
    CLogFont cell;
    cell.setFaceName(QStringLiteral("Arial"));
    cell.lfHeight = 48;
    CLogFont character = cell;
    character.lfHeight = -48;
    const qreal cellPoints = cell.toQFont().pointSizeF();
    EXPECT_LT(cellPoints, character.toQFont().pointSizeF());
    EXPECT_GT(cellPoints, character.toQFont().pointSizeF() * 0.6);
}

TEST(ColorRef, PacksRedInTheLowByte)
{
    const struct {
        int r, g, b;
        quint32 value;
    } cases[] = {
        {255, 0, 0, 0x000000FF},
        {0, 255, 0, 0x0000FF00},
        {0, 0, 255, 0x00FF0000},
        {0x12, 0x34, 0x56, 0x00563412},
        {0, 0, 0, 0},
        {255, 255, 255, 0x00FFFFFF},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(RGBValue(c.r, c.g, c.b), c.value);
        EXPECT_EQ(GetRValue(c.value), c.r);
        EXPECT_EQ(GetGValue(c.value), c.g);
        EXPECT_EQ(GetBValue(c.value), c.b);
        EXPECT_EQ(toQColor(c.value), QColor(c.r, c.g, c.b));
        EXPECT_EQ(fromQColor(QColor(c.r, c.g, c.b)), c.value);
    }
    EXPECT_EQ(toQColor(0xFF0000FF), QColor(Qt::red));
    EXPECT_EQ(fromQColor(QColor::fromHsv(120, 255, 255)), 0x0000FF00u);
}
