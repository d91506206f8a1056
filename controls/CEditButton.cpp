#include "controls/CEditButton.h"

#include "controls/CBalloonTip.h"

#include <QAbstractButton>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

namespace CustomUICtrls {

// The button drawn in the edit's border: a push button, or only a glyph, with the edit's
// style look and icon.
class CEditButtonFace : public QAbstractButton
{
public:
    explicit CEditButtonFace(CEditButton* edit)
        : QAbstractButton(edit)
        , m_edit(edit)
    {
        setFocusPolicy(Qt::NoFocus);
        setCursor(Qt::ArrowCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const CEditButton::Record& record = m_edit->m_record;
        const bool enabled = m_edit->isEnabled();
        if (!record.look.noBackground || !record.icon.isNull()) {
            QStyleOptionButton option;
            option.initFrom(this);
            option.state |= isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
            if (!enabled)
                option.state &= ~QStyle::State_Enabled;
            style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, this);
        }
        if (!record.icon.isNull()) {
            const QRect r = rect();
            const QPoint topLeft(r.left() + r.width() / 2 - 8, r.top() + r.height() / 2 - 8);
            record.icon.paint(&painter, QRect(topLeft, QSize(16, 16)), Qt::AlignCenter,
                              enabled ? QIcon::Normal : QIcon::Disabled);
        } else if (record.look.themeClass != QLatin1String("Shell32")) {
            spaceEditStyles::DrawGlyph(painter, rect(), record.look.themeClass, record.look.part, enabled);
        }
    }

private:
    CEditButton* m_edit;
};

CEditButton::CEditButton(QWidget* parent)
    : QLineEdit(parent)
    , m_face(new CEditButtonFace(this))
{
    connect(m_face, &QAbstractButton::clicked, this, [this] { OnEditButtonPressed(ControlId()); });
    SetStyle(spaceEditStyles::CloseButton);
}

CEditButton::~CEditButton() = default;

void CEditButton::SetStyle(spaceEditStyles::enumStyle style, unsigned iconId, int iconSize)
{
    SetLook(spaceEditStyles::LookOfStyle(style));
    if (style == spaceEditStyles::Icon)
        SetIcon(iconId, iconSize);
}

void CEditButton::SetLook(const spaceEditStyles::StyleLook& look)
{
    m_record.look = look;
    m_record.icon = QIcon();
    m_record.iconWidth = 0;
    recalcFrame();
}

void CEditButton::SetIcon(unsigned iconId, int iconSize)
{
    m_record.icon = spaceEditStyles::LoadIconFromDLL(iconId, iconSize);
    m_record.iconWidth = m_record.icon.isNull() ? 0 : iconSize + 4;
    recalcFrame();
}

void CEditButton::EnableButton(bool enable)
{
    m_record.enabled = enable;
    recalcFrame();
}

bool CEditButton::IsButtonEnabled() const
{
    return m_record.enabled;
}

bool CEditButton::IsIconStyle() const
{
    return !m_record.icon.isNull();
}

QString CEditButton::GetStyleClass() const
{
    return m_record.look.themeClass;
}

const spaceEditStyles::StyleLook& CEditButton::GetStyleLook() const
{
    return m_record.look;
}

QRect CEditButton::ButtonRect() const
{
    return m_record.enabled ? m_face->geometry() : QRect();
}

QWidget* CEditButton::Button() const
{
    return m_face;
}

void CEditButton::SetBallonInfo(const QString& title, const QString& text, int icon)
{
    m_balloonTitle = title;
    m_balloonText = text;
    m_balloonIcon = icon;
    m_balloonEnabled = true;
}

void CEditButton::OnEditButtonPressed(unsigned) {}

void CEditButton::NotifyChange()
{
    QMetaObject::invokeMethod(this, &CEditButton::changeNotified, Qt::QueuedConnection);
}

unsigned CEditButton::ControlId() const
{
    return objectName().toUInt();
}

int CEditButton::buttonWidth() const
{
    return m_record.iconWidth > 0 ? m_record.iconWidth : style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
}

void CEditButton::recalcFrame()
{
    if (!m_record.enabled) {
        m_face->hide();
        setTextMargins(0, 0, 0, 0);
        return;
    }
    const int frame = hasFrame() ? style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this) : 0;
    const int width = buttonWidth();
    m_face->setGeometry(rect().right() - frame - width + 1, frame, width, std::max(0, height() - 2 * frame));
    setTextMargins(0, 0, width, 0);
    m_face->show();
    m_face->update();
}

void CEditButton::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    recalcFrame();
}

void CEditButton::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (m_balloonEnabled)
        CBalloonTip::Show(this, m_balloonTitle, m_balloonText, m_balloonIcon);
}

void CEditButton::focusOutEvent(QFocusEvent* event)
{
    if (m_balloonEnabled)
        CBalloonTip::Hide(this);
    QLineEdit::focusOutEvent(event);
}

} // namespace CustomUICtrls
