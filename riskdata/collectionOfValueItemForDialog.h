#pragma once

#include "riskdata/collectionOfValueItems.h"

#include <QList>
#include <QString>

#include <map>

namespace RisksAssessmentSpace {

class IValueControls;

// The saved control values of a calculator dialog together with those of the dialogs
// opened from it, by dialog id.
class collectionOfValueItemForDialog : public collectionOfValueItems
{
    QENTAR_DECLARE_SERIAL(collectionOfValueItemForDialog)

public:
    using SubCollectionMap = std::map<quint32, collectionOfValueItems>;

    collectionOfValueItemForDialog() = default;
    collectionOfValueItemForDialog(const collectionOfValueItemForDialog& other);
    collectionOfValueItemForDialog& operator=(const collectionOfValueItemForDialog& other);
    ~collectionOfValueItemForDialog() override = default;

    // The own items, then every other dialog's collection emptied and dropped; the dialog
    // and its id stay.
    void RemoveAllItems() override;
    // The own items and those of every other dialog.
    int GetItemCount() const override;
    // The dialog id, the own items and copies of the other dialogs' collections; the
    // dialog itself is not copied.
    void CopyFrom(const collectionOfValueItemForDialog& other);
    // 0 for the own dialog id; else that dialog's collection becomes a copy of the
    // source's own items (its other dialogs are not taken), 1.
    int SetSubCollection(quint32 dialogId, const collectionOfValueItemForDialog* source);

    quint32 GetDialogId() const { return m_dialogId; }
    void SetDialogId(quint32 id) { m_dialogId = id; }
    // The controls of the dialog the values belong to; not owned, never stored. Null clears
    // the dialog id as well and gives false.
    bool SetDialog(IValueControls* dialog);
    IValueControls* GetDialog() const { return m_dialog; }
    const SubCollectionMap& GetSubCollections() const { return m_subCollections; }
    // A copy of another dialog's values with that dialog's id; empty with the id when none.
    collectionOfValueItemForDialog GetSubCollection(quint32 dialogId) const;

    // The kind of a control by its class name (ctrlValueItem::ControlKind); -1 for another.
    static int GetControlKind(const QString& className);
    // Stores a first value of a control of the bound dialog, of the control's kind; false and
    // nothing stored without a living dialog, for a control it lacks or that keeps no value, or
    // when AddItem refuses.
    bool AddControlValue(quint32 controlId, const QVariant& value);

    // Restore-or-register: with a value stored, it comes into *value, converted, and true (a
    // combo box, when asked, selects the item of that data); else the default is registered as
    // the control's value (in *value when that worked) and false. Each registers its type:
    // 32-bit, 16-bit, byte, float, text.
    bool SyncLongValue(quint32 controlId, int* value, int defaultValue, bool selectComboItem);
    bool SyncShortValue(quint32 controlId, int* value, int defaultValue, bool selectComboItem);
    bool SyncByteValue(quint32 controlId, int* value, int defaultValue, bool selectComboItem);
    bool SyncFloatValue(quint32 controlId, float* value, float defaultValue, bool selectComboItem);
    // Registers the text as it is and then gives it the default; restores a stored text.
    bool SyncTextValue(quint32 controlId, QString* text, const QString& defaultText);
    // Registers an empty list of ticked items, or ticks the stored ones (others kept).
    bool SyncCheckListBox(quint32 controlId);
    // The stored value as a float and true; the default and false when none is stored.
    bool GetFloatValue(quint32 controlId, float* value, float defaultValue) const;
    // Selects the first item of the combo box whose data is the stored value's.
    bool SelectComboItemByData(quint32 controlId, int data);

    // Replace a stored value; false and nothing stored for an id never registered.
    bool UpdateValue(quint32 controlId, const QVariant& value);
    bool UpdateShortValue(quint32 controlId, int value);
    bool UpdateListValue(quint32 controlId, const QList<quint32>& values);

    // A stored value as the dialogs read it: integers truncated, 16-bit and bool values
    // sign-extended, any other kind 0.
    static int ToInt(const QVariant& value);
    static float ToFloat(const QVariant& value);
    // Only a list of unsigned values converts; anything else is empty.
    static QList<quint32> ToList(const QVariant& value);

    // Class record, dialog id, count of other dialogs, the own items in the plain
    // collection's form, then per other dialog in id order its id and its collection.
    void Serialize(CArchive& ar) override;

private:
    template <class Stored>
    bool syncInteger(quint32 controlId, int* value, int defaultValue, bool selectComboItem);

    IValueControls* m_dialog = nullptr;
    SubCollectionMap m_subCollections;
    quint32 m_dialogId = 0;
};

} // namespace RisksAssessmentSpace
