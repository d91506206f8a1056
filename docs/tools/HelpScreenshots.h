#pragma once

#include <QDir>
#include <QObject>
#include <QString>
#include <QTimer>

class CMainFrame;
class QTreeView;
class QWidget;

// Takes the pictures of the help documents from the running program: the main frame on each
// of its views and a few dialogs, each grabbed off screen into a PNG file of the folder. A
// module the project does not use is not pictured, so that a run on a project of the other PL
// model keeps the pictures of an earlier one.
class HelpScreenshots : public QObject
{
public:
    explicit HelpScreenshots(const QString& folder);

    // From now on a modal window the program opens is closed: grabbed first when a picture of
    // it is awaited, reported as unexpected otherwise. Start-up's own messages end this way.
    void WatchModalWindows();
    // False when a picture could not be written.
    bool Take(CMainFrame& frame);
    int UnexpectedWindows() const { return m_unexpected; }

    // The size the main frame is pictured at.
    static constexpr int FrameWidth = 1280;
    static constexpr int FrameHeight = 800;
    static constexpr int TreePaneWidth = 300;

private:
    void shootViews(CMainFrame& frame);
    // The hazard table at the stage of the final scoring and the measures.
    void shootFinalStage(CMainFrame& frame);
    void shootModules(CMainFrame& frame);
    void shootDialogs(CMainFrame& frame);
    void showView(CMainFrame& frame, int command);
    // The tree's pane of the splitter it heads gets room for its texts.
    static void widenTreePane(QTreeView& tree);
    // Runs the command, which opens a modal window, and pictures that window.
    void shootModalCommand(CMainFrame& frame, int command, const QString& name);
    void closeModalWindow();
    void save(QWidget& widget, const QString& name);
    // Lets the program lay out and paint what the last step changed.
    static void settle();

    QDir m_folder;
    QTimer m_watch;
    QString m_awaited; // the picture the next modal window makes
    int m_unexpected = 0;
    bool m_failed = false;
};
