#include "controls/CMyHeaderCtrl.h"

#include "app/CMovrekAppServices.h"

#include <QPaintEvent>
#include <QPainter>

namespace CustomUICtrls {

CMyHeaderCtrl::CMyHeaderCtrl(QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent)
{
}

QIcon CMyHeaderCtrl::StateIcon() const
{
    const auto* services = dynamic_cast<const CMovrekAppServices*>(IAppInterface::instance());
    if (!services)
        return {};
    const QWidget* list = parentWidget();
    return services->GetHICONFromUIId(!list || list->isEnabled() ? EnabledIcon : DisabledIcon);
}

QString CMyHeaderCtrl::Title(int logicalIndex) const
{
    return model() ? model()->headerData(logicalIndex, orientation()).toString().left(TitleLimit) : QString();
}

void CMyHeaderCtrl::paintEvent(QPaintEvent* event)
{
    // The band covers the whole header, past the last section too; the sections draw over it
    // and the style draws nothing.
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), QColor::fromRgb(BandColour));
    if (count() == 0)
        return;
    const QRect area = event->rect();
    int first = visualIndexAt(area.left());
    int last = visualIndexAt(area.right());
    if (first < 0)
        first = 0;
    if (last < 0)
        last = count() - 1;
    for (int visual = first; visual <= last; ++visual) {
        const int logical = logicalIndex(visual);
        if (isSectionHidden(logical))
            continue;
        const QRect rect(sectionViewportPosition(logical), 0, sectionSize(logical), viewport()->height());
        painter.save();
        paintSection(&painter, rect, logical);
        painter.restore();
    }
}

void CMyHeaderCtrl::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    if (!rect.isValid())
        return;
    const QString title = Title(logicalIndex);
    const IAppInterface* app = IAppInterface::instance();
    painter->fillRect(rect, QColor::fromRgb(BandColour));
    painter->setFont(app ? app->GetFont() : font());
    painter->setPen(palette().color(QPalette::ToolTipText));
    if (logicalIndex == 0) {
        const QIcon icon = StateIcon();
        if (!icon.isNull())
            icon.paint(painter, QRect(rect.left(), rect.top() + IconTop, IconSize, IconSize));
    }
    const QRect textRect = rect.adjusted(TitleIndent, 0, 0, 0);
    painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, title);
    painter->fillRect(QRect(rect.left() + rect.width() - 1, rect.top(), 1, rect.height()),
                      QColor::fromRgb(SeparatorColour));
}

} // namespace CustomUICtrls
