#pragma once

#include <QListWidget>

namespace CustomUICtrls {

// A list whose items each have a text colour (0: the system colours); a selected item is
// filled with its own colour and written in the inverse colour.
class CColorListBox : public QListWidget
{
    Q_OBJECT
public:
    explicit CColorListBox(QWidget* parent = nullptr);

    int AddColorString(const QString& text, quint32 colour);
    quint32 GetItemColor(int index) const;

    QSize MeasureItem() const;
    void DrawItem(QPainter& painter, const QRect& rect, int index, bool selected, bool focused) const;
};

} // namespace CustomUICtrls
