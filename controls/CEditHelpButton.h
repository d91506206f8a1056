#pragma once

#include "controls/CEditButton.h"

namespace CustomUICtrls {

// An edit whose button shows a help text.
class CEditHelpButton : public CEditButton
{
    Q_OBJECT
public:
    explicit CEditHelpButton(QWidget* parent = nullptr);

    void SetHelpText(const QString& text) { m_helpText = text; }

    void OnEditButtonPressed(unsigned controlId) override;

private:
    QString m_helpText;
};

} // namespace CustomUICtrls
