#include "PictureSamples.h"
#include "RecordingApp.h"
#include "RiskRecordTestSupport.h"
#include "ScopedClockAndGuids.h"

#include "riskdata/MCValidationData.h"
#include "serialization/CEnBitmap.h"
#include "serialization/ImageUtils.h"

using namespace RisksAssessmentSpace;
using namespace RiskRecordTest;

namespace {

const QDateTime SomeDate = QDateTime::fromSecsSinceEpoch(1700000000);

// A red pixel over a transparent one: copies keep red and turn the transparent one white.
QImage halfTransparent()
{
    QImage image(2, 1, QImage::Format_ARGB32);
    image.setPixelColor(0, 0, Qt::red);
    image.setPixelColor(1, 0, Qt::transparent);
    return image;
}

CResponsibleData person(const QString& name, bool signed_)
{
    CResponsibleData p;
    p.setCompany(QStringLiteral("Acme"));
    p.setDepartment(QStringLiteral("Safety"));
    p.setName(name);
    p.setMail(QStringLiteral("a@acme.test"));
    if (signed_) {
        const QImage signature = testBitmap(5, 2);
        EXPECT_EQ(p.setSignature(&signature), 1);
    }
    return p;
}

MCValidationData fullRecord()
{
    MCValidationData record;
    record.setDesc(QStringLiteral("Door interlock tested"));
    record.setDescGap(QStringLiteral("Second door pending"));
    record.setDate(SomeDate);
    record.setStatus(2);
    record.setValInfoIsOwn(0);
    record.setDateDefault(0);
    const QImage first = testBitmap(4, 3);
    const QImage second = testBitmap(2, 6);
    EXPECT_EQ(record.setMCPic1(&first), 1);
    EXPECT_EQ(record.setMCPic2(second), 1);
    record.setResponsible(person(QStringLiteral("Ada"), true));
    return record;
}

void expectSamePerson(const CResponsibleData& read, const CResponsibleData& written)
{
    EXPECT_EQ(read.getCompany(), written.getCompany());
    EXPECT_EQ(read.getDepartment(), written.getDepartment());
    EXPECT_EQ(read.getName(), written.getName());
    EXPECT_EQ(read.getMail(), written.getMail());
    EXPECT_TRUE(samePixels(*read.getSignature(), *written.getSignature()));
}

// Every field but the person.
void expectSameRecord(const MCValidationData& read, const MCValidationData& written)
{
    EXPECT_EQ(read.getDesc(), written.getDesc());
    EXPECT_EQ(read.getDescGap(), written.getDescGap());
    EXPECT_EQ(read.getDate(), written.getDate());
    EXPECT_EQ(read.getStatus(), written.getStatus());
    EXPECT_EQ(read.isValInfoIsOwn(), written.isValInfoIsOwn());
    EXPECT_EQ(read.isDateDefault(), written.isDateDefault());
    EXPECT_TRUE(samePixels(*read.getMCPic1(), *written.getMCPic1()));
    EXPECT_TRUE(samePixels(*read.getMCPic2(), *written.getMCPic2()));
}

} // namespace

TEST(ValidationRecord, EnhancedBitmapCopiesOntoItsBackgroundAndTurns)
{
    CEnBitmap bitmap(0x00FFFFFF);
    EXPECT_EQ(bitmap.RotateCW90(), 0);
    EXPECT_EQ(bitmap.CopyImage(QImage()), 0);
    ASSERT_EQ(bitmap.CopyImage(halfTransparent()), 1);
    EXPECT_EQ(bitmap.GetBitmap().pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(bitmap.GetBitmap().pixelColor(1, 0), QColor(Qt::white));
    // 2 x 1 turned clockwise: red, the left pixel, goes to the top.
    ASSERT_EQ(bitmap.RotateCW90(), 1);
    EXPECT_EQ(bitmap.GetBitmap().size(), QSize(1, 2));
    EXPECT_EQ(bitmap.GetBitmap().pixelColor(0, 0), QColor(Qt::red));
    ASSERT_EQ(bitmap.RotateCCW90(), 1);
    ASSERT_EQ(bitmap.RotateCCW90(), 1);
    EXPECT_EQ(bitmap.GetBitmap().pixelColor(0, 1), QColor(Qt::red));
    EXPECT_FALSE(bitmap.Detach().isNull());
    EXPECT_TRUE(bitmap.GetBitmap().isNull());
}

TEST(ValidationRecord, StatusTexts)
{
    RecordingApp app;
    app.texts.insert({QStringLiteral("RODEDEZAV_UI"), QStringLiteral("LABEL_PASS")}, QStringLiteral("Bestanden"));
    const struct
    {
        int kind;
        int status;
        const char* text;
    } cases[] = {
        {0, 0, "Not Tested"},  {0, 1, "Bestanden"},   {0, 2, "Fail"}, {0, 3, ""},
        {1, 0, "Not Implemented"}, {1, 1, "Implemented"}, {1, 2, ""}, {5, 1, "Implemented"},
    };
    MCValidationData record;
    for (const auto& c : cases) {
        record.setStatus(c.status);
        EXPECT_EQ(record.getStatusString(c.kind), QString::fromUtf8(c.text)) << c.kind << " " << c.status;
    }
}

TEST(ValidationRecord, DefaultsAndClear)
{
    const QDateTime now = QDateTime::fromSecsSinceEpoch(1600000000);
    const ScopedClockAndGuids clock(now);
    MCValidationData record;
    EXPECT_EQ(record.getDate(), now);
    EXPECT_EQ(record.getStatus(), 0);
    EXPECT_EQ(record.isValInfoIsOwn(), 1);
    EXPECT_EQ(record.isDateDefault(), 1);
    EXPECT_EQ(record.GetImageCount(), 0);

    MCValidationData kept = fullRecord();
    kept.Clear(1);
    EXPECT_EQ(kept.getDesc(), fullRecord().getDesc());
    EXPECT_EQ(kept.getDate(), SomeDate);
    EXPECT_EQ(kept.getStatus(), 2);
    EXPECT_EQ(kept.GetImageCount(), 2);
    EXPECT_EQ(kept.isValInfoIsOwn(), 1);
    EXPECT_EQ(kept.isDateDefault(), 1);
    EXPECT_TRUE(kept.getResponsible()->getName().isEmpty());
    EXPECT_FALSE(kept.getResponsible()->HasSignature());

    MCValidationData reset = fullRecord();
    reset.Clear(0);
    EXPECT_TRUE(reset.getDesc().isEmpty());
    EXPECT_TRUE(reset.getDescGap().isEmpty());
    EXPECT_EQ(reset.getDate(), now);
    EXPECT_EQ(reset.getStatus(), 0);
    EXPECT_EQ(reset.GetImageCount(), 0);
}

TEST(ValidationRecord, PictureSetters)
{
    MCValidationData record = fullRecord();
    // A null bitmap keeps the picture; a null image pointer removes it.
    EXPECT_EQ(record.setMCPic1(QImage()), 0);
    EXPECT_EQ(record.HasMCPic1Picture(), 1);
    EXPECT_EQ(record.setMCPic1(nullptr), 0);
    EXPECT_EQ(record.HasMCPic1Picture(), 0);
    const QImage empty;
    EXPECT_EQ(record.setMCPic2(&empty), 0);
    EXPECT_EQ(record.GetImageCount(), 0);

    const QImage image = halfTransparent();
    ASSERT_EQ(record.setMCPic2(&image), 1);
    EXPECT_EQ(record.getMCPic2()->pixelColor(1, 0), QColor(Qt::white));
    EXPECT_EQ(record.deleteMCPic2(), 1);
    EXPECT_EQ(record.HasMCPic2Picture(), 0);

    CResponsibleData p = person(QStringLiteral("Bo"), true);
    EXPECT_EQ(p.setSignature(QImage()), 0);
    EXPECT_EQ(p.HasSignature(), 1);
    EXPECT_EQ(p.deleteSignature(), 1);
    EXPECT_EQ(p.HasSignature(), 0);
}

// The record's own person travels with every copy, so a copied measure keeps who signed it.
TEST(ValidationRecord, CopiesKeepEverythingWithTheirOwnPictures)
{
    const MCValidationData source = fullRecord();
    MCValidationData copy(source);
    MCValidationData assigned;
    assigned.setResponsible(person(QStringLiteral("Other"), false));
    assigned = source;
    for (const MCValidationData* target : {&copy, &assigned}) {
        expectSameRecord(*target, source);
        expectSamePerson(*target->getResponsible(), *source.getResponsible());
        EXPECT_NE(target->getMCPic1()->constBits(), source.getMCPic1()->constBits());
    }
    assigned = assigned;
    expectSameRecord(assigned, source);

    CResponsibleData signer = person(QStringLiteral("Cy"), true);
    CResponsibleData other(signer);
    signer.Clear();
    EXPECT_EQ(other.getName(), QStringLiteral("Cy"));
    EXPECT_EQ(other.HasSignature(), 1);
}

TEST(ValidationRecord, PersonArchiveForm)
{
    CResponsibleData unsigned_ = person(QStringLiteral("Di"), false);
    const QByteArray texts = hexBytes("fffeff04 41006300 6d006500 fffeff06 53006100 66006500 74007900 fffeff02 44006900")
        + hexBytes("fffeff0b 61004000 61006300 6d006500 2e007400 65007300 7400");
    EXPECT_EQ(store(unsigned_).toHex(' '), (texts + hexBytes("00000000")).toHex(' '));

    const CResponsibleData signer = person(QStringLiteral("Di"), true);
    CResponsibleData read = person(QStringLiteral("Old"), true);
    CResponsibleData copy(signer);
    const QByteArray bytes = store(copy);
    load(bytes, read);
    expectSamePerson(read, signer);
    // The signature is the flag 1, the PNG's length and the PNG itself.
    QByteArray png;
    ASSERT_TRUE(SaveImageToBytes(*signer.getSignature(), png, "PNG"));
    const QByteArray signature = storedBytes([&](CArchive& ar) { ar << qint32(1) << qint32(png.size()); }) + png;
    EXPECT_EQ(bytes.mid(texts.size()), signature);
    // Bytes that are no picture leave no signature; a person without signature loads none.
    load(texts + hexBytes("01000000 03000000 616263"), read);
    EXPECT_EQ(read.HasSignature(), 0);
    load(store(unsigned_), read);
    EXPECT_EQ(read.HasSignature(), 0);
}

// From 1.102 the record carries its own person after the date-default flag; older files
// have none, and reading them leaves the person as it is.
TEST(ValidationRecord, ArchiveRoundTripCarriesTheOwnPersonFrom1_102)
{
    MCValidationData written = fullRecord();
    const QByteArray bytes = store(written, CurrentVersion);
    MCValidationData read;
    load(bytes, read, CurrentVersion);
    expectSameRecord(read, written);
    expectSamePerson(*read.getResponsible(), *written.getResponsible());

    const QByteArray personBytes = store(*written.getResponsible());
    ASSERT_TRUE(bytes.endsWith(personBytes));
    MCValidationData older;
    older.setResponsible(person(QStringLiteral("Reader"), false));
    load(bytes.left(bytes.size() - personBytes.size()), older, Version(101));
    expectSameRecord(older, written);
    EXPECT_EQ(older.getResponsible()->getName(), QStringLiteral("Reader"));
}

namespace {

// The schema-1 fields of a record: description, date, own-person flag 0 and two pictures.
QByteArray schemaOneFields(const MCValidationData& source)
{
    return storedBytes([&](CArchive& ar) {
        ar << source.getDesc() << SomeDate << qint32(0);
        for (const QImage* image : {source.getMCPic1(), source.getMCPic2()}) {
            QByteArray png;
            EXPECT_TRUE(SaveImageToBytes(*image, png, "PNG"));
            ar << qint32(1) << qint32(png.size());
            ar.Write(png.constData(), png.size());
        }
    });
}

} // namespace

// Files before 1.96 hold no class record and the fields of schema 1; later files say
// their schema, which decides how many of the later fields follow.
TEST(ValidationRecord, OlderForms)
{
    const MCValidationData source = fullRecord();
    MCValidationData read;
    load(schemaOneFields(source), read, Version(95));
    EXPECT_EQ(read.getDesc(), source.getDesc());
    EXPECT_EQ(read.getDate(), SomeDate);
    EXPECT_EQ(read.isValInfoIsOwn(), 0);
    EXPECT_EQ(read.GetImageCount(), 2);
    EXPECT_EQ(read.getStatus(), 0);
    EXPECT_TRUE(read.getDescGap().isEmpty());
    EXPECT_EQ(read.isDateDefault(), 1);

    for (quint16 schema = 1; schema <= 4; ++schema) {
        QByteArray bytes = classRecord("MCValidationData", schema) + schemaOneFields(source);
        bytes += storedBytes([&](CArchive& ar) {
            if (schema >= 2)
                ar << qint32(2);
            if (schema >= 3)
                ar << source.getDescGap();
            if (schema >= 4)
                ar << qint32(0);
        });
        MCValidationData later;
        load(bytes, later, Version(96));
        EXPECT_EQ(later.getDesc(), source.getDesc()) << schema;
        EXPECT_EQ(later.GetImageCount(), 2) << schema;
        EXPECT_EQ(later.getStatus(), schema >= 2 ? 2 : 0) << schema;
        EXPECT_EQ(later.getDescGap(), schema >= 3 ? source.getDescGap() : QString()) << schema;
        EXPECT_EQ(later.isDateDefault(), schema >= 4 ? 0 : 1) << schema;
    }
}

// The person of the record is kept by the XML form, its signature as a picture file.
TEST(ValidationRecord, XmlRoundTrip)
{
    XmlFile file;
    MCValidationData written = fullRecord();
    MCValidationData read;
    ASSERT_TRUE(file.roundTrip(written, read));
    expectSameRecord(read, written);
    expectSamePerson(*read.getResponsible(), *written.getResponsible());
}
