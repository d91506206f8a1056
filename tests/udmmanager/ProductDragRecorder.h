#pragma once

#include "app/CMovrekAppServices.h"
#include "controls/dragdrop/COleDataSourceEx.h"
#include "productdb/CProductDataReg.h"

#include <QDrag>
#include <QGuiApplication>
#include <QTest>
#include <QWidget>

// Stands in for the desktop's drag loop over a shown window: the drop button is held as a
// drag begins, and each drag records the product it carries and its picture, then drops.
class ProductDragRecorder
{
public:
    explicit ProductDragRecorder(QWidget& window) : m_window(window) {}
    ~ProductDragRecorder() { release(); }

    // The drag begins only while the drop button is held.
    void press() { QTest::mousePress(m_window.windowHandle(), Qt::LeftButton, {}, QPoint(20, 20)); }
    void release()
    {
        if (QGuiApplication::mouseButtons() & Qt::LeftButton)
            QTest::mouseRelease(m_window.windowHandle(), Qt::LeftButton, {}, QPoint(20, 20));
    }

    COleDataSourceEx::DragLoop loop()
    {
        return [this](QDrag& drag, Qt::DropActions allowed) {
            UniversalDb::CProductDataReg carried;
            dropped = CMovrekAppServices::ReadUDMProduct(drag.mimeData(), carried);
            reference = carried.GetReference();
            image = drag.pixmap().size();
            offered = allowed;
            release();
            return dropped ? Qt::CopyAction : Qt::IgnoreAction;
        };
    }

    bool dropped = false;
    QString reference;
    QSize image;
    Qt::DropActions offered;

private:
    QWidget& m_window;
};
