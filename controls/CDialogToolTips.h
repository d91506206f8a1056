#pragma once

#include "controls/CToolTipCtrlEx.h"

#include <QDialog>
#include <memory>

namespace RiskAssessmentUI {

// A dialog whose controls show the language database's text for their id as a tooltip, on a
// gradient background.
class CDialogToolTips : public QDialog
{
    Q_OBJECT

public:
    static constexpr unsigned DefaultTemplateId = 1063;
    static constexpr int ToolTipDelay = 15000;

    explicit CDialogToolTips(QWidget* parent = nullptr)
        : CDialogToolTips(DefaultTemplateId, parent)
    {
    }
    CDialogToolTips(unsigned templateId, QWidget* parent);
    ~CDialogToolTips() override;

    unsigned GetTemplateId() const { return m_templateId; }
    // Called once the controls exist: each control whose id has a text row gets it as a tooltip.
    void SetToolTips();
    CToolTipCtrlEx* ToolTips() const { return m_toolTip.get(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    unsigned m_templateId;
    std::unique_ptr<CToolTipCtrlEx> m_toolTip;
};

} // namespace RiskAssessmentUI
