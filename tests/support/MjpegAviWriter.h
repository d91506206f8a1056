#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QtEndian>

#include <vector>

// Writes a Motion-JPEG AVI file: one video stream whose frames are the pictures given, each
// stored as a JPEG of Qt's own writer, with the RIFF headers and the index a player needs.
class MjpegAviWriter
{
public:
    static bool Write(const QString& path, const std::vector<QImage>& frames, int framesPerSecond)
    {
        if (frames.empty() || framesPerSecond <= 0)
            return false;
        const QSize size = frames.front().size();
        std::vector<QByteArray> jpegs;
        quint32 largest = 0;
        for (const QImage& frame : frames) {
            QByteArray jpeg;
            QBuffer buffer(&jpeg);
            buffer.open(QIODevice::WriteOnly);
            if (frame.size() != size || !frame.convertToFormat(QImage::Format_RGB32).save(&buffer, "JPG", 90))
                return false;
            largest = std::max(largest, quint32(jpeg.size()));
            jpegs.push_back(jpeg);
        }
        const quint32 count = quint32(frames.size());

        QByteArray mainHeader;
        for (quint32 value : {quint32(1000000 / framesPerSecond), largest * framesPerSecond, 0u, 0x10u /* has index */,
                              count, 0u, 1u, largest, quint32(size.width()), quint32(size.height()), 0u, 0u, 0u, 0u})
            appendU32(mainHeader, value);

        QByteArray streamHeader("vidsMJPG");
        for (quint32 value : {0u, 0u /* priority and language */, 0u, 1u, quint32(framesPerSecond), 0u, count, largest,
                              0xFFFFFFFFu, 0u})
            appendU32(streamHeader, value);
        for (quint16 edge : {quint16(0), quint16(0), quint16(size.width()), quint16(size.height())})
            appendU16(streamHeader, edge);

        QByteArray format;
        appendU32(format, 40);
        appendU32(format, quint32(size.width()));
        appendU32(format, quint32(size.height()));
        appendU16(format, 1);
        appendU16(format, 24);
        format.append("MJPG");
        for (quint32 value : {quint32(size.width() * size.height() * 3), 0u, 0u, 0u, 0u})
            appendU32(format, value);

        const QByteArray streamList = list("strl", chunk("strh", streamHeader) + chunk("strf", format));
        const QByteArray headerList = list("hdrl", chunk("avih", mainHeader) + streamList);

        QByteArray movie("movi");
        QByteArray index;
        for (const QByteArray& jpeg : jpegs) {
            index.append("00dc");
            appendU32(index, 0x10); // a key frame
            appendU32(index, quint32(movie.size()));
            appendU32(index, quint32(jpeg.size()));
            movie += chunk("00dc", jpeg);
        }
        const QByteArray body = QByteArray("AVI ") + headerList + chunk("LIST", movie) + chunk("idx1", index);
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(chunk("RIFF", body)) == 8 + body.size();
    }

private:
    static void appendU32(QByteArray& bytes, quint32 value)
    {
        char raw[4];
        qToLittleEndian(value, raw);
        bytes.append(raw, 4);
    }
    static void appendU16(QByteArray& bytes, quint16 value)
    {
        char raw[2];
        qToLittleEndian(value, raw);
        bytes.append(raw, 2);
    }
    // A chunk padded to an even length, as RIFF wants.
    static QByteArray chunk(const char* id, const QByteArray& data)
    {
        QByteArray bytes(id, 4);
        appendU32(bytes, quint32(data.size()));
        bytes += data;
        if (data.size() % 2)
            bytes.append('\0');
        return bytes;
    }
    static QByteArray list(const char* type, const QByteArray& content)
    {
        return chunk("LIST", QByteArray(type, 4) + content);
    }
};
