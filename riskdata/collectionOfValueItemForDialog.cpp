#include "riskdata/collectionOfValueItemForDialog.h"

#include "riskdata/ArchiveForms.h"
#include "riskdata/IValueControls.h"

namespace RisksAssessmentSpace {

QENTAR_IMPLEMENT_SERIAL(collectionOfValueItemForDialog, collectionOfValueItems, 1 | VERSIONABLE_SCHEMA)

collectionOfValueItemForDialog::collectionOfValueItemForDialog(const collectionOfValueItemForDialog& other)
    : collectionOfValueItems(other), m_subCollections(other.m_subCollections), m_dialogId(other.m_dialogId)
{
}

collectionOfValueItemForDialog& collectionOfValueItemForDialog::operator=(const collectionOfValueItemForDialog& other)
{
    CopyFrom(other);
    return *this;
}

void collectionOfValueItemForDialog::RemoveAllItems()
{
    collectionOfValueItems::RemoveAllItems();
    m_subCollections.clear();
}

int collectionOfValueItemForDialog::GetItemCount() const
{
    int count = collectionOfValueItems::GetItemCount();
    for (const auto& [id, collection] : m_subCollections)
        count += collection.GetItemCount();
    return count;
}

void collectionOfValueItemForDialog::CopyFrom(const collectionOfValueItemForDialog& other)
{
    if (&other == this)
        return;
    m_dialogId = other.m_dialogId;
    collectionOfValueItems::CopyFrom(other);
    m_subCollections = other.m_subCollections;
}

int collectionOfValueItemForDialog::SetSubCollection(quint32 dialogId, const collectionOfValueItemForDialog* source)
{
    if (!source || dialogId == m_dialogId)
        return 0;
    // Sliced on purpose: only the source's own items are taken.
    m_subCollections[dialogId].CopyFrom(static_cast<const collectionOfValueItems&>(*source));
    return 1;
}

void collectionOfValueItemForDialog::Serialize(CArchive& ar)
{
    SerializeExactClass(ar, staticClass());
    if (ar.IsStoring()) {
        ar << m_dialogId << quint32(m_subCollections.size());
        collectionOfValueItems::Serialize(ar);
        for (auto& [id, collection] : m_subCollections) {
            ar << id;
            collection.Serialize(ar);
        }
        return;
    }
    quint32 dialogId = 0;
    quint32 count = 0;
    ar >> dialogId >> count;
    // Each sub-collection starts with its 32-bit id.
    ar.RequireRoomFor(count, sizeof(quint32));
    // Read whole before any is taken, so that a damaged record leaves the values as they were.
    collectionOfValueItems own;
    own.Serialize(ar);
    SubCollectionMap read;
    for (quint32 i = 0; i < count; ++i) {
        quint32 id = 0;
        ar >> id;
        collectionOfValueItems collection;
        collection.Serialize(ar);
        read[id].CopyFrom(collection);
    }
    m_dialogId = dialogId;
    copyItems(own);
    for (auto& [id, collection] : read)
        m_subCollections[id].CopyFrom(collection);
}

} // namespace RisksAssessmentSpace

namespace RisksAssessmentSpace {

namespace {

constexpr char ComboBoxClass[] = "ComboBox";

} // namespace

bool collectionOfValueItemForDialog::SetDialog(IValueControls* dialog)
{
    m_dialog = dialog;
    if (!dialog)
        m_dialogId = 0;
    return dialog != nullptr;
}

collectionOfValueItemForDialog collectionOfValueItemForDialog::GetSubCollection(quint32 dialogId) const
{
    collectionOfValueItemForDialog copy;
    copy.SetDialogId(dialogId);
    const auto it = m_subCollections.find(dialogId);
    if (it != m_subCollections.end())
        copy.copyItems(it->second);
    return copy;
}

int collectionOfValueItemForDialog::GetControlKind(const QString& className)
{
    static const std::pair<const char*, int> kinds[] = {
        {"Button", ctrlValueItem::ButtonControl},     {"Edit", ctrlValueItem::EditControl},
        {"ListBox", ctrlValueItem::ListBoxControl},   {ComboBoxClass, ctrlValueItem::ComboBoxControl},
        {"SysIPAddress32", ctrlValueItem::IPAddressControl},
    };
    for (const auto& [name, kind] : kinds)
        if (className == QLatin1String(name))
            return kind;
    return ctrlValueItem::UnknownControl;
}

bool collectionOfValueItemForDialog::AddControlValue(quint32 controlId, const QVariant& value)
{
    if (!m_dialog || !m_dialog->IsAlive())
        return false;
    const QString className = m_dialog->ControlClass(controlId);
    if (className.isEmpty())
        return false;
    return AddItem(controlId, &value, GetControlKind(className)) != 0;
}

template <class Stored>
bool collectionOfValueItemForDialog::syncInteger(quint32 controlId, int* value, int defaultValue, bool selectComboItem)
{
    const ctrlValueItem* item = GetItem(controlId);
    if (!item) {
        if (AddControlValue(controlId, QVariant::fromValue(Stored(defaultValue))) && value)
            *value = defaultValue;
        return false;
    }
    const int stored = ToInt(item->GetValue());
    if (value)
        *value = stored;
    if (selectComboItem)
        SelectComboItemByData(controlId, stored);
    return true;
}

bool collectionOfValueItemForDialog::SyncLongValue(quint32 controlId, int* value, int defaultValue, bool selectComboItem)
{
    return syncInteger<qint32>(controlId, value, defaultValue, selectComboItem);
}

bool collectionOfValueItemForDialog::SyncShortValue(quint32 controlId, int* value, int defaultValue,
                                                    bool selectComboItem)
{
    return syncInteger<qint16>(controlId, value, defaultValue, selectComboItem);
}

bool collectionOfValueItemForDialog::SyncByteValue(quint32 controlId, int* value, int defaultValue, bool selectComboItem)
{
    if (!GetItem(controlId)) {
        // Only the low byte is kept, and that is what the control then shows.
        const quint8 low = quint8(defaultValue & 0xFF);
        if (AddControlValue(controlId, QVariant::fromValue(low)) && value)
            *value = low;
        return false;
    }
    return syncInteger<quint8>(controlId, value, defaultValue, selectComboItem);
}

bool collectionOfValueItemForDialog::SyncFloatValue(quint32 controlId, float* value, float defaultValue,
                                                    bool selectComboItem)
{
    const ctrlValueItem* item = GetItem(controlId);
    if (!item) {
        if (AddControlValue(controlId, QVariant::fromValue(defaultValue)) && value)
            *value = defaultValue;
        return false;
    }
    const float stored = ToFloat(item->GetValue());
    if (value)
        *value = stored;
    if (selectComboItem)
        SelectComboItemByData(controlId, int(stored));
    return true;
}

bool collectionOfValueItemForDialog::SyncTextValue(quint32 controlId, QString* text, const QString& defaultText)
{
    if (!text)
        return false;
    const ctrlValueItem* item = GetItem(controlId);
    if (!item) {
        if (AddControlValue(controlId, QVariant(*text)))
            *text = defaultText;
        return false;
    }
    *text = item->GetValue().toString();
    return true;
}

bool collectionOfValueItemForDialog::SyncCheckListBox(quint32 controlId)
{
    const ctrlValueItem* item = GetItem(controlId);
    if (!item) {
        const QVariant none = QVariant::fromValue(QList<quint32>());
        return AddItem(controlId, &none, ctrlValueItem::ListBoxControl) != 0;
    }
    if (!m_dialog || !m_dialog->IsAlive())
        return true;
    const QList<qint64> data = m_dialog->ItemData(controlId);
    if (data.isEmpty())
        return true;
    for (const quint32 wanted : ToList(item->GetValue())) {
        const qsizetype index = data.indexOf(qint64(wanted));
        if (index >= 0)
            m_dialog->CheckItem(controlId, int(index));
    }
    return true;
}

bool collectionOfValueItemForDialog::GetFloatValue(quint32 controlId, float* value, float defaultValue) const
{
    const ctrlValueItem* item = GetItem(controlId);
    if (value)
        *value = item ? ToFloat(item->GetValue()) : defaultValue;
    return item != nullptr;
}

bool collectionOfValueItemForDialog::SelectComboItemByData(quint32 controlId, int data)
{
    const ctrlValueItem* item = GetItem(controlId);
    if (!item || !m_dialog || !m_dialog->IsAlive() || item->GetKind() != ctrlValueItem::ComboBoxControl
        || m_dialog->ControlClass(controlId) != QLatin1String(ComboBoxClass))
        return false;
    const qsizetype index = m_dialog->ItemData(controlId).indexOf(qint64(data));
    return index >= 0 && m_dialog->SelectItem(controlId, int(index));
}

bool collectionOfValueItemForDialog::UpdateValue(quint32 controlId, const QVariant& value)
{
    return ReplaceItemValue(controlId, value);
}

bool collectionOfValueItemForDialog::UpdateShortValue(quint32 controlId, int value)
{
    return ReplaceItemValue(controlId, QVariant::fromValue(qint16(value)));
}

bool collectionOfValueItemForDialog::UpdateListValue(quint32 controlId, const QList<quint32>& values)
{
    return ReplaceItemValue(controlId, QVariant::fromValue(values));
}

int collectionOfValueItemForDialog::ToInt(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Short: return value.value<qint16>();
    // The variant's true is all 16 bits set.
    case QMetaType::Bool: return value.toBool() ? -1 : 0;
    case QMetaType::Int: return value.value<qint32>();
    case QMetaType::UInt: return int(value.value<quint32>());
    case QMetaType::LongLong: return int(quint32(value.value<qint64>()));
    case QMetaType::ULongLong: return int(quint32(value.value<quint64>()));
    case QMetaType::Float: return int(value.value<float>());
    case QMetaType::Double: return int(value.value<double>());
    case QMetaType::SChar: return value.value<qint8>();
    case QMetaType::UChar: return value.value<quint8>();
    case QMetaType::UShort: return value.value<quint16>();
    default: return 0;
    }
}

float collectionOfValueItemForDialog::ToFloat(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::UInt: return float(value.value<quint32>());
    case QMetaType::LongLong: return float(value.value<qint64>());
    case QMetaType::ULongLong: return float(value.value<quint64>());
    case QMetaType::Float: return value.value<float>();
    case QMetaType::Double: return float(value.value<double>());
    default: return float(ToInt(value));
    }
}

QList<quint32> collectionOfValueItemForDialog::ToList(const QVariant& value)
{
    return value.typeId() == qMetaTypeId<QList<quint32>>() ? value.value<QList<quint32>>() : QList<quint32>();
}

} // namespace RisksAssessmentSpace
