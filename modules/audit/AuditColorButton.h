#pragma once

#include <QPushButton>

#include <functional>
#include <optional>

namespace CustomUICtrls {
class CListCtrlEx;
}

namespace Audit {

// A button that shows a colour (0x00BBGGRR) as its swatch and lets the user change it with
// the colour chooser, run through the program's services.
class AuditColorButton : public QPushButton
{
    Q_OBJECT
public:
    explicit AuditColorButton(QWidget* parent = nullptr);

    // The chooser opened over parent with the colour preselected; the colour taken on OK,
    // none when cancelled.
    static std::optional<quint32> Choose(QWidget* parent, quint32 colour);

    // The colour chosen for the object of a list row: the row the list's colour editor stands
    // over, else the fallback row. The editor closes first; none without such a row or when
    // the chooser is cancelled.
    struct RowColour
    {
        int row;
        quintptr data;
        quint32 colour;
    };
    static std::optional<RowColour> ChooseForRow(CustomUICtrls::CListCtrlEx& list, int fallbackRow,
                                                 const std::function<quint32(quintptr data)>& colourOf);

    quint32 GetColor() const { return m_colour; }
    void SetColor(quint32 colour);

private:
    quint32 m_colour = 0;
};

} // namespace Audit
