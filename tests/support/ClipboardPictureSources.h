#pragma once

#include "PictureSamples.h"
#include "controls/IPictureSources.h"

// Picture sources whose clipboard holds a bitmap; nothing else is offered.
struct ClipboardPictureSources : CustomUICtrls::IPictureSources
{
    QImage clipboard = testBitmap(6, 5);
    QString AskPictureToOpen(QWidget*, const QString&, const QString&) override { return {}; }
    QString AskPictureToSave(QWidget*, const QString&) override { return {}; }
    QImage ClipboardBitmap() const override { return clipboard; }
    int SearchWebImage(QWidget*, QImage&) override { return 0; }
    int AcquireVideoFrame(QWidget*, const QString&, QString&, CPicture&) override { return 0; }
    QString GetLastUsedImageFolder() const override { return {}; }
    void SetLastUsedImageFolder(const QString&) override {}
};
