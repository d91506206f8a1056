#pragma once

#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTreeWidgetItem>
#include <QVariant>

class QPainter;
class QWidget;

namespace CustomUICtrls {

class CMFCPropertyGridCtrl;

// One row of a property grid: a group of rows, or a named value shown in the second column
// and edited in place. The grid owns its rows; a group owns its sub-rows.
class CMFCPropertyGridProperty : public QTreeWidgetItem
{
public:
    // A group; a value-list group shows its rows' values joined in its own value column.
    explicit CMFCPropertyGridProperty(const QString& name, quintptr data = 0, bool isValueList = false);
    // A value row; mask, template and valid characters limit what the in-place edit takes.
    CMFCPropertyGridProperty(const QString& name, const QVariant& value, const QString& description = {},
                             quintptr data = 0, const QString& editMask = {}, const QString& editTemplate = {},
                             const QString& validChars = {});
    ~CMFCPropertyGridProperty() override;

    bool IsGroup() const { return m_isGroup; }
    bool IsValueList() const { return m_isValueList; }
    QString GetName() const { return text(0); }
    void SetName(const QString& name) { setText(0, name); }
    const QString& GetDescription() const { return m_description; }
    const QVariant& GetValue() const { return m_value; }
    // Takes the value; the row is shown anew.
    virtual void SetValue(const QVariant& value);
    const QVariant& GetOriginalValue() const { return m_originalValue; }
    void SetOriginalValue(const QVariant& value) { m_originalValue = value; }
    // Back to the value the row was made with.
    void ResetOriginalValue();
    quintptr GetData() const { return m_data; }
    void SetData(quintptr data) { m_data = data; }

    bool AddSubItem(CMFCPropertyGridProperty* row);
    int GetSubItemsCount() const { return childCount(); }
    CMFCPropertyGridProperty* GetSubItem(int index) const;
    CMFCPropertyGridProperty* GetParent() const;
    // Deletes the row when it is one of this group's.
    bool RemoveSubItem(CMFCPropertyGridProperty* row);

    // The values of a drop-down row; a text listed already is refused when unique is asked.
    bool AddOption(const QString& text, bool insertUnique = true);
    virtual void RemoveAllOptions();
    int GetOptionCount() const { return int(m_options.size()); }
    QString GetOption(int index) const { return m_options.value(index); }

    void AllowEdit(bool allow = true);
    bool IsAllowEdit() const { return m_allowEdit; }
    void Enable(bool enable = true);
    bool IsEnabled() const { return m_enabled; }
    void Show(bool show = true) { setHidden(!show); }
    bool IsVisible() const { return !isHidden(); }
    void Expand(bool expand = true) { setExpanded(expand); }
    bool IsExpanded() const { return isExpanded(); }
    void SetModifiedFlag(bool modified) { m_modified = modified; }
    bool IsModified() const { return m_modified; }
    // A spin box edits the whole number between the bounds.
    void EnableSpinControl(bool enable, int minimum, int maximum);
    bool HasSpinControl() const { return m_spin; }

    CMFCPropertyGridCtrl* GetGrid() const;
    // The row is drawn anew.
    void Redraw();
    // The second column's rectangle in the grid's viewport; empty while the row is hidden.
    QRect GetValueRect() const;
    // The button at the right end of the value rectangle.
    QRect GetButtonRect() const;
    // The control that edits the row while its editing is open; null otherwise.
    QWidget* GetInPlaceWidget() const { return m_inPlace; }
    bool IsValueTextCut() const { return m_valueIsTruncated; }

    // ---- the row's behaviour, in the order the grid's rows share it
    virtual QString FormatProperty();
    virtual void OnDrawValue(QPainter* painter, const QRect& rect);
    // The in-place editor of a row without options; the default-format flag says whether
    // the editor's text is the formatted value.
    virtual QWidget* CreateInPlaceEdit(const QRect& rect, bool& defaultFormat);
    virtual QWidget* CreateCombo(QWidget* parent, const QRect& rect);
    // Opens the row's editor under the parent; false when the row takes no edit.
    virtual bool OnEdit(const QPoint* point);
    // The editor's content becomes the row's candidate value; false when it is no value of
    // the row's type.
    virtual bool OnUpdateValue(QVariant& value) const;
    // True when the click was the row's.
    virtual bool OnClickValue(Qt::MouseButton button, const QPoint& point);
    virtual bool OnDblClk(const QPoint& point);
    virtual void OnClickButton(const QPoint& point);
    // True when the key was the row's.
    virtual bool PushChar(QChar character);
    virtual bool HasButton() const { return !m_options.isEmpty() && !m_isGroup; }
    virtual bool HasValueField() const { return !m_isGroup || m_isValueList; }
    virtual void Init() {}

    // The grid opens the editor under the parent in the rectangle and closes it.
    QWidget* BeginInPlaceEdit(QWidget* parent, const QRect& rect);
    void EndInPlaceEdit() { m_inPlace = nullptr; }
    // The item flags follow the edit and enable states.
    void UpdateFlags();

protected:
    // The whole value rectangle as the in-place editor takes it.
    QRect AdjustInPlaceEditRect(const QRect& rect) const;
    // The formatted value, the bold font when the row is modified and the grid marks
    // such rows; ends the text with an ellipsis when it does not fit.
    void DrawValueText(QPainter* painter, const QRect& rect, const QString& text);
    // The edit of a row whose value is chosen, never typed.
    static QWidget* CreateReadOnlyEdit(QWidget* parent, const QRect& rect, const QString& text);
    QWidget* EditParent() const { return m_editParent; }
    QRect EditRect() const { return m_editRect; }
    void SetInPlaceWidget(QWidget* widget) { m_inPlace = widget; }

    bool m_valueIsTruncated = false;

private:
    QVariant m_value;
    QVariant m_originalValue;
    QString m_description;
    QString m_editMask;
    QString m_editTemplate;
    QString m_validChars;
    quintptr m_data = 0;
    QStringList m_options;
    bool m_isGroup = false;
    bool m_isValueList = false;
    bool m_allowEdit = true;
    bool m_enabled = true;
    bool m_modified = false;
    bool m_spin = false;
    int m_spinMin = 0;
    int m_spinMax = 0;
    QPointer<QWidget> m_inPlace;
    QWidget* m_editParent = nullptr;
    QRect m_editRect;
};

} // namespace CustomUICtrls
