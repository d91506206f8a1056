#pragma once

#include "controls/CMFCPropertyGridFileProperty.h"

namespace PropertyPanels {

// A picture file row: it shows whether a picture is set (the yes or no text), never the path.
class CMFCPropertyGridImage : public CustomUICtrls::CMFCPropertyGridFileProperty
{
public:
    using CMFCPropertyGridFileProperty::CMFCPropertyGridFileProperty;

    // The texts of every picture row; empty until a grid's labels are translated.
    static void SetValuesForDisplay(const QString& yes, const QString& no);
    static QString m_strYes;
    static QString m_strNo;

    void OnDrawValue(QPainter* painter, const QRect& rect) override;
    void OnClickButton(const QPoint& point) override;
    bool OnDblClk(const QPoint& point) override;
    bool HasButton() const override { return true; }
    bool HasValueField() const override { return false; }
    void Init() override { AllowEdit(true); }
    // The text the row shows.
    QString GetDisplayText();
};

} // namespace PropertyPanels
