#pragma once

#include <QWidget>

// A tooltip window that draws itself: a background, then its label (the window text) and, when
// it has one, a description below the label, which then shows in bold. Derived tips choose
// their colours and label drawing. The owner places and shows the tip itself (tracking tips
// follow the mouse) or lets a derived class do it.
class CMFCToolTipCtrl : public QWidget
{
    Q_OBJECT

public:
    static constexpr int HorizontalMargin = 6;
    static constexpr int VerticalMargin = 4;
    // Between the label and its description.
    static constexpr int DescriptionGap = 4;

    explicit CMFCToolTipCtrl(QWidget* parent = nullptr);

    void SetDescription(const QString& description);
    QString GetDescription() const { return m_description; }
    // The widest the description is laid out before it wraps; 0 lets it run on one line.
    void SetMaxTipWidth(int width) { m_maxTipWidth = width; }
    int GetMaxTipWidth() const { return m_maxTipWidth; }

    // The label's size; draws it unless only measuring.
    virtual QSize OnDrawLabel(QPainter& painter, const QRect& rect, bool measureOnly) const;
    virtual void OnFillBackground(QPainter& painter, const QRect& rect, QColor& textColour, QColor& borderColour) const;

    QSize sizeHint() const override;

protected:
    // The label as every tip of the program draws it: bold above a description, line by line
    // when it holds line feeds, else on one line, centred unless a description follows. The
    // size is the text's when measured, the rectangle's width by the text's height when drawn.
    static QSize DrawLabelText(QPainter& painter, const QRect& rect, const QString& label, bool descriptionFollows,
                               bool measureOnly);

    void paintEvent(QPaintEvent* event) override;

private:
    QString m_description;
    int m_maxTipWidth = 0;
};
