#pragma once

#include "riskdata/collectionOfValueItems.h"

#include <map>

class QObject;

namespace RisksAssessmentSpace {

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
    // The dialog whose controls the values belong to; not owned, never stored.
    QObject* GetDialog() const { return m_dialog; }
    void SetDialog(QObject* dialog) { m_dialog = dialog; }
    const SubCollectionMap& GetSubCollections() const { return m_subCollections; }

    // Class record, dialog id, count of other dialogs, the own items in the plain
    // collection's form, then per other dialog in id order its id and its collection.
    void Serialize(CArchive& ar) override;

private:
    QObject* m_dialog = nullptr;
    SubCollectionMap m_subCollections;
    quint32 m_dialogId = 0;
};

} // namespace RisksAssessmentSpace
