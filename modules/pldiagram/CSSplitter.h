#pragma once

#include <QPointer>
#include <QRect>
#include <QWidget>

class CSettingsStore;

// A horizontal bar between an upper and a lower pane that the user drags. The lower pane keeps
// its height when the splitter is resized; the height is kept in the user's profile under the
// splitter's id, so the next start shows it again. While a drag runs, a band shows where the
// bar will go; Escape ends the drag without moving anything.
class CSSplitter : public QWidget
{
    Q_OBJECT
public:
    static constexpr int BarThickness = 3;
    static constexpr int DefaultLowerHeight = 2;

    // The profile is the user's settings unless a folder of settings files is given.
    CSSplitter(int id, QWidget* parent, const QString& profileFolder = {});
    // Writes the lower pane's height to the profile when the panes were placed.
    ~CSSplitter() override;

    int GetId() const { return m_id; }
    // The profile section of a splitter id and its entry.
    static QString ProfileSection(int id);
    static QString ProfileEntry();

    // Makes the two widgets the panes (children of the splitter), sets both minimum sizes to 1,
    // reads the stored lower pane height (the default when none is stored) and places the bar.
    void SetHorizontalPanes(QWidget* upper, QWidget* lower, int defaultLowerHeight = DefaultLowerHeight);
    // Places the bar again so that both panes keep the new minimums.
    void SetMinimumPaneHeights(int upper, int lower);

    int GetLowerPaneHeight() const { return m_lowerHeight; }
    // The bar's position in client coordinates.
    int GetBarPosition() const { return m_barY; }
    bool IsDragging() const { return m_dragging; }
    // The band of a running drag, empty otherwise.
    QRect GetTrackerRect() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    CSettingsStore Profile() const;
    // Places bar and panes at the bar position.
    void Place(int y);
    int Clamp(int y) const;
    QRect BarRect() const { return QRect(0, m_barY - BarThickness, width(), 2 * BarThickness); }
    void MoveTracker(int y);
    void EndDrag();

    int m_id;
    QString m_profileFolder;
    QPointer<QWidget> m_upper;
    QPointer<QWidget> m_lower;
    int m_minUpper = 1;
    int m_minLower = 1;
    int m_lowerHeight = DefaultLowerHeight;
    int m_barY = 0;
    QRect m_upperRect;
    QRect m_lowerRect;
    bool m_dragging = false;
    // The band drawn over the panes while dragging.
    QWidget* m_tracker;
    QPointer<QWidget> m_previousFocus;
};
