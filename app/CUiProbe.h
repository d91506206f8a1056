#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

class QTextStream;
class QWidget;

// Lets a test script that drives the program with real input find what to click and read
// what the windows show: when the request file appears, the visible widgets with their
// screen rectangles and texts are written to the answer file (or the screen to a picture).
// It only reports; every step is still done by the script's keys and mouse.
class CUiProbe : public QObject
{
public:
    // `answerPath` is the answer file; requests are read from `answerPath` + ".req".
    explicit CUiProbe(QString answerPath, QObject* parent = nullptr);

    // The probe of a run whose environment names the answer file in QENTAR_UI_PROBE, else none.
    static CUiProbe* FromEnvironment(QObject* parent);

    // One line per visible widget, item view cell, tab, open menu entry and layout element or link.
    static QString DescribeWindows();

private:
    void answerRequest();
    static void describeWidget(QTextStream& out, const QWidget* widget);
    bool writeAnswer(const QByteArray& answer) const;

    QString m_answerPath;
    QTimer m_poll;
};
