#include "platform/CLogFont.h"
#include "platform/Windows1252.h"

#include <QFontMetricsF>
#include <QtEndian>
#include <algorithm>
#include <cstring>

namespace {
constexpr int FixedSize = CLogFont::RecordSize - CLogFont::FaceSize;
constexpr int WideFaceLength = CLogFont::FaceSize / 2;
} // namespace

QString CLogFont::faceName() const
{
    if (m_form == FaceForm::Narrow)
        return fromWindows1252(QByteArrayView(m_face.data(), qstrnlen(m_face.data(), FaceSize)));
    QString name;
    for (int i = 0; i < WideFaceLength; ++i) {
        const char16_t unit = qFromLittleEndian<char16_t>(m_face.data() + 2 * i);
        if (unit == 0)
            break;
        name.append(QChar(unit));
    }
    return name;
}

void CLogFont::setFaceName(const QString& name)
{
    m_face.fill(0);
    if (m_form == FaceForm::Narrow) {
        const QByteArray narrow = toWindows1252(name).left(FaceSize - 1);
        std::memcpy(m_face.data(), narrow.constData(), size_t(narrow.size()));
        return;
    }
    const QString prefix = name.left(WideFaceLength);
    for (int i = 0; i < prefix.size(); ++i)
        qToLittleEndian<char16_t>(prefix.at(i).unicode(), m_face.data() + 2 * i);
}

QByteArray CLogFont::toBytes() const
{
    QByteArray bytes(RecordSize, '\0');
    char* out = bytes.data();
    for (const qint32 value : {lfHeight, lfWidth, lfEscapement, lfOrientation, lfWeight}) {
        qToLittleEndian(value, out);
        out += sizeof value;
    }
    for (const quint8 value : {lfItalic, lfUnderline, lfStrikeOut, lfCharSet, lfOutPrecision, lfClipPrecision,
                               lfQuality, lfPitchAndFamily})
        *out++ = char(value);
    std::memcpy(out, m_face.data(), FaceSize);
    return bytes;
}

std::optional<CLogFont> CLogFont::fromBytes(const QByteArray& bytes, FaceForm form)
{
    if (bytes.size() != RecordSize)
        return std::nullopt;
    CLogFont font(form);
    const char* in = bytes.constData();
    for (qint32* value : {&font.lfHeight, &font.lfWidth, &font.lfEscapement, &font.lfOrientation, &font.lfWeight}) {
        *value = qFromLittleEndian<qint32>(in);
        in += sizeof *value;
    }
    for (quint8* value : {&font.lfItalic, &font.lfUnderline, &font.lfStrikeOut, &font.lfCharSet,
                          &font.lfOutPrecision, &font.lfClipPrecision, &font.lfQuality, &font.lfPitchAndFamily})
        *value = quint8(*in++);
    std::memcpy(font.m_face.data(), bytes.constData() + FixedSize, FaceSize);
    return font;
}

QFont CLogFont::toQFont(qreal dpi) const
{
    QFont font(faceName());
    if (lfHeight != 0)
        font.setPointSizeF(characterHeight(font) * 72.0 / dpi);
    font.setWeight(lfWeight == 0 ? QFont::Normal : QFont::Weight(std::clamp(lfWeight, 1, 1000)));
    font.setItalic(lfItalic != 0);
    font.setUnderline(lfUnderline != 0);
    font.setStrikeOut(lfStrikeOut != 0);
    if (lfQuality == AntialiasedQuality)
        font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

CLogFont CLogFont::fromQFont(const QFont& font, qreal dpi, FaceForm form)
{
    CLogFont record(form);
    const qreal points = font.pointSizeF();
    record.lfHeight = -qRound(points > 0 ? points * dpi / 72.0 : qreal(font.pixelSize()));
    record.lfWeight = font.weight();
    record.lfItalic = font.italic();
    record.lfUnderline = font.underline();
    record.lfStrikeOut = font.strikeOut();
    record.lfCharSet = DefaultCharSet;
    if (font.styleStrategy() & QFont::PreferAntialias)
        record.lfQuality = AntialiasedQuality;
    record.setFaceName(font.family());
    return record;
}

qreal CLogFont::characterHeight(QFont font) const
{
    if (lfHeight < 0)
        return -qreal(lfHeight);
    // A positive height asks for the cell (ascent and descent); the character height is
    // the part of it that this face gives to the em, measured at a large size for precision.
    constexpr int probePixels = 1000;
    font.setPixelSize(probePixels);
    const QFontMetricsF metrics(font);
    const qreal cell = metrics.ascent() + metrics.descent();
    return cell > 0 ? qreal(lfHeight) * probePixels / cell : lfHeight;
}
