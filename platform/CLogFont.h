#pragma once

#include <QByteArray>
#include <QFont>
#include <QString>
#include <array>
#include <limits>
#include <optional>

// The 60-byte font record kept in project files: five 32-bit little-endian numbers
// (height, width, escapement, orientation, weight), eight bytes (italic, underline,
// strike-out, character set, output precision, clip precision, quality, pitch and family)
// and 32 bytes of face name. The face bytes are kept as read, so a record read and
// written again comes out byte for byte.
class CLogFont
{
public:
    static constexpr int RecordSize = 60;
    static constexpr int FaceSize = 32;
    static constexpr quint8 DefaultCharSet = 1;
    // The quality that asks for smoothed glyphs; the font then prefers antialiasing.
    static constexpr quint8 AntialiasedQuality = 4;
    // Quality runs from the default (0) to ClearType's natural (6).
    static constexpr quint8 LargestQuality = 6;
    // The program writes width 0, the face's own; the font dialogs of earlier versions wrote
    // widths in pixels, far below this.
    static constexpr qint32 LargestWidth = std::numeric_limits<qint16>::max();
    // Heights are pixels; without a device they are taken at the usual screen resolution.
    static constexpr qreal DefaultDpi = 96.0;

    // How the face bytes hold the name: 8-bit characters with a terminator (at most 31
    // characters), or the first 16 UTF-16 characters of a wide record cut to 60 bytes.
    enum class FaceForm { Narrow, WidePrefix };

    qint32 lfHeight = 0; // negative: character height in pixels; positive: cell height
    qint32 lfWidth = 0;
    qint32 lfEscapement = 0;
    qint32 lfOrientation = 0;
    qint32 lfWeight = 0; // 400 normal, 700 bold, 0 any
    quint8 lfItalic = 0;
    quint8 lfUnderline = 0;
    quint8 lfStrikeOut = 0;
    quint8 lfCharSet = 0;
    quint8 lfOutPrecision = 0;
    quint8 lfClipPrecision = 0;
    quint8 lfQuality = 0;
    quint8 lfPitchAndFamily = 0;

    explicit CLogFont(FaceForm form = FaceForm::Narrow) : m_form(form) {}

    FaceForm faceForm() const { return m_form; }
    QString faceName() const;
    // A longer name is cut; in the narrow form (Windows-1252) other characters become '?'.
    void setFaceName(const QString& name);

    QByteArray toBytes() const;
    // Empty when the bytes are not exactly one record.
    static std::optional<CLogFont> fromBytes(const QByteArray& bytes, FaceForm form = FaceForm::Narrow);

    QFont toQFont(qreal dpi = DefaultDpi) const;
    static CLogFont fromQFont(const QFont& font, qreal dpi = DefaultDpi, FaceForm form = FaceForm::Narrow);

    bool operator==(const CLogFont&) const = default;

private:
    qreal characterHeight(QFont font) const;

    FaceForm m_form;
    std::array<char, FaceSize> m_face{};
};
