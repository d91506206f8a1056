#pragma once

#include <QByteArrayView>
#include <QRectF>

class MetafileDeviceContext;
class MetafileRecord;
class QPainter;

// Plays the records of an enhanced metafile onto a painter, its picture frame filling a
// target rectangle. Records it does not draw are passed over by their size.
class EmfPlayer
{
public:
    explicit EmfPlayer(QByteArrayView bytes) : m_bytes(bytes) {}

    // False when the bytes are no enhanced metafile, or when a record is damaged or the end
    // record missing: what came before is drawn.
    bool play(QPainter& painter, const QRectF& target) const;

private:
    // False when the record is damaged or asks for what no sound file asks.
    static bool playRecord(MetafileDeviceContext& dc, MetafileRecord& record);
    static bool playObjectRecord(MetafileDeviceContext& dc, MetafileRecord& record);
    static void playShapeRecord(MetafileDeviceContext& dc, MetafileRecord& record);
    static bool playStateRecord(MetafileDeviceContext& dc, MetafileRecord& record);
    static void playBitmapRecord(MetafileDeviceContext& dc, MetafileRecord& record);
    static void playTextRecord(MetafileDeviceContext& dc, MetafileRecord& record);

    QByteArrayView m_bytes;
};
