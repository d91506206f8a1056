#include "StartupPeerWindow.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDockWidget>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStatusBar>
#include <QSvgRenderer>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QString numbered(const char* text, int number)
{
    return QStringLiteral("%1 %2").arg(QLatin1String(text)).arg(number);
}

// A tool bar picture drawn from SVG text, as the program draws its commands' pictures; each
// differs from the others so that none is drawn from another's.
QIcon svgIcon(int number)
{
    const QByteArray svg = QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg' width='16' height='16'>"
                                          "<rect x='1' y='1' width='14' height='14' rx='%1' fill='#%2'/>"
                                          "<circle cx='8' cy='8' r='%3' fill='none' stroke='#202020'/></svg>")
                               .arg(number % 5)
                               .arg(QString::number(0x3060a0 + number * 0x050301, 16))
                               .arg(2 + number % 5)
                               .toLatin1();
    QSvgRenderer renderer(svg);
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    renderer.render(&painter);
    painter.end();
    return QIcon(picture);
}

QFrame* editStandIn()
{
    auto* frame = new QFrame;
    frame->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    frame->setMinimumHeight(22);
    return frame;
}

} // namespace

StartupPeerWindow::StartupPeerWindow()
{
    buildMenus();
    buildToolBar();
    buildDocks();
    // The project form, and the pages of the views made empty at start.
    auto* views = new QStackedWidget;
    views->addWidget(buildProjectForm());
    for (int view = 0; view < 4; ++view)
        views->addWidget(new QWidget);
    setCentralWidget(views);
    buildStatusBar();
}

void StartupPeerWindow::buildMenus()
{
    // The program's menu bar: its menus, their numbers of commands, one submenu.
    const struct
    {
        const char* title;
        int commands;
    } menus[] = {{"&File", 18}, {"&Edit", 13}, {"&View", 15}, {"&Users", 2}, {"&Tools", 11}, {"&Help", 8}};
    for (const auto& entry : menus) {
        QMenu* menu = menuBar()->addMenu(QString::fromLatin1(entry.title));
        for (int command = 0; command < entry.commands; ++command)
            menu->addAction(numbered(entry.title + 1, command));
        if (QByteArray(entry.title) == "&Tools") {
            QMenu* mapping = menu->addMenu(QStringLiteral("Data &Mapping"));
            for (int command = 0; command < 3; ++command)
                mapping->addAction(numbered("Mapping", command));
        }
    }
    // The drawing's context menu and its submenus, made at start as the program's are.
    auto* drawing = new QMenu(this);
    for (int group = 0; group < 4; ++group) {
        QMenu* sub = drawing->addMenu(numbered("Group", group));
        for (int command = 0; command < 6; ++command)
            sub->addAction(numbered("Drawing", command));
    }
}

void StartupPeerWindow::buildToolBar()
{
    QToolBar* bar = addToolBar(QStringLiteral("Standard"));
    bar->setIconSize(QSize(16, 16));
    // 23 commands in groups, 8 separators between.
    const int groups[] = {3, 3, 2, 4, 3, 2, 2, 2, 2};
    int number = 0;
    for (int group = 0; group < int(std::size(groups)); ++group) {
        if (group > 0)
            bar->addSeparator();
        for (int command = 0; command < groups[group]; ++command, ++number)
            bar->addAction(svgIcon(number), numbered("Command", number));
    }
}

void StartupPeerWindow::buildDocks()
{
    // The modules pane, shown on the left: a button for each module and the list of views.
    auto* modules = new QDockWidget(QStringLiteral("Modules"), this);
    auto* pane = new QWidget;
    auto* paneLayout = new QVBoxLayout(pane);
    for (int module = 0; module < 7; ++module) {
        auto* button = new QToolButton;
        button->setText(numbered("Module", module));
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setIcon(svgIcon(40 + module));
        paneLayout->addWidget(button);
    }
    auto* standardViews = new QWidget;
    standardViews->setMinimumHeight(120);
    paneLayout->addWidget(standardViews);
    paneLayout->addStretch();
    modules->setWidget(pane);
    addDockWidget(Qt::LeftDockWidgetArea, modules);

    // The docks made at start for the layout and the View menu, hidden: the elements group's
    // tabbed pane of seven pages and seven more docks, two of them property panes.
    auto* elements = new QDockWidget(QStringLiteral("Elements"), this);
    auto* pages = new QTabWidget;
    for (int page = 0; page < 7; ++page) {
        auto* widget = new QWidget;
        auto* layout = new QVBoxLayout(widget);
        layout->addWidget(new QPushButton(numbered("Catalog", page)));
        pages->addTab(widget, numbered("Page", page));
    }
    elements->setWidget(pages);
    addDockWidget(Qt::RightDockWidgetArea, elements);
    elements->hide();
    const Qt::DockWidgetArea areas[] = {Qt::RightDockWidgetArea, Qt::RightDockWidgetArea, Qt::BottomDockWidgetArea,
                                        Qt::BottomDockWidgetArea, Qt::BottomDockWidgetArea, Qt::BottomDockWidgetArea,
                                        Qt::TopDockWidgetArea};
    int number = 0;
    for (Qt::DockWidgetArea area : areas) {
        auto* dock = new QDockWidget(numbered("Pane", number), this);
        if (number < 2) {
            auto* properties = new QWidget;
            auto* layout = new QVBoxLayout(properties);
            layout->addWidget(new QLabel(numbered("Property", number)));
            layout->addWidget(new QPushButton(numbered("Apply", number)));
            layout->addWidget(new QToolButton);
            dock->setWidget(properties);
        } else {
            dock->setWidget(new QWidget);
        }
        addDockWidget(area, dock);
        dock->hide();
        ++number;
    }
}

QWidget* StartupPeerWindow::buildProjectForm()
{
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    auto* form = new QWidget;
    auto* outer = new QVBoxLayout(form);
    auto* fields = new QWidget;
    outer->addWidget(fields);
    auto* layout = new QGridLayout(fields);

    auto* project = new QGroupBox(QStringLiteral("Project"));
    auto* projectLayout = new QGridLayout(project);
    int row = 0;
    const auto addField = [&](QGridLayout* into, const char* label, QWidget* field) {
        into->addWidget(new QLabel(numbered(label, row)), row, 0);
        into->addWidget(field, row, 1);
        ++row;
    };
    for (int edit = 0; edit < 3; ++edit)
        addField(projectLayout, "Name", new QLineEdit);
    for (int date = 0; date < 2; ++date)
        addField(projectLayout, "Date", new QDateEdit(QDate(2026, 1, 1)));
    for (int standIn = 0; standIn < 10; ++standIn)
        addField(projectLayout, "Field", editStandIn());
    for (int choice = 0; choice < 7; ++choice) {
        auto* combo = new QComboBox;
        combo->addItems({QStringLiteral("Standard"), QStringLiteral("Extended"), QStringLiteral("Custom")});
        addField(projectLayout, "Choice", combo);
    }
    // A field and two choices of a page not shown; one has had its list asked for.
    auto* hiddenChoices = new QWidget(fields);
    auto* hiddenLayout = new QVBoxLayout(hiddenChoices);
    hiddenLayout->addWidget(new QLineEdit);
    for (int choice = 0; choice < 2; ++choice) {
        auto* combo = new QComboBox;
        combo->addItem(QStringLiteral("Standard"));
        hiddenLayout->addWidget(combo);
        if (choice == 0)
            combo->view();
    }
    hiddenChoices->hide();
    layout->addWidget(project, 0, 0);

    auto* notes = new QGroupBox(QStringLiteral("Description"));
    auto* notesLayout = new QGridLayout(notes);
    row = 0;
    addField(notesLayout, "Description", new QPlainTextEdit);
    auto* pictures = new QStackedWidget;
    auto* picture = new QWidget;
    picture->setMinimumSize(64, 64);
    pictures->addWidget(picture);
    addField(notesLayout, "Picture", pictures);
    addField(notesLayout, "Notes", new QAbstractScrollArea);
    for (int label = 0; label < 4; ++label)
        notesLayout->addWidget(new QLabel(numbered("Remark", label)), row++, 0, 1, 2);
    for (int option = 0; option < 3; ++option)
        notesLayout->addWidget(new QCheckBox(numbered("Option", option)), row++, 0, 1, 2);
    auto* actions = new QWidget;
    auto* actionsLayout = new QVBoxLayout(actions);
    for (int button = 0; button < 3; ++button)
        actionsLayout->addWidget(new QPushButton(numbered("Action", button)));
    notesLayout->addWidget(actions, row++, 1);
    auto* hiddenButton = new QPushButton(QStringLiteral("Details"), notes);
    hiddenButton->hide();
    layout->addWidget(notes, 0, 1);

    // The machine limits tabs: nine pages, the first shown, the others built when opened.
    auto* limits = new QTabWidget;
    for (int page = 0; page < 9; ++page) {
        auto* widget = new QWidget;
        if (page == 0) {
            auto* pageLayout = new QVBoxLayout(widget);
            pageLayout->addWidget(new QLabel(QStringLiteral("Intended use")));
        }
        limits->addTab(widget, svgIcon(60 + page), numbered("Limits", page));
    }
    outer->addWidget(limits);

    auto* hiddenTabs = new QTabWidget(form);
    hiddenTabs->hide();
    scroll->setWidget(form);
    return scroll;
}

void StartupPeerWindow::buildStatusBar()
{
    statusBar()->addWidget(new QLabel(QStringLiteral("Ready")), 1);
    statusBar()->addPermanentWidget(new QProgressBar);
}
