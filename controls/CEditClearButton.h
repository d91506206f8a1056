#pragma once

#include "controls/CEditButton.h"

namespace CustomUICtrls {

// An edit whose button clears the text and, pressed again, brings it back.
class CEditClearButton : public CEditButton
{
    Q_OBJECT
public:
    explicit CEditClearButton(QWidget* parent = nullptr);

    void OnEditButtonPressed(unsigned controlId) override;

private:
    QString m_savedText;
};

} // namespace CustomUICtrls
