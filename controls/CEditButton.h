#pragma once

#include "controls/EditButtonStyles.h"

#include <QIcon>
#include <QLineEdit>
#include <memory>

namespace CustomUICtrls {

class CEditButtonFace;

// A single-line edit with one push button inside its border at the right end. Derived edits
// give the button its job; the button completes a press only when the mouse is released on it.
class CEditButton : public QLineEdit
{
    Q_OBJECT
public:
    explicit CEditButton(QWidget* parent = nullptr);
    ~CEditButton() override;

    // Releases the icon held; -1 shows the icon of iconId at iconSize pixels, the others
    // their glyph.
    void SetStyle(spaceEditStyles::enumStyle style, unsigned iconId = 0, int iconSize = 16);
    // Without the button the edit is a plain edit: the text gets the whole width.
    void EnableButton(bool enable);
    bool IsButtonEnabled() const;
    bool IsIconStyle() const;
    QString GetStyleClass() const;
    const spaceEditStyles::StyleLook& GetStyleLook() const;
    // The button's rectangle in the edit's coordinates; empty while it is disabled.
    QRect ButtonRect() const;
    QWidget* Button() const;

    // Shown while the edit has the focus.
    void SetBallonInfo(const QString& title, const QString& text, int icon);

    // A press completed on the button; the id is the control's.
    virtual void OnEditButtonPressed(unsigned controlId);

signals:
    // Posted after a button changed the text.
    void changeNotified();

protected:
    // Posts changeNotified.
    void NotifyChange();
    // Sets the look directly (a derived button switching between looks); releases any icon.
    void SetLook(const spaceEditStyles::StyleLook& look);
    void SetIcon(unsigned iconId, int iconSize);
    unsigned ControlId() const;

    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    friend class CEditButtonFace;

    // The button's width: the icon's plus 4, else a scroll bar's.
    int buttonWidth() const;
    // Places the button and keeps the text clear of it.
    void recalcFrame();

    struct Record
    {
        bool enabled = true;
        spaceEditStyles::StyleLook look;
        QIcon icon;
        int iconWidth = 0;
    };

    Record m_record;
    CEditButtonFace* m_face;
    bool m_balloonEnabled = false;
    int m_balloonIcon = 1;
    QString m_balloonTitle;
    QString m_balloonText;
};

} // namespace CustomUICtrls
