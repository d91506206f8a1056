#pragma once

#include "ArchiveBytes.h"
#include "MetafileBytes.h"
#include "document/CMovrekDoc.h"
#include "platform/ArchiveVersion.h"
#include "platform/ProjectFileHeader.h"
#include "platform/ObjectList.h"

#include <QDateTime>

#include <array>

// Project files assembled field by field as the file's table lays them out, apart from the
// document's own writer: what a file of each version holds, and nothing of later versions.
namespace ProjectFileBytes {

inline CLogFont logFont(qint32 height, qint32 weight, const QString& face)
{
    CLogFont font;
    font.lfHeight = height;
    font.lfWeight = weight;
    font.setFaceName(face);
    return font;
}

// The values of the document's own fields; nested sections come from a source document.
struct Fields
{
    std::array<quint8, 16> fingerprint{};
    QByteArray certificateText = QByteArray("Certifier", 9);
    QByteArray certificateOwner = QByteArray("Owner Ltd", 9);
    quint32 certificateTime = 1650000000;
    quint32 lcid = 1036;
    QString name = QStringLiteral("Press line \u00e9");
    quint8 type = 2;
    QString company = QStringLiteral("ACME");
    QString responsible = QStringLiteral("Ann Smith");
    qint32 graph = 2;
    qint32 assessment = 1;
    qint64 time = 1600000000;
    qint32 minCat = 2;
    qint32 minPL = 4;
    QString notes = QStringLiteral("Check guards");
    QString uuid = QStringLiteral("{6b29fc40-ca47-1067-b31d-00dd010662da}");
    QString corvane = QStringLiteral("corvane.cpf");
    quint8 validationMethod = 3;
    QString description = QStringLiteral("Hydraulic press");
    CLogFont labelsFont = logFont(-13, 700, QStringLiteral("Tahoma"));
    quint32 labelsColour = 0x00112233;
    qint32 grid = 1;
    // Bytes of the older report flags (before 1.98): a dword and a counted block.
    QByteArray oldReportFlags = hexBytes("00000000 03000000 aabbcc");
    // Validation data of the old form (up to 1.94).
    QString validatorName = QStringLiteral("Val Idator");
    QString validatorCompany = QStringLiteral("Checks Inc");
    qint64 validationTime = 1610000000;
    qint64 implementationTime = 1620000000;
    qint32 implSameVal = 0;
    // Layout display settings.
    qint32 usesOwnImage = 1;
    qint32 drawAPs = 0;
    qint32 moveAPElement = 0;
    qint32 drawBackground = 0;
    qint32 drawLinks = 0;
    qint32 linkOption = 2;
    double elementScale = 1.5;
    qint32 backgroundGrey = 1;
    qint32 labelOption = 1;
    qint32 apGrey = 0;
    CLogFont layoutFont = logFont(-11, 600, QStringLiteral("Verdana"));
    quint8 plModule = 1;
    // 0 none, 1 picture, 2 metafile, for the drawing and for the layout's own image.
    quint8 backgroundType = 2;
    quint8 layoutBackgroundType = 2;
    // The HRN scoring template, none when null.
    RisksAssessmentSpace::userDefHRN* hrn = nullptr;
    // Bytes written in place of the access points, when any.
    QByteArray accessPointsOverride;
};

inline QDateTime secondsTime(qint64 seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC);
}

inline void writeRaw(CArchive& ar, const QByteArray& bytes, int size)
{
    QByteArray padded = bytes.left(size);
    padded.append(QByteArray(size - padded.size(), '\0'));
    ar.Write(padded.constData(), size);
}

// The metafile in the older form that files up to 1.93 hold: placeable header, count, bits.
inline void writeOldMetafile(CArchive& ar, const CMetaFile& metafile)
{
    ar.Write(placeableHeader(QRect(0, 0, 1000, 500), 1000).constData(), 22);
    ar << quint32(metafile.GetBits().size());
    ar.Write(metafile.GetBits().constData(), metafile.GetBits().size());
}

// The file of that version with the fields, its nested sections taken from the source.
inline QByteArray assemble(quint32 version, const Fields& f, CMovrekDoc& source)
{
    const auto from = [version](quint16 minor) { return IsVersionFrom(version, minor); };
    const auto upTo = [version](quint16 minor) { return IsVersionUpTo(version, minor); };
    return storedBytes([&](CArchive& ar) {
        ar.Write("ZUB\0", 4);
        ar << version;
        ar.Write(f.fingerprint.data(), 16);
        writeRaw(ar, f.certificateText, 128);
        writeRaw(ar, f.certificateOwner, 256);
        ar << f.certificateTime;
        if (from(90))
            ar << f.lcid;
        ar << f.name << f.type << f.company << f.responsible;
        if (from(70))
            ar << f.graph;
        if (from(97))
            ar << f.assessment;
        ar << secondsTime(f.time);
        if (from(73))
            ar << f.minCat << f.minPL;
        if (upTo(84))
            source.GetMachineData().SerializePre184(ar);
        else
            source.GetMachineData().Serialize(ar);
        if (from(69))
            ar << f.notes;
        if (from(72))
            ar << f.uuid;
        if (from(74))
            ar << f.corvane;
        if (from(75))
            ar << f.validationMethod;
        if (from(76))
            ar << f.description;
        if (from(79)) {
            ar << qint32(f.hrn ? 1 : 0);
            if (f.hrn)
                f.hrn->Serialize(ar, version);
        }
        ar.Write(f.labelsFont.toBytes().constData(), CLogFont::RecordSize);
        ar << f.labelsColour << f.grid;
        if (from(98))
            source.SerializeReportPrintFlags(ar, version);
        else if (from(68))
            ar.Write(f.oldReportFlags.constData(), f.oldReportFlags.size());
        if (f.accessPointsOverride.isEmpty())
            source.GetAccessPointsArray().Serialize(ar);
        else
            ar.Write(f.accessPointsOverride.constData(), f.accessPointsOverride.size());
        if (from(52))
            ar << quint32(0) << quint32(0);
        // The layout matrix.
        if (from(64)) {
            if (upTo(94)) {
                ar << f.validatorName << f.validatorCompany << secondsTime(f.validationTime) << qint32(0);
            } else {
                if (from(96))
                    ar << f.implSameVal;
                source.GetDefaultRespImpl().Serialize(ar);
                source.GetDefaultRespVal().Serialize(ar);
                ar << secondsTime(f.validationTime);
                if (from(99))
                    ar << secondsTime(f.implementationTime);
            }
        }
        if (from(60)) {
            source.GetLayoutIdGenerator().Serialize(ar);
            source.GetLayoutVisFilter().Serialize(ar);
            ar.Write(f.layoutFont.toBytes().constData(), CLogFont::RecordSize);
            ar << f.usesOwnImage << f.drawAPs << f.moveAPElement << f.drawBackground << f.drawLinks << f.linkOption;
            if (from(61))
                ar << f.elementScale;
            if (from(83))
                ar << f.backgroundGrey << f.labelOption;
            if (from(92))
                ar << f.apGrey;
            if (f.usesOwnImage) {
                ar << f.layoutBackgroundType;
                if (f.layoutBackgroundType == 2) {
                    if (upTo(93))
                        writeOldMetafile(ar, source.GetLayoutBkgWMF());
                    else
                        source.GetLayoutBkgWMF().Serialize(ar);
                }
            }
            WriteObjectList(ar, source.GetLayoutElementLst());
            WriteObjectList(ar, source.GetLayoutLinkLst());
        }
        if (from(87))
            source.GetAuditDocument().Serialize(ar);
        CPicture* logo = source.GetLogoPicture();
        ar << qint32(logo ? 1 : 0);
        if (logo)
            logo->Serialize(ar);
        if (from(79)) {
            ar << f.plModule;
            source.GetPLGfxData().Serialize(ar);
        }
        if (from(103)) {
            const auto& functions = source.GetPLGfxData().GetSafetyFunctionMap();
            ar << qint32(functions.size());
            for (const auto& [id, function] : functions)
                ar << qint32(id) << qint32(function.GetProbSILW());
        }
        ar << f.backgroundType;
        if (f.backgroundType == 1)
            source.GetBkgImage()->Serialize(ar);
        else if (f.backgroundType == 2) {
            if (upTo(93))
                writeOldMetafile(ar, source.GetBkgWMF());
            else
                source.GetBkgWMF().Serialize(ar);
        }
    });
}

} // namespace ProjectFileBytes
