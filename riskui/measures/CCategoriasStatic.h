#pragma once

#include "platform/CRuntimeClass.h"

#include <QWidget>

namespace RiskAssessmentUI {

// Shows the risk graph of a norm set with the path chosen so far, stretched over the control.
// The paths, levels and pictures are RisksAssessmentSpace::RiskGraph's; the host sets the
// path and redraws.
class CCategoriasStatic : public QWidget, public CObject
{
    Q_OBJECT
    QENTAR_DECLARE_DYNAMIC(CCategoriasStatic)
public:
    explicit CCategoriasStatic(QWidget* parent = nullptr);
    ~CCategoriasStatic() override;

    // Setting does not repaint.
    void SetCatPath(int path) { m_path = path; }
    int GetCatPath() const { return m_path; }
    void SetNorm(int norm) { m_norm = norm; }
    int GetNorm() const { return m_norm; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_path = 0;
    int m_norm = 0;
};

} // namespace RiskAssessmentUI
