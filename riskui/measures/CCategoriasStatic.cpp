#include "riskui/measures/CCategoriasStatic.h"

#include "riskdata/RiskGraph.h"
#include "riskdata/RiskGraphPicture.h"

#include <QPainter>

using RisksAssessmentSpace::RiskGraph;
using RisksAssessmentSpace::RiskGraphPicture;

namespace RiskAssessmentUI {

QENTAR_IMPLEMENT_DYNAMIC(CCategoriasStatic, CObject)

CCategoriasStatic::CCategoriasStatic(QWidget* parent) : QWidget(parent) {}

CCategoriasStatic::~CCategoriasStatic() = default;

void CCategoriasStatic::paintEvent(QPaintEvent*)
{
    // A norm outside the three graphs has no picture: nothing is drawn.
    const quint16 picture = RiskGraph::GetResourceGraphForPath(m_norm, m_path);
    if (picture == 0)
        return;
    QPainter painter(this);
    RiskGraphPicture::Draw(painter, QRectF(rect()), picture);
}

} // namespace RiskAssessmentUI
