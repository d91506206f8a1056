#pragma once

#include <QLineEdit>

namespace CTableCtrlsInplace {

// The edit part of a list editor that has one. The list editor owns it; when the edit part
// loses the focus to another window, the list editor's edit ends.
class CComboEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit CComboEdit(QWidget* parent = nullptr);

protected:
    void focusOutEvent(QFocusEvent* event) override;
};

} // namespace CTableCtrlsInplace
