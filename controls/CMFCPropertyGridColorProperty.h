#pragma once

#include "controls/CMFCPropertyGridProperty.h"

namespace CustomUICtrls {

// A row holding a colour (0x00BBGGRR) chosen in the grid's colour dialog behind its button;
// it shows a swatch and the colour's components.
class CMFCPropertyGridColorProperty : public CMFCPropertyGridProperty
{
public:
    CMFCPropertyGridColorProperty(const QString& name, quint32 colour, const QString& description = {},
                                  quintptr data = 0);

    // The caption of the dialog's button for colours beyond the palette.
    void EnableOtherButton(const QString& caption) { m_otherCaption = caption; }
    const QString& GetOtherButtonCaption() const { return m_otherCaption; }
    quint32 GetColor() const { return GetValue().toUInt(); }
    void SetColor(quint32 colour) { SetValue(QVariant(colour)); }

    QString FormatProperty() override;
    void OnDrawValue(QPainter* painter, const QRect& rect) override;
    bool OnEdit(const QPoint*) override { return false; }
    bool HasButton() const override { return true; }
    void OnClickButton(const QPoint& point) override;
    bool OnDblClk(const QPoint& point) override;

private:
    QString m_otherCaption;
};

} // namespace CustomUICtrls
