#pragma once

#include <QByteArrayView>
#include <QRectF>

#include <optional>

class MetafileDeviceContext;
class MetafileRecord;
class QPainter;

// Plays the records of a Windows metafile, with or without the placeable header, onto a
// painter. The picture's box (the placeable header's, or else the window the records set
// first) fills the target rectangle, and the window the records set is mapped onto that box,
// keeping its aspect ratio when the mapping mode is isotropic: the player is the device, so
// viewport records, meant for one, are passed over like the records it does not draw.
class WmfPlayer
{
public:
    explicit WmfPlayer(QByteArrayView bytes) : m_bytes(bytes) {}

    // False when the bytes are no Windows metafile, or when a record is damaged or the end
    // record missing: what came before is drawn.
    bool play(QPainter& painter, const QRectF& target) const;

private:
    struct Layout
    {
        qsizetype firstRecord = 0;
        quint32 objectCount = 0;
        QRectF box; // logical units
    };
    std::optional<Layout> layout() const;
    // The window of the first records that set it; empty when they set none.
    QRectF firstWindow(qsizetype firstRecord) const;

    // False when the record is damaged or asks for what no sound file asks.
    static bool playRecord(MetafileDeviceContext& dc, MetafileRecord& record, quint32 objectCount);
    static bool playObjectRecord(MetafileDeviceContext& dc, MetafileRecord& record, quint32 objectCount);
    static void playShapeRecord(MetafileDeviceContext& dc, MetafileRecord& record);
    static bool playStateRecord(MetafileDeviceContext& dc, MetafileRecord& record);
    static void playBitmapRecord(MetafileDeviceContext& dc, MetafileRecord& record);
    static void playTextRecord(MetafileDeviceContext& dc, MetafileRecord& record);

    QByteArrayView m_bytes;
};
