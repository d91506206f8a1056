#include "app/WindowUtils.h"

#include "platform/CFileException.h"
#include "platform/WholeFileWriter.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QListWidget>
#include <QStyle>
#include <QtDebug>

#include <algorithm>

QWidget* FindProcessWindow(qint64 processId)
{
    if (processId != QCoreApplication::applicationPid()) {
        qDebug().noquote() << QStringLiteral("\nWARNING: FindProcessWindow: windows of process %1 are out of reach").arg(processId);
        return nullptr;
    }
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto found = std::find_if(windows.cbegin(), windows.cend(), [](const QWidget* widget) {
        const Qt::WindowType type = widget->windowType();
        return widget->isVisible() && (type == Qt::Window || type == Qt::Dialog);
    });
    return found == windows.cend() ? nullptr : *found;
}

void FlushKeyboardMessages()
{
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease, QEvent::ShortcutOverride})
        QCoreApplication::removePostedEvents(nullptr, type);
}

void FlushMessagesInRange(int first, int last)
{
    // Type 0 would ask Qt to drop every posted event.
    for (int type = std::max(first, 1); type <= std::min(last, int(QEvent::MaxUser)); ++type)
        QCoreApplication::removePostedEvents(nullptr, type);
}

void RemoveWindowFrame(QWidget* window)
{
    if (!window)
        return;
    if (auto* frame = qobject_cast<QFrame*>(window))
        frame->setFrameShape(QFrame::NoFrame);
    if (!window->isWindow())
        return;
    const bool visible = window->isVisible();
    const Qt::WindowFlags removed = Qt::WindowMinMaxButtonsHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                    Qt::WindowCloseButtonHint;
    window->setWindowFlags((window->windowFlags() & ~removed) | Qt::FramelessWindowHint);
    if (visible) // changing the flags hides a window
        window->show();
}

void AdjustComboDropWidth(QComboBox* combo)
{
    if (!combo)
        return;
    const QFontMetrics metrics(combo->view()->font());
    int widest = 0;
    for (int i = 0; i < combo->count(); ++i)
        widest = std::max(widest, metrics.horizontalAdvance(combo->itemText(i)));
    const QStyle* style = combo->style();
    combo->view()->setMinimumWidth(widest + metrics.averageCharWidth() + style->pixelMetric(QStyle::PM_ScrollBarExtent) +
                                   2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth));
}

bool SaveListBoxToTextFile(QWidget* window, const QString& defaultFileName)
{
    const auto* list = qobject_cast<QListWidget*>(window);
    if (!list)
        return false;
    const QString path = AskSaveFileName(window, defaultFileName, QStringLiteral("Text files (*.txt)"), QStringLiteral("txt"));
    return !path.isEmpty() && WriteListBoxToTextFile(*list, path);
}

QString AskSaveFileName(QWidget* parent, const QString& start, const QString& filter, const QString& suffix)
{
    QFileDialog dialog(parent, QString(), start, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(suffix);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

bool WriteListBoxToTextFile(const QListWidget& list, const QString& path)
{
    QByteArray lines;
    for (int row = 0; row < list.count(); ++row)
        lines += list.item(row)->text().toUtf8() + "\r\n";
    // Put in place only once whole: a failed save keeps the log saved there before.
    try {
        WholeFileWriter::Save(path, lines);
    } catch (const CFileException&) {
        return false;
    }
    return true;
}
