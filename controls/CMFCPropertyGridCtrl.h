#pragma once

#include <QColor>
#include <QString>
#include <QTreeWidget>

#include <functional>

namespace CustomUICtrls {

class CMFCPropertyGridProperty;

// A property grid: groups of named rows with their values in the second column, edited in
// place. An edit ends through EndEditValue: the grid validates the candidate value
// (ValidateItemData) and, when the value changed, reports it (OnPropertyChanged).
class CMFCPropertyGridCtrl : public QTreeWidget
{
    Q_OBJECT
public:
    // What the file row's dialog is asked.
    struct FileRequest
    {
        bool folder = false;
        bool open = true;
        QString defaultExtension;
        QString fileName;
        QString filter;
        unsigned flags = 0;
    };
    // The path chosen; empty for Cancel.
    using FileChooser = std::function<QString(const FileRequest& request, QWidget* parent)>;
    // False for Cancel.
    using ColorChooser = std::function<bool(QColor& colour, QWidget* parent)>;

    explicit CMFCPropertyGridCtrl(QWidget* parent = nullptr);
    ~CMFCPropertyGridCtrl() override;

    // The grid takes the row at the top level.
    int AddProperty(CMFCPropertyGridProperty* row);
    int GetPropertyCount() const { return topLevelItemCount(); }
    CMFCPropertyGridProperty* GetProperty(int index) const;
    // Every row, sub-rows too, in display order.
    QList<CMFCPropertyGridProperty*> AllProperties() const;

    void SetBoolLabels(const QString& trueText, const QString& falseText);
    const QString& GetBoolLabel(bool value) const { return value ? m_true : m_false; }
    void EnableHeaderCtrl(bool enable, const QString& nameTitle, const QString& valueTitle);
    void EnableDescriptionArea(bool enable) { m_descriptionArea = enable; }
    bool IsDescriptionArea() const { return m_descriptionArea; }
    void SetDescriptionRows(int rows) { m_descriptionRows = rows; }
    void MarkModifiedProperties(bool mark) { m_markModified = mark; }
    bool IsMarkModifiedProperties() const { return m_markModified; }

    // False refuses the value: the row keeps its previous one.
    virtual bool ValidateItemData(CMFCPropertyGridProperty* row);
    virtual void OnPropertyChanged(CMFCPropertyGridProperty* row);
    // Ends the open edit; the value is taken only when asked.
    bool EndEditItem(bool updateData = true);
    // The end of an edit with the editor's value: validated, taken when different and
    // reported. False when the value was refused.
    bool EndEditValue(CMFCPropertyGridProperty* row, const QVariant& value);
    // The row whose editor is open; null when none is.
    CMFCPropertyGridProperty* GetEditedProperty() const { return m_edited; }

    // The dialogs of the file and colour rows; the desktop's unless a test sets others.
    void SetFileChooser(FileChooser chooser) { m_chooseFile = std::move(chooser); }
    QString ChooseFile(const FileRequest& request);
    void SetColorChooser(ColorChooser chooser) { m_chooseColor = std::move(chooser); }
    bool ChooseColor(QColor& colour);

signals:
    void propertyChanged(CustomUICtrls::CMFCPropertyGridProperty* row);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    friend class CMFCPropertyGridProperty;
    friend class CMFCPropertyGridDelegate;
    CMFCPropertyGridProperty* rowAt(const QPoint& point) const;
    void setEdited(CMFCPropertyGridProperty* row) { m_edited = row; }

    QString m_true = QStringLiteral("True");
    QString m_false = QStringLiteral("False");
    bool m_descriptionArea = true;
    int m_descriptionRows = 3;
    bool m_markModified = false;
    CMFCPropertyGridProperty* m_edited = nullptr;
    bool m_committing = false;
    FileChooser m_chooseFile;
    ColorChooser m_chooseColor;
};

} // namespace CustomUICtrls
