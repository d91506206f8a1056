#pragma once

#include <QHeaderView>

namespace vdml {

// A horizontal header whose first section carries a check box; a click on the box reports the
// state it has, and the owner decides what the click means and sets the new state.
class CCheckBoxHeader : public QHeaderView
{
    Q_OBJECT
public:
    explicit CCheckBoxHeader(QWidget* parent = nullptr);

    bool IsChecked() const { return m_checked; }
    void SetChecked(bool checked);
    // Where the box of the first section is drawn, in the header's coordinates.
    QRect CheckBoxRect() const;

signals:
    void checkBoxClicked(bool wasChecked);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    QSize sectionSizeFromContents(int logicalIndex) const override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QRect boxInSection(const QRect& section) const;
    // How far the first section's title stands right of its left edge: past the box.
    int titleOffset() const;

    bool m_checked = false;
};

} // namespace vdml
