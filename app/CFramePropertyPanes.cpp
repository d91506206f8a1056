#include "app/CFramePropertyPanes.h"

#include "layoutui/CElementPropPane.h"
#include "layoutui/CPLPropPane.h"

#include <QMainWindow>

CFramePropertyPanes::CFramePropertyPanes(QMainWindow& frame)
    : m_frame(frame)
    , m_element(new PropertyPanels::CElementPropPane(&frame))
    , m_pl(new PropertyPanels::CPLPropPane(&frame))
{
    m_element->setObjectName(QStringLiteral("-2"));
    m_element->hide();
    m_pl->hide();
}

void CFramePropertyPanes::CreateElementPropPane(const QString& title)
{
    m_element->CreateWhenNeeded();
    m_element->setWindowTitle(title);
    m_frame.addDockWidget(Qt::RightDockWidgetArea, m_element);
    m_element->setFloating(true);
    m_element->setGeometry(QRect(QPoint(190, 190), QPoint(420, 720)));
    m_element->hide();
}

void CFramePropertyPanes::NotifyElementSelected(LayoutMatrixSpace::CLayoutObject* object, int flags)
{
    m_element->SetLayoutElement(object, flags);
}

void CFramePropertyPanes::NotifyElementDeleted(const LayoutMatrixSpace::CLayoutObject* object)
{
    m_element->UnSelectIfSelected(object);
    m_pl->UnSelectIfSelected(object);
}

void CFramePropertyPanes::UnSelectLayoutElement()
{
    m_element->UnSelectLayoutElement();
    m_pl->UnSelectLayoutElement();
}

void CFramePropertyPanes::InvalidateLastPopulatedPLC()
{
    m_element->InvalidateLastPopulatedPLC();
}
