#include "modules/pldiagram/layout/CDragDropElementDlg.h"

#include "app/CMovrekAppServices.h"
#include "document/CMovrekDoc.h"
#include "layoutui/CLayoutViewBasic.h"
#include "modules/pldiagram/PLDiagramModule.h"
#include "riskui/DialogControls.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QVBoxLayout>

CDragDropElementDlg::CDragDropElementDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QString::number(IDD));
    setWindowTitle(QStringLiteral("Draw Element"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(
        QStringLiteral("Drag and drop elements to the layout, this elements will be added to the subsystem"), this));
    m_palette = new QListWidget(this);
    m_palette->setObjectName(QString::number(IDC_PALETTE));
    m_palette->setViewMode(QListView::IconMode);
    m_palette->setIconSize(QSize(32, 32));
    m_palette->setDragEnabled(false);
    m_palette->viewport()->installEventFilter(this);
    layout->addWidget(m_palette);
    RiskAssessmentUI::RunOnFirstShow(this, [this] {
        m_dropped.clear();
        FillElementTypes();
    });
}

CDragDropElementDlg::~CDragDropElementDlg() = default;

bool CDragDropElementDlg::IsElementTypeAllowed(int group) const
{
    return m_allowedGroups.count(group) != 0;
}

bool CDragDropElementDlg::FillElementTypes()
{
    m_palette->clear();
    CMovrekAppServices* services = PLDiagram::Services();
    if (!services)
        return false;
    int counter = 0;
    for (const auto& [type, record] : services->GetLayoutElementsMap()) {
        if (IsElementTypeAllowed(record.Tipo)) {
            auto* row = new QListWidgetItem(services->GetLayoutElementsImageList().Icon(counter), record.Descripcion,
                                            m_palette);
            row->setData(Qt::UserRole, int(type));
            row->setData(Qt::UserRole + 1, counter);
        }
        ++counter;
    }
    return m_palette->count() > 0;
}

void CDragDropElementDlg::BeginDrag(int row)
{
    if (!m_palette->item(row))
        return;
    m_dragRow = row;
    grabMouse(Qt::CrossCursor);
}

void CDragDropElementDlg::DragMoveTo(const QPoint& screenPoint)
{
    if (!IsDragging())
        return;
    QPoint clientPoint;
    const Qt::CursorShape shape = viewPointAt(screenPoint, clientPoint) ? Qt::CrossCursor : Qt::ForbiddenCursor;
    if (QWidget::mouseGrabber() == this)
        grabMouse(shape);
}

void CDragDropElementDlg::DropAt(const QPoint& screenPoint)
{
    if (!IsDragging())
        return;
    const int type = m_palette->item(m_dragRow)->data(Qt::UserRole).toInt();
    endDrag();
    QPoint clientPoint;
    CMovrekDoc* document = m_view ? m_view->GetDocument() : nullptr;
    if (!document || !viewPointAt(screenPoint, clientPoint))
        return;
    LayoutMatrixSpace::CLayoutElement* element = document->DropElement(m_view, clientPoint, type, 0, 1).first;
    if (!element)
        return;
    m_view->InvalidateElementRect(element);
    m_dropped.push_back(element);
}

void CDragDropElementDlg::endDrag()
{
    m_dragRow = -1;
    if (QWidget::mouseGrabber() == this)
        releaseMouse();
}

bool CDragDropElementDlg::viewPointAt(const QPoint& screenPoint, QPoint& clientPoint) const
{
    if (!m_view || !m_view->isVisible())
        return false;
    clientPoint = m_view->mapFromGlobal(screenPoint);
    return m_view->rect().contains(clientPoint);
}

bool CDragDropElementDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_palette->viewport() && !IsDragging()) {
        if (event->type() == QEvent::MouseButtonPress) {
            m_pressPoint = static_cast<QMouseEvent*>(event)->position().toPoint();
        } else if (event->type() == QEvent::MouseMove) {
            auto* move = static_cast<QMouseEvent*>(event);
            if ((move->buttons() & Qt::LeftButton) &&
                (move->position().toPoint() - m_pressPoint).manhattanLength() >= QApplication::startDragDistance()) {
                if (QListWidgetItem* row = m_palette->itemAt(m_pressPoint)) {
                    BeginDrag(m_palette->row(row));
                    return true;
                }
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void CDragDropElementDlg::mouseMoveEvent(QMouseEvent* event)
{
    DragMoveTo(event->globalPosition().toPoint());
    QDialog::mouseMoveEvent(event);
}

void CDragDropElementDlg::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        DropAt(event->globalPosition().toPoint());
    QDialog::mouseReleaseEvent(event);
}

void CDragDropElementDlg::keyPressEvent(QKeyEvent* event)
{
    // Esc ends a drag without closing the dialog.
    if (event->key() == Qt::Key_Escape && IsDragging()) {
        endDrag();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
