#include "app/CUiProbe.h"

#include "controls/grid/CTableCtrl.h"
#include "controls/grid/base_cell_table.h"
#include "document/CMovrekDoc.h"
#include "layout/CLayoutElement.h"
#include "layout/CLayoutLink.h"
#include "layout/CValidableElement.h"
#include "layoutui/CLayoutViewBasic.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QScreen>
#include <QTabBar>
#include <QTextEdit>
#include <QTextStream>
#include <QToolButton>

namespace {
// Rows of item views are written up to this many, so a large table cannot stall the program.
constexpr int MaxProbedRows = 300;

// Fields are separated by tabs and records by new lines, so neither may occur in a text.
QString oneLine(QString text)
{
    text.replace(QLatin1Char('\t'), QLatin1Char(' '));
    text.replace(QLatin1Char('\r'), QString());
    text.replace(QLatin1Char('\n'), QLatin1String(" | "));
    return text;
}

QString rectFields(const QRect& rect)
{
    return QStringLiteral("%1\t%2\t%3\t%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

QRect screenRect(const QWidget* widget, const QRect& local)
{
    return QRect(widget->mapToGlobal(local.topLeft()), local.size());
}

QString widgetText(const QWidget* widget)
{
    if (widget->isWindow())
        return widget->windowTitle();
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    // A box ticked in part says so: its square is neither ticked nor empty.
    if (const auto* box = qobject_cast<const QCheckBox*>(widget); box && box->checkState() == Qt::PartiallyChecked)
        return box->text() + QStringLiteral(" [-]");
    // A tool button showing only its picture is known by its tip.
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return (button->text().isEmpty() ? button->toolTip() : button->text())
               + (button->isCheckable() && button->isChecked() ? QStringLiteral(" [x]") : QString());
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
        return edit->text();
    if (const auto* combo = qobject_cast<const QComboBox*>(widget))
        return combo->currentText();
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(widget))
        return spin->text();
    if (const auto* text = qobject_cast<const QTextEdit*>(widget))
        return text->toPlainText();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(widget))
        return plain->toPlainText();
    if (const auto* group = qobject_cast<const QGroupBox*>(widget))
        return group->title();
    return QString();
}

// Buttons of the tool bars have no name of their own but run a command of a known number.
QString widgetName(const QWidget* widget)
{
    if (const auto* button = qobject_cast<const QToolButton*>(widget); button && widget->objectName().isEmpty())
        if (const QAction* action = button->defaultAction(); action && action->data().toInt() > 0)
            return QStringLiteral("command:%1").arg(action->data().toInt());
    return widget->objectName();
}

void describeCell(QTextStream& out, const QWidget* view, const QString& position, const QRect& screen, const QString& text)
{
    out << "cell\t" << view->objectName() << '\t' << position << '\t' << rectFields(screen) << '\t' << oneLine(text)
        << '\n';
}

// The program's own tables paint their cells; they are described as the item views' are.
void describeTableCells(QTextStream& out, const CustomUICtrls::CTableCtrl* table)
{
    const QRect shown = table->viewport()->rect();
    const int rows = std::min(table->GetRowCount(), MaxProbedRows);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < table->GetColCount(); ++column) {
            const QRect cell = table->GetCellRect(row, column);
            const CustomUICtrls::base_cell_table* content = table->GetCell(unsigned(row), unsigned(column));
            if (content && cell.isValid() && cell.intersects(shown))
                describeCell(out, table, QStringLiteral("%1,%2").arg(row).arg(column),
                             screenRect(table->viewport(), cell.intersected(shown)), content->GetText());
        }
}

void describeCells(QTextStream& out, const QAbstractItemView* view, const QModelIndex& parent)
{
    const QAbstractItemModel* model = view->model();
    const QRect shown = view->viewport()->rect();
    const int rows = std::min(model->rowCount(parent), MaxProbedRows);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < model->columnCount(parent); ++column) {
            const QModelIndex index = model->index(row, column, parent);
            const QRect cell = view->visualRect(index);
            if (cell.isValid() && cell.intersects(shown))
                describeCell(out, view, QStringLiteral("%1,%2").arg(row).arg(column),
                             screenRect(view->viewport(), cell.intersected(shown)), index.data().toString());
            if (column == 0 && model->hasChildren(index))
                describeCells(out, view, index);
        }
    }
}
QString elementKind(const LayoutMatrixSpace::CLayoutObject& object)
{
    if (object.IsInput())
        return QStringLiteral("input");
    if (object.IsOutput())
        return QStringLiteral("output");
    if (object.IsLogicBlock())
        return QStringLiteral("logic");
    if (object.IsSafetyRelay())
        return QStringLiteral("relay");
    return QStringLiteral("other");
}

QString elementTag(const LayoutMatrixSpace::CLayoutElement* element)
{
    QString tag;
    if (element)
        element->GetTagId(tag);
    return tag;
}

// An element is drawn in colour once its tests and checks are complete for the project's
// validation method, in grey before; what is never validated has no state.
QString validationState(const LayoutMatrixSpace::CLayoutElement& element, const CMovrekDoc& document)
{
    using LayoutMatrixSpace::CValidableElement;
    const auto* validable = dynamic_cast<const CValidableElement*>(&element);
    if (!validable)
        return QStringLiteral("-");
    const auto method = CValidableElement::validationMode(document.GetValidationMethod());
    return validable->AllTestAndValidationsCompleted(method) ? QStringLiteral("complete") : QStringLiteral("incomplete");
}

// The page, elements and links of a layout are painted, not widgets: each is written with its place
// on the screen, an element by its tag, kind and validation state, a link by the tags it joins
// and whether it is validated.
void describeLayout(QTextStream& out, const LayoutMatrixUI::CLayoutViewBasic* view)
{
    CMovrekDoc* document = view->GetDocument();
    if (!document)
        return;
    const QString viewName = QString::fromLatin1(view->metaObject()->className());
    const auto screenOf = [view](const LayoutMatrixSpace::CLayoutObject& object) {
        return rectFields(screenRect(view->viewport(), view->DocToClient(*object.GetRect()).normalized()));
    };
    // The page, where a drop lands: a fitted page may leave part of the view beside it.
    out << "page\t" << viewName << "\t-\t"
        << rectFields(screenRect(view->viewport(), view->DocToClient(QRect(QPoint(), view->GetTotalSize())).normalized()))
        << "\tpage\t-\n";
    for (const LayoutMatrixSpace::CLayoutObject* object : view->GetElementLst())
        if (const auto* element = dynamic_cast<const LayoutMatrixSpace::CLayoutElement*>(object))
            out << "element\t" << viewName << '\t' << elementTag(element) << '\t' << screenOf(*element) << '\t'
                << elementKind(*element) << '\t' << validationState(*element, *document) << '\n';
    for (const LayoutMatrixSpace::CLayoutObject* object : document->GetLayoutLinkLst())
        if (const auto* link = dynamic_cast<const LayoutMatrixSpace::CLayoutLink*>(object))
            out << "link\t" << viewName << '\t' << elementTag(link->GetInputElement()) << "->"
                << elementTag(link->GetOutputElement()) << '\t' << screenOf(*link) << '\t' << "link" << '\t'
                << (link->GetValidation() ? "validated" : "-") << '\n';
}

template<typename Geometry>
void describeEntries(QTextStream& out, const QWidget* menu, Geometry geometry)
{
    for (QAction* action : menu->actions())
        if (action->isVisible() && !action->isSeparator())
            out << "entry\t" << menu->objectName() << '\t' << (action->isEnabled() ? "enabled" : "disabled") << '\t'
                << rectFields(screenRect(menu, geometry(action))) << '\t' << oneLine(action->text()) << '\n';
}
} // namespace

CUiProbe::CUiProbe(QString answerPath, QObject* parent)
    : QObject(parent)
    , m_answerPath(std::move(answerPath))
{
    connect(&m_poll, &QTimer::timeout, this, &CUiProbe::answerRequest);
    m_poll.start(50);
}

CUiProbe* CUiProbe::FromEnvironment(QObject* parent)
{
    const QString path = qEnvironmentVariable("QENTAR_UI_PROBE");
    return path.isEmpty() ? nullptr : new CUiProbe(path, parent);
}

QString CUiProbe::DescribeWindows()
{
    QString text;
    QTextStream out(&text);
    for (const QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible())
            describeWidget(out, window);
    return text;
}

void CUiProbe::describeWidget(QTextStream& out, const QWidget* widget)
{
    // The window that takes input: a modal dialog blocks all others even when no window manager
    // has made it the active one.
    const QWidget* modal = QApplication::activeModalWidget();
    const QWidget* active = modal ? modal : QApplication::activeWindow();
    out << (widget->isWindow() ? (widget == active ? "active" : "window") : "widget") << '\t'
        << widget->metaObject()->className() << '\t' << widgetName(widget) << '\t'
        << rectFields(screenRect(widget, widget->rect())) << '\t' << (widget->hasFocus() ? "focus" : "-") << '\t'
        << (widget->isEnabled() ? "enabled" : "disabled") << '\t' << oneLine(widgetText(widget)) << '\n';
    if (const auto* view = qobject_cast<const QAbstractItemView*>(widget); view && view->model())
        describeCells(out, view, view->rootIndex());
    if (const auto* table = qobject_cast<const CustomUICtrls::CTableCtrl*>(widget))
        describeTableCells(out, table);
    if (const auto* layout = dynamic_cast<const LayoutMatrixUI::CLayoutViewBasic*>(widget))
        describeLayout(out, layout);
    if (const auto* tabs = qobject_cast<const QTabBar*>(widget))
        for (int tab = 0; tab < tabs->count(); ++tab)
            out << "tab\t" << tabs->objectName() << '\t' << tab << '\t' << rectFields(screenRect(tabs, tabs->tabRect(tab)))
                << '\t' << oneLine(tabs->tabText(tab)) << '\n';
    if (const auto* menu = qobject_cast<const QMenu*>(widget))
        describeEntries(out, menu, [menu](QAction* action) { return menu->actionGeometry(action); });
    if (const auto* bar = qobject_cast<const QMenuBar*>(widget))
        describeEntries(out, bar, [bar](QAction* action) { return bar->actionGeometry(action); });
    for (const QObject* child : widget->children())
        if (const auto* childWidget = qobject_cast<const QWidget*>(child);
            childWidget && !childWidget->isWindow() && childWidget->isVisible())
            describeWidget(out, childWidget);
}

void CUiProbe::answerRequest()
{
    QFile request(m_answerPath + QStringLiteral(".req"));
    if (!request.open(QIODevice::ReadOnly))
        return;
    const QString command = QString::fromUtf8(request.readAll()).trimmed();
    request.close();
    // A picture of the screen for a failed run; anything else asks for the windows.
    const QString shotPrefix = QStringLiteral("shot ");
    QByteArray answer;
    if (command.startsWith(shotPrefix)) {
        QScreen* screen = QGuiApplication::primaryScreen();
        const bool saved = screen && screen->grabWindow().save(command.mid(shotPrefix.size()), "PNG");
        answer = saved ? "saved\n" : "not saved\n";
    } else {
        answer = DescribeWindows().toUtf8();
    }
    if (writeAnswer(answer))
        request.remove();
}

bool CUiProbe::writeAnswer(const QByteArray& answer) const
{
    // The script reads the answer once the request is gone, so it is whole by then.
    QSaveFile file(m_answerPath);
    return file.open(QIODevice::WriteOnly) && file.write(answer) == answer.size() && file.commit();
}
