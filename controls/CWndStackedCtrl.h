#pragma once

#include "controls/CScrollSupport.h"

#include <QAbstractScrollArea>
#include <QFontMetrics>
#include <functional>
#include <optional>
#include <vector>

class QFontMetrics;
class QLabel;

namespace CustomUICtrls {

// A scrolling panel of rows, each a label with a control beside it (or a label alone, a
// heading across the row); the labels take a share of the width. Controls are named by their
// ids, first id plus row index, and their commands reach the owner as signals with that id.
class CWndStackedCtrl : public QAbstractScrollArea
{
    Q_OBJECT
public:
    using ControlFactory = std::function<QWidget*()>;

    static constexpr int DefaultFirstCtrlID = 110;

    explicit CWndStackedCtrl(QWidget* parent = nullptr);
    ~CWndStackedCtrl() override;

    // The controls a window class name stands for: "Edit", "ComboBox", "msctls_trackbar32",
    // "ListBox", "Button", "SysDateTimePick32", "Static", "SysIPAddress32"; null for others.
    static QWidget* CreateControl(const QString& windowClass);

    // Adds a row with a control of the window class: the control, or null when the class is
    // unknown (the row keeps its label).
    QWidget* AddCtrl(const QString& label, const QString& windowClass, int minHeight = 0);
    // Adds a row whose control `make` creates; without one a heading row. The control, or the
    // heading's label.
    QWidget* AddRuntimeCtrl(const QString& label, const ControlFactory& make, int minHeight = 0);
    // Adds a row whose text edit `make` builds when the user first focuses or clicks it, or
    // GetCtrl asks for it; until then an empty stand-in of its look holds the place. The
    // stand-in.
    QWidget* AddDeferredEdit(const QString& label, const ControlFactory& make, int minHeight = 0);
    QWidget* AddEdit(const QString& label, int minHeight = 0);
    QWidget* AddStatic(const QString& label, int minHeight = 0);
    QWidget* AddComboBox(const QString& label, int minHeight = 0);

    // 0 to 100; other values change nothing.
    void SetSplitPercent(float percent);
    float GetSplitPercent() const { return m_labelShare; }
    // Only while the panel has no rows.
    bool SetFirstCtrlID(int id);
    void SetBoldHeaderRows(bool bold) { m_boldHeaderRows = bold; }

    // The row's control; a deferred edit is built for it.
    QWidget* GetCtrl(int id);
    // The row's control as it stands: null while its edit is deferred.
    QWidget* GetBuiltCtrl(int id) const;
    QLabel* GetLabelOfCtrl(int id) const;
    int GetCtrlCount() const { return static_cast<int>(m_rows.size()); }
    // The gap between two rows.
    static int GetBorderWidth();
    int GetRowHeight(int row) const;
    bool HasVerticalScrollBar() const;
    // Empties every edit control; how many there were.
    int ClearAllEdits();
    void EnableAll(bool enable);
    CScrollSupport* GetScrollSupport() { return &m_scroll; }
    void RemoveAll();

    // The smallest height of a row: a line of the font with its leading and frame.
    int MinimumRowHeight() const;
    // Height a label needs wrapped at `width`; 0 for no text.
    int LabelHeight(const QString& text, int width) const;

signals:
    // A control's command: an edit's change, a selection, a click.
    void CtrlCommand(int id);
    // A slider moved.
    void CtrlHScroll(int id, int position);
    // A date picker's date or time changed.
    void CtrlDateTimeChanged(int id);
    // A deferred edit was built and stands in its row.
    void CtrlBuilt(int id);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    // The label's height as last measured, with what it was measured for.
    struct LabelMeasure
    {
        int width = -1;
        QString text;
        std::optional<QFontMetrics> metrics;
        int height = 0;
    };
    struct Row
    {
        QLabel* label;
        QWidget* control; // null for a heading row, or when the control could not be made
        int height;       // only ever grows
        bool isEdit;
        LabelMeasure measured;
    };

    static int labelHeight(const QFontMetrics& metrics, const QString& text, int width);
    static int measuredLabelHeight(Row& row, int width);
    QWidget* appendRow(const QString& label, QWidget* control, int minHeight, bool heading);
    void forwardCommands(QWidget* control, int id);
    void layOut();
    int layOutRows(int labelWidth);
    void updateDisplaySize(int totalHeight);
    int rowIndexOf(int id) const;

    std::vector<Row> m_rows;
    float m_labelShare = 50.0f;
    int m_firstCtrlID = DefaultFirstCtrlID;
    bool m_boldHeaderRows = true;
    CScrollSupport m_scroll;
};

} // namespace CustomUICtrls
