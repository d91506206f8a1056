#include "ArchiveBytes.h"
#include "ArchiveLimitCases.h"
#include "AuditSamples.h"
#include "MetafileBytes.h"

#include "serialization/ImageUtils.h"

#include <gtest/gtest.h>

namespace {

using namespace Audit;

template <class T>
QByteArray storedForm(const T& object)
{
    return storedBytes([&](CArchive& ar) { const_cast<T&>(object).Serialize(ar); });
}

template <class T>
void readInto(T& object, const QByteArray& bytes)
{
    loadBytes(bytes, [&](CArchive& ar) {
        object.Serialize(ar);
        return 0;
    });
}

QString hexOf(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toHex(' '));
}

// "Criterio" C, colour, Q, A, two dates, R; the comment N only from schema 2; cost 2.5,
// completed, personnel access.
const char* const CriterioHead = "ffff %1 0800 43726974657269 6f"
                                 " fffeff01 4300  33221100  fffeff01 5100  fffeff01 4100"
                                 " 00f15365 00000000  80425565 00000000  fffeff01 5200";
const char* const CriterioComment = " fffeff01 4e00";
const char* const CriterioTail = " 00000000 00000440  01000000  00000000";

QByteArray criterioBytes(int schema)
{
    const QString head = QString::fromLatin1(CriterioHead).arg(schema == 1 ? "0100" : "0200");
    return hexBytes(head.toLatin1() + (schema >= 2 ? CriterioComment : "") + CriterioTail);
}

Criterio criterioSample()
{
    Criterio criterio;
    criterio.setCriterio(QStringLiteral("C"));
    criterio.setColor(0x00112233u);
    criterio.setDesc(QStringLiteral("Q"));
    criterio.setPrioridad(QStringLiteral("A"));
    criterio.setFechaI(AuditSamples::at(1700000000));
    criterio.setFechaF(AuditSamples::at(1700086400));
    criterio.setResponsable(QStringLiteral("R"));
    criterio.setComment(QStringLiteral("N"));
    criterio.setCoste(2.5);
    criterio.setEstado(1);
    return criterio;
}

// "CAuditMachine" M, X, 7; the comment N from schema 2.
QByteArray machineHead(int schema)
{
    QByteArray hex = QByteArray("ffff 0") + char('0' + schema)
        + "00 0d00 4341756469744d616368696e65  fffeff01 4d00  fffeff01 5800  fffeff01 3700";
    if (schema >= 2)
        hex += " fffeff01 4e00";
    return hexBytes(hex);
}

// From schema 3 two empty pictures; then the answers.
QByteArray machineBytes(int schema, const char* answers = "00000000")
{
    return machineHead(schema) + hexBytes(schema >= 3 ? "00000000 00000000" : "") + hexBytes(answers);
}

TEST(AuditArchiveTest, CriterioIsStoredWithItsNewestSchemaAndReadAtBoth)
{
    EXPECT_EQ(hexOf(storedForm(criterioSample())), hexOf(criterioBytes(2)));

    for (int schema : {1, 2}) {
        SCOPED_TRACE(schema);
        Criterio read;
        read.setComment(QStringLiteral("earlier"));
        readInto(read, criterioBytes(schema));
        EXPECT_EQ(read.getCriterio(), "C");
        EXPECT_EQ(read.getColor(), 0x00112233u);
        EXPECT_EQ(read.getDesc(), "Q");
        EXPECT_EQ(read.getPrioridad(), "A");
        EXPECT_EQ(read.getFechaI(), AuditSamples::at(1700000000));
        EXPECT_EQ(read.getFechaF(), AuditSamples::at(1700086400));
        EXPECT_EQ(read.getResponsable(), "R");
        EXPECT_EQ(read.getComment(), schema == 1 ? QString() : QStringLiteral("N"));
        EXPECT_EQ(read.getCoste(), 2.5);
        EXPECT_EQ(read.getEstado(), 1);
        EXPECT_EQ(read.getPersonnelAccess(), 0);
    }
}

TEST(AuditArchiveTest, MachineIsStoredWithItsNewestSchemaAndReadAtEach)
{
    CAuditMachine machine(QStringLiteral("M"), QStringLiteral("X"), QStringLiteral("7"));
    machine.SetComment(QStringLiteral("N"));
    EXPECT_EQ(hexOf(storedForm(machine)), hexOf(machineBytes(3)));

    for (int schema : {1, 2, 3}) {
        SCOPED_TRACE(schema);
        CAuditMachine read = *AuditSamples::Machine(QStringLiteral("earlier"));
        readInto(read, machineBytes(schema));
        EXPECT_EQ(read.GetName(), "M");
        EXPECT_EQ(read.GetModel(), "X");
        EXPECT_EQ(read.GetSerial(), "7");
        EXPECT_EQ(read.GetComment(), schema == 1 ? QString() : QStringLiteral("N"));
        EXPECT_EQ(read.getMachinePic1Handle(), nullptr);
        EXPECT_EQ(read.getMachinePic2Handle(), nullptr);
        EXPECT_TRUE(read.GetListOfCriterios().empty());
    }
}

TEST(AuditArchiveTest, MachineAnswersFollowTheirCount)
{
    const Criterio answer = criterioSample();
    CAuditMachine machine(QStringLiteral("M"), QStringLiteral("X"), QStringLiteral("7"));
    machine.SetComment(QStringLiteral("N"));
    machine.AddCriterios({const_cast<Criterio*>(&answer)});
    const QByteArray expected = machineBytes(3, "01000000") + criterioBytes(2);
    ASSERT_EQ(hexOf(storedForm(machine)), hexOf(expected));

    CAuditMachine read;
    readInto(read, expected);
    ASSERT_EQ(read.GetListOfCriterios().size(), 1u);
    EXPECT_EQ(storedForm(**read.GetListOfCriterios().begin()), criterioBytes(2));
}

// A picture that is no bitmap is stored as none.
TEST(AuditArchiveTest, MachinePicturesArePngFilesBehindAFlag)
{
    CAuditMachine machine(QStringLiteral("M"), QStringLiteral("X"), QStringLiteral("7"));
    machine.SetComment(QStringLiteral("N"));
    ASSERT_TRUE(machine.getMachinePic1()->CreateFromEnhMetafile(enhancedMetafile(corners(0, 0, 99, 99), corners(0, 0, 2000, 2000))));
    machine.getMachinePic2()->CreateFromTrueColorBitmap(testBitmap());
    QByteArray png;
    ASSERT_TRUE(SaveImageToBytes(testBitmap(), png, "PNG"));
    const QByteArray head = machineHead(3);
    const QByteArray stored = storedForm(machine);
    const QByteArray pictures = storedBytes([&](CArchive& ar) { ar << quint32(0) << quint32(1) << quint32(png.size()); })
        + png;
    EXPECT_EQ(hexOf(stored), hexOf(head + pictures + hexBytes("00000000")));

    CAuditMachine read;
    readInto(read, stored);
    EXPECT_EQ(read.getMachinePic1Handle(), nullptr);
    ASSERT_TRUE(read.getMachinePic2()->IsBitmap());
    EXPECT_TRUE(samePixels(read.getMachinePic2()->GetBitmap(), testBitmap()));
}

// Bytes that are no picture, or none, leave the picture empty and the reading goes on.
TEST(AuditArchiveTest, PictureBytesThatDoNotDecodeLeaveThePictureEmpty)
{
    const QByteArray head = machineHead(3);
    for (const char* pictures : {"01000000 03000000 616263  00000000", "01000000 00000000  00000000"}) {
        SCOPED_TRACE(pictures);
        CAuditMachine read = *AuditSamples::Machine(QStringLiteral("earlier"));
        readInto(read, head + hexBytes(pictures) + hexBytes("00000000"));
        EXPECT_EQ(read.getMachinePic1Handle(), nullptr);
        EXPECT_EQ(read.GetName(), "M");
    }
}

// The version is not stored and stays what the object held.
TEST(AuditArchiveTest, EmptyTemplateIsItsClassRecordAndThreeZeroCounts)
{
    const QByteArray empty = hexBytes("ffff 0100 0d00 417564697454656d706c617465  00000000 00000000 00000000");
    EXPECT_EQ(hexOf(storedForm(AuditTemplate())), hexOf(empty));

    AuditTemplate read = AuditSamples::Template();
    read.setVersion(0x00020003u);
    readInto(read, empty);
    EXPECT_EQ(read, AuditTemplate());
    EXPECT_EQ(read.getVersion(), 0x00020003u);
    EXPECT_EQ(AuditTemplate().getVersion(), 0x00010000u);
}

TEST(AuditArchiveTest, FirstScoreCarriesTheClassRecordAndLaterOnesReferToIt)
{
    Score first(QStringLiteral("S"), 1.0f, 0.5f, 0xFFu, QString());
    Score second(QStringLiteral("T"), 2.0f, 0.0f, 0xFF00u, QStringLiteral("D"));
    AuditTemplate scores;
    scores.setScores({&first, &second});
    const QByteArray expected = hexBytes("ffff 0100 0d00 417564697454656d706c617465  02000000"
                                         " ffff 0100 0500 53636f7265 fffeff01 5300 0000803f 0000003f ff000000 fffeff00"
                                         " 0280 fffeff01 5400 00000040 00000000 00ff0000 fffeff01 4400"
                                         " 00000000 00000000");
    EXPECT_EQ(hexOf(storedForm(scores)), hexOf(expected));

    AuditTemplate read;
    readInto(read, expected);
    EXPECT_EQ(read, scores);
}

TEST(AuditArchiveTest, AuditDataReadBackIsWrittenAgainByteForByte)
{
    CAuditDoc audit(1.0);
    AuditSamples::Fill(audit);
    const QByteArray stored = storedForm(audit);
    ASSERT_TRUE(stored.startsWith(hexBytes("ffff 0100 0900 434175646974446f63 ffff 0100 0d00")));

    CAuditDoc read(1.0);
    readInto(read, stored);
    EXPECT_EQ(*read.getAuditTemplate(), AuditSamples::Template());
    const std::list<CAuditMachine*> machines = read.getMachines();
    ASSERT_EQ(machines.size(), 2u);
    EXPECT_EQ(machines.front()->GetName(), "Press");
    EXPECT_EQ(machines.back()->GetListOfCriterios().size(), 2u);
    EXPECT_TRUE(samePixels(machines.back()->getMachinePic1()->GetBitmap(), testBitmap()));
    EXPECT_EQ(read.getMachine(), nullptr);
    EXPECT_EQ(hexOf(storedForm(read)), hexOf(stored));
}

TEST(AuditArchiveTest, ReadingReplacesTheMachinesAndTheTemplate)
{
    CAuditDoc source(1.0);
    source.addMachine(new CAuditMachine(QStringLiteral("Lathe"), QString(), QString()));
    CAuditDoc audit(1.0);
    AuditSamples::Fill(audit);

    readInto(audit, storedForm(source));
    ASSERT_EQ(audit.getMachines().size(), 1u);
    EXPECT_EQ(audit.getMachines().front()->GetName(), "Lathe");
    EXPECT_EQ(audit.getMachine(), nullptr);
    EXPECT_EQ(*audit.getAuditTemplate(), AuditTemplate());
}

// Cut anywhere, the section fails to read and the audit data stays as it was, the active
// machine too.
TEST(AuditArchiveTest, TruncatedSectionKeepsThePreviousData)
{
    CAuditDoc source(1.0);
    source.setAuditTemplate(AuditSamples::Template());
    source.addMachine(AuditSamples::Machine(QStringLiteral("Lathe")).release());
    const QByteArray stored = storedForm(source);

    CAuditDoc audit(1.0);
    AuditSamples::Fill(audit);
    audit.setAuditTemplate(AuditTemplate());
    const std::list<CAuditMachine*> machines = audit.getMachines();
    CAuditMachine* active = audit.getMachine();
    for (qsizetype size = 0; size < stored.size(); ++size) {
        const ReadFailure failure = readFailure(stored.left(size), [&](CArchive& ar) { audit.Serialize(ar); });
        ASSERT_NE(failure.cause, CArchiveException::none) << size;
        ASSERT_EQ(audit.getMachines(), machines) << size;
        ASSERT_EQ(audit.getMachine(), active) << size;
        ASSERT_EQ(*audit.getAuditTemplate(), AuditTemplate()) << size;
    }
    EXPECT_EQ(audit.getMachines().front()->GetName(), "Press");
    EXPECT_EQ(audit.getMachines().front()->GetListOfCriterios().size(), 2u);
}

TEST(AuditArchiveTest, CountsBeyondTheEndFailBeforeAnythingIsMade)
{
    const char* templateHead = "ffff 0100 0d00 417564697454656d706c617465";
    expectEndOfFileBeforeAllocating({
        {"scores", hexBytes(templateHead) + hexBytes("ffffffff"),
         [](CArchive& ar) { AuditTemplate().Serialize(ar); }, 23},
        {"answers of a machine", machineBytes(3, "ffffff7f"), [](CArchive& ar) { CAuditMachine().Serialize(ar); },
         machineBytes(3).size()},
        {"picture bytes", machineHead(3) + hexBytes("01000000 ffffff7f"),
         [](CArchive& ar) { CAuditMachine().Serialize(ar); }, machineHead(3).size() + 8},
    });
}

TEST(AuditArchiveTest, AnotherClassWhereAnAuditRecordIsExpectedIsRefused)
{
    EXPECT_EQ(loadFailure(criterioBytes(2), [](CArchive& ar) { CAuditMachine().Serialize(ar); }),
              CArchiveException::badClass);
    EXPECT_EQ(loadFailure(hexBytes("ffff 0200 0500 53636f7265"), [](CArchive& ar) { Score().Serialize(ar); }),
              CArchiveException::badSchema);
}

} // namespace
